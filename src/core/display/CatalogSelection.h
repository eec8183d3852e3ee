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
    std::string al;                  // kAlMask
    std::string initialPermeability; // "#####0"
    std::string note;                // the page's message label, lines joined by CR LF
    std::vector<std::string> frequencyRanges;
    std::optional<std::string> application; // families with an application label, by language
    std::optional<ColourCode> colours;      // families with a colour code
};

MaterialTexts DescribeMaterial(const CoreFamily& family, int size, int material, Language language,
                               std::string_view decimalSeparator);

// The message label after a language pass, which writes the translated availability message
// (passText) into every page's label: a page keeps that only for a core that is not made, and
// puts back what belongs to its note kind. noteBefore is what the label showed before the pass.
std::string NoteAfterLanguagePass(NoteKind kind, bool made, std::string_view noteBefore,
                                  std::string_view passText, Language language);

// Leading and trailing blanks removed.
std::string Trimmed(std::string_view text);

} // namespace torvik
