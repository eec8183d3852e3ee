#include "frames/TurnsFrame.h"

#include "display/TurnsDisplay.h"
#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"
#include "numbers/UnitLists.h"
#include "widgets/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace torvik {

TurnsFrame::TurnsFrame(QWidget* parent)
    : FrameBox(parent) {
    setObjectName(QStringLiteral("Frame4"));
    SetTag(this, Text::TurnsFrameTitle);

    inductance_ = NumericField(this, "Text6");
    unit_ = ChoiceList(
        this, "ComboL",
        {QStringLiteral("nH"), QStringLiteral("µH"), QStringLiteral("mH"), QStringLiteral("H")}, 1);
    calculate_ = NamedButton(this, "CommandWdg0", QStringLiteral("=>"));
    SetToolTipTag(calculate_, Text::CalculateTurnsTip);
    PressOnEnter(inductance_, calculate_);
    connect(calculate_, &QPushButton::clicked, this, &TurnsFrame::calculateRequested);
    OnKeyRelease(inductance_, [this] {
        clearResults();
        emit inputEdited();
    });
    turns_ = ResultLabel(this, "Label44");
    wireLength_ = ResultLabel(this, "Label46");
    wireLengthUnit_ = NamedLabel(this, "Label47", QStringLiteral("cm"));
    maxDiameter_ = ResultLabel(this, "Label49");
    maxDiameterUnit_ = NamedLabel(this, "Label50", QStringLiteral("mm"));
    gaugeMark_ = NamedLabel(this, "Label118", QStringLiteral("#"));
    gaugeMark_->hide();

    auto* inductanceCaption = NamedLabel(this, "Label42", QStringLiteral("L"));
    inductanceCaption->setBuddy(inductance_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(inductanceCaption, 0, 0);
    layout->addWidget(inductance_, 0, 1);
    layout->addWidget(unit_, 0, 2);
    layout->addWidget(calculate_, 0, 3);
    layout->addWidget(NamedLabel(this, "Label43", QStringLiteral("N")), 0, 4, Qt::AlignRight);
    layout->addWidget(turns_, 0, 5);
    layout->addWidget(NamedLabel(this, "Label45", Text::TurnsWireLength), 1, 0, 1, 4,
                      Qt::AlignRight);
    layout->addWidget(wireLength_, 1, 5);
    layout->addWidget(wireLengthUnit_, 1, 6);
    layout->addWidget(NamedLabel(this, "Label48", Text::TurnsMaxWireDiameter), 2, 0, 1, 4,
                      Qt::AlignRight);
    auto* gauge = new QHBoxLayout;
    gauge->addWidget(gaugeMark_);
    gauge->addWidget(maxDiameter_, 1);
    layout->addLayout(gauge, 2, 5);
    layout->addWidget(maxDiameterUnit_, 2, 6);
    layout->addWidget(NamedLabel(this, "Label56", Text::TurnsSingleLayer), 3, 0, 1, 7,
                      Qt::AlignRight);
    layout->setColumnStretch(5, 1);
    maxDiameterUnit_->setMinimumWidth(
        maxDiameterUnit_->fontMetrics().horizontalAdvance(QStringLiteral("AWG")));
}

bool TurnsFrame::hasInput() const {
    return !inductance_->text().isEmpty();
}

void TurnsFrame::setInput(const QString& inductance, int unitIndex) {
    inductance_->setText(inductance);
    unit_->setCurrentIndex(unitIndex);
}

void TurnsFrame::clearInput() {
    inductance_->clear();
}

Checked<double> TurnsFrame::wantedInductanceH() const {
    const auto value = ParseInput(inductance_->text().toStdString());
    if (!value) {
        return value;
    }
    return Finite(value.value() * InductanceListFactor(unit_->currentIndex()));
}

void TurnsFrame::showNotComputable() {
    const QString text = QString::fromUtf8(kNotComputable.data(), kNotComputable.size());
    turns_->setText(text);
    wireLength_->setText(text);
    maxDiameter_->setText(text);
    turns_->setToolTip(QString());
    shownTurns_ = 0;
}

void TurnsFrame::showResult(const TurnsTexts& texts) {
    turns_->setText(QString::fromStdString(texts.turns));
    shownTurns_ = texts.turnsNumber;
    maxDiameter_->setText(QString::fromStdString(texts.maxWireDiameter));
    wireLength_->setText(QString::fromStdString(texts.wireLength));
    if (texts.wireLengthUnit) {
        wireLengthUnit_->setText(QString::fromStdString(*texts.wireLengthUnit));
    }
}

void TurnsFrame::setTurnsRangeTip(const QString& tip) {
    turns_->setToolTip(tip);
}

void TurnsFrame::clearResults() {
    ClearText(turns_);
    turns_->setToolTip(QString());
    ClearText(wireLength_);
    ClearText(maxDiameter_);
    shownTurns_ = 0;
}

void TurnsFrame::setUnitCaptions(bool imperialUnits) {
    wireLengthUnit_->setText(imperialUnits ? QStringLiteral("in") : QStringLiteral("cm"));
    maxDiameterUnit_->setText(imperialUnits ? QStringLiteral("AWG") : QStringLiteral("mm"));
    gaugeMark_->setVisible(imperialUnits);
}

} // namespace torvik
