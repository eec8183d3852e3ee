// The core finder's table as it is shown: its columns, the text of each cell (the turns frame's
// very texts for the winding, the application check's for its figures), the score's make-up,
// and the string-table rows of the headings, the reasons for a rejection and the requirement's
// problems.
#pragma once

#include "catalog/CoreCatalog.h"
#include "formulas/CoreFinder.h"
#include "text/Language.h"
#include "text/TextKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik::finder {

// The table's columns in the order they are shown.
enum Column : int {
    Family,
    Size,
    Material,
    Stack,
    Score,
    Turns,
    WoundInductance,
    WireLength,
    MaxWire,
    FluxRatio,
    Loss,
    TemperatureRise,
    Quality,
    InductanceAtDc,
    ImpedanceWorst,
    ImpedanceLow,
    ImpedanceHigh,
    ResistiveShare,
    Reason,
    ColumnCount
};

constexpr std::optional<Text> HeaderRow(int column) {
    switch (column) {
    case Family:
        return Text::FinderColumnFamily;
    case Size:
        return Text::FinderColumnSize;
    case Material:
        return Text::FinderColumnMaterial;
    case Stack:
        return Text::FinderColumnStack;
    case Score:
        return Text::FinderColumnScore;
    case Turns:
        return Text::FinderColumnTurns;
    case WoundInductance:
        return Text::FinderColumnWoundInductance;
    case WireLength:
        return Text::FinderColumnWireLength;
    case MaxWire:
        return Text::FinderColumnMaxWire;
    case FluxRatio:
        return Text::FinderColumnFluxRatio;
    case Loss:
        return Text::FinderColumnLoss;
    case TemperatureRise:
        return Text::FinderColumnRise;
    case Quality:
        return Text::FinderColumnQuality;
    case InductanceAtDc:
        return Text::FinderColumnDcInductance;
    case ImpedanceWorst:
        return Text::FinderColumnImpedanceWorst;
    case ImpedanceLow:
        return Text::FinderColumnImpedanceLow;
    case ImpedanceHigh:
        return Text::FinderColumnImpedanceHigh;
    case ResistiveShare:
        return Text::FinderColumnResistiveShare;
    case Reason:
        return Text::FinderColumnReason;
    default:
        return std::nullopt;
    }
}

constexpr std::optional<Text> RejectionRow(FinderRejection rejection) {
    switch (rejection) {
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
    return std::nullopt;
}

constexpr std::optional<Text> ProblemRow(FinderProblem problem) {
    switch (problem) {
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
    return std::nullopt;
}

inline constexpr FinderRejection kLastRejection = FinderRejection::NoLossData;

// How the cells of one search are written.
struct CellSetting {
    FinderKind kind = FinderKind::Inductor;
    bool imperialUnits = false;
    Language language;
    std::string decimalSeparator = ".";
};

// The text of a row's cell; empty where the column has nothing for the row's kind.
std::string CellText(const CoreCatalog& catalog, const FinderRow& row, int column,
                     const CellSetting& setting);

// The heading of a column in a language.
std::string_view Heading(int column, Language language);

// What the user asked for besides the requirement's numbers, for an export.
struct RequirementFacts {
    int inductanceUnit = 1; // the index in "nH", "µH", "mH", as the window's list
    std::string wireGauge;  // in imperial units the wire is a gauge: the AWG as typed
    bool calibratedCores = true;
    std::string date; // of the export, ISO 8601
};

// The requirement as an export writes it above the table: after a heading, the kind, each figure
// given with its unit, the purpose or the band, the wire, the families searched, the switches
// and the date.
std::vector<std::string> DescribeRequirement(const CoreCatalog& catalog,
                                             const FinderRequirement& requirement,
                                             const RequirementFacts& facts, Language language,
                                             std::string_view decimalSeparator);

// A column as a CSV file has it: its headings with the unit of its numbers (the wound inductance
// of an inductor gives two, the inductance and its deviation), and a row's cells in the same
// order, numbers plain with a point whatever the setting's separator, texts as shown.
std::vector<std::string> CsvHeadings(int column, const CellSetting& setting);
std::vector<std::string> CsvCells(const CoreCatalog& catalog, const FinderRow& row, int column,
                                  const CellSetting& setting);

// What the score weighed, figure by figure: a heading, then one line per figure.
std::string ScoreTip(const FinderRow& row, const CellSetting& setting);

} // namespace torvik::finder
