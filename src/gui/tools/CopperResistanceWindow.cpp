/*
 * Builds the copper-resistance tool window: a length with its unit, either a millimetre diameter
 * or an AWG gauge, and a temperature. A button hands the raw texts to CopperResistance, then shows
 * the resistance and message it returns. The unit mode is read once, in the constructor, and it
 * decides which length units are offered, whether the diameter field or the gauge list is visible,
 * and how the calculation reads its input. The print and close buttons are left out of the printed
 * picture, whose heading is the message label.
 */
#include "tools/CopperResistanceWindow.h"

#include "display/CopperTexts.h"
#include "i18n/LanguagePass.h"
#include "numbers/WireGauge.h"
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

namespace {

// Temperatures below zero need a minus sign, so these fields take any text.
QLineEdit* PlainField(QWidget* parent, const char* name) {
    // The fields are plain text fields, and their width is capped at that of fourteen digits.
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromUtf8(name));
    field->setMaximumWidth(
        field->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000")));
    return field;
}

} // namespace

CopperResistanceWindow::CopperResistanceWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmRCu", Text::CopperResistanceTitle, parent)
    , imperialUnits_(session.state().imperialUnits) {
    length_ = PlainField(this, "Text1");
    // Imperial offers feet at index 0 and yards at index 1, metric only metres at index 0; that
    // index is what the calculation receives as the length unit.
    lengthUnit_ =
        ChoiceList(this, "Combo1",
                   imperialUnits_ ? QStringList{QStringLiteral("ft"), QStringLiteral("yd")}
                                  : QStringList{QStringLiteral("m")},
                   0);
    diameter_ = PlainField(this, "Text2");
    gauge_ = ChoiceList(this, "Combo2", GaugeList(), GaugeIndex(21));
    auto* gaugeMark = NamedLabel(this, "Label1", QStringLiteral("#"));
    temperature_ = PlainField(this, "Text3");
    // Preset to 20 °C.
    temperature_->setText(QStringLiteral("20"));
    resistance_ = ResultLabel(this, "Label3");
    message_ = NamedLabel(this, "Label12");

    auto* layout = new QGridLayout;
    layout->addWidget(NamedLabel(this, "Label6", Text::Length), 0, 0);
    layout->addWidget(length_, 0, 2);
    layout->addWidget(lengthUnit_, 0, 3);
    layout->addWidget(NamedLabel(this, "Label7", QStringLiteral("D")), 1, 0);
    layout->addWidget(gaugeMark, 1, 1);
    layout->addWidget(diameter_, 1, 2);
    // The gauge list shares the diameter field's cell; only one of the two is ever visible, as set
    // below.
    layout->addWidget(gauge_, 1, 2, Qt::AlignLeft);
    layout->addWidget(
        NamedLabel(this, "Label2", imperialUnits_ ? QStringLiteral("AWG") : QStringLiteral("mm")),
        1, 3);
    layout->addWidget(NamedLabel(this, "Label4", Text::At), 2, 0);
    layout->addWidget(temperature_, 2, 2);
    layout->addWidget(NamedLabel(this, "Label5", QStringLiteral("°C")), 2, 3);
    auto* calculate = NamedButton(this, "Command1", QStringLiteral("=>"));
    SetToolTipTag(calculate, Text::CalculateResistanceTip);
    // The calculate button spans the three input rows in column 4.
    layout->addWidget(calculate, 0, 4, 3, 1);
    layout->addWidget(NamedLabel(this, "Label8", Text::Resistance), 3, 0, 1, 2);
    layout->addWidget(resistance_, 3, 2);
    layout->addWidget(new QLabel(QStringLiteral("Ω"), this), 3, 3);
    diameter_->setVisible(!imperialUnits_);
    gauge_->setVisible(imperialUnits_);
    gaugeMark->setVisible(imperialUnits_);

    auto* print = NamedButton(this, "Command3", Text::PrintButton);
    auto* close = NamedButton(this, "Command2", Text::ExitButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(layout);
    outer->addWidget(message_);
    outer->addLayout(buttons);
    // The window takes exactly the size its layout needs and cannot be resized by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(calculate, &QPushButton::clicked, this, &CopperResistanceWindow::calculate);
    PressOnEnter(this, calculate);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    setPrintSetup({.heading = message_, .hiddenButtons = {print, close}});
    connect(print, &QPushButton::clicked, this, &ToolWindow::printPicture);
    finishLoading();
}

void CopperResistanceWindow::calculate() {
    CopperInput input;
    // Every input goes over as unparsed text; CopperResistance reads it with the session's decimal
    // separator.
    input.length = length_->text().toStdString();
    input.lengthUnit = lengthUnit_->currentIndex();
    input.diameterMm = diameter_->text().toStdString();
    // The gauge is passed as the list's text, not its index.
    input.gauge = gauge_->currentText().toStdString();
    input.temperature = temperature_->text().toStdString();
    input.imperialUnits = imperialUnits_;
    const auto texts = CopperResistance(input, session_.decimalSeparator());
    // On a fault the previous resistance and message stay on screen and no run is logged.
    if (!texts) {
        reportFault(texts.fault());
        return;
    }
    message_->setText(QString::fromStdString(texts.value().message));
    resistance_->setText(QString::fromStdString(texts.value().resistance));
    // Only a successful calculation is logged.
    logRun();
}

} // namespace torvik
