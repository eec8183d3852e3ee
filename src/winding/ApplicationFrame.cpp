#include "winding/ApplicationFrame.h"

#include "common/Widgets.h"
#include "i18n/LanguagePass.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace torvik {

ApplicationFrame::ApplicationFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Anwendung"), parent) {
    setObjectName(QStringLiteral("fraAnwendung"));
    SetTag(this, 156);

    frequency_ = NumericField(this, "Text7");
    frequencyUnit_ = ChoiceList(
        this, "ComboFreq",
        {QStringLiteral("Hz"), QStringLiteral("KHz"), QStringLiteral("MHz"), QStringLiteral("GHz")},
        2);
    calculate_ = NamedButton(this, "CommandAnwendung2", QStringLiteral("=>"));
    auto* voltage = NumericField(this, "Text8");
    frequencyCaption_ = NamedLabel(this, "Label68", QStringLiteral("Frequenz"), 34);
    frequencyCaption_->setBuddy(frequency_);
    voltageCaption_ = NamedLabel(this, "Label69", QStringLiteral("Spannung"), 280);
    voltageCaption_->setBuddy(voltage);
    const QStringList fluxUnits{QStringLiteral("G"), QStringLiteral("mT")};
    auto* maxFluxUnit = ChoiceList(this, "Combo3", fluxUnits, 1);
    auto* fluxUnit = ChoiceList(this, "Combo4", fluxUnits, 1);
    reactance_ = ResultLabel(this, "Label65");

    auto* maxFluxCaption = NamedLabel(this, "Label66", QStringLiteral("Bmax"));
    auto* fluxCaption = NamedLabel(this, "Label67", QStringLiteral("B"));
    auto* maxFlux = ResultLabel(this, "Label70");
    auto* flux = ResultLabel(this, "Label71");
    auto* lossCaption = NamedLabel(this, "Label72", QStringLiteral("Kernverluste"), 282);
    auto* lossDensity = ResultLabel(this, "Label73");
    auto* lossDensityUnit = NamedLabel(this, "Label74", QStringLiteral("mW/cm³"));
    auto* totalLoss = ResultLabel(this, "Label75");
    auto* totalLossUnit = NamedLabel(this, "Label76", QStringLiteral("W"));
    auto* riseCaption = NamedLabel(this, "Label77", QStringLiteral("Temperaturanstieg"), 283);
    auto* rise = ResultLabel(this, "Label78");
    auto* riseUnit = NamedLabel(this, "Label79", QStringLiteral("°C"));
    auto* voltageUnit = NamedLabel(this, "Label80", QStringLiteral("V"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(frequencyCaption_, 0, 0);
    layout->addWidget(frequency_, 0, 1);
    layout->addWidget(frequencyUnit_, 0, 2);
    layout->addWidget(calculate_, 0, 3, 2, 1);
    layout->addWidget(voltageCaption_, 1, 0);
    layout->addWidget(voltage, 1, 1);
    layout->addWidget(voltageUnit, 1, 2);
    layout->addWidget(maxFluxCaption, 2, 0);
    layout->addWidget(maxFlux, 2, 1);
    layout->addWidget(maxFluxUnit, 2, 2);
    layout->addWidget(fluxCaption, 3, 0);
    layout->addWidget(flux, 3, 1);
    layout->addWidget(fluxUnit, 3, 2);
    layout->addWidget(NamedLabel(this, "Label55", QStringLiteral("XL")), 4, 0);
    layout->addWidget(reactance_, 4, 1);
    layout->addWidget(NamedLabel(this, "Label86", QStringLiteral("Ω")), 4, 2);
    layout->addWidget(lossCaption, 5, 0);
    layout->addWidget(lossDensity, 5, 1);
    layout->addWidget(lossDensityUnit, 5, 2);
    layout->addWidget(totalLoss, 6, 1);
    layout->addWidget(totalLossUnit, 6, 2);
    layout->addWidget(riseCaption, 7, 0);
    layout->addWidget(rise, 7, 1);
    layout->addWidget(riseUnit, 7, 2);
    layout->setColumnStretch(1, 1);

    setTabOrder(frequency_, frequencyUnit_);
    setTabOrder(frequencyUnit_, voltage);
    setTabOrder(voltage, maxFluxUnit);
    setTabOrder(maxFluxUnit, fluxUnit);
    setTabOrder(fluxUnit, calculate_);

    fluxAndLoss_ = {
        voltage,     maxFluxUnit,   fluxUnit,    maxFluxCaption, fluxCaption, voltageCaption_,
        voltageUnit, maxFlux,       flux,        lossCaption,    lossDensity, lossDensityUnit,
        totalLoss,   totalLossUnit, riseCaption, rise,           riseUnit};
}

void ApplicationFrame::showFluxAndLoss(bool shown) {
    for (QWidget* widget : fluxAndLoss_) {
        widget->setVisible(shown);
    }
}

void ApplicationFrame::enableForWinding(bool enabled) {
    setEnabled(enabled);
    frequencyCaption_->setEnabled(enabled);
    voltageCaption_->setEnabled(enabled);
}

void ApplicationFrame::clearReactance() {
    reactance_->clear();
}

} // namespace torvik
