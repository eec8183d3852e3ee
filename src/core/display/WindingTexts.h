// The words of a winding drawing: the core's and the winding's dimensions in the unit system in
// use (millimetres, or inches and AWG), and what the layout says of the winding.
#pragma once

#include "catalog/CoreModel.h"
#include "formulas/WindingGeometry.h"
#include "formulas/WindingState.h"
#include "text/Language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

struct WindingDrawingTexts {
    // "Da = 61,0 mm" …: the core, the wire, the turns, the spread and the wire length.
    std::vector<std::string> dimensions;
    std::string status;
    bool warning = false; // turns over others, or no winding at all
};

// `wireLengthCm` is the turns frame's wire length, shown as it shows it; nothing leaves it out.
WindingDrawingTexts DescribeRingWinding(const RingWindingLayout& layout,
                                        const CoreDimensions& millimetres, int turns,
                                        std::optional<float> wireLengthCm, bool imperialUnits,
                                        Language language, std::string_view decimalSeparator);

// The same for an air coil: its diameter, length, turns, pitch and wire.
WindingDrawingTexts DescribeSolenoid(const SolenoidLayout& layout, const SolenoidFigures& coil,
                                     bool imperialUnits, Language language,
                                     std::string_view decimalSeparator);

} // namespace torvik
