// Key filters of numeric fields and drop-down lists, driven with real key events.
#include "widgets/ListKeyFilter.h"
#include "widgets/NumericKeyFilter.h"

#include "support/QuietOffscreen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using namespace torvik;

class TestKeyFilters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init();
    void cleanup();

    void numericTyping_data();
    void numericTyping();
    void numericEditingKeys_data();
    void numericEditingKeys();
    void numericEnterTypesNothingAndReportsReturn();
    void numericPasteAndDropPassTheFilter_data();
    void numericPasteAndDropPassTheFilter();
    void numericTabMovesFocus();

    void listKeys_data();
    void listKeys();

private:
    std::unique_ptr<QWidget> window_;
    QLineEdit* field_ = nullptr;
    QComboBox* list_ = nullptr;
};

void TestKeyFilters::init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    field_ = new QLineEdit(window_.get());
    list_ = new QComboBox(window_.get());
    layout->addWidget(field_);
    layout->addWidget(list_);
    NumericKeyFilter::Install(field_);
    list_->addItems({"nH", "µH", "mH", "H"});
    list_->setCurrentIndex(1);
    ListKeyFilter::Install(list_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestKeyFilters::cleanup() {
    window_.reset();
}

void TestKeyFilters::numericTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("digits and separators") << "12,5.0" << "12,5.0";
    QTest::newRow("minus dropped") << "-5" << "5";
    QTest::newRow("slash dropped") << "1/2" << "12";
    QTest::newRow("exponent dropped") << "1e3" << "13";
    QTest::newRow("blank dropped") << "4 7" << "47";
    QTest::newRow("letters dropped") << "µH10nF" << "10";
    QTest::newRow("plus dropped") << "+3" << "3";
    QTest::newRow("second separator kept") << "3,3,3" << "3,3,3";
    // clang-format on
}

void TestKeyFilters::numericTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    field_->setFocus();
    QTest::keyClicks(field_, typed);
    QCOMPARE(field_->text(), shown);
}

void TestKeyFilters::numericEditingKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("selectAll"); // the whole "123" selected before the key
    QTest::addColumn<QString>("shown");  // after the key, then typing "9", starting from "123|"

    // clang-format off
    QTest::newRow("Backspace deletes") << int(Qt::Key_Backspace) << 0 << false << "129";
    QTest::newRow("Left moves the cursor") << int(Qt::Key_Left) << 0 << false << "1293";
    QTest::newRow("Home moves the cursor") << int(Qt::Key_Home) << 0 << false << "9123";
    QTest::newRow("Ctrl+A selects all") << int(Qt::Key_A) << int(Qt::ControlModifier) << false << "9";
    QTest::newRow("Ctrl+Backspace deletes the word") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << false << "9";
    QTest::newRow("Ctrl+Z undoes the typing") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false << "9";
    QTest::newRow("Ctrl+X cuts the selection") << int(Qt::Key_X) << int(Qt::ControlModifier) << true << "9";
    QTest::newRow("Ctrl+C copies and leaves it") << int(Qt::Key_C) << int(Qt::ControlModifier) << true << "9";
    QTest::newRow("Escape types nothing") << int(Qt::Key_Escape) << 0 << false << "1239";
    // clang-format on
}

void TestKeyFilters::numericEditingKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, selectAll);
    QFETCH(QString, shown);
    field_->setFocus();
    QTest::keyClicks(field_, "123");
    if (selectAll) {
        field_->selectAll();
    }
    QTest::keyClick(field_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClick(field_, Qt::Key_9);
    QCOMPARE(field_->text(), shown);
}

void TestKeyFilters::numericPasteAndDropPassTheFilter_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown"); // pasted after "1"
    QTest::newRow("a number") << "2,5"
                              << "12,5";
    QTest::newRow("refused characters dropped") << "-2e3 abc"
                                                << "123";
    QTest::newRow("nothing left: nothing pasted") << "abc -"
                                                  << "1";
    QTest::newRow("line breaks dropped") << "4\n5"
                                         << "145";
}

void TestKeyFilters::numericPasteAndDropPassTheFilter() {
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    clipboard.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    QGuiApplication::clipboard()->setText(clipboard);
    // Ctrl+V.
    field_->setFocus();
    QTest::keyClicks(field_, "1");
    QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field_->text(), shown);
    // The context menu's Paste.
    field_->setText(QStringLiteral("1"));
    emit field_->customContextMenuRequested(QPoint(1, 1));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = field_->findChild<QMenu*>()) != nullptr);
    QAction* paste = NumericKeyFilter::PasteAction(menu);
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
    QCOMPARE(field_->text(), shown);
    // A drop at the end of the field.
    field_->setText(QStringLiteral("1"));
    const QPoint end(field_->width() - 2, field_->height() / 2);
    QCOMPARE(NumericKeyFilter::DropFiltered(field_, clipboard, end), shown != QStringLiteral("1"));
    QCOMPARE(field_->text(), shown);
}

void TestKeyFilters::numericEnterTypesNothingAndReportsReturn() {
    // Enter presses the frame's "=>" through returnPressed; it never types into the field.
    field_->setFocus();
    QTest::keyClicks(field_, "10");
    QSignalSpy returnPressed(field_, &QLineEdit::returnPressed);
    QTest::keyClick(field_, Qt::Key_Return);
    QTest::keyClick(field_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(returnPressed.count(), 2);
    QCOMPARE(field_->text(), QStringLiteral("10"));
}

void TestKeyFilters::numericTabMovesFocus() {
    field_->setFocus();
    QTest::keyClick(field_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list_);
}

void TestKeyFilters::listKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index"); // starting at index 1

    QTest::newRow("Down moves") << int(Qt::Key_Down) << "" << 2;
    QTest::newRow("Up moves") << int(Qt::Key_Up) << "" << 0;
    QTest::newRow("Home ignored") << int(Qt::Key_Home) << "" << 1;
    QTest::newRow("End ignored") << int(Qt::Key_End) << "" << 1;
    QTest::newRow("Page Up ignored") << int(Qt::Key_PageUp) << "" << 1;
    QTest::newRow("Page Down ignored") << int(Qt::Key_PageDown) << "" << 1;
    QTest::newRow("typed letter ignored") << 0 << "H" << 1;
    QTest::newRow("typed letters ignored") << 0 << "mnH" << 1;
}

void TestKeyFilters::listKeys() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, index);
    list_->setFocus();
    if (key != 0) {
        QTest::keyClick(list_, Qt::Key(key));
    } else {
        QTest::keyClicks(list_, typed);
    }
    QCOMPARE(list_->currentIndex(), index);
}

QTEST_MAIN(TestKeyFilters)
#include "tst_keyfilters.moc"
