// The materials the impedance window offers: every ferrite with complex-permeability data (the
// makers' tables, then the user's own), then every iron-powder mix of the catalog, and how a
// material of a catalog family finds its entry.
//
// A choice names its material by key and keeps no pointer into the library: the user's tables
// come and go while a window is open, and whoever needs the data asks the current library.
#pragma once

#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"
#include "formulas/Impedance.h"

#include <optional>
#include <string>
#include <vector>

namespace torvik {

// Iron-powder mixes have no complex-permeability data: the model takes µ′ = µi and µ″ = 0 over
// the frequency range the catalog gives for the mix, and nowhere else; a range that starts at 0
// starts here instead (the lowest frequency of the ferrite tables).
inline constexpr double kIronPowderLowHz = 1.0e4;

struct MaterialChoice {
    // A ferrite's maker and name ("Fair-Rite", "43"); a mix has no maker, only its name ("26"):
    // the catalog's mixes are all AMIDON's, and no table is without a maker.
    MaterialKey key;
    double initialPermeability = 0.0;
    // An iron-powder mix's range from the catalog; 0 to 0 for a mix without one.
    double lowHz = 0.0;
    double highHz = 0.0;

    bool ironPowder() const { return key.maker.empty(); }
    // A ferrite's table in the library, null for a mix (or a table the library no longer has).
    const PermeabilityTable* table(const MaterialLibrary& library) const;
    // A mix's DC-bias fit, null for a ferrite and a mix without one.
    const DcBiasFit* biasFit(const MaterialLibrary& library) const;
    // A table's model, or a mix's constant; a ferrite whose table is gone covers no frequency.
    MaterialModel model(const MaterialLibrary& library) const;
};

std::vector<MaterialChoice> ImpedanceMaterialChoices(const CoreCatalog& catalog,
                                                     const MaterialLibrary& library);

// The key of a catalog material's table: the family's maker and the material's name; nothing
// for a family whose materials take no tables (iron powder, or no data at all).
std::optional<MaterialKey> CatalogMaterialKey(const CoreFamily& family,
                                              const std::string& materialName);

// The entry for a material of a catalog family, by the family's kind of permeability data and
// the material's key; -1 when there is none.
int ChoiceForCatalogMaterial(const std::vector<MaterialChoice>& choices, const CoreFamily& family,
                             const std::string& materialName);

// The first choice with this key, -1 for none.
int ChoiceForKey(const std::vector<MaterialChoice>& choices, const MaterialKey& key);

// The material part of a calibration's key: "Fair-Rite 43", or "iron-powder 26" for a mix.
std::string CalibrationMaterialName(const MaterialChoice& material);

} // namespace torvik
