// The yardstick for the start-up: a window of plain Qt widgets with the same controls as the main
// window (counted by torvik_widget_census), built the way any small Qt program would build it:
// the same kinds of widgets with the same captions and list entries, nested as in the main
// window, each container with a grid in the order the controls stand on the screen, the menus
// with their entries, the window at the main window's size. No program logic, no data, no
// language pass, no splash.
//   plain_window CENSUS.tsv
// With TORVIK_EXIT_AFTER_FIRST_PAINT set it ends right after its first paint, as torvik_startup
// does.
#include "FirstPaintExit.h"
#include "PlainWidgets.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plain_window CENSUS.tsv\n");
        return 2;
    }
    torvik::FirstPaintExit::InstallIfAsked(QStringLiteral("plainWindow"));
    plain::Census census;
    if (!plain::ReadCensus(QString::fromLocal8Bit(argv[1]), census)) {
        std::fprintf(stderr, "cannot read the census %s\n", argv[1]);
        return 1;
    }
    const auto window = plain::BuildWindow(census);
    window->show();
    return QApplication::exec();
}
