#include "formulas/CoreFinder.h"

#include "catalog/UserMaterials.h"
#include "formulas/ApplicationCheck.h"
#include "formulas/DcBias.h"
#include "formulas/FinderChoke.h"
#include "formulas/FinderRules.h"
#include "formulas/Impedance.h"
#include "formulas/MaterialChoices.h"
#include "formulas/TurnsAndWire.h"
#include "formulas/WindingStudy.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace torvik {

namespace {

// The most shunt capacitance a choke's winding is taken to have.
constexpr double kMaxChokeCapacitancePf = 1000.0;

FinderProblem Check(const FinderRequirement& r, bool userMaterials) {
    const auto given = [](const std::optional<double>& value) { return value.has_value(); };
    if (std::none_of(r.families.begin(), r.families.end(), [](bool chosen) { return chosen; }) &&
        !(r.userMaterials && userMaterials)) {
        return FinderProblem::NoFamily;
    }
    if (given(r.wireMm) && !FinitePositive(*r.wireMm)) {
        return FinderProblem::InvalidWire;
    }
    if (r.kind == FinderKind::Inductor) {
        if (!FinitePositive(r.inductanceH)) {
            return FinderProblem::NoInductance;
        }
        if (!FinitePositive(r.frequencyMHz)) {
            return FinderProblem::NoFrequency;
        }
        if (!FinitePositive(r.maxRiseC)) {
            return FinderProblem::InvalidRise;
        }
        if (given(r.dcCurrentA) && !(*r.dcCurrentA >= 0.0 && std::isfinite(*r.dcCurrentA))) {
            return FinderProblem::InvalidCurrent;
        }
        if (given(r.voltage) && !(*r.voltage >= 0.0 && std::isfinite(*r.voltage))) {
            return FinderProblem::InvalidVoltage;
        }
        if (r.purpose == FinderPurpose::Power && !(given(r.voltage) && *r.voltage > 0.0)) {
            return FinderProblem::PowerNeedsVoltage;
        }
        if (r.purpose == FinderPurpose::StorageChoke &&
            !(given(r.dcCurrentA) && *r.dcCurrentA > 0.0)) {
            return FinderProblem::StorageNeedsCurrent;
        }
        return FinderProblem::None;
    }
    if (!FinitePositive(r.minImpedanceOhm)) {
        return FinderProblem::NoImpedance;
    }
    if (!FinitePositive(r.bandLowMHz) || !FinitePositive(r.bandHighMHz) ||
        r.bandLowMHz > r.bandHighMHz) {
        return FinderProblem::InvalidBand;
    }
    if (r.maxTurns < 1) {
        return FinderProblem::InvalidTurns;
    }
    if (!(r.chokeCapacitancePf >= 0.0 && r.chokeCapacitancePf <= kMaxChokeCapacitancePf)) {
        return FinderProblem::InvalidCapacitance;
    }
    return FinderProblem::None;
}

using CoreAsCalculated = CoreFinderIndex::CoreAsCalculated;

// A calibrated core or a user's material has no catalog row to open: it goes through the
// unknown-core page like a stack, with its own AL.
CoreAsCalculated ThroughUnknownCorePage(const CoreFamily& family, const FinderRow& row) {
    const StackTexts texts =
        DescribeStack(family.dimensions(row.size), row.alNanohenries, row.stack, ".");
    return {ParseInput(texts.al).valueOr(0.0), ParseInput(texts.outerDiameter).valueOr(0.0),
            ParseInput(texts.innerDiameter).valueOr(0.0), ParseInput(texts.height).valueOr(0.0)};
}

// What an inductor's checks take from its pair of size and material alone, the same for every
// stack and calibration of it: worked out once a pair instead of once a row (the flux limit's
// derating and the table's interpolation cost more than the rest of a row).
struct PairFacts {
    FrequencyVerdict frequency = FrequencyVerdict::NoData;
    std::optional<double> fluxLimitGauss;       // where the requirement gives a voltage
    std::optional<ComplexPermeability> tableMu; // the table's at the frequency
    double tableLowMu = 0.0;
    double tolerance = 0.0; // the AL tolerance as a fraction
};

FrequencyVerdict FrequencyOf(const CoreMaterial* material, const MaterialModel* table,
                             const FinderRequirement& r) {
    // A user's material has no catalog range: its table alone says.
    static const CoreMaterial kNoCatalogMaterial{};
    return InductorFrequencyVerdict(material != nullptr ? *material : kNoCatalogMaterial, table,
                                    r.frequencyMHz);
}

// `frequency`: the pair's FrequencyOf, which a search works out first.
PairFacts FactsOf(const CoreFamily& family, const CoreMaterial* material,
                  const CoreFinderIndex::Pair& pair, const MaterialModel* table,
                  const FinderRequirement& r, FrequencyVerdict frequency) {
    PairFacts facts;
    facts.frequency = frequency;
    if (r.voltage.value_or(0.0) > 0.0) {
        // The family's rule is for its own materials; a user's material has only its saturation.
        facts.fluxLimitGauss =
            material != nullptr ? LargestRecommendedFluxGauss(family, pair.material,
                                                              pair.saturationGauss, r.frequencyMHz)
                                : SaturationFluxLimitGauss(pair.saturationGauss, r.frequencyMHz);
    }
    if (table != nullptr) {
        facts.tableMu = table->at(r.frequencyMHz * 1e6);
        facts.tableLowMu = table->lowFrequencyPermeability();
    }
    // A user's material has the maker's tolerance of the core it sits on.
    facts.tolerance = (material != nullptr ? MaterialAlTolerance(family, pair.material)
                                           : family.traits().alTolerance)
                          .percent /
                      100.0;
    return facts;
}

// What one inductor row needs besides the row itself.
struct InductorCase {
    const CoreFamily& family;
    const CoreMaterial* material; // the catalog's material, null for a user's material
    const MaterialLibrary& materials;
    const FinderRequirement& r;
    const CoreFinderIndex::Pair& pair;
    const MaterialModel* table; // the material's permeability table, null for none
    const CoreAsCalculated& core;
    const PairFacts& facts;
};

// The loss of the core at a voltage from the application check's loss model, in W; nothing for a
// material without one.
std::optional<double> ModelLossW(const InductorCase& c, const FinderRow& row, double fluxGauss) {
    if (!(fluxGauss > 0.0) || c.material == nullptr) {
        return std::nullopt;
    }
    const auto density = CoreLossDensity(c.family, row.material, c.r.frequencyMHz, fluxGauss);
    if (!density) {
        return std::nullopt;
    }
    return density.value() * row.volumeCm3 / 1000.0;
}

// The winding on the table's material at the frequency, the core factor from the stack's AL.
std::optional<Impedance> TableImpedance(const InductorCase& c, const FinderRow& row) {
    if (c.table == nullptr) {
        return std::nullopt;
    }
    const double frequencyHz = c.r.frequencyMHz * 1e6;
    const auto& mu = c.facts.tableMu;
    const auto factor = CoreFactorFromAl(c.core.alNanohenries, c.facts.tableLowMu);
    if (!mu || !factor) {
        return std::nullopt;
    }
    const auto z = WindingImpedance(factor.value(), row.turns, *mu, frequencyHz, 0.0);
    return z ? std::optional(z.value()) : std::nullopt;
}

// The wound core at the requirement's frequency, worked out once for the flux, heat and Q: the
// winding on the table's material, and the flux and the loss model's loss at the requirement's
// voltage (1 V for Q where none is given; not worked out where nothing needs it).
struct Drive {
    bool voltageGiven = false;
    double voltage = 1.0;
    std::optional<Impedance> table;
    std::optional<double> fluxGauss;
    std::optional<double> modelLossW;
};

Drive DriveOf(const InductorCase& c, const FinderRow& row) {
    Drive d;
    d.voltageGiven = c.r.voltage.value_or(0.0) > 0.0;
    if (d.voltageGiven) {
        d.voltage = *c.r.voltage;
    }
    d.table = TableImpedance(c, row);
    if (d.voltageGiven || !d.table) {
        const CoreSize& size = c.family.size(row.size);
        if (const auto flux = FinderFluxGauss(c.family, d.voltage, c.r.frequencyMHz, row.turns,
                                              size.path.areaCm2 * row.stack)) {
            d.fluxGauss = flux.value();
            d.modelLossW = ModelLossW(c, row, flux.value());
        }
    }
    return d;
}

// Flux against the largest recommended, then the core's loss and temperature rise at the
// requirement's voltage.
void FluxAndHeat(const InductorCase& c, const Drive& d, FinderRow& row) {
    if (!d.voltageGiven || !d.fluxGauss) {
        return;
    }
    if (const auto& limit = c.facts.fluxLimitGauss) {
        row.fluxRatio = *d.fluxGauss / *limit;
    }
    std::optional<double> loss = d.modelLossW;
    if (!loss) {
        // No loss model: the table's µ″ gives the loss of the winding at small signal.
        if (d.table && d.table->magnitudeOhm() > 0.0) {
            const double current = d.voltage / d.table->magnitudeOhm();
            loss = current * current * d.table->resistanceOhm;
            row.lossFromTable = true;
        }
    }
    if (loss) {
        CoreDimensions stacked = c.family.size(row.size).millimetres;
        stacked.heightMm *= row.stack;
        if (const auto rise = TemperatureRise(*loss, CoolingSurfaceCm2(stacked))) {
            row.totalLossW = *loss;
            row.temperatureRiseC = rise.value();
        }
    }
}

// Q = X / (R_core + R_copper): the core's share from µ″ of its table, else from the loss model
// at the requirement's voltage (1 V where none is given), as a series resistance.
void Quality(const InductorCase& c, const Drive& d, FinderRow& row) {
    const double frequencyHz = c.r.frequencyMHz * 1e6;
    const double omega = 2.0 * std::numbers::pi * frequencyHz;
    std::optional<double> reactance;
    std::optional<double> coreResistance;
    if (d.table) {
        reactance = d.table->reactanceOhm;
        coreResistance = d.table->resistanceOhm;
    } else if (d.modelLossW && *d.modelLossW > 0.0) {
        // The loss at U as a resistance across the winding, turned into its series form.
        const double x = omega * row.woundInductanceUh * 1e-6;
        const double parallel = d.voltage * d.voltage / *d.modelLossW;
        reactance = x;
        coreResistance = parallel * x * x / (parallel * parallel + x * x);
    }
    const double wire = c.r.wireMm
                            ? *c.r.wireMm
                            : ThickestWireMm(row.turns, static_cast<double>(row.maxWireDiameterMm),
                                             c.core.innerMm, c.r.singleLayer);
    const auto copper =
        WireResistanceOhm(static_cast<double>(row.wireLengthCm) / 100.0, wire, frequencyHz);
    if (reactance && *reactance > 0.0 && coreResistance && copper) {
        const double q = *reactance / (*coreResistance + copper.value());
        if (std::isfinite(q)) {
            row.quality = q;
        }
    }
}

// The inductance under the DC current: iron powder by its mix's fit, ferrite by its peak flux
// against its saturation. `modelled` is false where the material has no data for it.
void UnderDc(const InductorCase& c, FinderRow& row, std::optional<double> acPeakGauss,
             bool& modelled) {
    modelled = false;
    const double current = *c.r.dcCurrentA;
    const CoreSize& size = c.family.size(row.size);
    if (c.material != nullptr &&
        c.family.traits().permeabilityData == PermeabilityData::IronPowder) {
        const DcBiasFit* fit = c.materials.biasFit(c.material->name);
        if (fit == nullptr) {
            return;
        }
        modelled = true;
        const auto force = MagnetizingForceOersted(row.turns, current, size.path.lengthCm);
        const auto percent = force ? RemainingPermeabilityPercent(*fit, force.value()) : force;
        if (percent) {
            row.inductanceAtDcUh = row.woundInductanceUh * percent.value() / 100.0;
        }
        return;
    }
    if (!(c.pair.saturationGauss > 0.0) || (c.material == nullptr && c.table == nullptr)) {
        return;
    }
    modelled = true;
    // A calibrated core's permeability follows its AL.
    const double initial =
        c.material != nullptr ? c.material->initialPermeability : c.table->initialPermeability();
    const double permeability =
        initial * (c.pair.shownAl > 0.0 ? row.alNanohenries / c.pair.shownAl : 1.0);
    const double peak = FerriteDcPeakFluxGauss(permeability, row.turns, current, size.path.lengthCm,
                                               acPeakGauss.value_or(0.0));
    if (std::isfinite(peak) && peak <= kDcSaturationShare * c.pair.saturationGauss) {
        row.inductanceAtDcUh = row.woundInductanceUh;
    }
}

bool WireFits(const FinderRequirement& r, const FinderRow& row, double innerMm) {
    if (r.singleLayer) {
        return *r.wireMm <= static_cast<double>(row.maxWireDiameterMm);
    }
    return WindingFitsWindow(row.turns, *r.wireMm, innerMm);
}

FinderRejection InductorRejection(const InductorCase& c, const FinderRow& row,
                                  FrequencyVerdict frequency, bool dcModelled) {
    const FinderRequirement& r = c.r;
    const double tolerance = c.facts.tolerance;
    if (frequency == FrequencyVerdict::NoData) {
        return FinderRejection::NoFrequencyData;
    }
    if (frequency == FrequencyVerdict::Outside) {
        return FinderRejection::FrequencyOutside;
    }
    if (r.wireMm && !WireFits(r, row, c.core.innerMm)) {
        return FinderRejection::WireDoesNotFit;
    }
    if (!r.wireMm && ThickestWireMm(row.turns, static_cast<double>(row.maxWireDiameterMm),
                                    c.core.innerMm, r.singleLayer) < kThinnestWireMm) {
        return FinderRejection::WireTooThin;
    }
    if (std::abs(row.woundDeviation) > tolerance + kCoarseTurnsAllowance) {
        return FinderRejection::TurnsTooCoarse;
    }
    if (r.voltage && *r.voltage > 0.0) {
        if (!row.fluxRatio) {
            return FinderRejection::NoFluxData;
        }
        if (*row.fluxRatio > 1.0) {
            return FinderRejection::FluxAboveMaximum;
        }
        if (r.purpose == FinderPurpose::Power && *row.fluxRatio > 0.5) {
            return FinderRejection::FluxAbovePowerLimit;
        }
    }
    if (row.temperatureRiseC && *row.temperatureRiseC > r.maxRiseC) {
        return FinderRejection::TooHot;
    }
    if (r.dcCurrentA) {
        if (!dcModelled) {
            return FinderRejection::NoDcData;
        }
        if (!row.inductanceAtDcUh ||
            *row.inductanceAtDcUh < (1.0 - tolerance) * r.inductanceH * 1e6) {
            return FinderRejection::SaturatesUnderDc;
        }
    }
    if ((r.purpose == FinderPurpose::TunedCircuit && !row.quality) ||
        (r.purpose == FinderPurpose::Power && (!row.temperatureRiseC || !row.quality))) {
        return FinderRejection::NoLossData;
    }
    return FinderRejection::None;
}

void EvaluateInductor(const InductorCase& c, FinderRow& row) {
    const CoreAsCalculated& core = c.core;
    const auto winding = CalculateWinding(
        {c.r.inductanceH, core.alNanohenries * 1e-9, core.outerMm, core.innerMm, core.heightMm});
    if (!winding || winding.value().turns <= 0) {
        row.rejection = FinderRejection::NotComputable;
        return;
    }
    row.turns = winding.value().turns;
    row.wireLengthCm = winding.value().wireLengthCm;
    row.maxWireDiameterMm = winding.value().maxWireDiameterMm;
    row.volumeCm3 = c.family.size(row.size).path.volumeCm3 * row.stack;
    const double turns = row.turns;
    row.woundInductanceUh = turns * turns * core.alNanohenries * 1e-3;
    row.woundDeviation = row.woundInductanceUh / (c.r.inductanceH * 1e6) - 1.0;

    const Drive drive = DriveOf(c, row);
    FluxAndHeat(c, drive, row);
    Quality(c, drive, row);
    bool dcModelled = false;
    if (c.r.dcCurrentA) {
        // The AC flux adds to the DC's only where the requirement gives a voltage.
        UnderDc(c, row, drive.voltageGiven ? drive.fluxGauss : std::nullopt, dcModelled);
        if (row.inductanceAtDcUh && row.woundInductanceUh > 0.0) {
            row.dcMarginRatio = *row.inductanceAtDcUh / row.woundInductanceUh;
        }
    }
    row.rejection = InductorRejection(c, row, c.facts.frequency, dcModelled);
}

} // namespace

bool WindingFitsWindow(std::int32_t turns, double wireMm, double innerDiameterMm) {
    const double hole = std::numbers::pi / 4.0 * innerDiameterMm * innerDiameterMm;
    return turns > 0 && static_cast<double>(turns) * wireMm * wireMm <= kWindowFill * hole;
}

StackTexts DescribeStack(const CoreDimensions& mm, double alNanohenries, int stack,
                         std::string_view decimalSeparator) {
    const double n = static_cast<double>(stack);
    return {FormatNumber(alNanohenries * n, "0.0###", decimalSeparator),
            FormatNumber(mm.outerDiameterMm, "0.0##", decimalSeparator),
            FormatNumber(mm.innerDiameterMm, "0.0##", decimalSeparator),
            FormatNumber(mm.heightMm * n, "0.0##", decimalSeparator)};
}

CoreFinderIndex::CoreFinderIndex(const CoreCatalog& catalog, const MaterialLibrary& materials)
    : catalog_(catalog)
    , materials_(materials)
    , choices_(ImpedanceMaterialChoices(catalog, materials)) {
    const auto& families = catalog.families();
    for (std::size_t f = 0; f < families.size(); ++f) {
        const CoreFamily& family = families[f];
        for (int s = 0; s < family.sizeCount(); ++s) {
            const CoreDimensions mm = family.dimensions(s);
            for (int m = 0; m < family.materialCount(); ++m) {
                Pair pair;
                pair.family = static_cast<int>(f);
                pair.size = s;
                pair.material = m;
                pair.shownAl = ShownAl(family, s, m);
                pair.choice = ChoiceForCatalogMaterial(choices_, family, family.material(m).name);
                const auto key = CatalogMaterialKey(family, family.material(m).name);
                pair.saturationGauss = key ? materials.saturationGauss(*key) : 0.0;
                if (pair.shownAl > 0.0) {
                    pair.stacks[0] = {
                        pair.shownAl,
                        CatalogDimensionForWinding(static_cast<float>(mm.outerDiameterMm)),
                        CatalogDimensionForWinding(static_cast<float>(mm.innerDiameterMm)),
                        CatalogDimensionForWinding(static_cast<float>(mm.heightMm))};
                    for (int n = 2; n <= kMaxFinderStack; ++n) {
                        FinderRow row;
                        row.size = s;
                        row.alNanohenries = pair.shownAl;
                        row.stack = n;
                        pair.stacks[static_cast<std::size_t>(n - 1)] =
                            ThroughUnknownCorePage(family, row);
                    }
                }
                pairs_.push_back(pair);
            }
        }
    }
    // The user's measured materials, each on the core its file names, with the AL the impedance
    // window calls "AL from material data". Every stack, one core included, opens through the
    // unknown-core page, so each is the core as that page calculates it.
    for (const PermeabilityTable& table : materials.userMaterials) {
        const auto place = table.core ? FindMeasuredCore(catalog, *table.core) : std::nullopt;
        if (!place) {
            continue;
        }
        const CoreFamily& family = families[static_cast<std::size_t>(place->family)];
        Pair pair;
        pair.family = place->family;
        pair.size = place->size;
        pair.material = -1;
        pair.userMaterial = table.key();
        pair.choice = ChoiceForKey(choices_, table.key());
        pair.saturationGauss = materials.saturationGauss(table.key());
        pair.shownAl =
            AlFromMaterialData(MaterialModel::FromTable(table), family.dimensions(place->size), 1)
                .value_or(0.0);
        if (pair.shownAl > 0.0) {
            for (int n = 1; n <= kMaxFinderStack; ++n) {
                FinderRow row;
                row.size = place->size;
                row.alNanohenries = pair.shownAl;
                row.stack = n;
                pair.stacks[static_cast<std::size_t>(n - 1)] = ThroughUnknownCorePage(family, row);
            }
        }
        pairs_.push_back(pair);
    }
}

bool CoreFinderIndex::hasUserMaterials() const {
    // The user's materials come after the catalog's.
    return !pairs_.empty() && pairs_.back().userMaterial.has_value();
}

FinderResult FindCores(const CoreFinderIndex& index, const FinderRequirement& requirement,
                       const std::vector<CalibratedCore>& calibrated, std::vector<FinderRow> room) {
    FinderResult result;
    result.problem = Check(requirement, index.hasUserMaterials());
    if (result.problem != FinderProblem::None) {
        return result;
    }
    const int maxStack = std::clamp(requirement.maxStack, 1, kMaxFinderStack);
    const bool choke = requirement.kind == FinderKind::Choke;
    const auto& families = index.catalog().families();

    // Each material's model, and for chokes its permeability over the band, worked out once.
    std::vector<MaterialModel> models;
    models.reserve(index.choices().size());
    for (const MaterialChoice& choice : index.choices()) {
        models.push_back(choice.model(index.materials()));
    }
    const ChokeBand band = choke ? ChokeBand(requirement, models) : ChokeBand();
    ChokeWindows windows;

    std::vector<FinderRow> passing;
    std::vector<FinderRow> rejected = std::move(room);
    rejected.clear();
    if (requirement.showRejected) {
        // Nearly every candidate comes back: room for them at once, not grown and copied a dozen
        // times over with a large catalog.
        rejected.reserve(index.pairs().size() * static_cast<std::size_t>(maxStack));
    }
    for (std::size_t p = 0; p < index.pairs().size(); ++p) {
        const CoreFinderIndex::Pair& pair = index.pairs()[p];
        const auto f = static_cast<std::size_t>(pair.family);
        const bool searched = pair.userMaterial
                                  ? requirement.userMaterials
                                  : f < requirement.families.size() && requirement.families[f];
        if (!searched) {
            continue;
        }
        const CoreFamily& family = families[f];
        FinderRow base;
        base.family = pair.family;
        base.size = pair.size;
        base.material = pair.material;
        base.userMaterial = pair.userMaterial;
        base.alNanohenries = pair.shownAl;
        base.pair = static_cast<int>(p);
        if (pair.shownAl <= 0.0) {
            ++result.candidates;
            if (requirement.showRejected) {
                base.rejection =
                    pair.userMaterial ? FinderRejection::NotComputable : FinderRejection::NotMade;
                rejected.push_back(base);
            }
            continue;
        }
        const auto choice = static_cast<std::size_t>(pair.choice);
        const MaterialModel* model = pair.choice >= 0 ? &models[choice] : nullptr;
        const MaterialModel* table =
            model != nullptr && !index.choices()[choice].ironPowder() ? model : nullptr;
        const CoreMaterial* material =
            pair.userMaterial ? nullptr : &family.material(pair.material);
        // A pair the frequency rules out is not worked out here (counted, or listed to be
        // worked out later): its verdict is all it needs.
        PairFacts facts;
        if (!choke) {
            facts.frequency = FrequencyOf(material, table, requirement);
            const bool later = !requirement.showRejected || requirement.rejectedFiguresOnDemand;
            if (facts.frequency == FrequencyVerdict::Usable || !later) {
                facts = FactsOf(family, material, pair, table, requirement, facts.frequency);
            }
        }
        // Without data for the material no stack can do better: one row says so.
        const int stacks = choke && !band.covers(pair.choice) ? 1 : maxStack;
        // The user's calibrations of this core.
        const auto ownCalibration = [&pair](const CalibratedCore& own) {
            return own.family == pair.family && own.size == pair.size &&
                   own.material == pair.material && FinitePositive(own.alNanohenries);
        };
        // The catalog's core, then each calibration of it.
        const auto eachVariant = [&](const auto& use) {
            use(base);
            for (const CalibratedCore& own : calibrated) {
                if (ownCalibration(own)) {
                    FinderRow variant = base;
                    variant.calibrated = true;
                    variant.alNanohenries = own.alNanohenries;
                    use(variant);
                }
            }
        };
        // A material the frequency rules out rules out every stack and calibration of it: where
        // the rejected cores are not shown, they are counted and not worked out.
        if (!choke && !requirement.showRejected && facts.frequency != FrequencyVerdict::Usable) {
            const auto own = std::count_if(calibrated.begin(), calibrated.end(), ownCalibration);
            result.candidates += stacks * static_cast<int>(1 + own);
            continue;
        }
        // Where they are shown, they are listed with the frequency's reason and worked out when
        // asked for (CompleteFinderRow).
        if (!choke && requirement.rejectedFiguresOnDemand &&
            facts.frequency != FrequencyVerdict::Usable) {
            const auto list = [&](FinderRow variant) {
                variant.figuresPending = true;
                variant.rejection = facts.frequency == FrequencyVerdict::NoData
                                        ? FinderRejection::NoFrequencyData
                                        : FinderRejection::FrequencyOutside;
                for (int n = 1; n <= stacks; ++n) {
                    ++result.candidates;
                    variant.stack = n;
                    rejected.push_back(variant);
                }
            };
            eachVariant(list);
            continue;
        }
        // Each variant in every stack.
        const auto evaluate = [&](const FinderRow& variant) {
            for (int n = 1; n <= stacks; ++n) {
                FinderRow row = variant;
                row.stack = n;
                ++result.candidates;
                const CoreAsCalculated core = row.calibrated
                                                  ? ThroughUnknownCorePage(family, row)
                                                  : pair.stacks[static_cast<std::size_t>(n - 1)];
                if (choke) {
                    EvaluateChoke({family, requirement, model, band, pair.choice, core, windows},
                                  row);
                } else {
                    EvaluateInductor({family, material, index.materials(), requirement, pair, table,
                                      core, facts},
                                     row);
                }
                if (row.rejection == FinderRejection::None) {
                    passing.push_back(std::move(row));
                } else if (requirement.showRejected) {
                    rejected.push_back(std::move(row));
                }
            }
        };
        eachVariant(evaluate);
    }
    RankFinderRows(passing, requirement);
    if (rejected.empty()) {
        result.rows = std::move(passing);
    } else {
        // The passing rows before the rejected, in the room reserved for every candidate.
        rejected.insert(rejected.begin(), std::make_move_iterator(passing.begin()),
                        std::make_move_iterator(passing.end()));
        result.rows = std::move(rejected);
    }
    return result;
}

void CompleteFinderRow(const CoreFinderIndex& index, const FinderRequirement& requirement,
                       FinderRow& row) {
    if (!row.figuresPending || row.pair < 0 ||
        static_cast<std::size_t>(row.pair) >= index.pairs().size()) {
        return;
    }
    row.figuresPending = false;
    // What FindCores works out for the row's pair, for this row alone.
    const CoreFinderIndex::Pair& pair = index.pairs()[static_cast<std::size_t>(row.pair)];
    const CoreFamily& family = index.catalog().families()[static_cast<std::size_t>(pair.family)];
    std::optional<MaterialModel> model;
    const MaterialModel* table = nullptr;
    if (pair.choice >= 0) {
        const MaterialChoice& choice = index.choices()[static_cast<std::size_t>(pair.choice)];
        model = choice.model(index.materials());
        table = choice.ironPowder() ? nullptr : &*model;
    }
    const CoreMaterial* material = pair.userMaterial ? nullptr : &family.material(pair.material);
    const PairFacts facts = FactsOf(family, material, pair, table, requirement,
                                    FrequencyOf(material, table, requirement));
    const CoreAsCalculated core = row.calibrated
                                      ? ThroughUnknownCorePage(family, row)
                                      : pair.stacks[static_cast<std::size_t>(row.stack - 1)];
    EvaluateInductor({family, material, index.materials(), requirement, pair, table, core, facts},
                     row);
}

} // namespace torvik
