#include "formulas/CoreFinder.h"

#include "formulas/ApplicationCheck.h"
#include "formulas/CoilFormulas.h"
#include "formulas/DcBias.h"
#include "formulas/Impedance.h"
#include "formulas/MaterialChoices.h"
#include "formulas/TurnsAndWire.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace torvik {

namespace {

// A choke must reach its |Z| at every one of these frequencies, spread evenly in log(f) over the
// band with both edges among them.
constexpr int kBandSamples = 25;
// The share of the ring's hole that a multi-layer winding may fill.
constexpr double kWindowFill = 0.4;

FinderProblem Check(const FinderRequirement& r) {
    const auto given = [](const std::optional<double>& value) { return value.has_value(); };
    if (std::none_of(r.families.begin(), r.families.end(), [](bool chosen) { return chosen; })) {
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
    return FinderProblem::None;
}

using CoreAsCalculated = CoreFinderIndex::CoreAsCalculated;

// A calibrated core has no catalog row to open: it goes through the unknown-core page like a
// stack, with its own AL.
CoreAsCalculated ThroughUnknownCorePage(const CoreFamily& family, const FinderRow& row) {
    const StackTexts texts =
        DescribeStack(family.dimensions(row.size), row.alNanohenries, row.stack, ".");
    return {ParseInput(texts.al).valueOr(0.0), ParseInput(texts.outerDiameter).valueOr(0.0),
            ParseInput(texts.innerDiameter).valueOr(0.0), ParseInput(texts.height).valueOr(0.0)};
}

bool WireFits(const FinderRequirement& r, const FinderRow& row, double innerMm) {
    if (!r.wireMm) {
        return true;
    }
    if (r.singleLayer) {
        return *r.wireMm <= static_cast<double>(row.maxWireDiameterMm);
    }
    return WindingFitsWindow(row.turns, *r.wireMm, innerMm);
}

void EvaluateInductor(const CoreFamily& family, const MaterialLibrary& materials,
                      const FinderRequirement& r, const CoreAsCalculated& core, FinderRow& row) {
    const auto winding = CalculateWinding(
        {r.inductanceH, core.alNanohenries * 1e-9, core.outerMm, core.innerMm, core.heightMm});
    if (!winding || winding.value().turns <= 0) {
        row.rejection = FinderRejection::NotComputable;
        return;
    }
    row.turns = winding.value().turns;
    row.wireLengthCm = winding.value().wireLengthCm;
    row.maxWireDiameterMm = winding.value().maxWireDiameterMm;

    const CoreSize& size = family.size(row.size);
    const CoreMaterial& material = family.material(row.material);
    const double stack = static_cast<double>(row.stack);
    row.volumeCm3 = size.path.volumeCm3 * stack;

    if (r.dcCurrentA && family.traits().permeabilityData == PermeabilityData::IronPowder) {
        if (const DcBiasFit* fit = materials.biasFit(material.name)) {
            const auto force =
                MagnetizingForceOersted(row.turns, *r.dcCurrentA, size.path.lengthCm);
            const auto percent = force ? RemainingPermeabilityPercent(*fit, force.value()) : force;
            if (percent) {
                row.inductanceAtDcUh = static_cast<double>(row.turns) * row.turns *
                                       core.alNanohenries * percent.value() / 100.0 * 1e-3;
            }
        }
    }

    if (const auto& check = family.traits().fluxCheck; check && r.voltage && *r.voltage > 0.0) {
        const auto flux = FluxDensityGauss(*r.voltage, r.frequencyMHz, row.turns,
                                           size.path.areaCm2 * stack, check->formConstant);
        if (flux && MaxFluxApplies(*check, material, r.frequencyMHz)) {
            if (const auto maxFlux = MaxFluxGauss(r.frequencyMHz);
                maxFlux && maxFlux.value() > 0.0) {
                row.fluxRatio = flux.value() / maxFlux.value();
            }
        }
        if (flux && flux.value() > 0.0) {
            if (const auto density =
                    CoreLossDensity(family, row.material, r.frequencyMHz, flux.value())) {
                const double loss = density.value() * row.volumeCm3 / 1000.0;
                CoreDimensions stacked = size.millimetres;
                stacked.heightMm *= stack;
                if (const auto rise = TemperatureRise(loss, CoolingSurfaceCm2(stacked))) {
                    row.totalLossW = loss;
                    row.temperatureRiseC = rise.value();
                }
            }
        }
    }

    // The hard limits, the most basic first.
    const bool hasRange =
        !material.frequencyRanges.empty() && material.frequencyRanges.front().known;
    if (!WireFits(r, row, core.innerMm)) {
        row.rejection = FinderRejection::WireDoesNotFit;
    } else if (hasRange &&
               !MaxFluxApplies(FluxCheck{0.0, true, 0.0, 0.0}, material, r.frequencyMHz)) {
        row.rejection = FinderRejection::FrequencyOutside;
    } else if (row.fluxRatio && *row.fluxRatio > 1.0) {
        row.rejection = FinderRejection::FluxAboveMaximum;
    } else if (row.temperatureRiseC && *row.temperatureRiseC > r.maxRiseC) {
        row.rejection = FinderRejection::TooHot;
    }
}

// A material over the band: |Z| of one turn with a core factor of 1 H at each sample frequency.
// Z is proportional to the core factor and to N², so a winding's |Z| is these times factor·N².
struct BandImpedance {
    bool covered = false;
    std::array<double, kBandSamples> unitOhm{};
    double lowestUnitOhm = 0.0;
    double realAtTop = 0.0; // µ′ at the top of the band
};

BandImpedance UnitImpedance(const MaterialChoice& choice,
                            const std::array<double, kBandSamples>& bandHz) {
    BandImpedance band;
    const MaterialModel model = choice.model();
    band.lowestUnitOhm = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < bandHz.size(); ++i) {
        const auto mu = model.at(bandHz[i]);
        if (!mu) {
            return BandImpedance{};
        }
        const auto z = WindingImpedance(1.0, 1.0, *mu, bandHz[i], 0.0);
        band.unitOhm[i] = z ? z.value().magnitudeOhm() : 0.0;
        band.lowestUnitOhm = std::min(band.lowestUnitOhm, band.unitOhm[i]);
    }
    band.realAtTop = model.at(bandHz.back())->real;
    band.covered = true;
    return band;
}

void EvaluateChoke(const CoreFamily& family, const FinderRequirement& r,
                   const MaterialChoice* choice, const BandImpedance& band,
                   const CoreAsCalculated& core, FinderRow& row) {
    const CoreSize& size = family.size(row.size);
    row.volumeCm3 = size.path.volumeCm3 * row.stack;
    if (choice == nullptr || !band.covered) {
        row.rejection = FinderRejection::NoImpedanceData;
        return;
    }
    const auto factor = row.calibrated ? CoreFactorFromAl(row.alNanohenries * row.stack,
                                                          choice->initialPermeability)
                                       : CoreFactorFromDimensions(size.millimetres, row.stack);
    if (!factor || !(band.lowestUnitOhm > 0.0)) {
        row.rejection =
            factor ? FinderRejection::ImpedanceNotReached : FinderRejection::NotComputable;
        return;
    }
    // The fewest turns whose lowest |Z| over the band reaches the minimum; the loop only guards
    // against rounding at the boundary.
    const double oneTurn = factor.value() * band.lowestUnitOhm;
    double turns = std::max(1.0, std::ceil(std::sqrt(r.minImpedanceOhm / oneTurn)));
    // Beyond the most turns allowed by more than that rounding the choke is out of reach; up there
    // a turn more or less may not even change a double, and the loops would never end.
    if (!(turns <= r.maxTurns + 1.0)) {
        row.rejection = FinderRejection::ImpedanceNotReached;
        return;
    }
    while (turns > 1.0 && oneTurn * (turns - 1.0) * (turns - 1.0) >= r.minImpedanceOhm) {
        turns -= 1.0;
    }
    while (oneTurn * turns * turns < r.minImpedanceOhm) {
        turns += 1.0;
    }
    if (turns > r.maxTurns) {
        row.rejection = FinderRejection::ImpedanceNotReached;
        return;
    }
    row.turns = static_cast<std::int32_t>(turns);
    const auto winding =
        WindingForTurns(row.turns, static_cast<float>(core.outerMm),
                        static_cast<float>(core.innerMm), static_cast<float>(core.heightMm));
    if (!winding) {
        row.rejection = FinderRejection::NotComputable;
        return;
    }
    row.wireLengthCm = winding.value().wireLengthCm;
    row.maxWireDiameterMm = winding.value().maxWireDiameterMm;
    const double scale = factor.value() * turns * turns;
    row.impedanceLowOhm = scale * band.unitOhm.front();
    row.impedanceHighOhm = scale * band.unitOhm.back();
    row.impedanceMarginRatio = scale * band.lowestUnitOhm / r.minImpedanceOhm;
    row.resonanceRiskUh = scale * band.realAtTop * 1e6;
    if (!WireFits(r, row, core.innerMm)) {
        row.rejection = FinderRejection::WireDoesNotFit;
    }
}

// Min-max normalised figures summed with equal weights; see the header.
void Rank(std::vector<FinderRow>& rows, FinderKind kind) {
    using Figure = std::optional<double> (*)(const FinderRow&);
    struct Criterion {
        Figure figure;
        bool smallerIsBetter;
    };
    const std::vector<Criterion> criteria =
        kind == FinderKind::Inductor
            ? std::vector<Criterion>{
                  {[](const FinderRow& row) { return std::optional(row.volumeCm3); }, true},
                  {[](const FinderRow& row) { return std::optional<double>(row.turns); }, true},
                  {[](const FinderRow& row) { return row.temperatureRiseC; }, true},
                  {[](const FinderRow& row) {
                       return row.fluxRatio ? std::optional(1.0 - *row.fluxRatio) : std::nullopt;
                   },
                   false},
              }
            : std::vector<Criterion>{
                  {[](const FinderRow& row) { return std::optional(row.volumeCm3); }, true},
                  {[](const FinderRow& row) { return std::optional<double>(row.turns); }, true},
                  {[](const FinderRow& row) { return row.impedanceMarginRatio; }, false},
                  {[](const FinderRow& row) { return row.resonanceRiskUh; }, true},
              };
    for (FinderRow& row : rows) {
        row.score = 0.0;
    }
    for (const Criterion& criterion : criteria) {
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const FinderRow& row : rows) {
            if (const auto value = criterion.figure(row)) {
                low = std::min(low, *value);
                high = std::max(high, *value);
            }
        }
        for (FinderRow& row : rows) {
            const auto value = criterion.figure(row);
            if (!value) {
                row.score += 0.5;
            } else if (high > low) {
                const double t = (*value - low) / (high - low);
                row.score += criterion.smallerIsBetter ? 1.0 - t : t;
            } else {
                row.score += 1.0;
            }
        }
    }
    // Rows arrive in catalog order, so a stable sort leaves ties in that order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FinderRow& a, const FinderRow& b) { return a.score > b.score; });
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
}

FinderResult FindCores(const CoreFinderIndex& index, const FinderRequirement& requirement,
                       const std::vector<CalibratedCore>& calibrated) {
    FinderResult result;
    result.problem = Check(requirement);
    if (result.problem != FinderProblem::None) {
        return result;
    }
    const int maxStack = std::clamp(requirement.maxStack, 1, kMaxFinderStack);
    const bool choke = requirement.kind == FinderKind::Choke;
    const auto& families = index.catalog().families();

    // For chokes: the band's frequencies and each material's |Z| there, worked out once.
    std::array<double, kBandSamples> bandHz{};
    std::vector<BandImpedance> bands;
    if (choke) {
        const double low = requirement.bandLowMHz * 1e6;
        const double high = requirement.bandHighMHz * 1e6;
        for (int i = 0; i < kBandSamples; ++i) {
            bandHz[static_cast<std::size_t>(i)] = LogStep(low, high, i, kBandSamples);
        }
        for (const MaterialChoice& choice : index.choices()) {
            bands.push_back(UnitImpedance(choice, bandHz));
        }
    }

    std::vector<FinderRow> passing;
    std::vector<FinderRow> rejected;
    for (const CoreFinderIndex::Pair& pair : index.pairs()) {
        const auto f = static_cast<std::size_t>(pair.family);
        if (f >= requirement.families.size() || !requirement.families[f]) {
            continue;
        }
        const CoreFamily& family = families[f];
        FinderRow base;
        base.family = pair.family;
        base.size = pair.size;
        base.material = pair.material;
        base.alNanohenries = pair.shownAl;
        if (pair.shownAl <= 0.0) {
            ++result.candidates;
            if (requirement.showRejected) {
                base.rejection = FinderRejection::NotMade;
                rejected.push_back(base);
            }
            continue;
        }
        std::vector<FinderRow> variants{base};
        for (const CalibratedCore& own : calibrated) {
            if (own.family == pair.family && own.size == pair.size &&
                own.material == pair.material && FinitePositive(own.alNanohenries)) {
                FinderRow variant = base;
                variant.calibrated = true;
                variant.alNanohenries = own.alNanohenries;
                variants.push_back(variant);
            }
        }
        const MaterialChoice* choice =
            pair.choice >= 0 ? &index.choices()[static_cast<std::size_t>(pair.choice)] : nullptr;
        static const BandImpedance kNoBand{};
        const BandImpedance& band =
            pair.choice >= 0 && choke ? bands[static_cast<std::size_t>(pair.choice)] : kNoBand;
        // Without data for the material no stack can do better: one row says so.
        const int stacks = choke && (choice == nullptr || !band.covered) ? 1 : maxStack;
        for (const FinderRow& variant : variants) {
            for (int n = 1; n <= stacks; ++n) {
                FinderRow row = variant;
                row.stack = n;
                ++result.candidates;
                const CoreAsCalculated core = row.calibrated
                                                  ? ThroughUnknownCorePage(family, row)
                                                  : pair.stacks[static_cast<std::size_t>(n - 1)];
                if (choke) {
                    EvaluateChoke(family, requirement, choice, band, core, row);
                } else {
                    EvaluateInductor(family, index.materials(), requirement, core, row);
                }
                if (row.rejection == FinderRejection::None) {
                    passing.push_back(row);
                } else if (requirement.showRejected) {
                    rejected.push_back(row);
                }
            }
        }
    }
    Rank(passing, requirement.kind);
    result.rows = std::move(passing);
    result.rows.insert(result.rows.end(), rejected.begin(), rejected.end());
    return result;
}

} // namespace torvik
