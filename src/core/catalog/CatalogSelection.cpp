/*
 * Turns a selected size and material of a core family into the texts a catalog page shows.
 * Dimensions are either the stored inch texts or millimetres formatted with "##0.00#". The
 * material texts combine the AL lookup, µi and frequency ranges with a note made for each family
 * from the availability message, an ordering code or an order number. Colours and the application
 * group are set only for some families.
 */
#include "catalog/CatalogSelection.h"

#include "numbers/NumberText.h"

namespace torvik {

// Only spaces count as blanks, and an empty or all-space text gives an empty string; for example,
// "  R10 " gives "R10".
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

SizeTexts DescribeSize(const CoreFamily& family, int size, bool imperialUnits,
                       std::string_view decimalSeparator) {
    if (imperialUnits) {
        const InchTexts& inches = family.inchTexts(size);
        return {inches.outerDiameter, inches.innerDiameter, inches.height};
    }
    const CoreDimensions mm = family.dimensions(size);
    constexpr std::string_view mask = "##0.00#";
    return {FormatNumber(mm.outerDiameterMm, mask, decimalSeparator),
            FormatNumber(mm.innerDiameterMm, mask, decimalSeparator),
            FormatNumber(mm.heightMm, mask, decimalSeparator)};
}

MaterialTexts DescribeMaterial(const CoreFamily& family, int size, int material,
                               std::string_view languageKey, std::string_view decimalSeparator) {
    const CoreMaterial& chosen = family.material(material);
    MaterialTexts texts;
    texts.frequencyRanges = chosen.frequencyRanges;
    texts.alWorkingValue = family.LookupAl(size, material);
    texts.al = FormatNumber(texts.alWorkingValue, "##0.0#", decimalSeparator);
    texts.initialPermeability =
        FormatNumber(static_cast<double>(chosen.initialPermeability), "#####0", decimalSeparator);

    // LookupAl gives 0 both for a pair that is not made and for an index outside the lists, so
    // either case selects the availability message.
    const bool made = texts.alWorkingValue != 0.0F;
    const std::string message =
        made ? std::string() : std::string(AvailabilityMessage(languageKey));
    switch (family.id()) {
    case CoreFamilyId::IronPowder:
    case CoreFamilyId::FerriteFt:
        texts.note = message;
        break;
    case CoreFamilyId::Siferrit:
        texts.note = Trimmed(SiferritOrderingCode(family, size, material)) +
                     std::string(kLineBreak) + Trimmed(message);
        texts.application = std::string(SiferritApplication(chosen, languageKey));
        break;
    case CoreFamilyId::Ferroxcube:
        texts.note = std::string(kLineBreak) + Trimmed(message);
        break;
    case CoreFamilyId::WeFerrite:
        // A made pair shows its order number with the line break after it. A pair that is not made
        // shows an empty first line, then the message, which is not trimmed here.
        texts.note = made ? Trimmed(family.size(size).orderNumber) + std::string(kLineBreak)
                          : std::string(kLineBreak) + message;
        break;
    }
    if (family.id() == CoreFamilyId::IronPowder || family.id() == CoreFamilyId::Ferroxcube) {
        texts.colours = chosen.colours;
    }
    return texts;
}

} // namespace torvik
