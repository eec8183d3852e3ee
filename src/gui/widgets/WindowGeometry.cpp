#include "widgets/WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace torvik {

namespace {

QString Key(const QWidget* window) {
    return QStringLiteral("Geometry/") + window->objectName();
}

} // namespace

void RestoreGeometry(QWidget* window) {
    const QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const QByteArray stored = settings.value(Key(window)).toByteArray();
    if (stored.isEmpty() || !window->restoreGeometry(stored)) {
        return;
    }
    // A window that would still lie wholly off every screen goes back to the primary one.
    const QRect frame = window->frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(frame)) {
            return;
        }
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        window->move(primary->availableGeometry().topLeft());
    }
}

void StoreGeometry(const QWidget* window) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    settings.setValue(Key(window), window->saveGeometry());
}

} // namespace torvik
