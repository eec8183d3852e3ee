// A label that remembers what its last few texts measure. A language switch gives every caption
// a new text, and QLabel lays out each new text three times to work out its size hints (for no
// width, no room and unlimited room); switching back and forth between languages then measures
// the same few texts over and over. This label keeps the hints of its last texts for as long as
// nothing else that shapes them (font, style, screen density, alignment, margins, limits, …)
// changes.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QString>

#include <array>
#include <cstddef>

class QStyle;

namespace torvik {

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How many texts a label keeps the hints of: one per language.
    static constexpr std::size_t kRemembered = 4;

protected:
    void changeEvent(QEvent* event) override;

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

    Shape shape() const;
    const Hints* measured() const;

    mutable Shape shape_;
    mutable std::array<Hints, kRemembered> hints_;
    mutable std::size_t filled_ = 0;
    mutable std::size_t next_ = 0;
};

} // namespace torvik
