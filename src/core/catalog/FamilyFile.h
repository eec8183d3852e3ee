// Reads a core family from its data file (data/catalog/*.tsv): the [family] traits, the [sizes],
// the [materials], the [loss] coefficients where the family has them and the [al] matrix. Every
// value is checked, so that a family read here can be looked up without further tests; an error
// names the line.
#pragma once

#include "catalog/CoreModel.h"
#include "datafile/DataFile.h"

#include <string_view>

namespace torvik {

DataResult<FamilyData> ReadFamilyFile(std::string_view text);

// A range text as the pages show it: two numbers (either decimal separator) joined by "..." or
// " - ", then optionally " kHz"/" KHz" or " MHz" (MHz when none is given); "-" for none.
// Nothing for a text of any other shape.
std::optional<FrequencyRange> ParseFrequencyRangeText(std::string_view text);

// The effective path of a ring from its dimensions: le = π(Da−Di)/ln(Da/Di), Ae = H(Da−Di)/2,
// Ve = le·Ae (fromCatalog false). Da > Di > 0 and H > 0.
MagneticPath DerivedMagneticPath(const CoreDimensions& mm);

} // namespace torvik
