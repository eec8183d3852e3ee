#include "dialogs/Logo.h"

#include <QPainter>
#include <QSvgRenderer>

namespace torvik {

QPixmap TransparentCanvas(int size, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap TorvikLogo(int size, qreal devicePixelRatio) {
    QPixmap pixmap = TransparentCanvas(size, devicePixelRatio);
    QSvgRenderer logo(QStringLiteral(":/icons/torvik.svg"));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    logo.render(&painter, QRectF(0.0, 0.0, size, size));
    return pixmap;
}

QIcon TorvikIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(TorvikLogo(size, 1.0));
    }
    return icon;
}

} // namespace torvik
