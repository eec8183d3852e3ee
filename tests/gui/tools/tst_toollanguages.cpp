// The impedance window and the core finder speak the language of the interface through and
// through: switched through every language with both windows open and showing results, no text
// they show (captions, results, notes, list entries, tool tips, the table, the plots' axes and
// legends) is a text of another language that the current one says otherwise. The material's
// source and the maker's tolerance come from the data files and are checked by name, and French
// calls a choke one thing everywhere.
#include "tools/FinderModel.h"
#include "tools/FinderWindow.h"
#include "tools/ImpedancePlot.h"
#include "tools/ImpedanceWindow.h"

#include "catalog/CoreCatalog.h"
#include "pages/CatalogPage.h"
#include "text/StringTable.h"

#include "support/GuiFixture.h"
#include "support/Languages.h"
#include "support/QuietOffscreen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>

#include <qcustomplot.h>

using namespace torvik;

namespace {

QString Plain(QString text) {
    // Access keys are no part of the words.
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return text.trimmed();
}

// Every text of the string table in a language, and the pieces of its rows between the
// placeholders (a composed message holds those, with numbers between).
struct LanguageTexts {
    QSet<QString> whole;
    QSet<QString> pieces;
};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The German row numbers: a language's text of a row stands at that number plus its offset.
std::vector<int> GermanRows() {
    std::vector<int> numbers;
    for (const StringRow& row : Strings().rows()) {
        if (row.number % 10000 < 1000) {
            numbers.push_back(row.number);
        }
    }
    return numbers;
}

LanguageTexts TextsOf(Language language) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    LanguageTexts texts;
    for (const int number : GermanRows()) {
        const auto row = TranslatedCaption(number, language);
        if (!row) {
            continue;
        }
        const QString text = Plain(Q(*row));
        texts.whole.insert(text);
        for (const QString& piece : text.split(placeholder, Qt::SkipEmptyParts)) {
            texts.pieces.insert(piece.trimmed());
        }
    }
    return texts;
}

// What a window shows, each text with where it stands.
using Shown = QList<std::pair<QString, QString>>;

void Collect(const QWidget* window, Shown& shown) {
    const auto add = [&shown](const QObject* where, const QString& what, const QString& text) {
        if (!Plain(text).isEmpty()) {
            shown.append({where->objectName() + QLatin1Char('/') + what, Plain(text)});
        }
    };
    add(window, QStringLiteral("title"), window->windowTitle());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        add(widget, QStringLiteral("tip"), widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(label, QStringLiteral("text"), label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(button, QStringLiteral("text"), button->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            add(box, QStringLiteral("title"), box->title());
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                add(list, QStringLiteral("item %1").arg(i), list->itemText(i));
            }
        } else if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            const QAbstractItemModel* model = table->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                add(table, QStringLiteral("heading %1").arg(column),
                    model->headerData(column, Qt::Horizontal).toString());
                for (int row = 0; row < std::min(model->rowCount(), 40); ++row) {
                    const QModelIndex cell = model->index(row, column);
                    add(table, QStringLiteral("cell %1,%2").arg(row).arg(column),
                        cell.data().toString());
                    add(table, QStringLiteral("tip %1,%2").arg(row).arg(column),
                        cell.data(Qt::ToolTipRole).toString());
                }
            }
        } else if (const auto* plot = qobject_cast<const QCustomPlot*>(widget)) {
            add(plot, QStringLiteral("x axis"), plot->xAxis->label());
            add(plot, QStringLiteral("y axis"), plot->yAxis->label());
            for (int i = 0; i < plot->graphCount(); ++i) {
                add(plot, QStringLiteral("curve %1").arg(i), plot->graph(i)->name());
            }
        }
    }
}

} // namespace

class TestToolLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::QuietOffscreenPlatform(); }
    void init() { fixture_ = std::make_unique<test::MainWindowFixture>(); }
    void cleanup() { fixture_.reset(); }

    void everyTextFollowsEveryLanguage();
    void sourcesOfTheDataFollowTheLanguage();
    void dataFilesAndTheirRowsAgree();
    void frenchHasOneWordForAChoke();

private:
    test::MainWindowFixture& f() { return *fixture_; }
    // Both windows with results: a choke on an FT140 in 43 with its capacitance and a DC current,
    // a calibration of another core; the finder's inductor search with the rejected rows shown.
    std::pair<ImpedanceWindow*, FinderWindow*> openBothWithResults() {
        CatalogPage* page = f().window->catalogPage(1);
        f().window->selectTab(1);
        page->sizeList()->setCurrentIndex(page->sizeList()->findText(QStringLiteral("FT140")));
        page->materialList()->setCurrentIndex(page->materialList()->findText(QStringLiteral("43")));
        page->impedanceButton()->click();
        const auto impedance = f().tool<ImpedanceWindow>("frmImpedance");
        impedance.set("txtZTurns", QStringLiteral("10"));
        impedance.set("txtZSrf", QStringLiteral("13"));
        impedance.set("txtZDc", QStringLiteral("1"));
        impedance.set("txtZFreq", QStringLiteral("21"));
        const auto finder = f().openTool<FinderWindow>("mnuToolsFinder", "frmFinder");
        finder.set("txtFL", QStringLiteral("22"));
        finder.set("txtFFreq", QStringLiteral("7"));
        finder.set("txtFVolt", QStringLiteral("30"));
        finder.set("txtFDc", QStringLiteral("0.5"));
        finder.check("chkFShowRejected");
        finder->search();
        return {impedance, finder};
    }
    std::unique_ptr<test::MainWindowFixture> fixture_;
};

void TestToolLanguages::everyTextFollowsEveryLanguage() {
    const auto [impedance, finder] = openBothWithResults();
    QVERIFY(!impedance->study().sweep.empty());
    QVERIFY(finder->model()->rowCount() > 10);
    std::vector<Language> tour = test::AllLanguages();
    tour.push_back(tour.front()); // and back to the first, after the last
    std::vector<LanguageTexts> texts;
    for (const Language language : test::AllLanguages()) {
        texts.push_back(TextsOf(language));
    }
    // A piece this short stands in other words by chance ("Q", "bis", "à").
    constexpr int kShortestTelling = 5;
    for (const Language language : tour) {
        f().window->chooseLanguage(language);
        finder->search();
        QCoreApplication::processEvents();
        const LanguageTexts& own = texts[static_cast<std::size_t>(language.index())];
        Shown shown;
        Collect(impedance, shown);
        Collect(finder, shown);
        QVERIFY(shown.size() > 300);
        for (const auto& [where, text] : shown) {
            if (own.whole.contains(text)) {
                continue;
            }
            for (const Language other : test::AllLanguages()) {
                if (other == language) {
                    continue;
                }
                const LanguageTexts& foreign = texts[static_cast<std::size_t>(other.index())];
                QVERIFY2(!foreign.whole.contains(text),
                         qPrintable(QStringLiteral("%1 shows \"%2\" in %3")
                                        .arg(where, text, Q(LanguageKey(other)))));
                for (const QString& piece : foreign.pieces) {
                    if (piece.size() < kShortestTelling || !text.contains(piece)) {
                        continue;
                    }
                    // A piece both languages use ("Fair-Rite", "Ferroxcube") tells nothing.
                    const bool ownToo =
                        std::any_of(own.pieces.begin(), own.pieces.end(),
                                    [&piece](const QString& mine) { return mine.contains(piece); });
                    QVERIFY2(ownToo,
                             qPrintable(QStringLiteral("%1 shows \"%2\" (\"%3\" is %4)")
                                            .arg(where, text, piece, Q(LanguageKey(other)))));
                }
            }
        }
    }
}

void TestToolLanguages::sourcesOfTheDataFollowTheLanguage() {
    const auto [impedance, finder] = openBothWithResults();
    Q_UNUSED(finder);
    auto* note = impedance->findChild<QLabel*>(QStringLiteral("lblZMaterialNote"));
    auto* tolerance = impedance->findChild<QLabel*>(QStringLiteral("lblZTolerance"));
    const struct {
        Language language;
        const char* note;
        const char* tolerance;
    } expected[] = {
        {test::German(),
         "Quelle: Veröffentlichte Materialdaten von Fair-Rite Products Corp. (Kurven der komplexen "
         "Permeabilität), wie in den Datendateien des Open-Source-Projekts Coil64 tabelliert",
         "AMIDON-Daten der FT-Ringkerne (Ringkerne von Fair-Rite): AL ±20 %"},
        {test::English(),
         "Source: Fair-Rite Products Corp. published material data (complex permeability "
         "curves), as tabulated in the data files of the open-source Coil64 project",
         "AMIDON FT toroid data (Fair-Rite toroid cores): AL ±20 %"},
        {test::French(),
         "Source : Données matériau publiées par Fair-Rite Products Corp. (courbes de perméabilité "
         "complexe), telles que tabulées dans les fichiers de données du projet libre Coil64",
         "Données AMIDON des tores FT (tores Fair-Rite) : AL ±20 %"},
        {test::Italian(),
         "Fonte: Dati dei materiali pubblicati da Fair-Rite Products Corp. (curve di permeabilità "
         "complessa), come tabulati nei file di dati del progetto open source Coil64",
         "Dati AMIDON dei toroidi FT (toroidi Fair-Rite): AL ±20 %"},
    };
    for (const auto& [language, noteText, toleranceText] : expected) {
        f().window->chooseLanguage(language);
        QCOMPARE(note->text(), QString::fromUtf8(noteText));
        QCOMPARE(tolerance->toolTip(), QString::fromUtf8(toleranceText));
        QVERIFY(note->toolTip().startsWith(QString::fromUtf8(noteText)));
    }
    // A mix of the power kind has its own tolerance, said in the language too.
    f().window->chooseLanguage(test::Italian());
    CatalogPage* powder = f().window->catalogPage(2);
    f().window->selectTab(2);
    powder->materialList()->setCurrentIndex(powder->materialList()->findText(QStringLiteral("26")));
    powder->impedanceButton()->click();
    QCOMPARE(tolerance->toolTip(),
             QStringLiteral("Toroidi in polvere di ferro Micrometals/AMIDON per la conversione di "
                            "potenza (miscele 18, 26): AL ±10 %"));
    QVERIFY(impedance->findChild<QComboBox*>(QStringLiteral("cboZMaterial"))
                ->currentText()
                .startsWith(QStringLiteral("Polvere di ferro ")));
}

void TestToolLanguages::dataFilesAndTheirRowsAgree() {
    // A data file says its source in English and names the row that says it in every language:
    // the two must not drift apart, and every maker's table and tolerance names one.
    const Language english = test::English();
    const auto agrees = [&english](const std::string& source, int tag) {
        const auto row = TranslatedCaption(tag, english);
        return tag > 0 && row && std::string(*row) == source;
    };
    for (const PermeabilityTable& table : BuiltInMaterials().ferrites) {
        QVERIFY2(agrees(table.source, table.sourceTag), table.file.c_str());
    }
    for (const CoreFamily& family : CoreCatalog::Get().families()) {
        const AlTolerance& own = family.traits().alTolerance;
        QVERIFY2(own.percent == 0.0 || agrees(own.source, own.sourceTag), family.key().c_str());
        for (int m = 0; m < family.materialCount(); ++m) {
            if (const auto& tolerance = family.material(m).alTolerance) {
                QVERIFY2(agrees(tolerance->source, tolerance->sourceTag),
                         family.material(m).name.c_str());
            }
        }
    }
}

void TestToolLanguages::frenchHasOneWordForAChoke() {
    // "Self de choc", the word of the French radio amateurs, in every row; never "bobine d'arrêt".
    const Language french = test::French();
    int chokes = 0;
    for (const int number : GermanRows()) {
        const auto row = TranslatedCaption(number, french);
        if (!row) {
            continue;
        }
        const QString text = Q(*row);
        QVERIFY2(!text.contains(QStringLiteral("arrêt"), Qt::CaseInsensitive), qPrintable(text));
        chokes += text.contains(QStringLiteral("self de choc"), Qt::CaseInsensitive) ? 1 : 0;
    }
    QVERIFY(chokes >= 2);
    QCOMPARE(Q(RowCaption(Text::RangeChoke, french)), Q(RowCaption(Text::FinderChoke, french)));
}

QTEST_MAIN(TestToolLanguages)
#include "tst_toollanguages.moc"
