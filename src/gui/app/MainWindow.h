// frmOptions, the main window: the tab strip of the five catalog families, the unknown-core page
// and the air-coil page; the three calculation frames shared by the core tabs; the hint line,
// the Exit button and the menus.
#pragma once

#include "session/ProgramState.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>

#include <array>
#include <string_view>
#include <vector>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace torvik {

class AboutBox;
class AlToolWindow;
class AirCoilPage;
class ApplicationFrame;
class FinderWindow;
struct ToolWindowEntry;
struct FinderRow;
struct FinderOpening;
enum class FinderKind;
class CatalogPage;
class InductanceFrame;
class Session;
class TurnsFrame;
class UnknownCorePage;
class WindingCalculations;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return session_; }

    // The tab-click algorithm, for tab 1 to tabCount().
    void selectTab(int tab);
    int activeTab() const;
    int tabCount() const;

    // The catalog page of a tab, or null for the unknown-core and air-coil tabs.
    CatalogPage* catalogPage(int tab) const;
    const std::vector<CatalogPage*>& catalogPages() const { return catalogPages_; }
    TurnsFrame* turnsFrame() const { return turns_; }
    InductanceFrame* inductanceFrame() const { return inductance_; }
    ApplicationFrame* applicationFrame() const { return application_; }
    UnknownCorePage* unknownCorePage() const { return unknownCore_; }
    QLabel* hintLine() const { return hint_; }

    WindingCalculations* calculations() const { return calculations_; }
    // The tool window of a registry entry by its object name, created on first use unless
    // `create` is false (then null while it is not open).
    QWidget* toolWindow(std::string_view windowName, bool create = true);
    // A Tools menu entry: the window, created on first use, brought forward.
    QWidget* openToolWindow(const ToolWindowEntry& entry);
    // What the impedance window hands over: the unknown-core page with these texts, in front.
    void showOnUnknownCorePage(const QString& al, const QString& outer, const QString& inner,
                               const QString& height);
    // A row of the core finder: its core on its tab (a stack or a calibrated core on the
    // unknown-core page), with the wanted inductance and the application check at the
    // requirement's frequency and voltage (or a choke's turns) calculated.
    void openFinderRow(const FinderRow& row, FinderKind kind, const FinderOpening& requirement);
    // The print button: a picture of the window with only the shown tab's caption.
    void printPicture();
    // A language menu entry: sets the key, checks the entry and translates every window.
    void chooseLanguage(Language language);
    // The unit menu: metric or imperial display of dimensions, wire lengths and gauges.
    void chooseImperialUnits(bool imperialUnits);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildCentralWidget();
    // On a screen too small for the window: the page and frames in a scroll area.
    void scrollWhenTooLarge();
    void connectSignals();
    // The results log's problems with its file, told in the message box; its CSV headings in the
    // interface language.
    void watchResultsLog();

    // The activate event: back on the tab the user left, language check marks, normal pointer.
    void activate();
    void checkLanguageMenu();
    void openAbout();
    // The two AL tools, while they are open (their results feed the unknown-core page).
    AlToolWindow* alTool();
    AlToolWindow* alzTool();
    // A page's impedance button: the impedance window with the current core and turns.
    void handOverToImpedance();

    // Language pass hooks: keep what the pass would overwrite and put it back.
    void rememberBeforeLanguagePass();
    void restoreAfterLanguagePass();

    Session& session_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<CatalogPage*> catalogPages_;
    UnknownCorePage* unknownCore_ = nullptr;
    AirCoilPage* airCoils_ = nullptr;
    QWidget* frames_ = nullptr;
    QHBoxLayout* work_ = nullptr; // the page beside the frames
    QSize naturalSize_; // scrolling on a small screen: the size to grow to at the first show
    TurnsFrame* turns_ = nullptr;
    InductanceFrame* inductance_ = nullptr;
    ApplicationFrame* application_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* exit_ = nullptr;
    WindingCalculations* calculations_ = nullptr;

    QMenu* languageMenu_ = nullptr;
    std::vector<QAction*> languageEntries_; // in the order of the string table's languages
    QAction* metricEntry_ = nullptr;
    QAction* imperialEntry_ = nullptr;
    QPointer<AboutBox> about_;             // closing the box deletes it
    std::vector<QPointer<QWidget>> tools_; // by position in the tool-window registry
};

} // namespace torvik
