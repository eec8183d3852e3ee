/*
 * Looks up entries of a MaterialLibrary by maker and name with linear scans. It returns pointers
 * into the library's vectors, and these stay valid only while those vectors are not changed.
 */
#include "catalog/MaterialData.h"

namespace torvik {

namespace {

// The first table whose name and maker both match.
const PermeabilityTable* Find(const std::vector<PermeabilityTable>& tables,
                              const MaterialKey& key) {
    for (const PermeabilityTable& table : tables) {
        if (table.name == key.name && table.maker == key.maker) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace

const PermeabilityTable* MaterialLibrary::ferrite(const MaterialKey& key) const {
    // The makers' first: a user's table never stands in for one of theirs.
    const PermeabilityTable* table = Find(ferrites, key);
    return table != nullptr ? table : Find(userMaterials, key);
}

// True only for a key that the makers' tables lack and a user table has.
bool MaterialLibrary::isUserMaterial(const MaterialKey& key) const {
    return Find(ferrites, key) == nullptr && Find(userMaterials, key) != nullptr;
}

const DcBiasFit* MaterialLibrary::biasFit(const std::string& mix) const {
    for (const DcBiasFit& fit : ironPowderBias.fits) {
        if (fit.mix == mix) {
            return &fit;
        }
    }
    return nullptr;
}

// A table whose saturationGauss is 0 counts as not giving it, so the lookup falls through to the
// saturation list.
double MaterialLibrary::saturationGauss(const MaterialKey& key) const {
    if (const PermeabilityTable* table = ferrite(key);
        table != nullptr && table->saturationGauss > 0.0) {
        return table->saturationGauss;
    }
    for (const SaturationEntry& entry : saturation.entries) {
        if (entry.material == key.name && entry.maker == key.maker) {
            return entry.gauss;
        }
    }
    return 0.0;
}

} // namespace torvik
