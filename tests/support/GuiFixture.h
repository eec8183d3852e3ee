// A main window for GUI tests: settings and the user's materials redirected into a temporary
// folder, controls found by their object names, lists chosen from by item text, tool windows
// opened from its menu.
#pragma once

#include "app/MainWindow.h"
#include "catalog/CoreCatalog.h"
#include "session/Session.h"

#include "support/WindowControls.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace torvik::test {

// Points QSettings at a fresh temporary folder for as long as it lives, and offers a folder for
// the user's materials inside it (created when first written to).
class TemporarySettings {
public:
    TemporarySettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }
    void store(const QString& language) {
        QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
        settings.setValue(QStringLiteral("Settings/Sprache"), language);
    }
    QString stored() const {
        const QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
        return settings.value(QStringLiteral("Settings/Sprache")).toString();
    }
    QString materialsFolder() const { return folder_.filePath(QStringLiteral("materials")); }

private:
    QTemporaryDir folder_;
};

struct MainWindowFixture {
    TemporarySettings settings;
    Session session;
    std::unique_ptr<MainWindow> window;

    explicit MainWindowFixture(const CoreCatalog& catalog = CoreCatalog::Get())
        : session(catalog, settings.materialsFolder())
        , window(std::make_unique<MainWindow>(session)) {
        window->show();
    }

    WindowControls<MainWindow> controls() const { return WindowControls<MainWindow>(window.get()); }

    // Tool windows are the main window's children: found here as well.
    template <typename T = QWidget>
    T* find(const char* name) const {
        return controls().template find<T>(name);
    }
    QString text(const char* labelName) const { return controls().text(labelName); }
    QAction* action(const char* name) const {
        auto* action = window->findChild<QAction*>(QString::fromUtf8(name));
        if (action == nullptr) {
            qFatal("no menu entry named %s", name);
        }
        return action;
    }

    // Chooses the item with this text, as a click in the list would.
    void choose(const char* listName, const QString& item) const {
        controls().choose(listName, item);
    }
    void type(const char* fieldName, const QString& text) const {
        controls().type(fieldName, text);
    }

    // Opens a tool window with its menu entry and hands out its controls.
    template <typename T = QWidget>
    WindowControls<T> openTool(const char* entry, const char* windowName) const {
        action(entry)->trigger();
        return tool<T>(windowName);
    }
    // A tool window already open (from a page's button, say).
    template <typename T = QWidget>
    WindowControls<T> tool(const char* windowName) const {
        return WindowControls<T>(find<T>(windowName));
    }
};

} // namespace torvik::test
