#include "formulas/AlPermeability.h"

#include "numbers/NumberText.h"

#include <cmath>

namespace torvik {

namespace {

constexpr double kPi = 3.14159265358979;

// An empty field reads as 0; values are held in single precision.
Checked<float> ReadSingle(std::string_view text) {
    const auto value = ParseInput(text.empty() ? std::string_view("0") : text);
    if (!value) {
        return value.fault();
    }
    return ToSingle(value.value());
}

struct Dimensions {
    float outer;
    float inner;
    float height;
    float coating;
};

Checked<Dimensions> ReadDimensions(const CoreDimensionsText& core) {
    const auto outer = ReadSingle(core.outer);
    const auto inner = ReadSingle(core.inner);
    const auto height = ReadSingle(core.height);
    const auto coating = ReadSingle(core.coating);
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
    if (!form) {
        texts.area = texts.path = texts.formFactor = std::string("xxx");
        return;
    }
    texts.area = Show(form->areaMm2, "###0.0", decimalSeparator);
    texts.path = Show(form->pathMm, "###0.0", decimalSeparator);
    texts.formFactor = Show(form->formFactorPerMm, "###0.0", decimalSeparator);
}

} // namespace

Checked<std::optional<FormParameters>> CoreFormParameters(double outerMm, double innerMm,
                                                          double heightMm, double coatingMm) {
    const double outer = outerMm - 2.0 * coatingMm;
    const double inner = innerMm + 2.0 * coatingMm;
    const double height = heightMm - 2.0 * coatingMm;
    if (!(outer > 0.0 && inner > 0.0 && outer > inner && height > 0.0)) {
        return std::optional<FormParameters>{};
    }
    const double ratio = outer / inner;
    const double logRatio = std::log(ratio);
    const auto path = Divide(kPi * outer * logRatio, ratio - 1.0);
    const auto area = Divide(height * outer * logRatio * logRatio, 2.0 * (ratio - 1.0));
    if (!path || !area) {
        return Fault::InvalidOperation;
    }
    const auto formFactor = Divide(path.value(), area.value());
    const auto pathSingle = ToSingle(path.value());
    const auto areaSingle = ToSingle(area.value());
    if (!formFactor || !pathSingle || !areaSingle) {
        return Fault::Overflow;
    }
    const auto formSingle = ToSingle(formFactor.value());
    if (!formSingle) {
        return formSingle.fault();
    }
    return std::optional<FormParameters>{
        FormParameters{areaSingle.value(), pathSingle.value(), formSingle.value()}};
}

Checked<AlToolTexts> AlFromTestWinding(std::string_view turns, std::string_view inductanceUh,
                                       const CoreDimensionsText& core,
                                       std::string_view decimalSeparator) {
    const auto n = ReadSingle(turns);
    const auto l = ReadSingle(inductanceUh);
    const auto dimensions = ReadDimensions(core);
    if (!n || !l || !dimensions) {
        return Fault::Overflow;
    }
    AlToolTexts texts;
    float al = 0.0F;
    if (n.value() == 0.0F) {
        texts.al = "xxx";
    } else {
        const auto value = ToSingle(static_cast<double>(l.value()) /
                                    (static_cast<double>(n.value()) * n.value()) * 1000.0);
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
    if (!form.value()) {
        texts.permeability = "xxx";
        return texts;
    }
    const auto mu = ToSingle(static_cast<double>(al) * 2.5 * form.value()->formFactorPerMm / kPi);
    if (!mu) {
        return mu.fault();
    }
    texts.permeability = Show(mu.value(), "###0.0", decimalSeparator);
    return texts;
}

Checked<AlToolTexts> AlFromPermeability(std::string_view permeability,
                                        const CoreDimensionsText& core,
                                        std::string_view decimalSeparator) {
    const std::string trimmed = [&] {
        const auto first = permeability.find_first_not_of(' ');
        const auto last = permeability.find_last_not_of(' ');
        return first == std::string_view::npos
                   ? std::string()
                   : std::string(permeability.substr(first, last - first + 1));
    }();
    const auto mu = ReadSingle(trimmed);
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
    if (mu.value() > 0.0F) {
        // k is the µi that gives an AL of 1 nH/N².
        const double k = valid->formFactorPerMm * 2.5 / kPi;
        const auto al = Divide(static_cast<double>(mu.value()), k);
        const auto single = al ? ToSingle(al.value()) : Checked<float>(al.fault());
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
