/*
 * Turns the copper-resistance window's typed fields into a resistance text and a temperature
 * message. The length is parsed and, in imperial units, converted from feet or yards to metres.
 * The diameter comes from the AWG designation or from the typed millimetres. The temperature is
 * then parsed and range-checked. A temperature out of range, a diameter that is not positive or a
 * negative length gives "xxx". Otherwise CopperResistanceOhm's ohms are shown with a µ, m or K
 * prefix. Any parse or conversion fault is returned at once.
 */
#include "display/CopperTexts.h"

#include "numbers/NumberText.h"
#include "numbers/WireGauge.h"

namespace torvik {

Checked<CopperTexts> CopperResistance(const CopperInput& input, std::string_view decimalSeparator) {
    auto length = ParseSingle(input.length);
    if (!length) {
        return length.fault();
    }
    float lengthM = length.value();
    if (input.imperialUnits) {
        // There are 0.3048 m per foot and 0.9144 m per yard, so 10 yd becomes 9.144 m.
        lengthM *= input.lengthUnit == 0 ? 0.3048F : 0.9144F;
    }

    float diameterMm = 0.0F;
    if (input.imperialUnits) {
        const auto gauge = DiameterFromAwg(input.gauge);
        // The gauge's diameter is scaled by ten before it is narrowed to float. A gauge fault is
        // passed on as the float's fault.
        const auto single = gauge ? ToSingle(gauge.value() * 10.0) : Checked<float>(gauge.fault());
        if (!single) {
            return single.fault();
        }
        diameterMm = single.value();
    } else {
        const auto typed = ParseSingle(input.diameterMm);
        if (!typed) {
            return typed.fault();
        }
        diameterMm = typed.value();
    }

    // A lone "-" is a minus zero still being typed.
    const std::string_view temperatureText =
        input.temperature == "-" ? std::string_view("-0") : input.temperature;
    const auto temperature = ParseSingle(temperatureText);
    if (!temperature) {
        return temperature.fault();
    }
    const float t = temperature.value();

    CopperTexts texts;
    // A temperature outside the range sets the message. That message then stops the value from
    // being computed below.
    switch (CopperTemperatureRange(t)) {
    case CopperTemperature::BelowRange:
        texts.message = "t < -200 °C";
        break;
    case CopperTemperature::AboveRange:
        texts.message = "t > 250 °C";
        break;
    case CopperTemperature::Accepted:
        break;
    }
    // A negative length (pasted, not typed) has no resistance.
    if (!(diameterMm > 0.0F) || lengthM < 0.0F || !texts.message.empty()) {
        texts.resistance = "xxx";
        return texts;
    }

    const auto r = CopperResistanceOhm(lengthM, diameterMm, t);
    if (!r) {
        return r.fault();
    }
    const double ohm = r.value();
    constexpr std::string_view mask = "####0.0###";
    // For example, 0.0005 Ω is formatted as 500 with " µ", 0.25 Ω as 250 with " m", and 2500 Ω as
    // 2.5 with " K".
    if (ohm < 0.001) {
        texts.resistance = FormatNumber(ohm * 1e6, mask, decimalSeparator) + " µ";
    } else if (ohm < 1.0) {
        texts.resistance = FormatNumber(ohm * 1000.0, mask, decimalSeparator) + " m";
    } else if (ohm < 1000.0) {
        texts.resistance = FormatNumber(ohm, mask, decimalSeparator);
    } else {
        texts.resistance = FormatNumber(ohm / 1000.0, mask, decimalSeparator) + " K";
    }
    return texts;
}

} // namespace torvik
