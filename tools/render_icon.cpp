// Renders the program's SVG logo as the PNG icons a desktop expects:
//   torvik_render_icon [--pixels] LOGO.svg OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/torvik-SIZE.png for each size, with Qt's SVG renderer. With --pixels it
// writes OUTPUT_FOLDER/torvik-SIZE.argb32 instead: the picture's bare pixels, premultiplied
// ARGB32 in this machine's byte order, row after row, which the program shows without decoding.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const bool pixels = argc > 1 && std::strcmp(argv[1], "--pixels") == 0;
    const int first = pixels ? 2 : 1;
    if (argc < first + 3) {
        std::fprintf(stderr,
                     "usage: torvik_render_icon [--pixels] LOGO.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer logo(QString::fromLocal8Bit(argv[first]));
    if (!logo.isValid()) {
        std::fprintf(stderr, "cannot read the logo %s\n", argv[first]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[first + 1]);
    for (int i = first + 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 4096) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        logo.render(&painter);
        painter.end();
        if (pixels) {
            const QString path = QStringLiteral("%1/torvik-%2.argb32").arg(folder).arg(size);
            QSaveFile file(path);
            const auto bytes = static_cast<qint64>(icon.sizeInBytes());
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(reinterpret_cast<const char*>(icon.constBits()), bytes) != bytes ||
                !file.commit()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            continue;
        }
        const QString path = QStringLiteral("%1/torvik-%2.png").arg(folder).arg(size);
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
