/*
 * Names materials and the sources of their data for display. A translated string-table caption is
 * preferred over the words written in the file.
 */
#include "display/MaterialTexts.h"

#include "text/StringTable.h"

namespace torvik {

namespace {

std::string Tagged(int tag, const std::string& asWritten, Language language) {
    // A tag of 0 or below, or a tag with no translation in this language, falls back to the text
    // as written.
    if (tag > 0) {
        if (const auto translated = TranslatedCaption(tag, language)) {
            return std::string(*translated);
        }
    }
    return asWritten;
}

} // namespace

std::string MaterialName(const MaterialKey& key, Language language) {
    // An empty maker marks an iron-powder catalog mix, and kMeasuredMaker marks the user's own
    // measurement. Each gets a translated prefix before the name.
    if (key.maker.empty()) {
        return std::string(RowCaption(Text::ImpedanceIronPowder, language)) + ' ' + key.name;
    }
    if (key.maker == kMeasuredMaker) {
        return std::string(RowCaption(Text::ImpedanceMeasuredLegend, language)) + ' ' + key.name;
    }
    return key.maker + ' ' + key.name;
}

std::string MaterialSource(const PermeabilityTable& table, Language language) {
    std::string text = Tagged(table.sourceTag, table.source, language);
    // The date is added only to the own-measurement row, and only when the table carries one.
    if (table.sourceTag == RowNumber(Text::MaterialOwnMeasurement) && !table.dataDate.empty()) {
        text += " (" + table.dataDate + ')';
    }
    return text;
}

std::string ToleranceSource(const AlTolerance& tolerance, Language language) {
    return Tagged(tolerance.sourceTag, tolerance.source, language);
}

} // namespace torvik
