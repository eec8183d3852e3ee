// ZtMsgBox through ShowMessage: icons and buttons by style, results, the translated Cancel
// button; the About box; the splash's product name.
#include "dialogs/AboutBox.h"
#include "dialogs/MessageBox.h"
#include "dialogs/SplashWindow.h"
#include "session/Session.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/MessageBoxRecorder.h"
#include "support/QuietOffscreen.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <cstdlib>

using namespace torvik;

// Lets the style column of the data tables hold MessageStyle values for QFETCH.
Q_DECLARE_METATYPE(torvik::MessageStyle)

namespace {

// How many rows of a label's picture hold text: pixels far from the background (darker on a light
// desktop, lighter on a dark one).
int InkedRows(QLabel* label) {
    // The label is rendered to an image and converted to RGB32 so that pixel() gives plain colour
    // values. The top-left pixel is taken as the background. A row counts when any pixel's grey
    // differs from it by more than 96, and the break counts each row once: a label 30 rows high
    // with text on 9 of them gives 9.
    const QImage picture = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int background = qGray(picture.pixel(0, 0));
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (std::abs(qGray(picture.pixel(x, y)) - background) > 96) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// Maps each icon to the object name the tests expect of its picture; the empty string after the
// switch is reached only for a value outside the listed enumerators.
const char* IconName(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Cross:
        return "ImageKreuz";
    case MessageIcon::Stop:
        return "ImageStop";
    case MessageIcon::Question:
        return "ImageFrage";
    case MessageIcon::Exclamation:
        return "ImageAusruf";
    case MessageIcon::Information:
        return "ImageInfo";
    }
    return "";
}

// What the box showed, and how it was answered.
struct Seen {
    // Names of every icon shown, in the order checked below, so a box showing two icons gives a
    // two-entry list.
    QStringList visibleIcons;
    bool cancelShown = false;
    QString cancelCaption;
    QString title;
    QString message;
};

// CloseWindow shuts the box as the window manager would, without any button.
enum class Answer { Ok, Cancel, CloseWindow };

// Shows one message through ShowMessage while the recorder's callback runs on the open box. The
// callback first copies what the box displays, then answers as told. The result goes through the
// pointer because the return value carries what was seen. The recorder is local, so its callback
// applies only to this one call.
Seen Show(Session& session, const QString& message, MessageStyle style, const QString& title,
          Answer answer, int* result) {
    Seen seen;
    test::MessageBoxRecorder recorder;
    recorder.whileShown([&](int, MessageBox& box) {
        for (MessageIcon icon : {MessageIcon::Cross, MessageIcon::Stop, MessageIcon::Question,
                                 MessageIcon::Exclamation, MessageIcon::Information}) {
            if (box.icon(icon)->isVisible()) {
                seen.visibleIcons << QString::fromLatin1(IconName(icon));
            }
        }
        // The caption is read even when Cancel is hidden, so cancelFollowsTheLanguage can check
        // its translation.
        seen.cancelShown = box.cancelButton()->isVisible();
        seen.cancelCaption = box.cancelButton()->text();
        seen.title = box.windowTitle();
        seen.message = box.messageLabel()->text();
        switch (answer) {
        case Answer::Ok:
            box.okButton()->click();
            break;
        case Answer::Cancel:
            box.cancelButton()->click();
            break;
        case Answer::CloseWindow:
            box.close();
            break;
        }
    });
    *result = ShowMessage(session, message, style, title);
    return seen;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void styles_data();
    void styles();
    void results_data();
    void results();
    void cancelFollowsTheLanguage();
    void aSecondMessageWhileOneIsOpenIsSeenAndAnswered();
    void theTestsRecorderAnswersInTurnAndKeepsEachBox();
    void aboutBox();
    void aboutBoxNamesTheLicenceAndWhereToFindIt_data();
    void aboutBoxNamesTheLicenceAndWhereToFindIt();
    void splashShowsTheProductNameLarge();
};

void TestMessageBox::styles_data() {
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("cancel");
    // clang-format off
    QTest::newRow("0 cross") << MessageStyle::Cross << "ImageKreuz" << false;
    QTest::newRow("16 stop") << MessageStyle::Stop << "ImageStop" << false;
    QTest::newRow("17 stop with Cancel") << MessageStyle::StopWithCancel << "ImageStop" << true;
    QTest::newRow("32 question") << MessageStyle::Question << "ImageFrage" << false;
    QTest::newRow("33 question with Cancel") << MessageStyle::QuestionWithCancel << "ImageFrage" << true;
    QTest::newRow("48 exclamation") << MessageStyle::Exclamation << "ImageAusruf" << false;
    QTest::newRow("49 exclamation with Cancel") << MessageStyle::ExclamationWithCancel << "ImageAusruf" << true;
    QTest::newRow("64 information") << MessageStyle::Information << "ImageInfo" << false;
    QTest::newRow("65 information with Cancel") << MessageStyle::InformationWithCancel << "ImageInfo" << true;
    // clang-format on
}

void TestMessageBox::styles() {
    QFETCH(MessageStyle, style);
    QFETCH(QString, icon);
    QFETCH(bool, cancel);
    test::TemporarySettings settings;
    Session session;
    int result = 0;
    // A style with Cancel first, so that the box must really hide what it showed before.
    Show(session, QStringLiteral("before"), MessageStyle::StopWithCancel, QString(), Answer::Ok,
         &result);
    // The title keeps its trailing blank, and the comparison below is exact: the box must show the
    // title untrimmed.
    const Seen seen = Show(session, QStringLiteral("Drucker bereit?"), style,
                           QStringLiteral("Drucker "), Answer::Ok, &result);
    QCOMPARE(seen.visibleIcons, QStringList{icon});
    QCOMPARE(seen.cancelShown, cancel);
    QCOMPARE(seen.title, QStringLiteral("Drucker "));
    QCOMPARE(seen.message, QStringLiteral("Drucker bereit?"));
}

// OK returns 1. Cancel returns 2, and so does closing the window on a style that has Cancel.
void TestMessageBox::results_data() {
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    const auto withCancel = MessageStyle::StopWithCancel;
    QTest::newRow("OK") << withCancel << int(Answer::Ok) << 1;
    QTest::newRow("Cancel") << withCancel << int(Answer::Cancel) << 2;
    QTest::newRow("window closed")
        << MessageStyle::ExclamationWithCancel << int(Answer::CloseWindow) << 2;
    QTest::newRow("OK without Cancel") << MessageStyle::Exclamation << int(Answer::Ok) << 1;
}

void TestMessageBox::results() {
    QFETCH(MessageStyle, style);
    QFETCH(int, answer);
    QFETCH(int, result);
    test::TemporarySettings settings;
    Session session;
    int returned = 0;
    // The answer column holds an int, and it is turned back into an Answer here.
    Show(session, QStringLiteral("?"), style, QString(), static_cast<Answer>(answer), &returned);
    QCOMPARE(returned, result);
}

// One window is switched through three languages. Each box shows the Cancel caption of the
// language chosen last, with its access key marked by '&'.
void TestMessageBox::cancelFollowsTheLanguage() {
    test::MainWindowFixture f;
    int result = 0;
    f.window->chooseLanguage(test::English());
    QCOMPARE(Show(f.session, QStringLiteral("?"), MessageStyle::StopWithCancel, QString(),
                  Answer::Cancel, &result)
                 .cancelCaption,
             QStringLiteral("&Cancel"));
    f.window->chooseLanguage(test::French());
    QCOMPARE(Show(f.session, QStringLiteral("?"), MessageStyle::StopWithCancel, QString(),
                  Answer::Cancel, &result)
                 .cancelCaption,
             QStringLiteral("&Annuler"));
    f.window->chooseLanguage(test::German());
    QCOMPARE(Show(f.session, QStringLiteral("?"), MessageStyle::StopWithCancel, QString(),
                  Answer::Cancel, &result)
                 .cancelCaption,
             QStringLiteral("&Abbrechen"));
}

void TestMessageBox::aSecondMessageWhileOneIsOpenIsSeenAndAnswered() {
    // A print question is open when the printer refuses the job: both boxes are shown, and each
    // answer belongs to its own question (the second was once dropped and counted as Cancel).
    test::TemporarySettings settings;
    Session session;
    QStringList seen;
    std::int16_t inner = 0;
    // Runs for every box shown. While the first box is still open, the hook shows the second from
    // inside itself, and only after that returns does it press Cancel on the first.
    SetMessageBoxHook([&](MessageBox& box) {
        seen << box.messageLabel()->text();
        if (seen.size() == 1) {
            inner = ShowMessage(session, QStringLiteral("second"), MessageStyle::StopWithCancel,
                                QString());
            box.cancelButton()->click();
        } else {
            // The second box must really be visible while the first is still waiting.
            QVERIFY(box.isVisible());
            box.okButton()->click();
        }
    });
    const std::int16_t outer =
        ShowMessage(session, QStringLiteral("first"), MessageStyle::QuestionWithCancel, QString());
    // The hook is cleared before any check, because a failing QCOMPARE returns at once and would
    // otherwise leave it installed for later tests.
    SetMessageBoxHook({});
    QCOMPARE(seen, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    // The inner box was answered OK (1) and the outer Cancel (2), each result going to its own
    // caller.
    QCOMPARE(inner, std::int16_t(1));
    QCOMPARE(outer, std::int16_t(2));
}

void TestMessageBox::theTestsRecorderAnswersInTurnAndKeepsEachBox() {
    // The other GUI tests rely on it: the answers in the order given, then the default one, and
    // for each box what it showed and which button took it.
    test::TemporarySettings settings;
    Session session;
    using Recorder = test::MessageBoxRecorder;
    // Given answers are used in order and the default after that. The first box gets Cancel (2).
    // The second gets Ok (1). The third is closed by the test's own callback, so the recorder
    // presses nothing, yet it still returns 2 like a closed window.
    Recorder recorder({Recorder::Answer::Cancel}, Recorder::Answer::Ok);
    QList<int> results;
    results << ShowMessage(session, QStringLiteral("first"), MessageStyle::QuestionWithCancel,
                           QStringLiteral("one"));
    results << ShowMessage(session, QStringLiteral("second"), MessageStyle::Information,
                           QStringLiteral("two"));
    // A box the test closes itself is left to it.
    recorder.whileShown([](int, MessageBox& box) { box.close(); });
    results << ShowMessage(session, QStringLiteral("third"), MessageStyle::StopWithCancel,
                           QStringLiteral("three"));
    QCOMPARE(results, (QList<int>{2, 1, 2}));
    QCOMPARE(recorder.count(), 3);
    QCOMPARE(recorder.titles(), (QStringList{"one", "two", "three"}));
    QCOMPARE(recorder.messages(), (QStringList{"first", "second", "third"}));
    const QList<Recorder::Box>& boxes = recorder.boxes();
    QVERIFY(boxes.at(0).icon == MessageIcon::Question && boxes.at(0).cancelShown);
    QVERIFY(boxes.at(1).icon == MessageIcon::Information && !boxes.at(1).cancelShown);
    QVERIFY(boxes.at(2).icon == MessageIcon::Stop && boxes.at(2).cancelShown);
    QVERIFY(boxes.at(0).pressed == Recorder::Pressed::Cancel);
    QVERIFY(boxes.at(1).pressed == Recorder::Pressed::Ok);
    QVERIFY(boxes.at(2).pressed == Recorder::Pressed::None);
    QCOMPARE(recorder.lastMessage(), QStringLiteral("third"));
}

// The About box is checked in Italian: its title, version and product labels, and a disclaimer
// beginning with the Italian word for "warning".
void TestMessageBox::aboutBox() {
    test::MainWindowFixture f;
    f.window->chooseLanguage(test::Italian());
    f.action("mnuHelpInfo")->trigger();
    auto* about = f.find<AboutBox>("frmAbout");
    QCOMPARE(about->windowTitle(), QStringLiteral("Info : Torvik"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version 1.3.0"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("Torvik"));
    QVERIFY(about->findChild<QLabel*>(QStringLiteral("lblDisclaimer"))
                ->text()
                .startsWith(QStringLiteral("Attenzione: ")));
    // The menu entry again brings the same box forward.
    f.action("mnuHelpInfo")->trigger();
    // Triggering the entry again must not create a second AboutBox among the window's children.
    QCOMPARE(f.window->findChildren<AboutBox*>().size(), 1);
    about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QVERIFY(!about->isVisible());
}

// The expected text is the label's HTML as plain text after simplified(), so its line breaks
// appear as single blanks.
void TestMessageBox::aboutBoxNamesTheLicenceAndWhereToFindIt_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("licence"); // as the label shows it, lines joined by blanks
    // clang-format off
    QTest::newRow("German") << "deutsch" << "© 2026 die Torvik-Entwickler, Torvik Torvik ist freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later). Quelltext: https://github.com/torvik/torvik Lizenztext: /usr/share/common-licenses/GPL-3";
    QTest::newRow("English") << "englisch" << "© 2026 the Torvik developers, Torvik Torvik is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). Source code: https://github.com/torvik/torvik Licence text: /usr/share/common-licenses/GPL-3";
    QTest::newRow("French") << "franz" << "© 2026 les développeurs de Torvik, Torvik Torvik est un logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later). Code source : https://github.com/torvik/torvik Texte de la licence : /usr/share/common-licenses/GPL-3";
    QTest::newRow("Italian") << "ital" << "© 2026 gli sviluppatori di Torvik, Torvik Torvik è software libero sotto la GNU General Public License, versione 3 o successiva (GPL-3.0-or-later). Codice sorgente: https://github.com/torvik/torvik Testo della licenza: /usr/share/common-licenses/GPL-3";
    // clang-format on
}

// The box is opened in the starting language and switched afterwards, so its text must change with
// the language while the box is open.
void TestMessageBox::aboutBoxNamesTheLicenceAndWhereToFindIt() {
    QFETCH(QString, key);
    QFETCH(QString, licence);
    test::MainWindowFixture f;
    f.action("mnuHelpInfo")->trigger();
    // Opened in German, then switched: the text follows the language.
    f.window->chooseLanguage(LanguageFromKey(key.toStdString()));
    auto* description = f.find<AboutBox>("frmAbout")->findChild<QLabel*>("lblDescription");
    QTextDocument shown;
    // QTextDocument turns the label's HTML into plain text, dropping the link markup before the
    // comparison.
    shown.setHtml(description->text());
    QCOMPARE(shown.toPlainText().simplified(), licence);
    QVERIFY(!description->text().contains(QStringLiteral("freeware"), Qt::CaseInsensitive));
    // The source's address is a link the browser opens.
    QVERIFY(description->text().contains(
        QStringLiteral("<a href=\"https://github.com/torvik/torvik\">")));
    // With openExternalLinks set, QLabel hands a clicked link to the desktop instead of emitting a
    // signal.
    QVERIFY(description->openExternalLinks());
}

void TestMessageBox::splashShowsTheProductNameLarge() {
    // The product name is drawn from the face every other text uses, scaled: it must come out
    // large in its box, not at the size of the version line.
    SplashWindow splash;
    splash.show();
    // Waiting until the window is exposed lets the labels take their final fonts and sizes before
    // they are measured and grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    auto* product = splash.findChild<QLabel*>(QStringLiteral("lblProductName"));
    auto* version = splash.findChild<QLabel*>(QStringLiteral("lblVersion"));
    QCOMPARE(product->text(), QStringLiteral("Torvik"));
    // A large size hint alone would pass with small text in a tall box; counting the rows actually
    // drawn checks that the text itself is at least twice as tall as the version line.
    QVERIFY(product->sizeHint().height() >= 2 * version->sizeHint().height());
    QVERIFY2(
        InkedRows(product) >= 2 * InkedRows(version),
        qPrintable(
            QStringLiteral("%1 against %2 rows").arg(InkedRows(product)).arg(InkedRows(version))));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
