// Whether a label shows a warning as the windows do: each line after the warning sign, in a red
// that stands well apart from the label's background.
#pragma once

#include "widgets/Warnings.h"

#include <QLabel>
#include <QStringList>

namespace torvik::test {

inline bool ShownAsWarning(const QLabel* label) {
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.startsWith(QString(QChar(kWarningSign)) + QLatin1Char(' '))) {
            return false;
        }
    }
    const QColor text = label->palette().color(QPalette::WindowText);
    const QColor background = label->palette().color(QPalette::Window);
    const bool red = text.red() > text.green() + 80 && text.red() > text.blue() + 80;
    return !label->text().isEmpty() && red && ContrastRatio(text, background) >= 4.5;
}

// Plain: no sign, the desktop's own text colour.
inline bool ShownPlain(const QLabel* label) {
    return !label->text().contains(QChar(kWarningSign)) &&
           label->palette().color(QPalette::WindowText) ==
               label->parentWidget()->palette().color(QPalette::WindowText);
}

} // namespace torvik::test
