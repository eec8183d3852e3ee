/*
 * Turns a network analyser file into winding impedances, then into complex permeability, and
 * matches a file name to a catalog core. MeasuredImpedances takes S11 or S21 by jig and flags
 * points whose error sensitivity passes the margin. MeasureMaterial takes those points, finds the
 * resonance, removes a typed or fitted shunt capacitance, divides by ωL0 to get µ′ and µ″, and
 * grades how far each point is trusted.
 */
#include "formulas/Measurement.h"

#include "formulas/WindingStudy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvik {

namespace {

// Catches a Z that overflowed to infinity or became NaN, e.g. from an S11 so close to 1 that 1 −
// S11 is tiny.
bool Finite(std::complex<double> z) {
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// The limits the impedance window keeps too: beyond them, a slip of the keyboard.
constexpr double kMaxTurns = 100000.0;
constexpr double kMaxCapacitancePf = 1e6;

} // namespace

Jig DefaultJig(int ports) {
    return ports == 2 ? Jig::SeriesThrough : Jig::Reflection;
}

std::optional<std::complex<double>> ImpedanceFromS(std::complex<double> s, Jig jig,
                                                   double referenceOhm) {
    const std::complex<double> one(1.0, 0.0);
    std::complex<double> z;
    switch (jig) {
    case Jig::Reflection:
        if (s == one) {
            return std::nullopt;
        }
        z = referenceOhm * (one + s) / (one - s);
        break;
    case Jig::SeriesThrough:
        if (s == 0.0) {
            return std::nullopt;
        }
        z = 2.0 * referenceOhm * (one - s) / s;
        break;
    case Jig::ShuntThrough:
        if (s == one) {
            return std::nullopt;
        }
        z = referenceOhm * s / (2.0 * (one - s));
        break;
    }
    return Finite(z) ? std::optional(z) : std::nullopt;
}

// Inverts ImpedanceFromS case by case: a reflection with Z = Z0 = 50 Ω gives S = 0, and a
// series-through with Z = 0 gives S21 = 2·50/100 = 1.
std::complex<double> SFromImpedance(std::complex<double> z, Jig jig, double referenceOhm) {
    switch (jig) {
    case Jig::Reflection:
        return (z - referenceOhm) / (z + referenceOhm);
    case Jig::SeriesThrough:
        return 2.0 * referenceOhm / (z + 2.0 * referenceOhm);
    case Jig::ShuntThrough:
        return 2.0 * z / (2.0 * z + referenceOhm);
    }
    return {};
}

// For a series-through, S21 = 0.5 gives 0.0002/(0.5·0.5) = 0.0008, well under the margin, while
// S21 = 0.99 gives 0.0002/(0.99·0.01) ≈ 0.02. A zero divisor returns HUGE_VAL, so the point is
// flagged.
double ImpedanceSensitivity(std::complex<double> s, Jig jig) {
    if (jig == Jig::Reflection) {
        const double divisor = std::abs(1.0 - s * s);
        return divisor > 0.0 ? 2.0 * kReflectionError / divisor : HUGE_VAL;
    }
    const double divisor = std::abs(s) * std::abs(1.0 - s);
    return divisor > 0.0 ? kTransmissionError / divisor : HUGE_VAL;
}

bool NearJigLimit(std::complex<double> s, Jig jig) {
    // Written as a negated <= so that a NaN sensitivity, coming from a NaN S, also counts as near
    // the limit.
    return !(ImpedanceSensitivity(s, jig) <= kJigLimitMargin);
}

ImpedanceMeasurement MeasuredImpedances(const TouchstoneData& data, Jig jig) {
    ImpedanceMeasurement measurement;
    if (jig != Jig::Reflection && data.ports < 2) {
        measurement.problem = MeasurementProblem::JigNeedsTwoPorts;
        return measurement;
    }
    // S11 is the first value; S21 the second of a two-port's four.
    const std::size_t which = jig == Jig::Reflection ? 0 : 1;
    measurement.points.reserve(data.points.size());
    for (const TouchstonePoint& point : data.points) {
        // Too few values in a point, even when the file claims two ports, empties the list, so no
        // partial measurement is returned.
        if (which >= point.values.size()) {
            measurement.problem = MeasurementProblem::JigNeedsTwoPorts;
            measurement.points.clear();
            return measurement;
        }
        const std::complex<double> s = point.values[which];
        const auto z = ImpedanceFromS(s, jig, data.referenceOhm);
        if (!z) {
            measurement.problem = MeasurementProblem::NoImpedance;
            // The first point without an impedance ends the whole file, and its line is recorded.
            measurement.line = point.line;
            measurement.points.clear();
            return measurement;
        }
        measurement.points.push_back({point.frequencyHz, *z, NearJigLimit(s, jig), point.line});
    }
    return measurement;
}

// Pairs are scanned in the given order, so the points are taken to rise in frequency. Fewer than
// two points, or no step from inductive to capacitive, give nothing.
std::optional<double> MeasuredSelfResonance(const std::vector<MeasuredImpedance>& points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].ohms.imag() > 0.0 && points[i].ohms.imag() <= 0.0) {
            // The susceptance, ωC − 1/(ωL) near a parallel resonance, is close to a straight line
            // there, where the reactance is anything but: interpolate it in log f.
            const double before = (1.0 / points[i - 1].ohms).imag();
            const double after = (1.0 / points[i].ohms).imag();
            const double a = std::log(points[i - 1].frequencyHz);
            const double b = std::log(points[i].frequencyHz);
            // This is where the line through the two susceptances crosses zero. With before = −2
            // and after = 6, t = −2/−8 = 0.25, a quarter of the way from a to b in log f.
            const double share = before / (before - after);
            // A susceptance beyond the double range (a measured short) has no place between
            // the two: the resonance is taken at the second point.
            const double t = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 1.0;
            const double resonance = std::exp(a + t * (b - a));
            return std::isfinite(resonance) ? resonance : points[i].frequencyHz;
        }
    }
    return std::nullopt;
}

std::vector<PermeabilityPoint> MaterialMeasurement::trustedReal() const {
    std::vector<PermeabilityPoint> trusted;
    for (const MeasuredPermeability& point : points) {
        if (point.distrust == Distrust::None) {
            trusted.push_back({point.frequencyHz, point.real});
        }
    }
    return trusted;
}

std::vector<PermeabilityPoint> MaterialMeasurement::trustedImaginary() const {
    std::vector<PermeabilityPoint> trusted;
    for (const MeasuredPermeability& point : points) {
        if (point.distrust == Distrust::None) {
            trusted.push_back({point.frequencyHz, point.imaginary});
        }
    }
    return trusted;
}

MaterialMeasurement MeasureMaterial(const std::vector<MeasuredImpedance>& impedances,
                                    const TestWinding& winding, const MaterialModel* compared) {
    MaterialMeasurement measurement;
    // A negated range test, so NaN turns fail as well; the capacitance check below uses the same
    // form.
    if (!(winding.turns > 0.0 && winding.turns <= kMaxTurns)) {
        measurement.problem = MeasurementProblem::InvalidTurns;
        return measurement;
    }
    if (winding.stack < 1 || winding.stack > kMaxStack) {
        measurement.problem = MeasurementProblem::InvalidStack;
        return measurement;
    }
    if (winding.capacitancePf &&
        !(*winding.capacitancePf >= 0.0 && *winding.capacitancePf <= kMaxCapacitancePf)) {
        measurement.problem = MeasurementProblem::InvalidCapacitance;
        return measurement;
    }
    const auto factor = CoreFactorFromDimensions(winding.millimetres, winding.stack);
    // A factor that is not positive, including NaN, is turned away, because l0 divides every point
    // below.
    if (!factor || !(factor.value() > 0.0)) {
        measurement.problem = MeasurementProblem::InvalidCore;
        return measurement;
    }
    const double l0 = factor.value() * winding.turns * winding.turns; // H per unit of µ

    // The resonance comes from the raw impedances, before any capacitance is removed. It also sets
    // the frequency from which points are marked AboveResonance.
    measurement.selfResonanceHz = MeasuredSelfResonance(impedances);
    double capacitanceF = 0.0;
    if (winding.capacitancePf) {
        capacitanceF = *winding.capacitancePf * 1e-12;
    } else {
        std::optional<double> fitted;
        // A fit needs both a compared material and a measured resonance. The winding passed in
        // carries no capacitance of its own. When the fit gives nothing, capacitanceMissing is set
        // and the points are worked out from the bare measurement.
        if (compared != nullptr && measurement.selfResonanceHz) {
            fitted = FitShuntCapacitance({*compared, factor.value(), winding.turns, 0.0},
                                         *measurement.selfResonanceHz);
        }
        if (fitted) {
            capacitanceF = *fitted;
            measurement.capacitanceFitted = true;
        } else {
            measurement.capacitanceMissing = true;
        }
    }
    measurement.capacitancePf = capacitanceF * 1e12;

    bool anyTrusted = false;
    measurement.points.reserve(impedances.size());
    for (const MeasuredImpedance& point : impedances) {
        const double omega = 2.0 * std::numbers::pi * point.frequencyHz;
        // The winding alone: the admittance less that of the capacitance across it.
        std::complex<double> bare = point.ohms;
        if (capacitanceF > 0.0) {
            // Taking jωC away from the measured admittance leaves the winding's own admittance; at
            // 1 MHz, 10 pF takes away j·6.28e-5 S.
            bare = 1.0 / (1.0 / point.ohms - std::complex<double>(0.0, omega * capacitanceF));
        }
        MeasuredPermeability mu;
        mu.frequencyHz = point.frequencyHz;
        // From Z = ωL0µ″ + jωL0µ′, the reactance gives µ′ and the resistance gives µ″. A zero
        // frequency makes both values non-finite, which is handled next.
        mu.real = bare.imag() / (omega * l0);
        mu.imaginary = bare.real() / (omega * l0);
        // The checks run in order: non-finite, then at or above the resonance, then near the jig
        // limit, then not physical. A point keeps only the first reason that applies.
        if (!std::isfinite(mu.real) || !std::isfinite(mu.imaginary)) {
            mu.real = 0.0;
            mu.imaginary = 0.0;
            mu.distrust = Distrust::NearJigLimit;
        } else if (measurement.selfResonanceHz &&
                   point.frequencyHz >= *measurement.selfResonanceHz) {
            mu.distrust = Distrust::AboveResonance;
        } else if (point.nearJigLimit) {
            mu.distrust = Distrust::NearJigLimit;
        } else if (mu.imaginary < 0.0 || mu.real <= 0.0) {
            mu.distrust = Distrust::NotPhysical;
        }
        anyTrusted = anyTrusted || mu.distrust == Distrust::None;
        measurement.points.push_back(mu);
    }
    // The points stay in the result even when NothingTrusted is set.
    if (!anyTrusted) {
        measurement.problem = MeasurementProblem::NothingTrusted;
    }
    return measurement;
}

namespace {

// Drops blanks, hyphens, underscores and dots and upper-cases ASCII letters, so "ft240-43.s1p"
// becomes "FT24043S1P".
std::string Squeezed(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '_' || c == '.') {
            continue;
        }
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

} // namespace

std::optional<CoreFromName> CoreFromFileName(const CoreCatalog& catalog, std::string_view name) {
    const std::string squeezed = Squeezed(name);
    std::optional<CoreFromName> found;
    std::size_t longest = 0;
    const auto& families = catalog.families();
    for (std::size_t f = 0; f < families.size(); ++f) {
        for (int s = 0; s < families[f].sizeCount(); ++s) {
            const std::string size = Squeezed(families[f].size(s).name);
            // Only a strictly longer match replaces the current one, so among sizes of equal
            // length the first in catalog order wins. An empty size name never matches.
            if (size.size() > longest && squeezed.starts_with(size)) {
                longest = size.size();
                found = CoreFromName{static_cast<int>(f), s, {}};
            }
        }
    }
    if (!found) {
        return std::nullopt;
    }
    const CoreFamily& family = families[static_cast<std::size_t>(found->family)];
    // Only the text after the matched size is searched, by the same longest-prefix rule, e.g.
    // "43S1P" after "FT240" matches "43".
    const std::string_view rest = std::string_view(squeezed).substr(longest);
    std::size_t longestMaterial = 0;
    for (int m = 0; m < family.materialCount(); ++m) {
        const std::string material = Squeezed(family.material(m).name);
        if (!material.empty() && material.size() > longestMaterial && rest.starts_with(material)) {
            longestMaterial = material.size();
            found->material = family.material(m).name;
        }
    }
    return found;
}

} // namespace torvik
