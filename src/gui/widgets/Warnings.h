// Warnings in red text, on a light desktop and on a dark one: a red that reads on the label's
// own background (a lighter red on a dark one), chosen again whenever the desktop's colours
// change, and a warning sign before the words, so that the colour is not all that tells a
// warning from the rest (for a reader who cannot tell red from black, or a print in grey).
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPalette;

namespace torvik {

// The sign before a warning's words.
inline constexpr char16_t kWarningSign = u'⚠';

// How far apart two colours stand in lightness, as WCAG measures it: from 1 (the same) to 21
// (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The red of a warning on the palette's window: onLight where that reads (a light background),
// else a light red that reads on a dark one.
QColor WarningColour(const QPalette& palette, const QColor& onLight = QColor(0xb0, 0, 0));

// Draws the label's text in the warning red or in the desktop's text colour; the label keeps
// following the desktop's colours either way.
void ShowAsWarning(QLabel* label, bool warning, const QColor& onLight = QColor(0xb0, 0, 0));

// A message line: a warning's lines each with the sign before them and in red, anything else
// plain.
void ShowMessageLine(QLabel* label, const QString& text, bool warning);

} // namespace torvik
