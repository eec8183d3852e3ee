// Torvik on a dark desktop: the plots and the winding drawing take their background, axes, grid
// and words from the palette and follow it when it changes while they are open; every curve
// reads on a light and on a dark background; a PDF stays black on white; warnings in red carry
// the warning sign and a red that reads on the background they stand on.
#include "tools/BiasPlot.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedancePlot.h"
#include "tools/ImpedanceWindow.h"
#include "tools/MeasurePlot.h"
#include "tools/PlotStyle.h"
#include "tools/WindingDrawing.h"
#include "widgets/Warnings.h"

#include "pages/CatalogPage.h"

#include "support/GuiFixture.h"
#include "support/PdfText.h"
#include "support/QuietOffscreen.h"
#include "support/WarningLabel.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>

#include <algorithm>

using namespace torvik;

namespace {

QPalette DarkPalette() {
    QPalette dark;
    const QColor text(224, 224, 224);
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40)); // close to Base, as some dark themes have it
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    return dark;
}

QPalette LightPalette() {
    return QApplication::style()->standardPalette();
}

// The background and the lightest and darkest ink of a strip of the picture.
struct Inks {
    int lightest = 0;
    int darkest = 255;
};

Inks InksIn(const QImage& picture, const QRect& strip) {
    Inks inks;
    const QRect inside = strip.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int lightness = QColor(picture.pixel(x, y)).lightness();
            inks.lightest = std::max(inks.lightest, lightness);
            inks.darkest = std::min(inks.darkest, lightness);
        }
    }
    return inks;
}

} // namespace

class TestDarkDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::QuietOffscreenPlatform();
        light_ = QApplication::palette();
    }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() {
        fixture_.reset();
        QApplication::setPalette(light_);
    }

    void everyCurveReadsOnLightAndDark();
    void plotsFollowThePaletteWhileOpen_data();
    void plotsFollowThePaletteWhileOpen();
    void aPdfStaysOnPaper();
    void warningsCarryTheSignAndAReadableRed_data();
    void warningsCarryTheSignAndAReadableRed();
    void tooMuchFluxIsSignedBesideItsValue();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    // An iron-powder T106 in mix 26 with 20 turns and 2 A: every curve of both plots drawn; in
    // the main window 10 µH on it, for the winding drawing.
    ImpedanceWindow* openImpedanceWithCurves() {
        CatalogPage* page = f().window->catalogPage(2);
        f().window->selectTab(2);
        page->sizeList()->setCurrentIndex(page->sizeList()->findText(QStringLiteral("T106")));
        page->materialList()->setCurrentIndex(page->materialList()->findText(QStringLiteral("26")));
        f().type("Text6", QStringLiteral("10"));
        f().find<QPushButton>("CommandWdg0")->click();
        page->impedanceButton()->click();
        const auto window = f().tool<ImpedanceWindow>("frmImpedance");
        window.set("txtZTurns", QStringLiteral("20"));
        window.set("txtZDc", QStringLiteral("2"));
        window.set("txtZFreq", QStringLiteral("0.5"));
        window->show();
        QApplication::processEvents();
        return window;
    }
    QPalette light_;
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestDarkDesktop::everyCurveReadsOnLightAndDark() {
    // A line of a graph must stand 3 : 1 apart from its background to be seen; each plot's
    // curves and lines, on white and on the dark desktop's base alike.
    ImpedancePlot impedance;
    MeasurePlot measure;
    BiasPlot bias;
    for (const QPalette& palette : {LightPalette(), DarkPalette()}) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
        for (QCustomPlot* plot : std::initializer_list<QCustomPlot*>{&impedance, &measure, &bias}) {
            const QColor background = palette.color(QPalette::Base);
            for (int i = 0; i < plot->graphCount(); ++i) {
                const QColor curve = plot->graph(i)->pen().color();
                QVERIFY2(ContrastRatio(curve, background) >= 3.0,
                         qPrintable(QStringLiteral("%1 curve %2 (%3) on %4")
                                        .arg(plot->objectName())
                                        .arg(i)
                                        .arg(curve.name(), background.name())));
            }
            for (int i = 0; i < plot->itemCount(); ++i) {
                if (auto* line = qobject_cast<QCPItemStraightLine*>(plot->item(i))) {
                    QVERIFY(ContrastRatio(line->pen().color(), background) >= 3.0);
                }
            }
        }
    }
}

void TestDarkDesktop::plotsFollowThePaletteWhileOpen_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark desktop") << true;
    QTest::newRow("light desktop") << false;
}

void TestDarkDesktop::plotsFollowThePaletteWhileOpen() {
    QFETCH(bool, dark);
    ImpedanceWindow* window = openImpedanceWithCurves();
    f().action("mnuToolsWinding")->trigger();
    auto* drawing = f().window->findChild<WindingDrawing*>(QStringLiteral("picWinding"));
    QVERIFY(drawing != nullptr);
    // The palette changes with the windows open, the other way first, as a desktop switches.
    QApplication::setPalette(dark ? LightPalette() : DarkPalette());
    QApplication::processEvents();
    QApplication::setPalette(dark ? DarkPalette() : LightPalette());
    QApplication::processEvents();
    QApplication::processEvents();

    const auto isBackground = [dark](int lightness) {
        return dark ? lightness < 60 : lightness > 200;
    };
    const auto isInk = [dark](const Inks& inks) {
        return dark ? inks.lightest > 170 : inks.darkest < 80;
    };
    for (QCustomPlot* plot : {static_cast<QCustomPlot*>(window->findChild<ImpedancePlot*>()),
                              static_cast<QCustomPlot*>(window->findChild<BiasPlot*>())}) {
        const QImage picture = plot->grab().toImage();
        const QByteArray name = plot->objectName().toUtf8();
        // The margin outside the axes is the plot's background.
        QVERIFY2(isBackground(QColor(picture.pixel(2, 2)).lightness()), name.constData());
        // The tick labels under the axis rect are ink on it.
        const QRect axes = plot->axisRect()->rect();
        const QRect labels(axes.left(), axes.bottom() + 3, axes.width(),
                           picture.height() - axes.bottom() - 3);
        QVERIFY2(isInk(InksIn(picture, labels)), name.constData());
        // So is the axis line itself.
        QVERIFY2(
            isInk(InksIn(picture, QRect(axes.left() + 5, axes.bottom() - 1, axes.width() - 10, 3))),
            name.constData());
        // The grid stands out from the background inside the axes: a column through a grid line
        // of the frequency axis (1 MHz of the impedance plot, 1 A of the bias plot).
        const int x = static_cast<int>(plot->xAxis->coordToPixel(1.0));
        const Inks grid =
            InksIn(picture, QRect(x - 1, axes.top() + axes.height() / 2, 3, axes.height() / 2 - 4));
        const int background = QColor(picture.pixel(2, 2)).lightness();
        QVERIFY2(dark ? grid.lightest >= background + 25 : grid.darkest <= background - 25,
                 qPrintable(QStringLiteral("%1: grid %2…%3 on %4")
                                .arg(plot->objectName())
                                .arg(grid.darkest)
                                .arg(grid.lightest)
                                .arg(background)));
    }
    // The winding drawing: the desktop's background, its lines and words in the text colour.
    QVERIFY(drawing->hasWinding());
    const QImage sheet = drawing->grab().toImage();
    QVERIFY(isBackground(QColor(sheet.pixel(1, 1)).lightness()));
    QVERIFY(isInk(InksIn(sheet, sheet.rect())));
}

void TestDarkDesktop::aPdfStaysOnPaper() {
    // Exported on a dark desktop, the plot is black on white on paper; the screen stays dark.
    ImpedanceWindow* window = openImpedanceWithCurves();
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
    auto* plot = window->findChild<ImpedancePlot*>();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("dark.pdf"));
    QVERIFY(window->exportPdf(pdf));
    QApplication::processEvents();
    QVERIFY(QColor(plot->grab().toImage().pixel(2, 2)).lightness() < 60);
    const QString render = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (render.isEmpty()) {
        return; // nothing here draws a PDF: the screen's colours are all that can be checked
    }
    QProcess process;
    process.start(render,
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                   QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    QVERIFY(process.waitForFinished(30000));
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // White at the plot's corner (below the lines above it) and black words somewhere.
    const int plotTop = page.height() - plot->height();
    QVERIFY(QColor(page.pixel(2, plotTop + 2)).lightness() > 240);
    QVERIFY(QColor(page.pixel(2, 2)).lightness() > 240);
    QVERIFY(InksIn(page, page.rect()).darkest < 60);
}

void TestDarkDesktop::warningsCarryTheSignAndAReadableRed_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark desktop") << true;
    QTest::newRow("light desktop") << false;
}

void TestDarkDesktop::warningsCarryTheSignAndAReadableRed() {
    QFETCH(bool, dark);
    ImpedanceWindow* impedance = openImpedanceWithCurves();
    const auto finder = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
    auto* message = impedance->findChild<QLabel*>(QStringLiteral("lblZMessage"));
    auto* finderMessage = finder.find<QLabel>("lblFMessage");
    // A message while the desktop is light, then the desktop changes.
    impedance->findChild<QLineEdit*>(QStringLiteral("txtZTurns"))->setText(QStringLiteral("0"));
    finder->search(); // nothing typed yet: a prompt, not a warning
    QVERIFY(test::ShownPlain(finderMessage));
    QApplication::setPalette(dark ? DarkPalette() : LightPalette());
    QApplication::processEvents();
    QVERIFY2(test::ShownAsWarning(message), qPrintable(message->text()));
    QVERIFY(message->text().startsWith(QStringLiteral("⚠ ")));
    QVERIFY(test::ShownPlain(finderMessage));
    finder.set("txtFL", QStringLiteral("-1"));
    finder->search();
    QVERIFY2(test::ShownAsWarning(finderMessage), qPrintable(finderMessage->text()));
    // Once the problem is gone the line is plain again, in the desktop's colour.
    finder.set("txtFL", QStringLiteral("1"));
    finder.set("txtFFreq", QStringLiteral("1"));
    finder->search();
    QVERIFY(finderMessage->text().isEmpty());
    finder.set("txtFL", QString());
    finder->search();
    QVERIFY(!finderMessage->text().isEmpty());
    QVERIFY(test::ShownPlain(finderMessage));
}

void TestDarkDesktop::tooMuchFluxIsSignedBesideItsValue() {
    // FT50-43 with 10 µH at 3.5 MHz: 100 V drive it far above its Bmax, 1 V not.
    f().window->selectTab(1);
    f().type("Text6", QStringLiteral("10"));
    f().find<QPushButton>("CommandWdg0")->click();
    auto* flux = f().find<QLabel>("Label71");
    auto* sign = f().find<QLabel>("lblFluxWarning");
    QVERIFY(!sign->isVisibleTo(f().window.get()));
    f().type("Text7", QStringLiteral("3.5"));
    f().type("Text8", QStringLiteral("100"));
    f().find<QPushButton>("CommandAnwendung2")->click();
    QVERIFY(sign->isVisibleTo(f().window.get()));
    QCOMPARE(sign->text(), QStringLiteral("⚠"));
    // The value stays a number; its red is the classic light red on a light desktop and a
    // readable one on a dark desktop.
    QVERIFY(!flux->text().contains(QChar(kWarningSign)));
    QCOMPARE(flux->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
    QVERIFY(ContrastRatio(flux->palette().color(QPalette::WindowText),
                          flux->palette().color(QPalette::Window)) >= 4.5);
    f().type("Text8", QStringLiteral("1"));
    f().find<QPushButton>("CommandAnwendung2")->click();
    QVERIFY(!sign->isVisibleTo(f().window.get()));
    QCOMPARE(flux->palette().color(QPalette::WindowText),
             DarkPalette().color(QPalette::WindowText));
}

QTEST_MAIN(TestDarkDesktop)
#include "tst_darkdesktop.moc"
