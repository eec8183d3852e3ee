// The string-table rows of the core finder's texts that follow from a value: the table's
// headings by column, the reasons for a rejection and the requirement's problems.
#pragma once

#include "formulas/CoreFinder.h"
#include "text/TextKeys.h"
#include "tools/FinderModel.h"

#include <optional>

namespace torvik::finder {

// Turns a model column into the string-table row of its heading, so headerData and the window's
// copied table share one source of heading texts. A column with no heading comes back as nullopt
// rather than a text.
constexpr std::optional<Text> HeaderRow(int column) {
    switch (column) {
    case FinderModel::Family:
        return Text::FinderColumnFamily;
    case FinderModel::Size:
        return Text::FinderColumnSize;
    case FinderModel::Material:
        return Text::FinderColumnMaterial;
    case FinderModel::Stack:
        return Text::FinderColumnStack;
    case FinderModel::Score:
        return Text::FinderColumnScore;
    case FinderModel::Turns:
        return Text::FinderColumnTurns;
    case FinderModel::WoundInductance:
        return Text::FinderColumnWoundInductance;
    case FinderModel::WireLength:
        return Text::FinderColumnWireLength;
    case FinderModel::MaxWire:
        return Text::FinderColumnMaxWire;
    case FinderModel::FluxRatio:
        return Text::FinderColumnFluxRatio;
    case FinderModel::Loss:
        return Text::FinderColumnLoss;
    case FinderModel::TemperatureRise:
        return Text::FinderColumnRise;
    case FinderModel::Quality:
        return Text::FinderColumnQuality;
    case FinderModel::InductanceAtDc:
        return Text::FinderColumnDcInductance;
    case FinderModel::ImpedanceWorst:
        return Text::FinderColumnImpedanceWorst;
    case FinderModel::ImpedanceLow:
        return Text::FinderColumnImpedanceLow;
    case FinderModel::ImpedanceHigh:
        return Text::FinderColumnImpedanceHigh;
    case FinderModel::ResistiveShare:
        return Text::FinderColumnResistiveShare;
    // The rejection reason column: the window hides it unless the rejected cores are shown, so
    // this heading appears only alongside greyed rows.
    case FinderModel::Reason:
        return Text::FinderColumnReason;
    // Any int that names no column gets no heading, such as the -1 that sort() takes for the
    // search's own order, or a number past the last column.
    default:
        return std::nullopt;
    }
}

// Turns a row's rejection into the string-table row of its reason, shown in the reason column of a
// greyed row.
constexpr std::optional<Text> RejectionRow(FinderRejection rejection) {
    switch (rejection) {
    // A passing core has no reason, so its reason cell stays without text.
    case FinderRejection::None:
        return std::nullopt;
    case FinderRejection::NotMade:
        return Text::FinderNotMade;
    case FinderRejection::NotComputable:
        return Text::FinderNotComputable;
    case FinderRejection::WireDoesNotFit:
        return Text::FinderWireDoesNotFit;
    case FinderRejection::FluxAboveMaximum:
        return Text::FinderFluxAboveMaximum;
    case FinderRejection::TooHot:
        return Text::FinderTooHot;
    case FinderRejection::FrequencyOutside:
        return Text::FinderFrequencyOutside;
    case FinderRejection::NoImpedanceData:
        return Text::FinderNoImpedanceData;
    case FinderRejection::ImpedanceNotReached:
        return Text::FinderImpedanceNotReached;
    case FinderRejection::NoFluxData:
        return Text::FinderNoFluxData;
    case FinderRejection::NoFrequencyData:
        return Text::FinderNoFrequencyData;
    case FinderRejection::WireTooThin:
        return Text::FinderWireTooThin;
    case FinderRejection::TurnsTooCoarse:
        return Text::FinderTurnsTooCoarse;
    case FinderRejection::NoDcData:
        return Text::FinderNoDcData;
    case FinderRejection::SaturatesUnderDc:
        return Text::FinderSaturatesUnderDc;
    case FinderRejection::FluxAbovePowerLimit:
        return Text::FinderFluxAbovePowerLimit;
    case FinderRejection::NoLossData:
        return Text::FinderNoLossData;
    }
    // Reached by a value matching no case, for example an int cast to FinderRejection. The switch
    // has no default, so a rejection left out of it also ends up here.
    return std::nullopt;
}

// Turns what is wrong with the requirement into the string-table row of the message above the
// table. FinderWindow::search calls this only when the problem is not None and falls back to
// FinderNoInductance on nullopt.
constexpr std::optional<Text> ProblemRow(FinderProblem problem) {
    switch (problem) {
    // No problem: the window clears its message line and shows the count instead.
    case FinderProblem::None:
        return std::nullopt;
    case FinderProblem::NoInductance:
        return Text::FinderNoInductance;
    case FinderProblem::NoFrequency:
        return Text::FinderNoFrequency;
    case FinderProblem::InvalidBand:
        return Text::FinderInvalidBand;
    case FinderProblem::NoImpedance:
        return Text::FinderNoImpedance;
    case FinderProblem::InvalidTurns:
        return Text::FinderInvalidTurns;
    case FinderProblem::InvalidRise:
        return Text::FinderInvalidRise;
    case FinderProblem::InvalidCurrent:
        return Text::FinderInvalidCurrent;
    case FinderProblem::InvalidWire:
        return Text::FinderInvalidWire;
    case FinderProblem::InvalidVoltage:
        return Text::FinderInvalidVoltage;
    case FinderProblem::NoFamily:
        return Text::FinderNoFamily;
    case FinderProblem::InvalidCapacitance:
        return Text::FinderInvalidCapacitance;
    case FinderProblem::PowerNeedsVoltage:
        return Text::FinderPowerNeedsVoltage;
    case FinderProblem::StorageNeedsCurrent:
        return Text::FinderStorageNeedsCurrent;
    }
    // Like RejectionRow's end: a value outside the listed problems gives no text.
    return std::nullopt;
}

// Names the same rejection that closes RejectionRow's switch. A rejection added after it in that
// switch lies outside any range that ends here.
inline constexpr FinderRejection kLastRejection = FinderRejection::NoLossData;

} // namespace torvik::finder
