// The material library by key: every catalog material finds the same table and saturation flux
// density it found when materials were matched by name alone, and the user's own tables join the
// library without ever standing in for a maker's.
#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"
#include "catalog/UserMaterials.h"
#include "formulas/MaterialChoices.h"

#include "support/CLocale.h"

#include <QStringList>
#include <QTest>

#include <map>
#include <string>

using namespace torvik;

Q_DECLARE_METATYPE(torvik::UserMaterialVerdict)

namespace {

const CoreFamily& Family(const QString& key) {
    const CoreFamily* family = CoreCatalog::Get().find(key.toStdString());
    if (family == nullptr) {
        qFatal("no family %s", qPrintable(key));
    }
    return *family;
}

// A user's table: a few rows, enough for the reader's promises.
PermeabilityTable UserTable(const std::string& maker, const std::string& name) {
    PermeabilityTable table;
    table.file = maker + "-" + name;
    table.maker = maker;
    table.name = name;
    table.initialPermeability = 800.0;
    table.source = "bench";
    table.real = {{1e5, 800.0}, {1e7, 300.0}};
    table.imaginary = {{1e5, 5.0}, {1e7, 400.0}};
    return table;
}

} // namespace

class TestMaterialLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void catalogMaterialsKeepTheirTables_data();
    void catalogMaterialsKeepTheirTables();
    void saturationByKey_data();
    void saturationByKey();
    void userTablesJoinWithKeysOfTheirOwn_data();
    void userTablesJoinWithKeysOfTheirOwn();
    void userTableCannotShadowAMakersTable();
};

void TestMaterialLibrary::catalogMaterialsKeepTheirTables_data() {
    QTest::addColumn<QString>("family");
    // "material=file" for every material of the family that has a table; the rest have none.
    QTest::addColumn<QStringList>("tables");
    // The tables as the data files name them: AMIDON's numbered FT materials are Fair-Rite's,
    // SIFERRIT's are TDK's, Ferroxcube has 3C90 of its two tables in its catalog.
    QTest::newRow("FT") << "ferrite-ft"
                        << QStringList{"43=fair-rite-43", "61=fair-rite-61", "67=fair-rite-67",
                                       "68=fair-rite-68", "75=fair-rite-75", "77=fair-rite-77"};
    QTest::newRow("Ferroxcube") << "ferroxcube" << QStringList{"3C90=ferroxcube-3C90"};
    QTest::newRow("SIFERRIT") << "siferrit"
                              << QStringList{"N27=tdk-N27", "N30=tdk-N30", "T38=tdk-T38",
                                             "K1=tdk-K1", "M33=tdk-M33"};
    QTest::newRow("WE, no data") << "we-ferrite" << QStringList{};
    QTest::newRow("iron powder, mixes only") << "iron-powder" << QStringList{};
}

void TestMaterialLibrary::catalogMaterialsKeepTheirTables() {
    QFETCH(QString, family);
    QFETCH(QStringList, tables);
    std::map<std::string, std::string> expected;
    for (const QString& entry : tables) {
        expected[entry.section(QLatin1Char('='), 0, 0).toStdString()] =
            entry.section(QLatin1Char('='), 1).toStdString();
    }
    const MaterialLibrary& library = BuiltInMaterials();
    const CoreFamily& cores = Family(family);
    const auto choices = ImpedanceMaterialChoices(CoreCatalog::Get(), library);
    for (const CoreMaterial& material : cores.data().materials) {
        const auto wanted = expected.find(material.name);
        const auto key = CatalogMaterialKey(cores, material.name);
        const PermeabilityTable* table = key ? library.ferrite(*key) : nullptr;
        // The impedance window's and the finder's way there: the family's choice.
        const int choice = ChoiceForCatalogMaterial(choices, cores, material.name);
        const PermeabilityTable* chosen =
            choice >= 0 ? choices[static_cast<std::size_t>(choice)].table(library) : nullptr;
        const QByteArray name = QByteArray::fromStdString(material.name);
        if (wanted == expected.end()) {
            QVERIFY2(table == nullptr, name.constData());
            QVERIFY2(chosen == nullptr, name.constData());
            continue;
        }
        QVERIFY2(table != nullptr, name.constData());
        QCOMPARE(table->file, wanted->second);
        QCOMPARE(chosen, table);
        expected.erase(wanted);
    }
    QVERIFY2(expected.empty(), "a table named for a material the family does not have");
}

void TestMaterialLibrary::saturationByKey_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("gauss");
    // From data/materials: a Fair-Rite table's own figure, else saturation.tsv's row of the
    // family's maker (bsat_mt × 10).
    QTest::newRow("FT 43, its table") << "ferrite-ft"
                                      << "43" << 2200.0;
    QTest::newRow("FT 77, its table") << "ferrite-ft"
                                      << "77" << 1800.0;
    QTest::newRow("FT K, neither") << "ferrite-ft"
                                   << "K" << 0.0;
    QTest::newRow("SIFERRIT N27, table without, list 500 mT") << "siferrit"
                                                              << "N27" << 5000.0;
    QTest::newRow("SIFERRIT N49, no table, list 490 mT") << "siferrit"
                                                         << "N49" << 4900.0;
    QTest::newRow("SIFERRIT N67, neither") << "siferrit"
                                           << "N67" << 0.0;
    QTest::newRow("Ferroxcube 3C90, list 470 mT") << "ferroxcube"
                                                  << "3C90" << 4700.0;
    QTest::newRow("Ferroxcube 3C81, list 320 mT") << "ferroxcube"
                                                  << "3C81" << 3200.0;
    QTest::newRow("Ferroxcube 3E25, neither") << "ferroxcube"
                                              << "3E25" << 0.0;
}

void TestMaterialLibrary::saturationByKey() {
    QFETCH(QString, family);
    QFETCH(QString, material);
    QFETCH(double, gauss);
    const auto key = CatalogMaterialKey(Family(family), material.toStdString());
    QVERIFY(key.has_value());
    QCOMPARE(BuiltInMaterials().saturationGauss(*key), gauss);
}

void TestMaterialLibrary::userTablesJoinWithKeysOfTheirOwn_data() {
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("coreFamily"); // empty: the file names no core
    QTest::addColumn<QString>("coreSize");
    QTest::addColumn<UserMaterialVerdict>("verdict");
    // clang-format off
    QTest::newRow("measured on FT50") << "measured" << "FT50 bench" << "ferrite-ft" << "FT50" << UserMaterialVerdict::Added;
    QTest::newRow("no core named") << "measured" << "loose" << "" << "" << UserMaterialVerdict::Added;
    QTest::newRow("the maker's own key") << "Fair-Rite" << "43" << "" << "" << UserMaterialVerdict::BuiltInKey;
    QTest::newRow("a key another user table has") << "measured" << "first" << "" << "" << UserMaterialVerdict::KeyTaken;
    QTest::newRow("a family no catalog has") << "measured" << "odd" << "pot-cores" << "P14" << UserMaterialVerdict::UnknownCore;
    QTest::newRow("a size its family lacks") << "measured" << "odd" << "ferrite-ft" << "FT9999" << UserMaterialVerdict::UnknownCore;
    // clang-format on
}

void TestMaterialLibrary::userTablesJoinWithKeysOfTheirOwn() {
    QFETCH(QString, maker);
    QFETCH(QString, name);
    QFETCH(QString, coreFamily);
    QFETCH(QString, coreSize);
    QFETCH(UserMaterialVerdict, verdict);
    MaterialLibrary library = BuiltInMaterials();
    QCOMPARE(AddUserMaterial(library, UserTable("measured", "first"), CoreCatalog::Get()),
             UserMaterialVerdict::Added);
    PermeabilityTable table = UserTable(maker.toStdString(), name.toStdString());
    if (!coreFamily.isEmpty()) {
        table.core = MeasuredCore{coreFamily.toStdString(), coreSize.toStdString()};
    }
    QCOMPARE(AddUserMaterial(library, table, CoreCatalog::Get()), verdict);
    const MaterialKey key{maker.toStdString(), name.toStdString()};
    const bool added = verdict == UserMaterialVerdict::Added;
    QCOMPARE(library.userMaterials.size(), std::size_t(added ? 2 : 1));
    QCOMPARE(library.isUserMaterial(key), added || verdict == UserMaterialVerdict::KeyTaken);
    if (added) {
        QCOMPARE(library.ferrite(key)->source, std::string("bench"));
        // Listed after the makers' tables, before the mixes.
        const auto choices = ImpedanceMaterialChoices(CoreCatalog::Get(), library);
        QCOMPARE(ChoiceForKey(choices, key), static_cast<int>(library.ferrites.size()) + 1);
        QVERIFY(choices[library.ferrites.size() + 2].ironPowder());
    }
    if (added && table.core) {
        const auto place = FindMeasuredCore(CoreCatalog::Get(), *table.core);
        QVERIFY(place.has_value());
        const CoreFamily& family = CoreCatalog::Get().family(place->family);
        QCOMPARE(family.key(), std::string("ferrite-ft"));
        QCOMPARE(family.size(place->size).name, std::string("FT50"));
    }
}

void TestMaterialLibrary::userTableCannotShadowAMakersTable() {
    // A user's file that calls itself Fair-Rite 43 is refused; the catalog's 43 keeps the maker's
    // table, its saturation and its choice. The same name under another maker is a material of
    // its own, which no catalog material takes.
    MaterialLibrary library = BuiltInMaterials();
    PermeabilityTable impostor = UserTable("Fair-Rite", "43");
    impostor.saturationGauss = 9999.0;
    QCOMPARE(AddUserMaterial(library, impostor, CoreCatalog::Get()),
             UserMaterialVerdict::BuiltInKey);
    QCOMPARE(AddUserMaterial(library, UserTable("measured", "43"), CoreCatalog::Get()),
             UserMaterialVerdict::Added);

    // A table slipped into the user list by hand does not win either: makers' tables come first.
    library.userMaterials.push_back(impostor);
    const MaterialKey fairRite43{"Fair-Rite", "43"};
    QCOMPARE(library.ferrite(fairRite43)->file, std::string("fair-rite-43"));
    QCOMPARE(library.saturationGauss(fairRite43), 2200.0);
    QVERIFY(!library.isUserMaterial(fairRite43));

    const CoreFamily& ft = Family(QStringLiteral("ferrite-ft"));
    const auto choices = ImpedanceMaterialChoices(CoreCatalog::Get(), library);
    const int choice = ChoiceForCatalogMaterial(choices, ft, "43");
    QVERIFY(choice >= 0);
    QCOMPARE(choices[static_cast<std::size_t>(choice)].table(library)->file,
             std::string("fair-rite-43"));
    QCOMPARE(library.ferrite({"measured", "43"})->source, std::string("bench"));
}

QTEST_GUILESS_MAIN(TestMaterialLibrary)
#include "tst_materiallibrary.moc"
