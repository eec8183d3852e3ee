// The winding drawing: it follows the main window's core and turns, draws nothing (and says so)
// without a winding or where the hole is full, turns the second layer red, and exports SVG and
// PDF at 1:1.
#include "tools/WindingWindow.h"

#include "pages/AirCoilPage.h"
#include "pages/CatalogPage.h"
#include "pages/UnknownCorePage.h"
#include "session/CurrentWinding.h"
#include "tools/WindingDrawing.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"
#include "support/WarningLabel.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace torvik;

class TestWindingWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void followsTheMainWindow();
    void everyCorePageOpensIt();
    void layersAndWindingsThatCannotBeWound();
    void exportsAtTrueScale();
    void anFt240IsSixtyOneMillimetresOnThePdf();
    void anAirCoil();
    void imperialUnits();

private:
    using Winding = test::WindowControls<WindingWindow>;
    test::MainWindowFixture& f() { return *fixture_; }
    Winding open() { return f().openTool<WindingWindow>("mnuToolsWinding", "frmWinding"); }
    // 10 µH on the ferrite tab's FT50 in 43: 5 turns.
    void fiveTurns() {
        f().type("Text6", QStringLiteral("10"));
        f().find<QPushButton>("CommandWdg0")->click();
    }

    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestWindingWindow::followsTheMainWindow() {
    f().window->chooseLanguage(test::English());
    const Winding winding = open();
    QVERIFY(!winding->drawing()->hasWinding());
    QVERIFY(winding.text("lblWStatus").contains(QStringLiteral("work out the turns")));
    QVERIFY(!winding.find<QPushButton>("cmdWExportSvg")->isEnabled());
    fiveTurns();
    QVERIFY2(winding->drawing()->hasWinding(), qPrintable(winding.text("lblWStatus")));
    QCOMPARE(winding->drawing()->layout().turns.size(), std::size_t(5));
    QCOMPARE(winding.text("lblWStatus"), QStringLiteral("5 turns in one layer."));
    // Another inductance, another drawing.
    f().type("Text6", QStringLiteral("40"));
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(winding->drawing()->layout().turns.size(), std::size_t(10));
    // Another core: a stack of two FT240 from the unknown-core page would do the same; here the
    // material list, which keeps the turns until they are worked out again.
    f().choose("ComboFerrit1", QStringLiteral("FT240"));
    f().find<QPushButton>("CommandWdg0")->click();
    QCOMPARE(winding->drawing()->layout().heightMm, 12.7);
    // The spread follows its box.
    winding.find<QSpinBox>("spnWSpread")->setValue(180);
    QCOMPARE(winding->drawing()->layout().spreadDegrees, 180.0);
    // In another language the status does too.
    f().window->chooseLanguage(test::German());
    QVERIFY(winding.text("lblWStatus").contains(QStringLiteral("Windungen")));
}

void TestWindingWindow::everyCorePageOpensIt() {
    fiveTurns();
    const auto& pages = f().window->catalogPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        f().window->selectTab(static_cast<int>(i) + 1);
        pages[i]->windingButton()->click();
        const Winding winding = f().tool<WindingWindow>("frmWinding");
        QVERIFY(winding->isVisible());
        winding->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    f().window->selectTab(static_cast<int>(pages.size()) + 1);
    f().window->unknownCorePage()->windingButton()->click();
    QVERIFY(f().tool<WindingWindow>("frmWinding")->isVisible());
}

void TestWindingWindow::layersAndWindingsThatCannotBeWound() {
    const Winding winding = open();
    fiveTurns();
    // 1.5 mm wire on an FT50's 7.15 mm hole: five turns lie in one layer over 330°; with
    // 0.15 mm insulation each side over 180°, four do (the chord 2 · 2.675 · sin 22.5° = 2.05 mm
    // ≥ 1.8 mm), the fifth over them.
    winding.set("txtWWire", QStringLiteral("1.5"));
    QCOMPARE(winding->drawing()->layout().verdict, RingWindingLayout::Verdict::OneLayer);
    winding.set("txtWInsulation", QStringLiteral("0.15"));
    winding.find<QSpinBox>("spnWSpread")->setValue(180);
    QCOMPARE(winding->drawing()->layout().verdict, RingWindingLayout::Verdict::Layers);
    QCOMPARE(winding->drawing()->layout().turnsPerLayer, (std::vector<std::int32_t>{4, 1}));
    QVERIFY(test::ShownAsWarning(winding.find<QLabel>("lblWStatus")));
    winding.set("txtWInsulation", QStringLiteral("1.5"));
    QCOMPARE(winding->drawing()->layout().verdict, RingWindingLayout::Verdict::CannotBeWound);
    QVERIFY(!winding->drawing()->hasWinding());
    QVERIFY(!winding.find<QPushButton>("cmdWExportPdf")->isEnabled());
    winding.set("txtWInsulation", QStringLiteral("-1"));
    QCOMPARE(winding->drawing()->layout().verdict, RingWindingLayout::Verdict::Invalid);
}

void TestWindingWindow::exportsAtTrueScale() {
    const Winding winding = open();
    f().choose("ComboFerrit1", QStringLiteral("FT240"));
    f().type("Text6", QStringLiteral("100"));
    f().find<QPushButton>("CommandWdg0")->click();
    QVERIFY(winding->drawing()->hasWinding());
    const QSizeF sheet = winding->drawing()->sheetMillimetres();
    // The sheet holds the whole FT240 (61 mm) and its section.
    QVERIFY(sheet.width() > 61.0 + 30.0 && sheet.height() > 61.0);
    QTemporaryDir folder;

    // The SVG states its size in millimetres, the sheet's, with ten units a millimetre.
    const QString svg = folder.filePath(QStringLiteral("ft240.svg"));
    QVERIFY(winding->exportSvg(svg));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svgFile.readAll());
    const QRegularExpression size(QStringLiteral("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""));
    const auto match = size.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text.left(400)));
    QVERIFY(std::abs(match.captured(1).toDouble() - sheet.width()) <= 0.005 * sheet.width() + 0.1);
    QVERIFY(std::abs(match.captured(2).toDouble() - sheet.height()) <=
            0.005 * sheet.height() + 0.1);
    QVERIFY(text.contains(QStringLiteral("viewBox=\"0 0 %1 ").arg(qCeil(sheet.width() * 10))));

    // The PDF's page is the sheet, in points.
    const QString pdf = folder.filePath(QStringLiteral("ft240.pdf"));
    QVERIFY(winding->exportPdf(pdf));
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdfFile.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto media = box.match(QString::fromLatin1(bytes));
    QVERIFY(media.hasMatch());
    const double pointsPerMm = 72.0 / 25.4;
    QVERIFY2(std::abs(media.captured(1).toDouble() / pointsPerMm - sheet.width()) <= 0.5,
             qPrintable(media.captured(0)));
}

void TestWindingWindow::anFt240IsSixtyOneMillimetresOnThePdf() {
    // 12 turns of 1 mm on an FT240: no turn near 0° or 180°, where the ring is measured.
    const Winding winding = open();
    f().choose("ComboFerrit1", QStringLiteral("FT240"));
    f().type("Text9", QStringLiteral("12"));
    f().find<QPushButton>("CommandL1")->click();
    winding.set("txtWWire", QStringLiteral("1"));
    QVERIFY(winding->drawing()->hasWinding());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("ft240.pdf"));
    QVERIFY(winding->exportPdf(pdf));
    // Rendered at 254 dpi, ten pixels a millimetre.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000) && render.exitCode() == 0);
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // The ring's fill colour marks the top view; its widest row is the one through the centre,
    // where the ring with its outline is measured from the first to the last drawn pixel.
    const QRgb fill = qRgb(190, 190, 196);
    // The top view is the leftmost: from its first pixel of fill, 75 mm take the whole ring
    // (61 mm and its wires) and stop short of the section, whose axis stands further right.
    int firstFill = page.width();
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < firstFill; ++x) {
            if (page.pixel(x, y) == fill) {
                firstFill = x;
            }
        }
    }
    const int topViewEnd = std::min(page.width(), firstFill + 750);
    int top = page.height();
    int bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = firstFill; x < topViewEnd; ++x) {
            if (page.pixel(x, y) == fill) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    QVERIFY(bottom > top);
    const int row = (top + bottom) / 2;
    int left = -1;
    int right = -1;
    for (int x = std::max(0, firstFill - 20); x < topViewEnd; ++x) {
        if (qGray(page.pixel(x, row)) < 235) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    const double millimetres = (right - left + 1) / 10.0;
    QVERIFY2(std::abs(millimetres - 61.0) <= 0.005 * 61.0,
             qPrintable(QString::number(millimetres)));
}

void TestWindingWindow::anAirCoil() {
    f().window->chooseLanguage(test::English());
    const int airCoils = static_cast<int>(f().window->catalogPages().size()) + 2;
    f().window->selectTab(airCoils);
    f().type("txtLuftInduk", QStringLiteral("1"));
    f().type("txtLuftD", QStringLiteral("20"));
    f().type("txtLuftLänge", QStringLiteral("30"));
    f().find<QPushButton>("Command_Wdg_Luft")->click();
    const auto figures = f().session.currentWinding().state().figures.solenoid;
    QVERIFY(figures.has_value());
    QCOMPARE(figures->diameterMm, 20.0);
    QCOMPARE(figures->lengthMm, 30.0);
    // The page's own button opens the drawing of that coil, its turns side by side at the pitch.
    QPushButton* button = nullptr;
    for (QPushButton* candidate :
         f().window->findChildren<QPushButton*>(QStringLiteral("cmdWinding"))) {
        if (qobject_cast<AirCoilPage*>(candidate->parentWidget()) != nullptr) {
            button = candidate;
        }
    }
    QVERIFY(button != nullptr);
    button->click();
    const Winding winding = f().tool<WindingWindow>("frmWinding");
    const auto& coil = winding->drawing()->solenoid();
    QVERIFY(coil.has_value());
    QCOMPARE(coil->verdict, SolenoidLayout::Verdict::SideBySide);
    QVERIFY(std::abs(coil->pitchMm - 30.0 / figures->turns) < 1e-9);
    QVERIFY(winding.text("lblWStatus").contains(QStringLiteral("side by side")));
    QVERIFY(!winding.find<QSpinBox>("spnWSpread")->isEnabled());
    // A wire thicker than the pitch presses the turns into each other.
    winding.set("txtWWire", QString::number(coil->pitchMm * 1.5));
    QCOMPARE(winding->drawing()->solenoid()->verdict, SolenoidLayout::Verdict::Overlapping);
    // Editing the page's input takes the coil away again.
    QTest::keyClick(f().find<QLineEdit>("txtLuftD"), Qt::Key_1);
    QVERIFY(!f().session.currentWinding().state().figures.solenoid);
    QVERIFY2(!winding->drawing()->hasWinding(), qPrintable(winding.text("lblWStatus")));
}

void TestWindingWindow::imperialUnits() {
    const Winding winding = open();
    fiveTurns();
    QCOMPARE(winding.text("lblWStatus").isEmpty(), false);
    // The main window's unit switch redraws: a gauge for the wire, inches for the insulation.
    f().action("mnuMaßeinheitInch")->trigger();
    QVERIFY(f().session.currentWinding().state().imperialUnits);
    QCOMPARE(winding.find<QLabel>("lblWWire")->buddy(), winding.field("txtWWire"));
    winding.set("txtWWire", QStringLiteral("18"));
    // AWG 18 is 0.0403 in, 1.024 mm.
    QVERIFY(std::abs(winding->drawing()->layout().wireMm - 1.024) < 0.001);
    winding.set("txtWInsulation", QStringLiteral("0.001"));
    QVERIFY(std::abs(winding->drawing()->layout().wireMm - (1.024 + 2 * 0.0254)) < 0.001);
    f().action("mnuMaßeinheitMeter")->trigger();
    QVERIFY(!f().session.currentWinding().state().imperialUnits);
}

QTEST_MAIN(TestWindingWindow)
#include "tst_windingwindow.moc"
