/*
 * Builds the export's heading and caption-with-value lines by filling string-table patterns
 * through FillPlaceholders. Numbers are written with FormatSignificant at six significant digits.
 */
#include "display/ExportTexts.h"

#include "numbers/NumberText.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik {

std::string ExportLine(std::string_view caption, std::string_view value, Language language) {
    return FillPlaceholders(RowCaption(Text::ExportLine, language), {caption, value});
}

// Looks up the caption's text in the language, then fills the same line pattern as a caption given
// as text.
std::string ExportLine(Text caption, std::string_view value, Language language) {
    return ExportLine(RowCaption(caption, language), value, language);
}

std::string YesOrNo(bool yes, Language language) {
    return std::string(RowCaption(yes ? Text::ExportYes : Text::ExportNo, language));
}

std::string MegahertzRange(double lowMHz, double highMHz, Language language,
                           std::string_view decimalSeparator) {
    return FillPlaceholders(
        RowCaption(Text::ExportRange, language),
        {ExportNumber(lowMHz, decimalSeparator), ExportNumber(highMHz, decimalSeparator)});
}

std::string ExportHeading(std::string_view windowTitle) {
    // Window titles start with a blank, as the classic captions did.
    while (!windowTitle.empty() && windowTitle.front() == ' ') {
        windowTitle.remove_prefix(1);
    }
    return "Torvik – " + std::string(windowTitle);
}

std::string ExportNumber(double value, std::string_view decimalSeparator) {
    return FormatSignificant(value, 6, decimalSeparator);
}

} // namespace torvik
