// Torvik: coil calculator for radio amateurs winding on ring cores.
#include "app/CommandLine.h"
#include "app/LanguageSettings.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "dialogs/Help.h"
#include "session/Session.h"
#include "text/HelpFiles.h"

#include <QApplication>

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

QString ManualsLine() {
    const QString manual = QString::fromUtf8(torvik::HelpFileName(torvik::Language()).data());
    for (const QString& folder : torvik::HelpFolders()) {
        if (QFileInfo(QDir(folder).filePath(manual)).isFile()) {
            return QStringLiteral("\nManuals (PDF): %1\n").arg(QDir::toNativeSeparators(folder));
        }
    }
    return QStringLiteral("\nManuals (PDF): not found in %1\n")
        .arg(QDir::toNativeSeparators(torvik::HelpFolders().join(QStringLiteral(", "))));
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before the application object exists: --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const torvik::CommandLine line = torvik::ReadCommandLine(arguments);
    if (line.exitCode) {
        QString output = line.standardOutput;
        if (line.help) {
            // Where F1 finds the manuals; a plain application object (no display) knows the
            // program's folder.
            const QCoreApplication core(argc, argv);
            output += ManualsLine();
        }
        std::fputs(output.toLocal8Bit().constData(), stdout);
        std::fputs(line.standardError.toLocal8Bit().constData(), stderr);
        return *line.exitCode;
    }
    torvik::UseLanguageForThisRun(line.languageKey);

    QApplication application(argc, argv);
    torvik::IdentifyApplication();

    torvik::Session session;
    const auto window = torvik::RunStartUp(session);
    return QApplication::exec();
}
