#include "widgets/FrameBox.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace torvik {

FrameBox::FrameBox(QWidget* parent)
    : QGroupBox(parent) {}

FrameBox::FrameBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

void FrameBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    const QPaintEngine* engine = painter.paintEngine();
    // Right to left the picture's title came out a fraction of a pixel off where the style draws
    // it (none of the program's languages is written so): such a box draws itself as it is.
    // The first paint draws the box as it is: the picture pays off from the second, and a box
    // painted once (every box as the program starts, before anything in it changes) would hold
    // it for nothing, a few hundred kilobytes for the main window's boxes.
    const bool firstPaint = !paintedBefore_;
    paintedBefore_ = true;
    if (firstPaint || engine == nullptr || engine->type() != QPaintEngine::Raster ||
        isRightToLeft()) {
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    const Look look{size(),
                    ratio,
                    option.text,
                    option.palette.cacheKey(),
                    font().key(),
                    style(),
                    static_cast<int>(option.state),
                    static_cast<int>(option.subControls),
                    static_cast<int>(option.activeSubControls),
                    static_cast<int>(option.features),
                    static_cast<int>(option.textAlignment),
                    option.textColor.rgba(),
                    option.lineWidth,
                    option.midLineWidth,
                    option.direction};
    // The look before this one is kept too: a box that takes turns between two sizes (the
    // application frame, whose extras only two tabs show) or two states draws neither again.
    if (kept_[0].picture.isNull() || !(kept_[0].look == look)) {
        std::swap(kept_[0], kept_[1]);
    }
    Kept& now = kept_[0];
    if (now.picture.isNull() || !(now.look == look)) {
        // Drawn over in place where the size stands (a new title, another state): a new picture
        // for every change cost more in fresh memory than the drawing saved.
        const QSize pixels = size() * ratio;
        if (now.picture.size() != pixels) {
            now.picture = QPixmap(pixels);
        }
        now.picture.setDevicePixelRatio(ratio);
        now.picture.fill(Qt::transparent);
        // As a painter on the box itself starts: its font, text colour and direction (a picture's
        // painter starts with the application's).
        QStylePainter onPicture(&now.picture, this);
        onPicture.setFont(font());
        onPicture.setPen(palette().color(foregroundRole()));
        onPicture.setBackground(palette().brush(backgroundRole()));
        onPicture.setLayoutDirection(layoutDirection());
        onPicture.drawComplexControl(QStyle::CC_GroupBox, option);
        onPicture.end();
        now.look = look;
    }
    // In bands of fewer rows than Qt hands to its thread pool (it splits a blend of more than
    // some hundred rows over its threads): for a box this size the threads' wake-ups cost more
    // than the blend, and a tab switch paints every frame. At other pixel ratios than 1 the
    // picture is drawn whole, as a band's edge could fall between two pixels.
    if (ratio != 1.0) {
        painter.drawPixmap(0, 0, now.picture);
        return;
    }
    const int rows = now.picture.height();
    for (int top = 0; top < rows; top += kBandRows) {
        const int band = std::min(kBandRows, rows - top);
        painter.drawPixmap(0, top, now.picture, 0, top, now.picture.width(), band);
    }
}

} // namespace torvik
