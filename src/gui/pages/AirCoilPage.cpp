/*
 * Builds the air-coil page, whose three frames work out a solenoid's turns and wire from a wanted
 * inductance, a solenoid's inductance from its turns, and a straight wire's inductance. Each
 * frame's "=>" button (or Enter) runs its calculation, writes the result labels it gets texts for
 * and, when a main result came out, logs that frame in the session's results log. Typing in a
 * frame's inputs empties its results, so what is shown always matches the inputs. The turns
 * calculation also emits the coil as figures through solenoidChanged, or nullopt when there is
 * none, and each calculation sets the hint text. setUnitCaptions switches the unit captions and
 * the wire-diameter input between metric and imperial.
 */
#include "pages/AirCoilPage.h"

#include "display/AirCoil.h"
#include "display/TurnsDisplay.h"
#include "formulas/CoilFormulas.h"
#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"
#include "numbers/UnitLists.h"
#include "numbers/WireGauge.h"
#include "session/ResultsLog.h"
#include "session/Session.h"
#include "widgets/FrameBox.h"
#include "widgets/Widgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace torvik {

namespace {

// Index of "µH" in the inductance unit list (H, mH, µH, nH): the list's starting choice and its
// fallback when it loses its selection.
constexpr int kMicrohenry = 2;

// An empty or unreadable field reads as 0, so the calculations see a missing input as zero.
double Read(const QLineEdit* field) {
    return ParseInput(field->text().toStdString()).valueOr(0.0);
}

// Absent text becomes an empty caption.
QString FromStd(const std::optional<std::string>& text) {
    return QString::fromStdString(text.value_or(std::string()));
}

// The object name is what logRun later looks the frame up by, and the tag lets the language pass
// retitle it.
QGroupBox* Frame(QWidget* parent, const char* name, Text caption) {
    auto* frame = new FrameBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    SetTag(frame, caption);
    return frame;
}

// The page's three frames hold seven columns each: a little less room between the columns keeps
// the main window within an 800-pixel screen in every language.
QGridLayout* CompactGrid(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    return grid;
}

// The buddy lets the caption's mnemonic move focus to the field; a row without a unit leaves
// column 2 empty.
void AddRow(QGridLayout* layout, int row, QLabel* caption, QWidget* field, QWidget* unit) {
    caption->setBuddy(field);
    layout->addWidget(caption, row, 0);
    layout->addWidget(field, row, 1);
    if (unit != nullptr) {
        layout->addWidget(unit, row, 2);
    }
}

} // namespace

AirCoilPage::AirCoilPage(Session& session, QWidget* parent)
    : QWidget(parent)
    , session_(session) {
    auto* layout = new QVBoxLayout(this);
    // The stack around the page keeps its distance from the window's edge already.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    layout->addWidget(buildTurnsFrame());
    layout->addWidget(buildInductanceFrame());
    layout->addWidget(buildStraightWireFrame());
    // The button only passes the click on as windingRequested; the page does no work for it.
    winding_ = NamedButton(this, "cmdWinding", Text::WindingPageButton);
    SetToolTipTag(winding_, Text::WindingPageButtonTip);
    layout->addWidget(winding_, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(winding_, &QPushButton::clicked, this, &AirCoilPage::windingRequested);
    connectSignals();
    // The page starts with metric captions, the millimetre diameter field and no gauge marks.
    setUnitCaptions(false);
}

QWidget* AirCoilPage::buildTurnsFrame() {
    auto* frame = Frame(this, "Frame1", Text::AirCoilTurnsTitle);
    wantedInductance_ = NumericField(frame, "txtLuftInduk");
    inductanceUnit_ = ChoiceList(
        frame, "ComboLuft",
        {QStringLiteral("H"), QStringLiteral("mH"), QStringLiteral("µH"), QStringLiteral("nH")},
        kMicrohenry);
    turnsDiameter_ = NumericField(frame, "txtLuftD");
    turnsLength_ = NumericField(frame, "txtLuftLänge");
    turnsButton_ = NamedButton(frame, "Command_Wdg_Luft", QStringLiteral("=>"));
    SetToolTipTag(turnsButton_, Text::CalculateAirCoilTurnsTip);
    turns_ = ResultLabel(frame, "Label5");
    wireLength_ = ResultLabel(frame, "Label7");
    wireLengthUnit_ = NamedLabel(frame, "Label12", QStringLiteral("cm"));
    maxWire_ = ResultLabel(frame, "Label9");
    maxWireUnit_ = NamedLabel(frame, "Label13", QStringLiteral("cm"));
    turnsDiameterUnit_ = NamedLabel(frame, "Label10", QStringLiteral("mm"));
    turnsLengthUnit_ = NamedLabel(frame, "Label11", QStringLiteral("mm"));
    // Shown only in imperial units, in front of the AWG gauge result.
    turnsGaugeMark_ = NamedLabel(frame, "Label92", QStringLiteral("#"));

    auto* layout = CompactGrid(frame);
    AddRow(layout, 0, NamedLabel(frame, "Label1", Text::AirCoilInductance), wantedInductance_,
           inductanceUnit_);
    AddRow(layout, 1, NamedLabel(frame, "Label2", QStringLiteral("D")), turnsDiameter_,
           turnsDiameterUnit_);
    AddRow(layout, 2, NamedLabel(frame, "Label3", Text::AirCoilWantedLength), turnsLength_,
           turnsLengthUnit_);
    // The button spans the three input rows in column 3, between the inputs (columns 0–2) and the
    // results (columns 4–6); the stretch on column 7 keeps them packed to the left.
    layout->addWidget(turnsButton_, 0, 3, 3, 1);
    layout->addWidget(NamedLabel(frame, "Label4", Text::Turns106), 0, 4);
    layout->addWidget(turns_, 0, 5);
    layout->addWidget(NamedLabel(frame, "Label6", Text::WireLength105), 1, 4);
    layout->addWidget(wireLength_, 1, 5);
    layout->addWidget(wireLengthUnit_, 1, 6);
    layout->addWidget(NamedLabel(frame, "Label8", Text::MaxWireDiameter177), 2, 4);
    auto* gauge = new QHBoxLayout;
    gauge->addWidget(turnsGaugeMark_);
    gauge->addWidget(maxWire_, 1);
    layout->addLayout(gauge, 2, 5);
    layout->addWidget(maxWireUnit_, 2, 6);
    layout->setColumnStretch(7, 1);
    return frame;
}

QWidget* AirCoilPage::buildInductanceFrame() {
    auto* frame = Frame(this, "Frame2", Text::AirCoilInductanceTitle);
    coilTurns_ = NumericField(frame, "Text1");
    coilDiameter_ = NumericField(frame, "Text2");
    coilLength_ = NumericField(frame, "Text3");
    inductanceButton_ = NamedButton(frame, "Command_L_Luft", QStringLiteral("=>"));
    SetToolTipTag(inductanceButton_, Text::CalculateAirCoilInductanceTip);
    inductance_ = ResultLabel(frame, "Label20");
    inductanceResultUnit_ = NamedLabel(frame, "Label21", QStringLiteral("µH"));
    coilDiameterUnit_ = NamedLabel(frame, "Label16", QStringLiteral("mm"));
    coilLengthUnit_ = NamedLabel(frame, "Label18", QStringLiteral("mm"));

    auto* layout = CompactGrid(frame);
    AddRow(layout, 0, NamedLabel(frame, "Label14", Text::AirCoilTurns), coilTurns_, nullptr);
    AddRow(layout, 1, NamedLabel(frame, "Label15", QStringLiteral("D")), coilDiameter_,
           coilDiameterUnit_);
    AddRow(layout, 2, NamedLabel(frame, "Label17", Text::Length), coilLength_, coilLengthUnit_);
    layout->addWidget(inductanceButton_, 0, 3, 3, 1);
    layout->addWidget(NamedLabel(frame, "Label19", Text::Inductance61), 1, 4);
    layout->addWidget(inductance_, 1, 5);
    layout->addWidget(inductanceResultUnit_, 1, 6);
    layout->setColumnStretch(7, 1);
    return frame;
}

QWidget* AirCoilPage::buildStraightWireFrame() {
    auto* frame = Frame(this, "Frame3", Text::StraightWireTitle);
    wireDiameter_ = NumericField(frame, "Text4");
    // The gauge list starts at the entry GaugeIndex gives for 21.
    wireGauge_ = ChoiceList(frame, "ComboLeiter", GaugeList(), GaugeIndex(21));
    wireGaugeMark_ = NamedLabel(frame, "Label111", QStringLiteral("#"));
    straightLength_ = NumericField(frame, "Text5");
    withoutSkinEffect_ = new QRadioButton(frame);
    withoutSkinEffect_->setObjectName(QStringLiteral("Option4_0"));
    SetTag(withoutSkinEffect_, Text::WithoutSkinEffect);
    withoutSkinEffect_->setChecked(true);
    withSkinEffect_ = new QRadioButton(frame);
    withSkinEffect_->setObjectName(QStringLiteral("Option4_1"));
    SetTag(withSkinEffect_, Text::WithSkinEffect);
    auto* skinEffect = new QButtonGroup(frame);
    skinEffect->addButton(withoutSkinEffect_);
    skinEffect->addButton(withSkinEffect_);
    straightButton_ = NamedButton(frame, "Command_Ldr_Luft", QStringLiteral("=>"));
    SetToolTipTag(straightButton_, Text::CalculateStraightWireTip);
    straightInductance_ = ResultLabel(frame, "Label26");
    straightUnit_ = NamedLabel(frame, "Label28", QStringLiteral("nH"));
    wireDiameterUnit_ = NamedLabel(frame, "Label23", QStringLiteral("mm"));
    straightLengthUnit_ = NamedLabel(frame, "Label25", QStringLiteral("mm"));

    auto* diameter = new QHBoxLayout;
    diameter->setContentsMargins(0, 0, 0, 0);
    diameter->addWidget(wireDiameter_);
    diameter->addWidget(wireGaugeMark_);
    diameter->addWidget(wireGauge_);
    // The diameter field and the gauge list share one grid cell through this wrapper;
    // setUnitCaptions shows only one of them.
    auto* diameterField = new QWidget(frame);
    diameterField->setLayout(diameter);

    auto* layout = CompactGrid(frame);
    auto* diameterCaption = NamedLabel(frame, "Label22", QStringLiteral("D"));
    AddRow(layout, 0, diameterCaption, diameterField, wireDiameterUnit_);
    // AddRow made the wrapper the buddy; the caption's mnemonic should reach the millimetre field
    // itself.
    diameterCaption->setBuddy(wireDiameter_);
    AddRow(layout, 1, NamedLabel(frame, "Label24", Text::StraightWireLength), straightLength_,
           straightLengthUnit_);
    layout->addWidget(withoutSkinEffect_, 2, 0, 1, 3);
    layout->addWidget(withSkinEffect_, 3, 0, 1, 3);
    layout->addWidget(straightButton_, 0, 3, 2, 1);
    layout->addWidget(NamedLabel(frame, "Label27", Text::Inductance175), 0, 4);
    layout->addWidget(straightInductance_, 0, 5);
    layout->addWidget(straightUnit_, 0, 6);
    layout->setColumnStretch(7, 1);
    return frame;
}

void AirCoilPage::connectSignals() {
    PressOnEnter(turnsButton_->parentWidget(), turnsButton_);
    PressOnEnter(inductanceButton_->parentWidget(), inductanceButton_);
    PressOnEnter(straightButton_->parentWidget(), straightButton_);
    // A calculation asked for with its button (or Enter) goes into the results log; a rerun
    // after another choice on the page does not.
    connect(turnsButton_, &QPushButton::clicked, this, [this] {
        // Logged only when the calculation produced a turns figure, so a run that shows nothing
        // leaves no log entry.
        if (calculateTurns()) {
            logRun("Frame1");
        }
    });
    connect(inductanceButton_, &QPushButton::clicked, this, [this] {
        if (calculateInductance()) {
            logRun("Frame2");
        }
    });
    connect(straightButton_, &QPushButton::clicked, this, [this] {
        if (calculateStraightWire()) {
            logRun("Frame3");
        }
    });
    // Any key released in a turns input empties the three results and, through clearTurnsResults,
    // the drawn coil.
    for (QLineEdit* field : {wantedInductance_, turnsDiameter_, turnsLength_}) {
        OnKeyRelease(field, [this] { clearTurnsResults(); });
    }
    connect(inductanceUnit_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 (no selection) falls back to µH; that reselection fires this handler
        // again with index 2.
        if (index < 0) {
            inductanceUnit_->setCurrentIndex(kMicrohenry);
        }
        clearTurnsResults();
    });
    for (QLineEdit* field : {coilTurns_, coilDiameter_, coilLength_}) {
        OnKeyRelease(field, [this] { ClearText(inductance_); });
    }
    for (QLineEdit* field : {wireDiameter_, straightLength_}) {
        OnKeyRelease(field, [this] { ClearText(straightInductance_); });
    }
    connect(withoutSkinEffect_, &QRadioButton::clicked, this, &AirCoilPage::skinEffectChosen);
    connect(withSkinEffect_, &QRadioButton::clicked, this, &AirCoilPage::skinEffectChosen);
}

// Listeners are told the coil is gone, so a drawing does not outlive the results it belongs to.
void AirCoilPage::clearTurnsResults() {
    ClearText(turns_);
    ClearText(wireLength_);
    ClearText(maxWire_);
    emit solenoidChanged(std::nullopt);
}

// The wanted inductance in henries is the field's number times the factor of the chosen unit, and
// both dimensions go to metres according to the unit system. The displayed texts come from
// DescribeSolenoidTurns, while the drawing's figures are computed separately, only when all three
// inputs are non-zero. Returns whether a turns text came out, which decides whether the button
// logs the run.
bool AirCoilPage::calculateTurns() {
    const ProgramState& state = session_.state();
    const bool imperial = state.imperialUnits;
    const double inductanceH =
        Read(wantedInductance_) * AirCoilInductanceListFactor(inductanceUnit_->currentIndex());
    const double diameterM = CoilDimensionMetres(Read(turnsDiameter_), imperial);
    const double lengthM = CoilDimensionMetres(Read(turnsLength_), imperial);
    const SolenoidTurnsTexts texts = DescribeSolenoidTurns(inductanceH, diameterM, lengthM,
                                                           imperial, session_.decimalSeparator());
    // The same coil as numbers, for the drawing.
    const auto turns = inductanceH != 0.0 && diameterM != 0.0 && lengthM != 0.0
                           ? SolenoidTurns(inductanceH, diameterM, lengthM)
                           : Checked<double>(Fault::InvalidOperation);
    // Only a positive, finite turns count is passed on; the dimensions go back to millimetres,
    // e.g. 0.012 m becomes 12 mm.
    emit solenoidChanged(
        turns && turns.value() > 0.0 && std::isfinite(turns.value())
            ? std::optional(SolenoidFigures{turns.value(), diameterM * 1000.0, lengthM * 1000.0})
            : std::nullopt);
    const std::pair<QLabel*, const std::optional<std::string>*> results[] = {
        {turns_, &texts.turns},
        {wireLength_, &texts.wireLength},
        {wireLengthUnit_, &texts.wireLengthUnit},
        {maxWire_, &texts.maxWire},
        {maxWireUnit_, &texts.maxWireUnit},
    };
    // A label whose text is absent keeps what it showed before.
    for (const auto& [label, text] : results) {
        if (*text) {
            label->setText(FromStd(*text));
        }
    }
    // A turns result brings the leads reminder, in the current language, as the hint.
    const auto reminder = LeadsReminder(state.language());
    emit hintChanged(DisplayText(reminder));
    return texts.turns.has_value();
}

// The three fields go in as typed; the imperial flag tells the description how to read the
// dimensions, and the result's own unit replaces the µH caption.
bool AirCoilPage::calculateInductance() {
    const auto shown =
        DescribeSolenoidInductance(Read(coilTurns_), Read(coilDiameter_), Read(coilLength_),
                                   session_.state().imperialUnits, session_.decimalSeparator());
    if (shown) {
        inductance_->setText(QString::fromStdString(shown->value));
        inductanceResultUnit_->setText(QString::fromStdString(shown->unit));
    }
    // This frame's result carries no hint, so the previous one is cleared.
    emit hintChanged(QString());
    return shown.has_value();
}

// Both the millimetre diameter and the gauge list's text are passed, and the imperial flag selects
// between them; the checked "without" button sends true.
bool AirCoilPage::calculateStraightWire() {
    const auto shown =
        DescribeStraightWire(Read(wireDiameter_), Read(straightLength_),
                             withoutSkinEffect_->isChecked(), session_.state().imperialUnits,
                             wireGauge_->currentText().toStdString(), session_.decimalSeparator());
    if (shown) {
        straightInductance_->setText(QString::fromStdString(shown->value));
        straightUnit_->setText(QString::fromStdString(shown->unit));
    }
    emit hintChanged(QString());
    return shown.has_value();
}

// The log entry is headed by the frame's current caption, so it appears in the language in use,
// and covers just that frame.
void AirCoilPage::logRun(const char* frameName) {
    if (const auto* frame = findChild<QGroupBox*>(QString::fromUtf8(frameName))) {
        session_.log().appendAreas(frame->title(), {frame});
    }
}

// A change of skin-effect option empties the result and recalculates only when both inputs hold
// text; that rerun is not logged.
void AirCoilPage::skinEffectChosen() {
    ClearText(straightInductance_);
    if (!wireDiameter_->text().isEmpty() && !straightLength_->text().isEmpty()) {
        calculateStraightWire();
    }
}

// Imperial units show lengths in inches, the wire length in feet and the wire as an AWG gauge: the
// maximum-wire result gets the AWG caption and '#' mark, and the straight-wire diameter is picked
// from the gauge list instead of being typed.
void AirCoilPage::setUnitCaptions(bool imperialUnits) {
    const QString length = imperialUnits ? QStringLiteral("in") : QStringLiteral("mm");
    for (QLabel* unit : {turnsDiameterUnit_, turnsLengthUnit_, coilDiameterUnit_, coilLengthUnit_,
                         straightLengthUnit_}) {
        unit->setText(length);
    }
    wireLengthUnit_->setText(imperialUnits ? QStringLiteral("ft") : QStringLiteral("cm"));
    maxWireUnit_->setText(imperialUnits ? QStringLiteral("AWG") : QStringLiteral("cm"));
    wireDiameterUnit_->setText(imperialUnits ? QStringLiteral("AWG") : QStringLiteral("mm"));
    turnsGaugeMark_->setVisible(imperialUnits);
    wireGaugeMark_->setVisible(imperialUnits);
    wireDiameter_->setVisible(!imperialUnits);
    wireGauge_->setVisible(imperialUnits);
}

} // namespace torvik
