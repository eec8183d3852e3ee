/*
 * Builds the texts a catalog page shows for one size and material of a core family. Dimensions are
 * either formatted from millimetres or taken from stored inch texts, AL and µi are written in
 * their masks, and the message label's layout depends on the family's note kind.
 * NoteAfterLanguagePass rebuilds that label after a language pass from what DescribeMaterial wrote
 * before it.
 */
#include "display/CatalogSelection.h"

#include "numbers/NumberText.h"

namespace torvik {

namespace {

// The first line of a label's text, whichever line break it uses.
std::string_view FirstLine(std::string_view text) {
    // With no LF, find gives npos and substr keeps the whole text. A CR before the LF is dropped,
    // so LF and CR LF breaks read alike.
    text = text.substr(0, text.find('\n'));
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// Only space characters count as blanks, and a text of nothing but spaces gives an empty string.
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

MaterialTexts DescribeMaterial(const CoreFamily& family, int size, int material, Language language,
                               std::string_view decimalSeparator) {
    const CoreMaterial& chosen = family.material(material);
    const FamilyTraits& traits = family.traits();
    MaterialTexts texts;
    for (const FrequencyRange& range : chosen.frequencyRanges) {
        texts.frequencyRanges.push_back(range.text);
    }
    texts.alWorkingValue = family.LookupAl(size, material);
    texts.al = FormatNumber(texts.alWorkingValue, kAlMask, decimalSeparator);
    texts.initialPermeability =
        FormatNumber(chosen.initialPermeability, "#####0", decimalSeparator);

    // An AL of 0 marks a pair that is not made, and only then does the note carry the availability
    // message.
    const bool made = texts.alWorkingValue != 0.0F;
    const std::string message = made ? std::string() : std::string(AvailabilityMessage(language));
    switch (traits.note) {
    case NoteKind::Availability:
        texts.note = message;
        break;
    case NoteKind::OrderingCode:
        texts.note = Trimmed(OrderingCode(family, size, material)) + std::string(kLineBreak) +
                     Trimmed(message);
        break;
    case NoteKind::BlankLine:
        texts.note = std::string(kLineBreak) + Trimmed(message);
        break;
    case NoteKind::OrderNumber:
        // Here the message is not trimmed, unlike in the ordering-code and blank-line layouts.
        texts.note = made ? Trimmed(family.size(size).orderNumber) + std::string(kLineBreak)
                          : std::string(kLineBreak) + message;
        break;
    }
    if (!family.view().controls.applicationLabel.empty()) {
        texts.application = std::string(ApplicationGroup(chosen, language));
    }
    if (family.view().controls.colourCode) {
        texts.colours = chosen.colours;
    }
    return texts;
}

std::string NoteAfterLanguagePass(NoteKind kind, bool made, std::string_view noteBefore,
                                  std::string_view passText, Language language) {
    switch (kind) {
    case NoteKind::Availability:
    case NoteKind::BlankLine:
        break;
    case NoteKind::OrderingCode: {
        // The ordering code is the first line of the note DescribeMaterial wrote. A made core gets
        // the code alone, without the line break that followed it there.
        const std::string code = Trimmed(FirstLine(noteBefore));
        return made ? code
                    : code + std::string(kLineBreak) + Trimmed(AvailabilityMessage(language));
    }
    case NoteKind::OrderNumber:
        return made ? std::string(noteBefore) : std::string(passText);
    }
    // Availability and BlankLine end here: an empty note for a made core, the pass text otherwise.
    return made ? std::string() : std::string(passText);
}

} // namespace torvik
