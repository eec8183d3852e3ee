// The PDF manuals that the build writes and the help menu opens: a contents page whose page
// numbers are the pages the headings stand on, a page number on every page after the title page,
// and the program's own captions, in the manual's language, in the text.
#include "app/MainWindow.h"
#include "app/ToolWindows.h"

#include "support/GuiFixture.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>

using namespace torvik;

namespace {

// The text of every page, as pdftotext lays it out (pages end with a form feed).
QStringList PageTexts(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    // Ligatures (ﬁ, ﬂ) come back as their letters.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC)
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

QStringList Lines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

QString WithoutBlanks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s+")));
}

// A caption as the PDF's text gives it back: without its access key, ligatures and ellipses
// spelled out.
QString Caption(QString text) {
    return text.remove(QLatin1Char('&')).trimmed().normalized(QString::NormalizationForm_KC);
}

struct Entry {
    QString heading; // "3.2 Title"
    int page = 0;
};

} // namespace

class TestManuals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }

    void manual_data();
    void manual();
    void bookmarksAndContentsLeadToTheHeadings_data() { manual_data(); }
    void bookmarksAndContentsLeadToTheHeadings();
};

void TestManuals::manual_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("contentsTitle");
    QTest::newRow("German") << "torvik13_d.pdf"
                            << "deutsch"
                            << "Inhalt";
    QTest::newRow("English") << "torvik13_e.pdf"
                             << "englisch"
                             << "Contents";
    QTest::newRow("French") << "torvik13_f.pdf"
                            << "franz"
                            << "Sommaire";
}

void TestManuals::manual() {
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, contentsTitle);
    const QString pdf = QStringLiteral(TORVIK_MANUAL_FOLDER "/") + file;
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf + " was not built"));
    const QStringList pages = PageTexts(pdf);
    QVERIFY2(pages.size() >= 12, qPrintable(QStringLiteral("%1 pages (pdftotext from "
                                                           "poppler-utils installed?)")
                                                .arg(pages.size())));

    // Every page but the title page ends with its number.
    QVERIFY(!Lines(pages[0]).isEmpty());
    QVERIFY(!QRegularExpression(QStringLiteral("^\\d+$")).match(Lines(pages[0]).last()).hasMatch());
    for (int page = 2; page <= pages.size(); ++page) {
        const QStringList lines = Lines(pages[page - 1]);
        QVERIFY2(!lines.isEmpty() && lines.last() == QString::number(page),
                 qPrintable(QStringLiteral("page %1 ends with \"%2\"")
                                .arg(page)
                                .arg(lines.isEmpty() ? QString() : lines.last())));
    }

    // The contents pages follow the title page; their running header names them.
    const QRegularExpression entryLine(QStringLiteral("^(\\d+(?:\\.\\d+)?) (.+) (\\d+)$"));
    std::vector<Entry> entries;
    int page = 2;
    for (; page <= pages.size() && Lines(pages[page - 1]).first().endsWith(contentsTitle); ++page) {
        for (const QString& line : Lines(pages[page - 1])) {
            const auto match = entryLine.match(line);
            if (match.hasMatch()) {
                entries.push_back({match.captured(1) + QLatin1Char(' ') + match.captured(2),
                                   match.captured(3).toInt()});
            }
        }
    }
    const int firstBodyPage = page;
    QVERIFY2(firstBodyPage > 2, "no contents page after the title page");
    QVERIFY2(entries.size() >= 20,
             qPrintable(QStringLiteral("%1 contents entries").arg(entries.size())));

    // Each heading stands on the page the contents give, and on no other; chapters and their
    // sections are numbered in order and their pages never go back.
    int chapter = 0;
    int section = 0;
    int previousPage = firstBodyPage;
    for (const Entry& entry : entries) {
        const QString number = entry.heading.section(QLatin1Char(' '), 0, 0);
        if (number.contains(QLatin1Char('.'))) {
            ++section;
            QCOMPARE(number, QStringLiteral("%1.%2").arg(chapter).arg(section));
        } else {
            ++chapter;
            section = 0;
            QCOMPARE(number, QString::number(chapter));
        }
        QVERIFY2(entry.page >= previousPage && entry.page <= pages.size(),
                 qPrintable(entry.heading + " on page " + QString::number(entry.page)));
        previousPage = entry.page;
        for (int body = firstBodyPage; body <= pages.size(); ++body) {
            const bool there = Lines(pages[body - 1]).contains(entry.heading);
            QVERIFY2(there == (body == entry.page),
                     qPrintable(QStringLiteral("\"%1\" (contents: page %2) %3 on page %4")
                                    .arg(entry.heading)
                                    .arg(entry.page)
                                    .arg(there ? "stands" : "is missing")
                                    .arg(body)));
        }
    }

    // The body text, without running headers and page numbers, names the windows as the program
    // captions them in the manual's language: the tabs, the three frames and their results, and
    // the menus.
    QString text;
    for (int body = firstBodyPage; body <= pages.size(); ++body) {
        const QStringList lines = Lines(pages[body - 1]);
        text += lines.mid(1, lines.size() - 2).join(QLatin1Char(' '));
    }
    text = WithoutBlanks(text);
    test::MainWindowFixture fixture;
    fixture.window->chooseLanguage(LanguageFromKey(key.toStdString()));
    QStringList captions;
    const auto* tabs = fixture.find<QTabBar>("tbsOptions");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        captions << Caption(tabs->tabText(tab));
    }
    for (const char* frame : {"Frame4", "fraFerrit1", "fraAnwendung"}) {
        captions << Caption(fixture.find<QGroupBox>(frame)->title());
    }
    // The captions of the frames' results.
    for (const char* label : {"Label45", "Label48", "Label68", "Label69", "Label72", "Label77"}) {
        captions << Caption(fixture.text(label));
    }
    captions << Caption(fixture.find<QMenu>("mnuSprache")->title());
    for (const char* menu : {"mnuFile", "mnuTools", "mnuMaßeinheit"}) {
        captions << Caption(fixture.find<QMenu>(menu)->title());
        for (const QAction* entry : fixture.find<QMenu>(menu)->actions()) {
            if (!entry->isSeparator()) {
                captions << Caption(entry->text());
            }
        }
    }
    // Tabs, frames, results, the language menu, then File, Tools (one entry a registered window)
    // and units with their entries.
    QCOMPARE(captions.size(),
             7 + 3 + 6 + 1 + 3 + 4 + static_cast<qsizetype>(ToolWindowRegistry().size()) + 2);
    for (const QString& caption : captions) {
        QVERIFY2(text.contains(WithoutBlanks(caption)),
                 qPrintable(file + " never names \"" + caption + "\""));
    }
}

// The PDF's bookmarks are its chapters and sections, in order and on their pages, and every line
// of the contents is a link to the page it names; poppler reads the file without a complaint.
void TestManuals::bookmarksAndContentsLeadToTheHeadings() {
    QFETCH(QString, file);
    const QString pdf = QStringLiteral(TORVIK_MANUAL_FOLDER "/") + file;
    QProcess process;
    process.start(QStringLiteral("pdftohtml"),
                  {QStringLiteral("-q"), QStringLiteral("-i"), QStringLiteral("-s"),
                   QStringLiteral("-noframes"), QStringLiteral("-xml"), QStringLiteral("-stdout"),
                   pdf});
    if (!process.waitForFinished(60000)) {
        QSKIP("pdftohtml (poppler-utils) is not installed");
    }
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    const QString xml = QString::fromUtf8(process.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC);

    // Bookmarks: <item page="4">1  Introduction</item>, sections in an <outline> of their own.
    QStringList bookmarks;
    static const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        bookmarks << match.captured(2).simplified() + QStringLiteral(" @") + match.captured(1);
    }
    // The contents' headings as links: <a href="…#4"><b>1  Introduction</b></a>.
    QStringList contents;
    static const QRegularExpression link(QStringLiteral(
        "<a href=\"[^\"]*#(\\d+)\">(?:<b>)?(\\d+(?:\\.\\d+)?\\s+[^<]+)(?:</b>)?</a>"));
    for (auto it = link.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        contents << match.captured(2).simplified() + QStringLiteral(" @") + match.captured(1);
    }
    QVERIFY2(bookmarks.size() >= 20, qPrintable(QString::number(bookmarks.size())));
    QCOMPARE(contents, bookmarks);
    QVERIFY(bookmarks.first().startsWith(QStringLiteral("1 ")));
    // The sections hang under their chapters.
    QVERIFY(xml.count(QStringLiteral("<outline>")) > 5);
}

QTEST_MAIN(TestManuals)
#include "tst_manuals.moc"
