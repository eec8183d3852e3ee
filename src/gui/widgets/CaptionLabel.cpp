#include "widgets/CaptionLabel.h"

#include <algorithm>
#include <utility>

namespace torvik {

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

const CaptionLabel::Hints* CaptionLabel::measured() const {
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
    // QLabel's own hints for this text, the oldest remembered text making room for them.
    Hints& slot = memory.hints[memory.next];
    slot.minimum = QLabel::minimumSizeHint();
    slot.hint = QLabel::sizeHint();
    slot.text = current;
    memory.next = (memory.next + 1) % kRemembered;
    memory.filled = std::min(memory.filled + 1, kRemembered);
    return &slot;
}

QSize CaptionLabel::sizeHint() const {
    const Hints* hints = measured();
    return hints != nullptr ? hints->hint : QLabel::sizeHint();
}

QSize CaptionLabel::minimumSizeHint() const {
    const Hints* hints = measured();
    return hints != nullptr ? hints->minimum : QLabel::minimumSizeHint();
}

} // namespace torvik
