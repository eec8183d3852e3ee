#include "dialogs/Logo.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace torvik {

QPixmap TransparentCanvas(int size, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap TorvikLogo(int size, qreal devicePixelRatio) {
    QPixmap pixmap = TransparentCanvas(size, devicePixelRatio);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    const qreal outer = size * 0.46;
    const qreal inner = size * 0.24;

    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    QRadialGradient shade(centre, outer);
    shade.setColorAt(0.5, QColor(70, 74, 82));
    shade.setColorAt(1.0, QColor(30, 32, 36));
    painter.fillPath(ring, shade);

    // Turns of enamelled copper wire across the ring, radially.
    constexpr int turns = 14;
    painter.setPen(QPen(QColor(196, 110, 40), size / 28.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < turns; ++i) {
        const qreal angle = 2.0 * std::numbers::pi * i / turns;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * (inner - size / 40.0),
                         centre + direction * (outer + size / 40.0));
    }
    return pixmap;
}

} // namespace torvik
