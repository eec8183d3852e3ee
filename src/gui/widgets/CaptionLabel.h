// A label that remembers what its last few texts measure. A language switch gives every caption
// a new text, and a tab switch gives the shared frames' results the values of another core;
// QLabel lays out each new text three times to work out its size hints (for no width, no room
// and unlimited room), so switching back and forth measures the same few texts over and over.
// This label keeps the hints of its last texts for as long as nothing else that shapes them
// (font, style, screen density, alignment, margins, limits, …) changes.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QString>

#include <array>
#include <cstddef>
#include <memory>

class QStyle;

namespace torvik {

// No Q_OBJECT: it adds no signals, and to Qt (style sheets, accessibility, findChildren) it is
// a QLabel.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many texts a label keeps the hints of: the four languages twice over, or a result's
    // values on the seven tabs (with four, the tabs' results pushed each other out).
    static constexpr std::size_t kRemembered = 8;

    // Until the main window is shown, labels are built and measured once each, QLabel's own
    // hints serve, and a start pays nothing for remembering. From this call on, which the main
    // window makes when it is shown, every caption label remembers.
    static void RememberFromNowOn();

private:
    // Everything besides the text that the hints depend on.
    struct Shape {
        QFont font;
        const QStyle* style = nullptr;
        const QWidget* buddy = nullptr; // with a buddy, "&" marks a mnemonic and takes no room
        int dpi = 0;                    // a screen of another density measures text anew
        qreal pixelRatio = 1.0;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int indent = 0;
        int margin = 0;
        QMargins contents;
        int frameStyle = 0;
        int lineWidth = 0;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextInteractionFlags interaction;
        QSize minimum;
        QSize maximum;
        QSizePolicy policy;
        bool operator==(const Shape& other) const;
    };
    struct Hints {
        QString text;
        QSize hint;
        QSize minimum;
    };

    // What a label remembers, made when it first measures a text after remembering began.
    struct Memory {
        Shape shape;
        std::array<Hints, kRemembered> hints;
        std::size_t filled = 0;
        std::size_t next = 0;
    };

    Shape shape() const;
    const Hints* measured() const;

    static bool remembering_;

    mutable std::unique_ptr<Memory> memory_;
};

} // namespace torvik
