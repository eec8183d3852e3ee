/*
 * Reads the whole PDF into memory, finds the last trailer, then the catalog and page tree it
 * names, and from them each page's object and the object of its annotation array. It then builds
 * new objects numbered from the trailer's /Size on: one link annotation per PdfLink, a new text
 * for each annotation array that receives links, an outline tree of the bookmarks, and a new
 * catalog text that names the outline. These are appended with a cross-reference section and a
 * trailer whose /Prev names the old cross-reference, and the result replaces the file. The helpers
 * search the file's raw bytes with text searches and regular expressions, so they find only
 * objects and keys that stand there as plain text.
 */
#include "PdfNavigation.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <map>
#include <optional>

namespace torvik::manuals {

namespace {

// The number after a key in a dictionary's text ("/Size 275"), or nothing.
std::optional<int> NumberAfter(const QByteArray& text, const char* key) {
    // The key goes into the pattern as it is, and the first match wins: "/Root 3 0 R" gives 3.
    const QRegularExpression pattern(QString::fromLatin1(key) + QStringLiteral("\\s+(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

// The text of object `number` between "obj" and "endobj", or empty.
QByteArray ObjectText(const QByteArray& file, int number) {
    // The leading newline keeps a search for object 2 from matching inside "12 0 obj".
    const QByteArray head = "\n" + QByteArray::number(number) + " 0 obj";
    const qsizetype start = file.indexOf(head);
    if (start < 0) {
        return {};
    }
    const qsizetype body = start + head.size();
    const qsizetype end = file.indexOf("endobj", body);
    return end < 0 ? QByteArray() : file.mid(body, end - body).trimmed();
}

// A text string as PDF reads it anywhere: UTF-16BE with its byte-order mark, in hex.
QByteArray PdfText(const QString& text) {
    // Each UTF-16 unit becomes four uppercase hex digits, so "Ab" gives <FEFF00410062>, and a
    // surrogate pair gives two groups, as UTF-16BE stores it.
    QByteArray hex = "<FEFF";
    for (const QChar c : text) {
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    }
    return hex + ">";
}

QByteArray Number(double value) {
    // Fixed notation with two decimals, so 1.5 is written "1.50" and no exponent appears.
    return QByteArray::number(value, 'f', 2);
}

} // namespace

bool AddPdfNavigation(const QString& path, const std::vector<PdfBookmark>& bookmarks,
                      const std::vector<PdfLink>& links, QString& error) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    QByteArray file = in.readAll();
    in.close();

    // The last trailer and startxref are the current ones, even in a file that already has
    // updates.
    const qsizetype trailerAt = file.lastIndexOf("trailer");
    const qsizetype startxrefAt = file.lastIndexOf("startxref");
    if (trailerAt < 0 || startxrefAt < trailerAt) {
        error = QStringLiteral("no trailer");
        return false;
    }
    const QByteArray trailer = file.mid(trailerAt, startxrefAt - trailerAt);
    const auto size = NumberAfter(trailer, "/Size");
    const auto root = NumberAfter(trailer, "/Root");
    const auto info = NumberAfter(trailer, "/Info");
    // The byte offset of the current cross-reference, which the new trailer must give as /Prev.
    const auto previous = NumberAfter(file.mid(startxrefAt), "startxref");
    const QByteArray catalog = ObjectText(file, root.value_or(0));
    const auto pagesObject = NumberAfter(catalog, "/Pages");
    const QByteArray pages = ObjectText(file, pagesObject.value_or(0));
    // The catalog must end in ">>" because it is rewritten below by dropping those two characters
    // and appending keys.
    if (!size || !root || !previous || !catalog.endsWith(">>") || pages.isEmpty()) {
        error = QStringLiteral("not the structure Qt's PDF writer makes");
        return false;
    }
    // The pages in order, with the array object that holds each page's annotations.
    std::vector<int> pageObjects;
    std::vector<int> annotationArrays;
    const qsizetype kidsAt = pages.indexOf("/Kids");
    const qsizetype kidsEnd = pages.indexOf(']', kidsAt);
    static const QRegularExpression reference(QStringLiteral("(\\d+)\\s+0\\s+R"));
    auto kids = reference.globalMatch(QString::fromLatin1(pages.mid(kidsAt, kidsEnd - kidsAt)));
    while (kids.hasNext()) {
        const int page = kids.next().captured(1).toInt();
        pageObjects.push_back(page);
        // Each page must already reference an annotation array; that array object is rewritten
        // below, so the page objects themselves stay untouched.
        const auto annotations = NumberAfter(ObjectText(file, page), "/Annots");
        if (!annotations) {
            error = QStringLiteral("page object %1 has no annotation array").arg(page);
            return false;
        }
        annotationArrays.push_back(*annotations);
    }
    if (pageObjects.empty()) {
        error = QStringLiteral("no pages");
        return false;
    }
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+[\\d.]+\\s+([\\d.]+)"));
    const auto mediaBox = box.match(QString::fromLatin1(ObjectText(file, pageObjects.front())));
    if (!mediaBox.hasMatch()) {
        error = QStringLiteral("no page size");
        return false;
    }
    // The first page's height is used for every page. PDF's y runs up from the bottom, so with a
    // height of 842 a place 100 points from the top becomes y 742.
    const double pageHeight = mediaBox.captured(1).toDouble();
    // /XYZ with null left and zoom keeps the reader's horizontal position and zoom. A page outside
    // the document gives nothing.
    const auto destination = [&](const PdfPlace& place) -> std::optional<QByteArray> {
        if (place.page < 0 || place.page >= static_cast<int>(pageObjects.size())) {
            return std::nullopt;
        }
        return "[" + QByteArray::number(pageObjects[static_cast<std::size_t>(place.page)]) +
               " 0 R /XYZ null " + Number(pageHeight - place.top) + " null]";
    };

    // The new objects, numbered from the file's size on.
    int next = *size;
    std::map<int, QByteArray> objects;
    std::map<int, std::vector<int>> pageLinks; // annotation array → its links
    for (const PdfLink& link : links) {
        const auto target = destination(link.target);
        if (!target || link.page < 0 || link.page >= static_cast<int>(pageObjects.size())) {
            error = QStringLiteral("a link to or on a page the document does not have");
            return false;
        }
        const int number = next++;
        const QRectF& area = link.area;
        // The rectangle is flipped into PDF's y: on an 842-point page an area from top 10 to
        // bottom 30 spans y 812 to 832. Border [0 0 0] draws no frame.
        objects[number] = "<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [" +
                          Number(area.left()) + " " + Number(pageHeight - area.bottom()) + " " +
                          Number(area.right()) + " " + Number(pageHeight - area.top()) +
                          "] /Dest " + *target + " >>";
        pageLinks[annotationArrays[static_cast<std::size_t>(link.page)]].push_back(number);
    }
    for (const auto& [array, numbers] : pageLinks) {
        QByteArray text = "[";
        for (const int number : numbers) {
            text += " " + QByteArray::number(number) + " 0 R";
        }
        // The new array lists only the links made here, in the order the links came.
        objects[array] = text + " ]";
    }

    // The outline: the chapters, each with its sections, closed until the reader opens one.
    const int outline = next++;
    std::vector<int> numbers;
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        numbers.push_back(next++);
    }
    std::vector<std::size_t> chapters;
    std::map<std::size_t, std::vector<std::size_t>> sections;
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        // A bookmark before any chapter becomes a chapter. After that, every level other than 1
        // becomes a section of the chapter before it.
        if (bookmarks[i].level == 1 || chapters.empty()) {
            chapters.push_back(i);
        } else {
            sections[chapters.back()].push_back(i);
        }
    }
    // The items of one list are chained by /Prev and /Next. An item with sections gets /First,
    // /Last and a negative /Count, which shows it closed. The first destination off the document
    // stops the list with false.
    const auto siblings = [&](const std::vector<std::size_t>& items, int parent) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::size_t i = items[k];
            const auto target = destination(bookmarks[i].place);
            if (!target) {
                return false;
            }
            QByteArray text = "<< /Title " + PdfText(bookmarks[i].title) + " /Parent " +
                              QByteArray::number(parent) + " 0 R /Dest " + *target;
            if (k > 0) {
                text += " /Prev " + QByteArray::number(numbers[items[k - 1]]) + " 0 R";
            }
            if (k + 1 < items.size()) {
                text += " /Next " + QByteArray::number(numbers[items[k + 1]]) + " 0 R";
            }
            if (const auto found = sections.find(i); found != sections.end()) {
                text += " /First " + QByteArray::number(numbers[found->second.front()]) +
                        " 0 R /Last " + QByteArray::number(numbers[found->second.back()]) +
                        " 0 R /Count -" + QByteArray::number(found->second.size());
            }
            objects[numbers[i]] = text + " >>";
        }
        return true;
    };
    bool placed = siblings(chapters, outline);
    for (const auto& [chapter, items] : sections) {
        // Once one list has failed, && skips the rest.
        placed = placed && siblings(items, numbers[chapter]);
    }
    if (!placed) {
        error = QStringLiteral("a bookmark to a page the document does not have");
        return false;
    }
    // The root's /Count counts only the chapters, which are the items visible while every chapter
    // is closed.
    objects[outline] = chapters.empty()
                           ? QByteArray("<< /Type /Outlines /Count 0 >>")
                           : "<< /Type /Outlines /First " +
                                 QByteArray::number(numbers[chapters.front()]) + " 0 R /Last " +
                                 QByteArray::number(numbers[chapters.back()]) + " 0 R /Count " +
                                 QByteArray::number(chapters.size()) + " >>";
    // The same object number with new text: the new cross-reference points readers to this catalog
    // in place of the old one.
    objects[*root] = catalog.chopped(2) + "/Outlines " + QByteArray::number(outline) +
                     " 0 R\n/PageMode /UseOutlines\n>>";

    // The update: the objects, a cross-reference section for them and a trailer that points
    // back to the one before.
    if (!file.endsWith('\n')) {
        file += '\n';
    }
    std::map<int, qsizetype> offsets;
    // The map yields the objects in ascending number. Each offset is the byte position of "N 0
    // obj" from the file's start.
    for (const auto& [number, text] : objects) {
        offsets[number] = file.size();
        file += QByteArray::number(number) + " 0 obj\n" + text + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    file += "xref\n";
    // The numbers are not contiguous (rewritten arrays and the catalog lie below the new objects),
    // so each entry is a subsection of its own. Offset 1234 gives "0000001234 00000 n " and a
    // newline, 20 bytes.
    for (const auto& [number, offset] : offsets) {
        file += QByteArray::number(number) + " 1\n" +
                QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    file += "trailer\n<< /Size " + QByteArray::number(next) + " /Root " +
            QByteArray::number(*root) + " 0 R";
    if (info) {
        file += " /Info " + QByteArray::number(*info) + " 0 R";
    }
    file += " /Prev " + QByteArray::number(*previous) + " >>\nstartxref\n" +
            QByteArray::number(xref) + "\n%%EOF\n";

    // QSaveFile writes elsewhere first, and commit replaces the file only when open and write both
    // succeeded; otherwise the file at path keeps its old bytes.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

} // namespace torvik::manuals
