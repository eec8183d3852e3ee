#include "display/FinderTexts.h"

#include "display/ApplicationTexts.h"
#include "display/FamilyTexts.h"
#include "display/MaterialTexts.h"
#include "display/TurnsDisplay.h"
#include "numbers/NumberText.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik::finder {

namespace {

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
    return std::nullopt;
}

} // namespace

std::string_view Heading(int column, Language language) {
    const auto row = HeaderRow(column);
    return row ? RowCaption(*row, language) : std::string_view();
}

std::string CellText(const CoreCatalog& catalog, const FinderRow& row, int column,
                     const CellSetting& setting) {
    const CoreFamily& family = catalog.families()[static_cast<std::size_t>(row.family)];
    const std::string_view separator = setting.decimalSeparator;
    const auto number = [separator](double value, std::string_view mask) {
        return FormatNumber(value, mask, separator);
    };
    const bool inductor = setting.kind == FinderKind::Inductor;
    const bool wound = row.turns > 0;
    // The application check's figures of a wound inductor: "no data" where the family has none.
    const auto inductorFigure = [&](const std::optional<double>& value, std::string_view mask,
                                    std::string_view unit) {
        if (!inductor || !wound) {
            return std::string();
        }
        return value ? number(*value, mask) + std::string(unit)
                     : Caption(Text::FinderNoData, setting.language);
    };
    // The very texts the turns frame writes for this winding.
    const auto winding = [&] {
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
        return shown.wireLength + ' ' + shown.wireLengthUnit.value_or("cm");
    }
    case MaxWire:
        return wound ? winding().maxWireDiameter + (setting.imperialUnits ? " AWG" : " mm")
                     : std::string();
    case FluxRatio:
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
        if (!wound || row.woundInductanceUh <= 0.0) {
            return {};
        }
        std::string text = number(row.woundInductanceUh, "###0.0#") + " µH";
        if (inductor) {
            const double percent = row.woundDeviation * 100.0;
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

std::string ScoreTip(const FinderRow& row, const CellSetting& setting) {
    const std::string_view separator = setting.decimalSeparator;
    const std::string_view line = RowCaption(Text::FinderScoreLine, setting.language);
    std::string tip = Caption(Text::FinderScoreHeading, setting.language);
    for (const ScorePart& part : row.scoreParts) {
        const auto name = ScoreFigureRow(part.figure);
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

} // namespace torvik::finder
