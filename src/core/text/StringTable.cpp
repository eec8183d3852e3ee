/*
 * Holds the texts in a span sorted by row number, plus the language list, and answers row lookups
 * for the program. The built-in table wraps generated rows; Read builds a table whose rows point
 * into strings it owns. Strings() picks the table set by UseStringTable when there is one, else
 * the built-in one, and the free functions below all read through it. A Language is an index into
 * that list; texts are found at tag + offset, with unlisted languages resolved through the
 * captions and messages marks.
 */
#include "text/StringTable.h"

#include "text/StringFile.h"

#include <algorithm>

namespace torvik {

// The generated part: the rows of data/strings.tsv and its language list.
std::span<const StringRow> BuiltInStringRows();
std::vector<LanguageInfo> BuiltInLanguages();

namespace {

// Null until UseStringTable sets it; Strings() then falls back to the built-in table.
std::shared_ptr<const StringTable>& Replacement() {
    static std::shared_ptr<const StringTable> table;
    return table;
}

} // namespace

StringTable::StringTable(std::vector<LanguageInfo> languages, std::span<const StringRow> rows)
    : languages_(std::move(languages))
    , rows_(rows) {}

// Built on first call and kept for the rest of the run.
const StringTable& StringTable::BuiltIn() {
    static const StringTable table(BuiltInLanguages(), BuiltInStringRows());
    return table;
}

DataResult<std::shared_ptr<const StringTable>> StringTable::Read(std::string_view fileText) {
    auto content = ReadStringFile(fileText);
    if (!content) {
        return content.error();
    }
    StringFileContent read = std::move(content).value();
    // Not make_shared: the constructor is private.
    std::shared_ptr<StringTable> table(new StringTable(std::move(read.languages), {}));
    // Reserving first keeps ownedTexts_ from reallocating, which could move a short string's
    // characters held inside the string object and leave the views in ownedRows_ dangling.
    table->ownedTexts_.reserve(read.rows.size());
    table->ownedRows_.reserve(read.rows.size());
    for (StringEntry& row : read.rows) {
        table->ownedTexts_.push_back(std::move(row.text));
        table->ownedRows_.push_back({row.number, table->ownedTexts_.back()});
    }
    // Set only after the loop, on a heap object, so rows_ points at the filled vector;
    // ReadStringFile's sort order carries over for load.
    table->rows_ = table->ownedRows_;
    return std::shared_ptr<const StringTable>(std::move(table));
}

std::optional<std::string_view> StringTable::load(int number) const {
    // Binary search over rows sorted by number: with rows 12 and 3012, load(3012) finds the
    // second, and load(13) lands on 3012, whose mismatch gives nothing.
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), number,
                                     [](const StringRow& row, int n) { return row.number < n; });
    if (it == rows_.end() || it->number != number) {
        return std::nullopt;
    }
    return it->text;
}

const StringTable& Strings() {
    const auto& replacement = Replacement();
    return replacement ? *replacement : StringTable::BuiltIn();
}

void UseStringTable(std::shared_ptr<const StringTable> table) {
    Replacement() = std::move(table);
}

std::span<const LanguageInfo> Languages() {
    return Strings().languages();
}

namespace {

// The table guarantees one language of each mark.
Language Marked(bool LanguageInfo::*mark) {
    // Returns the first language carrying the mark, position 0 when none does.
    const auto languages = Languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].*mark) {
            return Language(static_cast<int>(i));
        }
    }
    return Language(0);
}

} // namespace

Language LanguageFromKey(std::string_view key) {
    const auto languages = Languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].key == key) {
            return Language(static_cast<int>(i));
        }
    }
    return {};
}

Language LanguageFromName(std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        // ASCII-only case folding, so "DE" matches the alias "de"; the first language whose key or
        // any alias matches wins.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [&](char x, char y) { return lower(x) == lower(y); });
    };
    const auto languages = Languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const LanguageInfo& language = languages[i];
        if (same(language.key, name) ||
            std::any_of(language.aliases.begin(), language.aliases.end(),
                        [&](const std::string& alias) { return same(alias, name); })) {
            return Language(static_cast<int>(i));
        }
    }
    return {};
}

std::string_view LanguageKey(Language language) {
    return language.listed() ? std::string_view(LanguageOf(language).key) : std::string_view();
}

std::string_view DefaultLanguageKey() {
    return LanguageOf(CaptionLanguage(Language())).key;
}

Language CaptionLanguage(Language language) {
    return language.listed() ? language : Marked(&LanguageInfo::unlistedCaptions);
}

Language MessageLanguage(Language language) {
    return language.listed() ? language : Marked(&LanguageInfo::unlistedMessages);
}

bool IsBuildLanguage(Language language) {
    return language.listed() && LanguageOf(language).offset == 0;
}

const LanguageInfo& LanguageOf(Language language) {
    const auto languages = Languages();
    const auto index = static_cast<std::size_t>(CaptionLanguage(language).index());
    // The index is capped at the last entry: with four languages, index 7 reads entry 3.
    return languages[std::min(index, languages.size() - 1)];
}

int LanguageOffset(Language language) {
    // Goes through LanguageOf, so an unlisted language takes the offset of the captions language.
    return LanguageOf(language).offset;
}

std::optional<std::string_view> LoadString(int number) {
    return Strings().load(number);
}

std::optional<std::string_view> TranslatedCaption(int tag, Language language) {
    return LoadString(tag + LanguageOffset(language));
}

std::string_view RowCaption(int tag, Language language) {
    const auto translated = TranslatedCaption(tag, language);
    // Falls back to the row at the bare tag, then to an empty text.
    return translated ? *translated : LoadString(tag).value_or(std::string_view());
}

std::string_view ComposedText(Text key, Language language) {
    // Unlike RowCaption there is no fallback: a language lacking the row gives an empty text.
    return LoadString(RowNumber(key) + LanguageOffset(MessageLanguage(language)))
        .value_or(std::string_view());
}

} // namespace torvik
