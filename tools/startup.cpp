// Runs the program's start-up as main() does, without the splash's minimum time, shows the main
// window once and ends: the piece of work whose cost start-up measurements compare, e.g.
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind build/dev/tools/torvik_startup
// With TORVIK_EXIT_AFTER_FIRST_PAINT set it ends right after the main window's first paint
// instead (scripts/bench-startup.sh times it so).
#include "app/StartUp.h"
#include "FirstPaintExit.h"
#include "app/MainWindow.h"
#include "session/Session.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    torvik::IdentifyApplication();
    torvik::FirstPaintExit::InstallIfAsked(QStringLiteral("frmOptions"));

    torvik::Session session;
    torvik::StartUpOptions options;
    options.minimumSplash = std::chrono::milliseconds(0);
    const auto window = torvik::RunStartUp(session, options);
    if (torvik::FirstPaintExit::Asked()) {
        return QApplication::exec(); // until the first paint, should it still be to come
    }
    QApplication::processEvents();
    return 0;
}
