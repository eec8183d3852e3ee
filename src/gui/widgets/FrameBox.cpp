#include "widgets/FrameBox.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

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
    if (picture_.isNull() || !(look == look_)) {
        // Drawn over in place where the size stands (a new title, another state): a new picture
        // for every change cost more in fresh memory than the drawing saved.
        const QSize pixels = size() * ratio;
        if (picture_.size() != pixels) {
            picture_ = QPixmap(pixels);
        }
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        // As a painter on the box itself starts: its font, text colour and direction (a picture's
        // painter starts with the application's).
        QStylePainter onPicture(&picture_, this);
        onPicture.setFont(font());
        onPicture.setPen(palette().color(foregroundRole()));
        onPicture.setBackground(palette().brush(backgroundRole()));
        onPicture.setLayoutDirection(layoutDirection());
        onPicture.drawComplexControl(QStyle::CC_GroupBox, option);
        onPicture.end();
        look_ = look;
    }
    painter.drawPixmap(0, 0, picture_);
}

} // namespace torvik
