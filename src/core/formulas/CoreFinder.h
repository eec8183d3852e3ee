// The core finder: which made core, in which material and how many stacked, meets a requirement,
// worked out with the program's own calculations (the turns frame's winding, the application
// check's flux, loss and temperature, the impedance and DC-bias models) and the rules of
// FinderRules.h, and ranked as a builder would for what the part is for.
//
// A core passes only the checks it was given data for: a voltage needs a flux limit, a DC current
// a DC model, a purpose the figure it ranks by; a core without them is rejected with the reason,
// never counted as passing.
//
// The user's own measured materials are searched too, each on the catalog core its file names:
// that core with the material's AL from its data and the core's dimensions, and its impedance from
// its table; what its file does not give (loss coefficients, a saturation flux density) is missing
// as for any material without it.
//
// Ranking (FinderRanking.cpp): each passing row gets, for every figure its purpose weighs, a
// value from 0 (the worst among the passing rows) to 1 (the best), on a logarithmic scale for
// sizes and ratios, times the figure's weight; the score is their sum, and each row keeps what
// was weighed. Ties go by family order, then size, material and stack in catalog order.
#pragma once

#include "catalog/CoreCatalog.h"
#include "catalog/MaterialData.h"
#include "formulas/MaterialChoices.h"
#include "numbers/Checked.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

enum class FinderKind { Inductor, Choke };

// What an inductor is for, which decides what ranks it.
enum class FinderPurpose {
    TunedCircuit, // a tuned circuit or filter: the winding's Q, then the smaller core
    Power,        // flux and heat as thresholds, then the smaller core, then Q
    StorageChoke, // under DC: the margin of the inductance under DC, then the smaller core
};

inline constexpr int kMaxFinderStack = 4;

struct FinderRequirement {
    FinderKind kind = FinderKind::Inductor;
    // An inductor: the wanted inductance at an operating frequency, optionally a voltage across
    // the winding (for flux, loss and temperature) and a DC current (for iron powder).
    double inductanceH = 0.0;
    double frequencyMHz = 0.0;
    std::optional<double> voltage;
    double maxRiseC = 40.0;
    std::optional<double> dcCurrentA;
    FinderPurpose purpose = FinderPurpose::TunedCircuit;
    // A choke: the lowest acceptable |Z| over a band, and the most turns the user will wind.
    double minImpedanceOhm = 0.0;
    double bandLowMHz = 0.0;
    double bandHighMHz = 0.0;
    int maxTurns = 0;
    // The winding's own capacitance across a choke, as measured HF chokes show it.
    double chokeCapacitancePf = 2.0;
    // Both: the wire (optional) and whether the winding must be one layer.
    std::optional<double> wireMm;
    bool singleLayer = false;
    // Which families (by index in the catalog) to search, whether the user's measured materials
    // too, and up to how many cores stacked.
    std::vector<bool> families;
    bool userMaterials = false;
    int maxStack = 1;
    bool showRejected = false;
    // With the rejected cores shown: the figures of those whose material the frequency rules
    // out are left for CompleteFinderRow to work out when they are asked for. Over a large
    // catalog they are most of the list, and a table shows a few dozen rows of it at a time.
    bool rejectedFiguresOnDemand = false;
};

// What is wrong with a requirement as a whole; the search then lists nothing.
enum class FinderProblem {
    None,
    NoInductance,        // the inductance is missing, zero or negative
    NoFrequency,         // the operating frequency is missing, zero or negative
    InvalidBand,         // a band edge not positive, or low above high
    NoImpedance,         // the lowest acceptable |Z| is missing, zero or negative
    InvalidTurns,        // the largest number of turns below 1
    InvalidRise,         // the temperature limit not above 0 °C
    InvalidCurrent,      // a negative DC current
    InvalidWire,         // a wire diameter not above 0
    InvalidVoltage,      // a negative voltage
    NoFamily,            // no family chosen, nor measured materials that there are
    InvalidCapacitance,  // a choke's capacitance negative or beyond 1000 pF
    PowerNeedsVoltage,   // a power inductor without a voltage: flux and heat cannot be checked
    StorageNeedsCurrent, // a storage choke without a DC current
};

// Why a core is not listed (or listed greyed).
enum class FinderRejection {
    None,
    NotMade,             // AL 0: the maker does not make the material in this size
    NotComputable,       // the winding cannot be worked out (values beyond the arithmetic)
    WireDoesNotFit,      // thicker than the largest single-layer wire, or over the window
    FluxAboveMaximum,    // B above the largest recommended flux
    TooHot,              // the temperature rise above the limit
    FrequencyOutside,    // outside the material's frequency range
    NoImpedanceData,     // a choke on a material without complex-permeability data
    ImpedanceNotReached, // not within the largest number of turns, or not before the window is full
    NoFluxData,          // a voltage, but neither a flux rule nor a saturation flux density
    NoFrequencyData,     // neither a permeability table nor a catalog range for the material
    WireTooThin,         // no wire typed, and the turns would need one below kThinnestWireMm
    TurnsTooCoarse,      // whole turns overshoot the wanted inductance beyond tolerance + 10 %
    NoDcData,            // a DC current on a material without a DC-bias fit or saturation
    SaturatesUnderDc,    // the inductance under DC falls below the wanted less its tolerance
    FluxAbovePowerLimit, // power: the flux above half the largest recommended
    NoLossData,          // the purpose needs the core's loss, and the material has no data
};

// The figures a score weighs.
enum class ScoreFigure { Quality, Volume, DcMargin, ImpedanceMargin, ResistiveShare, Turns };

struct ScorePart {
    ScoreFigure figure = ScoreFigure::Volume;
    double value = 0.0;  // the row's figure (Q, cm³, a ratio, turns)
    double weight = 0.0; // what the best of the rows earns for it
    double points = 0.0; // what this row earned, 0 … weight
};

// A user's own AL of a catalog core (from a calibration), searched beside the catalog's.
struct CalibratedCore {
    int family = 0;
    int size = 0;
    int material = 0;
    double alNanohenries = 0.0; // of one core
};

struct FinderRow {
    int family = 0;
    int size = 0;
    int material = 0; // in the family's list; -1 for a user's material
    int stack = 1;
    bool calibrated = false;
    // A user's measured material on the core its file names, which opens through the unknown-core
    // page with its AL like a stack.
    std::optional<MaterialKey> userMaterial;
    // Of one core, as the main window or the calibration has it, or from a user material's data.
    double alNanohenries = 0.0;
    std::int32_t turns = 0;
    float wireLengthCm = 0.0F;
    float maxWireDiameterMm = 0.0F;
    double volumeCm3 = 0.0;
    // N²·AL·stack, and how far it is off the wanted inductance ((wound − wanted) / wanted).
    double woundInductanceUh = 0.0;
    double woundDeviation = 0.0;
    std::optional<double> fluxRatio; // B / Bmax
    // From the application check's loss model; where a material has none, from µ″ of its table
    // (lossFromTable), which the main window does not show.
    std::optional<double> totalLossW;
    std::optional<double> temperatureRiseC;
    bool lossFromTable = false;
    std::optional<double> quality; // X / (R_core + R_copper) at the frequency
    std::optional<double> inductanceAtDcUh;
    std::optional<double> dcMarginRatio;   // L under DC / L without: what the current leaves
    std::optional<double> impedanceLowOhm; // |Z| at the band edges (chokes), with Cs
    std::optional<double> impedanceHighOhm;
    std::optional<double> worstImpedanceOhm;    // the lowest |Z| over the band
    std::optional<double> impedanceMarginRatio; // that / the minimum
    std::optional<double> resistiveShare;       // R / |Z| at the band's low edge
    FinderRejection rejection = FinderRejection::None;
    double score = 0.0;
    std::vector<ScorePart> scoreParts;
    // The row's pair of size and material in the search's index, and whether its figures (and
    // with them its reason, which may turn out to be an earlier check's) are still to be worked
    // out (FinderRequirement::rejectedFiguresOnDemand).
    int pair = -1;
    bool figuresPending = false;
};

struct FinderResult {
    FinderProblem problem = FinderProblem::None;
    // Passing rows by falling score, then (when asked for) the rejected ones in catalog order.
    std::vector<FinderRow> rows;
    int candidates = 0; // size × material × stack combinations looked at
};

// The largest multi-layer winding the core's window takes: the turns' square cross-sections
// (d × d each) may fill kWindowFill of the hole.
bool WindingFitsWindow(std::int32_t turns, double wireMm, double innerDiameterMm);

// The texts the unknown-core page takes for a stack of n cores of one AL: n × AL (nH/N²), Da,
// Di and n × H (mm), written so that the page reads back exactly what the finder computed with.
struct StackTexts {
    std::string al;
    std::string outerDiameter;
    std::string innerDiameter;
    std::string height;
};
StackTexts DescribeStack(const CoreDimensions& mm, double alNanohenries, int stack,
                         std::string_view decimalSeparator);

// What a search needs of the catalogs, worked out once: every size × material with the AL the
// main window shows and the core as the opened row will calculate it (for each stack), each
// material's impedance data, then each measured user material on its core. The session keeps one
// and builds it anew when the library changes; a search over it is quick.
class CoreFinderIndex {
public:
    CoreFinderIndex(const CoreCatalog& catalog, const MaterialLibrary& materials);

    // The core as the window that opens a row calculates it: a single catalog core with the main
    // window's AL as shown and its dimensions as the winding takes them; a stack through the
    // unknown-core page's texts.
    struct CoreAsCalculated {
        double alNanohenries = 0.0; // of the whole stack
        double outerMm = 0.0;
        double innerMm = 0.0;
        double heightMm = 0.0;
    };
    struct Pair {
        int family = 0;
        int size = 0;
        int material = 0; // -1 for a user's material
        std::optional<MaterialKey> userMaterial;
        // The main window's AL as shown; a user material's from its data and the core's size.
        double shownAl = 0.0;
        int choice = -1; // the material's impedance data (MaterialChoices), -1 for none
        double saturationGauss = 0.0; // a ferrite's, 0 where unknown (and for iron powder)
        std::array<CoreAsCalculated, kMaxFinderStack> stacks{};
    };

    const CoreCatalog& catalog() const { return catalog_; }
    const MaterialLibrary& materials() const { return materials_; }
    // In catalog order, then the user's materials.
    const std::vector<Pair>& pairs() const { return pairs_; }
    bool hasUserMaterials() const;
    const std::vector<MaterialChoice>& choices() const { return choices_; }

private:
    const CoreCatalog& catalog_;
    const MaterialLibrary& materials_;
    std::vector<Pair> pairs_;
    std::vector<MaterialChoice> choices_;
};

// `room`: a list whose memory the result's rows may take (its rows are dropped). A caller that
// searches again and again hands back the rows of the search before, so that a long list of
// rejected cores is not allocated, touched page by page and given back to the system each time.
FinderResult FindCores(const CoreFinderIndex& index, const FinderRequirement& requirement,
                       const std::vector<CalibratedCore>& calibrated = {},
                       std::vector<FinderRow> room = {});

// Works out the figures of a row that FindCores left pending, with the index and requirement of
// that search: the row is then as a search without rejectedFiguresOnDemand lists it. A row that
// is not pending is left as it is.
void CompleteFinderRow(const CoreFinderIndex& index, const FinderRequirement& requirement,
                       FinderRow& row);

// Scores the passing rows for the requirement's kind and purpose and sorts them by falling score.
void RankFinderRows(std::vector<FinderRow>& rows, const FinderRequirement& requirement);

} // namespace torvik
