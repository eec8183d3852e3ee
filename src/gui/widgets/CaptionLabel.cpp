/*
 * Keeps a label's size hints and heights per text, so that a text seen again is not laid out
 * again. Every measurement first asks measured() for the current text's slot in a ring of
 * kRemembered. Before RememberFromNowOn(), or while a picture is shown, it gets nullptr and QLabel
 * measures each time. A slot holds only while shape() equals the snapshot stored with the ring,
 * and any difference empties the ring. remembered() fills the hint slots when first asked,
 * heightForWidth() keeps a few widths plus a cut-off width, and measuredAs() measures a selectable
 * wrapped plain text through a hidden twin instead.
 */
#include "widgets/CaptionLabel.h"

#include <QTextDocument>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace torvik {

// Shared by every caption label; nothing here ever sets it back to false.
bool CaptionLabel::remembering_ = false;

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {}

void CaptionLabel::RememberFromNowOn() {
    remembering_ = true;
}

bool CaptionLabel::Shape::operator==(const Shape& other) const {
    return style == other.style && buddy == other.buddy && dpi == other.dpi &&
           pixelRatio == other.pixelRatio && alignment == other.alignment &&
           wordWrap == other.wordWrap && indent == other.indent && margin == other.margin &&
           contents == other.contents && frameStyle == other.frameStyle &&
           lineWidth == other.lineWidth && format == other.format &&
           interaction == other.interaction && minimum == other.minimum &&
           maximum == other.maximum && policy == other.policy && font == other.font;
}

CaptionLabel::Shape CaptionLabel::shape() const {
    return {font(),
            style(),
            buddy(),
            logicalDpiY(),
            devicePixelRatio(),
            alignment(),
            wordWrap(),
            indent(),
            margin(),
            contentsMargins(),
            frameStyle(),
            lineWidth(),
            textFormat(),
            textInteractionFlags(),
            minimumSize(),
            maximumSize(),
            sizePolicy()};
}

// Finds the slot for the current text or claims one. A changed shape resets filled and next to
// zero, so the older slots can no longer be found and are overwritten in order. Example: with
// filled 8 and next 7, a new text takes slot 7, next wraps to 0 and filled stays at 8.
CaptionLabel::Hints* CaptionLabel::measured() const {
    // A picture instead of a text is measured by QLabel every time.
    if (!remembering_ || !pixmap().isNull()) {
        return nullptr;
    }
    if (!memory_) {
        memory_ = std::make_unique<Memory>();
        memory_->shape = shape();
    } else if (Shape now = shape(); !(now == memory_->shape)) {
        memory_->shape = std::move(now);
        memory_->filled = 0;
        memory_->next = 0;
    }
    Memory& memory = *memory_;
    const QString current = text();
    for (std::size_t i = 0; i < memory.filled; ++i) {
        if (memory.hints[i].text == current) {
            return &memory.hints[i];
        }
    }
    // The oldest remembered text makes room.
    Hints& slot = memory.hints[memory.next];
    // Clearing the reused slot drops the evicted text's hints and heights, which would be wrong
    // for the new text.
    slot = Hints{};
    slot.text = current;
    memory.next = (memory.next + 1) % kRemembered;
    memory.filled = std::min(memory.filled + 1, kRemembered);
    return &slot;
}

QLabel& CaptionLabel::measuredAs() const {
    const Qt::TextInteractionFlags selection =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    const Qt::TextInteractionFlags interaction = textInteractionFlags();
    // A style sheet may pick this label by its name or its parents, which a twin has not.
    const bool documentForSelectionOnly = wordWrap() && (interaction & selection) &&
                                          !(interaction & ~selection) && showsPlainText() &&
                                          buddy() == nullptr && !testAttribute(Qt::WA_StyleSheet);
    auto& self = const_cast<CaptionLabel&>(*this);
    if (!documentForSelectionOnly) {
        return self;
    }
    if (!unselectable_) {
        // It has no parent, is owned only by unselectable_ and is never shown. It is never given
        // the label's interaction flags, which is what sets it apart from the label.
        unselectable_ = std::make_unique<QLabel>();
        unselectable_->setWordWrap(true);
    }
    QLabel& twin = *unselectable_;
    // Everything that shapes the hints; each setter returns at once when nothing changes.
    if (twin.screen() != screen()) {
        twin.setScreen(screen());
    }
    if (twin.style() != style()) {
        twin.setStyle(style());
    }
    twin.setFont(font());
    twin.setAlignment(alignment());
    twin.setIndent(indent());
    twin.setMargin(margin());
    twin.setContentsMargins(contentsMargins());
    twin.setFrameStyle(frameStyle());
    twin.setLineWidth(lineWidth());
    twin.setMidLineWidth(midLineWidth());
    twin.setTextFormat(textFormat());
    twin.setMinimumSize(minimumSize());
    twin.setMaximumSize(maximumSize());
    twin.setSizePolicy(sizePolicy());
    twin.setText(text());
    return twin;
}

template <typename Measure>
QSize CaptionLabel::remembered(std::optional<QSize> Hints::*slot, const Measure& measure) const {
    // When the slot pointer is null, nothing is kept: the size is measured and returned without
    // being stored.
    Hints* hints = measured();
    if (hints != nullptr && (hints->*slot)) {
        return *(hints->*slot);
    }
    const QSize size = measure(measuredAs());
    if (hints != nullptr) {
        hints->*slot = size;
    }
    return size;
}

// QLabel's own hint for this label itself (not through the override), the twin's otherwise.
QSize CaptionLabel::sizeHint() const {
    return remembered(&Hints::hint, [this](const QLabel& label) {
        // Calling QLabel::sizeHint qualified on the label itself keeps the call from dispatching
        // back into this override, which would recurse without end.
        return &label == this ? QLabel::sizeHint() : label.sizeHint();
    });
}

QSize CaptionLabel::minimumSizeHint() const {
    return remembered(&Hints::minimum, [this](const QLabel& label) {
        return &label == this ? QLabel::minimumSizeHint() : label.minimumSizeHint();
    });
}

bool CaptionLabel::showsPlainText() const {
    switch (textFormat()) {
    case Qt::PlainText:
        return true;
    case Qt::AutoText:
        // For AutoText the answer depends on the current text, through Qt's guess at rich text.
        return !Qt::mightBeRichText(text());
    default:
        return false;
    }
}

int CaptionLabel::measuredHeight(int width) const {
    const QLabel& label = measuredAs();
    // This uses the same split as sizeHint: the qualified call keeps the label from recursing into
    // its own heightForWidth.
    return &label == this ? QLabel::heightForWidth(width) : label.heightForWidth(width);
}

int CaptionLabel::heightForWidth(int width) const {
    Hints* hints = measured();
    // A negative width asks QLabel to choose one.
    if (hints == nullptr || width < 0) {
        return measuredHeight(width);
    }
    // fitsFrom stays at the int maximum until a plain text meets its unlimited height, and
    // unlimitedHeight is already set by then. Example: an unlimited height of 40 first met at
    // width 300 sets fitsFrom to 300, and width 420 then returns 40 unmeasured. A later match can
    // only be narrower, so fitsFrom only falls.
    if (width >= hints->fitsFrom) {
        return *hints->unlimitedHeight;
    }
    const auto known = hints->heights.begin();
    const auto end = known + static_cast<std::ptrdiff_t>(hints->heightsFilled);
    const auto found =
        std::find_if(known, end, [width](const Height& entry) { return entry.width == width; });
    if (found != end) {
        return found->height;
    }
    const int height = measuredHeight(width);
    // Rich text skips the cut-off, because a wider width is not known to keep its height, so each
    // new width goes into the ring.
    if (showsPlainText()) {
        if (!hints->unlimitedHeight) {
            hints->unlimitedHeight = measuredHeight(QWIDGETSIZE_MAX);
        }
        if (height == *hints->unlimitedHeight) {
            hints->fitsFrom = width;
            return height;
        }
    }
    // The ring has kWidths entries, so the fifth distinct width overwrites the first. Widths that
    // reach the cut-off never enter it.
    hints->heights[hints->nextHeight] = {width, height};
    hints->nextHeight = (hints->nextHeight + 1) % kWidths;
    hints->heightsFilled = std::min(hints->heightsFilled + 1, kWidths);
    return height;
}

} // namespace torvik
