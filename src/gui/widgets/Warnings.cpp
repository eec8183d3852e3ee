#include "widgets/Warnings.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace torvik {

namespace {

double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// Lives on a label and gives it its colour again when the palette it inherits changes (the
// desktop turned dark, say): the red for a light background would be hard to read on a dark one,
// and a plain label's text colour must be the desktop's, not the one it had.
class WarningColouring : public QObject {
public:
    WarningColouring(QLabel* label, const QColor& onLight)
        : QObject(label)
        , label_(label)
        , onLight_(onLight) {
        setObjectName(QStringLiteral("warningColouring"));
        label->installEventFilter(this);
    }

    void show(bool warning, const QColor& onLight) {
        warning_ = warning;
        onLight_ = onLight;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::PaletteChange) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        if (!warning_) {
            // Back to what the label inherits, whatever that becomes later.
            if (label_->testAttribute(Qt::WA_SetPalette)) {
                label_->setPalette(QPalette());
            }
            return;
        }
        QPalette palette = label_->palette();
        const QColor red = WarningColour(palette, onLight_);
        if (palette.color(QPalette::WindowText) != red ||
            !label_->testAttribute(Qt::WA_SetPalette)) {
            palette.setColor(QPalette::WindowText, red);
            label_->setPalette(palette);
        }
    }

    QLabel* label_;
    QColor onLight_;
    bool warning_ = false;
};

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor WarningColour(const QPalette& palette, const QColor& onLight) {
    const QColor background = palette.color(QPalette::Window);
    // Light enough to read on a dark grey (4.9 : 1 on #303030), where the darker reds of a
    // light desktop do not (#b00000: 1.8 : 1).
    const QColor onDark(255, 112, 112);
    return ContrastRatio(onLight, background) >= ContrastRatio(onDark, background) ? onLight
                                                                                   : onDark;
}

void ShowAsWarning(QLabel* label, bool warning, const QColor& onLight) {
    auto* colouring = static_cast<WarningColouring*>(
        label->findChild<QObject*>(QStringLiteral("warningColouring"), Qt::FindDirectChildrenOnly));
    if (colouring == nullptr) {
        if (!warning) {
            return; // never a warning: the label has the desktop's colours
        }
        colouring = new WarningColouring(label, onLight);
    }
    colouring->show(warning, onLight);
}

void ShowMessageLine(QLabel* label, const QString& text, bool warning) {
    const bool shownAsWarning = warning && !text.isEmpty();
    if (shownAsWarning) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            line = QString(QChar(kWarningSign)) + QLatin1Char(' ') + line;
        }
        label->setText(lines.join(QLatin1Char('\n')));
    } else {
        label->setText(text);
    }
    ShowAsWarning(label, shownAsWarning);
}

} // namespace torvik
