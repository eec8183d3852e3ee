// The finder's ranking: what each purpose weighs, and how much.
#include "formulas/CoreFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace torvik {

namespace {

struct Criterion {
    ScoreFigure figure;
    double weight;
    bool larger; // more is better
    bool logarithmic;
    // A larger-is-better figure at this share of the best or above earns full points: the data
    // behind it cannot tell such rows apart, so the next figure decides between them.
    double resolution = 1.0;
};

// Q rests on loss data that measured cores miss by 20 % and more; a choke's |Z| as well.
constexpr double kQualityResolution = 0.8;
constexpr double kImpedanceResolution = 0.8;
// An inductance under DC within a tenth of the best keeps the same margin against saturation.
constexpr double kDcResolution = 0.9;

std::vector<Criterion> Criteria(const FinderRequirement& r) {
    if (r.kind == FinderKind::Choke) {
        // The worst |Z| against the wanted, then a resistive choke (which does not resonate with
        // the feed line), then fewer turns, then the smaller core.
        return {{ScoreFigure::ImpedanceMargin, 4.0, true, true, kImpedanceResolution},
                {ScoreFigure::ResistiveShare, 3.0, true, false},
                {ScoreFigure::Turns, 2.0, false, true},
                {ScoreFigure::Volume, 1.0, false, true}};
    }
    switch (r.purpose) {
    case FinderPurpose::TunedCircuit:
        return {{ScoreFigure::Quality, 2.0, true, true, kQualityResolution},
                {ScoreFigure::Volume, 1.0, false, true}};
    case FinderPurpose::Power:
        return {{ScoreFigure::Volume, 2.0, false, true},
                {ScoreFigure::Quality, 1.0, true, true, kQualityResolution}};
    case FinderPurpose::StorageChoke:
        return {{ScoreFigure::DcMargin, 2.0, true, true, kDcResolution},
                {ScoreFigure::Volume, 1.0, false, true}};
    }
    return {};
}

std::optional<double> Figure(const FinderRow& row, ScoreFigure figure) {
    switch (figure) {
    case ScoreFigure::Quality:
        return row.quality;
    case ScoreFigure::Volume:
        return row.volumeCm3 > 0.0 ? std::optional(row.volumeCm3) : std::nullopt;
    case ScoreFigure::DcMargin:
        return row.dcMarginRatio;
    case ScoreFigure::ImpedanceMargin:
        return row.impedanceMarginRatio;
    case ScoreFigure::ResistiveShare:
        return row.resistiveShare;
    case ScoreFigure::Turns:
        return row.turns > 0 ? std::optional<double>(row.turns) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void RankFinderRows(std::vector<FinderRow>& rows, const FinderRequirement& requirement) {
    const std::vector<Criterion> criteria = Criteria(requirement);
    for (FinderRow& row : rows) {
        row.score = 0.0;
        row.scoreParts.clear();
        row.scoreParts.reserve(criteria.size());
    }
    for (const Criterion& criterion : criteria) {
        // The scale of a figure: its logarithm for sizes and ratios, so that a T184 and a T50
        // do not score nearly alike beside an FT240.
        const auto scaled = [&criterion](const FinderRow& row) -> std::optional<double> {
            const auto value = Figure(row, criterion.figure);
            if (!value || (criterion.logarithmic && !(*value > 0.0))) {
                return std::nullopt;
            }
            return criterion.logarithmic ? std::log(*value) : *value;
        };
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (const FinderRow& row : rows) {
            if (const auto value = scaled(row)) {
                low = std::min(low, *value);
                high = std::max(high, *value);
            }
        }
        if (criterion.larger && criterion.resolution < 1.0 && std::isfinite(high)) {
            // Full points from the resolution's share of the best on.
            high = criterion.logarithmic ? high + std::log(criterion.resolution)
                                         : high * criterion.resolution;
            low = std::min(low, high);
        }
        for (FinderRow& row : rows) {
            const auto value = scaled(row);
            // A figure a row lacks earns nothing; the purposes reject such rows before this.
            double points = 0.0;
            if (value) {
                const double t = high > low ? std::min(1.0, (*value - low) / (high - low)) : 1.0;
                points = criterion.weight * (criterion.larger ? t : 1.0 - t);
            }
            row.score += points;
            row.scoreParts.push_back({criterion.figure, Figure(row, criterion.figure).value_or(0.0),
                                      criterion.weight, points});
        }
    }
    // Rows arrive in catalog order, so a stable sort leaves ties in that order. The positions are
    // sorted and each row moved once: sorting the rows themselves moved each many times.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
        return rows[a].score > rows[b].score;
    });
    std::vector<FinderRow> ranked;
    ranked.reserve(rows.size());
    for (const std::size_t i : order) {
        ranked.push_back(std::move(rows[i]));
    }
    rows = std::move(ranked);
}

} // namespace torvik
