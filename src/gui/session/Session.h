// The user-interface side of the program-wide state: the state itself, the windows loaded so far
// (in load order, for the language pass), the program's message box, the material library with
// the core finder's index over it, and the user's calibrations.
#pragma once

#include "session/ProgramState.h"

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace torvik {

class CalibrationStore;
class CoreCatalog;
class CoreFinderIndex;
class CurrentWinding;
class LoadedMeasurement;
struct MaterialLibrary;
class MaterialStore;
class ResultsLog;

class Session {
public:
    // The catalog defaults to the program's own, the user's materials to their folder in the
    // user's data (MaterialStore::DefaultFolder); tests hand in their own.
    Session();
    explicit Session(const CoreCatalog& catalog);
    Session(const CoreCatalog& catalog, QString materialsFolder);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const CoreCatalog& catalog() const { return catalog_; }
    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }
    // The core and winding of the main window's calculations, as numbers.
    CurrentWinding& currentWinding() { return *currentWinding_; }
    const CurrentWinding& currentWinding() const { return *currentWinding_; }
    // The network analyser's measurement loaded last, which the impedance window draws.
    LoadedMeasurement& measurement() { return *measurement_; }

    // Called by every window when it loads; the language pass visits them in this order.
    void registerWindow(QWidget* window);
    std::vector<QWidget*> loadedWindows() const;

    // The language pass over all loaded windows in the current language. The main window hooks
    // in before and after it to keep the notes that the pass would otherwise overwrite.
    void ApplyLanguage();
    void setLanguagePassHooks(std::function<void()> before, std::function<void()> after);
    // The event each loaded window gets once the pass has translated its captions: the window
    // then rebuilds what its tags cannot reach (list entries, plot labels). QEvent::LanguageChange
    // would not do: it travels on to every child, child windows among them, and Qt sends it again
    // for each translator it installs, so a window would rebuild four times a switch.
    static QEvent::Type LanguagePassEvent();
    // A window that has just loaded: the pass over it alone, since the others speak the current
    // language already (a full pass would redo every open window, the finder's table with it).
    void translateNewWindow(QWidget* window);

    // The makers' materials and the user's own, read when first asked for. Whoever shows a
    // material listens to its changed() signal.
    MaterialStore& materials();

    // The user's calibrations, kept in the settings.
    CalibrationStore& calibrations();

    // The log of what the user worked out, kept in the user's data folder (the one that holds
    // the materials folder); read when first asked for its entries.
    ResultsLog& log() { return *log_; }

    // What the core finder searches, worked out from the catalog and the current materials when
    // it is first asked for and kept until the materials change, so that opening the finder
    // again does not work it out again. Asked for anew by each search: a change replaces it.
    const CoreFinderIndex& finderIndex();
    // The same, kept alive (with the library it indexes) for as long as a holder needs it,
    // also after the library changed and the session built a new one.
    std::shared_ptr<const CoreFinderIndex> sharedFinderIndex();

    // The decimal separator of the user's locale, for FormatNumber.
    std::string decimalSeparator() const;

    // The program's message box, created by the message box module on first use and owned here,
    // so that it lives as long as the session; null until then.
    QWidget* messageBox() const { return messageBox_.get(); }
    // Takes the new message box, registers it as a loaded window and translates it.
    void adoptMessageBox(std::unique_ptr<QWidget> box);

private:
    const CoreCatalog& catalog_;
    ProgramState state_;
    std::unique_ptr<CurrentWinding> currentWinding_;
    std::unique_ptr<LoadedMeasurement> measurement_;
    std::vector<QPointer<QWidget>> windows_;
    std::function<void()> beforePass_;
    std::function<void()> afterPass_;
    std::unique_ptr<QWidget> messageBox_;
    QString materialsFolder_;
    std::unique_ptr<MaterialStore> materials_;
    std::unique_ptr<CalibrationStore> calibrations_;
    std::unique_ptr<ResultsLog> log_;
    // The index keeps the library it was built from.
    std::shared_ptr<const MaterialLibrary> finderLibrary_;
    std::shared_ptr<const CoreFinderIndex> finderIndex_;
};

} // namespace torvik
