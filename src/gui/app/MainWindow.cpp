#include "app/MainWindow.h"

#include "app/LanguageSettings.h"
#include "app/ToolWindows.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Help.h"
#include "dialogs/MessageBox.h"
#include "display/LogTexts.h"
#include "formulas/CoreFinder.h"
#include "frames/ApplicationFrame.h"
#include "frames/InductanceFrame.h"
#include "frames/TurnsFrame.h"
#include "frames/WindingCalculations.h"
#include "i18n/LanguagePass.h"
#include "numbers/UnitLists.h"
#include "ondemand/OnDemand.h"
#include "pages/AirCoilPage.h"
#include "pages/CatalogPage.h"
#include "pages/UnknownCorePage.h"
#include "printing/DocumentActions.h"
#include "printing/Printing.h"
#include "printing/WindowDocument.h"
#include "session/CurrentWinding.h"
#include "session/ResultsLog.h"
#include "session/Session.h"
#include "text/StringTable.h"
#include "text/VersionInfo.h"
#include "tools/AlToolWindow.h"
#include "tools/FinderWindow.h"
#include "widgets/CaptionLabel.h"
#include "widgets/SettleLayouts.h"
#include "widgets/Widgets.h"
#include "widgets/WindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>
#include <string>

namespace torvik {

namespace {

// Tool windows and the About box open modeless; choosing them again brings them forward.
void BringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

QAction* NamedAction(QMenu* menu, const char* name, const QString& text, int tag = 0) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromUtf8(name));
    if (tag > 0) {
        SetTag(action, tag);
    }
    return action;
}

QAction* NamedAction(QMenu* menu, const char* name, Text caption) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromUtf8(name));
    SetTag(action, caption);
    return action;
}

} // namespace

MainWindow::MainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent)
    , session_(session) {
    setObjectName(QStringLiteral("frmOptions"));
    SetTag(this, Text::MainWindowTitle);
    setWindowTitle(QStringLiteral(" Torvik ") + DisplayText(kVersion));
    session_.registerWindow(this);

    setCentralWidget(buildCentralWidget());
    buildMenus();
    connectSignals();
    session_.setLanguagePassHooks([this] { rememberBeforeLanguagePass(); },
                                  [this] { restoreAfterLanguagePass(); });

    // Every page shows its default selection; the inputs are empty, so nothing is calculated.
    for (CatalogPage* page : catalogPages_) {
        page->sizeChosen();
    }
    selectTab(session_.state().activeTab);
    scrollWhenTooLarge();
    // A stored size larger than the screen (a hand-edited or damaged file: 60000 × 60000 once
    // took 38 s and 14 GB to show) or a place off every screen is brought back onto it.
    RestoreGeometry(this);
    FitOnScreen(this);
}

MainWindow::~MainWindow() {
    session_.setLanguagePassHooks({}, {});
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("mnuFile"));
    SetTag(file->menuAction(), Text::MenuFile);
    const DocumentActions document =
        AddDocumentActions(session_, this, [this] { return centralWidget(); });
    file->addActions({document.print, document.exportPdf, document.copy});
    centralWidget()->addActions({document.print, document.exportPdf, document.copy});
    centralWidget()->setContextMenuPolicy(Qt::ActionsContextMenu);
    file->addSeparator();
    // Ctrl+Q quits from any of the program's windows, as Exit does.
    QAction* quit = NamedAction(file, "mnuQuit", Text::MenuQuit);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* tools = menuBar()->addMenu(QString());
    tools->setObjectName(QStringLiteral("mnuTools"));
    SetTag(tools->menuAction(), Text::MenuTools);
    const auto registry = ToolWindowRegistry();
    tools_.resize(registry.size());
    for (const ToolWindowEntry& entry : registry) {
        QAction* action = NamedAction(tools, entry.menuName, entry.menuText);
        if (*entry.shortcut != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // From any of the program's windows, as Ctrl+Q: the tool window comes forward.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        connect(action, &QAction::triggered, this, [this, &entry] { openToolWindow(entry); });
    }

    QMenu* languages = menuBar()->addMenu(QString());
    languages->setObjectName(QStringLiteral("mnuSprache"));
    SetTag(languages->menuAction(), Text::MenuLanguage);
    languageMenu_ = languages;
    // One entry per language of the string table, captioned by its own row.
    for (const LanguageInfo& language : Languages()) {
        QAction* entry = NamedAction(languages, language.menuName.c_str(),
                                     CaptionText(language.menuRow, Language()), language.menuRow);
        entry->setCheckable(true);
        languageEntries_.push_back(entry);
    }
    QAction* czech = NamedAction(languages, "mnuSpracheCZ", QStringLiteral("&Czech."));
    czech->setVisible(false);

    QMenu* units = menuBar()->addMenu(QString());
    units->setObjectName(QStringLiteral("mnuMaßeinheit"));
    SetTag(units->menuAction(), Text::MenuUnits);
    metricEntry_ = NamedAction(units, "mnuMaßeinheitMeter", QStringLiteral("[mm][cm][m]"));
    imperialEntry_ = NamedAction(units, "mnuMaßeinheitInch", QStringLiteral("[inch][foot][AWG]"));
    metricEntry_->setCheckable(true);
    imperialEntry_->setCheckable(true);
    metricEntry_->setChecked(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* info = NamedAction(help, "mnuHelpInfo", QStringLiteral("&Info"));
    info->setShortcut(QKeySequence(Qt::Key_F2));
    connect(info, &QAction::triggered, this, &MainWindow::openAbout);
    QAction* manual = NamedAction(help, "mnuHelpHilfe", Text::MenuHelp);
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    connect(manual, &QAction::triggered, this, [this] { OpenHelp(session_); });
}

QWidget* MainWindow::buildCentralWidget() {
    auto* central = new QWidget(this);

    tabs_ = new QTabBar(central);
    tabs_->setObjectName(QStringLiteral("tbsOptions"));
    SetTag(tabs_, kTabStripTag);
    tabs_->setExpanding(false);
    // Every tab stays readable: the window grows to the strip instead of scrolling it.
    tabs_->setUsesScrollButtons(false);
    tabs_->setDrawBase(true);
    for (const CoreFamily& family : session_.catalog().families()) {
        const FamilyView& view = family.view();
        const int index = tabs_->addTab(QString::fromStdString(view.tabCaption));
        SetTabTag(tabs_, index, view.tabTag);
        if (!view.tabToolTip.empty()) {
            tabs_->setTabToolTip(index, QString::fromStdString(view.tabToolTip));
        }
    }
    // The two tabs after the catalog families.
    for (const Text tab : {Text::TabUnknownCores, Text::TabAirCoils}) {
        SetTabTag(tabs_, tabs_->addTab(BuildCaption(tab)), RowNumber(tab));
    }

    pages_ = new QStackedWidget(central);
    pages_->setObjectName(QStringLiteral("picOptionsStack"));
    for (const CoreFamily& family : session_.catalog().families()) {
        catalogPages_.push_back(new CatalogPage(family, session_, pages_));
        pages_->addWidget(catalogPages_.back());
    }
    unknownCore_ = new UnknownCorePage(pages_);
    pages_->addWidget(unknownCore_);
    airCoils_ = new AirCoilPage(session_, pages_);
    pages_->addWidget(airCoils_);
    for (int i = 0; i < pages_->count(); ++i) {
        pages_->widget(i)->setObjectName(QStringLiteral("picOptions%1").arg(i));
    }

    frames_ = new QWidget(central);
    turns_ = new TurnsFrame(frames_);
    inductance_ = new InductanceFrame(frames_);
    application_ = new ApplicationFrame(frames_);
    auto* frameColumn = new QVBoxLayout(frames_);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->addWidget(turns_);
    frameColumn->addWidget(inductance_);
    frameColumn->addWidget(application_);
    frameColumn->addStretch();

    work_ = new QHBoxLayout;
    work_->addWidget(pages_, 1);
    work_->addWidget(frames_, 1);

    hint_ = new QLabel(central);
    hint_->setObjectName(QStringLiteral("lbHinweis"));
    SelectableByMouse(hint_);
    print_ = new QPushButton(central);
    print_->setObjectName(QStringLiteral("cmdCancel"));
    SetTag(print_, Text::PrintButton);
    exit_ = new QPushButton(central);
    exit_->setObjectName(QStringLiteral("cmdOK"));
    SetTag(exit_, Text::ExitButton);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint_, 1);
    bottom->addWidget(print_);
    bottom->addWidget(exit_);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(tabs_);
    layout->addLayout(work_, 1);
    layout->addLayout(bottom);
    return central;
}

void MainWindow::scrollWhenTooLarge() {
    if (FitsOnScreen(this)) {
        return;
    }
    naturalSize_ = sizeHint();
    // Too large for this screen (a laptop at 150 %: 911 × 512): the page and the frames move into
    // a scroll area that asks for their whole size, while the tab strip and the bottom row with
    // the hint line, Print and Exit stay in view.
    auto* central = static_cast<QVBoxLayout*>(centralWidget()->layout());
    const int at = central->indexOf(work_);
    // The item taken out is the layout itself, which moves on into the scroll area.
    central->takeAt(at);
    work_->setParent(nullptr);
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("picWork"));
    work_->setContentsMargins(0, 0, 0, 0);
    area->setLayout(work_);
    central->insertWidget(
        at, NewPageScroller(area, QStringLiteral("frmOptionsScroller"), centralWidget()), 1);
    // The tab strip scrolls too, rather than cut off its last tabs.
    tabs_->setUsesScrollButtons(true);
    // The layouts measured the window before: they must measure it again, or the first show
    // makes the old size the window's smallest.
    central->invalidate();
    centralWidget()->updateGeometry();
    layout()->invalidate();
}

void MainWindow::connectSignals() {
    calculations_ = new WindingCalculations(
        session_, {catalogPages_, unknownCore_, turns_, inductance_, application_, hint_}, this);
    watchResultsLog();
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0) {
            selectTab(index + 1);
        }
    });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        // Mnemonics and the keyboard change the current tab without a click.
        if (index >= 0 && index + 1 != session_.state().activeTab) {
            selectTab(index + 1);
        }
    });
    const auto step = [this](int delta) {
        selectTab((activeTab() - 1 + delta + tabCount()) % tabCount() + 1);
    };
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(1); });
    }
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(-1); });
    }

    for (CatalogPage* page : catalogPages_) {
        connect(page, &CatalogPage::selectionShown, calculations_,
                &WindingCalculations::rerunAfterSelection);
    }
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
    connect(print_, &QPushButton::clicked, this, &MainWindow::printPicture);
    connect(airCoils_, &AirCoilPage::hintChanged, hint_, &QLabel::setText);
    connect(airCoils_, &AirCoilPage::solenoidChanged, calculations_,
            &WindingCalculations::setSolenoid);
    connect(unknownCore_->alFromToolButton(), &QPushButton::clicked, this,
            [this] { unknownCore_->copyAlFrom(alTool(), alzTool()); });
    connect(unknownCore_->dimensionsFromToolButton(), &QPushButton::clicked, this,
            [this] { unknownCore_->copyDimensionsFrom(alTool(), alzTool()); });
    // The impedance window takes the core and the turns of the current winding.
    for (CatalogPage* page : catalogPages_) {
        connect(page, &CatalogPage::impedanceRequested, this, &MainWindow::handOverToImpedance);
    }
    connect(unknownCore_->impedanceButton(), &QPushButton::clicked, this,
            &MainWindow::handOverToImpedance);
    // The drawing reads the current winding itself.
    const auto openWinding = [this] { openToolWindow(*FindToolWindow("frmWinding")); };
    for (CatalogPage* page : catalogPages_) {
        connect(page, &CatalogPage::windingRequested, this, openWinding);
    }
    connect(unknownCore_->windingButton(), &QPushButton::clicked, this, openWinding);
    connect(airCoils_, &AirCoilPage::windingRequested, this, openWinding);

    connect(languageMenu_, &QMenu::aboutToShow, hint_, &QLabel::clear);
    for (std::size_t i = 0; i < languageEntries_.size(); ++i) {
        connect(languageEntries_[i], &QAction::triggered, this,
                [this, i] { chooseLanguage(Language(static_cast<int>(i))); });
    }
    connect(metricEntry_, &QAction::triggered, this, [this] { chooseImperialUnits(false); });
    connect(imperialEntry_, &QAction::triggered, this, [this] { chooseImperialUnits(true); });
}

int MainWindow::activeTab() const {
    return session_.state().activeTab;
}

int MainWindow::tabCount() const {
    return TabCount(static_cast<int>(catalogPages_.size()));
}

CatalogPage* MainWindow::catalogPage(int tab) const {
    if (KindOfTab(tab, static_cast<int>(catalogPages_.size())) != TabKind::Catalog) {
        return nullptr;
    }
    return catalogPages_[static_cast<std::size_t>(tab - 1)];
}

void MainWindow::selectTab(int tab) {
    const TabKind kind = KindOfTab(tab, static_cast<int>(catalogPages_.size()));
    if (kind == TabKind::None) {
        return;
    }
    ProgramState& state = session_.state();
    CatalogPage* page = catalogPage(tab);
    // The flux, loss and temperature results belong to the families that have their data.
    const bool fluxCheck = page != nullptr && page->catalogFamily().traits().fluxCheck;
    application_->showFluxAndLoss(fluxCheck);

    {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(tab - 1);
    }
    pages_->setCurrentIndex(tab - 1);
    for (int i = 0; i < pages_->count(); ++i) {
        pages_->widget(i)->setEnabled(i == tab - 1);
    }
    ClearText(hint_);

    frames_->setVisible(kind != TabKind::AirCoils);
    if (fluxCheck) {
        application_->enableForWinding(turns_->shownTurns() > 0);
    }
    state.activeTab = tab;
    calculations_->tabSelected();
    if (page != nullptr) {
        page->sizeChosen();
    }
    // The new page and the frames' new results laid out before the repaint, not after it.
    if (isVisible()) {
        SettleLayouts();
    }
}

void MainWindow::chooseLanguage(Language language) {
    session_.state().languageKey = std::string(LanguageKey(language));
    checkLanguageMenu();
    session_.ApplyLanguage();
}

void MainWindow::checkLanguageMenu() {
    const ProgramState& state = session_.state();
    if (state.languageKey == kCzechReserved) {
        return;
    }
    // An unlisted key shows German captions, so German is checked.
    const Language shown = CaptionLanguage(state.language());
    for (std::size_t i = 0; i < languageEntries_.size(); ++i) {
        languageEntries_[i]->setChecked(static_cast<int>(i) == shown.index());
    }
}

void MainWindow::chooseImperialUnits(bool imperialUnits) {
    ProgramState& state = session_.state();
    metricEntry_->setChecked(!imperialUnits);
    imperialEntry_->setChecked(imperialUnits);
    state.imperialUnits = imperialUnits;
    for (CatalogPage* page : catalogPages_) {
        page->setUnitCaptions(imperialUnits);
    }
    turns_->setUnitCaptions(imperialUnits);
    airCoils_->setUnitCaptions(imperialUnits);
    if (CatalogPage* page = catalogPage(state.activeTab)) {
        page->sizeChosen();
    } else if (KindOfTab(state.activeTab, static_cast<int>(catalogPages_.size())) ==
               TabKind::UnknownCore) {
        // The results stand in the old unit: work them out again in the new one.
        calculations_->rerunAfterSelection();
    }
    calculations_->unitsChanged();
}

void MainWindow::rememberBeforeLanguagePass() {
    const Language language = session_.state().language();
    for (CatalogPage* page : catalogPages_) {
        page->rememberNote();
        if (language.listed()) {
            page->showApplication(language);
        }
    }
}

void MainWindow::restoreAfterLanguagePass() {
    for (CatalogPage* page : catalogPages_) {
        page->restoreNote(session_.state().language());
    }
    session_.log().setHeadings(LogHeadingsIn(session_.state().language()));
}

void MainWindow::watchResultsLog() {
    ResultsLog& log = session_.log();
    log.setHeadings(LogHeadingsIn(session_.state().language()));
    const auto tell = [this](Text key, const QString& first, const QString& second) {
        const QString message = CaptionText(key, session_.state().language()).arg(first, second);
        ShowMessage(session_, message, MessageStyle::Exclamation,
                    CaptionText(Text::LogTitle, session_.state().language()).trimmed());
    };
    connect(&log, &ResultsLog::storedLogDamaged, this,
            [this, tell](const QString& keptAs, LogProblem problem, int line) {
                tell(Text::LogStoredDamaged,
                     QString::fromStdString(
                         DescribeLogProblem(problem, line, session_.state().language())),
                     QDir::toNativeSeparators(keptAs));
            });
    connect(&log, &ResultsLog::storedLogUnreadable, this, [this, tell](const QString& reason) {
        tell(Text::LogStoredUnreadable, QDir::toNativeSeparators(session_.log().file()), reason);
    });
    connect(&log, &ResultsLog::notStored, this, [this, tell](const QString& reason) {
        tell(Text::LogNotStored, QDir::toNativeSeparators(session_.log().file()), reason);
    });
}

void MainWindow::printPicture() {
    std::vector<QString> captions(static_cast<std::size_t>(tabs_->count()));
    MainPrintSetup setup;
    setup.window = this;
    setup.printedArea = centralWidget();
    setup.hiddenButtons = {print_, exit_, unknownCore_->alFromToolButton(),
                           unknownCore_->dimensionsFromToolButton()};
    // On paper only the shown tab keeps its caption.
    setup.prepare = [this, &captions] {
        for (int i = 0; i < tabs_->count(); ++i) {
            captions[static_cast<std::size_t>(i)] = tabs_->tabText(i);
            if (i != tabs_->currentIndex()) {
                tabs_->setTabText(i, QString());
            }
        }
        exit_->setFocus();
    };
    setup.restore = [this, &captions] {
        for (int i = 0; i < tabs_->count(); ++i) {
            tabs_->setTabText(i, captions[static_cast<std::size_t>(i)]);
        }
    };
    PrintMainWindow(session_, setup);
}

QWidget* MainWindow::toolWindow(std::string_view windowName, bool create) {
    const auto registry = ToolWindowRegistry();
    for (std::size_t i = 0; i < registry.size(); ++i) {
        if (windowName != registry[i].windowName) {
            continue;
        }
        if (tools_[i].isNull() && create) {
            tools_[i] = registry[i].create(*this);
        }
        return tools_[i];
    }
    return nullptr;
}

QWidget* MainWindow::openToolWindow(const ToolWindowEntry& entry) {
    QWidget* window = toolWindow(entry.windowName);
    if (window == nullptr) {
        return nullptr; // its part could not be loaded, which the user was told
    }
    BringForward(window);
    if (auto* tool = qobject_cast<ToolWindow*>(window)) {
        tool->focusFirstInput();
    }
    return window;
}

AlToolWindow* MainWindow::alTool() {
    return static_cast<AlToolWindow*>(toolWindow("frmAL", false));
}

AlToolWindow* MainWindow::alzTool() {
    return static_cast<AlToolWindow*>(toolWindow("frmALZ", false));
}

void MainWindow::handOverToImpedance() {
    QWidget* open = toolWindow("frmImpedance", false);
    if (open == nullptr) {
        // A new window takes the current core as it opens.
        openToolWindow(*FindToolWindow("frmImpedance"));
        return;
    }
    // The window is open, so its part is loaded.
    OnDemand()->handOverToImpedance(*this, open);
    BringForward(open);
}

void MainWindow::showOnUnknownCorePage(const QString& al, const QString& outer,
                                       const QString& inner, const QString& height) {
    unknownCore_->takeOver(al, outer, inner, height);
    selectTab(static_cast<int>(catalogPages_.size()) + 1);
    BringForward(this);
}

void MainWindow::openFinderRow(const FinderRow& row, FinderKind kind,
                               const FinderOpening& requirement) {
    const CoreFamily& family = session_.catalog().families()[static_cast<std::size_t>(row.family)];
    if (row.stack == 1 && !row.calibrated && !row.userMaterial) {
        // The core on its own tab, as the user would pick it.
        selectTab(row.family + 1);
        CatalogPage* page = catalogPage(row.family + 1);
        page->sizeList()->setCurrentIndex(row.size);
        page->materialList()->setCurrentIndex(row.material);
    } else {
        // A stack, or the user's own AL: the unknown-core page with the stack's AL and size.
        selectTab(static_cast<int>(catalogPages_.size()) + 1);
        const StackTexts texts = DescribeStack(family.dimensions(row.size), row.alNanohenries,
                                               row.stack, session_.decimalSeparator());
        unknownCore_->takeOver(
            QString::fromStdString(texts.al), QString::fromStdString(texts.outerDiameter),
            QString::fromStdString(texts.innerDiameter), QString::fromStdString(texts.height));
    }
    if (kind == FinderKind::Inductor) {
        // An inductor: the wanted inductance, calculated as the turns frame does, and the
        // application check at the requirement's frequency and voltage, so that the main window
        // shows the flux, loss and temperature rise the row showed.
        calculations_->openInductor(requirement.inductance, requirement.unitIndex,
                                    requirement.frequencyMHz, requirement.voltage);
    } else {
        // A choke: its turns, and the inductance they give.
        calculations_->openChoke(row.turns);
    }
    BringForward(this);
}

void MainWindow::openAbout() {
    if (about_.isNull()) {
        about_ = new AboutBox(session_, this);
    }
    BringForward(about_);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (const QSize natural = std::exchange(naturalSize_, QSize()); natural.isValid()) {
        // The first show of a scrolling window lays it out at its smallest: it takes as much of
        // the screen as its page wants.
        resize(size().expandedTo(natural.boundedTo(ClientRoom(this))));
        FitOnScreen(this);
    }
    activate();
    // From here on captions and results change: languages, tabs, calculations.
    CaptionLabel::RememberFromNowOn();
}

void MainWindow::activate() {
    selectTab(session_.state().activeTab);
    checkLanguageMenu();
    QApplication::restoreOverrideCursor();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    StoreGeometry(this);
    // Both are tried, whichever fails.
    const bool languageStored = StoreLanguage(session_.state().languageKey);
    const bool unitsStored = StoreImperialUnits(session_.state().imperialUnits);
    if (!languageStored || !unitsStored) {
        // The choices would be lost without a word: the user must free the place.
        const Language language = session_.state().language();
        ShowMessage(session_,
                    CaptionText(Text::SettingsNotSaved, language)
                        .arg(QDir::toNativeSeparators(SettingsLocation())),
                    MessageStyle::Exclamation, ErrorTitle(language));
    }
    // Every other window goes too, the most recently opened first.
    auto windows = session_.loadedWindows();
    std::reverse(windows.begin(), windows.end());
    for (QWidget* window : windows) {
        if (window != this) {
            window->close();
        }
    }
    event->accept();
}

} // namespace torvik
