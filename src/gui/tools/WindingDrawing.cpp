#include "tools/WindingDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvik {

namespace {

constexpr double kMargin = 6.0;      // mm around and between the views
constexpr double kTextHeight = 3.5;  // mm, the dimensions' letters
constexpr double kLineSpacing = 5.5; // mm from one dimension line to the next
constexpr double kLeadLength = 8.0;  // mm the leads reach out beyond the winding

QColor CoreColour() {
    return {190, 190, 196};
}
QColor CopperColour() {
    return {184, 115, 51};
}
QColor WarningColour() {
    return {210, 30, 30};
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

WindingDrawing::WindingDrawing(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("picWinding"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize WindingDrawing::sizeHint() const {
    return {620, 420};
}

QSize WindingDrawing::minimumSizeHint() const {
    return {320, 220};
}

bool WindingDrawing::hasWinding() const {
    return layout_.verdict == RingWindingLayout::Verdict::OneLayer ||
           layout_.verdict == RingWindingLayout::Verdict::Layers;
}

void WindingDrawing::showWinding(const RingWindingLayout& layout, const CoreDimensions& millimetres,
                                 const WindingSheetTexts& texts) {
    layout_ = layout;
    millimetres_ = millimetres;
    texts_ = texts;
    update();
}

WindingDrawing::Frame WindingDrawing::frame() const {
    Frame f;
    const int layers = std::max<int>(1, static_cast<int>(layout_.turnsPerLayer.size()));
    const double wire = layout_.wireMm;
    const double build = wire * layers; // how far the winding stands off the core
    f.topRadius = millimetres_.outerDiameterMm / 2.0 + build + kLeadLength;
    const double captionRoom = kTextHeight + 2.0;
    f.topCentre = QPointF(kMargin + f.topRadius, kMargin + captionRoom + f.topRadius);
    // The section: the axis, the hole's half, the core's section and the winding around it.
    const double ringWidth = (millimetres_.outerDiameterMm - millimetres_.innerDiameterMm) / 2.0;
    const double sectionLeft = f.topCentre.x() + f.topRadius + kMargin;
    const double sectionHeight = layout_.heightMm + 2.0 * build;
    f.sectionCorner = QPointF(sectionLeft + millimetres_.innerDiameterMm / 2.0,
                              f.topCentre.y() + sectionHeight / 2.0 - build);
    const double sectionRight = f.sectionCorner.x() + ringWidth + build + kMargin;
    f.textTop = kMargin + captionRoom + 2.0 * f.topRadius + kMargin;
    const double textHeight = kLineSpacing * static_cast<double>(texts_.dimensions.size() + 1);
    f.sheet = QSizeF(std::max(sectionRight, 120.0), f.textTop + textHeight + kMargin);
    return f;
}

QSizeF WindingDrawing::sheetMillimetres() const {
    return hasWinding() ? frame().sheet : QSizeF();
}

void WindingDrawing::paintSheet(QPainter& painter, double unitsPerMm, bool paper) const {
    if (!hasWinding()) {
        return;
    }
    const Frame f = frame();
    const auto at = [unitsPerMm](double xMm, double yMm) {
        return QPointF(xMm * unitsPerMm, yMm * unitsPerMm);
    };
    const auto scaled = [unitsPerMm](double mm) { return mm * unitsPerMm; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(scaled(kTextHeight)))));
    painter.setFont(font);
    painter.setPen(Qt::black);

    // Top view: the ring, then each layer's paths over the core, then the wires in the hole and
    // outside, the upper layers over the lower ones.
    const QPointF centre = at(f.topCentre.x(), f.topCentre.y());
    const double outer = millimetres_.outerDiameterMm / 2.0;
    const double inner = millimetres_.innerDiameterMm / 2.0;
    QPainterPath ring;
    ring.addEllipse(centre, scaled(outer), scaled(outer));
    ring.addEllipse(centre, scaled(inner), scaled(inner));
    ring.setFillRule(Qt::OddEvenFill);
    painter.setPen(QPen(Qt::black, std::max(1.0, scaled(0.2))));
    painter.setBrush(CoreColour());
    painter.drawPath(ring);
    const double wire = layout_.wireMm;
    const auto polar = [&](double radius, double degrees) {
        const double a = Radians(degrees);
        return centre + QPointF(scaled(radius) * std::cos(a), -scaled(radius) * std::sin(a));
    };
    for (const DrawnTurn& turn : layout_.turns) {
        const QColor colour = turn.layer == 0 ? CopperColour() : WarningColour();
        QPen path(colour, std::max(1.0, scaled(wire)), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(path);
        painter.drawLine(polar(turn.innerRadiusMm, turn.angleDegrees),
                         polar(turn.outerRadiusMm, turn.angleDegrees));
    }
    painter.setPen(QPen(Qt::black, std::max(0.5, scaled(0.1))));
    for (const DrawnTurn& turn : layout_.turns) {
        painter.setBrush(turn.layer == 0 ? CopperColour() : WarningColour());
        const double r = scaled(wire / 2.0);
        painter.drawEllipse(polar(turn.innerRadiusMm, turn.angleDegrees), r, r);
        painter.drawEllipse(polar(turn.outerRadiusMm, turn.angleDegrees), r, r);
    }
    // The leads, from the first and the last turn out through the gap.
    if (!layout_.turns.empty()) {
        QPen lead(CopperColour(), std::max(1.0, scaled(wire)), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(lead);
        for (const DrawnTurn* turn : {&layout_.turns.front(), &layout_.turns.back()}) {
            painter.drawLine(polar(turn->outerRadiusMm, turn->angleDegrees),
                             polar(turn->outerRadiusMm + kLeadLength, turn->angleDegrees));
        }
    }
    painter.setPen(Qt::black);
    painter.drawText(at(kMargin, kMargin + kTextHeight), texts_.topView);

    // Section: the axis, the core's section, and the wire around it layer by layer.
    const double ringWidth = outer - inner;
    const QPointF corner = at(f.sectionCorner.x(), f.sectionCorner.y());
    const double sectionTop = f.sectionCorner.y() - layout_.heightMm;
    painter.setPen(QPen(Qt::black, std::max(0.5, scaled(0.15)), Qt::DashDotLine));
    const double axis = f.sectionCorner.x() - inner;
    const double build = wire * static_cast<double>(layout_.turnsPerLayer.size());
    painter.drawLine(at(axis, sectionTop - build - 2.0),
                     at(axis, f.sectionCorner.y() + build + 2.0));
    painter.setPen(QPen(Qt::black, std::max(1.0, scaled(0.2))));
    painter.setBrush(CoreColour());
    painter.drawRect(QRectF(at(f.sectionCorner.x(), sectionTop), corner + at(ringWidth, 0.0)));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t layer = 0; layer < layout_.turnsPerLayer.size(); ++layer) {
        const double offset = (static_cast<double>(layer) + 0.5) * wire;
        const QRectF around(
            at(f.sectionCorner.x() - offset, sectionTop - offset),
            at(f.sectionCorner.x() + ringWidth + offset, f.sectionCorner.y() + offset));
        painter.setPen(
            QPen(layer == 0 ? CopperColour() : WarningColour(), std::max(1.0, scaled(wire))));
        painter.drawRoundedRect(around, scaled(offset), scaled(offset));
    }
    painter.setPen(Qt::black);
    painter.drawText(at(f.topCentre.x() + f.topRadius + kMargin, kMargin + kTextHeight),
                     texts_.section);

    // The dimensions, and on paper the scale.
    double y = f.textTop + kTextHeight;
    for (const QString& line : texts_.dimensions) {
        painter.drawText(at(kMargin, y), line);
        y += kLineSpacing;
    }
    if (paper) {
        painter.drawText(at(kMargin, y), texts_.scale);
    }
    painter.restore();
}

void WindingDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!hasWinding()) {
        return;
    }
    const QSizeF sheet = sheetMillimetres();
    const double scale = std::min(width() / sheet.width(), height() / sheet.height());
    painter.translate((width() - sheet.width() * scale) / 2.0,
                      (height() - sheet.height() * scale) / 2.0);
    paintSheet(painter, scale, false);
}

} // namespace torvik
