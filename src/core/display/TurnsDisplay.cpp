/*
 * Turns a winding result into the turns frame's texts: the turns count, the wire length and the
 * largest wire, in metric through fixed patterns or in imperial through the gauge and length
 * helpers, plus the enable flag and the leads reminder when the turns are positive.
 */
#include "display/TurnsDisplay.h"

#include "numbers/ImperialLength.h"
#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"
#include "text/StringTable.h"

namespace torvik {

std::string_view LeadsReminder(Language language) {
    return ComposedText(Text::LeadsReminder, language);
}

TurnsTexts DescribeWinding(const WindingResult& result, bool imperialUnits, Language language,
                           std::string_view decimalSeparator) {
    TurnsTexts texts;
    texts.turns = std::to_string(result.turns);
    texts.turnsNumber = result.turns;
    if (imperialUnits) {
        texts.maxWireDiameter = AwgFromDiameter(result.maxWireDiameterMm);
        // The length goes in as millimetres (cm × 10), and the helper returns both the figure and
        // the unit it chose.
        const auto length = ImperialLength(result.wireLengthCm * 10.0F, decimalSeparator);
        texts.wireLength = length.value;
        texts.wireLengthUnit = length.unit;
    } else {
        // A hole too small for any wire gives a negative diameter: no wire fits.
        texts.maxWireDiameter =
            result.maxWireDiameterMm >= 0.0F
                ? FormatNumber(result.maxWireDiameterMm, "###0.0#", decimalSeparator)
                : std::string(kNotComputable);
        texts.wireLength = FormatNumber(result.wireLengthCm, "##0.0#", decimalSeparator);
    }
    // Zero or negative turns leave the flag false and the reminder empty.
    if (result.turns > 0) {
        texts.enablesApplication = true;
        texts.reminder = std::string(LeadsReminder(language));
    }
    return texts;
}

} // namespace torvik
