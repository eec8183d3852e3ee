#include "catalog/FamilyFile.h"

#include "catalog/FamilyFileSections.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace torvik {

namespace {

// Shortens DataErrorAt so that each failure can be returned in one expression; the DataError
// converts into whichever DataResult or optional the reader returns.
DataError At(int line, std::string message) {
    return DataErrorAt(line, std::move(message));
}

// Turns every comma into a point before DataNumber, so the maker's "0,5" and "0.5" both read as
// 0.5.
std::optional<double> LocaleFreeNumber(std::string_view text) {
    std::string copy(text);
    for (char& c : copy) {
        if (c == ',') {
            c = '.';
        }
    }
    return DataNumber(copy);
}

// Gives the indices of the named columns in the order of names, so c[0] is the first name's
// column. It fails at the header line on the first name that is missing. It then checks that every
// row has as many cells as the header, which is what lets the readers index row.cells with these
// positions without further bounds tests.
DataResult<std::vector<std::size_t>> Columns(const DataSection& section,
                                             const std::vector<std::string_view>& names) {
    std::vector<std::size_t> positions;
    for (const auto name : names) {
        const auto position = section.column(name);
        if (!position) {
            return At(section.line,
                      "[" + section.name + "] has no column \"" + std::string(name) + "\"");
        }
        positions.push_back(*position);
    }
    for (const DataRow& row : section.rows) {
        if (row.cells.size() != section.columns.size()) {
            return At(row.line, "the row has " + std::to_string(row.cells.size()) +
                                    " cells, the header " + std::to_string(section.columns.size()));
        }
    }
    return positions;
}

bool HasColumn(const DataSection& section, std::string_view name) {
    return section.column(name).has_value();
}

// A column the reader does not know would be ignored: refuse it, and a name given twice.
std::optional<DataError> UnknownColumn(const DataSection& section,
                                       std::initializer_list<std::string_view> known,
                                       std::string_view knownPrefix = {}) {
    // A column is accepted when it starts with a non-empty knownPrefix or equals one of the known
    // names; with an empty prefix only exact names count.
    for (std::size_t i = 0; i < section.columns.size(); ++i) {
        const std::string& name = section.columns[i];
        bool listed = !knownPrefix.empty() && name.starts_with(knownPrefix);
        for (const auto k : known) {
            listed = listed || name == k;
        }
        if (!listed) {
            return At(section.line,
                      "[" + section.name + "] has an unknown column \"" + name + "\"");
        }
        // The lookup by name yields a single position; where that is not i, the same name also
        // stands at another position, so the header repeats it.
        if (section.column(name) != i) {
            return At(section.line, "[" + section.name + "] has the column \"" + name + "\" twice");
        }
    }
    return std::nullopt;
}

// Needs seven columns: name, the millimetre and the inch dimensions. ae_cm2, ve_cm3, ordering_code
// and order_number are optional.
DataResult<std::vector<CoreSize>> ReadSizes(const DataSection& section) {
    if (auto unknown =
            UnknownColumn(section, {"name", "da_mm", "di_mm", "h_mm", "da_in", "di_in", "h_in",
                                    "ae_cm2", "ve_cm3", "ordering_code", "order_number"})) {
        return *unknown;
    }
    auto columns = Columns(section, {"name", "da_mm", "di_mm", "h_mm", "da_in", "di_in", "h_in"});
    if (!columns) {
        return columns.error();
    }
    // One of ae_cm2 and ve_cm3 is enough to ask Columns for both, so a file with only one of them
    // fails on the missing one instead of using half a catalog path.
    const bool magnetic = HasColumn(section, "ae_cm2") || HasColumn(section, "ve_cm3");
    auto pathColumns = magnetic ? Columns(section, {"ae_cm2", "ve_cm3"})
                                : DataResult<std::vector<std::size_t>>(std::vector<std::size_t>{});
    if (!pathColumns) {
        return pathColumns.error();
    }
    const auto code = section.column("ordering_code");
    const auto order = section.column("order_number");
    const auto& c = columns.value();

    std::vector<CoreSize> sizes;
    for (const DataRow& row : section.rows) {
        CoreSize size;
        size.name = row.cells[c[0]];
        double* const values[] = {&size.millimetres.outerDiameterMm,
                                  &size.millimetres.innerDiameterMm, &size.millimetres.heightMm};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto value = DataNumber(row.cells[c[i + 1]]);
            if (!value) {
                return At(row.line, "\"" + row.cells[c[i + 1]] + "\" is not a number");
            }
            *values[i] = *value;
        }
        // The checks are written as negated comparisons so that a NaN dimension fails them too,
        // where a plain "<=" test would let it through.
        const CoreDimensions& mm = size.millimetres;
        if (size.name.empty() || !(mm.outerDiameterMm > mm.innerDiameterMm) ||
            !(mm.innerDiameterMm > 0.0) || !(mm.heightMm > 0.0)) {
            return At(row.line, "a size needs a name, Da > Di > 0 and h > 0");
        }
        size.inches = {row.cells[c[4]], row.cells[c[5]], row.cells[c[6]]};
        if (magnetic) {
            const auto area = DataNumber(row.cells[pathColumns.value()[0]]);
            const auto volume = DataNumber(row.cells[pathColumns.value()[1]]);
            if (!area || !volume || *area <= 0.0 || *volume <= 0.0) {
                return At(row.line, "Ae and Ve are positive numbers");
            }
            // le is derived as Ve/Ae, for example Ae 0.5 cm² and Ve 2.0 cm³ give le 4.0 cm;
            // fromCatalog is set true.
            size.path = {*area, *volume / *area, *volume, true};
        } else {
            size.path = DerivedMagneticPath(mm);
        }
        // Dimensions or Ae and Ve far out of scale can give a path that is no number.
        const MagneticPath& path = size.path;
        // Summing the three before isfinite catches an infinite part in one test; the sign checks
        // before it reject zero, negative and NaN parts.
        if (!(path.areaCm2 > 0.0 && path.lengthCm > 0.0 && path.volumeCm3 > 0.0) ||
            !std::isfinite(path.areaCm2 + path.lengthCm + path.volumeCm3)) {
            return At(row.line, "Ae, le and Ve come out as positive numbers");
        }
        if (code) {
            size.orderingCode = row.cells[*code];
        }
        if (order) {
            size.orderNumber = row.cells[*order];
        }
        // A size name may occur only once, because the [al] rows and the default size are matched
        // by name and order.
        for (const CoreSize& earlier : sizes) {
            if (earlier.name == size.name) {
                return At(row.line, "size \"" + size.name + "\" listed twice");
            }
        }
        sizes.push_back(std::move(size));
    }
    if (sizes.empty()) {
        return At(section.line, "a family needs at least one size");
    }
    return sizes;
}

// Accepts "face" or "#" with exactly six lower-case hex digits; upper-case digits and any other
// length give nothing. For example "#ff8000" builds 0xFF8000, which splits into red 255, green 128
// and blue 0.
std::optional<SwatchColour> Swatch(std::string_view text) {
    if (text == "face") {
        return SwatchColour::ButtonFace();
    }
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text.substr(1)) {
        value <<= 4U;
        if (c >= '0' && c <= '9') {
            value |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<unsigned>(c - 'a' + 10);
        } else {
            return std::nullopt;
        }
    }
    return SwatchColour::FromRgb(static_cast<std::uint8_t>(value >> 16U),
                                 static_cast<std::uint8_t>((value >> 8U) & 0xFFU),
                                 static_cast<std::uint8_t>(value & 0xFFU));
}

// rangeCount is the number of range controls on the family's page. The material table must have
// exactly that many columns whose names start with "range", and it reads them in header order, so
// frequencyRanges[i] belongs to the page's i-th range.
DataResult<std::vector<CoreMaterial>> ReadMaterials(const DataSection& section,
                                                    std::size_t rangeCount) {
    if (auto unknown = UnknownColumn(section,
                                     {"name", "mu_i", "loss_model", "colour_upper", "colour_lower",
                                      "code_number", "application_de", "application_en"},
                                     "range")) {
        return *unknown;
    }
    auto columns = Columns(section, {"name", "mu_i", "loss_model"});
    if (!columns) {
        return columns.error();
    }
    std::vector<std::size_t> ranges;
    for (std::size_t i = 0; i < section.columns.size(); ++i) {
        if (section.columns[i].starts_with("range")) {
            ranges.push_back(i);
        }
    }
    if (ranges.size() != rangeCount) {
        return At(section.line, "the page shows " + std::to_string(rangeCount) +
                                    " range(s), the materials have " +
                                    std::to_string(ranges.size()));
    }
    const auto upper = section.column("colour_upper");
    const auto lower = section.column("colour_lower");
    const auto codeNumber = section.column("code_number");
    const auto german = section.column("application_de");
    const auto english = section.column("application_en");
    // Half of a pair would leave one of the two labels or texts empty, so both colour columns or
    // neither, and both application columns or neither.
    if (upper.has_value() != lower.has_value() || german.has_value() != english.has_value()) {
        return At(section.line, "colour_upper/colour_lower and application_de/application_en "
                                "come in pairs");
    }
    const auto& c = columns.value();

    std::vector<CoreMaterial> materials;
    for (const DataRow& row : section.rows) {
        CoreMaterial material;
        material.name = row.cells[c[0]];
        const auto mu = DataNumber(row.cells[c[1]]);
        if (material.name.empty() || !mu || *mu <= 0.0) {
            return At(row.line, "a material needs a name and a positive µi");
        }
        material.initialPermeability = *mu;
        for (const std::size_t column : ranges) {
            const auto range = ParseFrequencyRangeText(row.cells[column]);
            if (!range) {
                return At(row.line, "\"" + row.cells[column] + "\" is not a frequency range");
            }
            material.frequencyRanges.push_back(*range);
        }
        if (upper) {
            const auto first = Swatch(row.cells[*upper]);
            const auto second = Swatch(row.cells[*lower]);
            if (!first || !second) {
                return At(row.line, "a colour is \"face\" or \"#rrggbb\"");
            }
            material.colours = ColourCode{*first, *second};
        }
        if (codeNumber) {
            const auto number = DataInteger(row.cells[*codeNumber]);
            // A negative code number is refused, so an absent column's 0 is the only way to reach
            // a value below 1 other than an explicit 0.
            if (!number || *number < 0) {
                return At(row.line, "the code number is a whole number");
            }
            material.orderingCodeNumber = *number;
        }
        if (german) {
            material.applicationGerman = row.cells[*german];
            material.applicationEnglish = row.cells[*english];
        }
        // The keyword is mapped through its int value and cast back, so the four texts here must
        // stay in step with the LossModel enumerators.
        const auto model =
            EnumValue(row.cells[c[2]], {{"none", int(LossModel::None)},
                                        {"ft-gauss", int(LossModel::FtGauss)},
                                        {"ft-kilogauss", int(LossModel::FtKilogauss)},
                                        {"iron-powder", int(LossModel::IronPowder)}});
        if (!model) {
            return At(row.line, "loss_model is none, ft-gauss, ft-kilogauss or iron-powder");
        }
        material.lossModel = static_cast<LossModel>(*model);
        // The name must be unique, because [loss], [al_tolerance] and the [al] header find
        // materials by name.
        for (const CoreMaterial& earlier : materials) {
            if (earlier.name == material.name) {
                return At(row.line, "material \"" + material.name + "\" listed twice");
            }
        }
        materials.push_back(std::move(material));
    }
    if (materials.empty()) {
        return At(section.line, "a family needs at least one material");
    }
    return materials;
}

// Only the two FT models read the six band coefficients; None and IronPowder ignore lossBands.
bool UsesBands(LossModel model) {
    return model == LossModel::FtGauss || model == LossModel::FtKilogauss;
}

std::optional<DataError> ReadLoss(const DataSection* section,
                                  std::vector<CoreMaterial>& materials) {
    std::vector<std::array<bool, kLossBandCount>> given(materials.size());
    if (section != nullptr) {
        auto columns = Columns(*section, {"material", "band", "a", "b", "c"});
        if (!columns) {
            return columns.error();
        }
        const auto& c = columns.value();
        for (const DataRow& row : section->rows) {
            std::size_t m = 0;
            // A linear search by name; m ends at materials.size() when the name is not listed,
            // which the check below turns into an error before materials[m] is used.
            while (m < materials.size() && materials[m].name != row.cells[c[0]]) {
                ++m;
            }
            const auto band = DataInteger(row.cells[c[1]]);
            const auto a = DataNumber(row.cells[c[2]]);
            const auto b = DataNumber(row.cells[c[3]]);
            const auto exponent = DataNumber(row.cells[c[4]]);
            if (m == materials.size() || !UsesBands(materials[m].lossModel)) {
                return At(row.line, "coefficients for a material without a band loss model");
            }
            if (!band || *band < 0 || *band >= kLossBandCount || !a || !b || !exponent) {
                return At(row.line, "band 0 to 5 and three numbers");
            }
            const auto index = static_cast<std::size_t>(*band);
            if (given[m][index]) {
                return At(row.line, "band given twice");
            }
            given[m][index] = true;
            materials[m].lossBands[index] = {*a, *b, *exponent};
        }
    }
    for (std::size_t m = 0; m < materials.size(); ++m) {
        if (!UsesBands(materials[m].lossModel)) {
            continue;
        }
        for (const bool band : given[m]) {
            if (!band) {
                return At(section != nullptr ? section->line : 0,
                          "material \"" + materials[m].name + "\" lacks loss bands");
            }
        }
    }
    return std::nullopt;
}

// The header must be one size column followed by the materials' names in the order of [materials].
// The first header cell is not checked by name. Error messages count columns from 1, so material m
// stands in column m+2. The rows must follow [sizes] exactly, each starting with its size's name.
// An entry may be 0, which stands for a size not made in that material, but never negative.
DataResult<std::vector<std::vector<double>>>
ReadAlTable(const DataSection& section, const std::vector<CoreSize>& sizes,
            const std::vector<CoreMaterial>& materials) {
    if (section.columns.size() != materials.size() + 1) {
        return At(section.line, "[al] needs a size column and one column per material");
    }
    for (std::size_t m = 0; m < materials.size(); ++m) {
        if (section.columns[m + 1] != materials[m].name) {
            return At(section.line, "[al] column " + std::to_string(m + 2) + " is \"" +
                                        section.columns[m + 1] + "\", the material \"" +
                                        materials[m].name + "\"");
        }
    }
    if (section.rows.size() != sizes.size()) {
        return At(section.line, "[al] needs one row per size, in the order of [sizes]");
    }
    std::vector<std::vector<double>> table;
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const DataRow& row = section.rows[s];
        if (row.cells.size() != section.columns.size() || row.cells.front() != sizes[s].name) {
            return At(row.line, "the row of size \"" + sizes[s].name + "\" expected here");
        }
        std::vector<double> entries;
        for (std::size_t m = 1; m < row.cells.size(); ++m) {
            const auto value = DataNumber(row.cells[m]);
            if (!value || *value < 0.0) {
                return At(row.line, "\"" + row.cells[m] + "\" is not an AL (0: not made)");
            }
            entries.push_back(*value);
        }
        table.push_back(std::move(entries));
    }
    return table;
}

// Returns the index of the first item with that name, or -1 when there is none; ReadFamilyFile
// treats -1 as an error.
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// "-" gives a range with its text but known false. At most one unit suffix is stripped, and it
// sets the scale to MHz, with 1 when none is given. "..." is tried before " - ". For example
// "0...400 KHz" loses " KHz" for a scale of 1e-3 and splits into 0 and 400, so the range is 0 to
// 0.4 MHz; "0,5...5" gives 0.5 to 5 MHz.
std::optional<FrequencyRange> ParseFrequencyRangeText(std::string_view text) {
    FrequencyRange range;
    range.text = std::string(text);
    if (text == "-") {
        return range;
    }
    double scale = 1.0;
    std::string_view numbers = text;
    for (const auto& [suffix, factor] :
         {std::pair<std::string_view, double>{" kHz", 1e-3}, {" KHz", 1e-3}, {" MHz", 1.0}}) {
        if (numbers.ends_with(suffix)) {
            numbers.remove_suffix(suffix.size());
            scale = factor;
            break;
        }
    }
    for (const std::string_view separator : {std::string_view("..."), std::string_view(" - ")}) {
        const auto at = numbers.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        const auto low = LocaleFreeNumber(numbers.substr(0, at));
        const auto high = LocaleFreeNumber(numbers.substr(at + separator.size()));
        // A negative low or a low above the high refuses the text; equal ends are accepted.
        if (!low || !high || *low < 0.0 || *low > *high) {
            return std::nullopt;
        }
        range.known = true;
        range.lowMHz = *low * scale;
        range.highMHz = *high * scale;
        return range;
    }
    // Neither separator was found, so the text has no shape this reader knows.
    return std::nullopt;
}

// Works in millimetres and converts at the end: le is divided by 10 to give cm and Ae by 100 to
// give cm². For example Da 20, Di 10 and H 5 give le = π·10/ln 2/10 ≈ 4.53 cm, Ae = 5·10/2/100 =
// 0.25 cm² and Ve ≈ 1.13 cm³. fromCatalog keeps its default, false.
MagneticPath DerivedMagneticPath(const CoreDimensions& mm) {
    const double da = mm.outerDiameterMm;
    const double di = mm.innerDiameterMm;
    MagneticPath path;
    path.lengthCm = std::numbers::pi * (da - di) / std::log(da / di) / 10.0;
    path.areaCm2 = mm.heightMm * (da - di) / 2.0 / 100.0;
    path.volumeCm3 = path.lengthCm * path.areaCm2;
    return path;
}

// The [al_tolerance] section is optional. Each row gives one listed material its own tolerance,
// which must lie strictly between 0 and 100 percent and name a source. A material may get at most
// one. When the optional source_tag column is present, every row needs a non-negative integer
// there; without the column, sourceTag stays 0.
std::optional<DataError> ReadMaterialTolerances(const DataSection* section,
                                                std::vector<CoreMaterial>& materials) {
    if (section == nullptr) {
        return std::nullopt;
    }
    auto columns = Columns(*section, {"material", "percent", "source"});
    if (!columns) {
        return columns.error();
    }
    const auto& c = columns.value();
    const auto tagColumn = section->column("source_tag");
    for (const DataRow& row : section->rows) {
        auto material =
            std::find_if(materials.begin(), materials.end(),
                         [&](const CoreMaterial& m) { return m.name == row.cells[c[0]]; });
        const auto percent = DataNumber(row.cells[c[1]]);
        if (material == materials.end()) {
            return At(row.line, "a tolerance for a material that is not listed");
        }
        if (!percent || !(*percent > 0.0 && *percent < 100.0) || row.cells[c[2]].empty()) {
            return At(row.line, "a tolerance is a percentage between 0 and 100 with its source");
        }
        if (material->alTolerance) {
            return At(row.line, "tolerance given twice");
        }
        material->alTolerance = AlTolerance{*percent, row.cells[c[2]]};
        if (tagColumn) {
            const auto tag = DataInteger(row.cells[*tagColumn]);
            if (!tag || *tag < 0) {
                return At(row.line, "source_tag is a string-table number");
            }
            material->alTolerance->sourceTag = *tag;
        }
    }
    return std::nullopt;
}

DataResult<FamilyData> ReadFamilyFile(std::string_view text) {
    auto parsed = ParseDataFile(text);
    if (!parsed) {
        return parsed.error();
    }
    const DataFile& file = parsed.value();
    // A section the reader does not know, or one given twice, would be ignored: refuse it.
    for (std::size_t i = 0; i < file.sections.size(); ++i) {
        const DataSection& section = file.sections[i];
        bool known = false;
        for (const std::string_view name :
             {"family", "sizes", "materials", "loss", "al_tolerance", "al"}) {
            known = known || section.name == name;
        }
        if (!known) {
            return At(section.line, "unknown section [" + section.name + "]");
        }
        // The section lookup by name yields one section; where it is not this one, another section
        // carries the same name.
        if (file.section(section.name) != &section) {
            return At(section.line, "section [" + section.name + "] given twice");
        }
    }
    // loss and al_tolerance may be left out; the other four are required, which is what lets the
    // dereferences of file.section below go unchecked.
    for (const std::string_view name : {"family", "sizes", "materials", "al"}) {
        if (file.section(name) == nullptr) {
            return At(0, "the file has no [" + std::string(name) + "] section");
        }
    }
    // The traits come first because ReadFamilyTraits fills family.view and defaults. The materials
    // then need the view's range count, and the loss, tolerance and AL readers need the sizes and
    // materials already read.
    FamilyData family;
    FamilyDefaults defaults;
    auto traits = ReadFamilyTraits(*file.section("family"), defaults, family.view);
    if (!traits) {
        return traits.error();
    }
    family.traits = std::move(traits).value();
    auto sizes = ReadSizes(*file.section("sizes"));
    if (!sizes) {
        return sizes.error();
    }
    family.sizes = std::move(sizes).value();
    auto materials = ReadMaterials(*file.section("materials"), family.view.controls.ranges.size());
    if (!materials) {
        return materials.error();
    }
    family.materials = std::move(materials).value();
    if (auto error = ReadLoss(file.section("loss"), family.materials)) {
        return *error;
    }
    if (auto error = ReadMaterialTolerances(file.section("al_tolerance"), family.materials)) {
        return *error;
    }
    auto al = ReadAlTable(*file.section("al"), family.sizes, family.materials);
    if (!al) {
        return al.error();
    }
    family.alTable = std::move(al).value();

    // The defaults are only names until here; they become indices into the vectors just read, and
    // a name not listed fails at the [family] line.
    family.alDivisor = defaults.alDivisor;
    family.defaultSize = IndexByName(family.sizes, defaults.size);
    family.defaultMaterial = IndexByName(family.materials, defaults.material);
    if (family.defaultSize < 0 || family.defaultMaterial < 0) {
        return At(file.section("family")->line, "the default size or material is not listed");
    }
    // Every extra the tables give must be one the traits show, and the other way round, so that
    // nothing in a file is silently unused.
    const DataSection& sizeTable = *file.section("sizes");
    const DataSection& materialTable = *file.section("materials");
    const FamilyView& shown = family.view;
    // Each entry pairs a feature the traits or view turn on with the columns that feed it. A
    // mismatch in either direction is an error, so that a column without its trait, or a trait
    // without its column, cannot pass.
    const struct {
        bool shown;
        bool given;
        int line;
        const char* what;
    } extras[] = {
        {shown.controls.colourCode.has_value(), materialTable.column("colour_upper").has_value(),
         materialTable.line, "colour columns and the colour_code trait come together"},
        {!shown.controls.applicationLabel.empty(),
         materialTable.column("application_de").has_value(), materialTable.line,
         "application columns and the application_label trait come together"},
        {!family.traits.orderingCodePattern.empty(),
         sizeTable.column("ordering_code").has_value() &&
             materialTable.column("code_number").has_value(),
         sizeTable.line,
         "the ordering_code pattern needs the sizes' ordering_code and the materials' "
         "code_number columns, and they need it"},
        {family.traits.note == NoteKind::OrderNumber, sizeTable.column("order_number").has_value(),
         sizeTable.line, "order numbers and the order-number note come together"},
    };
    for (const auto& extra : extras) {
        if (extra.shown != extra.given) {
            return At(extra.line, extra.what);
        }
    }
    // A flux check taking its band from the material's first frequency range needs at least one
    // range column; without one the materials have no range to take.
    if (family.traits.fluxCheck && family.traits.fluxCheck->materialRange &&
        family.view.controls.ranges.empty()) {
        return At(file.section("family")->line, "a flux range of the material needs a range");
    }
    return family;
}

} // namespace torvik
