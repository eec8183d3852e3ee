/*
 * Decides whether a user's permeability table may join a material library, and finds the catalog
 * core that such a table names. AddUserMaterial checks the table's key against the maker's tables
 * first, then against the user's tables, and only then checks the named core through
 * FindMeasuredCore.
 */
#include "catalog/UserMaterials.h"

#include <utility>

namespace torvik {

std::optional<CatalogCorePlace> FindMeasuredCore(const CoreCatalog& catalog,
                                                 const MeasuredCore& core) {
    const auto& families = catalog.families();
    for (std::size_t f = 0; f < families.size(); ++f) {
        if (families[f].key() != core.family) {
            continue;
        }
        // The first size with a matching name in the first family with a matching key wins. If a
        // family's key matches but none of its sizes do, the search goes on to later families.
        for (int s = 0; s < families[f].sizeCount(); ++s) {
            if (families[f].size(s).name == core.size) {
                return CatalogCorePlace{static_cast<int>(f), s};
            }
        }
    }
    return std::nullopt;
}

UserMaterialVerdict AddUserMaterial(MaterialLibrary& library, PermeabilityTable table,
                                    const CoreCatalog& catalog) {
    const MaterialKey key = table.key();
    // The maker's tables are checked first, so a key held by both a maker's table and a user's
    // table is reported as BuiltInKey.
    for (const PermeabilityTable& maker : library.ferrites) {
        if (maker.key() == key) {
            return UserMaterialVerdict::BuiltInKey;
        }
    }
    for (const PermeabilityTable& own : library.userMaterials) {
        if (own.key() == key) {
            return UserMaterialVerdict::KeyTaken;
        }
    }
    // A table that names no core skips this check.
    if (table.core && !FindMeasuredCore(catalog, *table.core)) {
        return UserMaterialVerdict::UnknownCore;
    }
    // The table is moved in only after every check has passed, so a refused table leaves the
    // library unchanged.
    library.userMaterials.push_back(std::move(table));
    return UserMaterialVerdict::Added;
}

} // namespace torvik
