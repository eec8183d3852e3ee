// The catalog of ring cores: families in the order of the main window's tabs, each with its
// traits, sizes, materials and AL table. The program's own catalog is built once from the tables
// compiled in from data/catalog and is read-only afterwards; a catalog can also be made from
// families read at run time.
//
// Sizes and materials are addressed by their 0-based position in the page's lists. An index
// outside a family's lists is a caller error: it is reported through ReportCallerError (which
// stops a debug build) and answered with a neutral value (AL 0, empty texts, zero dimensions),
// never by reading outside the tables.
#pragma once

#include "catalog/CoreModel.h"
#include "text/Language.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

// The built-in families by name, for code and tests that mean one of them in particular.
enum class CoreFamilyId {
    IronPowder, // AMIDON T cores
    FerriteFt,  // AMIDON FT cores
    Siferrit,   // EPCOS
    Ferroxcube, // formerly Philips
    WeFerrite,  // Würth Elektronik
};

inline constexpr std::array<CoreFamilyId, 5> kAllCoreFamilies = {
    CoreFamilyId::IronPowder, CoreFamilyId::FerriteFt, CoreFamilyId::Siferrit,
    CoreFamilyId::Ferroxcube, CoreFamilyId::WeFerrite};

// The data file name of a built-in family ("ferrite-ft").
std::string_view FamilyKey(CoreFamilyId id);

class CoreFamily {
public:
    // The AL table is made rectangular (a malformed one is a caller error), so that a lookup can
    // never step outside it.
    explicit CoreFamily(FamilyData data);

    const FamilyData& data() const { return data_; }
    const FamilyTraits& traits() const { return data_.traits; }
    // How its catalog page looks (tab, manufacturer, control names).
    const FamilyView& view() const { return data_.view; }
    const std::string& key() const { return data_.traits.key; }

    int sizeCount() const { return static_cast<int>(data_.sizes.size()); }
    int materialCount() const { return static_cast<int>(data_.materials.size()); }
    std::vector<std::string> sizeNames() const;
    std::vector<std::string> materialNames() const;
    int defaultSize() const { return data_.defaultSize; }
    int defaultMaterial() const { return data_.defaultMaterial; }

    const CoreSize& size(int index) const;
    const CoreMaterial& material(int index) const;

    // AL of a size in a material in nH/N² (single precision, as the pages work with it); 0 when
    // the material is not made in that size.
    float LookupAl(int size, int material) const;
    // The stored table entry, in the family's stored unit.
    double alEntry(int size, int material) const;

    CoreDimensions dimensions(int size) const { return this->size(size).millimetres; }
    const InchTexts& inchTexts(int size) const { return this->size(size).inches; }
    double initialPermeability(int material) const {
        return this->material(material).initialPermeability;
    }

private:
    bool validSize(int index) const;
    bool validMaterial(int index) const;

    FamilyData data_;
};

class CoreCatalog {
public:
    // The program's catalog, built on first use from the compiled-in tables.
    static const CoreCatalog& Get();

    explicit CoreCatalog(std::vector<FamilyData> families);

    int familyCount() const { return static_cast<int>(families_.size()); }
    const std::vector<CoreFamily>& families() const { return families_; }
    // By position in the tab order; a caller error outside it.
    const CoreFamily& family(int index) const;
    // A built-in family; a caller error when this catalog does not have it.
    const CoreFamily& family(CoreFamilyId id) const;
    // By key, or null.
    const CoreFamily* find(std::string_view key) const;

private:
    std::vector<CoreFamily> families_;
};

// The mask of the pages' AL label.
inline constexpr std::string_view kAlMask = "##0.0#";

// The AL of a pair as its label shows it: formatted with the label's mask and read back, which
// is the value the calculations work with.
double ShownAl(const CoreFamily& family, int size, int material);

// The message shown when the selected pair is not made (English for an unlisted language).
std::string_view AvailabilityMessage(Language language);

// The ordering code of a pair from the family's pattern: "{size}" is the size's code and
// "{material}" the material's code number ("R10" in "N30" is B64290-L38-X830). Built for every
// pair, also for one that is not made; empty for a family without a pattern.
std::string OrderingCode(const CoreFamily& family, int size, int material);

// The application group of a material: German in German, English in every other language.
std::string_view ApplicationGroup(const CoreMaterial& material, Language language);

// The AL tolerance of a material: its own where the maker states one, else the family's.
const AlTolerance& MaterialAlTolerance(const CoreFamily& family, int material);

// The core-loss coefficients of a material in one of the six bands.
LossCoefficients LossBandCoefficients(const CoreFamily& family, int material, int band);

// Called for an index outside a family's lists. The default handler prints the message and
// aborts in a debug build and does nothing in a release build; tests install their own.
using CallerErrorHandler = void (*)(std::string_view message);
CallerErrorHandler SetCallerErrorHandler(CallerErrorHandler handler);
void ReportCallerError(std::string_view message);

} // namespace torvik
