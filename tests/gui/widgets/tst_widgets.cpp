// The shared control builders where they save time: a drop-down list follows the width of its
// entries without building its popup in advance, a result label turns selectable when the mouse
// reaches it, looking and measuring the same before and after (a word-wrapped caption label too),
// a caption label that remembers what its texts measure gives the hints QLabel gives, whatever
// changed in between, and a group box that keeps its title's picture looks as QGroupBox does.
#include "widgets/Widgets.h"

#include "widgets/CaptionLabel.h"
#include "widgets/FrameBox.h"
#include "widgets/RememberingGrid.h"

#include "support/QuietOffscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using namespace torvik;

namespace {

// Widgets Qt builds inside a list: the popup and its parts, which only a drop-down needs.
int InsideWidgets(const QComboBox& list) {
    return static_cast<int>(list.findChildren<QWidget*>().size());
}

// Two pictures of the same size whose colours differ by at most `levels` in every channel.
bool NearlyEqual(const QImage& first, const QImage& second, int levels) {
    if (first.size() != second.size()) {
        return false;
    }
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > levels || std::abs(qGreen(a) - qGreen(b)) > levels ||
                std::abs(qBlue(a) - qBlue(b)) > levels ||
                std::abs(qAlpha(a) - qAlpha(b)) > levels) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }

    void listIsAsWideAsItsLongestEntry();
    void listFollowsEntriesThatChange_data();
    void listFollowsEntriesThatChange();
    void resultLabelTurnsSelectableWhenTheMouseArrives_data();
    void resultLabelTurnsSelectableWhenTheMouseArrives();
    void wrappedCaptionTurnsSelectableUnseen_data();
    void wrappedCaptionTurnsSelectableUnseen();
    void captionLabelMeasuresAsQLabelDoes();
    void rememberingGridAnswersAsQGridLayoutDoes();
    void frameBoxLooksAsQGroupBoxDoes_data();
    void frameBoxLooksAsQGroupBoxDoes();
};

void TestWidgets::listIsAsWideAsItsLongestEntry() {
    QWidget window;
    auto* layout = new QGridLayout(&window);
    QComboBox* list = ChoiceList(&window, "lstTest", {"1", "22", "Ferrit FT 2400"}, 0);
    auto* reference = new QComboBox(&window);
    reference->addItems({"1", "22", "Ferrit FT 2400"});
    reference->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(list, 0, 0, Qt::AlignLeft);
    layout->addWidget(reference, 1, 0, Qt::AlignLeft);
    QCOMPARE(InsideWidgets(*list), 0); // nothing built for the popup before it is needed
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(list->sizeHint(), reference->sizeHint());
    QCOMPARE(list->width(), reference->width());
    QCOMPARE(InsideWidgets(*list), 0);
}

void TestWidgets::listFollowsEntriesThatChange_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("longer entries") << QStringList{"T 400 A (Eisenpulver, gestapelt)"};
    QTest::newRow("shorter entries") << QStringList{"T"};
    QTest::newRow("no entries") << QStringList{};
}

void TestWidgets::listFollowsEntriesThatChange() {
    // Lists that are filled again after they are shown (the impedance window's family, material
    // and size lists) are measured again, as AdjustToContents would measure them.
    QFETCH(QStringList, entries);
    QWidget window;
    auto* layout = new QGridLayout(&window);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window follows its controls
    QComboBox* list = ChoiceList(&window, "lstTest", {"FT 50", "FT 240"}, 0);
    layout->addWidget(list, 0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    list->clear();
    list->addItems(entries);

    QComboBox reference;
    reference.addItems(entries);
    reference.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QCOMPARE(list->sizeHint(), reference.sizeHint());
    QApplication::processEvents();
    QCOMPARE(list->width(), std::max(list->sizeHint().width(), list->minimumSizeHint().width()));
    // A change of one entry's text is followed as well.
    list->addItem(QString());
    reference.addItem(QString());
    list->setItemText(list->count() - 1, QStringLiteral("a much longer entry than all before it"));
    reference.setItemText(reference.count() - 1,
                          QStringLiteral("a much longer entry than all before it"));
    QCOMPARE(list->sizeHint(), reference.sizeHint());
    QApplication::processEvents();
    QCOMPARE(list->width(), list->sizeHint().width());
}

void TestWidgets::resultLabelTurnsSelectableWhenTheMouseArrives_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("number") << QStringLiteral("1234.56");
    QTest::newRow("not computable") << QStringLiteral("XXX");
    QTest::newRow("two lines") << QStringLiteral("B64290-L38-X830\nnicht verfügbar");
}

void TestWidgets::resultLabelTurnsSelectableWhenTheMouseArrives() {
    QFETCH(QString, text);
    QWidget window;
    auto* layout = new QGridLayout(&window);
    QLabel* label = ResultLabel(&window, "lblTest");
    label->setText(text);
    layout->addWidget(label, 0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->textInteractionFlags() & Qt::TextSelectableByMouse, Qt::TextInteractionFlags());
    const QSize size = label->sizeHint();
    const QImage before = label->grab().toImage();

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(label, &enter);
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The user sees no change: the same size and the same pixels.
    QCOMPARE(label->sizeHint(), size);
    QCOMPARE(label->grab().toImage(), before);
}

void TestWidgets::wrappedCaptionTurnsSelectableUnseen_data() {
    // A catalog page's note: long enough that a text document would measure it as a narrower,
    // taller box than the label does.
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << QStringLiteral(
        "Dieser Kern ist in diesem Material nicht lieferbar. Die Werte sind die des Herstellers, "
        "mit einer Toleranz von ±25 %.");
    QTest::newRow("English") << QStringLiteral(
        "Ferrite cores are listed with their AL value; the permeability is the maker's nominal "
        "figure at 10 kHz and 25 °C.");
    QTest::newRow("French") << QStringLiteral(
        "Le noyau n'est pas disponible dans cette matière. Les valeurs sont celles du fabricant, "
        "à ±25 %.");
    QTest::newRow("Italian, two lines") << QStringLiteral(
        "Nucleo non disponibile\nseconda riga, più lunga di quanto ci si aspetti davvero");
    QTest::newRow("short") << QStringLiteral("Nicht verfügbar");
}

void TestWidgets::wrappedCaptionTurnsSelectableUnseen() {
    QFETCH(QString, text);
    CaptionLabel::RememberFromNowOn();
    QWidget window;
    auto* layout = new QGridLayout(&window);
    QLabel* note = NamedLabel(&window, "lblNote", text);
    note->setWordWrap(true);
    SelectableByMouse(note);
    layout->addWidget(new QLineEdit(&window), 0, 0);
    layout->addWidget(new QLineEdit(&window), 0, 1);
    layout->addWidget(note, 1, 0, 1, 2);
    // What the same text measures in a label that is never selectable.
    QLabel reference(text);
    reference.setWordWrap(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(note->textInteractionFlags() & Qt::TextSelectableByMouse, Qt::TextInteractionFlags());
    const auto measures = [](const QLabel& label) {
        return std::make_tuple(label.sizeHint(), label.minimumSizeHint(), label.heightForWidth(60),
                               label.heightForWidth(200), label.heightForWidth(700));
    };
    const auto before = measures(*note);
    QCOMPARE(before, measures(reference));
    const QRect place = note->geometry();
    const QImage picture = note->grab().toImage();

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), note->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(note, &enter);
    QVERIFY(note->textInteractionFlags() & Qt::TextSelectableByMouse);
    QApplication::processEvents();
    QCOMPARE(measures(*note), before);
    QCOMPARE(note->geometry(), place);
    QCOMPARE(note->grab().toImage(), picture);

    // A text given after it turned selectable (the next core, another language) measures as in
    // the label that never is.
    const QString longer = text + QLatin1Char(' ') + text;
    note->setText(longer);
    reference.setText(longer);
    QCOMPARE(measures(*note), measures(reference));
}

void TestWidgets::captionLabelMeasuresAsQLabelDoes() {
    // The same steps on a caption label and on a plain QLabel: after each, both give the same
    // hints and heights. Texts come back (as in a round of language switches) after the font,
    // the alignment, the word wrap, the margins, the limits or the style have changed, and after
    // more texts than the label remembers.
    CaptionLabel::RememberFromNowOn();
    QWidget window;
    auto* layout = new QGridLayout(&window);
    CaptionLabel* caption = new CaptionLabel(QStringLiteral("Drahtlänge"), &window);
    auto* plain = new QLabel(QStringLiteral("Drahtlänge"), &window);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(plain, 1, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // As many texts as the label remembers (captions in four languages, results), so that each
    // comes back remembered, one with a mnemonic (which takes room until the label has a buddy);
    // then two more (a literal "&", two lines), so that remembered ones make room.
    const QStringList remembered = {QStringLiteral("Drahtlänge"),
                                    QStringLiteral("&Wire length"),
                                    QStringLiteral("Longueur du fil"),
                                    QStringLiteral("Lunghezza filo"),
                                    QStringLiteral("8.0"),
                                    QStringLiteral("12.5"),
                                    QStringLiteral("XXX"),
                                    QStringLiteral("1234567.89")};
    QCOMPARE(static_cast<std::size_t>(remembered.size()), CaptionLabel::kRemembered);
    const QStringList more = {QStringLiteral("Kupfer && Eisen"), QStringLiteral("Zwei\nZeilen"),
                              QStringLiteral("<b>Ferrit</b> oder Eisenpulver")};
    QLineEdit buddy(&window);
    QFont bold = window.font();
    bold.setBold(true);
    QFont large = window.font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    const std::vector<std::pair<const char*, std::function<void(QLabel*)>>> steps = {
        {"nothing", [](QLabel*) {}},
        {"buddy", [&buddy](QLabel* label) { label->setBuddy(&buddy); }},
        {"bold", [&bold](QLabel* label) { label->setFont(bold); }},
        {"larger", [&large](QLabel* label) { label->setFont(large); }},
        {"right aligned", [](QLabel* label) { label->setAlignment(Qt::AlignRight); }},
        {"word wrap", [](QLabel* label) { label->setWordWrap(true); }},
        {"no word wrap", [](QLabel* label) { label->setWordWrap(false); }},
        {"word wrap again", [](QLabel* label) { label->setWordWrap(true); }},
        {"indent", [](QLabel* label) { label->setIndent(12); }},
        {"margin", [](QLabel* label) { label->setMargin(5); }},
        {"contents margins", [](QLabel* label) { label->setContentsMargins(3, 1, 7, 2); }},
        {"frame", [](QLabel* label) { label->setFrameStyle(QFrame::Box | QFrame::Plain); }},
        {"least size", [](QLabel* label) { label->setMinimumSize(150, 30); }},
        {"style sheet",
         [](QLabel* label) { label->setStyleSheet(QStringLiteral("font-size: 20px")); }},
        {"plain text", [](QLabel* label) { label->setTextFormat(Qt::PlainText); }},
        {"selectable",
         [](QLabel* label) { label->setTextInteractionFlags(Qt::TextSelectableByMouse); }},
    };
    const auto check = [&](const char* name, const QStringList& texts) {
        for (const QString& text : texts) {
            caption->setText(text);
            plain->setText(text);
            QApplication::processEvents();
            const QString where = QStringLiteral("%1, \"%2\"").arg(QLatin1String(name), text);
            QVERIFY2(caption->sizeHint() == plain->sizeHint(), qPrintable(where));
            QVERIFY2(caption->minimumSizeHint() == plain->minimumSizeHint(), qPrintable(where));
            // Widths at which a text wraps and at which it fits, narrower and wider ones in
            // turn, more than a text keeps, and the first again.
            for (const int width : {300, 40, 90, 600, 160, 25, 60, 40, 120}) {
                QVERIFY2(caption->heightForWidth(width) == plain->heightForWidth(width),
                         qPrintable(QStringLiteral("%1, %2 px").arg(where).arg(width)));
            }
        }
    };
    for (const auto& [name, step] : steps) {
        step(caption);
        step(plain);
        // Twice round: the first after the step meets the hints remembered before it.
        check(name, remembered + remembered);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    check("more texts than remembered", remembered + more + remembered);
    // Rich text, whose height is not taken to fall with the width.
    caption->setTextFormat(Qt::AutoText);
    plain->setTextFormat(Qt::AutoText);
    check("rich text", more + more);
}

void TestWidgets::rememberingGridAnswersAsQGridLayoutDoes() {
    // The same wrapped caption and field in a remembering grid and a plain one: asked in turn at
    // more widths than it remembers, and after every change that can move a height (a longer
    // text, a hidden control, other margins), both give the same height.
    struct Page {
        QWidget widget;
        QLabel* caption;
        QLineEdit* field;
        explicit Page(QGridLayout* grid)
            : caption(new QLabel(&widget))
            , field(new QLineEdit(&widget)) {
            widget.setLayout(grid);
            caption->setWordWrap(true);
            caption->setText(QStringLiteral("Ein Hinweis, der auf schmalen Seiten umbricht"));
            grid->addWidget(caption, 0, 0);
            grid->addWidget(field, 1, 0);
        }
    };
    Page remembering(new RememberingGrid);
    Page plain(new QGridLayout);
    QVERIFY(remembering.widget.layout()->hasHeightForWidth());
    const std::vector<std::pair<const char*, std::function<void(Page&)>>> changes = {
        {"nothing", [](Page&) {}},
        {"a longer text",
         [](Page& page) {
             page.caption->setText(page.caption->text() +
                                   QStringLiteral(" und nach einem Sprachwechsel noch länger ist"));
         }},
        {"a hidden field", [](Page& page) { page.field->hide(); }},
        {"other margins",
         [](Page& page) { page.widget.layout()->setContentsMargins(30, 20, 30, 20); }},
        {"a shorter text", [](Page& page) { page.caption->setText(QStringLiteral("Kurz")); }},
    };
    for (const auto& [name, change] : changes) {
        change(remembering);
        change(plain);
        for (int round = 0; round < 2; ++round) {
            for (const int width : {120, 200, 90, 400, 160, 120, 200}) {
                QVERIFY2(
                    remembering.widget.heightForWidth(width) == plain.widget.heightForWidth(width),
                    qPrintable(
                        QStringLiteral("%1, width %2").arg(QString::fromUtf8(name)).arg(width)));
            }
        }
    }
}

void TestWidgets::frameBoxLooksAsQGroupBoxDoes_data() {
    // On the window the box knows the colour under it and keeps an opaque picture; inside
    // another group box (which tints what it holds) a transparent one.
    QTest::addColumn<bool>("nested");
    QTest::newRow("on the window") << false;
    QTest::newRow("inside a group box") << true;
}

void TestWidgets::frameBoxLooksAsQGroupBoxDoes() {
    // The same steps on the program's group box and on a plain one, side by side: after each
    // (the title's picture stale or cut short would show), both look the same to the pixel, on
    // screen as in a picture of the box alone.
    QFETCH(bool, nested);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    FrameBox* kept = new FrameBox(QStringLiteral("Wicklung"));
    auto* plain = new QGroupBox(QStringLiteral("Wicklung"));
    for (QGroupBox* box : {static_cast<QGroupBox*>(kept), plain}) {
        box->setFixedSize(260, 110);
        auto* inside = new QVBoxLayout(box);
        inside->addWidget(new QLabel(QStringLiteral("12.5 µH"), box));
        if (nested) {
            auto* outer = new QGroupBox(QStringLiteral("Kern"), &window);
            (new QVBoxLayout(outer))->addWidget(box);
            layout->addWidget(outer);
        } else {
            layout->addWidget(box);
        }
    }
    window.resize(800, 400); // room for the boxes as they grow
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QFont bold = window.font();
    bold.setBold(true);
    QPalette red = window.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    const std::vector<std::pair<const char*, std::function<void(QGroupBox*)>>> steps = {
        {"as built", [](QGroupBox*) {}},
        {"another title", [](QGroupBox* box) { box->setTitle(QStringLiteral("Winding")); }},
        {"a longer title",
         [](QGroupBox* box) { box->setTitle(QStringLiteral("Enroulement et fil de cuivre")); }},
        {"disabled", [](QGroupBox* box) { box->setEnabled(false); }},
        {"enabled", [](QGroupBox* box) { box->setEnabled(true); }},
        {"checkable", [](QGroupBox* box) { box->setCheckable(true); }},
        {"unchecked", [](QGroupBox* box) { box->setChecked(false); }},
        {"checked", [](QGroupBox* box) { box->setChecked(true); }},
        {"not checkable", [](QGroupBox* box) { box->setCheckable(false); }},
        {"bold", [&bold](QGroupBox* box) { box->setFont(bold); }},
        {"red", [&red](QGroupBox* box) { box->setPalette(red); }},
        {"centred", [](QGroupBox* box) { box->setAlignment(Qt::AlignHCenter); }},
        {"wider", [](QGroupBox* box) { box->setFixedSize(330, 130); }},
        {"flat", [](QGroupBox* box) { box->setFlat(true); }},
        {"not flat", [](QGroupBox* box) { box->setFlat(false); }},
        {"a wide control inside",
         [](QGroupBox* box) {
             box->layout()->addWidget(
                 new QLabel(QStringLiteral("Kupferlackdraht 0,8 mm, zweilagig gewickelt"), box));
         }},
        {"no title", [](QGroupBox* box) { box->setTitle(QString()); }},
        {"a title again", [](QGroupBox* box) { box->setTitle(QStringLiteral("Wicklung")); }},
        {"right to left", [](QGroupBox* box) { box->setLayoutDirection(Qt::RightToLeft); }},
    };
    for (const auto& [name, step] : steps) {
        step(kept);
        step(plain);
        QApplication::processEvents();
        // The least size too, which the box works out from the title it remembers.
        QVERIFY2(kept->minimumSizeHint() == plain->minimumSizeHint(), name);
        QVERIFY2(kept->grab().toImage() == plain->grab().toImage(), name);
        const QImage screen = window.grab().toImage();
        const auto onScreen = [&screen](const QWidget* box) {
            return screen.copy(QRect(box->mapTo(box->window(), QPoint(0, 0)), box->size()));
        };
        // Over the outer box's translucent tint, a picture blended in can come out one level
        // off where a corner is drawn straight on the screen (the check box's rounded corners).
        QVERIFY2(nested ? NearlyEqual(onScreen(kept), onScreen(plain), 1)
                        : onScreen(kept) == onScreen(plain),
                 name);
    }
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
