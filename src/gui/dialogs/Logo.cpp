#include "dialogs/Logo.h"

#include "ondemand/OnDemand.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace torvik {

namespace {

// The windows' icon: the logo's pictures drawn at build time, each read when something first asks
// for it. Drawing the icon's sizes from the SVG on every start cost more than building the main
// window's controls, and on a platform without window decorations nothing asks at all.
class LogoIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(state);
        // The smallest picture that is large enough, else the largest, scaled to fit.
        const int wanted = std::min(size.width(), size.height());
        const auto found = std::find_if(kSizes.begin(), kSizes.end(),
                                        [wanted](int side) { return side >= wanted; });
        const int side = found != kSizes.end() ? *found : kSizes.back();
        QPixmap& picture = pictures_[side];
        if (picture.isNull()) {
            picture = TorvikLogo(side, 1.0);
        }
        QPixmap shown = side == wanted ? picture
                                       : picture.scaled(wanted, wanted, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        QList<QSize> sizes;
        for (const int side : kSizes) {
            sizes << QSize(side, side);
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new LogoIconEngine(*this); }

private:
    // Drawn at build time (src/gui/dialogs/CMakeLists.txt).
    static constexpr std::array<int, 4> kSizes = {16, 32, 64, 128};
    std::map<int, QPixmap> pictures_;
};

// The logo at a size drawn at build time, or a null picture where none was: its bare pixels,
// uncompressed in the program's resources, need no decoding (decoding the splash's PNG cost a
// start more than building the splash's controls).
QPixmap DrawnLogo(int pixels) {
    const QResource drawn(QStringLiteral(":/icons/torvik-%1.argb32").arg(pixels));
    const qint64 bytes = static_cast<qint64>(pixels) * pixels * 4;
    if (!drawn.isValid() || drawn.compressionAlgorithm() != QResource::NoCompression ||
        drawn.size() != bytes) {
        return {};
    }
    const QImage image(drawn.data(), pixels, pixels, static_cast<qsizetype>(pixels) * 4,
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap TransparentCanvas(int size, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap TorvikLogo(int size, qreal devicePixelRatio) {
    // The sizes the windows show are drawn at build time (src/gui/dialogs/CMakeLists.txt):
    // reading one costs a start a fraction of drawing it.
    const qreal pixels = size * devicePixelRatio;
    if (pixels == std::floor(pixels)) {
        QPixmap drawn = DrawnLogo(static_cast<int>(pixels));
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(devicePixelRatio);
            return drawn;
        }
    }
    // Any other size is drawn from the SVG, with the on-demand parts (an empty picture where
    // they cannot be loaded).
    QPixmap pixmap = TransparentCanvas(size, devicePixelRatio);
    if (const OnDemandParts* parts = OnDemand()) {
        QPainter painter(&pixmap);
        parts->drawLogo(painter, QRectF(0.0, 0.0, size, size));
    }
    return pixmap;
}

QIcon TorvikIcon() {
    return QIcon(new LogoIconEngine);
}

} // namespace torvik
