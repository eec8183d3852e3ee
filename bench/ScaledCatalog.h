// Catalogs grown from the program's own, so that the benchmarks can weigh the finder and the main
// window against a catalog several times the size of today's.
#pragma once

#include "catalog/CoreCatalog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace torvik {

// The program's families with each one's sizes `copies` times over (1 is a copy of the
// program's catalog), each copy's size name marked with its number and given the same AL row:
// a catalog grown in its sizes, the same five tabs. Built once per count and kept for the
// benchmarks' run.
inline const CoreCatalog& ScaledCatalog(int copies) {
    static std::map<int, std::unique_ptr<CoreCatalog>> built;
    std::unique_ptr<CoreCatalog>& catalog = built[copies];
    if (!catalog) {
        std::vector<FamilyData> families;
        for (const CoreFamily& family : CoreCatalog::Get().families()) {
            FamilyData data = family.data();
            const std::vector<CoreSize> sizes = data.sizes;
            const std::vector<std::vector<double>> al = data.alTable;
            for (int copy = 1; copy < copies; ++copy) {
                for (std::size_t i = 0; i < sizes.size(); ++i) {
                    CoreSize size = sizes[i];
                    size.name.append(" #").append(std::to_string(copy + 1));
                    data.sizes.push_back(std::move(size));
                    data.alTable.push_back(al[i]);
                }
            }
            families.push_back(std::move(data));
        }
        catalog = std::make_unique<CoreCatalog>(std::move(families));
    }
    return *catalog;
}

// A catalog of `count` families: the program's own families in turn, each copy's key marked
// with its number, for the main window's cost of a family.
inline const CoreCatalog& CatalogOfFamilies(int count) {
    static std::map<int, std::unique_ptr<CoreCatalog>> built;
    std::unique_ptr<CoreCatalog>& catalog = built[count];
    if (!catalog) {
        const CoreCatalog& own = CoreCatalog::Get();
        std::vector<FamilyData> families;
        for (int i = 0; i < count; ++i) {
            FamilyData data = own.family(i % own.familyCount()).data();
            if (i >= own.familyCount()) {
                data.traits.key.append("-").append(std::to_string(i / own.familyCount() + 1));
            }
            families.push_back(std::move(data));
        }
        catalog = std::make_unique<CoreCatalog>(std::move(families));
    }
    return *catalog;
}

} // namespace torvik
