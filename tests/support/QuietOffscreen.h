// The offscreen platform of the GUI tests warns about window-manager features it lacks
// ("This plugin does not support raise()"); those say nothing about the program, so the GUI
// suites drop them and pass every other message on to Qt Test.
#pragma once

#include <QtGlobal>

namespace torvik::test {

inline QtMessageHandler& PreviousHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void QuietOffscreenPlatform() {
    PreviousHandler() = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QLatin1String("This plugin does not support"))) {
                return;
            }
            if (PreviousHandler() != nullptr) {
                PreviousHandler()(type, context, message);
            }
        });
}

} // namespace torvik::test
