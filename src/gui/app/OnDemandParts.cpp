// The program's on-demand parts (OnDemand.h), handed over as their code is loaded: by the module
// the program loads at the first use of one of them, or at the start of a program that links them.
#include "ondemand/OnDemand.h"

#include "app/MainWindow.h"
#include "app/ToolWindows.h"
#include "printing/SystemPrinting.h"
#include "session/CurrentWinding.h"
#include "session/Session.h"
#include "tools/ImpedanceWindow.h"
#include "tools/MeasureWindow.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace torvik {

namespace {

QWidget* CreateImpedance(MainWindow& main) {
    auto* window = new ImpedanceWindow(main.session(), &main);
    // Opened from the menu as from a page's button: on the core and material the main window
    // shows, with its turns.
    if (const auto core = ImpedanceHandOver(main.session().currentWinding().state())) {
        window->takeOver(*core);
    }
    QObject::connect(window, &ImpedanceWindow::handToUnknownCore, &main,
                     &MainWindow::showOnUnknownCorePage);
    QObject::connect(window, &ImpedanceWindow::importRequested, &main, [&main, window] {
        auto* measure =
            static_cast<MeasureWindow*>(main.openToolWindow(*FindToolWindow("frmMeasure")));
        if (measure != nullptr) {
            measure->takeOver(window->currentCore(), window->stackCount());
        }
    });
    return window;
}

QWidget* CreateMeasure(MainWindow& main) {
    return new MeasureWindow(main.session(), &main);
}

void HandOverToImpedance(MainWindow& main, QWidget* impedanceWindow) {
    if (const auto core = ImpedanceHandOver(main.session().currentWinding().state())) {
        static_cast<ImpedanceWindow*>(impedanceWindow)->takeOver(*core);
    }
}

void DrawLogo(QPainter& painter, const QRectF& place) {
    QSvgRenderer logo(QStringLiteral(":/icons/torvik.svg"));
    painter.setRenderHint(QPainter::Antialiasing);
    logo.render(&painter, place);
}

QByteArray SvgDocument(const QSize& units, int unitsPerInch, const QString& title,
                       const std::function<void(QPainter&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(unitsPerInch);
    svg.setSize(units);
    svg.setViewBox(QRect(QPoint(0, 0), units));
    svg.setTitle(title);
    {
        QPainter painter(&svg);
        paint(painter);
    }
    return buffer.data();
}

[[maybe_unused]] const bool kProvided = [] {
    OnDemandParts parts;
    parts.createImpedanceWindow = &CreateImpedance;
    parts.createMeasureWindow = &CreateMeasure;
    parts.handOverToImpedance = &HandOverToImpedance;
    parts.systemPrinter = &SystemPrintTarget;
    parts.printThroughDialog = &PrintThroughSystemDialog;
    parts.drawLogo = &DrawLogo;
    parts.svgDocument = &SvgDocument;
    ProvideOnDemandParts(parts);
    return true;
}();

} // namespace

} // namespace torvik
