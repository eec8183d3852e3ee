// Torvik: coil calculator for radio amateurs winding on ring cores.
#include "app/CommandLine.h"
#include "app/LanguageSettings.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "session/Session.h"
#include "text/VersionInfo.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Read before the application object exists: --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const torvik::CommandLine line = torvik::ReadCommandLine(arguments);
    if (line.exitCode) {
        std::fputs(line.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(line.standardError.toLocal8Bit().constData(), stderr);
        return *line.exitCode;
    }
    torvik::UseLanguageForThisRun(line.languageKey);

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Torvik"));
    QApplication::setApplicationName(QStringLiteral("Torvik"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(torvik::kVersion.data(), torvik::kVersion.size()));

    torvik::Session session;
    const auto window = torvik::RunStartUp(session);
    return QApplication::exec();
}
