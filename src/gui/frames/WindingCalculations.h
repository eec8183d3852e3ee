// The three calculations of the frames beside the core pages: turns and wire for a wanted
// inductance, inductance from turns, and the application check. Each reads the active tab's
// core and its frame's fields, runs the pure calculation and writes the results; after a catalog
// selection they run again for every field that holds text, so that all results on the page
// belong to the selected core.
#pragma once

#include <QObject>

#include <array>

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
        std::array<CatalogPage*, 5> pages; // tabs 1 to 5
        UnknownCorePage* unknownCore;      // tab 6
        TurnsFrame* turns;
        InductanceFrame* inductance;
        ApplicationFrame* application;
        QLabel* hint;
    };

    WindingCalculations(Session& session, const Controls& controls, QObject* parent = nullptr);

    void CommandWdg0_Click();
    void CommandL1_Click();
    void CommandAnwendung2_Click();
    // After a catalog selection: empty the inductance-from-turns results unless printing, then
    // re-run every calculation whose input holds text.
    void rerunAfterSelection();

private:
    CatalogPage* pageOfTab(int tab) const;
    // The AL field of the active core tab as shown (tabs 1 to 6; empty on the air-coil tab).
    QString activeAlCaption() const;
    // The operating frequency of the application frame in Hz.
    double frequencyHz() const;
    void showCalculationFault(int fault);

    Session& session_;
    std::array<CatalogPage*, 5> pages_;
    UnknownCorePage* unknownCore_;
    TurnsFrame* turns_;
    InductanceFrame* inductance_;
    ApplicationFrame* application_;
    QLabel* hint_;
};

} // namespace torvik
