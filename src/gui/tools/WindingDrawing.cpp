/*
 * Paints a to-scale sheet of either a ring-core winding or an air coil. All geometry is held in
 * millimetres and is multiplied by a units-per-millimetre factor only when drawn. showWinding and
 * showSolenoid store a layout and its texts, and each clears the other kind, so whether solenoid_
 * holds a value decides which sheet is drawn. sheetMillimetres sizes the sheet through frame() or
 * solenoidSheet(), and paintSheet draws it at any scale. paintEvent fits the sheet into the
 * widget, while exporters and printing pass their own device units per millimetre with paper set.
 */
#include "tools/WindingDrawing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvik {

namespace {

// These layout constants are in millimetres at 1:1. frame() and solenoidSheet() reserve room with
// the same values the painting uses, so changing one moves the sheet's size and the drawing
// together.
constexpr double kMargin = 6.0;      // mm around and between the views
constexpr double kTextHeight = 3.5;  // mm, the dimensions' letters
constexpr double kLineSpacing = 5.5; // mm from one dimension line to the next
constexpr double kLeadLength = 8.0;  // mm the leads reach out beyond the winding

// Fills the core in both views. Copper marks the first layer's wire and the leads.
QColor CoreColour() {
    return {190, 190, 196};
}
QColor CopperColour() {
    return {184, 115, 51};
}
// Light enough to be seen on a dark desktop's background too.
QColor WarningColour() {
    return {230, 50, 50};
}

// Converts degrees to radians for std::cos and std::sin in paintSheet's polar lambda.
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// A dimension line between two points with arrowheads at both ends and its label beside the
// middle (above a horizontal line, right of a vertical one).
void DimensionLine(QPainter& painter, QPointF from, QPointF to, const QString& label,
                   double arrow) {
    painter.drawLine(from, to);
    // along is the unit vector from `from` to `to`, and across is that vector turned a quarter.
    // Each arrowhead is a triangle with its tip on an end and its base `arrow` back along the
    // line, arrow/3 to either side. With arrow at 2 units, the head is 2 long and about 1.33 wide.
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    for (const auto& [tip, direction] : {std::pair(from, along), std::pair(to, -along)}) {
        const QPointF back = tip + direction * arrow;
        const QPointF head[] = {tip, back + across * (arrow / 3.0), back - across * (arrow / 3.0)};
        painter.drawPolygon(head, 3);
    }
    const QPointF middle = (from + to) / 2.0;
    // The line counts as horizontal when its x component outweighs its y. The label is offset by
    // fractions of the arrow size, so it scales with the drawing.
    const bool horizontal = std::abs(along.x()) > std::abs(along.y());
    painter.drawText(horizontal ? middle + QPointF(-arrow, -arrow / 2.0)
                                : middle + QPointF(arrow / 2.0, arrow / 3.0),
                     label);
}

} // namespace

WindingDrawing::WindingDrawing(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("picWinding"));
    // paintEvent fills the whole rect with the Base colour first, so Qt need not erase the
    // background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize WindingDrawing::sizeHint() const {
    return {620, 420};
}

QSize WindingDrawing::minimumSizeHint() const {
    return {320, 220};
}

// When an air coil is set, its verdict alone decides. Otherwise only the ring layout's OneLayer
// and Layers verdicts count, and any other verdict leaves sheetMillimetres empty and paintSheet
// drawing nothing.
bool WindingDrawing::hasWinding() const {
    if (solenoid_) {
        return solenoid_->verdict == SolenoidLayout::Verdict::SideBySide ||
               solenoid_->verdict == SolenoidLayout::Verdict::Overlapping;
    }
    return layout_.verdict == RingWindingLayout::Verdict::OneLayer ||
           layout_.verdict == RingWindingLayout::Verdict::Layers;
}

void WindingDrawing::showSolenoid(const SolenoidLayout& layout, double diameterMm,
                                  const WindingSheetTexts& texts) {
    // Clearing layout_ and filling solenoid_ sends every later call down the solenoid branch until
    // showWinding resets it.
    layout_ = {};
    solenoid_ = layout;
    solenoidDiameterMm_ = diameterMm;
    texts_ = texts;
    update();
}

QSizeF WindingDrawing::solenoidSheet() const {
    // Must only be called while solenoid_ holds a value. Example: wire 1, pitch 1.2, 10 drawn
    // turns and diameter 20 give views of 6+12+1+6+21+6 = 52 mm, which is widened to the 120 mm
    // minimum. With three dimension lines the height is 6+3.5+2+21+6+22+6 = 66.5 mm; the extra
    // text line is room for the paper-only scale note.
    const double wire = solenoid_->wireMm;
    const double length = solenoid_->pitchMm * solenoid_->drawnTurns;
    const double height = solenoidDiameterMm_ + wire;
    const double views = kMargin + length + wire + kMargin + height + kMargin;
    const double textHeight = kLineSpacing * static_cast<double>(texts_.dimensions.size() + 1);
    return {std::max(views, 120.0),
            kMargin + kTextHeight + 2.0 + height + kMargin + textHeight + kMargin};
}

void WindingDrawing::paintSolenoid(QPainter& painter, double unitsPerMm, bool paper) const {
    const QColor ink = inkColour(paper);
    const auto at = [unitsPerMm](double xMm, double yMm) {
        return QPointF(xMm * unitsPerMm, yMm * unitsPerMm);
    };
    const auto scaled = [unitsPerMm](double mm) { return mm * unitsPerMm; };
    const SolenoidLayout& coil = *solenoid_;
    const double wire = coil.wireMm;
    const double diameter = solenoidDiameterMm_;
    const double pitch = coil.pitchMm;
    const QColor copper =
        coil.verdict == SolenoidLayout::Verdict::Overlapping ? WarningColour() : CopperColour();
    const double top = kMargin + kTextHeight + 2.0 + wire / 2.0; // the upper wires' centres
    // start puts the first wire's centre half a wire in from the margin, so the edge of its
    // section lies on the margin.
    const double start = kMargin + wire / 2.0;
    // Side: the coil's outline, the turns' front halves from the top to half a pitch on at the
    // bottom, then the wires' sections along the top and the bottom.
    painter.setPen(QPen(ink, std::max(0.5, scaled(0.15)), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The dashed rectangle outlines the coil from the first wire's centre to the length of the
    // drawn turns, one diameter tall.
    painter.drawRect(QRectF(at(start, top), at(start + pitch * coil.drawnTurns, top + diameter)));
    painter.setPen(QPen(copper, std::max(1.0, scaled(wire)), Qt::SolidLine, Qt::RoundCap));
    // Each turn's front half runs from its centre on the top line to half a pitch further on along
    // the bottom, the slant of a helix seen from the side.
    for (const double centre : coil.centresMm) {
        painter.drawLine(at(start + centre, top), at(start + centre + pitch / 2.0, top + diameter));
    }
    painter.setPen(QPen(ink, std::max(0.5, scaled(0.1))));
    painter.setBrush(copper);
    const double r = scaled(wire / 2.0);
    // The sections are drawn after all the front halves, so the circles cover the line ends.
    for (const double centre : coil.centresMm) {
        painter.drawEllipse(at(start + centre, top), r, r);
        painter.drawEllipse(at(start + centre + pitch / 2.0, top + diameter), r, r);
    }
    painter.setPen(ink);
    painter.drawText(at(kMargin, kMargin + kTextHeight), texts_.topView);
    // End: the wire's circle round the coil's axis.
    const double endLeft = kMargin + pitch * coil.drawnTurns + wire + kMargin;
    const QPointF centre = at(endLeft + (diameter + wire) / 2.0, top + diameter / 2.0);
    painter.setPen(QPen(copper, std::max(1.0, scaled(wire))));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, scaled(diameter / 2.0), scaled(diameter / 2.0));
    painter.setPen(QPen(ink, std::max(0.5, scaled(0.15)), Qt::DashDotLine));
    // These two strokes form a 4 mm centre cross on the coil's axis.
    painter.drawLine(centre - QPointF(scaled(2.0), 0.0), centre + QPointF(scaled(2.0), 0.0));
    painter.drawLine(centre - QPointF(0.0, scaled(2.0)), centre + QPointF(0.0, scaled(2.0)));
    painter.setPen(ink);
    painter.drawText(at(endLeft, kMargin + kTextHeight), texts_.section);

    // The first baseline lies one text height below a margin under the lower wires. Each further
    // line is kLineSpacing down, and the scale note takes the slot after the last.
    double y = top + diameter + wire / 2.0 + kMargin + kTextHeight;
    for (const QString& line : texts_.dimensions) {
        painter.drawText(at(kMargin, y), line);
        y += kLineSpacing;
    }
    if (paper) {
        painter.drawText(at(kMargin, y), texts_.scale);
    }
}

void WindingDrawing::showWinding(const RingWindingLayout& layout, const CoreDimensions& millimetres,
                                 const WindingSheetTexts& texts) {
    solenoid_.reset();
    layout_ = layout;
    millimetres_ = millimetres;
    texts_ = texts;
    update();
}

WindingDrawing::Frame WindingDrawing::frame() const {
    Frame f;
    // At least one layer is counted, so build and the sheet keep their size even when
    // turnsPerLayer is empty.
    const int layers = std::max<int>(1, static_cast<int>(layout_.turnsPerLayer.size()));
    const double wire = layout_.wireMm;
    const double build = wire * layers; // how far the winding stands off the core
    // Example: outer diameter 40, wire 1 and two layers give build 2 and topRadius 20+2+8 = 30.
    // The top view then takes a 60 mm square centred at (36, 41.5).
    f.topRadius = millimetres_.outerDiameterMm / 2.0 + build + kLeadLength;
    const double captionRoom = kTextHeight + 2.0;
    f.topCentre = QPointF(kMargin + f.topRadius, kMargin + captionRoom + f.topRadius);
    // The section: the axis, the hole's half, the core's section and the winding around it.
    const double ringWidth = (millimetres_.outerDiameterMm - millimetres_.innerDiameterMm) / 2.0;
    const double sectionLeft = f.topCentre.x() + f.topRadius + kMargin;
    const double sectionHeight = layout_.heightMm + 2.0 * build;
    // The section's axis lies at sectionLeft, so the core's inner edge is half the inner diameter
    // to its right. The lower edge is placed so the section, with its winding above and below, is
    // centred on the top view's centre height. With height 15 and the numbers above, sectionHeight
    // is 19 and the corner's y is 41.5+9.5-2 = 49.
    f.sectionCorner = QPointF(sectionLeft + millimetres_.innerDiameterMm / 2.0,
                              f.topCentre.y() + sectionHeight / 2.0 - build);
    // Beside the section its height's dimension line and label.
    const double sectionRight = f.sectionCorner.x() + ringWidth + build + 3.0 + 6.0 + kMargin;
    f.textTop = kMargin + captionRoom + 2.0 * f.topRadius + kMargin;
    const double textHeight = kLineSpacing * static_cast<double>(texts_.dimensions.size() + 1);
    // The sheet is at least 120 mm wide. Its height reserves one line more than the dimensions,
    // for the scale note.
    f.sheet = QSizeF(std::max(sectionRight, 120.0), f.textTop + textHeight + kMargin);
    return f;
}

QFont WindingDrawing::sheetFont(double unitsPerMm, bool paper) const {
    // On paper the letters are 3.5 mm high; on the screen never larger than the window's own.
    int pixels = std::max(1, static_cast<int>(std::lround(kTextHeight * unitsPerMm)));
    if (!paper) {
        pixels = std::min(pixels, std::max(1, QFontInfo(font()).pixelSize()));
    }
    QFont sheet = font();
    sheet.setPixelSize(pixels);
    return sheet;
}

QSizeF WindingDrawing::sheetMillimetres() const {
    // Returns an empty size when there is nothing to draw, and the exports check for that before
    // writing.
    if (!hasWinding()) {
        return {};
    }
    return solenoid_ ? solenoidSheet() : frame().sheet;
}

void WindingDrawing::paintSheet(QPainter& painter, double unitsPerMm, bool paper) const {
    if (!hasWinding()) {
        return;
    }
    if (solenoid_) {
        // save and restore hand the caller's painter back unchanged, since font, pen and brush are
        // changed throughout.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(sheetFont(unitsPerMm, paper));
        paintSolenoid(painter, unitsPerMm, paper);
        painter.restore();
        return;
    }
    const QColor ink = inkColour(paper);
    const Frame f = frame();
    const auto at = [unitsPerMm](double xMm, double yMm) {
        return QPointF(xMm * unitsPerMm, yMm * unitsPerMm);
    };
    const auto scaled = [unitsPerMm](double mm) { return mm * unitsPerMm; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(sheetFont(unitsPerMm, paper));
    painter.setPen(ink);

    // Top view: the ring, then each layer's paths over the core, then the wires in the hole and
    // outside, the upper layers over the lower ones.
    const QPointF centre = at(f.topCentre.x(), f.topCentre.y());
    const double outer = millimetres_.outerDiameterMm / 2.0;
    const double inner = millimetres_.innerDiameterMm / 2.0;
    QPainterPath ring;
    ring.addEllipse(centre, scaled(outer), scaled(outer));
    ring.addEllipse(centre, scaled(inner), scaled(inner));
    // Odd-even filling leaves the inner circle unfilled, so only the ring itself is grey.
    ring.setFillRule(Qt::OddEvenFill);
    painter.setPen(QPen(ink, std::max(1.0, scaled(0.2))));
    painter.setBrush(CoreColour());
    painter.drawPath(ring);
    const double wire = layout_.wireMm;
    // polar measures angles anticlockwise from the right, and y is negated because device y grows
    // downward. Example: radius 10 at 90° lands 10 mm straight above the centre.
    const auto polar = [&](double radius, double degrees) {
        const double a = Radians(degrees);
        return centre + QPointF(scaled(radius) * std::cos(a), -scaled(radius) * std::sin(a));
    };
    // Each turn is a radial stroke from its point in the hole to its point outside, its path over
    // the core's face. Turns in any layer past the first are drawn in the warning colour.
    for (const DrawnTurn& turn : layout_.turns) {
        const QColor colour = turn.layer == 0 ? CopperColour() : WarningColour();
        QPen path(colour, std::max(1.0, scaled(wire)), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(path);
        painter.drawLine(polar(turn.innerRadiusMm, turn.angleDegrees),
                         polar(turn.outerRadiusMm, turn.angleDegrees));
    }
    painter.setPen(QPen(ink, std::max(0.5, scaled(0.1))));
    // A second pass draws the wire sections at both ends of every path after all the strokes, so
    // no stroke covers a section.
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
        // The leads reach kLeadLength outward from the first and last turns' outer points, the
        // same length frame() adds to topRadius, so they stay on the sheet.
        for (const DrawnTurn* turn : {&layout_.turns.front(), &layout_.turns.back()}) {
            painter.drawLine(polar(turn->outerRadiusMm, turn->angleDegrees),
                             polar(turn->outerRadiusMm + kLeadLength, turn->angleDegrees));
        }
    }
    painter.setPen(ink);
    painter.drawText(at(kMargin, kMargin + kTextHeight), texts_.topView);

    // Section: the axis, the core's section, and the wire around it layer by layer.
    const double ringWidth = outer - inner;
    const QPointF corner = at(f.sectionCorner.x(), f.sectionCorner.y());
    // sectionCorner is the lower inner corner, so the core's top lies one core height above it.
    const double sectionTop = f.sectionCorner.y() - layout_.heightMm;
    painter.setPen(QPen(ink, std::max(0.5, scaled(0.15)), Qt::DashDotLine));
    // The axis sits half the inner diameter left of the core's inner edge, as in frame(), and
    // reaches 2 mm past the winding at both ends.
    const double axis = f.sectionCorner.x() - inner;
    const double build = wire * static_cast<double>(layout_.turnsPerLayer.size());
    painter.drawLine(at(axis, sectionTop - build - 2.0),
                     at(axis, f.sectionCorner.y() + build + 2.0));
    painter.setPen(QPen(ink, std::max(1.0, scaled(0.2))));
    painter.setBrush(CoreColour());
    painter.drawRect(QRectF(at(f.sectionCorner.x(), sectionTop), corner + at(ringWidth, 0.0)));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t layer = 0; layer < layout_.turnsPerLayer.size(); ++layer) {
        // Each layer is traced along its wire's centre line: with wire 1, layer 0 lies 0.5 mm out
        // and layer 1 lies 1.5 mm out. A corner radius equal to the offset keeps each bend
        // concentric with the core's corner.
        const double offset = (static_cast<double>(layer) + 0.5) * wire;
        const QRectF around(
            at(f.sectionCorner.x() - offset, sectionTop - offset),
            at(f.sectionCorner.x() + ringWidth + offset, f.sectionCorner.y() + offset));
        painter.setPen(
            QPen(layer == 0 ? CopperColour() : WarningColour(), std::max(1.0, scaled(wire))));
        painter.drawRoundedRect(around, scaled(offset), scaled(offset));
    }
    painter.setPen(ink);
    // The caption starts where frame() places the section, one margin right of the top view's
    // square.
    painter.drawText(at(f.topCentre.x() + f.topRadius + kMargin, kMargin + kTextHeight),
                     texts_.section);

    // Dimension lines: Da above the ring, Di across the hole, h beside the section.
    painter.setPen(QPen(ink, std::max(0.5, scaled(0.15))));
    // Filling with ink gives the arrowheads DimensionLine draws a solid body. The brush is cleared
    // again after the dimension lines.
    painter.setBrush(ink);
    const double arrow = scaled(2.0);
    // Da lies 3 mm above the outermost layer, with extension lines from the ring's centre height
    // up to 1 mm past it.
    const double above = f.topCentre.y() - outer - build - 3.0;
    for (const double side : {-outer, outer}) {
        painter.drawLine(at(f.topCentre.x() + side, f.topCentre.y()),
                         at(f.topCentre.x() + side, above - 1.0));
    }
    DimensionLine(painter, at(f.topCentre.x() - outer, above), at(f.topCentre.x() + outer, above),
                  QStringLiteral("Da"), arrow);
    DimensionLine(painter, at(f.topCentre.x() - inner, f.topCentre.y()),
                  at(f.topCentre.x() + inner, f.topCentre.y()), QStringLiteral("Di"), arrow);
    // h stands 3 mm outside the section's outermost layer, the room frame() widened the sheet for.
    const double beside = f.sectionCorner.x() + ringWidth + build + 3.0;
    DimensionLine(painter, at(beside, sectionTop), at(beside, f.sectionCorner.y()),
                  QStringLiteral("h"), arrow);
    painter.setBrush(Qt::NoBrush);

    // The dimensions, and on paper the scale.
    double y = f.textTop + kTextHeight;
    // The first baseline lies one text height below frame's textTop, and the scale note goes in
    // the extra line frame() reserved.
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
    // On the screen the sheet is in the desktop's colours; on paper it is black on white.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!hasWinding()) {
        return;
    }
    const QSizeF sheet = sheetMillimetres();
    // The sheet is fitted whole at its own proportions and centred along the other axis. Example:
    // a 620 by 420 widget and a 120 by 80 mm sheet give min(5.17, 5.25) = 5.17 px/mm and about 3.3
    // px of space above and below.
    const double scale = std::min(width() / sheet.width(), height() / sheet.height());
    painter.translate((width() - sheet.width() * scale) / 2.0,
                      (height() - sheet.height() * scale) / 2.0);
    // With paper false the sheet uses the palette's text colour, a font no larger than the
    // widget's, and no scale note.
    paintSheet(painter, scale, false);
}

QColor WindingDrawing::inkColour(bool paper) const {
    return paper ? QColor(Qt::black) : palette().color(QPalette::Text);
}

} // namespace torvik
