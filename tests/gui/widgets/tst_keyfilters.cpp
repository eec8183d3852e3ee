// Key filters of numeric fields and drop-down lists, driven with real key events.
#include "widgets/ListKeyFilter.h"
#include "widgets/NumericKeyFilter.h"

#include "support/QuietOffscreen.h"

#include <QComboBox>
#include <QLineEdit>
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
    QTest::addColumn<QString>("shown"); // after the key, then typing "9", starting from "123|"

    // clang-format off
    QTest::newRow("Backspace deletes") << int(Qt::Key_Backspace) << 0 << "129";
    QTest::newRow("Left moves the cursor") << int(Qt::Key_Left) << 0 << "1293";
    QTest::newRow("Home moves the cursor") << int(Qt::Key_Home) << 0 << "9123";
    QTest::newRow("Ctrl+A selects nothing") << int(Qt::Key_A) << int(Qt::ControlModifier) << "1239";
    QTest::newRow("Ctrl+Backspace deletes nothing") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "1239";
    QTest::newRow("Ctrl+Z undoes nothing") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "1239";
    QTest::newRow("Ctrl+X cuts nothing") << int(Qt::Key_X) << int(Qt::ControlModifier) << "1239";
    QTest::newRow("Escape types nothing") << int(Qt::Key_Escape) << 0 << "1239";
    // clang-format on
}

void TestKeyFilters::numericEditingKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    field_->setFocus();
    QTest::keyClicks(field_, "123");
    if (key == Qt::Key_Z || key == Qt::Key_X) {
        field_->selectAll(); // give Cut and Undo something to work on
        field_->end(false);
    }
    QTest::keyClick(field_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClick(field_, Qt::Key_9);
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
