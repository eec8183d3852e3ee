// Absurd input in every window: a 300-digit number (or a tiny one) typed into every field and
// calculated with Enter. No result may show a row of invented digits, "nan" or "inf", and no
// message box may come back in a loop.
#include "app/ToolWindows.h"
#include "support/GuiFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace torvik;

namespace {

// Where a window is found: a tab of the main window or a tool window from the Tools menu.
struct Place {
    int tab = 0;             // 1 to 7 on the main window, 0 for a tool window
    const char* entry = "";  // the Tools menu entry
    const char* window = ""; // the tool window's object name
};

// More than 15 digits in a row cannot all be meaningful in a double.
const QRegularExpression kInventedDigits(QStringLiteral("\\d{16,}"));
const QRegularExpression kNotANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                     QRegularExpression::CaseInsensitiveOption);

} // namespace

class TestAbsurdInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void everyResultStaysReadable_data();
    void everyResultStaysReadable();
};

void TestAbsurdInput::everyResultStaysReadable_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("input");

    const QString huge = QStringLiteral("9").repeated(300);
    const QString tiny = QStringLiteral("0,") + QStringLiteral("0").repeated(300) + '1';
    std::vector<Place> places = {{1, "", ""}, {2, "", ""}, {6, "", ""}, {7, "", ""}};
    for (const ToolWindowEntry& entry : ToolWindowRegistry()) {
        if (std::string_view(entry.windowName) == "frmLog") {
            continue; // nothing to type into
        }
        places.push_back({0, entry.menuName, entry.windowName});
    }
    for (const Place& place : places) {
        const QString name = place.tab > 0 ? QStringLiteral("tab %1").arg(place.tab)
                                           : QString::fromUtf8(place.window);
        for (const auto& [kind, input] : {std::pair("huge", huge), std::pair("tiny", tiny)}) {
            QTest::addRow("%s, %s", qPrintable(name), kind)
                << place.tab << QString::fromUtf8(place.entry) << QString::fromUtf8(place.window)
                << input;
        }
    }
}

void TestAbsurdInput::everyResultStaysReadable() {
    QFETCH(int, tab);
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, input);

    test::MainWindowFixture f;
    const test::MessageBoxRecorder boxes;
    QWidget* area = f.window.get();
    if (tab > 0) {
        f.window->selectTab(tab);
    } else {
        area = f.openTool(entry.toUtf8().constData(), window.toUtf8().constData()).get();
    }

    int fields = 0;
    for (QLineEdit* field : area->findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly() ||
            field->window() != area->window()) {
            continue;
        }
        ++fields;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, input);
        QTest::keyClick(field, Qt::Key_Return);
        QTest::qWait(1);
    }
    QVERIFY(fields > 0);
    // One message at most for each calculation, never a loop of them.
    QVERIFY2(boxes.count() <= 3 * fields, qPrintable(QString::number(boxes.count())));

    for (const QLabel* label : area->findChildren<QLabel*>()) {
        const QString text = label->text();
        QVERIFY2(!text.contains(kInventedDigits),
                 qPrintable(label->objectName() + QStringLiteral(": ") + text.left(60)));
        QVERIFY2(!text.contains(kNotANumber),
                 qPrintable(label->objectName() + QStringLiteral(": ") + text.left(60)));
    }
}

QTEST_MAIN(TestAbsurdInput)
#include "tst_absurdinput.moc"
