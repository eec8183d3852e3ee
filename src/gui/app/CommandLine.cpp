#include "app/CommandLine.h"

#include "text/StringTable.h"
#include "text/VersionInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace torvik {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "deutsch (de, german), englisch (en, english), …": the keys with the other names each takes.
QString LanguageNames() {
    QStringList names;
    for (const LanguageInfo& language : Languages()) {
        QString name = FromView(language.key);
        if (!language.aliases.empty()) {
            QStringList aliases;
            for (const std::string& alias : language.aliases) {
                aliases << FromView(alias);
            }
            name += QStringLiteral(" (%1)").arg(aliases.join(QStringLiteral(", ")));
        }
        names << name;
    }
    return names.join(QStringLiteral(", "));
}

CommandLine Refused(const QString& program, const QString& why) {
    CommandLine line;
    line.exitCode = 2;
    line.standardError =
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, why);
    return line;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    const QString program =
        arguments.isEmpty() ? QStringLiteral("torvik") : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Torvik %1: coil calculator for radio amateurs winding on ring cores.")
            .arg(FromView(kVersion)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption language(
        {QStringLiteral("l"), QStringLiteral("language")},
        QStringLiteral("The interface language for this run, not stored: %1. Capitals "
                       "and small letters are alike.")
            .arg(LanguageNames()),
        QStringLiteral("language"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    // Qt's own options ("-platform offscreen", "-style fusion", …) are accepted here and left to
    // the application object, which takes them off the command line.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "display", "style", "stylesheet", "session", "name",
          "title", "geometry", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        return Refused(program, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refused(
            program,
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    // A language the program does not speak ends it whatever else was asked for, --help and
    // --version included: a script that passes one learns of its mistake.
    std::string languageKey;
    for (const QString& name : parser.values(language)) {
        const Language chosen = LanguageFromName(name.trimmed().toStdString());
        if (!chosen.listed()) {
            return Refused(
                program,
                QStringLiteral("unknown language '%1' (choose %2)").arg(name, LanguageNames()));
        }
        languageKey = LanguageKey(chosen);
    }
    CommandLine line;
    if (parser.isSet(help)) {
        line.exitCode = 0;
        line.help = true;
        // The usage line names the program as it was called (Qt writes a placeholder when no
        // application object exists yet).
        const QString text = parser.helpText();
        line.standardOutput = QStringLiteral("Usage: %1 [options]").arg(program) +
                              text.mid(text.indexOf(QLatin1Char('\n')));
        return line;
    }
    if (parser.isSet(version)) {
        line.exitCode = 0;
        line.standardOutput = QStringLiteral("Torvik %1\n").arg(FromView(kVersion));
        return line;
    }
    line.languageKey = std::move(languageKey);
    return line;
}

} // namespace torvik
