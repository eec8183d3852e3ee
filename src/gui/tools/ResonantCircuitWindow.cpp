/*
 * Builds the resonant-circuit window: fields for f, L and C, each with a unit list, and a =>
 * button that solves for the one field left empty. The three texts and unit indices go to
 * SolveResonance with the session's decimal separator. SolveResonance names the field it worked
 * out, with the text and unit to show there. A successful run is written back and logged; New
 * empties all three fields.
 */
#include "tools/ResonantCircuitWindow.h"

#include "display/ResonanceTexts.h"
#include "i18n/LanguagePass.h"
#include "printing/Printing.h"
#include "session/Session.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace torvik {

ResonantCircuitWindow::ResonantCircuitWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmSchwingkreis", Text::ResonantCircuitTitle, parent) {
    frequency_ = NumericField(this, "Text1");
    inductance_ = NumericField(this, "Text2");
    capacitance_ = NumericField(this, "Text3");
    // The default units are MHz (index 0), µH (index 1) and pF (index 0). These list indices are
    // what ResonanceInput carries to SolveResonance.
    frequencyUnit_ = ChoiceList(
        this, "ComboF", {QStringLiteral("MHz"), QStringLiteral("KHz"), QStringLiteral("Hz")}, 0);
    inductanceUnit_ = ChoiceList(
        this, "ComboL",
        {QStringLiteral("nH"), QStringLiteral("µH"), QStringLiteral("mH"), QStringLiteral("H")}, 1);
    capacitanceUnit_ = ChoiceList(
        this, "ComboC", {QStringLiteral("pF"), QStringLiteral("nF"), QStringLiteral("µF")}, 0);

    auto* fields = new QGridLayout;
    // Each quantity gets one grid row: caption in column 0, field in 1 and unit list in 2. The row
    // counter steps on after each unit list is placed.
    const struct {
        const char* name;
        const char* caption;
        QLineEdit* field;
        QComboBox* unit;
    } rows[] = {{"Label1", "f =", frequency_, frequencyUnit_},
                {"Label2", "L =", inductance_, inductanceUnit_},
                {"Label3", "C =", capacitance_, capacitanceUnit_}};
    int row = 0;
    for (const auto& entry : rows) {
        auto* caption = NamedLabel(this, entry.name, QString::fromUtf8(entry.caption));
        caption->setBuddy(entry.field);
        fields->addWidget(caption, row, 0);
        fields->addWidget(entry.field, row, 1);
        fields->addWidget(entry.unit, row++, 2);
    }
    auto* calculate = NamedButton(this, "Command1", QStringLiteral("=>"));
    SetToolTipTag(calculate, Text::CalculateResonanceTip);
    // The calculate button spans all three rows in column 3.
    fields->addWidget(calculate, 0, 3, 3, 1);

    auto* hint = NamedLabel(this, "Label_Text", Text::FieldMustBeEmpty);
    auto* reset = NamedButton(this, "Command2", Text::New);
    auto* print = NamedButton(this, "Command3", Text::PrintButton);
    auto* close = NamedButton(this, "Command4", Text::ExitButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    // With a fixed size constraint, the window takes the layout's size hint and cannot be resized
    // by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(calculate, &QPushButton::clicked, this, &ResonantCircuitWindow::calculate);
    // Enter in this window presses =>.
    PressOnEnter(this, calculate);
    connect(reset, &QPushButton::clicked, this, [this] {
        frequency_->clear();
        inductance_->clear();
        capacitance_->clear();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // For printing, the calculate, New, print and close buttons are hidden, and the hint label
    // serves as heading with its text kept.
    setPrintSetup({.heading = hint,
                   .headingTextKept = true,
                   .hiddenButtons = {calculate, reset, print, close}});
    connect(print, &QPushButton::clicked, this, &ToolWindow::printPicture);
    finishLoading();
}

void ResonantCircuitWindow::calculate() {
    const ResonanceInput input{
        frequency_->text().toStdString(),   inductance_->text().toStdString(),
        capacitance_->text().toStdString(), frequencyUnit_->currentIndex(),
        inductanceUnit_->currentIndex(),    capacitanceUnit_->currentIndex()};
    const auto result = SolveResonance(input, session_.decimalSeparator());
    // When there is no result, nothing is written, no message is shown and nothing is logged.
    if (!result) {
        return;
    }
    // The result names the one field it filled. Any value other than Frequency or Inductance lands
    // in the capacitance field and its list.
    QLineEdit* field = result->field == ResonanceField::Frequency    ? frequency_
                       : result->field == ResonanceField::Inductance ? inductance_
                                                                     : capacitance_;
    QComboBox* unit = result->field == ResonanceField::Frequency    ? frequencyUnit_
                      : result->field == ResonanceField::Inductance ? inductanceUnit_
                                                                    : capacitanceUnit_;
    field->setText(QString::fromStdString(result->text));
    unit->setCurrentIndex(result->unit);
    // No areas are named, so the log entry holds the whole window.
    logRun();
}

} // namespace torvik
