/*
 * Implements the ring-core catalog. Each family squares off its AL table when it is built. Every
 * lookup by size, material or family index first passes a validity check, which reports a caller
 * error and answers with a shared empty object or 0 instead of indexing out of range. The
 * program's catalog is built from BuiltInFamilies on the first call of Get.
 */
#include "catalog/CoreCatalog.h"

#include "catalog/BuiltInFamilies.h"
#include "numbers/NumberText.h"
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
    // The handler is a function-local static, so it exists at its first use in any order of static
    // initialisation, and SetCallerErrorHandler swaps it in place.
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

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The next search starts after the inserted value, so a value that itself contains the
    // placeholder is not replaced again and the loop ends. For example, "{size}-{size}" with "R10"
    // gives "R10-R10".
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

} // namespace

// A null handler puts the default back. The previous handler is returned so that the caller can
// restore it.
CallerErrorHandler SetCallerErrorHandler(CallerErrorHandler handler) {
    return std::exchange(CurrentHandler(),
                         handler != nullptr ? handler : &DefaultCallerErrorHandler);
}

void ReportCallerError(std::string_view message) {
    CurrentHandler()(message);
}

std::string_view FamilyKey(CoreFamilyId id) {
    constexpr std::array<std::string_view, kAllCoreFamilies.size()> keys = {
        "iron-powder", "ferrite-ft", "siferrit", "ferroxcube", "we-ferrite"};
    // The array is indexed by the enum's underlying value, so the keys must stay in CoreFamilyId's
    // order.
    return keys[static_cast<std::size_t>(id)];
}

CoreFamily::CoreFamily(FamilyData data)
    : data_(std::move(data)) {
    auto& table = data_.alTable;
    // Missing rows are added empty and extra rows are dropped. Each row is then padded with 0 or
    // cut to the material count, so alEntry can index any pair that passes validSize and
    // validMaterial, and a padded entry reads as not made.
    if (table.size() != data_.sizes.size()) {
        ReportCallerError("AL table rows do not match the sizes");
        table.resize(data_.sizes.size());
    }
    for (auto& row : table) {
        if (row.size() != data_.materials.size()) {
            ReportCallerError("AL table row does not match the materials");
            row.resize(data_.materials.size(), 0.0);
        }
    }
}

std::vector<std::string> CoreFamily::sizeNames() const {
    std::vector<std::string> names;
    names.reserve(data_.sizes.size());
    for (const auto& size : data_.sizes) {
        names.push_back(size.name);
    }
    return names;
}

std::vector<std::string> CoreFamily::materialNames() const {
    std::vector<std::string> names;
    names.reserve(data_.materials.size());
    for (const auto& material : data_.materials) {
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
    return validSize(index) ? data_.sizes[static_cast<std::size_t>(index)] : NoSize();
}

const CoreMaterial& CoreFamily::material(int index) const {
    return validMaterial(index) ? data_.materials[static_cast<std::size_t>(index)] : NoMaterial();
}

double CoreFamily::alEntry(int size, int material) const {
    if (!validSize(size) || !validMaterial(material)) {
        return 0.0;
    }
    return data_.alTable[static_cast<std::size_t>(size)][static_cast<std::size_t>(material)];
}

float CoreFamily::LookupAl(int size, int material) const {
    // The stored entry is divided in double and then narrowed to float; for example, an entry of
    // 250 with a divisor of 10 gives 25.0F.
    return static_cast<float>(alEntry(size, material) / data_.alDivisor);
}

CoreCatalog::CoreCatalog(std::vector<FamilyData> families) {
    families_.reserve(families.size());
    for (auto& family : families) {
        families_.emplace_back(std::move(family));
    }
}

const CoreCatalog& CoreCatalog::Get() {
    static const CoreCatalog catalog(BuiltInFamilies());
    return catalog;
}

const CoreFamily& CoreCatalog::family(int index) const {
    if (index < 0 || index >= familyCount()) {
        ReportCallerError("family index " + std::to_string(index) + " outside the catalog");
        // Filled member by member: GCC's optimiser took the designated initialiser's empty
        // traits for an uninitialised string.
        static const CoreFamily none{[] {
            // The fallback family has one empty size, one empty material and a single 0 AL entry,
            // so its own constructor finds the table square and reports nothing.
            FamilyData data;
            data.sizes = {CoreSize{}};
            data.materials = {CoreMaterial{}};
            data.alTable = {{0.0}};
            return data;
        }()};
        return none;
    }
    return families_[static_cast<std::size_t>(index)];
}

const CoreFamily& CoreCatalog::family(CoreFamilyId id) const {
    const CoreFamily* found = find(FamilyKey(id));
    if (found == nullptr) {
        ReportCallerError("the catalog has no family " + std::string(FamilyKey(id)));
        // Falls back to the empty family through family(-1), which reports a second caller error.
        return family(-1);
    }
    return *found;
}

const CoreFamily* CoreCatalog::find(std::string_view key) const {
    for (const CoreFamily& candidate : families_) {
        if (candidate.key() == key) {
            return &candidate;
        }
    }
    return nullptr;
}

double ShownAl(const CoreFamily& family, int size, int material) {
    // The "." separator lets ParseInput read the text back whatever the user's separator is. For
    // example, 25.347 shows as "25.35" and yields 25.35, and a text that does not parse yields 0.
    const std::string shown = FormatNumber(family.LookupAl(size, material), kAlMask, ".");
    return ParseInput(shown).valueOr(0.0);
}

std::string_view AvailabilityMessage(Language language) {
    return ComposedText(Text::NotAvailable, language);
}

std::string OrderingCode(const CoreFamily& family, int size, int material) {
    std::string code = family.traits().orderingCodePattern;
    ReplaceAll(code, "{size}", family.size(size).orderingCode);
    ReplaceAll(code, "{material}", std::to_string(family.material(material).orderingCodeNumber));
    return code;
}

std::string_view ApplicationGroup(const CoreMaterial& material, Language language) {
    return IsBuildLanguage(language) ? material.applicationGerman : material.applicationEnglish;
}

const AlTolerance& MaterialAlTolerance(const CoreFamily& family, int material) {
    const auto& own = family.material(material).alTolerance;
    return own ? *own : family.traits().alTolerance;
}

LossCoefficients LossBandCoefficients(const CoreFamily& family, int material, int band) {
    // The band is checked here because it indexes the material's fixed lossBands array; an
    // out-of-range band gives default-constructed coefficients.
    if (band < 0 || band >= kLossBandCount) {
        ReportCallerError("loss band " + std::to_string(band) + " outside 0 to 5");
        return {};
    }
    return family.material(material).lossBands[static_cast<std::size_t>(band)];
}

} // namespace torvik
