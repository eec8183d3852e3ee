// Key filters of numeric fields and drop-down lists, driven with real key events.
#include "widgets/ListKeyFilter.h"
#include "widgets/NumericKeyFilter.h"

#include "app/ToolWindows.h"
#include "i18n/LanguagePass.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <vector>

using namespace torvik;

// Each test slot runs against a fresh window from init and cleanup, so no text, selection, focus
// or clipboard handling from one data row leaks into the next.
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
    void numericPasteGoesInWholeOrNotAtAll_data();
    void numericPasteGoesInWholeOrNotAtAll();
    void numericPasteRefusalSaysWhatTheNumberWouldBecome();
    void everyNumericFieldOfEveryWindowRefusesAChangedPaste();
    void numericTabMovesFocus();

    void listKeys_data();
    void listKeys();

private:
    // Owns the window; field_ and list_ are its children, destroyed with it, so they point to live
    // widgets only between init and cleanup.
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
    // The filter goes on before anything is typed, so every key event in the tests passes through
    // it.
    NumericKeyFilter::Install(field_);
    list_->addItems({"nH", "µH", "mH", "H"});
    // Starting on the second of four entries lets a move be seen either way: Down gives index 2,
    // Up gives 0, and an ignored key leaves 1.
    list_->setCurrentIndex(1);
    ListKeyFilter::Install(list_);
    window_->show();
    window_->activateWindow();
    // The tests give focus with setFocus and read focusWidget after Tab, both of which rely on an
    // active window; if activation never comes, init fails here instead of the cases failing later
    // for unclear reasons.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestKeyFilters::cleanup() {
    // Destroying the window also deletes the field and the list, and with them any menu the filter
    // built.
    window_.reset();
    // No tool tip of one case is taken for the next one's.
    QToolTip::hideText();
    // QTRY_VERIFY keeps processing events until the tool tip reports hidden, in case hiding only
    // takes effect after events run.
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Characters are filtered one at a time, not as a whole number: "1e3" keeps 1 and 3 and gives
// "13", and "µH10nF" keeps only "10".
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
    // The filter checks single characters, not number syntax, so a second or third separator still
    // gets through.
    QTest::newRow("second separator kept") << "3,3,3" << "3,3,3";
    // clang-format on
}

void TestKeyFilters::numericTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    field_->setFocus();
    // keyClicks sends one key event per character, so the filter judges each one on its own.
    QTest::keyClicks(field_, typed);
    QCOMPARE(field_->text(), shown);
}

// Traced from "123|": Left gives "12|3" and typing 9 makes "1293"; Home gives "|123" and makes
// "9123"; Ctrl+C keeps the selection, so the 9 replaces all of "123".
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

// Typing "9" after the key shows where the cursor or selection ended up, which the text alone
// would not show for moves or copies.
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

namespace {

// The ways a whole text reaches a field at once.
enum class PasteBy { CtrlV, ShiftInsert, ContextMenu, MiddleButton, Drop };

QString Describe(PasteBy by) {
    switch (by) {
    case PasteBy::CtrlV:
        return QStringLiteral("Ctrl+V");
    case PasteBy::ShiftInsert:
        return QStringLiteral("Shift+Insert");
    case PasteBy::ContextMenu:
        return QStringLiteral("context menu");
    case PasteBy::MiddleButton:
        return QStringLiteral("middle button");
    case PasteBy::Drop:
        return QStringLiteral("drop");
    }
    // Reached only by a value outside the enum's five.
    return {};
}

// Puts the text on the clipboard (or the selection clipboard) and pastes it the given way; a
// drop lands at the end of the field.
void PasteInto(QLineEdit* field, const QString& text, PasteBy by) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (by) {
    case PasteBy::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteBy::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteBy::ContextMenu: {
        clipboard->setText(text);
        // Emitting the signal opens the menu the way a right-click would; the filter's menu is
        // then expected as a child of the field.
        emit field->customContextMenuRequested(QPoint(1, 1));
        QMenu* menu = field->findChild<QMenu*>();
        // A QVERIFY inside this helper returns only from the helper; the failure is still recorded
        // and the calling test's checks run next.
        QVERIFY(menu != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* paste = NumericKeyFilter::PasteAction(menu);
        QVERIFY(paste != nullptr);
        // Clicked as the user clicks it: the menu closes, and the focus goes back to the field.
        // With nothing on the clipboard the entry is greyed out, and the user closes the menu.
        if (paste->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(paste).center());
        } else {
            menu->close();
        }
        // The menu is expected to be deleted once it closes, so the next row never finds a menu
        // left over from this one.
        QTRY_VERIFY(field->findChild<QMenu*>() == nullptr);
        break;
    }
    case PasteBy::MiddleButton: {
        // A middle click pastes from the selection clipboard, so the main clipboard is left
        // untouched here.
        clipboard->setText(text, QClipboard::Selection);
        // Clicking two pixels from the right edge puts the cursor after the text, so, as with a
        // drop, pasted text is appended.
        const QPoint end(field->width() - 2, field->height() / 2);
        QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, end);
        break;
    }
    case PasteBy::Drop: {
        // As the window system drags: the field takes the drag on entering, then the drop.
        QMimeData data;
        data.setText(text);
        const QPoint end(field->width() - 2, field->height() / 2);
        // A drop only lands if the field first accepted the drag on entering, so the enter event
        // is sent before the drop, both synchronously.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        break;
    }
    }
}

} // namespace

// The rows are every case crossed with every paste route, so each acceptance or refusal is checked
// the same way by all routes.
void TestKeyFilters::numericPasteGoesInWholeOrNotAtAll_data() {
    QTest::addColumn<int>("by");
    QTest::addColumn<QString>("before"); // the field's text, all selected when "selected"
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("toolTip");

    // C strings keep the table short; they are read as UTF-8 when the rows are built, which
    // matters for "µ" in "10 µH".
    struct Case {
        const char* name;
        const char* before;
        bool selected;
        const char* pasted;
        const char* after;
        bool toolTip;
    };
    // clang-format off
    const Case cases[] = {
        {"a number", "1", false, "2,5", "12,5", false},
        {"blanks and a line break around a number", "1", false, " \t2.5\n", "12.5", false},
        {"exponent would lose its e: 1e308 is not 1308", "", false, "1e308", "", true},
        {"sign, exponent and letters", "", false, "-2e3 abc", "", true},
        {"1e9 in the finder is not 19", "", false, "1e9", "", true},
        {"a line break inside", "1", false, "4\n5", "1", true},
        {"a blank inside", "1", false, "4 5", "1", true},
        {"a unit after the number", "", false, "10 µH", "", true},
        {"no digit at all", "7", false, "abc", "7", true},
        {"an empty clipboard", "7", false, "", "7", false},
        {"only blanks", "7", false, " \n", "7", false},
        {"a number replaces the selection", "123", true, "45", "45", false},
        {"a refused text keeps the selection's text", "123", true, "4e5", "123", true},
    };
    // clang-format on
    std::vector<PasteBy> ways = {PasteBy::CtrlV, PasteBy::ShiftInsert, PasteBy::ContextMenu,
                                 PasteBy::Drop};
    // Only where the system has a selection clipboard does the middle button paste at all.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        ways.push_back(PasteBy::MiddleButton);
    }
    for (const Case& row : cases) {
        for (const PasteBy by : ways) {
            // A drop or a middle click lands at a point: the selection goes, it is not replaced.
            if (row.selected && (by == PasteBy::Drop || by == PasteBy::MiddleButton)) {
                continue;
            }
            // Names such as "a number, Ctrl+V" stay unique per case and route, which QTest needs
            // to tell rows apart.
            const QString name = QStringLiteral("%1, %2").arg(row.name, Describe(by));
            QTest::newRow(qPrintable(name))
                << int(by) << QString::fromUtf8(row.before) << row.selected
                << QString::fromUtf8(row.pasted) << QString::fromUtf8(row.after) << row.toolTip;
        }
    }
}

void TestKeyFilters::numericPasteGoesInWholeOrNotAtAll() {
    QFETCH(int, by);
    QFETCH(QString, before);
    QFETCH(bool, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(bool, toolTip);

    field_->setFocus();
    field_->setText(before);
    if (selected) {
        field_->selectAll();
    }
    PasteInto(field_, pasted, PasteBy(by));
    // Whole or nothing, for example: " \t2.5\n" is trimmed and appended to "1" as "12.5", while
    // "4\n5" is refused and "1" stays; empty or blank-only text changes nothing and shows no tool
    // tip.
    QCOMPARE(field_->text(), after);
    QCOMPARE(QToolTip::isVisible(), toolTip);
    if (toolTip) {
        // German, the language the windows are built in; the pasted text quoted.
        QVERIFY2(QToolTip::text().contains(QStringLiteral("Nicht eingefügt")),
                 qPrintable(QToolTip::text()));
        // simplified() folds the line break in "4\n5" into a blank, and HTML escaping matches the
        // quote as it appears in the rich-text tip.
        QVERIFY2(QToolTip::text().contains(pasted.simplified().toHtmlEscaped()),
                 qPrintable(QToolTip::text()));
    }
}

void TestKeyFilters::numericPasteRefusalSaysWhatTheNumberWouldBecome() {
    // In the language of the field's window, naming what typing would have made of the text.
    TranslateWindow(window_.get(), test::English());
    field_->setFocus();
    PasteInto(field_, QStringLiteral("1e308"), PasteBy::CtrlV);
    QVERIFY(QToolTip::isVisible());
    // "1308" is what typing "1e308" would leave: the e is dropped and the digits remain.
    QCOMPARE(QToolTip::text(), QStringLiteral("<p>Not pasted: this field takes only digits and a "
                                              "decimal comma or point. “1e308” would become "
                                              "1308.</p>"));
    // A long text is cut short in the quote.
    PasteInto(field_, QStringLiteral("3.14159265358979e0"), PasteBy::CtrlV);
    // The pasted text has 18 characters; here both the quote and the result show only their first
    // 14, followed by an ellipsis.
    QVERIFY2(QToolTip::text().contains(QStringLiteral("“3.141592653589…” would become "
                                                      "3.141592653589…")),
             qPrintable(QToolTip::text()));
    // Switching the window's language while it is open is enough for the next refusal to use it.
    TranslateWindow(window_.get(), test::French());
    PasteInto(field_, QStringLiteral("<b>x</b>"), PasteBy::CtrlV);
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("<p>Non collé : ce champ n'accepte")),
             qPrintable(QToolTip::text()));
    // The pasted text is quoted as text, never read as markup.
    QVERIFY2(QToolTip::text().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")),
             qPrintable(QToolTip::text()));
    // Every paste in this test was refused, so the field is still as empty as init left it.
    QCOMPARE(field_->text(), QString());
}

void TestKeyFilters::everyNumericFieldOfEveryWindowRefusesAChangedPaste() {
    test::MainWindowFixture f;
    // Triggering every registered tool's menu entry loads all windows, so the sweep below reaches
    // each one's fields.
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        f.action(entry.menuName)->trigger();
    }
    QStringList windowsWithFields;
    QStringList wrong;
    int fields = 0;
    for (QWidget* window : f.session.loadedWindows()) {
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            // Fields that belong to a nested window are checked under that window; read-only
            // fields, and fields without the filter as a child object, are skipped.
            if (field->window() != window || field->isReadOnly() ||
                field->findChild<NumericKeyFilter*>() == nullptr) {
                continue;
            }
            if (!windowsWithFields.contains(window->objectName())) {
                windowsWithFields << window->objectName();
            }
            const QString name = window->objectName() + QLatin1Char('.') + field->objectName();
            field->setText(QStringLiteral("5"));
            // "5" with the cursor after it: the refused paste must leave "5", and the accepted "
            // 0,25 " is trimmed and appended to give "50,25".
            field->setCursorPosition(1);
            // A text of its own for each field, so that its tool tip is told from the last one's.
            const QString refused = QStringLiteral("%1e9").arg(++fields);
            QGuiApplication::clipboard()->setText(refused);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            if (field->text() != QStringLiteral("5") || !QToolTip::isVisible() ||
                !QToolTip::text().contains(refused)) {
                wrong << name + QStringLiteral(" took %1 as ").arg(refused) + field->text();
            }
            QGuiApplication::clipboard()->setText(QStringLiteral(" 0,25 "));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            if (field->text() != QStringLiteral("50,25")) {
                wrong << name + QStringLiteral(" took 0,25 as ") + field->text();
            }
        }
    }
    // All failures are collected and reported together, so one run lists every field that was
    // wrong.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // These windows must have turned up fields, so a sweep that found no filtered field at all
    // cannot pass without checking anything.
    for (const char* name : {"frmOptions", "frmFinder", "frmAL", "frmSchwingkreis"}) {
        QVERIFY2(windowsWithFields.contains(QLatin1String(name)),
                 qPrintable(windowsWithFields.join(QLatin1Char(' '))));
    }
}

void TestKeyFilters::numericEnterTypesNothingAndReportsReturn() {
    // Enter presses the frame's "=>" through returnPressed; it never types into the field.
    field_->setFocus();
    QTest::keyClicks(field_, "10");
    QSignalSpy returnPressed(field_, &QLineEdit::returnPressed);
    QTest::keyClick(field_, Qt::Key_Return);
    // The keypad Enter comes with KeypadModifier, as a real keypad would send it; both keys must
    // emit returnPressed.
    QTest::keyClick(field_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(returnPressed.count(), 2);
    QCOMPARE(field_->text(), QStringLiteral("10"));
}

void TestKeyFilters::numericTabMovesFocus() {
    field_->setFocus();
    QTest::keyClick(field_, Qt::Key_Tab);
    // The field was created before the list, so the filter must let Tab through for focus to move
    // on to the next control.
    QCOMPARE(QApplication::focusWidget(), list_);
}

void TestKeyFilters::listKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index"); // starting at index 1

    // Only Up and Down change the entry; the other keys would make a plain QComboBox jump, and
    // here they must leave index 1.
    QTest::newRow("Down moves") << int(Qt::Key_Down) << "" << 2;
    QTest::newRow("Up moves") << int(Qt::Key_Up) << "" << 0;
    QTest::newRow("Home ignored") << int(Qt::Key_Home) << "" << 1;
    QTest::newRow("End ignored") << int(Qt::Key_End) << "" << 1;
    QTest::newRow("Page Up ignored") << int(Qt::Key_PageUp) << "" << 1;
    QTest::newRow("Page Down ignored") << int(Qt::Key_PageDown) << "" << 1;
    // A plain QComboBox would jump to an entry that starts with the typed letter; the filter must
    // keep "µH".
    QTest::newRow("typed letter ignored") << 0 << "H" << 1;
    QTest::newRow("typed letters ignored") << 0 << "mnH" << 1;
}

void TestKeyFilters::listKeys() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, index);
    list_->setFocus();
    // A key of 0 marks the rows that type text instead of pressing a single key.
    if (key != 0) {
        QTest::keyClick(list_, Qt::Key(key));
    } else {
        QTest::keyClicks(list_, typed);
    }
    QCOMPARE(list_->currentIndex(), index);
}

QTEST_MAIN(TestKeyFilters)
#include "tst_keyfilters.moc"
