// The control names and caption tags of the five catalog pages. The pages are one class; each
// instance names its controls after its family, as the rest of the program refers to them.
#pragma once

#include "catalog/CoreCatalog.h"

namespace torvik {

struct CatalogPageNames {
    CoreFamilyId family;
    const char* sizeList;
    const char* materialList;
    const char* outerDiameter;
    const char* innerDiameter;
    const char* height;
    const char* outerDiameterUnit;
    const char* innerDiameterUnit;
    const char* heightUnit;
    const char* al;
    const char* initialPermeability;
    const char* note;
    // Captions that have no name elsewhere get the family prefix and a descriptive suffix.
    const char* prefix;
    const char* manufacturer; // German caption, translated through manufacturerTag when > 0
    int manufacturerTag;
    int outerDiameterTag;
    int innerDiameterTag;
    int sizeCaptionTag; // "Typ": 70, or 71 for the caption that only French translates
    int sizeToolTipTag;
    int materialToolTipTag;
};

const CatalogPageNames& PageNames(CoreFamilyId family);

} // namespace torvik
