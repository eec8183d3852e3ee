#include "frames/ApplicationFrame.h"

#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"
#include "numbers/UnitLists.h"
#include "widgets/Warnings.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace torvik {

ApplicationFrame::ApplicationFrame(QWidget* parent)
    : FrameBox(parent) {
    setObjectName(QStringLiteral("fraAnwendung"));
    SetTag(this, Text::ApplicationFrameTitle);

    frequency_ = NumericField(this, "Text7");
    frequencyUnit_ = ChoiceList(
        this, "ComboFreq",
        {QStringLiteral("Hz"), QStringLiteral("KHz"), QStringLiteral("MHz"), QStringLiteral("GHz")},
        2);
    calculate_ = NamedButton(this, "CommandAnwendung2", QStringLiteral("=>"));
    SetToolTipTag(calculate_, Text::CheckApplicationTip);
    voltage_ = NumericField(this, "Text8");
    PressOnEnter(frequency_, calculate_);
    PressOnEnter(voltage_, calculate_);
    connect(calculate_, &QPushButton::clicked, this, &ApplicationFrame::calculateRequested);
    frequencyCaption_ = NamedLabel(this, "Label68", Text::Frequency);
    frequencyCaption_->setBuddy(frequency_);
    voltageCaption_ = NamedLabel(this, "Label69", Text::Voltage);
    voltageCaption_->setBuddy(voltage_);
    const QStringList fluxUnits{QStringLiteral("G"), QStringLiteral("mT")};
    maxFluxUnit_ = ChoiceList(this, "Combo3", fluxUnits, 1);
    fluxUnit_ = ChoiceList(this, "Combo4", fluxUnits, 1);
    connect(maxFluxUnit_, &QComboBox::currentIndexChanged, this,
            &ApplicationFrame::maxFluxUnitChanged);
    connect(fluxUnit_, &QComboBox::currentIndexChanged, this, &ApplicationFrame::fluxUnitChanged);
    reactance_ = ResultLabel(this, "Label65");

    auto* maxFluxCaption = NamedLabel(this, "Label66", QStringLiteral("Bmax"));
    auto* fluxCaption = NamedLabel(this, "Label67", QStringLiteral("B"));
    maxFlux_ = ResultLabel(this, "Label70");
    flux_ = ResultLabel(this, "Label71");
    auto* lossCaption = NamedLabel(this, "Label72", Text::CoreLoss);
    lossDensity_ = ResultLabel(this, "Label73");
    auto* lossDensityUnit = NamedLabel(this, "Label74", QStringLiteral("mW/cm³"));
    totalLoss_ = ResultLabel(this, "Label75");
    auto* totalLossUnit = NamedLabel(this, "Label76", QStringLiteral("W"));
    auto* riseCaption = NamedLabel(this, "Label77", Text::TemperatureRise);
    temperatureRise_ = ResultLabel(this, "Label78");
    auto* riseUnit = NamedLabel(this, "Label79", QStringLiteral("°C"));
    auto* voltageUnit = NamedLabel(this, "Label80", QStringLiteral("V"));
    // Beside a value in red, so that the colour is not all that says it is too high.
    fluxSign_ = NamedLabel(this, "lblFluxWarning", QString(QChar(kWarningSign)));
    riseSign_ = NamedLabel(this, "lblRiseWarning", QString(QChar(kWarningSign)));
    for (QLabel* sign : {fluxSign_, riseSign_}) {
        sign->hide();
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(frequencyCaption_, 0, 0);
    layout->addWidget(frequency_, 0, 1);
    layout->addWidget(frequencyUnit_, 0, 2);
    layout->addWidget(calculate_, 0, 3, 2, 1);
    layout->addWidget(voltageCaption_, 1, 0);
    layout->addWidget(voltage_, 1, 1);
    layout->addWidget(voltageUnit, 1, 2);
    layout->addWidget(maxFluxCaption, 2, 0);
    layout->addWidget(maxFlux_, 2, 1);
    layout->addWidget(maxFluxUnit_, 2, 2);
    layout->addWidget(fluxCaption, 3, 0);
    layout->addWidget(flux_, 3, 1);
    layout->addWidget(fluxUnit_, 3, 2);
    layout->addWidget(fluxSign_, 3, 3);
    layout->addWidget(NamedLabel(this, "Label55", QStringLiteral("XL")), 4, 0);
    layout->addWidget(reactance_, 4, 1);
    layout->addWidget(NamedLabel(this, "Label86", QStringLiteral("Ω")), 4, 2);
    layout->addWidget(lossCaption, 5, 0);
    layout->addWidget(lossDensity_, 5, 1);
    layout->addWidget(lossDensityUnit, 5, 2);
    layout->addWidget(totalLoss_, 6, 1);
    layout->addWidget(totalLossUnit, 6, 2);
    layout->addWidget(riseCaption, 7, 0);
    layout->addWidget(temperatureRise_, 7, 1);
    layout->addWidget(riseUnit, 7, 2);
    layout->addWidget(riseSign_, 7, 3);
    layout->setColumnStretch(1, 1);

    setTabOrder(frequency_, frequencyUnit_);
    setTabOrder(frequencyUnit_, voltage_);
    setTabOrder(voltage_, maxFluxUnit_);
    setTabOrder(maxFluxUnit_, fluxUnit_);
    setTabOrder(fluxUnit_, calculate_);

    fluxAndLoss_ = {voltage_,         maxFluxUnit_,    fluxUnit_,  maxFluxCaption, fluxCaption,
                    voltageCaption_,  voltageUnit,     maxFlux_,   flux_,          lossCaption,
                    lossDensity_,     lossDensityUnit, totalLoss_, totalLossUnit,  riseCaption,
                    temperatureRise_, riseUnit};
}

void ApplicationFrame::showFluxAndLoss(bool shown) {
    for (QWidget* widget : fluxAndLoss_) {
        widget->setVisible(shown);
    }
    fluxSign_->setVisible(shown && fluxWarning_);
    riseSign_->setVisible(shown && riseWarning_);
}

QString ApplicationFrame::frequencyText() const {
    return frequency_->text();
}

int ApplicationFrame::frequencyUnit() const {
    return frequencyUnit_->currentIndex();
}

QString ApplicationFrame::voltageText() const {
    return voltage_->text();
}

bool ApplicationFrame::canCheck() const {
    return calculate_->isEnabled();
}

void ApplicationFrame::setInputs(const QString& frequencyMHz, const QString& voltage) {
    frequency_->setText(frequencyMHz);
    frequencyUnit_->setCurrentIndex(kFrequencyUnitMHz);
    voltage_->setText(voltage);
}

bool ApplicationFrame::maxFluxInMilliTesla() const {
    return maxFluxUnit_->currentIndex() == 1;
}

bool ApplicationFrame::fluxInMilliTesla() const {
    return fluxUnit_->currentIndex() == 1;
}

void ApplicationFrame::enableForWinding(bool enabled) {
    setEnabled(enabled);
    frequencyCaption_->setEnabled(enabled);
    voltageCaption_->setEnabled(enabled);
}

void ApplicationFrame::clearReactance() {
    ClearText(reactance_);
}

namespace {

// The classic light red of a warning on a light desktop; on a dark one a red that reads there.
const QColor kClassicWarning(255, 0, 0);

void SetIfGiven(QLabel* label, const std::optional<std::string>& text) {
    if (text) {
        label->setText(QString::fromStdString(*text));
    }
}

} // namespace

void ApplicationFrame::showResult(const ApplicationCheckTexts& texts) {
    if (texts.maxFlux) {
        showMaxFlux(QString::fromStdString(*texts.maxFlux));
    }
    if (texts.fluxWarning) {
        fluxWarning_ = *texts.fluxWarning;
        ShowAsWarning(flux_, fluxWarning_, kClassicWarning);
        fluxSign_->setVisible(fluxWarning_ && flux_->isVisibleTo(this));
    }
    SetIfGiven(flux_, texts.flux);
    SetIfGiven(reactance_, texts.reactance);
    SetIfGiven(lossDensity_, texts.lossDensity);
    SetIfGiven(totalLoss_, texts.totalLoss);
    if (texts.temperatureWarning) {
        riseWarning_ = *texts.temperatureWarning;
        ShowAsWarning(temperatureRise_, riseWarning_, kClassicWarning);
        riseSign_->setVisible(riseWarning_ && temperatureRise_->isVisibleTo(this));
    }
    SetIfGiven(temperatureRise_, texts.temperatureRise);
}

void ApplicationFrame::showMaxFlux(const QString& text) {
    maxFlux_->setText(text);
    maxFluxNotComputable_ =
        text == QLatin1String(kNotComputable.data(), static_cast<qsizetype>(kNotComputable.size()));
}

void ApplicationFrame::showFlux(const QString& text) {
    flux_->setText(text);
}

} // namespace torvik
