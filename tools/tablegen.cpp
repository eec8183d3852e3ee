// The table generator: turns the data files into C++ tables compiled into torvik_core, reading
// them with the same readers that the program uses at run time, so that a file the program could
// not read never gets built in.
//
//   torvik_tablegen catalog OUT.cpp FAMILY.tsv...   families in the order of the tabs
//   torvik_tablegen strings OUT.cpp OUT.h STRINGS.tsv
//   torvik_tablegen materials OUT.cpp DC-BIAS.tsv SATURATION.tsv PERMEABILITY.tsv...
//
// A data error is reported as FILE:LINE: message, and the output is not written.
#include "catalog/FamilyFile.h"
#include "catalog/MaterialFile.h"
#include "text/StringFile.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace torvik;

// Opens in binary mode so the text reaches the readers and the comparison in WriteIfChanged byte
// for byte, with no newline translation. A file that cannot be opened gives std::nullopt, while an
// existing empty file gives an empty string, so the callers report only the first case as "cannot
// be read".
std::optional<std::string> ReadWholeFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A C++ string literal: the data files' escapes are C++'s own, quotes aside.
std::string Literal(std::string_view text) {
    std::string out = "\"";
    // Every escape that EscapeDataCell produces is passed through unchanged; only a double quote
    // gets a backslash put before it, so that it does not end the literal early. For example, the
    // cell text say "hi" comes out as "say \"hi\"", quotes included.
    for (const char c : EscapeDataCell(text)) {
        if (c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// The shortest text that reads back as exactly the same double.
std::string Number(double value) {
    char buffer[64];
    // std::to_chars with no format or precision writes the shortest form that reads back to the
    // same double. A 64-byte buffer is far more than any double needs in that form.
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    std::string text(buffer, result.ptr);
    // A whole number comes out as plain digits (3.0 gives "3"), which C++ would read as an int.
    // Appending ".0" makes it "3.0", a double literal. Text that already holds a point or an
    // exponent, such as "0.25" or "1e+20", is left as it is.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string Bool(bool value) {
    // Spelled out, so the generated code reads true or false rather than the 1 or 0 that streaming
    // a bool would give.
    return value ? "true" : "false";
}

std::string PermeabilityDataName(PermeabilityData data) {
    // Only Ferrite and IronPowder get their own case. None, and any other value, falls through to
    // the name returned after the switch.
    switch (data) {
    case PermeabilityData::Ferrite:
        return "PermeabilityData::Ferrite";
    case PermeabilityData::IronPowder:
        return "PermeabilityData::IronPowder";
    case PermeabilityData::None:
        break;
    }
    return "PermeabilityData::None";
}

std::string Caption(const PageCaption& caption) {
    // Emits the three fields in the order name, German text, tag, as a braced initializer of
    // PageCaption.
    return "PageCaption{" + Literal(caption.name) + ", " + Literal(caption.german) + ", " +
           std::to_string(caption.tag) + "}";
}

template <typename T, typename Emit>
std::string Optional(const std::optional<T>& value, Emit emit) {
    // Lets an optional field be written with any emitter, such as Caption or a lambda; an empty
    // optional becomes the literal std::nullopt.
    return value ? emit(*value) : std::string("std::nullopt");
}

std::string Swatch(const SwatchColour& colour) {
    // A button-face swatch is emitted as the factory call alone and its rgb is not written.
    // Otherwise the three channels are written as integers through std::to_string.
    return colour.buttonFace ? std::string("SwatchColour::ButtonFace()")
                             : "SwatchColour::FromRgb(" + std::to_string(colour.rgb.red) + ", " +
                                   std::to_string(colour.rgb.green) + ", " +
                                   std::to_string(colour.rgb.blue) + ")";
}

const char* NoteName(NoteKind kind) {
    // Maps each note kind to its spelling in the generated source. A value outside the four cases
    // gives an empty name.
    switch (kind) {
    case NoteKind::Availability:
        return "NoteKind::Availability";
    case NoteKind::OrderingCode:
        return "NoteKind::OrderingCode";
    case NoteKind::BlankLine:
        return "NoteKind::BlankLine";
    case NoteKind::OrderNumber:
        return "NoteKind::OrderNumber";
    }
    return "";
}

const char* LossName(LossModel model) {
    // Maps each loss model to its qualified name, for the lossModel field of a material row.
    switch (model) {
    case LossModel::None:
        return "LossModel::None";
    case LossModel::FtGauss:
        return "LossModel::FtGauss";
    case LossModel::FtKilogauss:
        return "LossModel::FtKilogauss";
    case LossModel::IronPowder:
        return "LossModel::IronPowder";
    }
    return "";
}

std::string View(const FamilyView& v) {
    const PageControls& c = v.controls;
    std::ostringstream out;
    // Writes designated initializers, which C++ accepts only in the order the struct declares its
    // fields, so this sequence must follow FamilyView and PageControls member by member. The
    // indentation only matches the function body that Family writes around it.
    out << "FamilyView{\n"
        << "        .tabCaption = " << Literal(v.tabCaption) << ",\n"
        << "        .tabTag = " << v.tabTag << ",\n"
        << "        .tabToolTip = " << Literal(v.tabToolTip) << ",\n"
        << "        .manufacturer = " << Literal(v.manufacturer) << ",\n"
        << "        .manufacturerTag = " << v.manufacturerTag << ",\n"
        << "        .controls = PageControls{\n"
        << "            .prefix = " << Literal(c.prefix) << ",\n"
        << "            .sizeList = " << Literal(c.sizeList) << ",\n"
        << "            .materialList = " << Literal(c.materialList) << ",\n"
        << "            .outerDiameter = " << Literal(c.outerDiameter) << ",\n"
        << "            .innerDiameter = " << Literal(c.innerDiameter) << ",\n"
        << "            .height = " << Literal(c.height) << ",\n"
        << "            .outerDiameterUnit = " << Literal(c.outerDiameterUnit) << ",\n"
        << "            .innerDiameterUnit = " << Literal(c.innerDiameterUnit) << ",\n"
        << "            .heightUnit = " << Literal(c.heightUnit) << ",\n"
        << "            .al = " << Literal(c.al) << ",\n"
        << "            .initialPermeability = " << Literal(c.initialPermeability) << ",\n"
        << "            .note = " << Literal(c.note) << ",\n"
        << "            .outerDiameterTag = " << c.outerDiameterTag << ",\n"
        << "            .innerDiameterTag = " << c.innerDiameterTag << ",\n"
        << "            .sizeCaptionTag = " << c.sizeCaptionTag << ",\n"
        << "            .sizeToolTipTag = " << c.sizeToolTipTag << ",\n"
        << "            .materialToolTipTag = " << c.materialToolTipTag << ",\n"
        << "            .rangeHeading = " << Optional(c.rangeHeading, Caption) << ",\n"
        << "            .ranges = {";
    // Each range row is written with a trailing comma, which a braced list allows, so no row needs
    // special handling. No rows gives {}.
    for (const RangeRow& row : c.ranges) {
        out << "RangeRow{" << Caption(row.caption) << ", " << Literal(row.valueName) << "}, ";
    }
    out << "},\n"
        << "            .rangeUnit = "
        << Optional(c.rangeUnit,
                    [](const FixedLabel& label) {
                        return "FixedLabel{" + Literal(label.name) + ", " + Literal(label.text) +
                               "}";
                    })
        << ",\n"
        << "            .applicationLabel = " << Literal(c.applicationLabel) << ",\n"
        << "            .colourCode = "
        << Optional(c.colourCode,
                    [](const ColourCodeControls& colours) {
                        return "ColourCodeControls{" + Caption(colours.caption) + ", " +
                               Literal(colours.upperName) + ", " + Literal(colours.lowerName) + "}";
                    })
        << ",\n"
        << "        },\n"
        << "    }";
    return out.str();
}

std::string Traits(const FamilyTraits& t) {
    std::ostringstream out;
    // Same designated-initializer order rule as in View, here for FamilyTraits.
    out << "FamilyTraits{\n"
        << "        .key = " << Literal(t.key) << ",\n"
        << "        .note = " << NoteName(t.note) << ",\n"
        << "        .orderingCodePattern = " << Literal(t.orderingCodePattern) << ",\n"
        << "        .fluxCheck = "
        << Optional(t.fluxCheck,
                    [](const FluxCheck& flux) {
                        // The four FluxCheck fields are written positionally: form constant,
                        // material-range flag, low MHz, high MHz.
                        return "FluxCheck{" + Number(flux.formConstant) + ", " +
                               Bool(flux.materialRange) + ", " + Number(flux.lowMHz) + ", " +
                               Number(flux.highMHz) + "}";
                    })
        << ",\n"
        << "        .reactanceGate = "
        << (t.reactanceGate == ReactanceGate::Al ? "ReactanceGate::Al" : "ReactanceGate::Turns")
        << ",\n"
        << "        .alTolerance = AlTolerance{" << Number(t.alTolerance.percent) << ", "
        << Literal(t.alTolerance.source) << ", " << t.alTolerance.sourceTag << "},\n"
        << "        .permeabilityData = " << PermeabilityDataName(t.permeabilityData) << ",\n"
        << "        .permeabilityMaker = " << Literal(t.permeabilityMaker) << ",\n"
        << "    }";
    return out.str();
}

// "{a, b, c}", built by appending (GCC 12 warns, wrongly, of overlapping copies in "{" + a + …).
std::string Braced(const std::vector<std::string>& parts) {
    // Parts are joined with ", " inside braces: {"1.0", "2.0"} gives "{1.0, 2.0}", and an empty
    // list gives "{}".
    std::string out(1, '{');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out.append(", ");
        }
        out.append(parts[i]);
    }
    out.push_back('}');
    return out;
}

// A size as a row of literal data (SizeLiteral of the generated file).
std::string SizeLiteral(const CoreSize& s) {
    const CoreDimensions& mm = s.millimetres;
    // Aggregate initialization of SizeLiteral in kRowTypes is positional, so this order must be
    // kept: name, millimetre dimensions, the three inch texts, path (area, length, volume,
    // fromCatalog), ordering code, order number.
    return Braced(
        {Literal(s.name),
         Braced({Number(mm.outerDiameterMm), Number(mm.innerDiameterMm), Number(mm.heightMm)}),
         Braced({Literal(s.inches.outerDiameter), Literal(s.inches.innerDiameter),
                 Literal(s.inches.height)}),
         Braced({Number(s.path.areaCm2), Number(s.path.lengthCm), Number(s.path.volumeCm3),
                 Bool(s.path.fromCatalog)}),
         Literal(s.orderingCode), Literal(s.orderNumber)});
}

// A material as a row of literal data (MaterialLiteral of the generated file); its frequency
// ranges lie in the family's range rows from firstRange on.
std::string MaterialLiteral(const CoreMaterial& m, std::size_t firstRange) {
    // One braced {a, b, c} per loss band, gathered before the row is built.
    std::vector<std::string> bands;
    for (const LossCoefficients& band : m.lossBands) {
        bands.push_back(Braced({Number(band.a), Number(band.b), Number(band.c)}));
    }
    // When a material has no colours, a value-initialized ColourCode{} still fills the slot,
    // because the positional row has no way to leave it out. hasColours, written next, tells
    // Materials to ignore it.
    const std::string colours =
        m.colours ? "ColourCode" + Braced({Swatch(m.colours->first), Swatch(m.colours->second)})
                  : std::string("ColourCode{}");
    // The order is positional and must match struct MaterialLiteral field by field. lossBands gets
    // double braces because std::array wraps a plain array. With no Al tolerance, 0.0, "" and 0
    // fill its three slots, and Materials skips them because hasAlTolerance is false.
    return Braced({Literal(m.name), Number(m.initialPermeability), std::to_string(firstRange),
                   std::to_string(m.frequencyRanges.size()), Bool(m.colours.has_value()), colours,
                   std::to_string(m.orderingCodeNumber), Literal(m.applicationGerman),
                   Literal(m.applicationEnglish), LossName(m.lossModel), Braced({Braced(bands)}),
                   Bool(m.alTolerance.has_value()),
                   m.alTolerance ? Number(m.alTolerance->percent) : std::string("0.0"),
                   Literal(m.alTolerance ? m.alTolerance->source : std::string()),
                   std::to_string(m.alTolerance ? m.alTolerance->sourceTag : 0)});
}

// The literal rows and the one loop each that make them the catalog's sizes and materials: the
// catalog's types hold strings, and code of its own for every entry (some 110 KB of text for
// today's catalog) was run once at every start.
const char* const kRowTypes = R"(// Literal rows, made into the catalog's types by one loop each.
struct SizeLiteral {
    const char* name;
    CoreDimensions millimetres;
    const char* inches[3];
    MagneticPath path;
    const char* orderingCode;
    const char* orderNumber;
};

struct RangeLiteral {
    const char* text;
    bool known;
    double lowMHz;
    double highMHz;
};

struct MaterialLiteral {
    const char* name;
    double initialPermeability;
    std::size_t firstRange;
    std::size_t rangeCount;
    bool hasColours;
    ColourCode colours;
    int orderingCodeNumber;
    const char* applicationGerman;
    const char* applicationEnglish;
    LossModel lossModel;
    std::array<LossCoefficients, kLossBandCount> lossBands;
    bool hasAlTolerance;
    double alTolerancePercent;
    const char* alToleranceSource;
    int alToleranceSourceTag;
};

template <std::size_t N>
std::vector<CoreSize> Sizes(const SizeLiteral (&rows)[N]) {
    std::vector<CoreSize> sizes;
    sizes.reserve(N);
    for (const SizeLiteral& row : rows) {
        sizes.push_back(CoreSize{row.name, row.millimetres,
                                 InchTexts{row.inches[0], row.inches[1], row.inches[2]}, row.path,
                                 row.orderingCode, row.orderNumber});
    }
    return sizes;
}

template <std::size_t N, std::size_t R>
std::vector<CoreMaterial> Materials(const MaterialLiteral (&rows)[N], const RangeLiteral (&ranges)[R]) {
    std::vector<CoreMaterial> materials;
    materials.reserve(N);
    for (const MaterialLiteral& row : rows) {
        CoreMaterial material;
        material.name = row.name;
        material.initialPermeability = row.initialPermeability;
        material.frequencyRanges.reserve(row.rangeCount);
        for (std::size_t i = row.firstRange; i < row.firstRange + row.rangeCount; ++i) {
            const RangeLiteral& range = ranges[i];
            material.frequencyRanges.push_back(
                FrequencyRange{range.text, range.known, range.lowMHz, range.highMHz});
        }
        if (row.hasColours) {
            material.colours = row.colours;
        }
        material.orderingCodeNumber = row.orderingCodeNumber;
        material.applicationGerman = row.applicationGerman;
        material.applicationEnglish = row.applicationEnglish;
        material.lossModel = row.lossModel;
        material.lossBands = row.lossBands;
        if (row.hasAlTolerance) {
            material.alTolerance = AlTolerance{row.alTolerancePercent, row.alToleranceSource,
                                               row.alToleranceSourceTag};
        }
        materials.push_back(std::move(material));
    }
    return materials;
}

)";

// A family's materials as literal rows, with their frequency ranges in rows of their own.
void MaterialLiterals(std::ostringstream& out, const std::vector<CoreMaterial>& materials) {
    // All the family's frequency ranges go into one array, material after material. Each material
    // finds its own ranges through the firstRange and rangeCount of its row.
    out << "    static constexpr RangeLiteral kRanges[] = {\n";
    std::size_t ranges = 0;
    for (const CoreMaterial& material : materials) {
        for (const FrequencyRange& range : material.frequencyRanges) {
            out << "        {" << Literal(range.text) << ", " << Bool(range.known) << ", "
                << Number(range.lowMHz) << ", " << Number(range.highMHz) << "},\n";
            ++ranges;
        }
    }
    // A C++ array cannot be empty. When no material has a range, one blank row is written instead.
    // Since every rangeCount is then zero, Materials never reads it.
    if (ranges == 0) {
        out << "        {\"\", false, 0.0, 0.0},\n";
    }
    out << "    };\n    static constexpr MaterialLiteral kMaterials[] = {\n";
    // firstRange is the running total of ranges written for earlier materials, in the same order
    // as the loop above. For materials with 2, 0 and 3 ranges the rows get 0, 2 and 2, and the
    // third reads kRanges[2] to kRanges[4].
    std::size_t firstRange = 0;
    for (const CoreMaterial& material : materials) {
        out << "        " << MaterialLiteral(material, firstRange) << ",\n";
        firstRange += material.frequencyRanges.size();
    }
    // Materials, defined in kRowTypes, turns the rows back into CoreMaterial values when the
    // generated function runs.
    out << "    };\n    family.materials = Materials(kMaterials, kRanges);\n";
}

// Writes one function, FamilyN, where N is the position of the data file on the command line.
// Catalog's loops use the same index, so that the function names and the order of the push_back
// calls agree.
std::string Family(const FamilyData& family, std::size_t index) {
    std::ostringstream out;
    out << "FamilyData Family" << index << "() {\n"
        << "    FamilyData family;\n"
        << "    family.traits = " << Traits(family.traits) << ";\n"
        << "    family.view = " << View(family.view) << ";\n";
    // (A family without sizes or materials gets no array: an empty one is no C++.)
    if (!family.sizes.empty()) {
        // Static constexpr rows live in the generated binary's constant data. Sizes copies them
        // into CoreSize values only when FamilyN is called.
        out << "    static constexpr SizeLiteral kSizes[] = {\n";
        for (const CoreSize& size : family.sizes) {
            out << "        " << SizeLiteral(size) << ",\n";
        }
        out << "    };\n    family.sizes = Sizes(kSizes);\n";
    }
    if (!family.materials.empty()) {
        // MaterialLiterals adds the kRanges and kMaterials arrays and the assignment to
        // family.materials.
        MaterialLiterals(out, family.materials);
    }
    // alTable is written as nested braces, one inner list per row and each entry followed by a
    // comma. An empty table gives "{\n    }", an empty initializer.
    out << "    family.alTable = {\n";
    for (const auto& row : family.alTable) {
        out << "        {";
        for (const double entry : row) {
            out << Number(entry) << ", ";
        }
        out << "},\n";
    }
    out << "    };\n"
        << "    family.alDivisor = " << Number(family.alDivisor) << ";\n"
        << "    family.defaultSize = " << family.defaultSize << ";\n"
        << "    family.defaultMaterial = " << family.defaultMaterial << ";\n"
        << "    return family;\n}\n\n";
    return out.str();
}

bool WriteIfChanged(const char* path, const std::string& content) {
    // A std::nullopt from an unreadable or missing file never equals the content, so in that case
    // the file is written.
    if (ReadWholeFile(path) == content) {
        return true; // keeps the timestamp, so nothing that depends on it is rebuilt
    }
    std::ofstream out(path, std::ios::binary);
    out << content;
    // The stream's state after writing is the result. A failure to open or to write gives false,
    // which the callers report as "cannot be written".
    return static_cast<bool>(out);
}

int Fail(const char* path, const DataError& error) {
    std::fprintf(stderr, "%s:%d: %s\n", path, error.line, error.message.c_str());
    // Exit status 1 means a data or file error; main uses 2 for wrong usage.
    return 1;
}

int Catalog(const char* output, int count, char** inputs) {
    std::ostringstream out;
    // The whole output is built in memory first, so a failing family returns before anything is
    // written and the previous output stays in place.
    out << "// Generated by torvik_tablegen from data/catalog; edit the data files, not this.\n"
        << "#include \"catalog/BuiltInFamilies.h\"\n\n"
        << "#include <array>\n#include <cstddef>\n#include <utility>\n\n"
        << "namespace torvik {\n\nnamespace {\n\n"
        << kRowTypes;
    // Stops at the first file that cannot be read or parsed. The file named in the message is that
    // input.
    for (int i = 0; i < count; ++i) {
        const auto text = ReadWholeFile(inputs[i]);
        if (!text) {
            return Fail(inputs[i], {0, "cannot be read"});
        }
        const auto family = ReadFamilyFile(*text);
        if (!family) {
            return Fail(inputs[i], family.error());
        }
        // The index i keeps the families in command-line order; the tabs follow that order.
        out << Family(family.value(), static_cast<std::size_t>(i));
    }
    out << "} // namespace\n\nstd::vector<FamilyData> BuiltInFamilies() {\n"
        << "    std::vector<FamilyData> families;\n"
        << "    families.reserve(" << count << ");\n";
    // Calls the Family functions in index order, so BuiltInFamilies returns the families in the
    // order of the inputs.
    for (int i = 0; i < count; ++i) {
        out << "    families.push_back(Family" << i << "());\n";
    }
    out << "    return families;\n}\n\n} // namespace torvik\n";
    return WriteIfChanged(output, out.str()) ? 0 : Fail(output, {0, "cannot be written"});
}

// The file's name without folder and extension: the key of a permeability table.
std::string FileKey(std::string_view path) {
    // Strips the folder and the last extension: "dir/abc.tsv" gives "abc", and "a.b.tsv" gives
    // "a.b". A name with no dot stays whole, because find_last_of returns npos and substr then
    // takes everything.
    const auto slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(name.substr(0, name.find_last_of('.')));
}

std::string Points(const std::vector<PermeabilityPoint>& points) {
    // Each point becomes {frequency in Hz, value}. No points gives an empty braced list.
    std::string out = "{\n";
    for (const PermeabilityPoint& point : points) {
        out += "            {" + Number(point.frequencyHz) + ", " + Number(point.value) + "},\n";
    }
    return out + "        }";
}

int Materials(const char* output, const char* biasInput, const char* saturationInput, int count,
              char** inputs) {
    std::ostringstream out;
    out << "// Generated by torvik_tablegen from data/materials; edit the data files, not this.\n"
        << "#include \"catalog/MaterialData.h\"\n\n"
        << "namespace torvik {\n\nnamespace {\n\nMaterialLibrary Build() {\n"
        << "    MaterialLibrary library;\n";
    // Permeability tables are read first, then the DC-bias file, then the saturation file. Any
    // failure returns before WriteIfChanged, so the old output is not replaced.
    for (int i = 0; i < count; ++i) {
        const auto text = ReadWholeFile(inputs[i]);
        if (!text) {
            return Fail(inputs[i], {0, "cannot be read"});
        }
        const auto table = ReadPermeabilityFile(*text, FileKey(inputs[i]));
        if (!table) {
            return Fail(inputs[i], table.error());
        }
        const PermeabilityTable& t = table.value();
        // Built-in tables must not carry a core. The generated code writes core = std::nullopt
        // unconditionally, and this check makes that true.
        if (t.core) {
            return Fail(inputs[i], {0, "a maker's table names no core it was measured on"});
        }
        out << "    library.ferrites.push_back(PermeabilityTable{\n"
            << "        .file = " << Literal(t.file) << ",\n"
            << "        .maker = " << Literal(t.maker) << ",\n"
            << "        .name = " << Literal(t.name) << ",\n"
            << "        .initialPermeability = " << Number(t.initialPermeability) << ",\n"
            << "        .saturationGauss = " << Number(t.saturationGauss) << ",\n"
            << "        .coerciveForceOersted = " << Number(t.coerciveForceOersted) << ",\n"
            << "        .source = " << Literal(t.source) << ",\n"
            << "        .sourceTag = " << t.sourceTag << ",\n"
            << "        .dataDate = " << Literal(t.dataDate) << ",\n"
            << "        .real = " << Points(t.real) << ",\n"
            << "        .imaginary = " << Points(t.imaginary) << ",\n"
            << "        .core = std::nullopt,\n"
            << "    });\n";
    }
    // The DC-bias fits are appended as DcBiasFit values with six positional fields: mix, initial
    // permeability, then a to d.
    const auto biasText = ReadWholeFile(biasInput);
    if (!biasText) {
        return Fail(biasInput, {0, "cannot be read"});
    }
    const auto bias = ReadDcBiasFile(*biasText);
    if (!bias) {
        return Fail(biasInput, bias.error());
    }
    out << "    library.ironPowderBias.source = " << Literal(bias.value().source) << ";\n";
    for (const DcBiasFit& fit : bias.value().fits) {
        out << "    library.ironPowderBias.fits.push_back(DcBiasFit{" << Literal(fit.mix) << ", "
            << Number(fit.initialPermeability) << ", " << Number(fit.a) << ", " << Number(fit.b)
            << ", " << Number(fit.c) << ", " << Number(fit.d) << "});\n";
    }
    // Saturation entries follow the same pattern, each one a positional SaturationEntry.
    const auto saturationText = ReadWholeFile(saturationInput);
    if (!saturationText) {
        return Fail(saturationInput, {0, "cannot be read"});
    }
    const auto saturation = ReadSaturationFile(*saturationText);
    if (!saturation) {
        return Fail(saturationInput, saturation.error());
    }
    out << "    library.saturation.source = " << Literal(saturation.value().source) << ";\n";
    for (const SaturationEntry& entry : saturation.value().entries) {
        out << "    library.saturation.entries.push_back(SaturationEntry{"
            << Literal(entry.material) << ", " << Literal(entry.maker) << ", "
            << Number(entry.gauss) << ", " << Number(entry.temperatureC) << ", "
            << Literal(entry.source) << "});\n";
    }
    // The generated BuiltInMaterials builds the library once, on its first call, into a
    // function-local static, and then returns the same reference every time.
    out << "    return library;\n}\n\n} // namespace\n\n"
        << "const MaterialLibrary& BuiltInMaterials() {\n"
        << "    static const MaterialLibrary library = Build();\n"
        << "    return library;\n}\n\n} // namespace torvik\n";
    return WriteIfChanged(output, out.str()) ? 0 : Fail(output, {0, "cannot be written"});
}

int Strings(const char* output, const char* keysHeader, const char* input) {
    // Strings writes two files from one input: the table source and the header of key names.
    const auto text = ReadWholeFile(input);
    if (!text) {
        return Fail(input, {0, "cannot be read"});
    }
    const auto table = ReadStringFile(*text);
    if (!table) {
        return Fail(input, table.error());
    }
    const StringFileContent& content = table.value();
    std::ostringstream out;
    out << "// Generated by torvik_tablegen from data/strings.tsv; edit the data file, not this.\n"
        << "#include \"text/StringTable.h\"\n\n#include <array>\n\n"
        << "namespace torvik {\n\nnamespace {\n\n"
        << "// Sorted by number, for the binary search of LoadString.\n"
        << "constexpr std::array<StringRow, " << content.rows.size() << "> kRows = {{\n";
    for (const StringEntry& row : content.rows) {
        out << "    {" << row.number << ", " << Literal(row.text) << "},\n";
    }
    out << "}};\n\n} // namespace\n\n"
        << "std::span<const StringRow> BuiltInStringRows() {\n    return kRows;\n}\n\n"
        << "std::vector<LanguageInfo> BuiltInLanguages() {\n    return {\n";
    for (const LanguageInfo& language : content.languages) {
        // Language fields are positional: key, offset, Qt code, manual, menu name, menu row, the
        // two unlisted flags, and finally the aliases as a braced list.
        out << "        {" << Literal(language.key) << ", " << language.offset << ", "
            << Literal(language.qtCode) << ", " << Literal(language.manual) << ", "
            << Literal(language.menuName) << ", " << language.menuRow << ", "
            << Bool(language.unlistedCaptions) << ", " << Bool(language.unlistedMessages) << ", {";
        for (std::size_t i = 0; i < language.aliases.size(); ++i) {
            out << (i > 0 ? ", " : "") << Literal(language.aliases[i]);
        }
        out << "}},\n";
    }
    out << "    };\n}\n\n} // namespace torvik\n";
    // The source is written before the header. If it cannot be written, the header is not
    // attempted.
    if (!WriteIfChanged(output, out.str())) {
        return Fail(output, {0, "cannot be written"});
    }

    // The keys change far less often than the texts: the header is rewritten only when they do,
    // so that a new wording rebuilds one file.
    std::ostringstream keys;
    keys << "// Generated by torvik_tablegen from data/strings.tsv; edit the data file, not this.\n"
         << "// The rows of the string table by key. A key the code names that the table lacks\n"
         << "// does not compile.\n"
         << "#pragma once\n\nnamespace torvik {\n\nenum class Text : int {\n";
    // Each key gets its row number explicitly, so a key's value depends on the data file and not
    // on where the key sits in the enum.
    for (const StringKey& key : content.keys) {
        keys << "    " << key.key << " = " << key.number << ",\n";
    }
    keys << "};\n\n} // namespace torvik\n";
    return WriteIfChanged(keysHeader, keys.str()) ? 0 : Fail(keysHeader, {0, "cannot be written"});
}

} // namespace

int main(int argc, char* argv[]) {
    // With no arguments, mode is empty and falls through to the usage message.
    const std::string mode = argc > 1 ? argv[1] : "";
    // catalog needs at least one family file: argc 4 means argv[3] is the first one.
    if (mode == "catalog" && argc >= 4) {
        return Catalog(argv[2], argc - 3, argv + 3);
    }
    // strings takes exactly its three paths; any extra argument is a usage error.
    if (mode == "strings" && argc == 5) {
        return Strings(argv[2], argv[3], argv[4]);
    }
    // materials needs its two fixed inputs, and the permeability files may be none at all: with
    // argc 5 the count is 0.
    if (mode == "materials" && argc >= 5) {
        return Materials(argv[2], argv[3], argv[4], argc - 5, argv + 5);
    }
    std::fprintf(stderr, "usage: torvik_tablegen catalog OUT.cpp FAMILY.tsv...\n"
                         "       torvik_tablegen strings OUT.cpp OUT.h STRINGS.tsv\n"
                         "       torvik_tablegen materials OUT.cpp DC-BIAS.tsv SATURATION.tsv "
                         "PERMEABILITY.tsv...\n");
    // Status 2 separates a usage error from the status 1 of a data error.
    return 2;
}
