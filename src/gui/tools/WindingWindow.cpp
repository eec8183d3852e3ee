/*
 * Keeps a to-scale drawing of the main window's current winding in step with it. Edits to the
 * wire, insulation or spread field, changes to the session's current winding, and language passes
 * all call redraw. redraw reads the session state, picks an air-coil or ring layout, computes it,
 * and hands the layout and its texts to the WindingDrawing. showStatus then writes the verdict
 * line and enables the exports only while the drawing holds a winding. The SVG and PDF exports
 * take the drawing's sheet size and paint it at 1:1 on their own device.
 */
#include "tools/WindingWindow.h"

#include "dialogs/FileSaving.h"
#include "dialogs/MessageBox.h"
#include "display/WindingTexts.h"
#include "formulas/WindingGeometry.h"
#include "i18n/LanguagePass.h"
#include "numbers/WireGauge.h"
#include "ondemand/OnDemand.h"
#include "session/CurrentWinding.h"
#include "session/Session.h"
#include "text/MessageStyle.h"
#include "text/StringTable.h"
#include "tools/WindingDrawing.h"
#include "widgets/Warnings.h"
#include "widgets/Widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace torvik {

namespace {

// Device units a millimetre in the SVG file: fine enough for a tenth of a millimetre.
constexpr double kSvgUnitsPerMm = 10.0;
constexpr int kPdfResolution = 1200;

} // namespace

WindingWindow::WindingWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmWinding", Text::WindingTitle, parent) {
    spread_ = new QSpinBox(this);
    spread_->setObjectName(QStringLiteral("spnWSpread"));
    // The spread is set in whole degrees, from 1 up to a full circle.
    spread_->setRange(1, 360);
    spread_->setValue(static_cast<int>(kDefaultSpreadDegrees));
    spread_->setSuffix(QStringLiteral(" °"));
    insulation_ = NumericField(this, "txtWInsulation");
    wire_ = NumericField(this, "txtWWire");
    drawing_ = new WindingDrawing(this);
    status_ = NamedLabel(this, "lblWStatus");
    status_->setWordWrap(true);
    exportSvg_ = NamedButton(this, "cmdWExportSvg", Text::WindingExportSvg);
    exportPdf_ = NamedButton(this, "cmdWExportPdf", Text::WindingExportPdf);
    print_ = NamedButton(this, "cmdWPrint", Text::PrintButton);
    close_ = NamedButton(this, "cmdWClose", Text::ExitButton);
    auto* heading = NamedLabel(this, "lblWPrint");
    // The heading stays hidden on screen; setPrintSetup below shows it only while printing.
    heading->hide();

    auto* fields = new QGridLayout;
    // Each row is a captioned field with an empty unit label in column 2. redraw fills those
    // labels, so they are fetched back by grid position just after.
    const auto row = [&](int at, const char* name, Text caption, QWidget* field,
                         const QString& unit) {
        QLabel* label = NamedLabel(this, name, caption);
        label->setBuddy(field);
        fields->addWidget(label, at, 0);
        fields->addWidget(field, at, 1);
        fields->addWidget(new QLabel(unit, this), at, 2);
    };
    row(0, "lblWWire", Text::WindingWire, wire_, QString());
    row(1, "lblWInsulation", Text::WindingInsulation, insulation_, QString());
    row(2, "lblWSpread", Text::WindingSpread, spread_, QString());
    // itemAtPosition depends on the rows above: row 0 holds the wire and row 1 the insulation.
    wireUnit_ = qobject_cast<QLabel*>(fields->itemAtPosition(0, 2)->widget());
    insulationUnit_ = qobject_cast<QLabel*>(fields->itemAtPosition(1, 2)->widget());
    // The empty stretching column 3 keeps the fields at their natural width.
    fields->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportSvg_);
    buttons->addWidget(exportPdf_);
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addWidget(drawing_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);

    const QWidget* order[] = {wire_, insulation_, spread_, exportSvg_, exportPdf_, print_, close_};
    // Chains each widget to the next, so tab focus follows the array's order.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }

    // A change to the main window's winding, to the spread or to either text field lays the
    // drawing out again.
    connect(&session_.currentWinding(), &CurrentWinding::changed, this, &WindingWindow::redraw);
    connect(spread_, &QSpinBox::valueChanged, this, &WindingWindow::redraw);
    for (QLineEdit* field : {wire_, insulation_}) {
        connect(field, &QLineEdit::textChanged, this, &WindingWindow::redraw);
    }
    connect(exportSvg_, &QPushButton::clicked, this, [this] {
        const QString path = AskFileToSave(this, text(Text::WindingSvgTitle),
                                           QStringLiteral("SVG (*.svg)"), QStringLiteral("svg"));
        // An empty path means the dialog was cancelled, and nothing is written.
        if (!path.isEmpty()) {
            exportSvg(path);
        }
    });
    connect(exportPdf_, &QPushButton::clicked, this, [this] {
        const QString path = AskFileToSave(this, text(Text::WindingPdfTitle),
                                           QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
        if (!path.isEmpty()) {
            exportPdf(path);
        }
    });
    connect(print_, &QPushButton::clicked, this, &ToolWindow::printPicture);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // While printing, the heading shows and all four buttons are hidden.
    setPrintSetup({.heading = heading,
                   .headingShownOnlyWhilePrinting = true,
                   .hiddenButtons = {exportSvg_, exportPdf_, print_, close_}});
    // Drawing once before sizing means the first show already holds a drawing or the no-core
    // message. The window opens at no less than 760 by 600.
    redraw();
    resize(sizeHint().expandedTo(QSize(760, 600)));
    finishLoading();
}

void WindingWindow::customEvent(QEvent* event) {
    ToolWindow::customEvent(event);
    // After a language pass, redraw rebuilds the status line and the sheet's words in the new
    // language.
    if (event->type() == Session::LanguagePassEvent()) {
        redraw();
    }
}

QString WindingWindow::text(Text key) const {
    return CaptionText(key, session_.state().language());
}

std::optional<double> WindingWindow::typedWireMm() const {
    // Returns nothing only for a blank field, which lets redraw fall back to the widest wire. An
    // unreadable gauge or number gives 0 instead.
    if (wire_->text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    // In imperial units a gauge, as the main window's wire lists take it.
    if (session_.currentWinding().state().imperialUnits) {
        // DiameterFromAwg's result is in centimetres, so it is multiplied by 10 for millimetres.
        const auto centimetres = DiameterFromAwg(wire_->text().trimmed().toStdString());
        return centimetres ? centimetres.value() * 10.0 : 0.0;
    }
    return FieldNumber(wire_).value_or(0.0);
}

double WindingWindow::insulationMm() const {
    const double typed = FieldNumber(insulation_).value_or(0.0);
    // Imperial insulation is typed in inches, so 0.01 in becomes 0.254 mm.
    return session_.currentWinding().state().imperialUnits ? typed * 25.4 : typed;
}

void WindingWindow::redraw() {
    const WindingState& state = session_.currentWinding().state();
    wireUnit_->setText(state.imperialUnits ? QStringLiteral("AWG") : QStringLiteral("mm"));
    insulationUnit_->setText(state.imperialUnits ? QStringLiteral("in") : QStringLiteral("mm"));
    const CoreInUse& core = state.core;
    // The turns the turns frame worked out, else those the inductance frame was given.
    std::int32_t turns = 0;
    std::optional<float> wireLengthCm;
    if (state.figures.winding && state.figures.winding->turns > 0) {
        turns = state.figures.winding->turns;
        wireLengthCm = state.figures.winding->wireLengthCm;
    } else if (state.inputs.turns && *state.inputs.turns >= 1.0 && *state.inputs.turns <= 1e6) {
        turns = static_cast<std::int32_t>(std::lround(*state.inputs.turns));
    }
    const CoreDimensions& mm = core.millimetres;
    // A core whose source is None is an air coil, and the spread means nothing there.
    const bool airCoil = core.source == CoreInUse::Source::None;
    spread_->setEnabled(!airCoil);
    if (airCoil && state.figures.solenoid) {
        drawSolenoid(*state.figures.solenoid);
        return;
    }
    // The negated test also turns away an inner diameter that is NaN. The drawing is cleared with
    // an empty layout and empty texts, and both exports are disabled.
    if (airCoil || turns <= 0 || !(mm.innerDiameterMm > 0.0)) {
        drawing_->showWinding({}, mm, {});
        ShowMessageLine(status_, text(Text::WindingNoCore), false);
        exportSvg_->setEnabled(false);
        exportPdf_->setEnabled(false);
        return;
    }
    // Without a wire typed, the thickest that lies in one layer over the spread chosen (over a
    // full circle the turns frame's "max. D").
    const double wire = typedWireMm().value_or(
        WidestWireInLayer(turns, mm.innerDiameterMm, static_cast<double>(spread_->value())));
    // The layout's verdict decides, through hasWinding, whether the drawing shows anything and
    // whether the exports are enabled.
    const RingWindingLayout layout = LayOutRingWinding(
        {mm, core.stack, turns, wire, insulationMm(), static_cast<double>(spread_->value())});
    const Language language = session_.state().language();
    // The texts are formatted in the session's language and decimal separator. sheetTexts pairs
    // them with the ring's top-view and section captions.
    const WindingDrawingTexts texts =
        DescribeRingWinding(layout, mm, turns, wireLengthCm, state.imperialUnits, language,
                            session_.decimalSeparator());
    drawing_->showWinding(layout, mm,
                          sheetTexts(texts, Text::WindingTopView, Text::WindingSection));
    showStatus(texts);
}

WindingSheetTexts WindingWindow::sheetTexts(const WindingDrawingTexts& texts, Text firstView,
                                            Text secondView) const {
    WindingSheetTexts sheet;
    sheet.topView = text(firstView);
    sheet.section = text(secondView);
    for (const std::string& line : texts.dimensions) {
        // Each dimension line passes through DisplayText before it goes on the sheet.
        sheet.dimensions << DisplayText(line);
    }
    sheet.scale = text(Text::WindingScale);
    return sheet;
}

void WindingWindow::showStatus(const WindingDrawingTexts& texts) {
    // texts.warning picks the red style for the status line.
    ShowMessageLine(status_, DisplayText(texts.status), texts.warning);
    exportSvg_->setEnabled(drawing_->hasWinding());
    exportPdf_->setEnabled(drawing_->hasWinding());
}

void WindingWindow::drawSolenoid(const SolenoidFigures& coil) {
    // The wire typed, else the pitch, the thickest the page gives; the insulation around it.
    const double wire = typedWireMm().value_or(coil.lengthMm / coil.turns);
    const SolenoidLayout layout =
        LayOutSolenoid({coil.turns, coil.diameterMm, coil.lengthMm, wire + 2.0 * insulationMm()});
    const WindingDrawingTexts texts =
        DescribeSolenoid(layout, coil, session_.currentWinding().state().imperialUnits,
                         session_.state().language(), session_.decimalSeparator());
    drawing_->showSolenoid(layout, coil.diameterMm,
                           sheetTexts(texts, Text::WindingSideView, Text::WindingEndView));
    showStatus(texts);
}

bool WindingWindow::exportSvg(const QString& path) {
    const QSizeF sheet = drawing_->sheetMillimetres();
    // The sheet is empty when the drawing has no winding, and then no file is written.
    if (sheet.isEmpty()) {
        return false;
    }
    const OnDemandParts* parts = OnDemand();
    // Without the on-demand parts no SVG can be produced, so a message is shown and false
    // returned.
    if (parts == nullptr) {
        ReportOnDemandMissing(session_, this);
        return false;
    }
    // The file's width and height in millimetres, its units a tenth of one.
    const QSize units(qCeil(sheet.width() * kSvgUnitsPerMm),
                      qCeil(sheet.height() * kSvgUnitsPerMm));
    // The width and height are in tenths of a millimetre, rounded up so the whole sheet fits:
    // 120.05 mm becomes 1201 units. The resolution passed is 10 × 25.4 = 254 per inch, so ten
    // units span one real millimetre.
    const QByteArray document = parts->svgDocument(
        units, qRound(kSvgUnitsPerMm * 25.4), windowTitle().trimmed(),
        [this](QPainter& painter) { drawing_->paintSheet(painter, kSvgUnitsPerMm, true); });
    const WriteOutcome written = WriteFile(path, document);
    // A failed write is reported with its reason, and the outcome is returned either way.
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

bool WindingWindow::exportPdf(const QString& path) {
    const QSizeF sheet = drawing_->sheetMillimetres();
    if (sheet.isEmpty()) {
        return false;
    }
    const WriteOutcome written = WritePdfFile(path, [&](QPdfWriter& writer) {
        // The page is exactly the sheet's size with no margins, so drawing at 1:1 fills it.
        writer.setPageSize(
            QPageSize(sheet, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(kPdfResolution);
        writer.setTitle(windowTitle().trimmed());
        QPainter painter;
        // If the painter cannot begin on the writer, the callback returns false without drawing.
        // Otherwise it returns painter.end()'s result.
        if (!painter.begin(&writer)) {
            return false;
        }
        drawing_->paintSheet(painter, kPdfResolution / 25.4, true);
        return painter.end();
    });
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

} // namespace torvik
