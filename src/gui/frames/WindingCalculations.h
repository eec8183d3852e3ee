// The three calculations of the frames beside the core pages: turns and wire for a wanted
// inductance, inductance from turns, and the application check. Each takes the active tab's core
// from the model (or the unknown-core page's fields) and its frame's fields, runs the pure
// calculation and writes the results; after a catalog selection they run again for every field
// that holds text, so that all results on the page belong to the selected core. The core and
// what the frames hold and show are kept as numbers in the session's current winding.
#pragma once

#include "formulas/WindingState.h"
#include "numbers/Checked.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;

namespace torvik {

class ApplicationFrame;
class CatalogPage;
class InductanceFrame;
class Session;
class TurnsFrame;
class UnknownCorePage;

class WindingCalculations : public QObject {
    Q_OBJECT

public:
    struct Controls {
        std::vector<CatalogPage*> pages; // the catalog tabs, in tab order
        UnknownCorePage* unknownCore;    // the tab after them
        TurnsFrame* turns;
        InductanceFrame* inductance;
        ApplicationFrame* application;
        QLabel* hint;
    };

    WindingCalculations(Session& session, const Controls& controls, QObject* parent = nullptr);

    // The frames' "=>" buttons.
    void calculateTurns();
    void calculateInductance();
    void checkApplication();
    // After a catalog selection: empty the inductance-from-turns results unless printing, then
    // re-run every calculation whose input holds text.
    void rerunAfterSelection();
    // Another tab is shown: an empty unknown-core page starts without results (unless printing).
    void tabSelected();
    // The main window shows another unit system: the views of the winding follow.
    void unitsChanged();
    // The air-coil page's coil, kept with the winding state.
    void setSolenoid(const std::optional<SolenoidFigures>& solenoid);

    // An opened row of the core finder: an inductor's wanted inductance (with the index of its
    // unit) worked out, and the application check at its frequency in MHz and voltage; or a
    // choke's turns and the inductance they give.
    void openInductor(const QString& inductance, int unitIndex, const QString& frequencyMHz,
                      const QString& voltage);
    void openChoke(int turns);

    // The core of the active tab as the calculations take it.
    CoreInUse coreInUse() const;

private:
    // A calculation the user asked for, with the ones it runs in turn: the results log gets one
    // entry for all of them, the core and the frames that showed results, headed by what was
    // asked (and `origin`, where the request came from another window). Calculations that run
    // after a selection are not logged: the user chose a core, not a calculation.
    void runLogged(const std::function<void()>& calculation, const QString& origin = {});
    void ran(QGroupBox* frame);
    CatalogPage* activePage() const;
    bool airCoilsActive() const;
    // The AL of the active core tab in nH/N² as shown (0 on the air-coil tab).
    double activeShownAl() const;
    // The operating frequency of the application frame in Hz.
    double frequencyHz() const;
    void showCalculationFault(Fault fault);
    // The turns that the maker's AL tolerance may call for, as the turns result's tool tip;
    // empty off the catalog tabs and for a family without a tolerance.
    QString turnsRangeTip(double wantedH) const;
    // The session's current winding: the core and inputs as they are now, the figures as kept.
    void publish();

    Session& session_;
    std::vector<CatalogPage*> pages_;
    UnknownCorePage* unknownCore_;
    TurnsFrame* turns_;
    InductanceFrame* inductance_;
    ApplicationFrame* application_;
    QLabel* hint_;
    WindingFigures figures_;
    std::optional<SolenoidFigures> solenoid_;
    bool logging_ = false;
    std::vector<QGroupBox*> ran_; // the frames that showed results in the logged run
};

} // namespace torvik
