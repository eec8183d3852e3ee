/*
 * Turns a winding result into the texts the turns frame shows, in metric or imperial units. Once
 * there is at least one turn, it also adds a reminder about the lead length in the chosen language
 * and enables the application.
 */
#include "formulas/TurnsDisplay.h"

#include "numbers/ImperialLength.h"
#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"
#include "text/StringTable.h"

namespace torvik {

std::string_view LeadsReminder(std::string_view languageKey) {
    // ByLanguage picks one of the four texts by the key.
    return ByLanguage(languageKey, "+ Anschlusslänge | Nicht die Anschlusslänge vergessen!",
                      "+ leads | Don't forget the leads!",
                      "+ connexion | ne pas oublier les connexions!",
                      "+ Collegamento Lunghezza | Non dimenticare la lunghezza del collegamento!");
}

TurnsTexts DescribeWinding(const WindingResult& result, bool imperialUnits,
                           std::string_view languageKey, std::string_view decimalSeparator) {
    TurnsTexts texts;
    texts.turns = std::to_string(result.turns);
    texts.turnsNumber = result.turns;
    if (imperialUnits) {
        texts.maxWireDiameter = AwgFromDiameter(result.maxWireDiameterMm);
        // Centimetres become millimetres before ImperialLength chooses both the value text and its
        // unit.
        const auto length = ImperialLength(result.wireLengthCm * 10.0F, decimalSeparator);
        texts.wireLength = length.value;
        texts.wireLengthUnit = length.unit;
    } else {
        // Both metric masks show at least one decimal and at most two, with the separator given.
        texts.maxWireDiameter = FormatNumber(result.maxWireDiameterMm, "###0.0#", decimalSeparator);
        texts.wireLength = FormatNumber(result.wireLengthCm, "##0.0#", decimalSeparator);
    }
    // With 0 turns the application stays disabled and the reminder stays empty.
    if (result.turns > 0) {
        texts.enablesApplication = true;
        texts.reminder = std::string(LeadsReminder(languageKey));
    }
    return texts;
}

} // namespace torvik
