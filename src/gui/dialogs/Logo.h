// Torvik's logo, drawn from its SVG (the same drawing the desktop's icons are rendered from at
// build time), so that it is sharp at any scale: a ferrite ring wound with copper wire.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace torvik {

QPixmap TorvikLogo(int size, qreal devicePixelRatio);

// The windows' icon: the logo at the sizes window managers and task bars ask for.
QIcon TorvikIcon();

// An empty, transparent square picture to paint on, sharp at the given pixel ratio.
QPixmap TransparentCanvas(int size, qreal devicePixelRatio);

} // namespace torvik
