// The help manuals: one PDF per language beside the program, opened in the viewer the system
// associates with PDF files. This part names the files and words the two messages.
#pragma once

#include "text/Language.h"

#include <string>
#include <string_view>

namespace torvik {

// The manual the string table names for the language (for an unlisted key, the manual of the
// language of its messages).
std::string_view HelpFileName(Language language);

struct HelpMessage {
    std::string title;
    std::string text; // lines joined by CR LF
};

// The file is not where it should be: its path on a line of its own between two lines of text.
HelpMessage HelpFileMissing(Language language, std::string_view path);
// No program opens PDF files: the full path, so that the user can open the manual by hand.
HelpMessage HelpViewerMissing(Language language, std::string_view path);
// The desktop was asked to open the manual and refused: the full path, as above.
HelpMessage HelpNotOpened(Language language, std::string_view path);

} // namespace torvik
