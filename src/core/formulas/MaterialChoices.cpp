/*
 * Builds the list of materials the impedance window offers and resolves a choice back to library
 * data. The key decides the kind: an empty maker marks an iron-powder mix, which has no table but
 * may have a DC-bias fit. A ferrite looks up its table by key on every call to table() or model().
 * The list holds maker tables, then user tables, then catalog mixes without repeats, and the
 * lookup helpers return an index into it or -1.
 */
#include "formulas/MaterialChoices.h"

#include <algorithm>
#include <set>

namespace torvik {

const PermeabilityTable* MaterialChoice::table(const MaterialLibrary& library) const {
    return ironPowder() ? nullptr : library.ferrite(key);
}

const DcBiasFit* MaterialChoice::biasFit(const MaterialLibrary& library) const {
    return ironPowder() ? library.biasFit(key.name) : nullptr;
}

MaterialModel MaterialChoice::model(const MaterialLibrary& library) const {
    // A ferrite whose key the library no longer holds gets a null table and falls to the constant
    // branch with a 0 to 0 Hz range.
    if (const PermeabilityTable* data = table(library)) {
        return MaterialModel::FromTable(*data);
    }
    return ironPowder() ? MaterialModel::Constant(initialPermeability, lowHz, highHz)
                        : MaterialModel::Constant(initialPermeability, 0.0, 0.0);
}

std::vector<MaterialChoice> ImpedanceMaterialChoices(const CoreCatalog& catalog,
                                                     const MaterialLibrary& library) {
    std::vector<MaterialChoice> choices;
    for (const auto* tables : {&library.ferrites, &library.userMaterials}) {
        for (const PermeabilityTable& table : *tables) {
            choices.push_back({table.key(), table.initialPermeability});
        }
    }
    std::set<std::string> mixes;
    for (const CoreFamily& family : catalog.families()) {
        if (family.traits().permeabilityData != PermeabilityData::IronPowder) {
            continue;
        }
        for (const CoreMaterial& material : family.data().materials) {
            // insert(...).second is false for a name already added from another iron-powder
            // family, so each mix appears once, with the µi of the first family that lists it. A
            // µi of 0 or below skips the mix.
            if (material.initialPermeability > 0.0 && mixes.insert(material.name).second) {
                MaterialChoice mix{{std::string(), material.name}, material.initialPermeability};
                if (!material.frequencyRanges.empty() && material.frequencyRanges.front().known) {
                    const FrequencyRange& range = material.frequencyRanges.front();
                    // Only the first range is read, and a low end of 0 MHz is raised to
                    // kIronPowderLowHz; for example, 0 to 30 MHz becomes 1e4 to 3e7 Hz.
                    mix.lowHz = std::max(range.lowMHz * 1e6, kIronPowderLowHz);
                    mix.highHz = range.highMHz * 1e6;
                }
                choices.push_back(mix);
            }
        }
    }
    return choices;
}

std::optional<MaterialKey> CatalogMaterialKey(const CoreFamily& family,
                                              const std::string& materialName) {
    if (family.traits().permeabilityData != PermeabilityData::Ferrite) {
        return std::nullopt;
    }
    return MaterialKey{family.traits().permeabilityMaker, materialName};
}

int ChoiceForCatalogMaterial(const std::vector<MaterialChoice>& choices, const CoreFamily& family,
                             const std::string& materialName) {
    switch (family.traits().permeabilityData) {
    case PermeabilityData::None:
        return -1;
    case PermeabilityData::IronPowder:
        return ChoiceForKey(choices, MaterialKey{std::string(), materialName});
    case PermeabilityData::Ferrite:
        break;
    }
    // Reached only for a ferrite family, and CatalogMaterialKey returns a key for every ferrite
    // family.
    return ChoiceForKey(choices, *CatalogMaterialKey(family, materialName));
}

int ChoiceForKey(const std::vector<MaterialChoice>& choices, const MaterialKey& key) {
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [&key](const MaterialChoice& c) { return c.key == key; });
    return found != choices.end() ? static_cast<int>(found - choices.begin()) : -1;
}

std::string CalibrationMaterialName(const MaterialChoice& material) {
    return material.ironPowder() ? "iron-powder " + material.key.name
                                 : material.key.maker + " " + material.key.name;
}

} // namespace torvik
