#include "text/HelpFiles.h"

#include "text/StringTable.h"

namespace torvik {

namespace {

constexpr std::string_view kBreak = "\r\n";

} // namespace

std::string_view HelpFileName(Language language) {
    return LanguageOf(MessageLanguage(language)).manual;
}

HelpMessage HelpFileMissing(Language language, std::string_view path) {
    std::string text(ComposedText(Text::HelpFileMissingFirst, language));
    ((((text += kBreak) += path) += kBreak) +=
     ComposedText(Text::HelpFileMissingSecond, language)) += kBreak;
    text += ComposedText(Text::HelpFileMissingThird, language);
    return {std::string(ComposedText(Text::HelpFileMissingTitle, language)), text};
}

namespace {

// A first line, then where the manual is, for the user to open it by hand.
HelpMessage WithManualPath(Text first, Language language, std::string_view path) {
    std::string text(ComposedText(first, language));
    ((((text += kBreak) += ComposedText(Text::HelpInFile, language)) += kBreak) += path) += kBreak;
    return {std::string(ComposedText(Text::HelpTitle, language)), text};
}

} // namespace

HelpMessage HelpViewerMissing(Language language, std::string_view path) {
    return WithManualPath(Text::HelpViewerMissing, language, path);
}

HelpMessage HelpNotOpened(Language language, std::string_view path) {
    return WithManualPath(Text::HelpNotOpened, language, path);
}

} // namespace torvik
