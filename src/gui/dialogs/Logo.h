// Torvik's logo, painted rather than loaded so that it is sharp at any scale: a ferrite ring
// seen at a slant with a copper winding.
#pragma once

#include <QPixmap>

namespace torvik {

QPixmap TorvikLogo(int size, qreal devicePixelRatio);

// An empty, transparent square picture to paint on, sharp at the given pixel ratio.
QPixmap TransparentCanvas(int size, qreal devicePixelRatio);

} // namespace torvik
