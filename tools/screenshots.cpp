// Writes a picture of the main window per interface language, on the ferrite FT tab after a
// turns calculation (10 µH on FT50 in 43), of the impedance window with an FT140-43 choke
// (10 turns, 2 pF, marker at 21 MHz) and of the core finder (22 µH at 7 MHz, 30 V, 0.8 mm wire in
// one layer), to the folder given as the first argument. The pictures
// in docs/screenshots come from this tool:
//   QT_QPA_PLATFORM=offscreen build/dev/tools/torvik_screenshots docs/screenshots
// With "all" as second argument it also writes every other tab, for reviewing the layouts (run
// it with QT_SCALE_FACTOR=2 to review them at twice the scale).
#include "app/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/SplashWindow.h"
#include "frames/TurnsFrame.h"
#include "pages/CatalogPage.h"
#include "session/Session.h"
#include "tools/AlToolWindow.h"
#include "tools/CopperResistanceWindow.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedanceWindow.h"
#include "tools/ResonantCircuitWindow.h"
#include "tools/UnitConversionWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The pictures show the windows at their own sizes, not where a user's settings left them.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    for (const torvik::Language language : torvik::kLanguages) {
        torvik::Session session;
        torvik::MainWindow window(session);
        window.show();
        window.chooseLanguage(language);
        const QString key =
            QString::fromLatin1(torvik::LanguageKey(language).data(),
                                static_cast<qsizetype>(torvik::LanguageKey(language).size()));
        window.turnsFrame()->inductanceField()->setText(QStringLiteral("10"));
        window.turnsFrame()->calculateButton()->click();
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
            for (const auto kind : {torvik::AlToolWindow::Kind::FromTestWinding,
                                    torvik::AlToolWindow::Kind::FromPermeability}) {
                torvik::AlToolWindow tool(kind, session);
                tool.show();
                QApplication::processEvents();
                tool.grab().save(folder + QStringLiteral("/%1-%2.png").arg(tool.objectName(), key));
            }
            torvik::ResonantCircuitWindow resonance(session);
            torvik::CopperResistanceWindow copper(session);
            torvik::UnitConversionWindow conversion(session);
            for (QWidget* tool :
                 std::initializer_list<QWidget*>{&resonance, &copper, &conversion}) {
                tool->show();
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
