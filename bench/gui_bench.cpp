// What the user waits for in the windows, on the offscreen platform: building the main window and
// its first picture, a language switch with every window open, a material change with the
// calculations it runs again, a tab switch, opening each window of the Tools and ? menus, and
// printing a window to a PDF file. Every step that changes what is shown includes the repaint
// it causes: the events it leaves are processed to the last before the clock stops.
#include "ScaledCatalog.h"
#include "app/MainWindow.h"
#include "app/ToolWindows.h"
#include "dialogs/MessageBox.h"
#include "frames/ApplicationFrame.h"
#include "frames/InductanceFrame.h"
#include "frames/TurnsFrame.h"
#include "frames/WindingCalculations.h"
#include "pages/CatalogPage.h"
#include "printing/Printing.h"
#include "printing/WindowDocument.h"
#include "session/CurrentWinding.h"
#include "session/Session.h"
#include "text/StringTable.h"
#include "tools/FinderWindow.h"
#include "tools/WindingDrawing.h"

#include "support/QuietOffscreen.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace torvik {
namespace {

// The tool windows of the Tools menu (from their registry) and the About box, by menu entry and
// window name.
struct WindowEntry {
    const char* action;
    const char* window;
};
const std::vector<WindowEntry>& Windows() {
    static const std::vector<WindowEntry> windows = [] {
        std::vector<WindowEntry> all;
        for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
            all.push_back({entry.menuName, entry.windowName});
        }
        all.push_back({"mnuHelpInfo", "frmAbout"});
        return all;
    }();
    return windows;
}

void SettleEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts the events the application delivers, to tell when a round of the event loop found
// nothing left to do.
class EventCounter : public QObject {
public:
    int delivered = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        Q_UNUSED(watched);
        Q_UNUSED(event);
        ++delivered;
        return false;
    }
};

// What a step leaves for the event loop, done to the end before the clock stops: the layout
// requests a change of text posts and the repaints they lead to. One round of processEvents()
// is not enough, since what a round posts waits for the next one (a language switch used to
// repaint a second time after the clock had stopped).
void Drain() {
    static auto* const counter = [] {
        auto* created = new EventCounter;
        QApplication::instance()->installEventFilter(created);
        return created;
    }();
    // A bound, in case something posts an event every round.
    for (int round = 0; round < 32; ++round) {
        counter->delivered = 0;
        QApplication::processEvents();
        if (counter->delivered == 0) {
            return;
        }
    }
}

QAction* Action(const MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

QWidget* Window(const MainWindow& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
}

// The main window shown and painted, in a language, the way a start leaves it.
struct Shown {
    Session session;
    std::unique_ptr<MainWindow> window;

    explicit Shown(Language language = LanguageFromKey(DefaultLanguageKey()))
        : Shown(CoreCatalog::Get(), language) {}
    explicit Shown(const CoreCatalog& catalog,
                   Language language = LanguageFromKey(DefaultLanguageKey()))
        : session(catalog) {
        session.state().languageKey = std::string(LanguageKey(language));
        window = std::make_unique<MainWindow>(session);
        if (!IsBuildLanguage(language)) {
            session.ApplyLanguage();
        }
        window->show();
        SettleEvents();
    }
    ~Shown() {
        window.reset();
        SettleEvents();
    }

    void openEveryWindow() const {
        for (const WindowEntry& entry : Windows()) {
            Action(*window, entry.action)->trigger();
        }
        SettleEvents();
    }

    void openWindows(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            for (const WindowEntry& entry : Windows()) {
                if (std::string_view(entry.window) == name) {
                    Action(*window, entry.action)->trigger();
                }
            }
        }
        SettleEvents();
    }

    // 10 µH wanted on the ferrite tab, 12 turns, 7.1 MHz at 5 V: every frame has results that a
    // new selection works out again.
    void fillFrames() const {
        window->selectTab(1);
        window->calculations()->openInductor(QStringLiteral("10"), 1, QStringLiteral("7.1"),
                                             QStringLiteral("5"));
        window->calculations()->openChoke(12);
        SettleEvents();
    }
};

void MainWindowConstruction(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        auto window = std::make_unique<MainWindow>(session);
        state.PauseTiming();
        window.reset();
        SettleEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(MainWindowConstruction)->Unit(benchmark::kMillisecond);

// Construction, show and the first paint: the start-up without the splash and language pass,
// with the program's five families and with catalogs of 10, 20 and 40 (copies of them): the cost
// of a family should stay the same however many there are.
void MainWindowFirstPaint(benchmark::State& state) {
    const CoreCatalog& catalog = CatalogOfFamilies(static_cast<int>(state.range(0)));
    state.SetLabel(std::to_string(catalog.familyCount()) + " families");
    for (auto _ : state) {
        Session session(catalog);
        auto window = std::make_unique<MainWindow>(session);
        window->show();
        Drain();
        state.PauseTiming();
        window.reset();
        SettleEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(MainWindowFirstPaint)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// One switch and the repaint it causes; a function of its own so that a profiler can collect
// inside it alone (valgrind --tool=callgrind --toggle-collect='*SwitchAndRepaint*').
[[gnu::noinline]] void SwitchAndRepaint(MainWindow& window, Language language) {
    window.chooseLanguage(language);
    Drain();
}

// The four languages in turn, with the main window alone (0); with the five tool windows of the
// Tools menu's first part and the About box open as well (1); with every window open, the
// impedance window and the core finder among them (2).
void LanguageSwitch(benchmark::State& state) {
    static constexpr std::array<const char*, 3> kLabels = {
        "main window", "main window, five tool windows, About", "every window"};
    const auto windows = static_cast<std::size_t>(state.range(0));
    state.SetLabel(kLabels[windows]);
    const Shown shown;
    shown.fillFrames();
    if (windows == 1) {
        shown.openWindows(
            {"frmAL", "frmALZ", "frmSchwingkreis", "frmRCu", "frmUmrechnung", "frmAbout"});
    } else if (windows == 2) {
        shown.openEveryWindow();
    }
    std::size_t next = 1;
    for (auto _ : state) {
        SwitchAndRepaint(*shown.window, Language(static_cast<int>(next)));
        next = (next + 1) % Languages().size();
    }
}
BENCHMARK(LanguageSwitch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Every control of a list marked for repainting and the repaint done (a profiler's handle, as
// SwitchAndRepaint).
[[gnu::noinline]] void RepaintControls(const QList<QWidget*>& controls) {
    for (QWidget* control : controls) {
        control->update();
    }
    Drain();
}

// What a language switch cannot go below: painting every control of every open window once, as
// a switch must when every caption changes.
void RepaintEveryWindow(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    shown.openEveryWindow();
    const QList<QWidget*> controls = [] {
        QList<QWidget*> all;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                all << window << window->findChildren<QWidget*>();
            }
        }
        return all;
    }();
    for (auto _ : state) {
        RepaintControls(controls);
    }
}
BENCHMARK(RepaintEveryWindow)->Unit(benchmark::kMillisecond);

// One window's share of that: every control of the main window (0) or of one tool window
// (1 to 8, as in the menu) repainted, with every window open.
void RepaintWindow(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    shown.openEveryWindow();
    const auto index = static_cast<std::size_t>(state.range(0));
    QWidget* window =
        index == 0 ? shown.window.get()
                   : Window(*shown.window, Windows()[static_cast<std::size_t>(index - 1)].window);
    state.SetLabel(window->objectName().toStdString());
    QList<QWidget*> controls{window};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() == window) { // not the tool windows the main window owns
            controls << control;
        }
    }
    for (auto _ : state) {
        RepaintControls(controls);
    }
}
BENCHMARK(RepaintWindow)
    ->DenseRange(0, static_cast<long>(ToolWindowRegistry().size()) + 1)
    ->Unit(benchmark::kMillisecond);

// The winding drawing following a change of the main window: 500 turns of 0.5 mm on an FT240
// (201 + 196 + 103 in three layers over 330°), laid out again and painted, against one frame
// (16 ms).
void WindingRedraw(benchmark::State& state) {
    Shown shown;
    Action(*shown.window, "mnuToolsWinding")->trigger();
    SettleEvents();
    auto* window = Window(*shown.window, "frmWinding");
    window->findChild<QLineEdit*>(QStringLiteral("txtWWire"))->setText(QStringLiteral("0.5"));
    auto* drawing = window->findChild<WindingDrawing*>(QStringLiteral("picWinding"));
    WindingState winding;
    winding.core.source = CoreInUse::Source::Catalog;
    winding.core.millimetres = {61.0, 35.55, 12.7};
    winding.figures.winding = WindingResult{500, 0.5F, 1000.0F};
    std::int32_t turns = 500;
    for (auto _ : state) {
        // Alternately 500 and 499 turns, so that every round is a change.
        winding.figures.winding->turns = turns;
        shown.session.currentWinding().set(winding);
        drawing->repaint();
        turns = turns == 500 ? 499 : 500;
    }
    state.SetLabel(std::to_string(drawing->layout().turns.size()) + " turns");
}
BENCHMARK(WindingRedraw)->Unit(benchmark::kMillisecond);

// The language pass alone, without the repaint it causes.
void LanguagePassOnly(benchmark::State& state) {
    const Shown shown;
    shown.openEveryWindow();
    std::size_t next = 1;
    for (auto _ : state) {
        shown.window->chooseLanguage(Language(static_cast<int>(next)));
        state.PauseTiming();
        Drain();
        next = (next + 1) % Languages().size();
        state.ResumeTiming();
    }
}
BENCHMARK(LanguagePassOnly)->Unit(benchmark::kMillisecond);

// Another material on the ferrite page: AL, µi and note, then the three frames' calculations.
void MaterialChange(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    QComboBox* materials = shown.window->catalogPage(1)->materialList();
    const int first = materials->currentIndex();
    const int second = first == 0 ? 1 : 0;
    bool toSecond = true;
    for (auto _ : state) {
        materials->setCurrentIndex(toSecond ? second : first);
        Drain();
        toSecond = !toSecond;
    }
}
BENCHMARK(MaterialChange)->Unit(benchmark::kMillisecond);

// A tab chosen and painted (a profiler's handle, as SwitchAndRepaint).
[[gnu::noinline]] void SelectTabAndRepaint(MainWindow& window, int tab) {
    window.selectTab(tab);
    Drain();
}

// Every tab in turn, as a click on it.
void TabSwitch(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    const int tabs = shown.window->tabCount();
    int tab = 1;
    for (auto _ : state) {
        tab = tab % tabs + 1;
        SelectTabAndRepaint(*shown.window, tab);
    }
}
BENCHMARK(TabSwitch)->Unit(benchmark::kMillisecond);

// The yardstick of a tab switch: the same pages swapped in the same window by the tab strip and
// the page stack alone, with no program logic (no frames enabled or hidden, no calculation run
// again). Goal: a tab switch within 1.5 times this.
[[gnu::noinline]] void SwapPageAndRepaint(QTabBar& tabs, QStackedWidget& pages, int index) {
    {
        const QSignalBlocker quiet(tabs);
        tabs.setCurrentIndex(index);
    }
    pages.setCurrentIndex(index);
    Drain();
}

void PlainPageSwap(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    auto* tabs = shown.window->findChild<QTabBar*>(QStringLiteral("tbsOptions"));
    auto* pages = shown.window->findChild<QStackedWidget*>(QStringLiteral("picOptionsStack"));
    const int count = pages->count();
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % count;
        SwapPageAndRepaint(*tabs, *pages, index);
    }
}
BENCHMARK(PlainPageSwap)->Unit(benchmark::kMillisecond);

// A search of every catalog, stacks of one to four, with the table filled and painted: what the
// user waits for after a keystroke in the finder (a profiler's handle, as SwitchAndRepaint).
[[gnu::noinline]] void SearchAndPaint(FinderWindow& finder) {
    finder.search();
    Drain();
}

// 22 µH at 7 MHz, 30 V, 0.8 mm wire in one layer, and (first range 1) a choke of 1 kΩ over 3.5
// to 30 MHz in 20 turns; over the program's catalog (second range 1) and over one ten times its
// size (10); the cores that pass, as the window opens (third range 0), or the rejected cores
// shown as well (1), the longest table. Goal: one frame, 16 ms.
void FinderSearch(benchmark::State& state) {
    const auto copies = static_cast<int>(state.range(1));
    const Shown shown(ScaledCatalog(copies));
    Action(*shown.window, "mnuToolsFinder")->trigger();
    auto* finder = static_cast<FinderWindow*>(Window(*shown.window, "frmFinder"));
    const auto type = [finder](const char* name, const char* text) {
        finder->findChild<QLineEdit*>(QString::fromLatin1(name))
            ->setText(QString::fromLatin1(text));
    };
    if (state.range(0) == 0) {
        type("txtFL", "22");
        type("txtFFreq", "7");
        type("txtFVolt", "30");
    } else {
        finder->findChild<QAbstractButton*>(QStringLiteral("optFChoke"))->click();
        type("txtFZmin", "1000");
        type("txtFBandLow", "3.5");
        type("txtFBandHigh", "30");
    }
    type("txtFWire", "0.8");
    finder->findChild<QSpinBox*>(QStringLiteral("spnFStack"))->setValue(kMaxFinderStack);
    const bool rejected = state.range(2) != 0;
    finder->findChild<QAbstractButton*>(QStringLiteral("chkFShowRejected"))->setChecked(rejected);
    SearchAndPaint(*finder);
    state.SetLabel(std::string(state.range(0) == 0 ? "inductor" : "choke") +
                   (copies == 1 ? "" : ", " + std::to_string(copies) + " x catalog") +
                   (rejected ? ", rejected shown" : ""));
    for (auto _ : state) {
        SearchAndPaint(*finder);
    }
}
BENCHMARK(FinderSearch)->ArgsProduct({{0, 1}, {1, 10}, {0, 1}})->Unit(benchmark::kMillisecond);

// The mouse moved over the impedance plot with the button held, as the user drags the marker,
// and what that shows painted: the marker line, its readout and the fields. Goal: 4 ms.
[[gnu::noinline]] void DragTo(QWidget& plot, const QPoint& place) {
    QMouseEvent move(QEvent::MouseMove, place, plot.mapToGlobal(place), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    Drain();
}

void MarkerDrag(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    Action(*shown.window, "mnuToolsImpedance")->trigger();
    Drain();
    QWidget* plot =
        Window(*shown.window, "frmImpedance")->findChild<QWidget*>(QStringLiteral("plotZ"));
    const QPoint middle = plot->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, middle, plot->mapToGlobal(middle), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    Drain();
    int step = 0;
    for (auto _ : state) {
        // To and fro over a fifth of the plot, a few pixels a step, as a hand drags.
        step = (step + 1) % 40;
        const int offset = (step < 20 ? step : 40 - step) * 4;
        DragTo(*plot, middle + QPoint(offset - 40, 0));
    }
    QMouseEvent release(QEvent::MouseButtonRelease, middle, plot->mapToGlobal(middle),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &release);
    Drain();
}
BENCHMARK(MarkerDrag)->Unit(benchmark::kMillisecond);

// A menu entry triggered and what it opens painted (a profiler's handle, as SwitchAndRepaint).
[[gnu::noinline]] void OpenAndPaint(QAction& action) {
    action.trigger();
    Drain();
}

// A window from its menu entry, built, translated and painted; it is closed again off the clock.
void OpenWindow(benchmark::State& state) {
    const WindowEntry& entry = Windows()[static_cast<std::size_t>(state.range(0))];
    const auto language = Language(static_cast<int>(state.range(1)));
    state.SetLabel(std::string(entry.window) + " " + std::string(LanguageKey(language)));
    const Shown shown(language);
    QAction* action = Action(*shown.window, entry.action);
    for (auto _ : state) {
        OpenAndPaint(*action);
        state.PauseTiming();
        Window(*shown.window, entry.window)->close();
        SettleEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenWindow)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(ToolWindowRegistry().size()), 1),
                   {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A printer that is a PDF file: the page as the system printer gets it, at its resolution.
class PdfFilePrinter : public PrintTarget {
public:
    explicit PdfFilePrinter(QString path)
        : path_(std::move(path)) {}

    PrintOutcome printPage(const PrintPage& page) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        printer.setDocName(page.jobName);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return PrintOutcome::Failed(QStringLiteral("cannot write ") + path_);
        }
        DrawPage(painter, printer.resolution(), page);
        return painter.end() ? PrintOutcome::Printed()
                             : PrintOutcome::Failed(QStringLiteral("cannot finish ") + path_);
    }
    QString deviceName() const override { return path_; }

private:
    QString path_;
};

// The answer "OK" to the printer-ready question, and the PDF printer, for as long as it lives.
struct PrintingToFile {
    QTemporaryDir folder;
    PdfFilePrinter printer{folder.filePath(QStringLiteral("page.pdf"))};
    PrintingToFile() {
        SetMessageBoxHook([](MessageBox& box) { box.okButton()->click(); });
        SetPrintTarget(&printer);
    }
    ~PrintingToFile() {
        SetPrintTarget(nullptr);
        SetMessageBoxHook({});
    }
};

// The main window's print button: question, tidying for paper, picture, page, putting back.
void PrintMainWindow(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    const PrintingToFile printing;
    for (auto _ : state) {
        shown.window->printPicture();
    }
}
BENCHMARK(PrintMainWindow)->Unit(benchmark::kMillisecond);

// A button pressed and what it leaves to the event loop done, the window put back and repainted
// among it (a profiler's handle, as SwitchAndRepaint).
[[gnu::noinline]] void Press(QPushButton& button) {
    button.click();
    Drain();
}

// The impedance window's print button, with its plot.
void PrintImpedanceWindow(benchmark::State& state) {
    const Shown shown;
    Action(*shown.window, "mnuToolsImpedance")->trigger();
    SettleEvents();
    auto* print =
        Window(*shown.window, "frmImpedance")->findChild<QPushButton*>(QStringLiteral("cmdZPrint"));
    const PrintingToFile printing;
    for (auto _ : state) {
        Press(*print);
    }
}
BENCHMARK(PrintImpedanceWindow)->Unit(benchmark::kMillisecond);

// Export PDF of the main window: the widgets drawn as vectors and text.
void ExportMainWindowPdf(benchmark::State& state) {
    const Shown shown;
    shown.fillFrames();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("main.pdf"));
    for (auto _ : state) {
        if (!ExportPdf(shown.window->centralWidget(), QStringLiteral("Torvik"), path).ok) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
}
BENCHMARK(ExportMainWindowPdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace torvik

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Torvik"));
    QApplication::setApplicationName(QStringLiteral("Torvik"));
    torvik::test::QuietOffscreenPlatform();
    // Window places and the language go to a folder of their own, never the user's settings;
    // the results log of the calculations run here goes there too, not into the user's data.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
