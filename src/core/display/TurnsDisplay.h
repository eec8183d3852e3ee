// The texts the turns frame shows for a winding result.
#pragma once

#include "formulas/TurnsAndWire.h"
#include "text/Language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvik {

struct TurnsTexts {
    std::string turns;            // a plain whole number
    std::int32_t turnsNumber = 0; // the number that text shows
    std::string wireLength;       // "##0.0#" cm, or inches, feet or yards in imperial units
    std::optional<std::string> wireLengthUnit; // only in imperial units ("in", "ft", "yd")
    std::string maxWireDiameter;               // "###0.0#" mm, or the AWG gauge in imperial units
    bool enablesApplication = false;           // a positive number of turns
    std::optional<std::string> reminder;       // the leads reminder, after a positive result
};

TurnsTexts DescribeWinding(const WindingResult& result, bool imperialUnits, Language language,
                           std::string_view decimalSeparator);

// "+ leads | Don't forget the leads!" in the language of the key (English for an unknown key).
std::string_view LeadsReminder(Language language);

} // namespace torvik
