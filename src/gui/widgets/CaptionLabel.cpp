#include "widgets/CaptionLabel.h"

#include <QEvent>

#include <algorithm>

namespace torvik {

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {}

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
    if (!pixmap().isNull()) {
        return nullptr;
    }
    if (Shape now = shape(); !(now == shape_)) {
        shape_ = std::move(now);
        filled_ = 0;
        next_ = 0;
    }
    const QString current = text();
    for (std::size_t i = 0; i < filled_; ++i) {
        if (hints_[i].text == current) {
            return &hints_[i];
        }
    }
    // QLabel's own hints for this text, the oldest remembered text making room for them.
    Hints& slot = hints_[next_];
    slot.minimum = QLabel::minimumSizeHint();
    slot.hint = QLabel::sizeHint();
    slot.text = current;
    next_ = (next_ + 1) % kRemembered;
    filled_ = std::min(filled_ + 1, kRemembered);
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

void CaptionLabel::changeEvent(QEvent* event) {
    // Fonts and styles are compared on every look-up; this only frees the old hints early.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        filled_ = 0;
        next_ = 0;
    }
    QLabel::changeEvent(event);
}

} // namespace torvik
