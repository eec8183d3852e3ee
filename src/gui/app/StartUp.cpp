#include "app/StartUp.h"

#include "app/LanguageSettings.h"
#include "app/MainWindow.h"
#include "dialogs/SplashWindow.h"
#include "session/Session.h"

#include <QApplication>
#include <QCursor>

#include <thread>

namespace torvik {

std::unique_ptr<MainWindow> RunStartUp(Session& session, const StartUpOptions& options) {
    QApplication::setOverrideCursor(Qt::WaitCursor);

    auto splash = std::make_unique<SplashWindow>();
    session.registerWindow(splash.get());
    splash->show();
    splash->mainFrame()->setCursor(Qt::WaitCursor);
    const auto shownAt = options.now();
    splash->repaint();

    auto window = std::make_unique<MainWindow>(session);
    QApplication::processEvents();
    if (options.loaded) {
        options.loaded();
    }

    // Keep the splash painted while waiting, but take no input.
    while (options.now() - shownAt <= options.minimumSplash) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    splash->mainFrame()->unsetCursor();

    ProgramState& state = session.state();
    state.languageKey = ReadStoredLanguage();
    state.activeTab = 1;
    session.ApplyLanguage();

    state.printing = false;
    state.imperialUnits = false;
    window->show();
    splash->hide();
    splash.reset();
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
    return window;
}

} // namespace torvik
