// The start-up sequence: splash window, main window loaded behind it, the splash's minimum
// time, the stored language, the language pass, the stored unit system, and the main window
// shown on its first tab.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace torvik {

class MainWindow;
class Session;

struct StartUpOptions {
    // The splash stays strictly longer than this, measured on a monotonic clock.
    std::chrono::milliseconds minimumSplash{4000};
    // The clock; tests hand in a fake one.
    std::function<std::chrono::steady_clock::time_point()> now = [] {
        return std::chrono::steady_clock::now();
    };
    // Called once the main window is loaded, before the wait (to measure the load time).
    std::function<void()> loaded;
};

std::unique_ptr<MainWindow> RunStartUp(Session& session, const StartUpOptions& options = {});

// What the application object says of itself, set once it exists: organisation and name (where
// the settings live), version, the desktop entry its windows belong to and the icon of every
// window.
void IdentifyApplication();

} // namespace torvik
