// The built-in core catalog: shape and invariants of every table, the lookups, and the
// family extras that the pages show.
#include "catalog/CoreCatalog.h"
#include "display/CatalogSelection.h"
#include "numbers/NumberText.h"
#include "text/StringTable.h"

#include "support/CLocale.h"
#include "support/Languages.h"
#include "support/Near.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string>

using namespace torvik;

Q_DECLARE_METATYPE(torvik::CoreFamilyId)
Q_DECLARE_METATYPE(torvik::LossModel)
Q_DECLARE_METATYPE(torvik::ReactanceGate)
Q_DECLARE_METATYPE(torvik::NoteKind)

namespace {

const CoreFamily& Family(CoreFamilyId id) {
    return CoreCatalog::Get().family(id);
}

int SizeIndex(const CoreFamily& family, const QString& name) {
    const auto names = family.sizeNames();
    const auto it = std::find(names.begin(), names.end(), name.toStdString());
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

int MaterialIndex(const CoreFamily& family, const QString& name) {
    const auto names = family.materialNames();
    const auto it = std::find(names.begin(), names.end(), name.toStdString());
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Names of the sizes made in a material, in list order.
QStringList SizesMadeIn(const CoreFamily& family, const QString& material) {
    const int m = MaterialIndex(family, material);
    QStringList sizes;
    for (int s = 0; s < family.sizeCount(); ++s) {
        if (family.LookupAl(s, m) > 0.0F) {
            sizes << QString::fromStdString(family.size(s).name);
        }
    }
    return sizes;
}

QStringList MaterialsOf(const CoreFamily& family, const QString& size) {
    const int s = SizeIndex(family, size);
    QStringList materials;
    for (int m = 0; m < family.materialCount(); ++m) {
        if (family.LookupAl(s, m) > 0.0F) {
            materials << QString::fromStdString(family.material(m).name);
        }
    }
    return materials;
}

QStringList RangeTexts(const CoreMaterial& material) {
    QStringList texts;
    for (const FrequencyRange& range : material.frequencyRanges) {
        texts << QString::fromStdString(range.text);
    }
    return texts;
}

QString Shown(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

int callerErrors = 0;
void CountCallerError(std::string_view) {
    ++callerErrors;
}

} // namespace

class TestCoreCatalog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::VerifyExpectedCLocale(); }

    void shape_data();
    void shape();
    void everySizeIsARing();
    void tablesAreWellFormed();
    void lookupAl_data();
    void lookupAl();
    void alAsTheLabelShowsIt_data();
    void alAsTheLabelShowsIt();
    void shownAlIsWhatTheLabelShowsForEveryPair();
    void frequencyRangesAsNumbers_data();
    void frequencyRangesAsNumbers();
    void magneticPath_data();
    void magneticPath();
    void lossModels();
    void traitsSayWhatDiffers();
    void noteAfterALanguagePass_data();
    void noteAfterALanguagePass();
    void whoIsMadeInWhat();
    void inchTextsAsStored_data();
    void inchTextsAsStored();
    void ironPowderExtras();
    void ferriteFtExtras();
    void siferritExtras();
    void ferroxcubeColours();
    void weOrderNumbers();
    void availabilityMessage_data();
    void availabilityMessage();
    void indexesOutsideTheListsAreRefusedSafely();
    void pageCaptionsAreTheStringTables();
};

void TestCoreCatalog::shape_data() {
    QTest::addColumn<CoreFamilyId>("family");
    QTest::addColumn<int>("sizes");
    QTest::addColumn<int>("materials");
    QTest::addColumn<QString>("defaultSize");
    QTest::addColumn<QString>("defaultMaterial");

    // clang-format off
    QTest::newRow("iron powder") << CoreFamilyId::IronPowder << 24 << 12 << "T50" << "2";
    QTest::newRow("ferrite FT") << CoreFamilyId::FerriteFt << 19 << 13 << "FT50" << "43";
    QTest::newRow("SIFERRIT") << CoreFamilyId::Siferrit << 19 << 8 << "R10" << "N30";
    QTest::newRow("Ferroxcube") << CoreFamilyId::Ferroxcube << 92 << 21 << "TX 10/6/4" << "3C11";
    QTest::newRow("WE ferrite") << CoreFamilyId::WeFerrite << 21 << 8 << "WE-TOF 191" << "4W620";
    // clang-format on
}

void TestCoreCatalog::shape() {
    QFETCH(CoreFamilyId, family);
    QFETCH(int, sizes);
    QFETCH(int, materials);
    QFETCH(QString, defaultSize);
    QFETCH(QString, defaultMaterial);
    const CoreFamily& f = Family(family);
    QCOMPARE(f.key(), std::string(FamilyKey(family)));
    QCOMPARE(f.sizeCount(), sizes);
    QCOMPARE(f.materialCount(), materials);
    QCOMPARE(int(f.sizeNames().size()), sizes);
    QCOMPARE(int(f.materialNames().size()), materials);
    QCOMPARE(QString::fromStdString(f.size(f.defaultSize()).name), defaultSize);
    QCOMPARE(QString::fromStdString(f.material(f.defaultMaterial()).name), defaultMaterial);
}

void TestCoreCatalog::everySizeIsARing() {
    for (const CoreFamilyId id : kAllCoreFamilies) {
        const CoreFamily& f = Family(id);
        for (int s = 0; s < f.sizeCount(); ++s) {
            const auto d = f.dimensions(s);
            const QString where = QString::fromStdString(f.size(s).name);
            QVERIFY2(d.outerDiameterMm > d.innerDiameterMm, qPrintable(where));
            QVERIFY2(d.innerDiameterMm > 0.0, qPrintable(where));
            QVERIFY2(d.heightMm > 0.0, qPrintable(where));
            // The inch texts are plain positive numbers with a point, never empty.
            const InchTexts& inches = f.inchTexts(s);
            for (const std::string& text :
                 {inches.outerDiameter, inches.innerDiameter, inches.height}) {
                QVERIFY2(LeadingNumber(text).value() > 0.0, qPrintable(where));
                QVERIFY2(text.find(',') == std::string::npos, qPrintable(where));
            }
        }
    }
}

void TestCoreCatalog::tablesAreWellFormed() {
    for (const CoreFamilyId id : kAllCoreFamilies) {
        const CoreFamily& f = Family(id);
        const auto sizeNames = f.sizeNames();
        const auto materialNames = f.materialNames();
        QCOMPARE(std::set(sizeNames.begin(), sizeNames.end()).size(), sizeNames.size());
        QCOMPARE(std::set(materialNames.begin(), materialNames.end()).size(), materialNames.size());
        for (int m = 0; m < f.materialCount(); ++m) {
            QVERIFY(f.initialPermeability(m) > 0);
        }
        for (int s = 0; s < f.sizeCount(); ++s) {
            for (int m = 0; m < f.materialCount(); ++m) {
                QVERIFY(f.LookupAl(s, m) >= 0.0F);
            }
        }
    }
}

void TestCoreCatalog::lookupAl_data() {
    QTest::addColumn<CoreFamilyId>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("material");
    QTest::addColumn<double>("al");

    const auto iron = CoreFamilyId::IronPowder;
    const auto ft = CoreFamilyId::FerriteFt;
    const auto si = CoreFamilyId::Siferrit;
    const auto fx = CoreFamilyId::Ferroxcube;
    const auto we = CoreFamilyId::WeFerrite;
    // clang-format off
    QTest::newRow("T50 in 2, stored 49") << iron << "T50" << "2" << 4.9;
    QTest::newRow("T37 in 18, stored 19") << iron << "T37" << "18" << 1.9;
    QTest::newRow("T12 in 7 not made") << iron << "T12" << "7" << 0.0;
    QTest::newRow("T106 in 10 not made") << iron << "T106" << "10" << 0.0;
    QTest::newRow("T225A in 3 not made") << iron << "T225A" << "3" << 0.0;
    QTest::newRow("T520 in 26") << iron << "T520" << "26" << 146.0;
    QTest::newRow("FT50 in 43") << ft << "FT50" << "43" << 440.0;
    QTest::newRow("FT50A in H") << ft << "FT50A" << "H" << 1770.0;
    QTest::newRow("FT87A in 61 not made") << ft << "FT87A" << "61" << 0.0;
    QTest::newRow("FT140A in 43 not made") << ft << "FT140A" << "43" << 0.0;
    QTest::newRow("FT200 in K") << ft << "FT200" << "K" << 5353.0;
    QTest::newRow("R10 in N30") << si << "R10" << "N30" << 1760.0;
    QTest::newRow("R2.5 in N27 not made") << si << "R2.5" << "N27" << 0.0;
    QTest::newRow("TX 10/6/4 in 3C11 not made") << fx << "TX 10/6/4" << "3C11" << 0.0;
    QTest::newRow("TX 10/6/4 in 3E5") << fx << "TX 10/6/4" << "3E5" << 3470.0;
    QTest::newRow("TX 10/6/4 in 3E6") << fx << "TX 10/6/4" << "3E6" << 4085.0;
    QTest::newRow("smallest Ferroxcube") << fx << "TC 2.5/1.3/0.8" << "4A11" << 94.0;
    QTest::newRow("largest Ferroxcube in 3C90") << fx << "T 140/106/25" << "3C90" << 3200.0;
    QTest::newRow("largest Ferroxcube in 3E25") << fx << "T 140/106/25" << "3E25" << 7700.0;
    QTest::newRow("TX 14/9/9 in 3E6") << fx << "TX 14/9/9" << "3E6" << 7955.0;
    QTest::newRow("WE-TOF 191 in 4W620") << we << "WE-TOF 191" << "4W620" << 1342.0;
    QTest::newRow("WE-AFB 727 in 8W5000") << we << "WE-AFB 727" << "8W5000" << 22936.0;
    QTest::newRow("WE-AFB 7 in 4W620 not made") << we << "WE-AFB 7" << "4W620" << 0.0;
    // clang-format on
}

void TestCoreCatalog::lookupAl() {
    QFETCH(CoreFamilyId, family);
    QFETCH(QString, size);
    QFETCH(QString, material);
    QFETCH(double, al);
    const CoreFamily& f = Family(family);
    const int s = SizeIndex(f, size);
    const int m = MaterialIndex(f, material);
    QVERIFY(s >= 0 && m >= 0);
    QCOMPARE(f.LookupAl(s, m), static_cast<float>(al));
}

void TestCoreCatalog::alAsTheLabelShowsIt_data() {
    QTest::addColumn<CoreFamilyId>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("label");

    const auto iron = CoreFamilyId::IronPowder;
    // clang-format off
    QTest::newRow("T50 in 2") << iron << "T50" << "2" << "4.9";
    QTest::newRow("T37 in 18") << iron << "T37" << "18" << "1.9";
    QTest::newRow("T12 in 12, stored 7.5") << iron << "T12" << "12" << "0.75";
    QTest::newRow("T44 in 12, stored 18.5") << iron << "T44" << "12" << "1.85";
    QTest::newRow("T12 in 7 not made") << iron << "T12" << "7" << "0.0";
    QTest::newRow("FT50A in H") << CoreFamilyId::FerriteFt << "FT50A" << "H" << "1770.0";
    QTest::newRow("FT37 in 61") << CoreFamilyId::FerriteFt << "FT37" << "61" << "55.3";
    // clang-format on
}

void TestCoreCatalog::alAsTheLabelShowsIt() {
    QFETCH(CoreFamilyId, family);
    QFETCH(QString, size);
    QFETCH(QString, material);
    QFETCH(QString, label);
    const CoreFamily& f = Family(family);
    const float al = f.LookupAl(SizeIndex(f, size), MaterialIndex(f, material));
    QCOMPARE(QString::fromStdString(FormatNumber(al, "##0.0#", ".")), label);
}

void TestCoreCatalog::shownAlIsWhatTheLabelShowsForEveryPair() {
    // The calculations take the AL as the page's label shows it; ShownAl must give that number
    // whichever decimal separator the label uses and whatever the C library's locale is.
    int pairs = 0;
    for (const CoreFamily& f : CoreCatalog::Get().families()) {
        for (int s = 0; s < f.sizeCount(); ++s) {
            for (int m = 0; m < f.materialCount(); ++m) {
                for (const char* separator : {".", ","}) {
                    const std::string label =
                        DescribeMaterial(f, s, m, test::German(), separator).al;
                    QVERIFY2(ShownAl(f, s, m) == ParseInput(label).value(),
                             qPrintable(QString::fromStdString(f.key() + " " + f.size(s).name +
                                                               " " + f.material(m).name)));
                }
                ++pairs;
            }
        }
    }
    QCOMPARE(pairs, 2787);
    // The rounding is the label's: 7.5 µH per 100 turns shows as 0.75, 0.1234 would show 0.12.
    const CoreFamily& iron = Family(CoreFamilyId::IronPowder);
    QCOMPARE(ShownAl(iron, SizeIndex(iron, "T12"), MaterialIndex(iron, "12")), 0.75);
}

void TestCoreCatalog::frequencyRangesAsNumbers_data() {
    QTest::addColumn<CoreFamilyId>("family");
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("lowMHz");
    QTest::addColumn<double>("highMHz");

    const auto iron = CoreFamilyId::IronPowder;
    const auto si = CoreFamilyId::Siferrit;
    // clang-format off
    QTest::newRow("mix 3, decimal commas") << iron << "3" << 0 << true << 0.05 << 0.5;
    QTest::newRow("mix 0") << iron << "0" << 0 << true << 50.0 << 300.0;
    QTest::newRow("FT 43 choke range") << CoreFamilyId::FerriteFt << "43" << 2 << true << 30.0 << 600.0;
    QTest::newRow("N30 in KHz") << si << "N30" << 0 << true << 0.0 << 0.4;
    QTest::newRow("N49 in kHz") << si << "N49" << 0 << true << 0.3 << 1.0;
    QTest::newRow("K1 in MHz") << si << "K1" << 0 << true << 1.5 << 12.0;
    QTest::newRow("T35 has none") << si << "T35" << 0 << false << 0.0 << 0.0;
    // clang-format on
}

void TestCoreCatalog::frequencyRangesAsNumbers() {
    QFETCH(CoreFamilyId, family);
    QFETCH(QString, material);
    QFETCH(int, range);
    QFETCH(bool, known);
    QFETCH(double, lowMHz);
    QFETCH(double, highMHz);
    const CoreFamily& f = Family(family);
    const FrequencyRange& r =
        f.material(MaterialIndex(f, material)).frequencyRanges.at(std::size_t(range));
    QCOMPARE(r.known, known);
    QVERIFY(test::Near(r.lowMHz, lowMHz, 1e-12));
    QVERIFY(test::Near(r.highMHz, highMHz, 1e-12));
}

void TestCoreCatalog::magneticPath_data() {
    QTest::addColumn<CoreFamilyId>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("fromCatalog");
    QTest::addColumn<double>("areaCm2");
    QTest::addColumn<double>("lengthCm");
    QTest::addColumn<double>("volumeCm3");

    // clang-format off
    // The maker's Ae and Ve; le = Ve/Ae = 0.401/0.133 = 3.0150 cm.
    QTest::newRow("FT50 from the catalog") << CoreFamilyId::FerriteFt << "FT50" << true << 0.133 << 3.01504 << 0.401;
    // T50: 0.367/0.121 = 3.0331 cm.
    QTest::newRow("T50 from the catalog") << CoreFamilyId::IronPowder << "T50" << true << 0.121 << 3.03306 << 0.367;
    // R10, 10.8/5.25/4 mm: Ae = 4·5.55/2 = 11.1 mm², le = π·5.55/ln(2.05714) = 17.4358/0.72133
    // = 24.172 mm, Ve = 24.172·11.1 = 268.31 mm³.
    QTest::newRow("R10 derived") << CoreFamilyId::Siferrit << "R10" << false << 0.111 << 2.41722 << 0.268311;
    // TN 10/6/4, 10.6/5.2/4.4 mm: Ae = 4.4·5.4/2 = 11.88 mm², le = π·5.4/ln(2.03846) =
    // 16.9646/0.71219 = 23.820 mm, Ve = 282.98 mm³.
    QTest::newRow("TN 10/6/4 derived") << CoreFamilyId::Ferroxcube << "TN 10/6/4" << false << 0.1188 << 2.38201 << 0.282983;
    // clang-format on
}

void TestCoreCatalog::magneticPath() {
    QFETCH(CoreFamilyId, family);
    QFETCH(QString, size);
    QFETCH(bool, fromCatalog);
    QFETCH(double, areaCm2);
    QFETCH(double, lengthCm);
    QFETCH(double, volumeCm3);
    const CoreFamily& f = Family(family);
    const MagneticPath& path = f.size(SizeIndex(f, size)).path;
    QCOMPARE(path.fromCatalog, fromCatalog);
    QVERIFY(test::Near(path.areaCm2, areaCm2, 1e-4));
    QVERIFY(test::Near(path.lengthCm, lengthCm, 1e-4));
    QVERIFY(test::Near(path.volumeCm3, volumeCm3, 1e-4));
}

void TestCoreCatalog::lossModels() {
    const CoreFamily& ft = Family(CoreFamilyId::FerriteFt);
    const auto model = [&](const char* material) {
        return ft.material(MaterialIndex(ft, material)).lossModel;
    };
    QCOMPARE(model("43"), LossModel::FtGauss);
    QCOMPARE(model("61"), LossModel::FtGauss);
    QCOMPARE(model("63"), LossModel::None);
    QCOMPARE(model("F"), LossModel::FtKilogauss);
    QCOMPARE(model("W"), LossModel::FtKilogauss);
    for (const CoreMaterial& mix : Family(CoreFamilyId::IronPowder).data().materials) {
        QCOMPARE(mix.lossModel, LossModel::IronPowder);
    }
    for (const auto id :
         {CoreFamilyId::Siferrit, CoreFamilyId::Ferroxcube, CoreFamilyId::WeFerrite}) {
        for (const CoreMaterial& material : Family(id).data().materials) {
            QCOMPARE(material.lossModel, LossModel::None);
        }
    }
}

void TestCoreCatalog::traitsSayWhatDiffers() {
    const CoreCatalog& catalog = CoreCatalog::Get();
    // The tab order of the main window.
    QStringList keys;
    for (const CoreFamily& f : catalog.families()) {
        keys << QString::fromStdString(f.key());
    }
    QCOMPARE(keys,
             (QStringList{"ferrite-ft", "iron-powder", "ferroxcube", "siferrit", "we-ferrite"}));

    const FamilyTraits& ft = Family(CoreFamilyId::FerriteFt).traits();
    QVERIFY(ft.fluxCheck.has_value());
    QCOMPARE(ft.fluxCheck->formConstant, 4.44);
    QVERIFY(!ft.fluxCheck->materialRange);
    QCOMPARE(ft.fluxCheck->lowMHz, 0.1);
    QCOMPARE(ft.fluxCheck->highMHz, 30.0);
    QCOMPARE(ft.reactanceGate, ReactanceGate::Turns);
    const FamilyTraits& iron = Family(CoreFamilyId::IronPowder).traits();
    QVERIFY(iron.fluxCheck && iron.fluxCheck->materialRange);
    QCOMPARE(iron.fluxCheck->formConstant, 4.442882919);
    QCOMPARE(iron.reactanceGate, ReactanceGate::Al);
    for (const auto id :
         {CoreFamilyId::Siferrit, CoreFamilyId::Ferroxcube, CoreFamilyId::WeFerrite}) {
        QVERIFY(!Family(id).traits().fluxCheck);
    }
    QCOMPARE(Family(CoreFamilyId::Siferrit).traits().note, NoteKind::OrderingCode);
    QCOMPARE(Family(CoreFamilyId::WeFerrite).traits().note, NoteKind::OrderNumber);
    QCOMPARE(Family(CoreFamilyId::Ferroxcube).traits().note, NoteKind::BlankLine);

    // No two pages share a control name: tests and users' scripts find controls by them.
    std::set<std::string> names;
    int count = 0;
    for (const CoreFamily& f : catalog.families()) {
        const PageControls& c = f.view().controls;
        for (const std::string* name :
             {&c.sizeList, &c.materialList, &c.outerDiameter, &c.innerDiameter, &c.height,
              &c.outerDiameterUnit, &c.innerDiameterUnit, &c.heightUnit, &c.al,
              &c.initialPermeability, &c.note, &c.prefix}) {
            names.insert(*name);
            ++count;
        }
        for (const RangeRow& range : c.ranges) {
            names.insert(range.valueName);
            ++count;
        }
    }
    QCOMPARE(int(names.size()), count);
}

void TestCoreCatalog::noteAfterALanguagePass_data() {
    QTest::addColumn<NoteKind>("kind");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pass"); // what the pass wrote: the translated availability message
    QTest::addColumn<QString>("after");

    const QString english = QStringLiteral("This type is not available!");
    // clang-format off
    QTest::newRow("made: the message goes") << NoteKind::Availability << true << "" << english << "";
    QTest::newRow("not made: the message stays") << NoteKind::Availability << false << "Dieser Typ ist nicht verfügbar!" << english << english;
    QTest::newRow("blank line dropped after the pass") << NoteKind::BlankLine << false << "\nDieser Typ ist nicht verfügbar!" << english << english;
    QTest::newRow("ordering code kept, made") << NoteKind::OrderingCode << true << "B64290-L38-X830\n" << english << "B64290-L38-X830";
    QTest::newRow("ordering code and message") << NoteKind::OrderingCode << false << "B64290-P35-X27\nDieser Typ ist nicht verfügbar!" << english << "B64290-P35-X27\r\nThis type is not available!";
    QTest::newRow("order number kept") << NoteKind::OrderNumber << true << "742 701 91\n[RK4]\n" << english << "742 701 91\n[RK4]\n";
    QTest::newRow("order number: message without its blank line") << NoteKind::OrderNumber << false << "\nDieser Typ ist nicht verfügbar!" << english << english;
    // clang-format on
}

void TestCoreCatalog::noteAfterALanguagePass() {
    QFETCH(NoteKind, kind);
    QFETCH(bool, made);
    QFETCH(QString, before);
    QFETCH(QString, pass);
    QFETCH(QString, after);
    const std::string note = NoteAfterLanguagePass(kind, made, before.toStdString(),
                                                   pass.toStdString(), test::English());
    QCOMPARE(QString::fromStdString(note), after);
}

void TestCoreCatalog::whoIsMadeInWhat() {
    const CoreFamily& ft = Family(CoreFamilyId::FerriteFt);
    QCOMPARE(SizesMadeIn(ft, "K"), QStringList({"FT150A", "FT200", "FT240"}));
    QCOMPARE(MaterialsOf(ft, "FT200"), QStringList({"K"}));

    const CoreFamily& si = Family(CoreFamilyId::Siferrit);
    for (int s = SizeIndex(si, "R34/10"); s < si.sizeCount(); ++s) {
        const QString size = QString::fromStdString(si.size(s).name);
        const QStringList expected =
            size == "R36" ? QStringList{"N27", "N30", "N67"} : QStringList{"N30"};
        QCOMPARE(MaterialsOf(si, size), expected);
    }

    const CoreFamily& fx = Family(CoreFamilyId::Ferroxcube);
    int sizesInOneOrTwo = 0;
    for (int s = 0; s < fx.sizeCount(); ++s) {
        const auto made = MaterialsOf(fx, QString::fromStdString(fx.size(s).name)).size();
        QVERIFY(made >= 1 && made <= 9);
        sizesInOneOrTwo += made <= 2 ? 1 : 0;
    }
    QCOMPARE(sizesInOneOrTwo, 46);

    const CoreFamily& we = Family(CoreFamilyId::WeFerrite);
    for (int s = 0; s < we.sizeCount(); ++s) {
        QCOMPARE(MaterialsOf(we, QString::fromStdString(we.size(s).name)).size(), 1);
    }
    QVERIFY(SizesMadeIn(we, "3W180").isEmpty());
    QVERIFY(SizesMadeIn(we, "7W850").isEmpty());
    QCOMPARE(SizesMadeIn(we, "8W5000"), QStringList({"WE-AFB 727"}));
    QCOMPARE(SizesMadeIn(we, "4W1500"), QStringList({"WE-AFB 95"}));
    QCOMPARE(SizesMadeIn(we, "7W380"), QStringList({"WE-AFB 790"}));
}

void TestCoreCatalog::inchTextsAsStored_data() {
    QTest::addColumn<CoreFamilyId>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("texts");

    const auto iron = CoreFamilyId::IronPowder;
    // clang-format off
    QTest::newRow("T50") << iron << "T50" << "0.500 0.303 0.190";
    QTest::newRow("T94") << iron << "T94" << "0.942 0.560 0.312";
    // Texts the data sheets leave out, worked out from the millimetres (20.2 / 25.4 = 0.795…).
    QTest::newRow("T80 outside") << iron << "T80" << "0.795 0.495 0.250";
    QTest::newRow("T106 hole") << iron << "T106" << "1.060 0.571 0.437";
    QTest::newRow("T130 hole") << iron << "T130" << "1.300 0.780 0.437";
    QTest::newRow("T184 hole") << iron << "T184" << "1.840 0.949 0.710";
    QTest::newRow("T200A hole") << iron << "T200A" << "2.000 1.252 1.000";
    QTest::newRow("T225 hole") << iron << "T225" << "2.250 1.402 0.550";
    QTest::newRow("T225A hole") << iron << "T225A" << "2.250 1.402 1.000";
    QTest::newRow("TX 14/9/9") << CoreFamilyId::Ferroxcube << "TX 14/9/9" << "0.561 0.344 0.364";
    QTest::newRow("short texts kept") << CoreFamilyId::Ferroxcube << "TC 2.5/1.3/1.3" << "0.1 0.050 0.05";
    QTest::newRow("four decimals kept") << CoreFamilyId::Ferroxcube << "TC 3.4/1.8/2.1" << "0.133 0.0708 0.081";
    // clang-format on
}

void TestCoreCatalog::inchTextsAsStored() {
    QFETCH(CoreFamilyId, family);
    QFETCH(QString, size);
    QFETCH(QString, texts);
    const CoreFamily& f = Family(family);
    const InchTexts& inches = f.inchTexts(SizeIndex(f, size));
    QCOMPARE(QString::fromStdString(inches.outerDiameter + " " + inches.innerDiameter + " " +
                                    inches.height),
             texts);
}

void TestCoreCatalog::ironPowderExtras() {
    const CoreFamily& iron = Family(CoreFamilyId::IronPowder);
    const int t50 = SizeIndex(iron, "T50");
    const auto d = iron.dimensions(t50);
    QCOMPARE(QString::fromStdString(FormatNumber(d.outerDiameterMm, "##0.00#", ".") + " " +
                                    FormatNumber(d.innerDiameterMm, "##0.00#", ".") + " " +
                                    FormatNumber(d.heightMm, "##0.00#", ".")),
             QStringLiteral("12.70 7.70 4.83"));
    QCOMPARE(iron.size(t50).path.areaCm2, 0.121);
    QCOMPARE(iron.size(t50).path.volumeCm3, 0.367);

    const CoreMaterial& mix2 = iron.material(MaterialIndex(iron, "2"));
    QCOMPARE(mix2.initialPermeability, 10.0);
    QCOMPARE(RangeTexts(mix2), QStringList{"1...30"});
    const SwatchColour red = SwatchColour::FromRgb(255, 0, 0);
    const SwatchColour green = SwatchColour::FromRgb(0, 192, 0);
    const SwatchColour blue = SwatchColour::FromRgb(0, 0, 255);
    const SwatchColour yellow = SwatchColour::FromRgb(255, 255, 0);
    QVERIFY(mix2.colours == (ColourCode{red, red}));
    QVERIFY(iron.material(MaterialIndex(iron, "17")).colours == (ColourCode{blue, yellow}));
    QVERIFY(iron.material(MaterialIndex(iron, "18")).colours == (ColourCode{red, green}));
    QCOMPARE(RangeTexts(iron.material(MaterialIndex(iron, "3"))), QStringList{"0,05...0,5"});
    // Mixes "0" to "10" (the first seven) have one colour on both labels.
    for (int m = 0; m <= MaterialIndex(iron, "10"); ++m) {
        const auto& colours = iron.material(m).colours;
        QVERIFY(colours.has_value() && !colours->first.buttonFace);
        QVERIFY(colours->first == colours->second);
    }
}

void TestCoreCatalog::ferriteFtExtras() {
    const CoreFamily& ft = Family(CoreFamilyId::FerriteFt);
    const CoreMaterial& m43 = ft.material(MaterialIndex(ft, "43"));
    QCOMPARE(m43.initialPermeability, 850.0);
    QCOMPARE(RangeTexts(m43), (QStringList{"0.01 - 1", "1 - 50", "30 - 600"}));
    const int fT50 = SizeIndex(ft, "FT50");
    QCOMPARE(ft.size(fT50).path.areaCm2, 0.133);
    QCOMPARE(ft.size(fT50).path.volumeCm3, 0.401);

    const auto k5 = LossBandCoefficients(ft, MaterialIndex(ft, "K"), 5);
    QCOMPARE(k5.a, 1.77e-09);
    QCOMPARE(k5.b, 4.13);
    QCOMPARE(k5.c, 2.98);
    const auto m61 = LossBandCoefficients(ft, MaterialIndex(ft, "61"), 5);
    QCOMPARE(m61.a, 5.1);
    QCOMPARE(m61.c, 3.2);
    for (const char* none : {"63", "67", "68", "72", "75", "77"}) {
        for (int band = 0; band < kLossBandCount; ++band) {
            const auto loss = LossBandCoefficients(ft, MaterialIndex(ft, none), band);
            QVERIFY(loss.a == 0.0 && loss.b == 0.0 && loss.c == 0.0);
        }
    }
}

void TestCoreCatalog::siferritExtras() {
    const CoreFamily& si = Family(CoreFamilyId::Siferrit);
    const auto code = [&](const char* size, const char* material) {
        return QString::fromStdString(
            OrderingCode(si, SizeIndex(si, size), MaterialIndex(si, material)));
    };
    QCOMPARE(code("R10", "N30"), QStringLiteral("B64290-L38-X830"));
    QCOMPARE(code("R4", "K1"), QStringLiteral("B64290-P36-X1"));
    QCOMPARE(code("R2.5", "N27"), QStringLiteral("B64290-P35-X27")); // built though not made

    const CoreMaterial& n30 = si.material(MaterialIndex(si, "N30"));
    QCOMPARE(n30.initialPermeability, 4300.0);
    QCOMPARE(RangeTexts(n30), QStringList{"0...400 KHz"});
    QCOMPARE(Shown(ApplicationGroup(n30, test::German())), QStringLiteral("Breitbandübertrager"));
    for (const char* key : {"englisch", "franz", "ital", "cz"}) {
        QCOMPARE(Shown(ApplicationGroup(n30, LanguageFromKey(key))),
                 QStringLiteral("Broadband Transformer"));
    }
    QCOMPARE(RangeTexts(si.material(MaterialIndex(si, "T35"))), QStringList{"-"});
}

void TestCoreCatalog::ferroxcubeColours() {
    const CoreFamily& fx = Family(CoreFamilyId::Ferroxcube);
    const auto colours = [&](const char* material) {
        return fx.material(MaterialIndex(fx, material)).colours.value();
    };
    const SwatchColour white = SwatchColour::FromRgb(255, 255, 255);
    const SwatchColour black = SwatchColour::FromRgb(0, 0, 0);
    QVERIFY(colours("3C11") == (ColourCode{white, white}));
    QVERIFY(colours("3C81") == (ColourCode{SwatchColour::FromRgb(192, 64, 0), white}));
    QVERIFY(colours("3F3") == (ColourCode{black, black}));
    QVERIFY(colours("3R1") == (ColourCode{black, black}));
    QVERIFY(colours("3B7").first.buttonFace && colours("3B7").second.buttonFace);
    QVERIFY(colours("4B1").first.buttonFace);
    QVERIFY(fx.size(0).orderingCode.empty() && fx.size(0).orderNumber.empty());
}

void TestCoreCatalog::weOrderNumbers() {
    const CoreFamily& we = Family(CoreFamilyId::WeFerrite);
    QCOMPARE(we.size(SizeIndex(we, "WE-TOF 191")).orderNumber, std::string("742 701 91\r\n[RK4]"));
    QCOMPARE(we.size(SizeIndex(we, "WE-AFB 727")).orderNumber, std::string("742 77 27\r\n[FH3]"));
    QCOMPARE(we.size(SizeIndex(we, "WE-AFB 7")).orderNumber, std::string("742 700 7"));
    int marked = 0;
    for (int s = 0; s < we.sizeCount(); ++s) {
        marked += we.size(s).orderNumber.find("\r\n[") != std::string::npos ? 1 : 0;
    }
    QCOMPARE(marked, 7);
    QCOMPARE(we.initialPermeability(MaterialIndex(we, "4W620")), 620);
}

void TestCoreCatalog::availabilityMessage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("German") << "deutsch" << "Dieser Typ ist nicht verfügbar!";
    QTest::newRow("English") << "englisch" << "This type is not available!";
    QTest::newRow("French") << "franz" << "Ce type n'est pas disponible!";
    QTest::newRow("Italian") << "ital" << "Questo tipo non è disponibile!";
    QTest::newRow("unknown key") << "cz" << "This type is not available!";
    // clang-format on
}

void TestCoreCatalog::availabilityMessage() {
    QFETCH(QString, key);
    QFETCH(QString, message);
    QCOMPARE(Shown(AvailabilityMessage(LanguageFromKey(key.toStdString()))), message);
}

void TestCoreCatalog::indexesOutsideTheListsAreRefusedSafely() {
    callerErrors = 0;
    const auto previous = SetCallerErrorHandler(&CountCallerError);
    const CoreFamily& iron = Family(CoreFamilyId::IronPowder);

    QCOMPARE(iron.LookupAl(-1, 0), 0.0F);
    QCOMPARE(iron.LookupAl(24, 0), 0.0F);
    QCOMPARE(iron.LookupAl(0, 12), 0.0F);
    QCOMPARE(iron.dimensions(1000).outerDiameterMm, 0.0);
    QVERIFY(iron.inchTexts(-5).height.empty());
    QVERIFY(iron.size(24).name.empty());
    QVERIFY(iron.material(-1).name.empty());
    QCOMPARE(iron.initialPermeability(12), 0.0);
    const CoreFamily& si = Family(CoreFamilyId::Siferrit);
    QCOMPARE(QString::fromStdString(OrderingCode(si, 19, 8)), QStringLiteral("B64290--X0"));
    const auto loss = LossBandCoefficients(Family(CoreFamilyId::FerriteFt), 0, kLossBandCount);
    QCOMPARE(loss.a, 0.0);
    // One report for each bad index: eight single ones, two in the ordering code, one band.
    QCOMPARE(callerErrors, 11);

    SetCallerErrorHandler(previous);
}

void TestCoreCatalog::pageCaptionsAreTheStringTables() {
    // A family file carries the German text of each page caption for a family whose rows the
    // table lacks; where it names a row, the two must not drift apart.
    for (const CoreFamily& family : CoreCatalog::Get().families()) {
        const FamilyView& view = family.view();
        std::vector<std::pair<std::string, int>> captions{
            {view.tabCaption, view.tabTag}, {view.manufacturer, view.manufacturerTag}};
        const PageControls& controls = view.controls;
        if (controls.rangeHeading) {
            captions.emplace_back(controls.rangeHeading->german, controls.rangeHeading->tag);
        }
        for (const RangeRow& range : controls.ranges) {
            captions.emplace_back(range.caption.german, range.caption.tag);
        }
        if (controls.colourCode) {
            captions.emplace_back(controls.colourCode->caption.german,
                                  controls.colourCode->caption.tag);
        }
        for (const auto& [text, tag] : captions) {
            if (tag == 0) {
                continue;
            }
            const auto row = LoadString(tag);
            QVERIFY2(row.has_value(), qPrintable(QString::fromStdString(family.key())));
            QCOMPARE(QString::fromStdString(text), QString::fromUtf8(row->data(), row->size()));
        }
    }
}

QTEST_GUILESS_MAIN(TestCoreCatalog)
#include "tst_corecatalog.moc"
