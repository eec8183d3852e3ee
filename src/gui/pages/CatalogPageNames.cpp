/*
 * Holds one fixed record of control names, captions and numeric tags for each of the five core
 * families, and looks a record up by family id. Each row gives the family, its size and material
 * list names, label names, a name prefix, the manufacturer caption and six numbers.
 */
#include "pages/CatalogPageNames.h"

#include <array>

namespace torvik {

namespace {

// clang-format off
constexpr std::array<CatalogPageNames, 5> kPages = {{
    {CoreFamilyId::IronPowder, "ComboEisen1", "ComboEisenMat", "LabelE57", "LabelE60", "LabelE62",
     "LabelE58", "LabelE63", "LabelE64", "LabelE41", "LabelE30", "LabelE81",
     "Eisen", "Hersteller: AMIDON", 75, 86, 87, 70, 903, 904},
    {CoreFamilyId::FerriteFt, "ComboFerrit1", "ComboFerritMat", "Label57", "Label60", "Label62",
     "Label58", "Label63", "Label64", "Label41", "Label30", "Label81",
     "Ferrit", "Hersteller: AMIDON", 76, 48, 47, 70, 902, 901},
    {CoreFamilyId::Siferrit, "ComboSi1", "ComboSiMat", "lbSi57", "lbSi60", "lbSi62",
     "LabelFerroxcube1", "Label112", "Label115", "lbSi41", "lbSi30", "lbSi81",
     "Si", "Hersteller: EPCOS", 74, 124, 125, 71, 905, 906},
    {CoreFamilyId::Ferroxcube, "ComboFer1", "ComboFerMat", "lbFer57", "lbFer60", "lbFer62",
     "lbFer8", "Label90", "lbFer90", "lbFer41", "lbFer30", "lbFer81",
     "Fer", "Hersteller: Ferroxcube (Philips)", 180, 192, 194, 71, 916, 917},
    {CoreFamilyId::WeFerrite, "ComboWE1", "ComboWEMat", "lbWE57", "lbWE60", "lbWE62",
     "Label117", "Label120", "Label123", "lbWE41", "lbWE30", "lbWE81",
     "WE", "Würth Elektronik", 0, 251, 253, 71, 905, 906},
}};
// clang-format on

} // namespace

const CatalogPageNames& PageNames(CoreFamilyId family) {
    // The table is indexed by the enum's numeric value, so entry i must belong to the family whose
    // value is i, and the id must be below 5.
    return kPages[static_cast<std::size_t>(family)];
}

} // namespace torvik
