/*
 * Builds the caption lines and the status text of a winding drawing, for a ring core or for an air
 * coil. Both describers return early with a bad-input warning on an invalid layout. Otherwise they
 * push the dimension lines in millimetres, or in inches and AWG, through the local Length and Wire
 * helpers. Then they pick a localized status from the layout's verdict and fill in its
 * placeholders. The ring describer reuses DescribeWinding, so its wire length reads exactly as the
 * turns frame shows it.
 */
#include "display/WindingTexts.h"

#include "display/TurnsDisplay.h"
#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik {

namespace {

constexpr double kMmPerInch = 25.4;

// Inches are the millimetres divided by 25.4: 61 mm gives 2.401575… in before formatting.
std::string Length(double mm, bool imperialUnits, std::string_view decimalSeparator) {
    return imperialUnits ? FormatNumber(mm / kMmPerInch, "0.0##", decimalSeparator) + " in"
                         : FormatNumber(mm, "0.0#", decimalSeparator) + " mm";
}

// In imperial units the wire is named by its AWG gauge, with the diameter narrowed to float for
// the gauge lookup; otherwise it is the diameter in mm.
std::string Wire(double mm, bool imperialUnits, std::string_view decimalSeparator) {
    return imperialUnits ? "AWG " + AwgFromDiameter(static_cast<float>(mm))
                         : FormatNumber(mm, "0.0##", decimalSeparator) + " mm";
}

} // namespace

WindingDrawingTexts DescribeRingWinding(const RingWindingLayout& layout,
                                        const CoreDimensions& millimetres, int turns,
                                        std::optional<float> wireLengthCm, bool imperialUnits,
                                        Language language, std::string_view decimalSeparator) {
    WindingDrawingTexts texts;
    // Binds the unit system and the separator, so each dimension line only passes millimetres.
    const auto length = [&](double mm) { return Length(mm, imperialUnits, decimalSeparator); };
    // An invalid layout gets only the bad-input status and the warning, with no dimension lines.
    if (layout.verdict == RingWindingLayout::Verdict::Invalid) {
        texts.status = RowCaption(Text::WindingBadInput, language);
        texts.warning = true;
        return texts;
    }
    texts.dimensions.push_back("Da = " + length(millimetres.outerDiameterMm));
    texts.dimensions.push_back("Di = " + length(millimetres.innerDiameterMm));
    texts.dimensions.push_back("h = " + length(layout.heightMm));
    texts.dimensions.push_back(std::string(RowCaption(Text::WindingWireCaption, language)) + ": " +
                               Wire(layout.wireMm, imperialUnits, decimalSeparator));
    texts.dimensions.push_back(std::string(RowCaption(Text::Turns106, language)) + ": " +
                               std::to_string(turns));
    texts.dimensions.push_back(std::string(RowCaption(Text::WindingSpread, language)) + " " +
                               FormatNumber(layout.spreadDegrees, "0.#", decimalSeparator) + "°");
    // Only when the turns frame has a wire length. It is formatted through DescribeWinding with
    // the layout's wire diameter, so figure and unit match that frame. Metric leaves
    // wireLengthUnit empty, so "cm" is appended.
    if (wireLengthCm) {
        const TurnsTexts shown =
            DescribeWinding({turns, static_cast<float>(layout.wireMm), *wireLengthCm},
                            imperialUnits, language, decimalSeparator);
        texts.dimensions.push_back(std::string(RowCaption(Text::WireLength105, language)) + ": " +
                                   shown.wireLength + " " + shown.wireLengthUnit.value_or("cm"));
    }
    const std::string count = std::to_string(turns);
    switch (layout.verdict) {
    // Invalid was already returned above, so this case does nothing.
    case RingWindingLayout::Verdict::Invalid:
        break;
    // Quotes the drawing limit kMostTurnsDrawn, not the actual number of turns.
    case RingWindingLayout::Verdict::TooManyToDraw:
        texts.status = FillPlaceholders(RowCaption(Text::WindingTooMany, language),
                                        {std::to_string(kMostTurnsDrawn)});
        texts.warning = true;
        break;
    case RingWindingLayout::Verdict::CannotBeWound:
        texts.status = FillPlaceholders(RowCaption(Text::WindingCannot, language), {count});
        texts.warning = true;
        break;
    // Of the verdicts that reach this switch, one layer is the only ring case without a warning.
    case RingWindingLayout::Verdict::OneLayer:
        texts.status = FillPlaceholders(RowCaption(Text::WindingOneLayer, language), {count});
        break;
    case RingWindingLayout::Verdict::Layers: {
        std::string perLayer;
        // Joins the per-layer counts with " + ". Layers of 10, 8 and 3 give "10 + 8 + 3", and the
        // placeholders get the total turns, the layer count 3 and that text.
        for (const std::int32_t n : layout.turnsPerLayer) {
            perLayer += (perLayer.empty() ? "" : " + ") + std::to_string(n);
        }
        texts.status =
            FillPlaceholders(RowCaption(Text::WindingLayers, language),
                             {count, std::to_string(layout.turnsPerLayer.size()), perLayer});
        texts.warning = true;
        break;
    }
    }
    return texts;
}

WindingDrawingTexts DescribeSolenoid(const SolenoidLayout& layout, const SolenoidFigures& coil,
                                     bool imperialUnits, Language language,
                                     std::string_view decimalSeparator) {
    WindingDrawingTexts texts;
    if (layout.verdict == SolenoidLayout::Verdict::Invalid) {
        texts.status = RowCaption(Text::WindingBadInput, language);
        texts.warning = true;
        return texts;
    }
    const auto caption = [language](Text key) { return std::string(RowCaption(key, language)); };
    texts.dimensions.push_back("D = " + Length(coil.diameterMm, imperialUnits, decimalSeparator));
    texts.dimensions.push_back(caption(Text::WindingCoilLength) + ": " +
                               Length(coil.lengthMm, imperialUnits, decimalSeparator));
    // Unlike the ring, the turns here are fractional and use "####0.0#", and there is no
    // wire-length line.
    texts.dimensions.push_back(caption(Text::Turns106) + ": " +
                               FormatNumber(coil.turns, "####0.0#", decimalSeparator));
    texts.dimensions.push_back(caption(Text::WindingPitch) + ": " +
                               Length(layout.pitchMm, imperialUnits, decimalSeparator));
    texts.dimensions.push_back(caption(Text::WindingWireCaption) + ": " +
                               Wire(layout.wireMm, imperialUnits, decimalSeparator));
    // SideBySide reports the drawn turns without a warning; Overlapping warns and quotes the pitch
    // in the current unit.
    switch (layout.verdict) {
    case SolenoidLayout::Verdict::Invalid:
        break;
    case SolenoidLayout::Verdict::TooManyToDraw:
        texts.status = FillPlaceholders(RowCaption(Text::WindingTooMany, language),
                                        {std::to_string(kMostTurnsDrawn)});
        texts.warning = true;
        break;
    case SolenoidLayout::Verdict::SideBySide:
        texts.status = FillPlaceholders(RowCaption(Text::WindingSolenoidFits, language),
                                        {std::to_string(layout.drawnTurns)});
        break;
    case SolenoidLayout::Verdict::Overlapping:
        texts.status = FillPlaceholders(RowCaption(Text::WindingSolenoidOverlap, language),
                                        {Length(layout.pitchMm, imperialUnits, decimalSeparator)});
        texts.warning = true;
        break;
    }
    return texts;
}

} // namespace torvik
