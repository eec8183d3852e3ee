// VorBild, the splash window of the start-up: product, version, acknowledgement and logo.
// It has no user interaction and lives only while the main window loads.
#pragma once

#include <QWidget>

namespace torvik {

class Session;

class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // The frame inside which the busy pointer is shown.
    QWidget* mainFrame() const { return mainFrame_; }

private:
    QWidget* mainFrame_;
};

} // namespace torvik
