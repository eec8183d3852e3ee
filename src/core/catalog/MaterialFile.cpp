/*
 * Turns the text of the material data files into checked tables, and writes one kind back out.
 * Each reader first hands the text to ParseDataFile, then picks its sections by name. ReadTraits
 * gathers the one-value trait rows of a section. ReadSourcedList does the shared work for list
 * files that have an [about] source and one table, and leaves the per-row checks to ReadDcBiasFile
 * and ReadSaturationFile. Every reader stops at the first fault and returns a DataError with the
 * line, or 0 when a whole section is missing. WritePermeabilityFile emits the layout that
 * ReadPermeabilityFile expects.
 */
#include "catalog/MaterialFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace torvik {

namespace {

// Pairs a line number with a message. The callers below pass 0 for a missing section, and a
// section header's line for a trait that has no row of its own.
DataError At(int line, std::string message) {
    return DataError{line, std::move(message)};
}

// The [material] or [about] traits by name, each at most once and each known.
DataResult<std::map<std::string, const DataRow*>>
ReadTraits(const DataSection& section, std::initializer_list<std::string_view> known) {
    std::map<std::string, const DataRow*> traits;
    for (const DataRow& row : section.rows) {
        // front() always has a cell to return, because ParseDataFile splits every row into at
        // least one cell. The first cell is the trait's name and the second is its value.
        const std::string& name = row.cells.front();
        bool isKnown = false;
        for (const auto k : known) {
            isKnown = isKnown || name == k;
        }
        if (!isKnown) {
            return At(row.line, "unknown trait \"" + name + "\"");
        }
        // This runs after the name check, so an unknown trait is reported as unknown even when its
        // value count is also wrong. A name with no value fails here, and so does a name with
        // extra cells.
        if (row.cells.size() != 2) {
            return At(row.line, "trait \"" + name + "\" wants one value");
        }
        // The map holds pointers into section.rows, so it is only usable while the parsed file
        // that owns the section lives. A repeated name is refused rather than overwriting the
        // first row.
        if (!traits.emplace(name, &row).second) {
            return At(row.line, "trait \"" + name + "\" given twice");
        }
    }
    return traits;
}

// A list file: an [about] section whose one trait names the source, and a table of one row per
// entry with the columns `names`, each found by name and present in every row.
struct SourcedList {
    DataFile file;
    std::string source;
    std::string table;
    std::vector<std::size_t> columns; // in the order of the names asked for

    // Looks the table up again in the list's own file. ReadSourcedList has already checked that
    // the section exists, so the dereference holds for any list it returns.
    const DataSection& rows() const { return *file.section(table); }
};

DataResult<SourcedList> ReadSourcedList(std::string_view text, const std::string& table,
                                        std::span<const char* const> names) {
    auto parsed = ParseDataFile(text);
    if (!parsed) {
        return parsed.error();
    }
    // The parsed file is moved into the list before any section is looked up, so about and rows
    // point into the file that the list owns.
    SourcedList list{std::move(parsed).value(), {}, table, {}};
    const DataSection* about = list.file.section("about");
    const DataSection* rows = list.file.section(table);
    if (about == nullptr || rows == nullptr) {
        return At(0, "the file needs the sections [about] and [" + table + "]");
    }
    auto traits = ReadTraits(*about, {"source"});
    if (!traits) {
        return traits.error();
    }
    const auto source = traits.value().find("source");
    // A source trait that is absent and one whose value is empty are both reported as missing, at
    // the line of the [about] header.
    if (source == traits.value().end() || source->second->cells[1].empty()) {
        return At(about->line, "trait \"source\" missing");
    }
    list.source = source->second->cells[1];
    // Columns are stored in the order of names, so a caller indexes columns[k] by the position of
    // a name in its own array.
    for (const char* name : names) {
        const auto column = rows->column(name);
        if (!column) {
            return At(rows->line, "[" + table + "] needs the column " + name);
        }
        list.columns.push_back(*column);
    }
    // Checking every row here lets the readers index row.cells by any stored column without
    // further bounds checks. A row fails if it has fewer cells than the furthest needed column,
    // even if all it lacks is a trailing empty cell.
    for (const DataRow& row : rows->rows) {
        for (const std::size_t column : list.columns) {
            if (column >= row.cells.size()) {
                return At(row.line, "a row of [" + table + "] is short");
            }
        }
    }
    return list;
}

} // namespace

DataResult<PermeabilityTable> ReadPermeabilityFile(std::string_view text,
                                                   std::string_view fileName) {
    auto parsed = ParseDataFile(text);
    if (!parsed) {
        return parsed.error();
    }
    const DataFile& file = parsed.value();
    const DataSection* about = file.section("material");
    const DataSection* rows = file.section("permeability");
    if (about == nullptr || rows == nullptr) {
        return At(0, "the file needs the sections [material] and [permeability]");
    }

    PermeabilityTable table;
    table.file = std::string(fileName);
    // ReadTraits accepts only these ten names; which of them are required is decided below.
    auto traits = ReadTraits(*about, {"maker", "name", "initial_permeability", "saturation_gauss",
                                      "coercive_force_oersted", "source", "source_tag", "data_date",
                                      "core_family", "core_size"});
    if (!traits) {
        return traits.error();
    }
    const auto& named = traits.value();
    // data_date is kept as given, with no check of its form.
    if (const auto date = named.find("data_date"); date != named.end()) {
        table.dataDate = date->second->cells[1];
    }
    if (const auto tag = named.find("source_tag"); tag != named.end()) {
        // source_tag must parse as a whole int above 0. The writer likewise writes it only when it
        // is above 0.
        const auto number = DataInteger(tag->second->cells[1]);
        if (!number || *number <= 0) {
            return At(tag->second->line, "source_tag is a string-table number");
        }
        table.sourceTag = *number;
    }
    const auto coreFamily = named.find("core_family");
    const auto coreSize = named.find("core_size");
    // True when exactly one of the two traits is present. If core_family is given alone, the error
    // points at the core_family row, and likewise for core_size.
    if ((coreFamily == named.end()) != (coreSize == named.end())) {
        const DataRow& given = *(coreFamily != named.end() ? coreFamily : coreSize)->second;
        return At(given.line, "core_family and core_size come together");
    }
    if (coreFamily != named.end()) {
        for (const auto& found : {coreFamily, coreSize}) {
            if (found->second->cells[1].empty()) {
                return At(found->second->line, "trait \"" + found->first + "\" is empty");
            }
        }
        table.core = MeasuredCore{coreFamily->second->cells[1], coreSize->second->cells[1]};
    }
    const std::pair<const char*, std::string*> texts[] = {
        {"maker", &table.maker}, {"name", &table.name}, {"source", &table.source}};
    for (const auto& [name, target] : texts) {
        const auto found = named.find(name);
        // A required text trait that is absent has no row of its own, so the error points at the
        // [material] header. An empty value counts as absent.
        if (found == named.end() || found->second->cells[1].empty()) {
            return At(about->line, std::string("trait \"") + name + "\" missing");
        }
        *target = found->second->cells[1];
    }
    const struct {
        const char* name;
        double* target;
        bool required;
    } numbers[] = {
        {"initial_permeability", &table.initialPermeability, true},
        {"saturation_gauss", &table.saturationGauss, false},
        {"coercive_force_oersted", &table.coerciveForceOersted, false},
    };
    // An optional number that is absent leaves its field untouched, and any number that is given
    // must be above 0. The writer writes saturation_gauss and coercive_force_oersted only when
    // they are above 0, so zeros read back as absent traits.
    for (const auto& number : numbers) {
        const auto found = named.find(number.name);
        if (found == named.end()) {
            if (number.required) {
                return At(about->line, std::string("trait \"") + number.name + "\" missing");
            }
            continue;
        }
        const auto value = DataNumber(found->second->cells[1]);
        if (!value || *value <= 0.0) {
            return At(found->second->line, std::string(number.name) + " is a positive number");
        }
        *number.target = *value;
    }

    const auto frequency = rows->column("frequency_hz");
    const auto real = rows->column("mu_real");
    const auto imaginary = rows->column("mu_imag");
    if (!frequency || !real || !imaginary) {
        return At(rows->line, "[permeability] needs the columns frequency_hz, mu_real, mu_imag");
    }
    // Starting at 0 lets the first row pass through the positivity test alone. Every later row
    // must be strictly above the one before, so 1000 followed by 1000 is refused.
    double previous = 0.0;
    for (const DataRow& row : rows->rows) {
        // A row shorter than a column reads that cell as empty, so a missing trailing µ″ counts
        // the same as an empty one. A missing frequency then fails DataNumber.
        const auto cell = [&row](std::size_t column) -> std::string_view {
            return column < row.cells.size() ? std::string_view(row.cells[column])
                                             : std::string_view();
        };
        const auto f = DataNumber(cell(*frequency));
        if (!f || *f <= 0.0) {
            return At(row.line, "the frequency is a positive number");
        }
        if (*f <= previous) {
            return At(row.line, "frequencies must rise from row to row");
        }
        previous = *f;
        // Each series gets a point only where its cell is filled, so µ′ and µ″ may have different
        // frequencies. Both stay rising because they are drawn from the same rising rows.
        const std::string_view realCell = cell(*real);
        const std::string_view imaginaryCell = cell(*imaginary);
        if (realCell.empty() && imaginaryCell.empty()) {
            return At(row.line, "a row gives µ′, µ″ or both");
        }
        if (!realCell.empty()) {
            const auto value = DataNumber(realCell);
            if (!value) {
                return At(row.line, "µ′ is a number");
            }
            table.real.push_back({*f, *value});
        }
        if (!imaginaryCell.empty()) {
            // Loss never turns into gain: µ″ is never negative.
            const auto value = DataNumber(imaginaryCell);
            if (!value || *value < 0.0) {
                return At(row.line, "µ″ is a number not below 0");
            }
            table.imaginary.push_back({*f, *value});
        }
    }
    // Two points are the fewest that can span a range of frequency.
    if (table.real.size() < 2 || table.imaginary.size() < 2) {
        return At(rows->line, "each of µ′ and µ″ needs at least two rows");
    }
    // The two series must share a stretch of frequency, or the table has no usable range.
    if (std::max(table.real.front().frequencyHz, table.imaginary.front().frequencyHz) >=
        std::min(table.real.back().frequencyHz, table.imaginary.back().frequencyHz)) {
        // Example: µ′ at 1 to 10 kHz and µ″ at 20 to 50 kHz give max(1, 20) = 20 against min(10,
        // 50) = 10, so they share no range. Two series that touch at a single frequency are
        // refused too, because the test is >=.
        return At(rows->line, "µ′ and µ″ share no range of frequency");
    }
    return table;
}

namespace {

// std::to_chars writes the shortest text that reads back as the same double, with a point as the
// decimal sign and no dependence on locale. The result is an empty string if the text does not fit
// in 32 bytes.
std::string DataText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

std::string WritePermeabilityFile(const PermeabilityTable& table,
                                  const std::vector<std::string>& heading) {
    std::string out;
    for (const std::string& line : heading) {
        // Escaping keeps a heading that contains a tab or line break on one line after its #, so
        // the reader skips all of it.
        out += "# " + EscapeDataCell(line) + '\n';
    }
    // The trait/value row is what ParseDataFile takes as the section's column names; ReadTraits
    // only looks at the rows after it.
    out += "\n[material]\ntrait\tvalue\n";
    const auto trait = [&out](std::string_view name, const std::string& value) {
        out += std::string(name) + '\t' + EscapeDataCell(value) + '\n';
    };
    trait("maker", table.maker);
    trait("name", table.name);
    trait("initial_permeability", DataText(table.initialPermeability));
    if (table.saturationGauss > 0.0) {
        trait("saturation_gauss", DataText(table.saturationGauss));
    }
    if (table.coerciveForceOersted > 0.0) {
        trait("coercive_force_oersted", DataText(table.coerciveForceOersted));
    }
    trait("source", table.source);
    if (table.sourceTag > 0) {
        trait("source_tag", std::to_string(table.sourceTag));
    }
    if (!table.dataDate.empty()) {
        trait("data_date", table.dataDate);
    }
    if (table.core) {
        trait("core_family", table.core->family);
        trait("core_size", table.core->size);
    }
    out += "\n[permeability]\nfrequency_hz\tmu_real\tmu_imag\n";
    // One row per frequency of either series, in rising order; a series without a value at a
    // row's frequency leaves its cell empty.
    std::size_t r = 0;
    std::size_t i = 0;
    // Merges the two rising series the way a sorted merge does. With µ′ at 1, 2, 3 and µ″ at 2, 4,
    // the rows are 1 (µ′ only), 2 (both), 3 (µ′ only) and 4 (µ″ only). An exhausted series reads
    // as HUGE_VAL, so the other one always gives the minimum.
    while (r < table.real.size() || i < table.imaginary.size()) {
        const double fr = r < table.real.size() ? table.real[r].frequencyHz : HUGE_VAL;
        const double fi = i < table.imaginary.size() ? table.imaginary[i].frequencyHz : HUGE_VAL;
        const double f = std::min(fr, fi);
        out += DataText(f) + '\t';
        // Exact equality is enough because f is one of the two values itself. A frequency shared
        // by both series advances both and fills one row.
        if (fr == f) {
            out += DataText(table.real[r++].value);
        }
        out += '\t';
        if (fi == f) {
            out += DataText(table.imaginary[i++].value);
        }
        out += '\n';
    }
    return out;
}

DataResult<DcBiasData> ReadDcBiasFile(std::string_view text) {
    const char* const names[] = {"mix", "initial_permeability", "a", "b", "c", "d"};
    auto list = ReadSourcedList(text, "mixes", names);
    if (!list) {
        return list.error();
    }
    const std::vector<std::size_t>& columns = list.value().columns;
    const DataSection& mixes = list.value().rows();
    DcBiasData data;
    data.source = list.value().source;
    std::set<std::string> seen;
    for (const DataRow& row : mixes.rows) {
        DcBiasFit fit;
        // columns[0] to columns[5] follow the order of names, and ReadSourcedList has checked that
        // every row is long enough for all of them.
        fit.mix = row.cells[columns[0]];
        if (fit.mix.empty() || !seen.insert(fit.mix).second) {
            return At(row.line, "each mix has a name of its own");
        }
        // targets[i] goes with names[i + 1], since names[0] is the mix.
        double* const targets[] = {&fit.initialPermeability, &fit.a, &fit.b, &fit.c, &fit.d};
        for (std::size_t i = 0; i < std::size(targets); ++i) {
            const auto value = DataNumber(row.cells[columns[i + 1]]);
            if (!value) {
                return At(row.line, std::string(names[i + 1]) + " is a number");
            }
            *targets[i] = *value;
        }
        // The fit must start at 100 % and fall as H rises.
        if (fit.initialPermeability <= 0.0 || fit.a <= 0.0 || fit.b <= 0.0 || fit.c <= 0.0 ||
            std::abs(1.0 / fit.a + fit.d - 100.0) > 0.5) {
            // Example: a = 0.01 with d = 0 gives 1/a + d = 100 and passes, and a = 0.0125 with d =
            // 20 also gives 100. With a = 0.01, the 0.5 tolerance lets d = 0.4 through but refuses
            // d = 0.6.
            return At(row.line, "the fit must give 100 % at H = 0 and fall with H "
                                "(µi, a, b, c positive, 1/a + d = 100)");
        }
        data.fits.push_back(fit);
    }
    // A file whose [mixes] section has a header but no rows is refused.
    if (data.fits.empty()) {
        return At(mixes.line, "[mixes] has no rows");
    }
    return data;
}

DataResult<SaturationData> ReadSaturationFile(std::string_view text) {
    const char* const names[] = {"material", "maker", "bsat_mt", "temperature_c", "source"};
    auto list = ReadSourcedList(text, "materials", names);
    if (!list) {
        return list.error();
    }
    const std::vector<std::size_t>& columns = list.value().columns;
    SaturationData data;
    data.source = list.value().source;
    std::set<std::string> seen;
    for (const DataRow& row : list.value().rows().rows) {
        SaturationEntry entry;
        // Columns follow names: 0 is material, 1 maker, 2 bsat_mt, 3 temperature_c and 4 source.
        entry.material = row.cells[columns[0]];
        entry.maker = row.cells[columns[1]];
        entry.source = row.cells[columns[4]];
        if (entry.material.empty() || !seen.insert(entry.material).second) {
            return At(row.line, "each material has a name of its own");
        }
        const auto millitesla = DataNumber(row.cells[columns[2]]);
        const auto temperature = DataNumber(row.cells[columns[3]]);
        // No ferrite saturates above 1 T; a larger figure is a unit mistake.
        if (!millitesla || !(*millitesla > 0.0 && *millitesla <= 1000.0) || !temperature ||
            entry.maker.empty() || entry.source.empty()) {
            return At(row.line, "bsat_mt is between 0 and 1000 mT, with a temperature, a maker "
                                "and a source");
        }
        // Converts millitesla to gauss: 1 mT is 10 G, so 490 mT becomes 4900 G.
        entry.gauss = *millitesla * 10.0;
        entry.temperatureC = *temperature;
        data.entries.push_back(entry);
    }
    return data;
}

} // namespace torvik
