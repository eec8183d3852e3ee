// Torvik: coil calculator for radio amateurs winding on ring cores.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "session/Session.h"
#include "text/VersionInfo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Torvik"));
    QApplication::setApplicationName(QStringLiteral("Torvik"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(torvik::kVersion.data(), torvik::kVersion.size()));

    torvik::Session session;
    const auto window = torvik::RunStartUp(session);
    return QApplication::exec();
}
