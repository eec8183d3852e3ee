// What a catalog page shows for its selected size and material: the texts of its dimension,
// AL, µi and message labels and the family's extras. Pure, so that the page handlers only copy
// these texts into their labels.
#pragma once

#include "catalog/CoreCatalog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

// The line break of multi-line captions.
inline constexpr std::string_view kLineBreak = "\r\n";

struct SizeTexts {
    std::string outerDiameter; // "##0.00#" millimetres, or the stored inch text
    std::string innerDiameter;
    std::string height;
};

SizeTexts DescribeSize(const CoreFamily& family, int size, bool imperialUnits,
                       std::string_view decimalSeparator);

struct MaterialTexts {
    float alWorkingValue = 0.0F;     // nH/N²; 0 when the pair is not made
    std::string al;                  // "##0.0#"
    std::string initialPermeability; // "#####0"
    std::string note;                // the page's message label, lines joined by CR LF
    std::vector<std::string> frequencyRanges;
    std::optional<std::string> application; // SIFERRIT only, by language
    std::optional<ColourCode> colours;      // iron powder and Ferroxcube only
};

MaterialTexts DescribeMaterial(const CoreFamily& family, int size, int material,
                               std::string_view languageKey, std::string_view decimalSeparator);

// Leading and trailing blanks removed.
std::string Trimmed(std::string_view text);

} // namespace torvik
