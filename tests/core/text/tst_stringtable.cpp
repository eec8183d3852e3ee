// The string table, the language offsets and the reader of the string file.
#include "text/Placeholders.h"
#include "text/StringFile.h"
#include "text/StringTable.h"

#include "support/CLocale.h"
#include "support/Languages.h"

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
    void languageAliases_data();
    void languageAliases();
    void aTableReadAtRunTimeBringsItsLanguages();
    void placeholders_data();
    void placeholders();
};

// In the built-in table English sits at 1000, French at 3000 and Italian at 4000. German, the
// unlisted "cz" and the empty key all use offset 0.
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

// A row's number is its German number plus its language's offset, so 306 and 3306 are the same
// caption in German and French. Leading and trailing blanks, and the " | " between a title and its
// body, stay part of the text.
void TestStringTable::rows_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("first row") << 5 << "Frequenzbereich";
    QTest::newRow("frame caption keeps its blanks") << 306 << " Induktivität aus Windungszahl berechnen ";
    QTest::newRow("French frame caption") << 3306 << " Calcul de l'inductance en fonction du nb de spires ";
    QTest::newRow("English tab") << 1262 << "F&errite FT";
    QTest::newRow("Italian exit") << 4999 << "&Uscita";
    QTest::newRow("title and body kept as one") << 1901 << "Material | Using arrow keys or mouse wheel you can look for available materials.";
    QTest::newRow("French leads row") << 3520 << "+ connexions | Ne pas oublier les connexions!";
    QTest::newRow("English skin-effect row") << 1222 << "with skin effect";
    QTest::newRow("German size caption 71") << 71 << "Typ";
    QTest::newRow("French size caption 71") << 3071 << "Type";
    // No language uses the 5000 block, so row 5000 has no text. Below 5 there are no rows at all.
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
    // The strict comparison proves both that the rows are in order and that no number appears
    // twice.
    const auto rows = StringTable::BuiltIn().rows();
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
    QCOMPARE(Languages().size(), std::size_t{4});
    for (const StringRow& row : StringTable::BuiltIn().rows()) {
        // Splits a number into its German row and its block. For example, 13306 gives block 3 and
        // German row 10306, and 3306 gives block 3 and German row 306. Blocks 0, 1, 3 and 4 hold
        // German, English, French and Italian.
        const int german = row.number % 1000 + row.number / 10000 * 10000;
        const int block = row.number % 10000 / 1000;
        if (block != 0 && block != 1 && block != 3 && block != 4) {
            faults << QStringLiteral("%1 lies outside the languages' blocks").arg(row.number);
        } else if (block == 0) {
            // Language(0) to Language(3) cover the four languages that the size check above
            // confirms.
            for (int i = 0; i < 4; ++i) {
                const Language language(i);
                // A German row counts as complete only if TranslatedCaption finds it in each of
                // the four languages.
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

// A missing row gives no value, so the caller keeps its current caption. An unlisted key gets the
// German caption.
void TestStringTable::missingRowsKeepTheCaption() {
    QVERIFY(!TranslatedCaption(9, test::French()).has_value()); // no row 9 in any language
    QCOMPARE(QString::fromUtf8(TranslatedCaption(158, test::English())->data()),
             QStringLiteral("Length (wire)"));
    QCOMPARE(QString::fromUtf8(TranslatedCaption(158, LanguageFromKey("klingon"))->data()),
             QStringLiteral("Drahtlänge"));
}

// LanguageFromKey matches stored keys exactly, with no case folding and no aliases, and maps
// anything else to the unlisted language, whose key is empty. For the unlisted language, captions
// come from German and messages from English.
void TestStringTable::languageKeys() {
    for (int i = 0; i < static_cast<int>(Languages().size()); ++i) {
        QCOMPARE(LanguageFromKey(LanguageKey(Language(i))), Language(i));
    }
    QCOMPARE(LanguageKey(test::Italian()), std::string_view("ital"));
    QCOMPARE(DefaultLanguageKey(), std::string_view("deutsch"));
    QCOMPARE(CaptionLanguage(test::Unlisted()), test::German());
    QCOMPARE(MessageLanguage(test::Unlisted()), test::English());
    QVERIFY(IsBuildLanguage(test::German()));
    QVERIFY(!IsBuildLanguage(test::Unlisted()));
    QCOMPARE(LanguageFromKey("cz"), test::Unlisted());
    QCOMPARE(LanguageFromKey("Deutsch"), test::Unlisted()); // stored keys are exact
    QCOMPARE(LanguageFromKey(""), test::Unlisted());
    QVERIFY(LanguageKey(test::Unlisted()).empty());
    QCOMPARE(LanguageFromKey("de"), test::Unlisted()); // an alias is no stored key
    // What a person may call a language: its key or an alias, capitals or not.
    QCOMPARE(LanguageFromName("DE"), test::German());
    QCOMPARE(LanguageFromName("Deutsch"), test::German());
    QCOMPARE(LanguageFromName("english"), test::English());
    QCOMPARE(LanguageFromName("fr"), test::French());
    QCOMPARE(LanguageFromName("ITALIAN"), test::Italian());
    QCOMPARE(LanguageFromName("ital"), test::Italian());
    QCOMPARE(LanguageFromName("cz"), test::Unlisted());
    // A name must match as a whole: "d" is no prefix match, and "german " with its trailing blank
    // is unlisted.
    QCOMPARE(LanguageFromName("d"), test::Unlisted());
    QCOMPARE(LanguageFromName("german "), test::Unlisted());
    QCOMPARE(LanguageFromName(""), test::Unlisted());
}

// Every number from LeadsReminder to HelpInFile is checked, so that range of the table must have
// no gaps.
void TestStringTable::composedTextsInEveryLanguage() {
    // Every composed text has its four rows; an unlisted language reads the English one.
    for (int number = static_cast<int>(Text::LeadsReminder);
         number <= static_cast<int>(Text::HelpInFile); ++number) {
        for (const int offset : {0, 1000, 3000, 4000}) {
            QVERIFY2(LoadString(number + offset).has_value(), qPrintable(QString::number(number)));
        }
    }
    // The result is copied with its size, so trailing and leading blanks such as those in "Fehler
    // " and " Aiuto " are kept.
    const auto text = [](Text phrase, Language language) {
        const auto row = ComposedText(phrase, language);
        return QString::fromUtf8(row.data(), qsizetype(row.size()));
    };
    QCOMPARE(text(Text::ErrorTitle, test::German()), QStringLiteral("Fehler "));
    QCOMPARE(text(Text::ErrorTitle, test::Italian()), QStringLiteral("Errore "));
    QCOMPARE(text(Text::ErrorTitle, test::Unlisted()), QStringLiteral("Error "));
    QCOMPARE(text(Text::NotAvailable, test::French()),
             QStringLiteral("Ce type n'est pas disponible!"));
    QCOMPARE(text(Text::HelpTitle, test::Italian()), QStringLiteral(" Aiuto "));
}

namespace {

// A languages section with its column line and two languages. Each language has an offset, 0 and
// 1000, and a menu row key. The unlisted column gives captions to German and messages to English.
constexpr const char* kLanguageSection =
    "[languages]\nkey\toffset\tqt\tmanual\tmenu\tmenu_text\tunlisted\n"
    "deutsch\t0\tde\td.pdf\tmnuD\tMenuD\tcaptions\n"
    "englisch\t1000\ten\te.pdf\tmnuE\tMenuE\tmessages\n";
// Rows 1 and 2 carry the keys MenuD and MenuE that the menu_text column names, which makes
// English's menuRow 2.
constexpr const char* kMenuRows = "1\tMenuD\t&Deutsch\t&German\n2\tMenuE\tD&eutsch\t&English\n";

} // namespace

void TestStringTable::stringFileRows_data() {
    QTest::addColumn<QString>("languages"); // empty: the two of kLanguageSection
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("errorLine"); // 0: the file reads
    QTest::addColumn<int>("lastNumber");

    // The rows start on line 12.
    // clang-format off
    QTest::newRow("largest number: its English row is the largest the offsets allow")
        << "" << "2147470999\tLarge\tgross\tlarge" << 0 << 2147471999;
    // A number past 2147479999 and a negative number both fail on their own line, 12.
    QTest::newRow("a number past the offsets' room") << "" << "2147480000\tLarge\tgross" << 12 << 0;
    QTest::newRow("negative number") << "" << "-1\tMinus\tx" << 12 << 0;
    // lastNumber is the largest row after reading. A row with English text also yields number +
    // 1000, so 999 gives 1999 and the first row's 2147470999 gives 2147471999.
    QTest::newRow("999 is a German number") << "" << "999\tLast\ta\tb" << 0 << 1999;
    // Numbers must lie in a German block. 1005 falls in English block 1 and 11000 in block 1 of
    // the next ten thousand, so both are rejected, while 10999 is accepted.
    QTest::newRow("1005 is English row 5, not a number of its own") << "" << "1005\tStray\ta" << 12 << 0;
    QTest::newRow("10999 is a German number") << "" << "10999\tLast\ta\tb" << 0 << 11999;
    QTest::newRow("11000 is not") << "" << "11000\tStray\ta" << 12 << 0;
    QTest::newRow("a row without a key") << "" << "5\t\ta" << 12 << 0;
    QTest::newRow("a key that is no identifier") << "" << "5\t2nd row\ta" << 12 << 0;
    QTest::newRow("a key given twice") << "" << "5\tSame\ta\n6\tSame\tb" << 13 << 0;
    QTest::newRow("a number given twice") << "" << "5\tOne\ta\n5\tTwo\tb" << 13 << 0;
    // Row 5 with three texts exceeds the two language columns.
    QTest::newRow("more texts than languages") << "" << "5\tRow\ta\tb\tc" << 12 << 0;
    // Both 1500, which is not a multiple of 1000, and 10000 are rejected on the English line, 4.
    QTest::newRow("an offset that is no thousand")
        << "deutsch\t0\tde\td.pdf\tmnuD\tMenuD\tcaptions\nenglisch\t1500\ten\te.pdf\tmnuE\tMenuE\tmessages\n"
        << "" << 4 << 0;
    QTest::newRow("an offset of 10000 would meet the second block")
        << "deutsch\t0\tde\td.pdf\tmnuD\tMenuD\tcaptions\nenglisch\t10000\ten\te.pdf\tmnuE\tMenuE\tmessages\n"
        << "" << 4 << 0;
    QTest::newRow("no language for unlisted keys' messages")
        << "deutsch\t0\tde\td.pdf\tmnuD\tMenuD\tcaptions\nenglisch\t1000\ten\te.pdf\tmnuE\tMenuE\t-\n"
        << "" << 1 << 0;
    // MenuX names no row in [strings], so German's line, 3, fails.
    QTest::newRow("a menu caption that is no row")
        << "deutsch\t0\tde\td.pdf\tmnuD\tMenuX\tcaptions\nenglisch\t1000\ten\te.pdf\tmnuE\tMenuE\tmessages\n"
        << "" << 3 << 0;
    // clang-format on
}

void TestStringTable::stringFileRows() {
    QFETCH(QString, languages);
    QFETCH(QString, rows);
    QFETCH(int, errorLine);
    QFETCH(int, lastNumber);
    std::string languageSection = kLanguageSection;
    // A non-empty languages column replaces the two language lines of kLanguageSection but keeps
    // its section header and column line.
    if (!languages.isEmpty()) {
        languageSection = "[languages]\nkey\toffset\tqt\tmanual\tmenu\tmenu_text\tunlisted\n" +
                          languages.toStdString();
    }
    const std::string file = languageSection + "\n\n\n[strings]\nnumber\tkey\tdeutsch\tenglisch\n" +
                             kMenuRows + rows.toStdString() + "\n";
    const auto read = ReadStringFile(file);
    if (errorLine != 0) {
        QVERIFY(!read.ok());
        QCOMPARE(read.error().line, errorLine);
        return;
    }
    // The error message is read only when reading failed.
    QVERIFY2(read.ok(), read.ok() ? "" : read.error().message.c_str());
    QCOMPARE(read.value().rows.back().number, lastNumber);
    QCOMPARE(read.value().languages.size(), std::size_t{2});
    // languages[1] is English, whose MenuE names row 2.
    QCOMPARE(read.value().languages[1].menuRow, 2);
}

void TestStringTable::languageAliases_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("languages"); // the lines after the header
    QTest::addColumn<int>("errorLine");     // 0: the file reads; the languages from line 3
    QTest::addColumn<QString>("aliases");   // of both languages, "|" between them

    const QString seven = QStringLiteral("key\toffset\tqt\tmanual\tmenu\tmenu_text\tunlisted");
    const QString eight = seven + QStringLiteral("\taliases");
    const QString german = QStringLiteral("deutsch\t0\tde\td.pdf\tmnuD\tMenuD\tcaptions");
    const QString english = QStringLiteral("englisch\t1000\ten\te.pdf\tmnuE\tMenuE\tmessages");
    const auto lines = [](const QString& first, const QString& second) {
        return first + QLatin1Char('\n') + second;
    };
    // clang-format off
    QTest::newRow("no aliases column") << seven << lines(german, english) << 0 << "|";
    // The optional eighth column, aliases, holds comma-separated names. Blanks around each name
    // are trimmed, capitals are lowered, and "-" or a missing cell means no aliases.
    QTest::newRow("aliases of both") << eight << lines(german + "\tde, german", english + "\ten,english") << 0 << "de,german|en,english";
    QTest::newRow("read in small letters") << eight << lines(german + "\tDE", english + "\tEnglish") << 0 << "de|english";
    QTest::newRow("a language leaves its cell out") << eight << lines(german + "\tde", english) << 0 << "de|";
    QTest::newRow("a dash for none") << eight << lines(german + "\t-", english + "\ten") << 0 << "|en";
    QTest::newRow("another language's key") << eight << lines(german, english + "\ten, Deutsch") << 4 << "";
    QTest::newRow("a language's own key") << eight << lines(german + "\tdeutsch", english) << 3 << "";
    QTest::newRow("given twice") << eight << lines(german + "\tde, de", english) << 3 << "";
    QTest::newRow("another language's alias") << eight << lines(german + "\tx", english + "\tX") << 4 << "";
    // An empty name between commas, a name with an inner blank, or a cell after the aliases column
    // fails on that language's line.
    QTest::newRow("nothing between two commas") << eight << lines(german + "\tde,,german", english) << 3 << "";
    QTest::newRow("two words") << eight << lines(german + "\tde, high german", english) << 3 << "";
    QTest::newRow("a column of another name") << seven + "\talias" << lines(german, english) << 1 << "";
    QTest::newRow("a cell past the aliases") << eight << lines(german + "\tde\tx", english) << 3 << "";
    // clang-format on
}

void TestStringTable::languageAliases() {
    QFETCH(QString, header);
    QFETCH(QString, languages);
    QFETCH(int, errorLine);
    QFETCH(QString, aliases);
    // The file ends after kMenuRows, so only the two menu rows are present.
    const std::string file = "[languages]\n" + (header + '\n' + languages).toStdString() +
                             "\n\n[strings]\nnumber\tkey\tdeutsch\tenglisch\n" + kMenuRows;
    const auto read = ReadStringFile(file);
    if (errorLine != 0) {
        QVERIFY(!read.ok());
        QCOMPARE(read.error().line, errorLine);
        return;
    }
    QVERIFY2(read.ok(), read.ok() ? "" : read.error().message.c_str());
    // Each language's aliases are joined with commas and the languages with "|", German's first.
    // An empty side means that language has no aliases.
    QStringList shown;
    for (const LanguageInfo& language : read.value().languages) {
        QStringList names;
        for (const std::string& alias : language.aliases) {
            names << QString::fromStdString(alias);
        }
        shown << names.join(QLatin1Char(','));
    }
    QCOMPARE(shown.join(QLatin1Char('|')), aliases);
}

void TestStringTable::aTableReadAtRunTimeBringsItsLanguages() {
    // A fifth language is a column and a line in [languages]: the language list, the keys, the
    // offsets and the texts all follow from the file.
    const std::string file = std::string(kLanguageSection) +
                             "espanol\t5000\tes\ts.pdf\tmnuS\tMenuS\t-\n\n[strings]\n"
                             "number\tkey\tdeutsch\tenglisch\tespanol\n" +
                             "1\tMenuD\t&Deutsch\t&German\t&Alemán\n"
                             "2\tMenuE\tD&eutsch\t&English\t&Inglés\n"
                             "3\tMenuS\t&Spanisch\t&Spanish\t&Español\n"
                             "601\tOverflow\tÜberlauf\tOverflow\tDesbordamiento\n";
    // The Spanish line comes third in [languages], so its index is 2. ComposedText reaches its
    // text for row 601 through offset 5000.
    const auto table = StringTable::Read(file);
    QVERIFY2(table.ok(), table.ok() ? "" : table.error().message.c_str());
    // Languages, LanguageFromKey, LanguageOffset, ComposedText and LanguageOf below all answer
    // from the read table once it is in use.
    UseStringTable(table.value());
    const Language spanish = LanguageFromKey("espanol");
    QCOMPARE(spanish.index(), 2);
    QCOMPARE(Languages().size(), std::size_t{3});
    QCOMPARE(LanguageOffset(spanish), 5000);
    QCOMPARE(QString::fromUtf8(ComposedText(Text::Overflow, spanish).data()),
             QStringLiteral("Desbordamiento"));
    QCOMPARE(LanguageOf(spanish).menuRow, 3);
    QCOMPARE(LanguageOf(spanish).manual, std::string("s.pdf"));
    // Passing nullptr brings back the built-in table with its four languages, after which
    // "espanol" maps to a default Language.
    UseStringTable(nullptr);
    QCOMPARE(Languages().size(), std::size_t{4});
    QCOMPARE(LanguageFromKey("espanol"), Language());
}

// %1 and %2 take the first and second value, in any order and any number of times. %0, %x, a place
// with no value and a lone % stay as written.
void TestStringTable::placeholders_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("filled");
    QTest::newRow("two places") << "%1 to %2 MHz"
                                << "a to b MHz";
    QTest::newRow("out of order") << "%2 before %1"
                                  << "b before a";
    QTest::newRow("twice") << "%1/%1"
                           << "a/a";
    QTest::newRow("no value for it") << "%3 stays"
                                     << "%3 stays";
    QTest::newRow("percent sign") << "±%1 % of 100%"
                                  << "±a % of 100%";
    QTest::newRow("at the end") << "50 %"
                                << "50 %";
    QTest::newRow("not a place") << "%0 %x"
                                 << "%0 %x";
}

void TestStringTable::placeholders() {
    QFETCH(QString, pattern);
    QFETCH(QString, filled);
    const std::string text = pattern.toStdString();
    QCOMPARE(QString::fromStdString(FillPlaceholders(text, {"a", "b"})), filled);
    // A value that itself reads like a place is put in as it stands, never filled again.
    QCOMPARE(QString::fromStdString(FillPlaceholders("%1 %2", {"%2", "x"})),
             QStringLiteral("%2 x"));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestStringTable)
#include "tst_stringtable.moc"
