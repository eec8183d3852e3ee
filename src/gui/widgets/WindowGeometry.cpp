#include "widgets/WindowGeometry.h"

#include <QGuiApplication>

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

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

void FitOnScreen(QWidget* window) {
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Room for a title bar and borders, which are not known before the window is shown.
    constexpr int kFrameWidth = 16;
    constexpr int kFrameHeight = 48;
    const QRect room = screen->availableGeometry();
    const QSize wanted =
        window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    const QSize most(room.width() - kFrameWidth, room.height() - kFrameHeight);
    if (wanted.width() <= most.width() && wanted.height() <= most.height()) {
        return;
    }
    window->resize(wanted.boundedTo(most).expandedTo(window->minimumSizeHint().boundedTo(most)));
    QRect placed(window->pos(), window->size() + QSize(kFrameWidth, kFrameHeight));
    if (!room.contains(placed)) {
        placed.moveTopLeft(
            QPoint(std::clamp(placed.left(), room.left(), room.right() - placed.width() + 1),
                   std::clamp(placed.top(), room.top(), room.bottom() - placed.height() + 1)));
        window->move(placed.topLeft());
    }
}

void StoreGeometry(const QWidget* window) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    settings.setValue(Key(window), window->saveGeometry());
}

} // namespace torvik
