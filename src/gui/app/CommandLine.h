// What the program is told on its command line: --help and --version answer on the terminal
// without opening a window; --language chooses the interface language for this run only (the
// stored choice stays as it is unless the user picks another one from the menu), by its key or
// one of the other names the string table gives it ("de", "german"), in any case. Anything else,
// and a language the program does not speak even beside --help or --version, is refused with a
// message on standard error and exit code 2.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace torvik {

struct CommandLine {
    // Set when the program ends at once: --help, --version or a refused command line.
    std::optional<int> exitCode;
    QString standardOutput;
    bool help = false; // --help: the caller adds where the manuals are
    QString standardError;
    // The language key for this run ("deutsch", "englisch", "franz", "ital"), empty for the stored
    // one (and when the program does not run).
    std::string languageKey;
};

// The arguments as the program got them, its own name first.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace torvik
