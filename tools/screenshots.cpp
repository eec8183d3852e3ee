// Writes a picture of the main window per interface language, on the ferrite FT tab after a
// turns calculation (10 µH on FT50 in 43), to the folder given as the first argument. The pictures
// in docs/screenshots come from this tool:
//   QT_QPA_PLATFORM=offscreen build/dev/tools/torvik_screenshots docs/screenshots [scale]
#include "app/MainWindow.h"
#include "app/Session.h"
#include "winding/TurnsFrame.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    for (const char* language : {"deutsch", "englisch", "franz", "ital"}) {
        torvik::Session session;
        torvik::MainWindow window(session);
        window.show();
        window.chooseLanguage(language);
        window.turnsFrame()->inductanceField()->setText(QStringLiteral("10"));
        window.turnsFrame()->calculateButton()->click();
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
        const QString file = folder + QStringLiteral("/main-window-%1.png").arg(language);
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
