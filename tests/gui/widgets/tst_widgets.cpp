// The shared control builders where they save start-up time: a drop-down list follows the width
// of its entries without building its popup in advance, and a result label turns selectable when
// the mouse reaches it, looking and measuring the same before and after.
#include "widgets/Widgets.h"

#include "support/QuietOffscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace torvik;

namespace {

// Widgets Qt builds inside a list: the popup and its parts, which only a drop-down needs.
int InsideWidgets(const QComboBox& list) {
    return static_cast<int>(list.findChildren<QWidget*>().size());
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

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
