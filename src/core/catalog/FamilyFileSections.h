// The parts of reading a family file that its two source files share: the [family] traits are
// read in FamilyTraitsFile.cpp, the tables in FamilyFile.cpp.
#pragma once

#include "catalog/CoreModel.h"
#include "datafile/DataFile.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace torvik {

inline DataError DataErrorAt(int line, std::string message) {
    return DataError{line, std::move(message)};
}

// A keyword of a data file and the enumerator it stands for.
struct NamedEnum {
    std::string_view text;
    int value;
};

inline std::optional<int> EnumValue(std::string_view text, std::initializer_list<NamedEnum> names) {
    for (const NamedEnum& name : names) {
        if (name.text == text) {
            return name.value;
        }
    }
    return std::nullopt;
}

// What the traits name but the tables resolve: the AL unit's divisor and the default size and
// material by name.
struct FamilyDefaults {
    double alDivisor = 1.0;
    std::string size;
    std::string material;
};

// The traits, and into `view` how the family's page looks: both stand in [family].
DataResult<FamilyTraits> ReadFamilyTraits(const DataSection& section, FamilyDefaults& defaults,
                                          FamilyView& view);

} // namespace torvik
