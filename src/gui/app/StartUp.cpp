#include "app/StartUp.h"

#include "app/LanguageSettings.h"
#include "app/MainWindow.h"
#include "dialogs/Logo.h"
#include "dialogs/SplashWindow.h"
#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/VersionInfo.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace torvik {

namespace {

// Runs the event loop (the splash stays painted, user input waits) until the injected clock says
// the splash has been shown strictly longer than its minimum. A timer wakes the loop when the
// time should be up; its interval is capped, so that a clock that does not follow real time is
// read again soon.
void WaitForSplashMinimum(const StartUpOptions& options,
                          std::chrono::steady_clock::time_point shownAt) {
    using std::chrono::milliseconds;
    constexpr milliseconds kLongestNap{250};
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    const auto check = [&] {
        const auto shown = std::chrono::duration_cast<milliseconds>(options.now() - shownAt);
        if (shown > options.minimumSplash) {
            loop.quit();
            return;
        }
        // One more millisecond: the wait ends strictly after the minimum.
        const milliseconds left = options.minimumSplash - shown + milliseconds(1);
        timer.start(std::min(left, kLongestNap));
    };
    QObject::connect(&timer, &QTimer::timeout, &loop, check);
    QTimer::singleShot(0, &loop, check);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

std::unique_ptr<MainWindow> RunStartUp(Session& session, const StartUpOptions& options) {
    QApplication::setOverrideCursor(Qt::WaitCursor);

    auto splash = std::make_unique<SplashWindow>();
    session.registerWindow(splash.get());
    // The splash already speaks the stored language, so that a start never shows two.
    TranslateWindow(splash.get(), LanguageFromKey(ReadStoredLanguage()));
    splash->show();
    splash->mainFrame()->setCursor(Qt::WaitCursor);
    const auto shownAt = options.now();
    // Painted as soon as the window system shows it (repaint() here would paint it a second time
    // where showing it painted it already, and in vain where it is not shown yet).
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    auto window = std::make_unique<MainWindow>(session);
    QApplication::processEvents();
    if (options.loaded) {
        options.loaded();
    }

    WaitForSplashMinimum(options, shownAt);
    splash->mainFrame()->unsetCursor();

    ProgramState& state = session.state();
    state.languageKey = ReadStoredLanguage();
    state.activeTab = 1;
    session.ApplyLanguage();

    state.printing = false;
    // The unit system of the last run; the window is built in millimetres.
    if (ReadStoredImperialUnits()) {
        window->chooseImperialUnits(true);
    }
    window->show();
    splash->hide();
    splash.reset();
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
    return window;
}

void IdentifyApplication() {
    QApplication::setOrganizationName(QStringLiteral("Torvik"));
    QApplication::setApplicationName(QStringLiteral("Torvik"));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion.data(), kVersion.size()));
    QGuiApplication::setDesktopFileName(QStringLiteral("torvik"));
    QApplication::setWindowIcon(TorvikIcon());
}

} // namespace torvik
