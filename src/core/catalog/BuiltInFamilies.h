// The families compiled into the program, in the order of the main window's tabs. The definition
// is generated at build time from data/catalog/*.tsv by tools/tablegen.cpp.
#pragma once

#include "catalog/CoreModel.h"

#include <vector>

namespace torvik {

std::vector<FamilyData> BuiltInFamilies();

} // namespace torvik
