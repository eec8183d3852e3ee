// The program's group box: a QGroupBox that keeps the picture of its frame and title. A group box
// paints them whole whenever a control inside it is repainted (a result label with a new value,
// a tab switch giving the frames another core's results), and measuring and drawing the title
// was the dearest part of such a repaint. The picture is drawn at the second paint (the first
// draws the box as it is) and again when anything it shows changes: size, title, font, palette,
// style, state (enabled, hovered, checked) or pixel ratio; the picture of the look before is kept
// as well, for boxes that take turns between two.
// Where the style draws the frame the same whatever the title says (Fusion), the frame alone is
// kept too, for the last four sizes and states: a language switch gives every box a new title and
// often a new size, one per language, and drawing the frame (a border picture stretched in nine
// pieces) was the dearest part of a switch; a new title is then only drawn over the frame.
// Where the box stands on one solid colour (the window's, with nothing between that draws), its
// pictures are opaque and copied without blending.
// Painted on anything but the screen's raster (a PDF, a printer, an SVG) the box draws itself as
// any group box does, so that exports keep their frames and titles as vectors and text; so it
// does right to left.
#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QStyleOption>
#include <QStylePainter>

#include <array>

namespace torvik {

class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FrameBox(QWidget* parent = nullptr);
    explicit FrameBox(const QString& title, QWidget* parent = nullptr);

    // As QGroupBox's, with what the title needs remembered.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the style draws the box and measures its title from, besides its size and colours.
    struct StyleInput {
        QString title;
        QString font;
        const QStyle* style = nullptr;
        int state = 0;
        int subControls = 0;
        int features = 0;
        int textAlignment = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const StyleInput&) const = default;
    };
    StyleInput styleInput(const QStyleOptionGroupBox& option) const;

    // What the picture was drawn from.
    struct Look {
        QSize size;
        qreal pixelRatio = 0.0;
        // The solid colour under the box, or 0 where the picture is transparent.
        QRgb below = 0;
        StyleInput input;
        qint64 palette = 0;
        int activeSubControls = 0;
        QRgb textColor = 0;
        bool operator==(const Look&) const = default;
    };

    struct Kept {
        QPixmap picture;
        Look look;
    };
    // Makes a picture of the box's size ready to be drawn on, and clears it (transparent, or
    // the colour below) if asked to.
    void startPicture(QPixmap& picture, QStylePainter& painter, QRgb below, qreal ratio,
                      bool clear) const;

    // The picture shown last first, then the one before it.
    std::array<Kept, 2> kept_;
    // The frame without its title, where the style draws the two apart, for the last few looks.
    std::array<Kept, 4> frames_;
    bool paintedBefore_ = false;

    // What a title needs, and everything besides its text that decides it (a check box shows
    // in the sub-controls).
    struct TitleRoom {
        struct Key {
            StyleInput input;
            int dpi = 0;
            bool operator==(const Key&) const = default;
        };
        Key key;
        QSize needs;
    };
    // The last few titles, the one asked about last first: a layout asks for the box's least
    // size many times over, and Qt measures the title anew each time.
    mutable std::array<TitleRoom, 4> titles_;
};

} // namespace torvik
