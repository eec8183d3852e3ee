#include "frames/InductanceFrame.h"

#include "i18n/LanguagePass.h"
#include "widgets/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace torvik {

InductanceFrame::InductanceFrame(QWidget* parent)
    : FrameBox(parent) {
    setObjectName(QStringLiteral("fraFerrit1"));
    SetTag(this, Text::InductanceFrameTitle);

    turns_ = NumericField(this, "Text9");
    calculate_ = NamedButton(this, "CommandL1", QStringLiteral("=>"));
    SetToolTipTag(calculate_, Text::CalculateInductanceTip);
    PressOnEnter(turns_, calculate_);
    connect(calculate_, &QPushButton::clicked, this, &InductanceFrame::calculateRequested);
    OnKeyRelease(turns_, [this] {
        clearResults();
        emit inputEdited();
    });
    inductance_ = ResultLabel(this, "Label52");
    inductanceUnit_ = NamedLabel(this, "LabelFerrit1", QStringLiteral("µH"));
    reactance_ = ResultLabel(this, "Label54");

    auto* turnsCaption = NamedLabel(this, "Label51", QStringLiteral("N"));
    turnsCaption->setBuddy(turns_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(turnsCaption, 0, 0);
    layout->addWidget(turns_, 0, 1);
    layout->addWidget(calculate_, 0, 3);
    layout->addWidget(NamedLabel(this, "Label59", QStringLiteral("L")), 0, 4, Qt::AlignRight);
    layout->addWidget(inductance_, 0, 5);
    layout->addWidget(inductanceUnit_, 0, 6);
    layout->addWidget(NamedLabel(this, "Label53", QStringLiteral("XL=")), 1, 4, Qt::AlignRight);
    layout->addWidget(reactance_, 1, 5);
    layout->addWidget(NamedLabel(this, "Label61", QStringLiteral("Ω")), 1, 6);
    layout->setColumnStretch(5, 1);
    inductanceUnit_->setMinimumWidth(
        inductanceUnit_->fontMetrics().horizontalAdvance(QStringLiteral("mH")));
}

void InductanceFrame::showResult(const InductanceFromTurnsTexts& texts) {
    inductance_->setText(QString::fromStdString(texts.inductance));
    if (!texts.inductanceUnit.empty()) {
        inductanceUnit_->setText(QString::fromStdString(texts.inductanceUnit));
    }
    if (texts.reactance) {
        reactance_->setText(QString::fromStdString(*texts.reactance));
    }
}

QString InductanceFrame::turnsText() const {
    return turns_->text();
}

void InductanceFrame::setTurns(int turns) {
    turns_->setText(QString::number(turns));
}

void InductanceFrame::clearResults() {
    ClearText(inductance_);
    ClearText(reactance_);
}

} // namespace torvik
