// What the bench says against what the catalog says: the inductance band that the maker's AL
// tolerance allows, the turns that a wanted inductance may need within it, a core's real AL
// worked out from a test winding, and what of it is kept: the calibration's key and value.
#pragma once

#include "numbers/Checked.h"

#include <string>

namespace torvik {

struct InductanceBand {
    double lowestUh = 0.0;
    double highestUh = 0.0;
};

// L·(1 − t) to L·(1 + t) for a tolerance of t percent either way.
InductanceBand ToleranceBand(double inductanceUh, double tolerancePercent);

struct TurnsRange {
    double fewest = 0.0; // on a core at the top of the tolerance
    double most = 0.0;   // on a core at the bottom
};

// The unrounded turns √(L/AL) for the wanted inductance on cores whose AL lies anywhere within
// the tolerance. A fault when AL or L is not positive or the tolerance is not below 100 %.
Checked<TurnsRange> TurnsRangeForInductance(double wantedH, double alNanohenries,
                                            double tolerancePercent);

struct CoreCalibration {
    double alNanohenries = 0.0; // of one core of the stack
    double effectivePermeability = 0.0;
};

// µe = AL·C1/µ0 of one core of AL nH/N² and core constant C1 (1/m).
Checked<double> EffectivePermeability(double alNanohenries, double singleCoreConstantPerMetre);

// The largest AL a calibration accepts, in nH/N²: a hundred times that of the most permeable
// ring in the catalogs, so that only a typing slip is refused.
inline constexpr double kMaxCalibratedAlNanohenries = 1.0e6;
// The smallest: a thousandth of a nanohenry a turn², far below the least permeable ring of the
// catalogs (a few nH/N²), above the values at which µe and the core factor lose their digits.
inline constexpr double kMinCalibratedAlNanohenries = 1.0e-3;

// A test winding of N turns measuring L µH on a stack of n cores whose single core has the core
// constant C1 (1/m): AL = L/N² for the stack, divided by n for one core, and µe = AL·C1/µ0. A fault
// for an AL outside kMinCalibratedAlNanohenries … kMaxCalibratedAlNanohenries, or one so small
// that µe comes out as 0.
Checked<CoreCalibration> CalibrateFromTestWinding(double turns, double measuredUh,
                                                  double singleCoreConstantPerMetre, int stack);

// Where a calibration is kept: per family, size and material; a core of no catalog per its
// dimensions.
struct CalibrationKey {
    std::string family;   // the family's key, or "own" for a core of no catalog
    std::string size;     // the size's name, or the dimensions "Da x Di x H"
    std::string material; // CalibrationMaterialName: "Fair-Rite 43", "iron-powder 26"
    friend bool operator==(const CalibrationKey&, const CalibrationKey&) = default;
};

struct StoredCalibration {
    double alNanohenries = 0.0; // of one core
    // The day it was measured as ISO 8601 text ("2026-12-01"), as kept; whatever a damaged
    // store holds is kept as well and shows as no date.
    std::string date;
    friend bool operator==(const StoredCalibration&, const StoredCalibration&) = default;
};

// Whether a stored AL is one a calibration can give (the limits of CalibrateFromTestWinding): a
// value from a damaged or hand-edited store beyond them counts as no calibration.
bool CalibratedAlWithinLimits(double alNanohenries);

} // namespace torvik
