// The words an export writes above its figures (the lines over a PDF's plot, the "#" lines of a
// CSV file): a caption with its value as each language punctuates it, yes and no, a frequency
// range, and the export's heading.
#pragma once

#include "text/Language.h"
#include "text/TextKeys.h"

#include <string>
#include <string_view>

namespace torvik {

// "Windungen: 10"; French puts a space before the colon.
std::string ExportLine(std::string_view caption, std::string_view value, Language language);
std::string ExportLine(Text caption, std::string_view value, Language language);

std::string YesOrNo(bool yes, Language language);

// "3,5 bis 30 MHz".
std::string MegahertzRange(double lowMHz, double highMHz, Language language,
                           std::string_view decimalSeparator);

// "Torvik – Kernsuche": the program and the window the file comes from.
std::string ExportHeading(std::string_view windowTitle);

// A number as an export writes it: up to six significant digits, no exponent.
std::string ExportNumber(double value, std::string_view decimalSeparator);

} // namespace torvik
