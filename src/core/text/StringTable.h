// The string table: every text of the program by row number, and the languages it speaks.
//
// Each translatable caption carries the number of its German row as its tag; the text in a
// language is the row tag + that language's offset. Code names a row by its key (the enum
// Text, generated from data/strings.tsv), never by a bare number. The table compiled into the
// program is the one in use unless a table read at run time replaces it.
#pragma once

#include "datafile/DataFile.h"
#include "text/Language.h"
#include "text/TextKeys.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

struct StringRow {
    int number;
    std::string_view text;
};

class StringTable {
public:
    // The table compiled into the program from data/strings.tsv.
    static const StringTable& BuiltIn();
    // A table in the data file's format, read at run time.
    static DataResult<std::shared_ptr<const StringTable>> Read(std::string_view fileText);

    std::span<const LanguageInfo> languages() const { return languages_; }
    // Every language's rows, sorted by number + offset.
    std::span<const StringRow> rows() const { return rows_; }
    // The text of a row, or nothing when the table has no such row.
    std::optional<std::string_view> load(int number) const;

private:
    StringTable(std::vector<LanguageInfo> languages, std::span<const StringRow> rows);

    std::vector<LanguageInfo> languages_;
    std::span<const StringRow> rows_;
    // A table read at run time owns its texts; the built-in one points into the program.
    std::vector<std::string> ownedTexts_;
    std::vector<StringRow> ownedRows_;
};

// The table in use.
const StringTable& Strings();
// Puts a table in use; null goes back to the built-in one. Languages are positions in the
// table's list, so a Language taken from one table means nothing in another.
void UseStringTable(std::shared_ptr<const StringTable> table);

std::span<const LanguageInfo> Languages();
// What the table says of a listed language (of the one whose captions an unlisted key shows).
const LanguageInfo& LanguageOf(Language language);
// The offset of the language's captions: 0 for an unlisted key's.
int LanguageOffset(Language language);

constexpr int RowNumber(Text key) {
    return static_cast<int>(key);
}

std::optional<std::string_view> LoadString(int number);
inline std::optional<std::string_view> LoadString(Text key) {
    return LoadString(RowNumber(key));
}

// The caption for a tag in a language: the row tag + offset, or nothing when that row is
// missing (the caller then keeps the caption it has).
std::optional<std::string_view> TranslatedCaption(int tag, Language language);
inline std::optional<std::string_view> TranslatedCaption(Text key, Language language) {
    return TranslatedCaption(RowNumber(key), language);
}

// The caption of a row in a language, else its German text (empty when the row is missing):
// what a text composed from a caption row shows.
std::string_view RowCaption(int tag, Language language);
inline std::string_view RowCaption(Text key, Language language) {
    return RowCaption(RowNumber(key), language);
}

// A text the program composes itself (a message, hint or title), in the language's messages;
// empty when the row is missing.
std::string_view ComposedText(Text key, Language language);

} // namespace torvik
