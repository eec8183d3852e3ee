/*
 * Renders the core finder's result rows as text for the table, the score tooltip and exports.
 * CellText picks each column's figure from a FinderRow and formats numbers with the setting's
 * decimal separator. It reuses DescribeWinding, MaterialName and FamilyName so that cells match
 * the turns frame and the other windows. CsvHeadings and CsvCells give the same columns for a CSV
 * file, with numbers separated by a point and CellText used for the word columns.
 * DescribeRequirement writes the search's inputs as export lines, and ScoreTip lists the parts of
 * a row's score. An unknown column index gives empty text.
 */
#include "display/FinderTexts.h"

#include "display/ApplicationTexts.h"
#include "display/ExportTexts.h"
#include "display/FamilyTexts.h"
#include "display/MaterialTexts.h"
#include "display/TurnsDisplay.h"
#include "numbers/NumberText.h"
#include "numbers/UnitLists.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik::finder {

namespace {

// Copies the string-table row into a std::string so it can be concatenated.
std::string Caption(Text key, Language language) {
    return std::string(RowCaption(key, language));
}

std::optional<Text> ScoreFigureRow(ScoreFigure figure) {
    switch (figure) {
    case ScoreFigure::Quality:
        return Text::FinderScoreQuality;
    case ScoreFigure::Volume:
        return Text::FinderScoreVolume;
    case ScoreFigure::DcMargin:
        return Text::FinderScoreDcMargin;
    case ScoreFigure::ImpedanceMargin:
        return Text::FinderScoreImpedanceMargin;
    case ScoreFigure::ResistiveShare:
        return Text::FinderScoreResistiveShare;
    case ScoreFigure::Turns:
        return Text::FinderScoreTurns;
    }
    // Reached only for a figure value that is none of the listed ones.
    return std::nullopt;
}

} // namespace

// A column without a heading row, such as ColumnCount, gets an empty view.
std::string_view Heading(int column, Language language) {
    const auto row = HeaderRow(column);
    return row ? RowCaption(*row, language) : std::string_view();
}

std::string CellText(const CoreCatalog& catalog, const FinderRow& row, int column,
                     const CellSetting& setting) {
    // row.family is used as an index without a bounds check, so the row must come from this
    // catalog.
    const CoreFamily& family = catalog.families()[static_cast<std::size_t>(row.family)];
    const std::string_view separator = setting.decimalSeparator;
    const auto number = [separator](double value, std::string_view mask) {
        return FormatNumber(value, mask, separator);
    };
    // A row with zero turns is unwound, so its winding columns and inductor figures stay empty.
    const bool inductor = setting.kind == FinderKind::Inductor;
    const bool wound = row.turns > 0;
    // The application check's figures of a wound inductor: "no data" where the family has none.
    const auto inductorFigure = [&](const std::optional<double>& value, std::string_view mask,
                                    std::string_view unit) {
        // Empty for chokes and unwound rows. The no-data caption appears only for a wound inductor
        // whose figure is missing.
        if (!inductor || !wound) {
            return std::string();
        }
        return value ? number(*value, mask) + std::string(unit)
                     : Caption(Text::FinderNoData, setting.language);
    };
    // The very texts the turns frame writes for this winding.
    const auto winding = [&] {
        // Called again in each column that needs it, so only the winding columns do this work.
        return DescribeWinding({row.turns, row.maxWireDiameterMm, row.wireLengthCm},
                               setting.imperialUnits, setting.language, separator);
    };
    // An optional figure with its unit, empty without it.
    const auto figure = [&](const std::optional<double>& value, double scale, std::string_view mask,
                            std::string_view unit) {
        return value ? number(*value * scale, mask) + std::string(unit) : std::string();
    };
    switch (column) {
    case Family:
        return FamilyName(family.view(), setting.language);
    case Size:
        return family.size(row.size).name;
    case Material:
        // A user's material by its maker and name, as the impedance window lists it.
        if (row.userMaterial) {
            return MaterialName(*row.userMaterial, setting.language);
        }
        // A catalog material's name, followed by the translated calibrated mark in parentheses
        // when the row's calibrated flag is set.
        return family.material(row.material).name +
               (row.calibrated ? " (" + Caption(Text::FinderCalibrated, setting.language) + ')'
                               : std::string());
    case Stack:
        return std::to_string(row.stack);
    case Turns:
        return wound ? winding().turns : std::string();
    case WireLength: {
        if (!wound) {
            return {};
        }
        const TurnsTexts shown = winding();
        // Falls back to "cm" when DescribeWinding leaves the unit unset.
        return shown.wireLength + ' ' + shown.wireLengthUnit.value_or("cm");
    }
    case MaxWire:
        // In imperial units the winding text is a gauge, so the suffix is AWG rather than mm.
        return wound ? winding().maxWireDiameter + (setting.imperialUnits ? " AWG" : " mm")
                     : std::string();
    case FluxRatio:
        // The ratio is scaled by 100, so 0.42 is formatted as 42 and followed by " %".
        return inductorFigure(row.fluxRatio ? std::optional(*row.fluxRatio * 100.0) : std::nullopt,
                              "##0", " %");
    case Loss:
        // As the application check writes it, with a mark where the loss came from µ″.
        if (!inductor || !wound) {
            return {};
        }
        if (!row.totalLossW) {
            return Caption(Text::FinderNoData, setting.language);
        }
        return DescribeTotalLoss(*row.totalLossW, separator) + " W" +
               (row.lossFromTable ? ' ' + Caption(Text::FinderLossFromTable, setting.language)
                                  : std::string());
    case TemperatureRise:
        // As the application check writes it.
        return inductorFigure(row.temperatureRiseC, "##0", " °C");
    case WoundInductance: {
        // A wound inductance of zero or less is treated as absent.
        if (!wound || row.woundInductanceUh <= 0.0) {
            return {};
        }
        std::string text = number(row.woundInductanceUh, "###0.0#") + " µH";
        if (inductor) {
            const double percent = row.woundDeviation * 100.0;
            // Inductors add the deviation as a percent. Only a percent that is not negative gets
            // an explicit "+", so 0.05 gives "+" and 5.
            text += " (" + std::string(percent >= 0.0 ? "+" : "") + number(percent, "##0") + " %)";
        }
        return text;
    }
    case Quality:
        return inductor && row.quality ? number(*row.quality, "###0") : std::string();
    case InductanceAtDc:
        return figure(row.inductanceAtDcUh, 1.0, "###0.0#", " µH");
    case ImpedanceWorst:
        return figure(row.worstImpedanceOhm, 1.0, "####0", " Ω");
    case ResistiveShare:
        return figure(row.resistiveShare, 100.0, "##0", " %");
    case ImpedanceLow:
        return figure(row.impedanceLowOhm, 1.0, "####0", " Ω");
    case ImpedanceHigh:
        return figure(row.impedanceHighOhm, 1.0, "####0", " Ω");
    case Score:
        // Rejected rows show no score. The Reason column carries their rejection caption through
        // RejectionRow instead.
        return row.rejection == FinderRejection::None ? number(row.score, "0.00") : std::string();
    case Reason: {
        const auto reason = RejectionRow(row.rejection);
        return reason ? Caption(*reason, setting.language) : std::string();
    }
    default:
        break;
    }
    return {};
}

// The tooltip starts with the heading caption and adds one newline-prefixed line per score part,
// in the row's order.
std::string ScoreTip(const FinderRow& row, const CellSetting& setting) {
    const std::string_view separator = setting.decimalSeparator;
    const std::string_view line = RowCaption(Text::FinderScoreLine, setting.language);
    std::string tip = Caption(Text::FinderScoreHeading, setting.language);
    for (const ScorePart& part : row.scoreParts) {
        const auto name = ScoreFigureRow(part.figure);
        // Quality and turns are shown as integers, the volume with up to three decimals, and the
        // other figures with two.
        const char* mask = part.figure == ScoreFigure::Quality || part.figure == ScoreFigure::Turns
                               ? "###0"
                           : part.figure == ScoreFigure::Volume ? "###0.0##"
                                                                : "0.00";
        const std::string value = FormatNumber(part.value, mask, separator);
        const std::string points = FormatNumber(part.points, "0.00", separator);
        const std::string weight = FormatNumber(part.weight, "0", separator);
        tip += '\n';
        tip += FillPlaceholders(
            line, {name ? RowCaption(*name, setting.language) : "", value, points, weight});
    }
    return tip;
}

std::vector<std::string> DescribeRequirement(const CoreCatalog& catalog, const FinderRequirement& r,
                                             const RequirementFacts& facts, Language language,
                                             std::string_view decimalSeparator) {
    const auto number = [decimalSeparator](double value) {
        return ExportNumber(value, decimalSeparator);
    };
    const auto line = [language](Text caption, const std::string& value) {
        return ExportLine(caption, value, language);
    };
    const auto caption = [language](Text key) { return std::string(RowCaption(key, language)); };
    std::vector<std::string> lines{ExportHeading(RowCaption(Text::FinderTitle, language))};
    if (r.kind == FinderKind::Inductor) {
        lines.push_back(line(Text::FinderRequirement, caption(Text::FinderInductor)));
        static constexpr const char* kUnits[] = {"nH", "µH", "mH"};
        // An inductance unit index outside 0..2 falls back to µH (1), so kUnits is only ever
        // indexed within its three entries.
        const int unit =
            facts.inductanceUnit >= 0 && facts.inductanceUnit < 3 ? facts.inductanceUnit : 1;
        lines.push_back(
            line(Text::FinderInductance,
                 number(r.inductanceH / InductanceListFactor(unit)) + ' ' + kUnits[unit]));
        lines.push_back(line(Text::FinderFrequency, number(r.frequencyMHz) + " MHz"));
        if (r.voltage) {
            lines.push_back(line(Text::FinderVoltage, number(*r.voltage) + " V"));
        }
        lines.push_back(line(Text::FinderRise, number(r.maxRiseC) + " °C"));
        if (r.dcCurrentA) {
            lines.push_back(line(Text::FinderDcCurrent, number(*r.dcCurrentA) + " A"));
        }
        constexpr Text kPurposes[] = {Text::FinderTunedCircuit, Text::FinderPower,
                                      Text::FinderStorageChoke};
        lines.push_back(
            line(Text::FinderPurpose, caption(kPurposes[static_cast<int>(r.purpose) % 3])));
    } else {
        lines.push_back(line(Text::FinderRequirement, caption(Text::FinderChoke)));
        lines.push_back(line(Text::FinderMinImpedance, number(r.minImpedanceOhm) + " Ω"));
        lines.push_back(line(Text::ExportBand, MegahertzRange(r.bandLowMHz, r.bandHighMHz, language,
                                                              decimalSeparator)));
        lines.push_back(line(Text::FinderMaxTurns, std::to_string(r.maxTurns)));
        lines.push_back(line(Text::FinderCapacitance, number(r.chokeCapacitancePf) + " pF"));
    }
    // An AWG gauge as typed takes precedence over the requirement's wire diameter. With neither,
    // no wire line is written.
    if (!facts.wireGauge.empty()) {
        lines.push_back(line(Text::FinderWire, facts.wireGauge + " AWG"));
    } else if (r.wireMm) {
        lines.push_back(line(Text::FinderWire, number(*r.wireMm) + " mm"));
    }
    lines.push_back(line(Text::FinderSingleLayer, YesOrNo(r.singleLayer, language)));
    std::string families;
    // r.families holds one switch per catalog family, in catalog order. The loop stops at the
    // shorter of the two lists and joins the selected names with commas.
    for (std::size_t f = 0; f < r.families.size() && f < catalog.families().size(); ++f) {
        if (r.families[f]) {
            families +=
                (families.empty() ? "" : ", ") + FamilyName(catalog.families()[f].view(), language);
        }
    }
    lines.push_back(
        line(Text::FinderFamilies, families.empty() ? caption(Text::ExportNone) : families));
    lines.push_back(line(Text::FinderUserMaterials, YesOrNo(r.userMaterials, language)));
    lines.push_back(line(Text::FinderCalibratedCores, YesOrNo(facts.calibratedCores, language)));
    lines.push_back(line(Text::FinderMaxStack, std::to_string(r.maxStack)));
    lines.push_back(line(Text::FinderShowRejected, YesOrNo(r.showRejected, language)));
    lines.push_back(line(Text::ExportDate, facts.date));
    return lines;
}

// Each heading gets the unit of the numbers CsvCells writes for that column. Both functions must
// return the same number of entries per column for the CSV rows to line up.
std::vector<std::string> CsvHeadings(int column, const CellSetting& setting) {
    std::string heading(Heading(column, setting.language));
    const auto withUnit = [&heading](std::string_view unit) {
        return heading + " (" + std::string(unit) + ')';
    };
    switch (column) {
    case WoundInductance:
        if (setting.kind == FinderKind::Inductor) {
            // Only an inductor's wound inductance has a second deviation column, matching
            // CsvCells' two cells.
            return {withUnit("µH"), Caption(Text::ExportDeviation, setting.language) + " (%)"};
        }
        return {withUnit("µH")};
    case WireLength:
        // The unit is inches here because CsvCells divides the centimetres by 2.54 in imperial
        // units.
        return {withUnit(setting.imperialUnits ? "in" : "cm")};
    case MaxWire:
        return {withUnit(setting.imperialUnits ? "AWG" : "mm")};
    case FluxRatio:
    case ResistiveShare:
        return {withUnit("%")};
    case Loss:
        return {withUnit("W")};
    case TemperatureRise:
        return {withUnit("°C")};
    case InductanceAtDc:
        return {withUnit("µH")};
    case ImpedanceWorst:
    case ImpedanceLow:
    case ImpedanceHigh:
        return {withUnit("Ω")};
    default:
        return {heading};
    }
}

std::vector<std::string> CsvCells(const CoreCatalog& catalog, const FinderRow& row, int column,
                                  const CellSetting& setting) {
    // CSV numbers always use a point whatever the setting's separator, so a file reads the same in
    // any locale.
    const auto plain = [](double value) { return ExportNumber(value, "."); };
    const auto optional = [&plain](const std::optional<double>& value, double scale = 1.0) {
        return value ? plain(*value * scale) : std::string();
    };
    const bool inductor = setting.kind == FinderKind::Inductor;
    const bool wound = row.turns > 0;
    // Non-wound rows get empty cells for the turns and the wire length.
    const auto ifWound = [wound](std::string text) { return wound ? text : std::string(); };
    switch (column) {
    case Stack:
        return {std::to_string(row.stack)};
    case Score:
        return {row.rejection == FinderRejection::None ? plain(row.score) : std::string()};
    case Turns:
        return {ifWound(std::to_string(row.turns))};
    case WoundInductance: {
        const std::string inductance =
            wound && row.woundInductanceUh > 0.0 ? plain(row.woundInductanceUh) : std::string();
        if (!inductor) {
            return {inductance};
        }
        // The deviation cell is blank whenever the inductance cell is, which keeps the pair
        // aligned. A deviation of 0.05 gives 5.
        return {inductance, inductance.empty() ? std::string() : plain(row.woundDeviation * 100.0)};
    }
    case WireLength: {
        const double cm = static_cast<double>(row.wireLengthCm);
        // For example, 254 cm is written as 100 in imperial units.
        return {ifWound(plain(setting.imperialUnits ? cm / 2.54 : cm))};
    }
    case MaxWire:
        if (!wound) {
            return {std::string()};
        }
        if (setting.imperialUnits) {
            // The gauge the turns frame shows, where the wire has one.
            const std::string gauge =
                DescribeWinding({row.turns, row.maxWireDiameterMm, row.wireLengthCm}, true,
                                setting.language, ".")
                    .maxWireDiameter;
            // A gauge text is written only when it parses as input. Any other winding text becomes
            // an empty cell.
            return {ParseInput(gauge) ? gauge : std::string()};
        }
        return {plain(static_cast<double>(row.maxWireDiameterMm))};
    case FluxRatio:
        return {inductor && wound ? optional(row.fluxRatio, 100.0) : std::string()};
    case Loss:
        return {inductor && wound ? optional(row.totalLossW) : std::string()};
    case TemperatureRise:
        return {inductor && wound ? optional(row.temperatureRiseC) : std::string()};
    case Quality:
        return {inductor ? optional(row.quality) : std::string()};
    case InductanceAtDc:
        return {optional(row.inductanceAtDcUh)};
    case ImpedanceWorst:
        return {optional(row.worstImpedanceOhm)};
    case ImpedanceLow:
        return {optional(row.impedanceLowOhm)};
    case ImpedanceHigh:
        return {optional(row.impedanceHighOhm)};
    case ResistiveShare:
        return {optional(row.resistiveShare, 100.0)};
    default:
        // Family, size, material and the reason are words.
        return {CellText(catalog, row, column, setting)};
    }
}

} // namespace torvik::finder
