// Turns a manual source (HTML) into the PDF manual that the help menu opens:
//   torvik_manuals SOURCE.html PICTURES TARGET.pdf
// PICTURES is the folder of the window pictures in the manual's language, which the screenshot
// tool writes at build time; the source names them shots/NAME.png.
//
// Qt's own text layout and PDF writer do the work, so building the manuals needs nothing beyond
// the toolkit the program is made with. What the layout does not do by itself is done here:
// - everything before the first <h1> is the title page;
// - <h1> and <h2> are numbered (1, 1.1, ...) and listed on the contents pages with the pages
//   they stand on; a link <a href="#NAME">…</a> to a heading holding <a name="NAME"></a> reads
//   that heading's number;
// - every page after the title page carries a running header (the manual's title and the
//   current chapter) and its page number;
// - a heading stays on the page of the first lines after it, a picture stays on one page with
//   the caption of its paragraph, and a short paragraph leaves no single line at the foot of a
//   page or at the top of the next: the block moves to the next page instead;
// - pictures are printed at the size they have on the screen (their pixel density is stored in
//   them), or as wide as <img width="NN"> asks in millimetres, never wider than the text, and
//   their pixels go into the PDF unchanged;
// - the chapters and sections are the PDF's bookmarks, and each line of the contents leads to
//   its heading when clicked.
// The source may name its contents heading with <meta name="contents" content="...">.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include "PdfNavigation.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// The documents are laid out in units of 1/96 inch, the unit of the HTML's lengths, on an A4 page
// whose margins hold the running header and the page number; the painter scales that to the PDF.
constexpr double kLayoutDpi = 96.0;

double Mm(double millimetres) {
    return millimetres / 25.4 * kLayoutDpi;
}

const QSizeF kPage(Mm(210.0), Mm(297.0));
const QMarginsF kMargins(Mm(22.0), Mm(24.0), Mm(20.0), Mm(22.0));
const QColor kAccent(0x1b, 0x3d, 0x6d);

// Pictures are limited to the text width and to this share of the text height, so that a
// heading and a caption still fit on the page with them.
constexpr double kPictureHeightShare = 0.62;
// A heading needs this many lines of what follows it on its own page.
constexpr int kLinesAfterHeading = 3;
// Paragraphs up to this many lines move whole rather than leave one line behind.
constexpr int kShortParagraphLines = 8;

const char* const kStyleSheet = R"(
    h1 { font-size: 17pt; font-weight: bold; color: #1b3d6d; margin-top: 16px; margin-bottom: 10px; }
    h2 { font-size: 12.5pt; font-weight: bold; color: #1b3d6d; margin-top: 14px; margin-bottom: 6px; }
    h3 { font-size: 10.5pt; font-weight: bold; margin-top: 10px; margin-bottom: 4px; }
    p { margin-top: 0px; margin-bottom: 7px; }
    li { margin-bottom: 3px; }
    th { background-color: #e3e8ef; font-weight: bold; }
    code { font-family: 'DejaVu Sans Mono'; }
    .formula { font-family: 'DejaVu Sans Mono'; margin-left: 24px; }
    .caption { font-size: 8.5pt; color: #3a3a3a; }
)";

struct Source {
    QString title;
    QString contentsTitle;
    QString titlePage; // HTML of the title page
    QString body;      // HTML of the chapters
};

struct Heading {
    int level = 0; // 1 or 2
    QString number;
    QString text;
    int blockNumber = 0;
    int page = 0; // page of the PDF, the title page being 1
    bool startsPage = false;
};

QString Unescaped(const QString& text) {
    return QTextDocumentFragment::fromHtml(text).toPlainText().trimmed();
}

bool ReadSource(const QString& path, Source& source) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    const auto title = QRegularExpression(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption)
                           .match(html);
    source.title = title.hasMatch() ? Unescaped(title.captured(1)) : QString();
    const auto contents =
        QRegularExpression(QStringLiteral("<meta\\s+name=\"contents\"\\s+content=\"([^\"]*)\""))
            .match(html);
    source.contentsTitle = contents.hasMatch() ? Unescaped(contents.captured(1)) : "Contents";
    const qsizetype bodyTag = html.indexOf(QStringLiteral("<body"));
    const qsizetype bodyStart = bodyTag < 0 ? -1 : html.indexOf(QLatin1Char('>'), bodyTag) + 1;
    const qsizetype firstChapter = html.indexOf(QStringLiteral("<h1"), bodyStart);
    if (bodyStart <= 0 || firstChapter < 0) {
        return false;
    }
    const QString head = html.left(bodyStart);
    source.titlePage = head + html.mid(bodyStart, firstChapter - bodyStart) + "</body></html>";
    source.body = head + html.mid(firstChapter);
    return true;
}

bool HasPicture(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat()) {
            return true;
        }
    }
    return false;
}

// One document laid out on the manual's pages.
class PagedDocument {
public:
    explicit PagedDocument(const QString& html, const QString& picturesFolder = {})
        : layoutDevice_(1, 1, QImage::Format_RGB32)
        , picturesFolder_(picturesFolder) {
        // Fonts and lengths are measured for a device of the layout's resolution.
        const int dotsPerMetre = qRound(kLayoutDpi / 0.0254);
        layoutDevice_.setDotsPerMeterX(dotsPerMetre);
        layoutDevice_.setDotsPerMeterY(dotsPerMetre);
        document_.documentLayout()->setPaintDevice(&layoutDevice_);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9.5);
        font.setHintingPreference(QFont::PreferNoHinting);
        document_.setDefaultFont(font);
        document_.setDefaultStyleSheet(QString::fromUtf8(kStyleSheet));
        document_.setPageSize(kPage);
        QTextFrameFormat root = document_.rootFrame()->frameFormat();
        root.setLeftMargin(kMargins.left());
        root.setTopMargin(kMargins.top());
        root.setRightMargin(kMargins.right());
        root.setBottomMargin(kMargins.bottom());
        document_.setHtml(html);
        // The root frame's margins are those of every page: the layout keeps text out of them.
        document_.rootFrame()->setFrameFormat(root);
        spaceLines();
        styleTables();
    }

    QTextDocument& document() { return document_; }
    const QString& error() const { return error_; }

    double textWidth() const { return kPage.width() - kMargins.left() - kMargins.right(); }
    double textHeight() const { return kPage.height() - kMargins.top() - kMargins.bottom(); }

    int pageCount() { return document_.pageCount(); }

    // The page (from 0) that a line of a block is laid out on.
    int pageOfLine(const QTextBlock& block, int line) {
        const QRectF box = document_.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        const double y =
            layout->lineCount() > 0
                ? box.top() +
                      layout->lineAt(std::min(line, layout->lineCount() - 1)).rect().center().y()
                : box.top();
        return static_cast<int>(y / kPage.height());
    }

    // Whether nothing stands above the block on its page.
    bool startsPage(const QTextBlock& block) {
        const QTextBlock previous = block.previous();
        return !previous.isValid() ||
               pageOfLine(previous, lineCount(previous) - 1) < pageOfLine(block, 0);
    }

    int lineCount(const QTextBlock& block) {
        document_.pageCount(); // lays the document out
        return std::max(1, block.layout()->lineCount());
    }

    // Loads the pictures the source names and sizes them for the page.
    bool placePictures() {
        std::vector<std::pair<QTextCursor, QTextImageFormat>> pictures;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isImageFormat()) {
                    continue;
                }
                QTextCursor cursor(&document_);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(),
                                   QTextCursor::KeepAnchor);
                pictures.emplace_back(cursor, fragment.charFormat().toImageFormat());
            }
        }
        for (auto& [cursor, format] : pictures) {
            const QString name = format.name();
            const QString file =
                QFileInfo(picturesFolder_ + QLatin1Char('/') + QFileInfo(name).fileName())
                    .absoluteFilePath();
            QImage picture(file);
            if (picture.isNull()) {
                error_ = QStringLiteral("cannot read the picture %1").arg(file);
                return false;
            }
            // The size on the screen, from the density the screenshot tool stored.
            const double dotsPerInch =
                picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : kLayoutDpi;
            QSizeF size(picture.width() * kLayoutDpi / dotsPerInch,
                        picture.height() * kLayoutDpi / dotsPerInch);
            // width="NN" in the source asks for NN mm on paper, say for pictures side by side.
            if (format.width() > 0) {
                size =
                    QSizeF(Mm(format.width()), Mm(format.width()) * size.height() / size.width());
            }
            const QSizeF limit(textWidth(), textHeight() * kPictureHeightShare);
            if (size.width() > limit.width() || size.height() > limit.height()) {
                size.scale(limit, Qt::KeepAspectRatio);
            }
            document_.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            format.setWidth(size.width());
            format.setHeight(size.height());
            cursor.setCharFormat(format);
        }
        return true;
    }

    // Draws page `index` (from 0) at the painter's origin, in layout units.
    void drawPage(QPainter& painter, int index) {
        painter.save();
        painter.translate(0, -index * kPage.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * kPage.height(), kPage.width(), kPage.height());
        painter.setClipRect(context.clip);
        document_.documentLayout()->draw(&painter, context);
        painter.restore();
    }

private:
    // Body text gets a little air between its lines; tables stay compact.
    void spaceLines() {
        QTextCursor cursor(&document_);
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            if (QTextCursor(block).currentTable() != nullptr || HasPicture(block)) {
                continue;
            }
            QTextBlockFormat format = block.blockFormat();
            format.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
    }

    // Data tables (those the source gives a border) get thin rules, room in their cells and a
    // header row that is repeated where a table runs onto the next page.
    void styleTables() {
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            QTextTable* table = QTextCursor(block).currentTable();
            if (table == nullptr || !styled_.insert(table).second) {
                continue;
            }
            QTextTableFormat format = table->format();
            if (format.border() <= 0) {
                continue;
            }
            format.setBorder(0.4);
            format.setBorderBrush(QColor(0x90, 0x98, 0xa4));
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(false);
            format.setCellPadding(3.5);
            format.setCellSpacing(0);
            format.setBottomMargin(8);
            if (table->rows() > 2) {
                format.setHeaderRowCount(1);
            }
            table->setFormat(format);
        }
    }

    QImage layoutDevice_;
    QTextDocument document_;
    QString picturesFolder_;
    QString error_;
    std::set<const QTextTable*> styled_;
};

bool IsHeading(const QTextBlock& block) {
    return block.blockFormat().headingLevel() > 0;
}

bool InTable(const QTextBlock& block) {
    return QTextCursor(block).currentTable() != nullptr;
}

void BreakBefore(QTextDocument& document, const QTextBlock& block) {
    QTextCursor cursor(&document);
    cursor.setPosition(block.position());
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
}

bool BreaksBefore(const QTextBlock& block) {
    return (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

// Finds the first block that breaks a keep-together rule and moves it (or the heading run it
// belongs to) to the next page. False when every rule holds.
bool MoveOneBlock(PagedDocument& paged) {
    QTextDocument& document = paged.document();
    paged.pageCount();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (InTable(block) || (block.text().isEmpty() && !HasPicture(block))) {
            continue;
        }
        const int lines = paged.lineCount(block);
        const int first = paged.pageOfLine(block, 0);
        const int last = paged.pageOfLine(block, lines - 1);
        if (IsHeading(block)) {
            // The heading run (a chapter heading straight followed by a section heading moves
            // with it) and the first lines of what follows must share a page; a picture counts
            // whole.
            QTextBlock next = block.next();
            while (next.isValid() &&
                   (IsHeading(next) || (next.text().isEmpty() && !HasPicture(next)))) {
                next = next.next();
            }
            int needed = kLinesAfterHeading;
            int lastPage = first;
            // A heading met on the way needs its own first lines on the same page: so a short
            // introduction and the section heading after it stay with the chapter heading, and
            // the chapter heading moves first when the section would not fit.
            for (; next.isValid() && needed > 0; next = next.next()) {
                if (IsHeading(next)) {
                    needed = kLinesAfterHeading;
                    continue;
                }
                if (next.text().isEmpty() && !HasPicture(next)) {
                    continue;
                }
                const int nextLines = paged.lineCount(next);
                const int taken = HasPicture(next) ? nextLines : std::min(needed, nextLines);
                lastPage = paged.pageOfLine(next, taken - 1);
                needed -= taken;
            }
            if (lastPage != first && !BreaksBefore(block)) {
                BreakBefore(document, block);
                return true;
            }
            continue;
        }
        if (first == last || BreaksBefore(block)) {
            continue;
        }
        const bool picture = HasPicture(block);
        const bool lonelyFirst = paged.pageOfLine(block, 1) != first;
        const bool lonelyLast = paged.pageOfLine(block, lines - 2) != last;
        if (picture || (lines <= kShortParagraphLines && (lonelyFirst || lonelyLast))) {
            BreakBefore(document, block);
            return true;
        }
    }
    return false;
}

// Numbers the chapters and sections in place and returns them.
std::vector<Heading> NumberHeadings(QTextDocument& document) {
    std::vector<Heading> headings;
    int chapter = 0;
    int section = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level != 1 && level != 2) {
            continue;
        }
        Heading heading;
        heading.level = level;
        if (level == 1) {
            ++chapter;
            section = 0;
            heading.number = QString::number(chapter);
        } else {
            ++section;
            heading.number = QStringLiteral("%1.%2").arg(chapter).arg(section);
        }
        heading.text = block.text().trimmed();
        heading.blockNumber = block.blockNumber();
        QTextCursor cursor(block);
        cursor.insertText(heading.number + QStringLiteral("  "));
        headings.push_back(heading);
    }
    return headings;
}

// Replaces the text of every link to a heading's anchor by that heading's number.
bool ResolveReferences(QTextDocument& document, const std::vector<Heading>& headings,
                       QString& error) {
    std::map<QString, QString> numbers;
    for (const Heading& heading : headings) {
        const QTextBlock block = document.findBlockByNumber(heading.blockNumber);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames()) {
                numbers[name] = heading.number;
            }
        }
    }
    std::vector<std::pair<QTextCursor, QString>> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            if (!href.startsWith(QLatin1Char('#'))) {
                continue;
            }
            const auto found = numbers.find(href.mid(1));
            if (found == numbers.end()) {
                error = QStringLiteral("no heading holds the anchor %1").arg(href);
                return false;
            }
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            links.emplace_back(cursor, found->second);
        }
    }
    for (auto& [cursor, number] : links) {
        // The number reads like the text around it: a printed page has nothing to click.
        QTextCharFormat format = cursor.charFormat();
        format.setAnchor(false);
        format.clearProperty(QTextFormat::AnchorHref);
        format.clearProperty(QTextFormat::TextUnderlineStyle);
        format.clearProperty(QTextFormat::FontUnderline);
        format.clearForeground();
        cursor.insertText(number, format);
    }
    return true;
}

// The contents: the chapters and their sections, each line ending at the right edge of the text
// with its page number.
void WriteContents(PagedDocument& contents, const Source& source,
                   const std::vector<Heading>& headings) {
    QTextDocument& document = contents.document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(source.contentsTitle);
    for (const Heading& heading : headings) {
        const bool chapter = heading.level == 1;
        QTextBlockFormat line;
        line.setTopMargin(chapter ? 9 : 1);
        line.setBottomMargin(1);
        line.setLeftMargin(chapter ? 0 : 28);
        // A right tab a hair inside the line, so that the number never wraps onto a line of its
        // own.
        line.setTabPositions({QTextOption::Tab(contents.textWidth() - line.leftMargin() - 1.0,
                                               QTextOption::RightTab)});
        QTextCharFormat characters;
        characters.setFontWeight(chapter ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(line, characters);
        cursor.insertText(heading.number + QStringLiteral("  ") + heading.text + QLatin1Char('\t') +
                          QString::number(heading.page));
    }
}

struct PageDecoration {
    QString left;
    QString right;
    int number = 0;
};

// A font measured in layout units: the painter scales it to the PDF like the documents.
QFont DecorationFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void DrawDecoration(QPainter& painter, const PageDecoration& decoration, double pdfDpi) {
    // The painter's device turns points into its own dots, which the painter then scales again.
    const double points = kLayoutDpi / pdfDpi;
    QFont font = DecorationFont(8.0 * points);
    painter.save();
    painter.setFont(font);
    painter.setPen(QColor(0x50, 0x58, 0x64));
    const double left = kMargins.left();
    const double right = kPage.width() - kMargins.right();
    const double rule = kMargins.top() - Mm(9.0);
    const QRectF header(left, rule - Mm(6.0), right - left, Mm(5.0));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, decoration.left);
    painter.drawText(header, Qt::AlignRight | Qt::AlignBottom, decoration.right);
    painter.setPen(QPen(kAccent, 0.6));
    painter.drawLine(QPointF(left, rule), QPointF(right, rule));
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.setFont(DecorationFont(9.0 * points));
    const QRectF footer(left, kPage.height() - kMargins.bottom() + Mm(8.0), right - left, Mm(6.0));
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignTop, QString::number(decoration.number));
    painter.restore();
}

int Fail(const QString& message) {
    std::fprintf(stderr, "torvik_manuals: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: torvik_manuals SOURCE.html PICTURES TARGET.pdf\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString pictures = QString::fromLocal8Bit(argv[2]);
    const QString target = QString::fromLocal8Bit(argv[3]);
    Source source;
    if (!ReadSource(sourcePath, source)) {
        return Fail(
            QStringLiteral("cannot read %1 (it needs a <body> with an <h1>)").arg(sourcePath));
    }

    PagedDocument title(source.titlePage, pictures);
    PagedDocument body(source.body, pictures);
    if (!title.placePictures()) {
        return Fail(title.error());
    }
    if (!body.placePictures()) {
        return Fail(body.error());
    }
    std::vector<Heading> headings = NumberHeadings(body.document());
    QString error;
    if (!ResolveReferences(body.document(), headings, error)) {
        return Fail(error);
    }
    // Each move changes only what follows it, so one move per pass in reading order settles.
    int moves = 0;
    while (MoveOneBlock(body)) {
        if (++moves > 500) {
            return Fail(QStringLiteral("the page breaks do not settle"));
        }
    }

    // The contents' own length shifts the chapters' page numbers: lay it out until the numbers
    // it shows are those the chapters end up on.
    std::unique_ptr<PagedDocument> contents;
    int contentsPages = 1;
    for (int pass = 0;; ++pass) {
        const int firstBodyPage = 1 + contentsPages + 1;
        for (Heading& heading : headings) {
            const QTextBlock block = body.document().findBlockByNumber(heading.blockNumber);
            heading.page = firstBodyPage + body.pageOfLine(block, 0);
            heading.startsPage = body.startsPage(block);
        }
        contents =
            std::make_unique<PagedDocument>(QStringLiteral("<html><body><h1></h1></body></html>"));
        WriteContents(*contents, source, headings);
        if (contents->pageCount() == contentsPages) {
            break;
        }
        if (pass > 5) {
            return Fail(QStringLiteral("the contents do not settle"));
        }
        contentsPages = contents->pageCount();
    }

    QPdfWriter pdf(target);
    pdf.setTitle(source.title);
    pdf.setCreator(QStringLiteral("Torvik"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return Fail(QStringLiteral("cannot write %1").arg(target));
    }
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pdf.resolution() / kLayoutDpi, pdf.resolution() / kLayoutDpi);

    // The title page's content stands a little above the middle of the page.
    const double titleBottom =
        title.document().documentLayout()->blockBoundingRect(title.document().lastBlock()).bottom();
    painter.save();
    painter.translate(0, std::max(0.0, (kPage.height() - kMargins.bottom() - titleBottom) * 0.4));
    title.drawPage(painter, 0);
    painter.restore();
    int page = 1;
    for (int i = 0; i < contents->pageCount(); ++i) {
        pdf.newPage();
        ++page;
        contents->drawPage(painter, i);
        DrawDecoration(painter, {source.title, source.contentsTitle, page}, pdf.resolution());
    }
    for (int i = 0; i < body.pageCount(); ++i) {
        pdf.newPage();
        ++page;
        body.drawPage(painter, i);
        // The chapter the page begins in: one that starts at the top of the page counts.
        QString chapter;
        for (const Heading& heading : headings) {
            if (heading.level == 1 &&
                (heading.page < page || (heading.page == page && heading.startsPage))) {
                chapter = heading.number + QStringLiteral("  ") + heading.text;
            }
        }
        DrawDecoration(painter, {source.title, chapter, page}, pdf.resolution());
    }
    if (!painter.end()) {
        return Fail(QStringLiteral("cannot write %1").arg(target));
    }

    // Bookmarks for every chapter and section, and the contents' lines as links to them.
    constexpr double kPoints = 72.0 / kLayoutDpi;
    std::vector<torvik::manuals::PdfBookmark> bookmarks;
    std::vector<torvik::manuals::PdfLink> links;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const Heading& heading = headings[i];
        const QTextBlock block = body.document().findBlockByNumber(heading.blockNumber);
        const double top = body.document().documentLayout()->blockBoundingRect(block).top();
        const int bodyPage = body.pageOfLine(block, 0);
        const torvik::manuals::PdfPlace place{
            heading.page - 1, std::max(0.0, (top - bodyPage * kPage.height()) * kPoints)};
        bookmarks.push_back(
            {heading.number + QStringLiteral("  ") + heading.text, heading.level, place});
        // The contents' line: its text from the left margin to the page number.
        const QTextBlock entry = contents->document().findBlockByNumber(static_cast<int>(i) + 1);
        contents->pageCount(); // lays the contents out
        const QTextLayout* layout = entry.layout();
        const QRectF text = layout->lineAt(0).rect().translated(layout->position());
        const int contentsPage = static_cast<int>(text.center().y() / kPage.height());
        const double offset = contentsPage * kPage.height();
        const QRectF area(QPointF(text.left(), text.top() - offset),
                          QPointF(kPage.width() - kMargins.right(), text.bottom() - offset));
        links.push_back({1 + contentsPage,
                         QRectF(area.topLeft() * kPoints, area.bottomRight() * kPoints), place});
    }
    if (!torvik::manuals::AddPdfNavigation(target, bookmarks, links, error)) {
        return Fail(QStringLiteral("cannot add the bookmarks to %1: %2").arg(target, error));
    }
    std::printf("%s: %d pages\n", qPrintable(QFileInfo(target).fileName()), page);
    return 0;
}
