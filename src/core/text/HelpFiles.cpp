#include "text/HelpFiles.h"

#include "text/StringTable.h"

namespace torvik {

namespace {

constexpr std::string_view kBreak = "\r\n";

// German, French, and English for every other key.
std::string_view Pick(std::string_view languageKey, std::string_view german,
                      std::string_view french, std::string_view english) {
    if (languageKey == kGerman) {
        return german;
    }
    return languageKey == kFrench ? french : english;
}

} // namespace

std::string_view HelpFileName(std::string_view languageKey) {
    return Pick(languageKey, "torvik13_d.pdf", "torvik13_f.pdf", "torvik13_e.pdf");
}

HelpMessage HelpFileMissing(std::string_view languageKey, std::string_view path) {
    const std::string_view title =
        Pick(languageKey, " Datei nicht gefunden ", " Fichier non trouvée! ", " File not found ");
    const std::string_view first = Pick(languageKey, "Die Datei ", "Le fichier ", "File ");
    const std::string_view second = Pick(languageKey, "ist nicht vorhanden!", "n'existe pas! ",
                                         "not found. File xyz does not exist!");
    const std::string_view third =
        Pick(languageKey, "Bitte selbst nach der Datei suchen.",
             "Rechercher, SVP le fichier par vous-même. ", "Please look for the file.");
    std::string text(first);
    ((((text += kBreak) += path) += kBreak) += second) += kBreak;
    text += third;
    return {std::string(title), text};
}

HelpMessage HelpViewerMissing(std::string_view languageKey, std::string_view path) {
    const std::string_view title = Pick(languageKey, " Hilfe ", " Aide ", " Help ");
    const std::string_view first = Pick(languageKey, "Acrobat Reader o.ä. nicht gefunden!",
                                        "Acrobat Reader ou un logiciel équivalent n'a pas été "
                                        "trouvé.",
                                        "Acrobat Reader not found!");
    const std::string_view second =
        Pick(languageKey, "Hilfe finden Sie in der Datei ",
             "Vous trouverez de l'aide dans le document ", "For help use file ");
    std::string text(first);
    ((((text += kBreak) += second) += kBreak) += path) += kBreak;
    return {std::string(title), text};
}

} // namespace torvik
