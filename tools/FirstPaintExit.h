// For start-up timings: ends the process as soon as one window has painted for the first time,
// when the environment variable TORVIK_EXIT_AFTER_FIRST_PAINT is set, so that a timer outside
// the process sees the whole start (loading, construction, the first picture) and nothing after
// it. torvik_startup and the plain program it is compared with both end this way.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace torvik {

class FirstPaintExit : public QObject {
public:
    static bool Asked() { return !qEnvironmentVariableIsEmpty("TORVIK_EXIT_AFTER_FIRST_PAINT"); }

    // Watches for the first paint of the window with this object name.
    static void InstallIfAsked(const QString& windowName) {
        if (Asked()) {
            QCoreApplication::instance()->installEventFilter(
                new FirstPaintExit(windowName, QCoreApplication::instance()));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !ending_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == windowName_) {
            ending_ = true;
            // Queued, so that the paint of every child and the flush to the screen come first.
            // No clean-up after that: tearing down is not part of a start.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fflush(nullptr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    FirstPaintExit(const QString& windowName, QObject* parent)
        : QObject(parent)
        , windowName_(windowName) {}

    QString windowName_;
    bool ending_ = false;
};

} // namespace torvik
