// A label that remembers what its last few texts measure. A language switch gives every caption
// a new text, and a tab switch gives the shared frames' results the values of another core;
// QLabel lays out each new text three times to work out its size hints (for no width, no room
// and unlimited room), so switching back and forth measures the same few texts over and over.
// A word-wrapped label is also asked for its height at each width its window tries, and a page
// stack asks every page, shown or not: after a language switch the five catalog pages' selectable
// notes laid out their texts through a text document some thirty times (each at five or six
// widths), a sixth of the switch. A plain text is never taller at a greater width, so once a
// width gives the text's height at unlimited room, every greater width gives it too.
// This label keeps the hints and heights of its last texts for as long as nothing else that
// shapes them (font, style, screen density, alignment, margins, limits, …) changes.
//
// A word-wrapped plain text that is selectable measures as it would if it were not: QLabel lays
// out a selectable text through a text document, whose size hint for a long text is a narrower,
// taller box than the label's own, while its heights and its picture are the same. So a label
// can turn selectable when the mouse first reaches it (SelectableByMouse) without moving anything
// in its window, and the window pays for no text document while it is built.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QString>

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>

class QStyle;

namespace torvik {

// No Q_OBJECT: it adds no signals, and to Qt (style sheets, accessibility, findChildren) it is
// a QLabel.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // How many texts a label keeps the hints of: the four languages twice over, or a result's
    // values on the seven tabs (with four, the tabs' results pushed each other out).
    static constexpr std::size_t kRemembered = 8;
    // How many widths a text keeps its height for when it is narrower there than at unlimited
    // room (or is rich text, whose height may not fall with the width).
    static constexpr std::size_t kWidths = 4;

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
    struct Height {
        int width = 0;
        int height = 0;
    };
    // Each hint and height is worked out when first asked for.
    struct Hints {
        QString text;
        std::optional<QSize> hint;
        std::optional<QSize> minimum;
        // A plain text's height at unlimited room, and the least width known to give it.
        std::optional<int> unlimitedHeight;
        int fitsFrom = std::numeric_limits<int>::max();
        std::array<Height, kWidths> heights{};
        std::size_t heightsFilled = 0;
        std::size_t nextHeight = 0;
    };

    // What a label remembers, made when it first measures a text after remembering began.
    struct Memory {
        Shape shape;
        std::array<Hints, kRemembered> hints;
        std::size_t filled = 0;
        std::size_t next = 0;
    };

    Shape shape() const;
    Hints* measured() const;
    // A hint kept in slot, measured (measure(measuredAs())) when not known yet.
    template <typename Measure>
    QSize remembered(std::optional<QSize> Hints::*slot, const Measure& measure) const;
    // Whether the label shows its text as plain text (not rich text or Markdown).
    bool showsPlainText() const;
    // QLabel's hints and heights for the label, or for the same label without its selection
    // where that is all that gives it a text document (see above).
    QLabel& measuredAs() const;
    int measuredHeight(int width) const;

    static bool remembering_;

    mutable std::unique_ptr<Memory> memory_;
    // The label as it would be without its selection: never shown, made when first needed.
    mutable std::unique_ptr<QLabel> unselectable_;
};

} // namespace torvik
