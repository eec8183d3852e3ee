// Writes a picture of the main window per interface language, on the ferrite FT tab after a
// turns calculation (10 µH on FT50 in 43), to the folder given as the first argument. The pictures
// in docs/screenshots come from this tool:
//   QT_QPA_PLATFORM=offscreen build/dev/tools/torvik_screenshots docs/screenshots
// With "all" as second argument it also writes every other tab, for reviewing the layouts (run
// it with QT_SCALE_FACTOR=2 to review them at twice the scale).
#include "app/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/SplashWindow.h"
#include "frames/TurnsFrame.h"
#include "session/Session.h"
#include "tools/AlToolWindow.h"
#include "tools/CopperResistanceWindow.h"
#include "tools/ResonantCircuitWindow.h"
#include "tools/UnitConversionWindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    for (const torvik::Language language : torvik::kLanguages) {
        torvik::Session session;
        torvik::MainWindow window(session);
        window.show();
        window.chooseLanguage(language);
        const QString key =
            QString::fromLatin1(torvik::LanguageKey(language).data(),
                                static_cast<qsizetype>(torvik::LanguageKey(language).size()));
        window.turnsFrame()->inductanceField()->setText(QStringLiteral("10"));
        window.turnsFrame()->calculateButton()->click();
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
        const QString file = folder + QStringLiteral("/main-window-%1.png").arg(key);
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
        if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("all")) {
            for (int tab = 2; tab <= window.tabCount(); ++tab) {
                window.selectTab(tab);
                QApplication::processEvents();
                const QString tabFile =
                    folder + QStringLiteral("/main-window-%1-tab%2.png").arg(key).arg(tab);
                window.grab().save(tabFile);
            }
            for (const auto kind : {torvik::AlToolWindow::Kind::FromTestWinding,
                                    torvik::AlToolWindow::Kind::FromPermeability}) {
                torvik::AlToolWindow tool(kind, session);
                tool.show();
                QApplication::processEvents();
                tool.grab().save(folder + QStringLiteral("/%1-%2.png").arg(tool.objectName(), key));
            }
            torvik::ResonantCircuitWindow resonance(session);
            torvik::CopperResistanceWindow copper(session);
            torvik::UnitConversionWindow conversion(session);
            for (QWidget* tool :
                 std::initializer_list<QWidget*>{&resonance, &copper, &conversion}) {
                tool->show();
                QApplication::processEvents();
                tool->grab().save(folder +
                                  QStringLiteral("/%1-%2.png").arg(tool->objectName(), key));
            }
            torvik::AboutBox about(session);
            about.show();
            QApplication::processEvents();
            about.grab().save(folder + QStringLiteral("/about-%1.png").arg(key));
        }
    }
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("all")) {
        torvik::SplashWindow splash;
        splash.show();
        QApplication::processEvents();
        splash.grab().save(folder + QStringLiteral("/splash.png"));
    }
    return 0;
}
