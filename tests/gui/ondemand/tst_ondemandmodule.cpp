// The program's way to its on-demand parts. This suite is linked as the program is, without the
// parts' code: a start must not load their libraries, and the first use loads the module built
// beside it, whose every reference to the rest of the program must be found in the program.
#include "dialogs/Logo.h"
#include "ondemand/OnDemand.h"
#include "printing/Printing.h"

#include "support/GuiFixture.h"
#include "support/QuietOffscreen.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <link.h>

#include <string>

using namespace torvik;

namespace {

// Whether a library whose file name contains `name` is loaded into the process.
bool Loaded(const char* name) {
    struct Search {
        const char* name;
        bool found;
    } search{name, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name != nullptr &&
                std::string(info->dlpi_name).find(s->name) != std::string::npos) {
                s->found = true;
            }
            return 0;
        },
        &search);
    return search.found;
}

// Qt SVG is not among those a start must do without: a menu bar's icons bring in Qt's SVG image
// reader, and with it the library, in any Qt program with a menu.
constexpr const char* kLibraries[] = {"libQCustomPlot", "libQt6PrintSupport"};

} // namespace

class TestOnDemandModule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void aStartLoadsNoneOfTheirLibraries();
    void theFirstUseLoadsTheModule();
};

void TestOnDemandModule::aStartLoadsNoneOfTheirLibraries() {
    test::MainWindowFixture fixture;
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    for (const char* library : kLibraries) {
        QVERIFY2(!Loaded(library), library);
    }
    QVERIFY(!Loaded("libtorvik_ondemand"));
}

void TestOnDemandModule::theFirstUseLoadsTheModule() {
    test::MainWindowFixture fixture;
    // The impedance window from its menu entry: the module is loaded and the window built,
    // with its plot, on the main window's current core.
    fixture.action("mnuToolsImpedance")->trigger();
    QVERIFY2(OnDemand() != nullptr, qPrintable(OnDemandError()));
    auto* impedance = fixture.find<QWidget>("frmImpedance");
    QVERIFY(impedance->findChild<QWidget*>(QStringLiteral("plotZ")) != nullptr);
    for (const char* library : kLibraries) {
        QVERIFY2(Loaded(library), library);
    }
    QVERIFY(Loaded("libQt6Svg"));
    // Its import button opens the measurement window, the other window of the parts.
    fixture.action("mnuToolsMeasure")->trigger();
    QVERIFY(fixture.find<QWidget>("frmMeasure")->findChild<QWidget*>(QStringLiteral("plotM")));

    // A logo of a size not drawn at build time comes from the SVG.
    const QImage logo = TorvikLogo(100, 1.0).toImage();
    QCOMPARE(logo.size(), QSize(100, 100));
    QVERIFY(logo.pixelColor(50, 50).alpha() > 0 || logo.pixelColor(10, 50).alpha() > 0);
    // A drawing as an SVG document.
    const QByteArray svg =
        OnDemand()->svgDocument(QSize(200, 100), 254, QStringLiteral("Wicklung"),
                                [](QPainter& painter) { painter.drawLine(0, 0, 200, 100); });
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("<title>Wicklung</title>"));
    // The system's printer, asked nothing here.
    QVERIFY(OnDemand()->systemPrinter(fixture.session) != nullptr);
}

QTEST_MAIN(TestOnDemandModule)
#include "tst_ondemandmodule.moc"
