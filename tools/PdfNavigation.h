// Bookmarks and clickable contents for a PDF that Qt's writer made: Qt 6.4's QPdfWriter has no
// outline and no link to a place inside the document, so they are added afterwards as an
// incremental update (new objects, a new catalog and a cross-reference section appended to the
// file), which leaves every byte Qt wrote as it was.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace torvik::manuals {

// A place in the document: a page (from 0) and the distance from the page's top, in points.
struct PdfPlace {
    int page = 0;
    double top = 0.0;
};

// A bookmark: level 1 (a chapter) or 2 (a section under the chapter before it).
struct PdfBookmark {
    QString title;
    int level = 1;
    PdfPlace place;
};

// A clickable area of a page (in points from the page's top left) that leads to a place.
struct PdfLink {
    int page = 0;
    QRectF area;
    PdfPlace target;
};

// Adds the bookmarks (shown when the file opens) and the links to the PDF at `path`, which the
// same program wrote with QPdfWriter; false, with the reason, when its structure is not the one
// expected. The file is replaced whole or not at all.
bool AddPdfNavigation(const QString& path, const std::vector<PdfBookmark>& bookmarks,
                      const std::vector<PdfLink>& links, QString& error);

} // namespace torvik::manuals
