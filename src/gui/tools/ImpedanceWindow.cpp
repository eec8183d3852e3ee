/*
 * Studies the impedance of a winding on a toroid core: the left column takes the core (a catalog
 * family and size, or an own core by its dimensions), its material and the winding with the sweep
 * range, and the right column shows the ImpedancePlot with the marker, tolerance, DC-bias and
 * calibration panels. Every input change ends in recalculate. The changes that alter which core or
 * material is meant first call loadCalibration, because calibration_ must match calibrationKey,
 * which is built from the family, size, material and, for an own core, the dimensions. The chain
 * familyChosen → sizeChosen → loadCalibration → recalculate runs at start-up and when a core is
 * handed over through takeOver, whose CoreHandOver ImpedanceHandOver builds from a winding state.
 * A language pass refills the lists and labels and then recalculates.
 */
#include "tools/ImpedanceWindow.h"

#include "catalog/CoreCatalog.h"
#include "catalog/FamilyFile.h"
#include "dialogs/MaterialMessages.h"
#include "dialogs/MessageBox.h"
#include "display/ImpedanceTexts.h"
#include "display/MaterialTexts.h"
#include "i18n/LanguagePass.h"
#include "printing/Printing.h"
#include "session/CalibrationStore.h"
#include "session/LoadedMeasurement.h"
#include "session/MaterialStore.h"
#include "session/Session.h"
#include "text/MessageStyle.h"
#include "text/StringTable.h"
#include "tools/BiasPlot.h"
#include "tools/ImpedancePlot.h"
#include "widgets/FrameBox.h"
#include "widgets/Warnings.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace torvik {

using namespace impedance;

namespace {

// A caption with the field it names and the unit after it, in a grid row.
void AddRow(QGridLayout* grid, int row, QLabel* caption, QWidget* field, const QString& unit = {}) {
    // The buddy lets the caption's shortcut move focus to the field. The unit label gets the
    // field's parent so it belongs to the same box.
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty()) {
        grid->addWidget(new QLabel(unit, field->parentWidget()), row, 2);
    }
}

// A result row: caption, value label, unit.
void AddResult(QGridLayout* grid, int row, int column, QLabel* caption, QLabel* value,
               const QString& unit = {}) {
    // The column argument lets two caption–value–unit triples share one grid, as buildMarker
    // places them at columns 0 and 3.
    grid->addWidget(caption, row, column);
    grid->addWidget(value, row, column + 1);
    if (!unit.isEmpty()) {
        grid->addWidget(new QLabel(unit, value->parentWidget()), row, column + 2);
    }
}

QGroupBox* Group(QWidget* parent, const char* name, Text caption) {
    auto* box = new FrameBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    // The caption is attached as a Text key through SetTag rather than set as a fixed string.
    SetTag(box, caption);
    return box;
}

} // namespace

ImpedanceWindow::ImpedanceWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmImpedance", Text::ImpedanceTitle, parent)
    , materials_(ImpedanceMaterialChoices(session.catalog(), session.materials().library())) {
    plot_ = new ImpedancePlot(this);
    cursor_ = NamedLabel(this, "lblZCursor");
    cursor_->setMinimumWidth(cursor_->fontMetrics().averageCharWidth() * 70);
    message_ = NamedLabel(this, "lblZMessage");
    message_->setWordWrap(true);

    exportCsv_ = NamedButton(this, "cmdZExportCsv", Text::ImpedanceExportCsv);
    exportPdf_ = NamedButton(this, "cmdZExportPdf", Text::ImpedanceExportPdf);
    exportS1p_ = NamedButton(this, "cmdZExportS1p", Text::ImpedanceExportS1p);
    import_ = NamedButton(this, "cmdZImport", Text::ImpedanceImport);
    measured_ = NamedLabel(this, "lblZMeasured");
    measured_->setWordWrap(true);
    measured_->hide();
    print_ = NamedButton(this, "cmdZPrint", Text::PrintButton);
    close_ = NamedButton(this, "cmdZClose", Text::ExitButton);
    auto* heading = NamedLabel(this, "lblZPrint");
    // A heading that setPrintSetup shows only while the window is printed.
    heading->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(buildCore());
    left->addWidget(buildMaterial());
    left->addWidget(buildWinding());
    left->addStretch();

    auto* values = new QHBoxLayout;
    values->addWidget(buildMarker(), 1);
    values->addWidget(buildTolerance(), 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(buildBias(), 3);
    lower->addWidget(buildCalibration(), 2);
    auto* right = new QVBoxLayout;
    right->addWidget(plot_, 1);
    right->addWidget(cursor_);
    right->addWidget(measured_);
    right->addWidget(message_);
    right->addLayout(values);
    right->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(import_);
    buttons->addWidget(exportCsv_);
    buttons->addWidget(exportPdf_);
    buttons->addWidget(exportS1p_);
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(close_);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // Keyboard order: the inputs top to bottom in the left column, then the DC current, the
    // calibration and the buttons.
    const QWidget* order[] = {family_,
                              size_,
                              outer_,
                              inner_,
                              height_,
                              stack_,
                              material_,
                              turns_,
                              capacitance_,
                              resonance_,
                              fromMHz_,
                              toMHz_,
                              markerMHz_,
                              current_,
                              calibrationTurns_,
                              calibrationInductance_,
                              calibrate_,
                              resetCalibration_,
                              toUnknown_,
                              import_,
                              exportCsv_,
                              exportPdf_,
                              exportS1p_,
                              print_,
                              close_};
    // Each neighbouring pair is chained, so the 25 widgets take 24 setTabOrder calls. The list
    // must come after the build calls, which create these members. The const_cast only undoes the
    // const of the array.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }

    connectSignals();
    // The buttons are left out of the printed picture, and the two plots keep their size in it.
    setPrintSetup({.heading = heading,
                   .headingShownOnlyWhilePrinting = true,
                   .hiddenButtons = {import_, exportCsv_, exportPdf_, exportS1p_, print_, close_},
                   .keptFromGrowing = {plot_, biasPlot_}});
    connect(print_, &QPushButton::clicked, this, &ToolWindow::printPicture);
    // refreshTexts fills the family and material lists, so it must run before familyChosen can
    // read a chosen family.
    refreshTexts();
    familyChosen();
    // Until a core is handed over, the first family's own first choice: a size and the material
    // its page opens with, not the first entries of two unrelated lists.
    if (const CoreFamily* family = chosenFamily()) {
        // Signals are already connected here, so these choices run sizeChosen and the material
        // handler with the defaults.
        size_->setCurrentIndex(family->defaultSize());
        const int material = ChoiceForCatalogMaterial(
            materials_, *family, family->material(family->defaultMaterial()).name);
        // A value of −1 means the list has no entry for the family's default material; the list
        // then keeps the entry it has.
        if (material >= 0) {
            material_->setCurrentIndex(material);
        }
    }
    showMeasurement();
    // At least 1180 × 720 pixels, or larger if the layout asks for more.
    resize(sizeHint().expandedTo(QSize(1180, 720)));
    finishLoading();
    SayMaterialProblems(session_, this);
}

QGroupBox* ImpedanceWindow::buildCore() {
    auto* box = Group(this, "fraZCore", Text::ImpedanceCore);
    family_ = ChoiceList(box, "cboZFamily", {}, -1);
    size_ = ChoiceList(box, "cboZSize", {}, -1);
    outer_ = NumericField(box, "txtZDa");
    inner_ = NumericField(box, "txtZDi");
    height_ = NumericField(box, "txtZH");
    stack_ = new QSpinBox(box);
    stack_->setObjectName(QStringLiteral("spnZStack"));
    // From 1 to kMaxStack stacked cores.
    stack_->setRange(1, kMaxStack);
    catalogAl_ = ResultLabel(box, "lblZAlCatalog");
    dataAl_ = ResultLabel(box, "lblZAlData");

    auto* grid = new QGridLayout(box);
    AddRow(grid, 0, NamedLabel(box, "lblZFamily", Text::ImpedanceFamily), family_);
    AddRow(grid, 1, NamedLabel(box, "lblZSize", Text::ImpedanceSize), size_);
    AddRow(grid, 2, NamedLabel(box, "lblZDa", Text::ImpedanceOuterDiameter), outer_,
           QStringLiteral("mm"));
    AddRow(grid, 3, NamedLabel(box, "lblZDi", Text::ImpedanceInnerDiameter), inner_,
           QStringLiteral("mm"));
    // The h caption is a fixed string with no translation.
    AddRow(grid, 4, NamedLabel(box, "lblZH", QStringLiteral("h =")), height_, QStringLiteral("mm"));
    AddRow(grid, 5, NamedLabel(box, "lblZStack", Text::ImpedanceStack), stack_);
    AddResult(grid, 6, 0, NamedLabel(box, "lblZAlCatalogCaption", Text::ImpedanceAlCatalog),
              catalogAl_, QStringLiteral("nH/N²"));
    AddResult(grid, 7, 0, NamedLabel(box, "lblZAlDataCaption", Text::ImpedanceAlData), dataAl_,
              QStringLiteral("nH/N²"));
    return box;
}

QGroupBox* ImpedanceWindow::buildMaterial() {
    auto* box = Group(this, "fraZMaterial", Text::ImpedanceMaterial);
    material_ = ChoiceList(box, "cboZMaterial", {}, -1);
    materialNote_ = NamedLabel(box, "lblZMaterialNote");
    materialNote_->setWordWrap(true);
    materialNote_->setMinimumWidth(material_->fontMetrics().averageCharWidth() * 44);
    // Where µ′ turns negative is the material's property, not the winding's: it stands here.
    signChangeRow_ = new QWidget(box);
    signChange_ = ResultLabel(signChangeRow_, "lblZMuSign");
    auto* signChange = new QHBoxLayout(signChangeRow_);
    signChange->setContentsMargins(0, 0, 0, 0);
    signChange->addWidget(
        NamedLabel(signChangeRow_, "lblZMuSignCaption", Text::ImpedanceSignChange));
    signChange->addWidget(signChange_);
    signChange->addWidget(new QLabel(QStringLiteral("MHz"), signChangeRow_));
    signChange->addStretch();
    // Kept hidden at first.
    signChangeRow_->hide();
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(material_);
    layout->addWidget(materialNote_);
    layout->addWidget(signChangeRow_);
    return box;
}

QGroupBox* ImpedanceWindow::buildWinding() {
    auto* box = Group(this, "fraZWinding", Text::ImpedanceWinding);
    turns_ = NumericField(box, "txtZTurns");
    capacitance_ = NumericField(box, "txtZCs");
    resonance_ = NumericField(box, "txtZSrf");
    fittedCapacitance_ = ResultLabel(box, "lblZCsFit");
    fromMHz_ = NumericField(box, "txtZFmin");
    toMHz_ = NumericField(box, "txtZFmax");
    markerMHz_ = NumericField(box, "txtZFreq");
    const QString separator = QString::fromStdString(session_.decimalSeparator());
    // The default sweep of 0.1 to 100 MHz is written with the session's decimal separator, so
    // "0,1" appears where the comma is the separator.
    fromMHz_->setText(QStringLiteral("0") + separator + QStringLiteral("1"));
    toMHz_->setText(QStringLiteral("100"));
    markerMHz_->setText(QStringLiteral("7"));

    auto* grid = new QGridLayout(box);
    AddRow(grid, 0, NamedLabel(box, "lblZTurns", Text::ImpedanceTurns), turns_);
    AddRow(grid, 1, NamedLabel(box, "lblZCs", Text::ImpedanceCapacitance), capacitance_,
           QStringLiteral("pF"));
    AddRow(grid, 2, NamedLabel(box, "lblZSrf", Text::ImpedanceSelfResonanceIn), resonance_,
           QStringLiteral("MHz"));
    AddResult(grid, 3, 0, NamedLabel(box, "lblZCsFitCaption", Text::ImpedanceCsFitted),
              fittedCapacitance_, QStringLiteral("pF"));
    AddRow(grid, 4, NamedLabel(box, "lblZFmin", Text::ImpedanceSweepFrom), fromMHz_,
           QStringLiteral("MHz"));
    AddRow(grid, 5, NamedLabel(box, "lblZFmax", Text::ImpedanceSweepTo), toMHz_,
           QStringLiteral("MHz"));
    AddRow(grid, 6, NamedLabel(box, "lblZFreq", Text::ImpedanceMarker), markerMHz_,
           QStringLiteral("MHz"));
    return box;
}

QGroupBox* ImpedanceWindow::buildMarker() {
    auto* box = Group(this, "fraZMarker", Text::ImpedanceMarkerValues);
    resistance_ = ResultLabel(box, "lblZR");
    reactance_ = ResultLabel(box, "lblZX");
    magnitude_ = ResultLabel(box, "lblZAbs");
    phase_ = ResultLabel(box, "lblZPhase");
    seriesInductance_ = ResultLabel(box, "lblZL");
    quality_ = ResultLabel(box, "lblZQ");
    selfResonance_ = ResultLabel(box, "lblZSrfOut");
    // Below its self-resonance the winding is an inductance, above it a capacitance: the caption
    // and unit of this row follow the marker.
    seriesCaption_ = NamedLabel(box, "lblZLCaption", Text::ImpedanceSeriesInductance);
    seriesUnit_ = NamedLabel(box, "lblZLUnit", QStringLiteral("µH"));
    const QString ohm = QStringLiteral("Ω");
    auto* grid = new QGridLayout(box);
    AddResult(grid, 0, 0, new QLabel(QStringLiteral("R"), box), resistance_, ohm);
    AddResult(grid, 1, 0, new QLabel(QStringLiteral("X"), box), reactance_, ohm);
    AddResult(grid, 2, 0, new QLabel(QStringLiteral("|Z|"), box), magnitude_, ohm);
    AddResult(grid, 3, 0, NamedLabel(box, "lblZPhaseCaption", Text::ImpedancePhase), phase_,
              QStringLiteral("°"));
    AddResult(grid, 0, 3, seriesCaption_, seriesInductance_);
    // The unit label sits alone at column 5 because AddResult would create a fixed one.
    grid->addWidget(seriesUnit_, 0, 5);
    AddResult(grid, 1, 3, NamedLabel(box, "lblZQCaption", Text::ImpedanceQuality), quality_);
    AddResult(grid, 2, 3, NamedLabel(box, "lblZSrfOutCaption", Text::ImpedanceSelfResonance),
              selfResonance_, QStringLiteral("MHz"));
    // The value columns take the spare width, not the captions or the units.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return box;
}

QGroupBox* ImpedanceWindow::buildTolerance() {
    auto* box = Group(this, "fraZTolerance", Text::ImpedanceTolerance);
    inductance_ = ResultLabel(box, "lblZL0");
    lowest_ = ResultLabel(box, "lblZLMin");
    highest_ = ResultLabel(box, "lblZLMax");
    tolerance_ = ResultLabel(box, "lblZTolerance");
    tolerance_->setWordWrap(true);
    auto* grid = new QGridLayout(box);
    AddResult(grid, 0, 0, NamedLabel(box, "lblZL0Caption", Text::ImpedanceLowFrequencyL),
              inductance_, QStringLiteral("µH"));
    AddResult(grid, 1, 0, NamedLabel(box, "lblZLMinCaption", Text::ImpedanceLowestL), lowest_,
              QStringLiteral("µH"));
    AddResult(grid, 2, 0, NamedLabel(box, "lblZLMaxCaption", Text::ImpedanceHighestL), highest_,
              QStringLiteral("µH"));
    grid->addWidget(NamedLabel(box, "lblZToleranceCaption", Text::ImpedanceAlTolerance), 3, 0);
    // The tolerance has no unit and wraps, so it spans the value and unit columns.
    grid->addWidget(tolerance_, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

QGroupBox* ImpedanceWindow::buildBias() {
    auto* box = Group(this, "fraZBias", Text::ImpedanceDcBias);
    current_ = NumericField(box, "txtZDc");
    force_ = ResultLabel(box, "lblZHOe");
    remaining_ = ResultLabel(box, "lblZBias");
    biasedInductance_ = ResultLabel(box, "lblZLBias");
    biasNote_ = NamedLabel(box, "lblZBiasNote");
    biasNote_->setWordWrap(true);
    biasPlot_ = new BiasPlot(box);
    // The grid has no parent, since it goes into the row beside the bias plot, which takes all
    // spare width.
    auto* grid = new QGridLayout;
    AddRow(grid, 0, NamedLabel(box, "lblZDc", Text::ImpedanceDcCurrent), current_,
           QStringLiteral("A"));
    AddResult(grid, 1, 0, NamedLabel(box, "lblZHOeCaption", Text::ImpedanceField), force_,
              QStringLiteral("Oe"));
    AddResult(grid, 2, 0, NamedLabel(box, "lblZBiasCaption", Text::ImpedanceRemainingPermeability),
              remaining_, QStringLiteral("%"));
    AddResult(grid, 3, 0, NamedLabel(box, "lblZLBiasCaption", Text::ImpedanceBiasedL),
              biasedInductance_, QStringLiteral("µH"));
    grid->addWidget(biasNote_, 4, 0, 1, 3);
    // The empty stretching row pushes the fields to the top of the box.
    grid->setRowStretch(5, 1);
    auto* layout = new QHBoxLayout(box);
    layout->addLayout(grid);
    layout->addWidget(biasPlot_, 1);
    return box;
}

QGroupBox* ImpedanceWindow::buildCalibration() {
    auto* box = Group(this, "fraZCalibration", Text::ImpedanceCalibrationFrame);
    calibrationTurns_ = NumericField(box, "txtZCalN");
    calibrationInductance_ = NumericField(box, "txtZCalL");
    calibratedAl_ = ResultLabel(box, "lblZCalAl");
    calibratedPermeability_ = ResultLabel(box, "lblZCalMu");
    calibrationState_ = NamedLabel(box, "lblZCalState");
    calibrate_ = NamedButton(box, "cmdZCalibrate", Text::ImpedanceCalibrate);
    resetCalibration_ = NamedButton(box, "cmdZCalReset", Text::ImpedanceResetCalibration);
    toUnknown_ = NamedButton(box, "cmdZToUnknown", Text::ImpedanceToUnknownCore);
    auto* hint = NamedLabel(box, "lblZCalHint", Text::ImpedanceCalibrationHint);
    hint->setWordWrap(true);
    hint->setMinimumWidth(hint->fontMetrics().averageCharWidth() * 36);

    auto* grid = new QGridLayout(box);
    AddRow(grid, 0, NamedLabel(box, "lblZCalN", Text::ImpedanceTurns), calibrationTurns_);
    AddRow(grid, 1, NamedLabel(box, "lblZCalL", Text::ImpedanceMeasuredL), calibrationInductance_,
           QStringLiteral("µH"));
    AddResult(grid, 2, 0, new QLabel(QStringLiteral("AL ="), box), calibratedAl_,
              QStringLiteral("nH/N²"));
    AddResult(grid, 3, 0, new QLabel(QStringLiteral("µe ="), box), calibratedPermeability_);
    grid->addWidget(calibrationState_, 4, 0, 1, 3);
    auto* buttons = new QGridLayout;
    buttons->addWidget(calibrate_, 0, 0);
    buttons->addWidget(resetCalibration_, 0, 1);
    // The hand-over button spans both columns under the other two.
    buttons->addWidget(toUnknown_, 1, 0, 1, 2);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->addWidget(hint, 6, 0, 1, 3);
    return box;
}

void ImpedanceWindow::connectSignals() {
    connect(family_, &QComboBox::currentIndexChanged, this, &ImpedanceWindow::familyChosen);
    connect(size_, &QComboBox::currentIndexChanged, this, &ImpedanceWindow::sizeChosen);
    // Picking a material yourself ends the note about a handed-over material the list lacks.
    // Calibration is reloaded because the material is part of its key.
    connect(material_, &QComboBox::currentIndexChanged, this, [this] {
        missingMaterial_.clear();
        loadCalibration();
        recalculate();
    });
    // Stack, winding, sweep, marker and current do not enter the calibration key, so they only
    // recalculate.
    connect(stack_, &QSpinBox::valueChanged, this, &ImpedanceWindow::recalculate);
    for (QLineEdit* field :
         {turns_, capacitance_, resonance_, fromMHz_, toMHz_, markerMHz_, current_}) {
        connect(field, &QLineEdit::textChanged, this, &ImpedanceWindow::recalculate);
    }
    // For an own core the dimensions form the calibration key, so editing them reloads the
    // calibration as well.
    for (QLineEdit* field : {outer_, inner_, height_}) {
        connect(field, &QLineEdit::textChanged, this, [this] {
            loadCalibration();
            recalculate();
        });
    }
    connect(plot_, &ImpedancePlot::cursorMoved, this, &ImpedanceWindow::showCursor);
    connect(plot_, &ImpedancePlot::markerMoved, this, &ImpedanceWindow::moveMarker);
    connect(plot_, &ImpedancePlot::markerPlaced, this, &ImpedanceWindow::logMarker);
    // Typing a marker frequency and releasing a drag on the plot both end in logMarker.
    connect(markerMHz_, &QLineEdit::editingFinished, this, &ImpedanceWindow::logMarker);
    connect(calibrate_, &QPushButton::clicked, this, &ImpedanceWindow::calibrate);
    connect(resetCalibration_, &QPushButton::clicked, this, &ImpedanceWindow::resetCalibration);
    connect(toUnknown_, &QPushButton::clicked, this, &ImpedanceWindow::handOverToUnknownCore);
    connect(exportCsv_, &QPushButton::clicked, this, &ImpedanceWindow::chooseCsvFile);
    connect(exportPdf_, &QPushButton::clicked, this, &ImpedanceWindow::choosePdfFile);
    connect(exportS1p_, &QPushButton::clicked, this, &ImpedanceWindow::chooseTouchstoneFile);
    connect(import_, &QPushButton::clicked, this, &ImpedanceWindow::importRequested);
    connect(&session_.measurement(), &LoadedMeasurement::changed, this,
            &ImpedanceWindow::showMeasurement);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(&session_.materials(), &MaterialStore::changed, this,
            &ImpedanceWindow::materialsChanged);
}

void ImpedanceWindow::customEvent(QEvent* event) {
    // The base class handles the event first; only a language pass refreshes the texts here.
    ToolWindow::customEvent(event);
    if (event->type() == Session::LanguagePassEvent()) {
        refreshTexts();
        recalculate();
    }
}

QString ImpedanceWindow::text(Text key) const {
    return CaptionText(key, session_.state().language());
}

QString ImpedanceWindow::number(double value, int digits) const {
    // Formatted with the given digits and the session's decimal separator.
    return DisplayText(Figure(value, digits, session_.decimalSeparator()));
}

void ImpedanceWindow::refreshTexts() {
    // The family list ends with an entry for an own core, named in the current language.
    coreFields().fillFamilies(session_.catalog(), session_.state().language(),
                              text(Text::ImpedanceOwnCore));
    fillMaterialList(material_->currentIndex());
    plot_->setTexts({text(Text::ImpedanceFrequencyAxis), text(Text::ImpedanceImpedanceAxis),
                     QStringLiteral("|Z|"), QStringLiteral("R"), text(Text::ImpedanceInductive),
                     text(Text::ImpedanceCapacitive), text(Text::ImpedanceMeasuredLegend)});
    biasPlot_->setTexts(text(Text::ImpedanceCurrentAxis), text(Text::ImpedanceInductanceAxis));
}

void ImpedanceWindow::fillMaterialList(int chosen) {
    // With signals blocked, clearing and refilling the list does not run the material handler,
    // which would clear missingMaterial_ and recalculate on each step.
    const QSignalBlocker blockMaterial(material_);
    material_->clear();
    for (const MaterialChoice& choice : materials_) {
        material_->addItem(
            QString::fromStdString(MaterialName(choice.key, session_.state().language())));
    }
    // An index out of range falls back to the first entry: chosen = 5 with three materials gives
    // 0, and so does −1.
    material_->setCurrentIndex(chosen >= 0 && chosen < material_->count() ? chosen : 0);
}

void ImpedanceWindow::materialsChanged() {
    // The key is taken before the list is rebuilt, because the same material may sit at another
    // index afterwards.
    const int chosen = material_->currentIndex();
    const std::optional<MaterialKey> key =
        chosen >= 0 && chosen < static_cast<int>(materials_.size())
            ? std::optional(materials_[static_cast<std::size_t>(chosen)].key)
            : std::nullopt;
    materials_ = ImpedanceMaterialChoices(session_.catalog(), library());
    // A material that is gone gives way to the first of the list, as at the start.
    fillMaterialList(key ? ChoiceForKey(materials_, *key) : -1);
    loadCalibration();
    recalculate();
    SayMaterialProblems(session_, this);
}

CoreFields ImpedanceWindow::coreFields() const {
    // A value bundling the five core widgets, built anew on each call.
    return {family_, size_, outer_, inner_, height_};
}

const CoreFamily* ImpedanceWindow::chosenFamily() const {
    return coreFields().chosenFamily(session_.catalog());
}

void ImpedanceWindow::familyChosen() {
    const CoreFamily* family = chosenFamily();
    coreFields().fillSizes(family);
    // A handed-over AL belongs to an own core and is dropped only when a catalog family is chosen;
    // choosing the own-core entry keeps it.
    if (family != nullptr) {
        ownAl_.reset();
    }
    sizeChosen();
}

void ImpedanceWindow::sizeChosen() {
    if (const CoreFamily* family = chosenFamily()) {
        // An own core keeps the dimensions typed into its fields.
        coreFields().showCatalogDimensions(*family, session_.decimalSeparator());
    }
    loadCalibration();
    recalculate();
}

// Nothing to hand over when the winding state has no core. The dimensions always travel; a catalog
// core also carries family, size and, when one is chosen, its material name, and an own core
// carries its shown AL only when positive. Turns are 0 without a computed winding.
std::optional<CoreHandOver> ImpedanceHandOver(const WindingState& state) {
    const CoreInUse& core = state.core;
    if (core.source == CoreInUse::Source::None) {
        return std::nullopt;
    }
    CoreHandOver handOver;
    handOver.millimetres = core.millimetres;
    if (core.source == CoreInUse::Source::Catalog) {
        handOver.family = core.family;
        handOver.size = core.size;
        if (core.material >= 0) {
            handOver.material = core.family->material(core.material).name;
        }
    } else if (core.shownAlNanohenries > 0.0) {
        handOver.alNanohenries = core.shownAlNanohenries;
    }
    handOver.turns = state.figures.winding ? state.figures.winding->turns : 0;
    return handOver;
}

void ImpedanceWindow::takeOver(const CoreHandOver& core) {
    // The family is chosen and its sizes filled before the size index is set, since that index
    // only has meaning within the family's list.
    coreFields().chooseFamily(session_.catalog(), core.family);
    familyChosen();
    if (core.family != nullptr && core.size >= 0 && core.size < size_->count()) {
        size_->setCurrentIndex(core.size);
    }
    // For an own core the AL is kept only up to kMaxCalibratedAlNanohenries; a larger value leaves
    // ownAl_ empty. It is set after familyChosen, which clears it only for catalog families.
    if (core.family == nullptr) {
        // An AL no core can have (a slip on the unknown-core page) is left out, not shown.
        ownAl_ = core.alNanohenries && *core.alNanohenries <= kMaxCalibratedAlNanohenries
                     ? core.alNanohenries
                     : std::nullopt;
        coreFields().showDimensions(core.millimetres, session_.decimalSeparator());
    }
    missingMaterial_.clear();
    // The material and the turns are set with signals blocked so that neither triggers its own
    // recalculation; one loadCalibration and recalculate at the end covers all.
    if (core.family != nullptr && !core.material.empty()) {
        const int choice = ChoiceForCatalogMaterial(materials_, *core.family, core.material);
        if (choice >= 0) {
            const QSignalBlocker blockMaterial(material_);
            material_->setCurrentIndex(choice);
        } else {
            // Said until the user picks a material of the list.
            missingMaterial_ = QString::fromStdString(core.material);
        }
    }
    if (core.turns > 0) {
        const QSignalBlocker blockTurns(turns_);
        turns_->setText(QString::number(core.turns));
    }
    loadCalibration();
    recalculate();
}

std::optional<CalibrationKey> ImpedanceWindow::calibrationKey() const {
    const int choice = material_->currentIndex();
    if (choice < 0 || choice >= static_cast<int>(materials_.size())) {
        return std::nullopt;
    }
    const std::string materialName =
        CalibrationMaterialName(materials_[static_cast<std::size_t>(choice)]);
    if (const CoreFamily* family = chosenFamily()) {
        // A catalog core is keyed by its family key, the size as the list shows it and the
        // material.
        return CalibrationKey{family->key(), size_->currentText().toStdString(), materialName};
    }
    const auto outer = FieldNumber(outer_);
    const auto inner = FieldNumber(inner_);
    const auto height = FieldNumber(height_);
    // All three dimensions must parse; the finite sum rejects an infinite or NaN entry. With 'g'
    // and six digits, 12.7, 7.15 and 4.9 give "12.7 x 7.15 x 4.9" in any locale.
    if (!outer || !inner || !height || !std::isfinite(*outer + *inner + *height)) {
        return std::nullopt;
    }
    // A core of no catalog is known by its dimensions, written the same way whatever the locale.
    return CalibrationKey{"own",
                          QStringLiteral("%1 x %2 x %3")
                              .arg(*outer, 0, 'g', 6)
                              .arg(*inner, 0, 'g', 6)
                              .arg(*height, 0, 'g', 6)
                              .toStdString(),
                          materialName};
}

void ImpedanceWindow::loadCalibration() {
    const auto key = calibrationKey();
    // Without a key, for instance with no material or incomplete own dimensions, there is no
    // calibration.
    calibration_ = key ? session_.calibrations().find(*key) : std::nullopt;
    // A non-empty notice from the calibration store is shown from a zero-delay timer, once control
    // returns to the event loop.
    if (const QString ignored = CalibrationStore::takeIgnoredNotice(); !ignored.isEmpty()) {
        // Said after the current change has been shown, not in the middle of it.
        QTimer::singleShot(0, this, [this, ignored] {
            ShowMessage(session_, text(Text::CalibrationIgnored).arg(ignored),
                        MessageStyle::Exclamation, text(Text::ImpedanceCalibrationTitle));
        });
    }
}

std::optional<int> ImpedanceWindow::catalogMaterial() const {
    const CoreFamily* family = chosenFamily();
    const int choice = material_->currentIndex();
    if (family == nullptr || choice < 0 || choice >= static_cast<int>(materials_.size())) {
        return std::nullopt;
    }
    const std::string& name = materials_[static_cast<std::size_t>(choice)].key.name;
    for (int m = 0; m < family->materialCount(); ++m) {
        // The name must match, and the family's material with that name must map back to the
        // chosen entry, so an entry elsewhere in the list with the same name does not count as the
        // catalog material.
        if (family->material(m).name == name &&
            ChoiceForCatalogMaterial(materials_, *family, name) == choice) {
            return m;
        }
    }
    return std::nullopt;
}

std::optional<double> ImpedanceWindow::catalogAl() const {
    const CoreFamily* family = chosenFamily();
    if (family == nullptr) {
        // An own core has only the AL handed over, if any.
        return ownAl_;
    }
    const auto material = catalogMaterial();
    if (!material || size_->currentIndex() < 0) {
        return std::nullopt;
    }
    const double al = ShownAl(*family, size_->currentIndex(), *material);
    // A non-positive catalog AL counts as none.
    return al > 0.0 ? std::optional(al) : std::nullopt;
}

const MaterialLibrary& ImpedanceWindow::library() const {
    return session_.materials().library();
}

double ImpedanceWindow::pathLengthCm() const {
    if (const CoreFamily* family = chosenFamily();
        family != nullptr && size_->currentIndex() >= 0) {
        // A catalog size supplies its own magnetic path length.
        return family->size(size_->currentIndex()).path.lengthCm;
    }
    const CoreDimensions mm = dimensions();
    // Dimensions that CoreConstantPerMetre rejects give a path of 0.
    if (!CoreConstantPerMetre(mm, 1)) {
        return 0.0;
    }
    return DerivedMagneticPath(mm).lengthCm;
}

CoreDimensions ImpedanceWindow::dimensions() const {
    // An empty or unreadable field counts as 0 mm.
    return {FieldNumber(outer_).value_or(0.0), FieldNumber(inner_).value_or(0.0),
            FieldNumber(height_).value_or(0.0)};
}

} // namespace torvik
