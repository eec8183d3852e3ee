// Torvik: coil calculator for radio amateurs winding on ring cores.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "session/Session.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Torvik"));
    QApplication::setApplicationName(QStringLiteral("Torvik"));
    QApplication::setApplicationVersion(QStringLiteral("1.3.0"));

    torvik::Session session;
    const auto window = torvik::RunStartUp(session);
    return QApplication::exec();
}
