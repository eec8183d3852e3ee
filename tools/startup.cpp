// Runs the program's start-up without the splash's minimum time, shows the main window once and
// ends: the piece of work whose cost start-up measurements compare, e.g.
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind build/dev/tools/torvik_startup
#include "app/StartUp.h"
#include "app/MainWindow.h"
#include "session/Session.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Torvik"));
    QApplication::setApplicationName(QStringLiteral("Torvik"));

    torvik::Session session;
    torvik::StartUpOptions options;
    options.minimumSplash = std::chrono::milliseconds(0);
    const auto window = torvik::RunStartUp(session, options);
    QApplication::processEvents();
    return 0;
}
