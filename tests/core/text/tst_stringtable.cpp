// The string table, the language offsets and the reader of the string file.
#include "text/StringFile.h"
#include "text/StringTable.h"

#include "support/CLocale.h"

#include <QTest>

using namespace torvik;

namespace {

QString Row(int number) {
    const auto text = LoadString(number);
    return text ? QString::fromUtf8(text->data(), qsizetype(text->size()))
                : QStringLiteral("<none>");
}

} // namespace

class TestStringTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void offsets_data();
    void offsets();
    void rows_data();
    void rows();
    void tableIsSortedAndUnique();
    void everyRowInTheFourLanguages();
    void missingRowsKeepTheCaption();
    void languageKeys();
    void composedTextsInEveryLanguage();
    void stringFileRows_data();
    void stringFileRows();
};

void TestStringTable::offsets_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("offset");
    QTest::newRow("German") << "deutsch" << 0;
    QTest::newRow("English") << "englisch" << 1000;
    QTest::newRow("French") << "franz" << 3000;
    QTest::newRow("Italian") << "ital" << 4000;
    QTest::newRow("reserved Czech") << "cz" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestStringTable::offsets() {
    QFETCH(QString, key);
    QFETCH(int, offset);
    QCOMPARE(LanguageOffset(LanguageFromKey(key.toStdString())), offset);
}

void TestStringTable::rows_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("first row") << 5 << "Frequenzbereich";
    QTest::newRow("frame caption keeps its blanks") << 306 << " Induktivität aus Windungszahl berechnen ";
    QTest::newRow("French frame caption") << 3306 << " Calcul de l'inductance en fonction du nb de spires ";
    QTest::newRow("English tab") << 1262 << "&Ferrite FT";
    QTest::newRow("Italian exit") << 4999 << "&Uscita";
    QTest::newRow("title and body kept as one") << 1901 << "Material | Using arrow keys or mouse wheel you can look for available materials.";
    QTest::newRow("French leads row") << 3520 << "+ connexions | Ne pas oublier les connexions!";
    QTest::newRow("English skin-effect row") << 1222 << "with skin effect";
    QTest::newRow("German size caption 71") << 71 << "Typ";
    QTest::newRow("French size caption 71") << 3071 << "Type";
    QTest::newRow("the stray French row is gone") << 5000 << "<none>";
    QTest::newRow("window caption") << 351 << " Torvik 1.3.0";
    QTest::newRow("Italian caption") << 4351 << " Torvik 1.3.0";
    QTest::newRow("last row") << 4999 << "&Uscita";
    QTest::newRow("English row for English") << 1277 << "&English";
    QTest::newRow("Italian row for the FT tab") << 4262 << "&Ferrite FT";
    QTest::newRow("nothing below 5") << 4 << "<none>";
    // clang-format on
}

void TestStringTable::rows() {
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(Row(number), text);
}

void TestStringTable::tableIsSortedAndUnique() {
    const auto rows = StringTableRows();
    QVERIFY(rows.size() > 400);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        QVERIFY(rows[i - 1].number < rows[i].number);
    }
    // Both credit lines of the splash window exist.
    QVERIFY(LoadString(256).has_value());
    QVERIFY(LoadString(1256).has_value());
}

void TestStringTable::everyRowInTheFourLanguages() {
    // A row without its text in a language would leave a caption in the language shown before
    // (a fresh Italian start would show German captions): every German row has its English,
    // French and Italian row, and no row stands outside the four languages' blocks.
    QStringList faults;
    for (const StringRow& row : StringTableRows()) {
        const int german = row.number % 1000 + row.number / 10000 * 10000;
        const int block = row.number % 10000 / 1000;
        if (block != 0 && block != 1 && block != 3 && block != 4) {
            faults << QStringLiteral("%1 lies outside the languages' blocks").arg(row.number);
        } else if (block == 0) {
            for (const Language language : kLanguages) {
                if (!TranslatedCaption(row.number, language)) {
                    faults << QStringLiteral("%1 has no %2 row")
                                  .arg(row.number)
                                  .arg(QLatin1String(LanguageKey(language).data()));
                }
            }
        } else if (!LoadString(german)) {
            faults << QStringLiteral("%1 has no German row %2").arg(row.number).arg(german);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestStringTable::missingRowsKeepTheCaption() {
    QVERIFY(!TranslatedCaption(9, Language::French).has_value()); // no row 9 in any language
    QCOMPARE(QString::fromUtf8(TranslatedCaption(158, Language::English)->data()),
             QStringLiteral("Length (wire)"));
    QCOMPARE(QString::fromUtf8(TranslatedCaption(158, LanguageFromKey("klingon"))->data()),
             QStringLiteral("Drahtlänge"));
}

void TestStringTable::languageKeys() {
    for (const Language language : kLanguages) {
        QCOMPARE(LanguageFromKey(LanguageKey(language)), language);
    }
    QCOMPARE(LanguageFromKey("cz"), Language::Unlisted);
    QCOMPARE(LanguageFromKey("Deutsch"), Language::Unlisted); // stored keys are exact
    QCOMPARE(LanguageFromKey(""), Language::Unlisted);
    QVERIFY(LanguageKey(Language::Unlisted).empty());
}

void TestStringTable::composedTextsInEveryLanguage() {
    // Every composed text has its four rows; an unlisted language reads the English one.
    for (int number = static_cast<int>(Phrase::LeadsReminder);
         number <= static_cast<int>(Phrase::HelpInFile); ++number) {
        for (const int offset : {0, 1000, 3000, 4000}) {
            QVERIFY2(LoadString(number + offset).has_value(), qPrintable(QString::number(number)));
        }
    }
    const auto text = [](Phrase phrase, Language language) {
        const auto row = ComposedText(phrase, language);
        return QString::fromUtf8(row.data(), qsizetype(row.size()));
    };
    QCOMPARE(text(Phrase::ErrorTitle, Language::German), QStringLiteral("Fehler "));
    QCOMPARE(text(Phrase::ErrorTitle, Language::Italian), QStringLiteral("Errore "));
    QCOMPARE(text(Phrase::ErrorTitle, Language::Unlisted), QStringLiteral("Error "));
    QCOMPARE(text(Phrase::NotAvailable, Language::French),
             QStringLiteral("Ce type n'est pas disponible!"));
    QCOMPARE(text(Phrase::HelpTitle, Language::Italian), QStringLiteral(" Aiuto "));
}

void TestStringTable::stringFileRows_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("errorLine"); // 0: the file reads
    QTest::addColumn<int>("lastNumber");

    // clang-format off
    QTest::newRow("largest number: its Italian row is the largest int")
        << "2147479647\tgross\tlarge\tgrand\tgrande" << 0 << 2147483647;
    QTest::newRow("a number whose Italian row would overflow") << "2147479648\tgross" << 3 << 0;
    QTest::newRow("negative number") << "-1\tx" << 3 << 0;
    QTest::newRow("English row of 5 is German row 1005") << "5\ta\tb\n1005\tc" << 4 << 0;
    // clang-format on
}

void TestStringTable::stringFileRows() {
    QFETCH(QString, rows);
    QFETCH(int, errorLine);
    QFETCH(int, lastNumber);
    const std::string file =
        "[strings]\nnumber\tdeutsch\tenglisch\tfranz\tital\n" + rows.toStdString() + "\n";
    const auto read = ReadStringFile(file);
    if (errorLine != 0) {
        QVERIFY(!read.ok());
        QCOMPARE(read.error().line, errorLine);
        return;
    }
    QVERIFY2(read.ok(), read.ok() ? "" : read.error().message.c_str());
    QCOMPARE(read.value().back().number, lastNumber);
}

QTEST_GUILESS_MAIN(TestStringTable)
#include "tst_stringtable.moc"
