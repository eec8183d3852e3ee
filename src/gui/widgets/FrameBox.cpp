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

namespace {

// Rows drawn at a time: Qt splits a fill or blend of more than some hundred rows over its thread
// pool, and for a group box the threads' wake-ups cost more than the work (a tab switch or a
// language switch paints every frame; on this machine each wake-up was worth some hundred
// thousand instructions).
constexpr int kBandRows = 64;
// Rows below the title's line height (or the check box's) that the title's band still counts:
// a style's margin around the title and its focus frame.
constexpr int kHeadingMargin = 12;

// Draws in bands of kBandRows rows, each clipped to its band, where the pixel ratio is 1; at
// other ratios whole, as a band's edge could fall between two pixels. draw(top) is told where
// its band starts (-1: the whole).
template <typename Draw>
void InBands(QPainter& painter, const QSize& size, qreal ratio, const Draw& draw) {
    if (ratio != 1.0 || size.height() <= kBandRows) {
        draw(-1);
        return;
    }
    for (int top = 0; top < size.height(); top += kBandRows) {
        painter.setClipRect(QRect(0, top, size.width(), std::min(kBandRows, size.height() - top)));
        draw(top);
    }
    painter.setClipping(false);
}

} // namespace

void FrameBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The box as the style draws it, in bands; a band below the title draws the frame alone:
    // measuring and shaping the title for every band cost more than the bands saved. (Only
    // where the box is drawn, not where its picture is.)
    const auto drawBox = [&](QStylePainter& on) {
        QStyleOptionGroupBox frameOnly = option;
        frameOnly.text.clear();
        frameOnly.subControls &= ~(QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox);
        const int headingRows =
            std::max(fontMetrics().height(),
                     style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this)) +
            kHeadingMargin;
        InBands(on, size(), ratio, [&](int top) {
            on.drawComplexControl(QStyle::CC_GroupBox, top < headingRows ? option : frameOnly);
        });
    };
    // Right to left the picture's title came out a fraction of a pixel off where the style draws
    // it (none of the program's languages is written so): such a box draws itself as it is.
    // The first paint draws the box as it is: the picture pays off from the second, and a box
    // painted once (every box as the program starts, before anything in it changes) would hold
    // it for nothing, a few hundred kilobytes for the main window's boxes.
    const bool firstPaint = !paintedBefore_;
    paintedBefore_ = true;
    if (firstPaint || isRightToLeft()) {
        drawBox(painter);
        return;
    }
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
        drawBox(onPicture);
        onPicture.end();
        now.look = look;
    }
    InBands(painter, size(), ratio, [&](int) { painter.drawPixmap(0, 0, now.picture); });
}

} // namespace torvik
