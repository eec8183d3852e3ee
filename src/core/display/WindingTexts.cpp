#include "display/WindingTexts.h"

#include "display/TurnsDisplay.h"
#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"
#include "text/Placeholders.h"
#include "text/StringTable.h"

namespace torvik {

namespace {

constexpr double kMmPerInch = 25.4;

} // namespace

WindingDrawingTexts DescribeRingWinding(const RingWindingLayout& layout,
                                        const CoreDimensions& millimetres, int turns,
                                        std::optional<float> wireLengthCm, bool imperialUnits,
                                        Language language, std::string_view decimalSeparator) {
    WindingDrawingTexts texts;
    const auto length = [&](double mm) {
        return imperialUnits ? FormatNumber(mm / kMmPerInch, "0.0##", decimalSeparator) + " in"
                             : FormatNumber(mm, "0.0#", decimalSeparator) + " mm";
    };
    if (layout.verdict == RingWindingLayout::Verdict::Invalid) {
        texts.status = RowCaption(Text::WindingBadInput, language);
        texts.warning = true;
        return texts;
    }
    texts.dimensions.push_back("Da = " + length(millimetres.outerDiameterMm));
    texts.dimensions.push_back("Di = " + length(millimetres.innerDiameterMm));
    texts.dimensions.push_back("h = " + length(layout.heightMm));
    texts.dimensions.push_back(
        std::string(RowCaption(Text::WindingWireCaption, language)) + ": " +
        (imperialUnits ? "AWG " + AwgFromDiameter(static_cast<float>(layout.wireMm))
                       : FormatNumber(layout.wireMm, "0.0##", decimalSeparator) + " mm"));
    texts.dimensions.push_back(std::string(RowCaption(Text::Turns106, language)) + ": " +
                               std::to_string(turns));
    texts.dimensions.push_back(std::string(RowCaption(Text::WindingSpread, language)) + " " +
                               FormatNumber(layout.spreadDegrees, "0.#", decimalSeparator) + "°");
    if (wireLengthCm) {
        const TurnsTexts shown =
            DescribeWinding({turns, static_cast<float>(layout.wireMm), *wireLengthCm},
                            imperialUnits, language, decimalSeparator);
        texts.dimensions.push_back(std::string(RowCaption(Text::WireLength105, language)) + ": " +
                                   shown.wireLength + " " + shown.wireLengthUnit.value_or("cm"));
    }
    const std::string count = std::to_string(turns);
    switch (layout.verdict) {
    case RingWindingLayout::Verdict::Invalid:
        break;
    case RingWindingLayout::Verdict::TooManyToDraw:
        texts.status = FillPlaceholders(RowCaption(Text::WindingTooMany, language),
                                        {std::to_string(kMostTurnsDrawn)});
        texts.warning = true;
        break;
    case RingWindingLayout::Verdict::CannotBeWound:
        texts.status = FillPlaceholders(RowCaption(Text::WindingCannot, language), {count});
        texts.warning = true;
        break;
    case RingWindingLayout::Verdict::OneLayer:
        texts.status = FillPlaceholders(RowCaption(Text::WindingOneLayer, language), {count});
        break;
    case RingWindingLayout::Verdict::Layers: {
        std::string perLayer;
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

} // namespace torvik
