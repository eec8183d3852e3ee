#include "catalog/CoreCatalog.h"

#include "catalog/FamilyTables.h"
#include "text/StringTable.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace torvik {

namespace {

void DefaultCallerErrorHandler(std::string_view message) {
#ifndef NDEBUG
    std::fprintf(stderr, "Torvik: caller error: %.*s\n", static_cast<int>(message.size()),
                 message.data());
    std::abort();
#else
    (void)message;
#endif
}

CallerErrorHandler& CurrentHandler() {
    static CallerErrorHandler handler = &DefaultCallerErrorHandler;
    return handler;
}

const CoreSize& NoSize() {
    static const CoreSize none;
    return none;
}

const CoreMaterial& NoMaterial() {
    static const CoreMaterial none;
    return none;
}

} // namespace

CallerErrorHandler SetCallerErrorHandler(CallerErrorHandler handler) {
    return std::exchange(CurrentHandler(),
                         handler != nullptr ? handler : &DefaultCallerErrorHandler);
}

void ReportCallerError(std::string_view message) {
    CurrentHandler()(message);
}

CoreFamily::CoreFamily(CoreFamilyId id, std::vector<CoreSize> sizes,
                       std::vector<CoreMaterial> materials,
                       std::vector<std::vector<double>> alTable, double alDivisor, int defaultSize,
                       int defaultMaterial)
    : id_(id)
    , sizes_(std::move(sizes))
    , materials_(std::move(materials))
    , alTable_(std::move(alTable))
    , alDivisor_(alDivisor)
    , defaultSize_(defaultSize)
    , defaultMaterial_(defaultMaterial) {
    // A malformed table is a programming error in the table file; make the table rectangular so
    // that a lookup can never step outside it.
    if (alTable_.size() != sizes_.size()) {
        ReportCallerError("AL table rows do not match the sizes");
        alTable_.resize(sizes_.size());
    }
    for (auto& row : alTable_) {
        if (row.size() != materials_.size()) {
            ReportCallerError("AL table row does not match the materials");
            row.resize(materials_.size(), 0.0);
        }
    }
}

std::vector<std::string> CoreFamily::sizeNames() const {
    std::vector<std::string> names;
    names.reserve(sizes_.size());
    for (const auto& size : sizes_) {
        names.push_back(size.name);
    }
    return names;
}

std::vector<std::string> CoreFamily::materialNames() const {
    std::vector<std::string> names;
    names.reserve(materials_.size());
    for (const auto& material : materials_) {
        names.push_back(material.name);
    }
    return names;
}

bool CoreFamily::validSize(int index) const {
    if (index >= 0 && index < sizeCount()) {
        return true;
    }
    ReportCallerError("size index " + std::to_string(index) + " outside the family's " +
                      std::to_string(sizeCount()) + " sizes");
    return false;
}

bool CoreFamily::validMaterial(int index) const {
    if (index >= 0 && index < materialCount()) {
        return true;
    }
    ReportCallerError("material index " + std::to_string(index) + " outside the family's " +
                      std::to_string(materialCount()) + " materials");
    return false;
}

const CoreSize& CoreFamily::size(int index) const {
    return validSize(index) ? sizes_[static_cast<std::size_t>(index)] : NoSize();
}

const CoreMaterial& CoreFamily::material(int index) const {
    return validMaterial(index) ? materials_[static_cast<std::size_t>(index)] : NoMaterial();
}

double CoreFamily::alEntry(int size, int material) const {
    if (!validSize(size) || !validMaterial(material)) {
        return 0.0;
    }
    return alTable_[static_cast<std::size_t>(size)][static_cast<std::size_t>(material)];
}

float CoreFamily::LookupAl(int size, int material) const {
    return static_cast<float>(alEntry(size, material) / alDivisor_);
}

CoreCatalog::CoreCatalog() {
    // In the order of CoreFamilyId.
    families_.push_back(MakeIronPowderFamily());
    families_.push_back(MakeFerriteFtFamily());
    families_.push_back(MakeSiferritFamily());
    families_.push_back(MakeFerroxcubeFamily());
    families_.push_back(MakeWeFerriteFamily());
}

const CoreCatalog& CoreCatalog::Get() {
    static const CoreCatalog catalog;
    return catalog;
}

const CoreFamily& CoreCatalog::family(CoreFamilyId id) const {
    return families_[static_cast<std::size_t>(id)];
}

CoreSize MakeSize(const SizeRow& row) {
    CoreSize size;
    size.name = row.name;
    size.millimetres = {row.outerMm, row.innerMm, row.heightMm};
    size.inches = {row.outerIn, row.innerIn, row.heightIn};
    return size;
}

CoreSize MakeSize(const MagneticSizeRow& row) {
    CoreSize size = MakeSize(row.common);
    size.effectiveAreaCm2 = row.areaCm2;
    size.effectiveVolumeCm3 = row.volumeCm3;
    return size;
}

namespace {

// The position of a material in a list by its name; -1, after a caller error report, when there
// is none.
int MaterialIndex(const std::vector<CoreMaterial>& materials, std::string_view name) {
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (materials[i].name == name) {
            return static_cast<int>(i);
        }
    }
    ReportCallerError("no material named " + std::string(name));
    return -1;
}

} // namespace

CoreMaterial MakeMaterial(const char* name, int initialPermeability) {
    CoreMaterial material;
    material.name = name;
    material.initialPermeability = initialPermeability;
    return material;
}

void SetAl(std::vector<double>& row, const std::vector<CoreMaterial>& materials,
           std::string_view material, double al) {
    if (const int m = MaterialIndex(materials, material); m >= 0) {
        row[static_cast<std::size_t>(m)] = al;
    }
}

std::string_view AvailabilityMessage(std::string_view languageKey) {
    return ByLanguage(languageKey, "Dieser Typ ist nicht verfügbar!", "This type is not available!",
                      "Ce type n'est pas disponible!", "Questo tipo non è disponibile!");
}

std::string SiferritOrderingCode(const CoreFamily& siferrit, int size, int material) {
    return "B64290-" + siferrit.size(size).orderingCode + "-X" +
           std::to_string(siferrit.material(material).orderingCodeNumber);
}

std::string_view SiferritApplication(const CoreMaterial& material, std::string_view languageKey) {
    return languageKey == kGerman ? material.applicationGerman : material.applicationEnglish;
}

LossCoefficients FtLossCoefficients(const CoreFamily& ft, int material, int band) {
    if (band < 0 || band >= kLossBandCount) {
        ReportCallerError("loss band " + std::to_string(band) + " outside 0 to 5");
        return {};
    }
    return ft.material(material).lossBands[static_cast<std::size_t>(band)];
}

} // namespace torvik
