// Writes a picture of the main window per interface language, on the ferrite FT tab after a
// turns calculation (10 µH on FT50 in 43), of the impedance window with an FT140-43 choke
// (10 turns, 2 pF, marker at 21 MHz) and of the core finder (22 µH at 7 MHz, 30 V, 0.8 mm wire in
// one layer), to the folder given as the first argument. The pictures
// in docs/screenshots come from this tool:
//   QT_QPA_PLATFORM=offscreen build/dev/tools/torvik_screenshots docs/screenshots
// With "all" as second argument it also writes every other tab, for reviewing the layouts (run
// it with QT_SCALE_FACTOR=2 to review them at twice the scale).
// With "dark" as second argument it writes the same pictures on a dark desktop's colours, for
// reviewing how the windows read there.
// With "manual" as second argument it writes the pictures of the PDF manuals instead, each window
// with the manual's worked example typed in and calculated, into one folder per language (the
// languages given after "manual", else German, English and French):
//   torvik_screenshots DIR manual deutsch   ->  DIR/deutsch/main-window.png, ...
// The build runs it on a large offscreen screen with two device pixels to the pixel
// (tools/CMakeLists.txt), so that the pictures are sharp on paper.
#include "app/MainWindow.h"
#include "app/ToolWindows.h"
#include "dialogs/AboutBox.h"
#include "dialogs/SplashWindow.h"
#include "frames/ApplicationFrame.h"
#include "frames/TurnsFrame.h"
#include "pages/CatalogPage.h"
#include "session/ResultsLog.h"
#include "session/Session.h"
#include "text/StringTable.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedanceWindow.h"
#include "tools/MeasureWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using torvik::Language;

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

// A control the manual's examples need. A missing one ends the run: a picture that silently
// lost its example would leave the manual describing numbers its reader never sees.
template <typename T>
T* Find(const QObject* root, const char* name) {
    auto* child = root->findChild<T*>(QString::fromUtf8(name));
    if (child == nullptr) {
        std::fprintf(stderr, "torvik_screenshots: no control %s in %s\n", name,
                     qPrintable(root->objectName()));
        std::exit(1);
    }
    return child;
}

// The pictures of one manual, and the numbers typed as a reader of its language types them.
class ManualPictures {
public:
    ManualPictures(QString folder, QChar decimalPoint)
        : folder_(std::move(folder))
        , decimalPoint_(decimalPoint) {}

    void type(const QObject* root, const char* field, const char* number) const {
        Find<QLineEdit>(root, field)
            ->setText(QString::fromLatin1(number).replace(QLatin1Char('.'), decimalPoint_));
    }

    static void click(const QObject* root, const char* button) {
        Find<QAbstractButton>(root, button)->click();
    }

    static void choose(const QObject* root, const char* list, const char* item) {
        auto* combo = Find<QComboBox>(root, list);
        const int index = combo->findText(QString::fromUtf8(item));
        if (index < 0) {
            std::fprintf(stderr, "torvik_screenshots: no item %s in %s\n", item, list);
            std::exit(1);
        }
        combo->setCurrentIndex(index);
    }

    // The picture carries its pixel density, so that the manual prints it at the size it has on
    // the screen, however many pixels the scale factor gave it.
    void save(QWidget* widget, const char* name) const {
        // No text cursor on paper.
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        Settle();
        QImage image = widget->grab().toImage();
        const int dotsPerMetre = qRound(96.0 / 0.0254 * image.devicePixelRatio());
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        const QString file = folder_ + QLatin1Char('/') + QString::fromLatin1(name) + ".png";
        if (!image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            std::exit(1);
        }
    }

private:
    QString folder_;
    QChar decimalPoint_;
};

// The language's own number format, as a user of it would have: the pictures show its decimal
// separator.
QLocale LocaleOf(Language language) {
    return QLocale(QString::fromStdString(torvik::LanguageOf(language).qtCode));
}

QWidget* OpenedWindow(torvik::MainWindow& window, const char* action, const char* name) {
    Find<QAction>(&window, action)->trigger();
    Settle();
    return Find<QWidget>(&window, name);
}

// A main window of its own for each whole-window example: results stay in their labels until
// their calculation runs again, and a picture must not show those of an earlier example.
struct Program {
    explicit Program(Language language)
        : window(session) {
        window.show();
        window.chooseLanguage(language);
        Settle();
    }
    torvik::Session session;
    torvik::MainWindow window;
};

// The manual's worked examples, in the order the manual meets them. The numbers in the manual's
// text are read from these pictures.
void WriteManualPictures(const QString& folder, Language language) {
    QDir().mkpath(folder);
    // Numbers as the reader's desktop shows them: a decimal comma in German and French.
    const QLocale locale = LocaleOf(language);
    QLocale::setDefault(locale);
    const ManualPictures pictures(folder, locale.decimalPoint().front());

    Program program(language);
    torvik::MainWindow& window = program.window;
    QWidget* main = window.centralWidget();

    // Getting started: 10 µH on an FT50 in 43; then the same on an FT50B in F, which is not made.
    window.selectTab(1);
    pictures.type(main, "Text6", "10");
    ManualPictures::click(main, "CommandWdg0");
    pictures.save(&window, "main-window");
    ManualPictures::choose(window.catalogPage(1), "ComboFerrit1", "FT50B");
    ManualPictures::choose(window.catalogPage(1), "ComboFerritMat", "F");
    pictures.save(&window, "main-unavailable");
    ManualPictures::choose(window.catalogPage(1), "ComboFerrit1", "FT50");
    ManualPictures::choose(window.catalogPage(1), "ComboFerritMat", "43");
    pictures.type(main, "Text6", "");

    {
        // The three frames: 44 µH gives 10 turns, checked at 7.1 MHz and 10 V; then 50 V.
        Program check(language);
        QWidget* frames = check.window.centralWidget();
        pictures.type(frames, "Text6", "44");
        ManualPictures::click(frames, "CommandWdg0");
        pictures.type(frames, "Text7", "7.1");
        pictures.type(frames, "Text8", "10");
        ManualPictures::click(frames, "CommandAnwendung2");
        pictures.type(frames, "Text9", "10");
        ManualPictures::click(frames, "CommandL1");
        pictures.save(&check.window, "main-check");
        pictures.type(frames, "Text8", "50");
        ManualPictures::click(frames, "CommandAnwendung2");
        pictures.save(check.window.applicationFrame(), "frame-warning");
    }
    {
        // Iron powder: 0.49 µH on a T50 in mix 2 gives 10 turns, checked at 7.1 MHz and 10 V.
        Program iron(language);
        QWidget* frames = iron.window.centralWidget();
        iron.window.selectTab(2);
        pictures.type(frames, "Text6", "0.49");
        ManualPictures::click(frames, "CommandWdg0");
        pictures.type(frames, "Text7", "7.1");
        pictures.type(frames, "Text8", "10");
        ManualPictures::click(frames, "CommandAnwendung2");
        pictures.save(&iron.window, "main-iron");
    }

    // The other three families as their pages show them.
    window.selectTab(3);
    ManualPictures::choose(window.catalogPage(3), "ComboFer1", "TX 10/6/4");
    ManualPictures::choose(window.catalogPage(3), "ComboFerMat", "3E5");
    pictures.save(window.catalogPage(3), "page-ferroxcube");
    window.selectTab(4);
    pictures.save(window.catalogPage(4), "page-siferrit");
    window.selectTab(5);
    pictures.save(window.catalogPage(5), "page-we");

    {
        // A ring from the junk box: 10 turns read 4.9 µH. Its AL and µi, the AL that µi 125
        // would give, and the ring on the unknown-core page with its data taken over, for 10 µH.
        Program unknownCore(language);
        torvik::MainWindow& owner = unknownCore.window;
        QWidget* al = OpenedWindow(owner, "mnuToolsAlPerm", "frmAL");
        pictures.type(al, "txtWdg", "10");
        pictures.type(al, "txtL", "4.9");
        pictures.type(al, "txtDa", "12.7");
        pictures.type(al, "txtDi", "7.7");
        pictures.type(al, "txtH", "4.83");
        ManualPictures::click(al, "Command1");
        pictures.save(al, "tool-al");
        QWidget* alz = OpenedWindow(owner, "mnuToolsAlImpedanz", "frmALZ");
        pictures.type(alz, "txtµi", "125");
        pictures.type(alz, "txtDa", "12.7");
        pictures.type(alz, "txtDi", "7.7");
        pictures.type(alz, "txtH", "4.83");
        ManualPictures::click(alz, "Command1");
        pictures.save(alz, "tool-alz");
        owner.selectTab(6);
        QWidget* frames = owner.centralWidget();
        QWidget* page = Find<QWidget>(frames, "picOptions5");
        ManualPictures::click(page, "Command1");
        ManualPictures::click(page, "Command2");
        pictures.type(frames, "Text6", "10");
        ManualPictures::click(frames, "CommandWdg0");
        pictures.save(&owner, "main-unknown");
    }

    // Air coils: 1 µH on 10 mm by 20 mm; 10 turns on the same form; 100 mm of 1 mm wire.
    window.selectTab(7);
    QWidget* air = Find<QWidget>(main, "picOptions6");
    pictures.type(air, "txtLuftInduk", "1");
    pictures.type(air, "txtLuftD", "10");
    pictures.type(air, "txtLuftLänge", "20");
    ManualPictures::click(air, "Command_Wdg_Luft");
    pictures.type(air, "Text1", "10");
    pictures.type(air, "Text2", "10");
    pictures.type(air, "Text3", "20");
    ManualPictures::click(air, "Command_L_Luft");
    pictures.type(air, "Text4", "1");
    pictures.type(air, "Text5", "100");
    ManualPictures::click(air, "Command_Ldr_Luft");
    pictures.save(&window, "main-aircoil");

    {
        // Getting started again, in inches, feet and AWG.
        Program imperial(language);
        QWidget* frames = imperial.window.centralWidget();
        imperial.window.chooseImperialUnits(true);
        pictures.type(frames, "Text6", "10");
        ManualPictures::click(frames, "CommandWdg0");
        pictures.save(&imperial.window, "main-imperial");
    }

    // The menus, opened.
    const struct {
        const char* menu;
        const char* picture;
    } menus[] = {{"mnuFile", "menu-file"},
                 {"mnuTools", "menu-tools"},
                 {"mnuSprache", "menu-language"},
                 {"mnuMaßeinheit", "menu-units"},
                 {"mnuHelp", "menu-help"}};
    for (const auto& entry : menus) {
        auto* menu = Find<QMenu>(&window, entry.menu);
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        pictures.save(menu, entry.picture);
        menu->hide();
    }

    // Resonant circuit: 10 µH and 100 pF; copper: 10 m of 0.5 mm wire at 20 °C.
    QWidget* resonance = OpenedWindow(window, "mnuToolsSchwingkreis", "frmSchwingkreis");
    pictures.type(resonance, "Text2", "10");
    pictures.type(resonance, "Text3", "100");
    ManualPictures::click(resonance, "Command1");
    pictures.save(resonance, "tool-resonance");
    QWidget* copper = OpenedWindow(window, "mnuToolsR_Cu", "frmRCu");
    pictures.type(copper, "Text1", "10");
    pictures.type(copper, "Text2", "0.5");
    ManualPictures::click(copper, "Command1");
    pictures.save(copper, "tool-copper");

    // Unit conversion: 1 in, 100 mm, gauge 24 and 100 °F.
    QWidget* conversion = OpenedWindow(window, "mnuToolsInchMeter", "frmUmrechnung");
    pictures.type(conversion, "Text1", "1");
    ManualPictures::click(conversion, "Command1");
    pictures.type(conversion, "Text2", "100");
    ManualPictures::click(conversion, "Command2");
    ManualPictures::choose(conversion, "Combo3", "24");
    ManualPictures::click(conversion, "Command3");
    pictures.type(conversion, "Text3", "100");
    ManualPictures::click(conversion, "Command4");
    pictures.save(conversion, "tool-conversion");

    // Impedance: a choke of 10 turns on an FT140 in 43 with 2 pF across it, marker at 21 MHz.
    window.selectTab(1);
    ManualPictures::choose(window.catalogPage(1), "ComboFerrit1", "FT140");
    ManualPictures::click(window.catalogPage(1), "cmdImpedance");
    Settle();
    QWidget* impedance = Find<QWidget>(&window, "frmImpedance");
    pictures.type(impedance, "txtZTurns", "10");
    pictures.type(impedance, "txtZCs", "2");
    pictures.type(impedance, "txtZFreq", "21");
    pictures.save(impedance, "impedance");

    // DC bias: 20 turns on a T106 in mix 26 carrying 2 A.
    window.selectTab(2);
    ManualPictures::choose(window.catalogPage(2), "ComboEisen1", "T106");
    ManualPictures::choose(window.catalogPage(2), "ComboEisenMat", "26");
    ManualPictures::click(window.catalogPage(2), "cmdImpedance");
    pictures.type(impedance, "txtZTurns", "20");
    pictures.type(impedance, "txtZCs", "");
    pictures.type(impedance, "txtZDc", "2");
    // Mix 26 is rated to 1 MHz: the marker where the model has values.
    pictures.type(impedance, "txtZFreq", "0.1");
    pictures.save(impedance, "impedance-bias");

    // The core finder: a 10 µH filter coil for 7 MHz at 70 V in 1 mm wire, one layer; a storage
    // choke of 100 µH for 2 A at 100 kHz, 5 V, 0.5 mm wire in layers; a choke of at least 1 kΩ
    // from 3.5 to 30 MHz in at most 12 turns of 5 mm cable.
    auto* finder =
        static_cast<torvik::FinderWindow*>(OpenedWindow(window, "mnuToolsFinder", "frmFinder"));
    pictures.type(finder, "txtFL", "10");
    pictures.type(finder, "txtFFreq", "7");
    pictures.type(finder, "txtFVolt", "70");
    pictures.type(finder, "txtFWire", "1");
    finder->search();
    pictures.save(finder, "finder-inductor");
    pictures.type(finder, "txtFL", "100");
    pictures.type(finder, "txtFFreq", "0.1");
    pictures.type(finder, "txtFVolt", "5");
    pictures.type(finder, "txtFDc", "2");
    pictures.type(finder, "txtFWire", "0.5");
    Find<QCheckBox>(finder, "chkFSingleLayer")->setChecked(false);
    Find<QComboBox>(finder, "cboFPurpose")->setCurrentIndex(2);
    finder->search();
    pictures.save(finder, "finder-storage");
    Find<QRadioButton>(finder, "optFChoke")->setChecked(true);
    Find<QCheckBox>(finder, "chkFSingleLayer")->setChecked(true);
    pictures.type(finder, "txtFZmin", "1000");
    pictures.type(finder, "txtFBandLow", "3.5");
    pictures.type(finder, "txtFBandHigh", "30");
    pictures.type(finder, "txtFMaxTurns", "12");
    pictures.type(finder, "txtFWire", "5");
    finder->search();
    pictures.save(finder, "finder-choke");

    // Calibration, after the finder so that it does not list the calibrated core: the FT140 in
    // 43 from the impedance example, whose test winding of 10 turns read 75 µH.
    window.selectTab(1);
    ManualPictures::click(window.catalogPage(1), "cmdImpedance");
    pictures.type(impedance, "txtZTurns", "10");
    pictures.type(impedance, "txtZCs", "2");
    pictures.type(impedance, "txtZDc", "");
    pictures.type(impedance, "txtZFreq", "21");
    pictures.type(impedance, "txtZCalN", "10");
    pictures.type(impedance, "txtZCalL", "75");
    ManualPictures::click(impedance, "cmdZCalibrate");
    pictures.save(impedance, "impedance-calibrated");
    ManualPictures::click(impedance, "cmdZCalReset");

    // Measuring a core: a NanoVNA's reflection file of one turn through an FT240 in 43, read
    // with the core and material its name gives, no capacitance to take away.
    auto* measure =
        static_cast<torvik::MeasureWindow*>(OpenedWindow(window, "mnuToolsMeasure", "frmMeasure"));
    if (!measure->load(QStringLiteral(TORVIK_EXAMPLE_MEASUREMENT))) {
        std::fprintf(stderr, "torvik_screenshots: the example measurement did not load\n");
        std::exit(1);
    }
    pictures.type(measure, "txtMTurns", "1");
    pictures.type(measure, "txtMCs", "0");
    pictures.save(measure, "measure");
    // The same measurement over the impedance window's model of that winding.
    ManualPictures::choose(window.catalogPage(1), "ComboFerrit1", "FT240");
    ManualPictures::click(window.catalogPage(1), "cmdImpedance");
    pictures.type(impedance, "txtZTurns", "1");
    pictures.type(impedance, "txtZCs", "0");
    pictures.type(impedance, "txtZCalN", "");
    pictures.type(impedance, "txtZCalL", "");
    pictures.type(impedance, "txtZFreq", "7");
    pictures.save(impedance, "impedance-measured");

    // The winding drawn to scale: 100 µH on an FT240 in 43, the thickest wire of one layer.
    {
        Program drawing(language);
        // The log of this scene only (the scenes before share the program's data folder).
        drawing.session.log().clear();
        drawing.window.selectTab(1);
        ManualPictures::choose(drawing.window.catalogPage(1), "ComboFerrit1", "FT240");
        pictures.type(&drawing.window, "Text6", "100");
        ManualPictures::click(&drawing.window, "CommandWdg0");
        pictures.save(OpenedWindow(drawing.window, "mnuToolsWinding", "frmWinding"), "winding");
        // An air coil: 1 µH on 20 mm over 30 mm.
        drawing.window.selectTab(static_cast<int>(drawing.window.catalogPages().size()) + 2);
        QWidget* airCoil = drawing.window.centralWidget();
        pictures.type(airCoil, "txtLuftInduk", "1");
        pictures.type(airCoil, "txtLuftD", "20");
        pictures.type(airCoil, "txtLuftLänge", "30");
        ManualPictures::click(airCoil, "Command_Wdg_Luft");
        pictures.save(Find<QWidget>(&drawing.window, "frmWinding"), "winding-air-coil");
        // The two calculations above, as the results log keeps them.
        pictures.save(OpenedWindow(drawing.window, "mnuToolsLog", "frmLog"), "log");
    }

    pictures.save(OpenedWindow(window, "mnuHelpInfo", "frmAbout"), "about");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The offscreen platform warns about window-manager features it lacks; those say nothing
    // about the pictures and would bury a real warning in the build's output.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")) &&
                previous != nullptr) {
                previous(type, context, message);
            }
        });
    // The pictures show the windows at their own sizes, not where a user's settings left them,
    // and the built-in materials only, not the user's own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    qputenv("XDG_DATA_HOME", settings.path().toLocal8Bit());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("manual")) {
        std::vector<std::string> keys(argv + 3, argv + argc);
        if (keys.empty()) {
            // Each manual's pictures in the first language that names it.
            std::vector<std::string> manuals;
            for (const torvik::LanguageInfo& info : torvik::Languages()) {
                if (std::find(manuals.begin(), manuals.end(), info.manual) == manuals.end()) {
                    manuals.push_back(info.manual);
                    keys.push_back(info.key);
                }
            }
        }
        for (const std::string& key : keys) {
            const Language language = torvik::LanguageFromKey(key);
            if (!language.listed()) {
                std::fprintf(stderr, "torvik_screenshots: unknown language %s\n", key.c_str());
                return 2;
            }
            WriteManualPictures(folder + QLatin1Char('/') + QString::fromStdString(key), language);
        }
        return 0;
    }

    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("dark")) {
        QPalette dark;
        const QColor text(224, 224, 224);
        for (const auto& [role, colour] :
             {std::pair(QPalette::Window, QColor(45, 45, 45)),
              std::pair(QPalette::WindowText, text), std::pair(QPalette::Base, QColor(30, 30, 30)),
              std::pair(QPalette::AlternateBase, QColor(40, 40, 40)),
              std::pair(QPalette::Text, text), std::pair(QPalette::Button, QColor(53, 53, 53)),
              std::pair(QPalette::ButtonText, text), std::pair(QPalette::Light, QColor(80, 80, 80)),
              std::pair(QPalette::Mid, QColor(40, 40, 40)),
              std::pair(QPalette::Dark, QColor(25, 25, 25)),
              std::pair(QPalette::ToolTipBase, QColor(53, 53, 53)),
              std::pair(QPalette::ToolTipText, text)}) {
            dark.setColor(role, colour);
        }
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
        QApplication::setPalette(dark);
    }
    for (int index = 0; index < static_cast<int>(torvik::Languages().size()); ++index) {
        const torvik::Language language(index);
        torvik::Session session;
        torvik::MainWindow window(session);
        window.show();
        window.chooseLanguage(language);
        const QString key =
            QString::fromLatin1(torvik::LanguageKey(language).data(),
                                static_cast<qsizetype>(torvik::LanguageKey(language).size()));
        window.findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(QStringLiteral("10"));
        window.findChild<QPushButton*>(QStringLiteral("CommandWdg0"))->click();
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
        const QString file = folder + QStringLiteral("/main-window-%1.png").arg(key);
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));

        window.selectTab(1);
        torvik::CatalogPage* ferrite = window.catalogPage(1);
        ferrite->sizeList()->setCurrentText(QStringLiteral("FT140"));
        ferrite->materialList()->setCurrentText(QStringLiteral("43"));
        ferrite->impedanceButton()->click();
        auto* impedance =
            window.findChild<torvik::ImpedanceWindow*>(QStringLiteral("frmImpedance"));
        if (impedance == nullptr) {
            std::fprintf(stderr, "the impedance window did not open\n");
            return 1;
        }
        const auto field = [impedance](const char* name) {
            return impedance->findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        field("txtZTurns")->setText(QStringLiteral("10"));
        field("txtZCs")->setText(QStringLiteral("2"));
        field("txtZFreq")->setText(QStringLiteral("21"));
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
        const QString impedanceFile = folder + QStringLiteral("/impedance-window-%1.png").arg(key);
        if (!impedance->grab().save(impedanceFile)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(impedanceFile));
            return 1;
        }
        std::printf("%s\n", qPrintable(impedanceFile));

        // The core finder: 22 µH at 7 MHz, 30 V, 0.8 mm wire in one layer.
        window.findChild<QAction*>(QStringLiteral("mnuToolsFinder"))->trigger();
        auto* finder = window.findChild<torvik::FinderWindow*>(QStringLiteral("frmFinder"));
        const auto finderField = [finder](const char* name) {
            return finder->findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        finderField("txtFL")->setText(QStringLiteral("22"));
        finderField("txtFFreq")->setText(QStringLiteral("7"));
        finderField("txtFVolt")->setText(QStringLiteral("30"));
        finderField("txtFWire")->setText(QStringLiteral("0.8"));
        finder->search();
        QApplication::processEvents();
        const QString finderFile = folder + QStringLiteral("/finder-window-%1.png").arg(key);
        if (!finder->grab().save(finderFile)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(finderFile));
            return 1;
        }
        std::printf("%s\n", qPrintable(finderFile));
        if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("all")) {
            for (int tab = 2; tab <= window.tabCount(); ++tab) {
                window.selectTab(tab);
                QApplication::processEvents();
                const QString tabFile =
                    folder + QStringLiteral("/main-window-%1-tab%2.png").arg(key).arg(tab);
                window.grab().save(tabFile);
            }
            // Every tool window of the registry as it first opens, so that a window added
            // there is in the pictures the day it is.
            for (const torvik::ToolWindowEntry& entry : torvik::ToolWindowRegistry()) {
                QWidget* tool = window.openToolWindow(entry);
                QApplication::processEvents();
                tool->grab().save(folder +
                                  QStringLiteral("/%1-%2.png").arg(tool->objectName(), key));
            }
            // An iron-powder inductor under DC: the bias plot.
            window.selectTab(2);
            torvik::CatalogPage* powder = window.catalogPage(2);
            powder->sizeList()->setCurrentText(QStringLiteral("T106"));
            powder->materialList()->setCurrentText(QStringLiteral("26"));
            powder->impedanceButton()->click();
            field("txtZTurns")->setText(QStringLiteral("20"));
            field("txtZCs")->clear();
            field("txtZDc")->setText(QStringLiteral("2"));
            QApplication::processEvents();
            impedance->grab().save(folder + QStringLiteral("/impedance-powder-%1.png").arg(key));
            // The core finder for a choke: at least 1 kΩ from 3.5 to 30 MHz.
            finder->findChild<QRadioButton*>(QStringLiteral("optFChoke"))->setChecked(true);
            finderField("txtFZmin")->setText(QStringLiteral("1000"));
            finderField("txtFBandLow")->setText(QStringLiteral("3.5"));
            finderField("txtFBandHigh")->setText(QStringLiteral("30"));
            finder->search();
            QApplication::processEvents();
            finder->grab().save(folder + QStringLiteral("/finder-choke-%1.png").arg(key));
            torvik::AboutBox about(session);
            about.show();
            QApplication::processEvents();
            about.grab().save(folder + QStringLiteral("/about-%1.png").arg(key));
        }
    }
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("all")) {
        torvik::SplashWindow splash;
        splash.show();
        QApplication::processEvents();
        splash.grab().save(folder + QStringLiteral("/splash.png"));
    }
    return 0;
}
