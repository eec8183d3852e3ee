#include "widgets/FrameBox.h"

#include <QMainWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QStackedWidget>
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

// Rows drawn at a time: Qt 6 splits a fill or blend of 96 rows or more over its thread pool, and
// for a group box the threads' wake-ups cost more than the work (a tab switch or a language switch
// paints every frame; on a two-core machine each wake-up was worth some hundred thousand
// instructions). The most rows a band can have without it.
constexpr int kBandRows = 95;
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

// Whether a widget between the box and the one that fills the background draws nothing of its
// own: the first of Qt's classes it is made from is a plain widget, a frame without a frame, a
// page stack or a main window. (The program's own classes on such a base, its pages and
// windows, draw nothing either; the one that draws, the winding drawing, holds no boxes.)
bool DrawsNothingOfItsOwn(const QWidget& widget) {
    if (widget.testAttribute(Qt::WA_StyledBackground)) {
        return false;
    }
    const QMetaObject* kind = widget.metaObject();
    while (kind != nullptr && kind->className()[0] != 'Q') {
        kind = kind->superClass();
    }
    if (kind == &QWidget::staticMetaObject || kind == &QMainWindow::staticMetaObject) {
        return true;
    }
    if (kind == &QFrame::staticMetaObject || kind == &QStackedWidget::staticMetaObject) {
        return static_cast<const QFrame&>(widget).frameShape() == QFrame::NoFrame;
    }
    return false;
}

// The colour the box stands on, where it is one solid colour: the background of the nearest
// widget that fills its own (a window, or one that fills it itself), if none between draws
// anything. Otherwise transparent: the box cannot know what lies under it.
QRgb SolidBelow(const QWidget& box) {
    for (const QWidget* widget = box.parentWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (!DrawsNothingOfItsOwn(*widget)) {
            return 0;
        }
        if (widget->isWindow() || widget->autoFillBackground()) {
            if (widget->testAttribute(Qt::WA_TranslucentBackground) ||
                widget->testAttribute(Qt::WA_NoSystemBackground)) {
                return 0;
            }
            const QBrush& brush = widget->palette().brush(widget->backgroundRole());
            if (brush.style() != Qt::SolidPattern || !brush.isOpaque()) {
                return 0;
            }
            return brush.color().rgba();
        }
    }
    return 0;
}

// Whether the style draws a group box's frame the same whatever its title says, the title only
// on top of it: Fusion does (it leaves room above the frame for a title, or less room where
// there is none). Other styles may break the frame's line behind the title.
bool TitleApartFromFrame(const QStyle& style) {
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace

FrameBox::StyleInput FrameBox::styleInput(const QStyleOptionGroupBox& option) const {
    return {option.text,
            font().key(),
            style(),
            static_cast<int>(option.state),
            static_cast<int>(option.subControls),
            static_cast<int>(option.features),
            static_cast<int>(option.textAlignment),
            option.lineWidth,
            option.midLineWidth,
            option.direction};
}

QSize FrameBox::minimumSizeHint() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const TitleRoom::Key key{styleInput(option), logicalDpiY()};
    auto known = std::find_if(titles_.begin(), titles_.end(), [&key](const TitleRoom& room) {
        return room.needs.isValid() && room.key == key;
    });
    if (known == titles_.end()) {
        // Worked out as QGroupBox works it out.
        const QFontMetrics metrics = fontMetrics();
        int width = metrics.horizontalAdvance(option.text) + metrics.horizontalAdvance(u' ');
        int height = metrics.height();
        if (isCheckable()) {
            width += style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
            width += style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
            height =
                std::max(height, style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this));
        }
        known = titles_.end() - 1; // the one asked about longest ago makes room
        *known = TitleRoom{key, style()->sizeFromContents(QStyle::CT_GroupBox, &option,
                                                          QSize(width, height), this)};
    }
    std::rotate(titles_.begin(), known, known + 1);
    return titles_.front().needs.expandedTo(QWidget::minimumSizeHint());
}

void FrameBox::startPicture(QPixmap& picture, QStylePainter& painter, QRgb below, qreal ratio,
                            bool clear) const {
    // Drawn over in place where the size stands (a new title, another state): a new picture for
    // every change cost more in fresh memory than the drawing saved. A new picture as well where
    // it goes from transparent to a colour: once it has had an alpha channel it would keep it,
    // and be blended.
    const QSize pixels = size() * ratio;
    if (picture.size() != pixels || (below != 0 && picture.hasAlphaChannel())) {
        picture = QPixmap(pixels);
    }
    picture.setDevicePixelRatio(ratio);
    // (A new picture has no alpha channel until it is filled with a transparent colour.)
    if (clear || (below == 0 && !picture.hasAlphaChannel())) {
        picture.fill(below != 0 ? QColor::fromRgba(below) : QColor(Qt::transparent));
    }
    // As a painter on the box itself starts: its font, text colour and direction (a picture's
    // painter starts with the application's).
    painter.begin(&picture, const_cast<FrameBox*>(this));
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setLayoutDirection(layoutDirection());
}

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
    const auto drawBox = [&](QStylePainter& on, bool withTitle) {
        QStyleOptionGroupBox frameOnly = option;
        frameOnly.text.clear();
        frameOnly.subControls &= ~(QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox);
        const int headingRows =
            std::max(fontMetrics().height(),
                     style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this)) +
            kHeadingMargin;
        InBands(on, size(), ratio, [&](int top) {
            on.drawComplexControl(QStyle::CC_GroupBox,
                                  withTitle && top < headingRows ? option : frameOnly);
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
        drawBox(painter, true);
        return;
    }
    // On a solid colour the picture is drawn over that colour and copied without blending.
    const QRgb below = SolidBelow(*this);
    const Look look{size(),
                    ratio,
                    below,
                    styleInput(option),
                    option.palette.cacheKey(),
                    static_cast<int>(option.activeSubControls),
                    option.textColor.rgba()};
    // The look before this one is kept too: a box that takes turns between two sizes (the
    // application frame, whose extras only two tabs show) or two states draws neither again.
    if (kept_[0].picture.isNull() || !(kept_[0].look == look)) {
        std::swap(kept_[0], kept_[1]);
    }
    Kept& now = kept_[0];
    if (now.picture.isNull() || !(now.look == look)) {
        const bool titleApart = TitleApartFromFrame(*style());
        QStylePainter onPicture;
        // (Where the frame's picture is copied in, it covers every pixel.)
        startPicture(now.picture, onPicture, below, ratio, !titleApart);
        if (titleApart) {
            // The frame comes from its own picture, which a new title (a language switch) leaves
            // as it is: only the title is drawn.
            Look frameLook = look;
            frameLook.input.title = look.input.title.isEmpty() ? QString() : QStringLiteral("-");
            frameLook.input.textAlignment = 0;
            frameLook.textColor = 0;
            // The frames of the last few looks are kept, the one used last first: the four
            // languages give a box four sizes.
            auto frame = std::find_if(frames_.begin(), frames_.end(), [&](const Kept& kept) {
                return !kept.picture.isNull() && kept.look == frameLook;
            });
            if (frame == frames_.end()) {
                frame = frames_.end() - 1; // the one used longest ago makes room
                QStylePainter onFrame;
                startPicture(frame->picture, onFrame, below, ratio, true);
                drawBox(onFrame, false);
                onFrame.end();
                frame->look = frameLook;
            }
            std::rotate(frames_.begin(), frame, frame + 1);
            const QPixmap& framePicture = frames_.front().picture;
            onPicture.setCompositionMode(QPainter::CompositionMode_Source);
            InBands(onPicture, size(), ratio,
                    [&](int) { onPicture.drawPixmap(0, 0, framePicture); });
            onPicture.setCompositionMode(QPainter::CompositionMode_SourceOver);
            QStyleOptionGroupBox titleOnly = option;
            titleOnly.subControls &= QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxCheckBox;
            onPicture.drawComplexControl(QStyle::CC_GroupBox, titleOnly);
        } else {
            drawBox(onPicture, true);
        }
        onPicture.end();
        now.look = look;
    }
    InBands(painter, size(), ratio, [&](int) { painter.drawPixmap(0, 0, now.picture); });
}

} // namespace torvik
