#include "numbers/ImperialLength.h"

#include "numbers/NumberText.h"

namespace torvik {

ImperialLengthText ImperialLength(float lengthMm, std::string_view decimalSeparator) {
    constexpr std::string_view mask = "###0.0##";
    const double length = static_cast<double>(lengthMm);
    if (lengthMm >= 914.4F) {
        return {FormatNumber(length / 914.4, mask, decimalSeparator), "yd"};
    }
    if (lengthMm >= 304.8F) {
        return {FormatNumber(length / 304.8, mask, decimalSeparator), "ft"};
    }
    return {FormatNumber(length / 25.4, mask, decimalSeparator), "in"};
}

} // namespace torvik
