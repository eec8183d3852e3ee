// A main window for GUI tests: settings redirected into a temporary folder, controls found by
// their object names, lists chosen from by item text.
#pragma once

#include "app/MainWindow.h"
#include "catalog/CoreCatalog.h"
#include "session/Session.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace torvik::test {

// Points QSettings at a fresh temporary folder for as long as it lives.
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

private:
    QTemporaryDir folder_;
};

struct MainWindowFixture {
    TemporarySettings settings;
    Session session;
    std::unique_ptr<MainWindow> window;

    explicit MainWindowFixture(const CoreCatalog& catalog = CoreCatalog::Get())
        : session(catalog)
        , window(std::make_unique<MainWindow>(session)) {
        window->show();
    }

    template <typename T = QWidget>
    T* find(const char* name) const {
        auto* widget = window->findChild<T*>(QString::fromUtf8(name));
        if (widget == nullptr) {
            qFatal("no control named %s", name);
        }
        return widget;
    }
    QString text(const char* labelName) const { return find<QLabel>(labelName)->text(); }
    QAction* action(const char* name) const {
        auto* action = window->findChild<QAction*>(QString::fromUtf8(name));
        if (action == nullptr) {
            qFatal("no menu entry named %s", name);
        }
        return action;
    }

    // Chooses the item with this text, as a click in the list would.
    void choose(const char* listName, const QString& item) const {
        auto* list = find<QComboBox>(listName);
        const int index = list->findText(item);
        if (index < 0) {
            qFatal("%s has no item %s", listName, qPrintable(item));
        }
        list->setCurrentIndex(index);
    }
    void type(const char* fieldName, const QString& text) const {
        auto* field = find<QLineEdit>(fieldName);
        field->clear();
        QTest::keyClicks(field, text);
    }
};

} // namespace torvik::test
