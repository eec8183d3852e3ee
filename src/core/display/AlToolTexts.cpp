/*
 * Turns the typed fields of the two AL windows into their label texts. The typed numbers are
 * parsed first, then the core's form parameters come from its four dimensions, and AL and
 * permeability are worked out through them. Each entry point builds a fresh AlToolTexts and
 * returns it only when every step succeeded, so a fault returns no texts at all. Where a step has
 * nothing to work on, the label gets "xxx" instead.
 */
#include "display/AlToolTexts.h"

#include "numbers/NumberText.h"

namespace torvik {

namespace {

// The four core dimensions as parsed floats, in the order CoreFormParameters takes them.
struct Dimensions {
    float outer;
    float inner;
    float height;
    float coating;
};

Checked<Dimensions> ReadDimensions(const CoreDimensionsText& core) {
    const auto outer = ParseSingle(core.outer);
    const auto inner = ParseSingle(core.inner);
    const auto height = ParseSingle(core.height);
    const auto coating = ParseSingle(core.coating);
    // The first field that does not parse, in the order outer, inner, height, coating, decides
    // which fault is returned.
    for (const auto* value : {&outer, &inner, &height, &coating}) {
        if (!*value) {
            return value->fault();
        }
    }
    return Dimensions{outer.value(), inner.value(), height.value(), coating.value()};
}

std::string Show(float value, std::string_view mask, std::string_view decimalSeparator) {
    return FormatNumber(value, mask, decimalSeparator);
}

void ShowForm(AlToolTexts& texts, const std::optional<FormParameters>& form,
              std::string_view decimalSeparator) {
    // Without form parameters all three form labels read "xxx", so none of them keeps a value from
    // an earlier core.
    if (!form) {
        texts.area = texts.path = texts.formFactor = std::string("xxx");
        return;
    }
    texts.area = Show(form->areaMm2, "###0.0", decimalSeparator);
    texts.path = Show(form->pathMm, "###0.0", decimalSeparator);
    texts.formFactor = Show(form->formFactorPerMm, "###0.0", decimalSeparator);
}

} // namespace

Checked<AlToolTexts> AlFromTestWinding(std::string_view turns, std::string_view inductanceUh,
                                       const CoreDimensionsText& core,
                                       std::string_view decimalSeparator) {
    const auto n = ParseSingle(turns);
    const auto l = ParseSingle(inductanceUh);
    const auto dimensions = ReadDimensions(core);
    // Any parse failure is reported as Overflow, whatever fault the parser gave.
    if (!n || !l || !dimensions) {
        return Fault::Overflow;
    }
    AlToolTexts texts;
    float al = 0.0F;
    // Zero turns gives no AL, so al stays 0, and that 0 is still passed to PermeabilityFromAl
    // below when the core has form parameters.
    if (n.value() == 0.0F) {
        texts.al = "xxx";
    } else {
        const auto value = AlFromTurns(n.value(), l.value());
        if (!value) {
            return value.fault();
        }
        al = value.value();
        texts.al = Show(al, "####0.0#", decimalSeparator);
    }
    const Dimensions& d = dimensions.value();
    const auto form = CoreFormParameters(d.outer, d.inner, d.height, d.coating);
    if (!form) {
        return form.fault();
    }
    ShowForm(texts, form.value(), decimalSeparator);
    // Without form parameters µi is shown as "xxx", while AL keeps its text.
    if (!form.value()) {
        texts.permeability = "xxx";
        return texts;
    }
    const auto mu = PermeabilityFromAl(al, form.value()->formFactorPerMm);
    if (!mu) {
        return mu.fault();
    }
    texts.permeability = Show(mu.value(), "###0.0", decimalSeparator);
    return texts;
}

Checked<AlToolTexts> AlFromPermeability(std::string_view permeability,
                                        const CoreDimensionsText& core,
                                        std::string_view decimalSeparator) {
    // Only blanks are trimmed, so "  125 " reads as 125 and a field of nothing but blanks counts
    // as empty below.
    const std::string trimmed = [&] {
        const auto first = permeability.find_first_not_of(' ');
        const auto last = permeability.find_last_not_of(' ');
        return first == std::string_view::npos
                   ? std::string()
                   : std::string(permeability.substr(first, last - first + 1));
    }();
    const auto mu = ParseSingle(trimmed);
    const auto dimensions = ReadDimensions(core);
    if (!mu || !dimensions) {
        return Fault::Overflow;
    }
    const Dimensions& d = dimensions.value();
    const auto form = CoreFormParameters(d.outer, d.inner, d.height, d.coating);
    if (!form) {
        return form.fault();
    }
    AlToolTexts texts;
    // Without a permeability there is nothing to work out the core for.
    const std::optional<FormParameters> valid = trimmed.empty() ? std::nullopt : form.value();
    ShowForm(texts, valid, decimalSeparator);
    if (!valid) {
        texts.al = "xxx";
        return texts;
    }
    // A permeability of 0 or below clears the AL label to an empty text rather than leaving it
    // unchanged.
    if (mu.value() > 0.0F) {
        const auto single = AlFromPermeabilityNumber(mu.value(), valid->formFactorPerMm);
        if (!single) {
            return single.fault();
        }
        texts.al = Show(single.value(), "#####0.0", decimalSeparator);
    } else {
        texts.al = std::string();
    }
    return texts;
}

} // namespace torvik
