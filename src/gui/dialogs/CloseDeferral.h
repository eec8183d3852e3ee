// Keeps a window open while it is being printed or exported. Printing asks questions and lets the
// event loop run, and a close (its Exit button pressed quickly, the close box, Esc, Ctrl+Q) would
// delete a window that is still being painted and put back. The close is held back and carried
// out once the job is over.
#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace torvik {

class CloseDeferral : public QObject {
public:
    explicit CloseDeferral(QWidget* window)
        : window_(window) {
        if (window != nullptr) {
            window->installEventFilter(this);
        }
    }
    ~CloseDeferral() override {
        if (window_) {
            window_->removeEventFilter(this);
            if (closeRequested_) {
                QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
            }
        }
    }
    CloseDeferral(const CloseDeferral&) = delete;
    CloseDeferral& operator=(const CloseDeferral&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Close) {
            closeRequested_ = true;
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
    bool closeRequested_ = false;
};

} // namespace torvik
