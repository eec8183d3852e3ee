/*
 * Reads a family file's [family] section, one trait per row with the trait name in cell 0 and its
 * values after it, into a FamilyTraits and into the FamilyDefaults and FamilyView the caller
 * passes in. ReadFamilyTraits first rejects unnamed and unknown traits. It then has TraitReader
 * fetch each trait by name with a fixed value count, which turns a duplicate, a wrong count or a
 * missing required trait into a DataError at the offending line. The values are parsed and
 * cross-checked in a fixed order, and the first problem ends the read, so defaults and view may
 * already hold some fields when an error comes back.
 */
#include "catalog/FamilyFileSections.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace torvik {

namespace {

DataError At(int line, std::string message) {
    return DataErrorAt(line, std::move(message));
}

// The rows of [family] by trait name; a name may stand on several rows (range) or on none.
using TraitRows = std::multimap<std::string, const DataRow*>;

// Indexes a section's rows by trait name once, so every lookup below goes by name, not by position
// in the file. It keeps a reference to the section, so the section must outlive the reader.
class TraitReader {
public:
    explicit TraitReader(const DataSection& section)
        : section_(section) {
        for (const DataRow& row : section.rows) {
            // Rows of equal name keep their file order in the multimap, which optional relies on
            // to blame the later of two duplicate rows.
            rows_.emplace(row.cells.front(), &row);
        }
    }

    // Walks the multimap in alphabetical name order, so the error names the alphabetically first
    // unknown trait, not the first one in the file.
    std::optional<DataError> checkKnown(const std::vector<std::string_view>& known) const {
        for (const auto& [name, row] : rows_) {
            bool found = false;
            for (const auto k : known) {
                found = found || name == k;
            }
            if (!found) {
                return At(row->line, "unknown trait \"" + name + "\"");
            }
        }
        return std::nullopt;
    }

    // The cells of a trait that appears at most once; nothing when it is absent.
    DataResult<std::optional<std::vector<std::string>>> optional(std::string_view name,
                                                                 std::size_t cells) const {
        const auto [first, last] = rows_.equal_range(std::string(name));
        if (first == last) {
            return std::optional<std::vector<std::string>>();
        }
        // A trait given twice is an error even when both rows say the same; the error points at
        // the second row in file order.
        if (std::next(first) != last) {
            return At(std::next(first)->second->line,
                      "trait \"" + std::string(name) + "\" given twice");
        }
        const DataRow& row = *first->second;
        // The name takes cell 0, so a trait with n values has n + 1 cells: range_heading asks for
        // 3 values and so needs 4 cells.
        if (row.cells.size() != cells + 1) {
            return At(row.line, "trait \"" + std::string(name) + "\" wants " +
                                    std::to_string(cells) + " value(s)");
        }
        return std::optional(std::vector<std::string>(row.cells.begin() + 1, row.cells.end()));
    }

    DataResult<std::vector<std::string>> required(std::string_view name, std::size_t cells) const {
        auto found = optional(name, cells);
        // A duplicate or miscounted row is passed on unchanged; only absence becomes the "missing"
        // error, placed on the section's line because no row exists to point at.
        if (!found) {
            return found.error();
        }
        if (!found.value()) {
            return At(section_.line, "trait \"" + std::string(name) + "\" missing");
        }
        return *found.value();
    }

    // The line of a trait's row, or of the section when the trait is absent.
    int lineOf(std::string_view name) const {
        // With equal names, multimap::find may return any of them; the callers use this for
        // single-row traits, as an error location, or to test presence by comparing with the
        // section's line.
        const auto found = rows_.find(std::string(name));
        return found != rows_.end() ? found->second->line : section_.line;
    }

    // Every row of a repeatable trait such as range, in file order, with no cell-count check; the
    // callers check each row's cells themselves.
    std::vector<const DataRow*> all(std::string_view name) const {
        std::vector<const DataRow*> rows;
        const auto [first, last] = rows_.equal_range(std::string(name));
        for (auto it = first; it != last; ++it) {
            rows.push_back(it->second);
        }
        return rows;
    }

private:
    const DataSection& section_;
    TraitRows rows_;
};

// A string-table number is a non-negative integer, where 0 means no entry as in PageCaption; a
// negative or non-numeric cell gives nothing.
std::optional<int> Tag(std::string_view cell) {
    const auto tag = DataInteger(cell);
    return tag && *tag >= 0 ? tag : std::nullopt;
}

std::optional<DataError> ReadText(const TraitReader& traits, std::string_view name,
                                  std::string& target) {
    auto cells = traits.required(name, 1);
    if (!cells) {
        return cells.error();
    }
    target = cells.value().front();
    return std::nullopt;
}

// Like ReadText, this leaves target untouched when it fails.
std::optional<DataError> ReadTag(const TraitReader& traits, std::string_view name, int& target) {
    auto cells = traits.required(name, 1);
    if (!cells) {
        return cells.error();
    }
    const auto tag = Tag(cells.value().front());
    if (!tag) {
        return At(traits.lineOf(name),
                  "trait \"" + std::string(name) + "\" is not a string-table number");
    }
    target = *tag;
    return std::nullopt;
}

// Takes name, German text and tag from three cells in a row starting at first; the callers have
// already fixed the cell count, so only a bad tag makes it fail. A range row passes first = 1
// because its cells still include the name "range"; the other traits pass values already stripped
// of the name, so they use 0.
std::optional<PageCaption> Caption(const std::vector<std::string>& cells, std::size_t first) {
    const auto tag = Tag(cells[first + 2]);
    if (!tag) {
        return std::nullopt;
    }
    return PageCaption{cells[first], cells[first + 1], *tag};
}

} // namespace

DataResult<FamilyTraits> ReadFamilyTraits(const DataSection& section, FamilyDefaults& defaults,
                                          FamilyView& view) {
    // The defaults are written through these references as the read goes on, so a failed read can
    // leave them partly set.
    double& alDivisor = defaults.alDivisor;
    std::string& defaultSize = defaults.size;
    std::string& defaultMaterial = defaults.material;
    // Checked before TraitReader indexes the rows, so an unnamed row is reported at its own line
    // instead of as an unknown trait with an empty name.
    for (const DataRow& row : section.rows) {
        if (row.cells.front().empty()) {
            return At(row.line, "a trait without a name");
        }
    }
    const TraitReader traits(section);
    // A trait read below must also be listed here, or checkKnown rejects it as unknown; a listed
    // trait that nothing reads passes without effect.
    if (auto unknown = traits.checkKnown({"key",
                                          "tab_caption",
                                          "tab_tag",
                                          "tab_tooltip",
                                          "manufacturer",
                                          "manufacturer_tag",
                                          "al_unit",
                                          "control_prefix",
                                          "size_list",
                                          "material_list",
                                          "da_label",
                                          "di_label",
                                          "h_label",
                                          "da_unit_label",
                                          "di_unit_label",
                                          "h_unit_label",
                                          "al_label",
                                          "mu_label",
                                          "note_label",
                                          "da_tag",
                                          "di_tag",
                                          "size_caption_tag",
                                          "size_tooltip_tag",
                                          "material_tooltip_tag",
                                          "range_heading",
                                          "range",
                                          "range_unit",
                                          "application_label",
                                          "colour_code",
                                          "ordering_code",
                                          "note",
                                          "flux_form_constant",
                                          "flux_range_mhz",
                                          "reactance_gate",
                                          "al_tolerance_percent",
                                          "al_tolerance_tag",
                                          "permeability_data",
                                          "permeability_maker",
                                          "default_size",
                                          "default_material"})) {
        return *unknown;
    }
    FamilyTraits out;
    PageControls& controls = view.controls;
    // Required one-value texts, read in this order; the first missing or miscounted one stops the
    // read, with the targets before it already filled.
    const std::pair<std::string_view, std::string*> texts[] = {
        {"key", &out.key},
        {"tab_caption", &view.tabCaption},
        {"manufacturer", &view.manufacturer},
        {"control_prefix", &controls.prefix},
        {"size_list", &controls.sizeList},
        {"material_list", &controls.materialList},
        {"da_label", &controls.outerDiameter},
        {"di_label", &controls.innerDiameter},
        {"h_label", &controls.height},
        {"da_unit_label", &controls.outerDiameterUnit},
        {"di_unit_label", &controls.innerDiameterUnit},
        {"h_unit_label", &controls.heightUnit},
        {"al_label", &controls.al},
        {"mu_label", &controls.initialPermeability},
        {"note_label", &controls.note},
        {"default_size", &defaultSize},
        {"default_material", &defaultMaterial},
    };
    for (const auto& [name, target] : texts) {
        if (auto error = ReadText(traits, name, *target)) {
            return *error;
        }
    }
    // Required one-value string-table numbers; each must parse as a non-negative integer.
    const std::pair<std::string_view, int*> tags[] = {
        {"tab_tag", &view.tabTag},
        {"manufacturer_tag", &view.manufacturerTag},
        {"da_tag", &controls.outerDiameterTag},
        {"di_tag", &controls.innerDiameterTag},
        {"size_caption_tag", &controls.sizeCaptionTag},
        {"size_tooltip_tag", &controls.sizeToolTipTag},
        {"material_tooltip_tag", &controls.materialToolTipTag},
    };
    for (const auto& [name, target] : tags) {
        if (auto error = ReadTag(traits, name, *target)) {
            return *error;
        }
    }
    // Checked only after every required text and tag is present, so a file that also lacks other
    // traits reports the missing trait first.
    if (out.key.empty()) {
        return At(traits.lineOf("key"), "the family key is empty");
    }

    // An absent trait leaves its target unchanged: the fresh out keeps an empty pattern, while the
    // view fields keep whatever the caller passed in.
    const std::pair<std::string_view, std::string*> optionalTexts[] = {
        {"tab_tooltip", &view.tabToolTip},
        {"application_label", &controls.applicationLabel},
        {"ordering_code", &out.orderingCodePattern},
    };
    for (const auto& [name, target] : optionalTexts) {
        auto cells = traits.optional(name, 1);
        if (!cells) {
            return cells.error();
        }
        if (cells.value()) {
            *target = cells.value()->front();
        }
    }

    auto alUnit = traits.required("al_unit", 1);
    if (!alUnit) {
        return alUnit.error();
    }
    // The unit decides the divisor that turns the AL entries into nH/N². 1 µH per 100 turns is
    // 1000 nH over 10000 turns², or 0.1 nH/N², so an entry of 48 becomes 48 / 10 = 4.8 nH/N².
    if (alUnit.value().front() == "nH/N²") {
        alDivisor = 1.0;
    } else if (alUnit.value().front() == "µH/100 turns") {
        alDivisor = 10.0;
    } else {
        return At(traits.lineOf("al_unit"), "al_unit is \"nH/N²\" or \"µH/100 turns\"");
    }

    // The heading is three values: name, caption and tag. optional has already fixed the count, so
    // only the tag can fail to parse here.
    auto heading = traits.optional("range_heading", 3);
    if (!heading) {
        return heading.error();
    }
    if (heading.value()) {
        controls.rangeHeading = Caption(*heading.value(), 0);
        if (!controls.rangeHeading) {
            return At(traits.lineOf("range_heading"), "range_heading: name, caption, tag");
        }
    }
    // range may repeat, one row per frequency range, kept in file order. Each row is the name plus
    // four cells, so its caption starts at cell 1 and its value label is cell 4.
    for (const DataRow* row : traits.all("range")) {
        if (row->cells.size() != 5) {
            return At(row->line, "range: name, caption, tag, value label");
        }
        const auto caption = Caption(row->cells, 1);
        if (!caption) {
            return At(row->line, "range: the tag is not a string-table number");
        }
        controls.ranges.push_back({*caption, row->cells[4]});
    }
    // Two values, the control name and its fixed text, taken with no further check.
    auto rangeUnit = traits.optional("range_unit", 2);
    if (!rangeUnit) {
        return rangeUnit.error();
    }
    if (rangeUnit.value()) {
        controls.rangeUnit = FixedLabel{(*rangeUnit.value())[0], (*rangeUnit.value())[1]};
    }
    // Five values: a caption (name, German text, tag) followed by the names of the upper and lower
    // colour controls.
    auto colours = traits.optional("colour_code", 5);
    if (!colours) {
        return colours.error();
    }
    if (colours.value()) {
        const auto caption = Caption(*colours.value(), 0);
        if (!caption) {
            return At(traits.lineOf("colour_code"),
                      "colour_code: name, caption, tag, upper label, lower label");
        }
        controls.colourCode =
            ColourCodeControls{*caption, (*colours.value())[3], (*colours.value())[4]};
    }

    auto note = traits.required("note", 1);
    if (!note) {
        return note.error();
    }
    // EnumValue maps the word to the enum's integer; any other word makes it return nothing, which
    // the check below reports.
    const auto noteKind =
        EnumValue(note.value().front(), {{"availability", int(NoteKind::Availability)},
                                         {"ordering-code", int(NoteKind::OrderingCode)},
                                         {"blank-line", int(NoteKind::BlankLine)},
                                         {"order-number", int(NoteKind::OrderNumber)}});
    if (!noteKind) {
        return At(traits.lineOf("note"),
                  "note is availability, ordering-code, blank-line or order-number");
    }
    out.note = static_cast<NoteKind>(*noteKind);
    // This depends on ordering_code having been read in the optional-text loop above; moved before
    // that loop, it would reject every ordering-code family.
    if (out.note == NoteKind::OrderingCode && out.orderingCodePattern.empty()) {
        return At(traits.lineOf("note"), "an ordering-code note needs the ordering_code pattern");
    }

    auto gate = traits.required("reactance_gate", 1);
    if (!gate) {
        return gate.error();
    }
    const auto gateKind = EnumValue(gate.value().front(), {{"al", int(ReactanceGate::Al)},
                                                           {"turns", int(ReactanceGate::Turns)}});
    if (!gateKind) {
        return At(traits.lineOf("reactance_gate"), "reactance_gate is al or turns");
    }
    out.reactanceGate = static_cast<ReactanceGate>(*gateKind);

    // Two values: a percentage strictly between 0 and 100, so 0 and 100 themselves fail, and a
    // source text that must not be empty.
    auto tolerance = traits.optional("al_tolerance_percent", 2);
    if (!tolerance) {
        return tolerance.error();
    }
    if (tolerance.value()) {
        const auto& cells = *tolerance.value();
        const auto percent = DataNumber(cells[0]);
        if (!percent || *percent <= 0.0 || *percent >= 100.0 || cells[1].empty()) {
            return At(traits.lineOf("al_tolerance_percent"),
                      "al_tolerance_percent is a percentage between 0 and 100 and its source");
        }
        out.alTolerance = AlTolerance{*percent, cells[1]};
        // lineOf gives the section's own line when the trait is absent, so a different line means
        // al_tolerance_tag was given. Without it, sourceTag keeps the AlTolerance default.
        if (traits.lineOf("al_tolerance_tag") != section.line) {
            if (auto error = ReadTag(traits, "al_tolerance_tag", out.alTolerance.sourceTag)) {
                return *error;
            }
        }
    } else if (traits.lineOf("al_tolerance_tag") != section.line) {
        // A tag with no tolerance for it to describe is an error instead of being ignored.
        return At(traits.lineOf("al_tolerance_tag"), "al_tolerance_tag without a tolerance");
    }

    auto permeability = traits.optional("permeability_data", 1);
    if (!permeability) {
        return permeability.error();
    }
    // Without permeability_data, permeabilityData keeps the FamilyTraits default, and the maker
    // check below tests that default.
    if (permeability.value()) {
        const auto kind = EnumValue(permeability.value()->front(),
                                    {{"none", int(PermeabilityData::None)},
                                     {"ferrite", int(PermeabilityData::Ferrite)},
                                     {"iron-powder", int(PermeabilityData::IronPowder)}});
        if (!kind) {
            return At(traits.lineOf("permeability_data"),
                      "permeability_data is none, ferrite or iron-powder");
        }
        out.permeabilityData = static_cast<PermeabilityData>(*kind);
    }
    auto maker = traits.optional("permeability_maker", 1);
    if (!maker) {
        return maker.error();
    }
    if (maker.value()) {
        out.permeabilityMaker = maker.value()->front();
    }
    // A ferrite family's materials find their tables by maker and name: without the maker they
    // would find none, and only a ferrite family has tables to find.
    if ((out.permeabilityData == PermeabilityData::Ferrite) == out.permeabilityMaker.empty()) {
        // Reached in two cases: a ferrite family with no maker, or a family of another kind that
        // has one. The error points at the maker row when it was given, else at permeability_data,
        // or at the section when that is absent too.
        return At(traits.lineOf(maker.value() ? "permeability_maker" : "permeability_data"),
                  "permeability_maker names the maker of a ferrite family's tables, and is "
                  "given for a ferrite family only");
    }

    auto formConstant = traits.optional("flux_form_constant", 1);
    if (!formConstant) {
        return formConstant.error();
    }
    // optional has already rejected a second form constant, but the range is fetched with all so
    // its row count can be checked here. The test fails when either trait comes without the other,
    // or when the range is given more than once.
    const auto fluxRange = traits.all("flux_range_mhz");
    if (formConstant.value().has_value() != !fluxRange.empty() || fluxRange.size() > 1) {
        return At(traits.lineOf("flux_form_constant"),
                  "flux_form_constant and flux_range_mhz come together, once each");
    }
    if (formConstant.value()) {
        FluxCheck flux;
        const auto k = DataNumber(formConstant.value()->front());
        if (!k || *k <= 0.0) {
            return At(traits.lineOf("flux_form_constant"),
                      "flux_form_constant is a positive number");
        }
        flux.formConstant = *k;
        const DataRow& range = *fluxRange.front();
        // The range is either the single word material, which sets materialRange, or two numbers,
        // low and high, in MHz.
        if (range.cells.size() == 2 && range.cells[1] == "material") {
            flux.materialRange = true;
        } else {
            std::optional<double> low;
            std::optional<double> high;
            if (range.cells.size() == 3) {
                low = DataNumber(range.cells[1]);
                high = DataNumber(range.cells[2]);
            }
            // A row of any other length leaves low and high empty and ends here; equal bounds,
            // such as 10 and 10, pass.
            if (!low || !high || *low > *high) {
                return At(range.line, "flux_range_mhz is \"material\" or two numbers, low first");
            }
            flux.lowMHz = *low;
            flux.highMHz = *high;
        }
        out.fluxCheck = flux;
    }
    return out;
}

} // namespace torvik
