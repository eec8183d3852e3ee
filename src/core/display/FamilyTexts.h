// A family as the windows name it outside its tab: the tab's caption in the language, without
// its access key.
#pragma once

#include "catalog/FamilyView.h"
#include "text/Language.h"

#include <string>

namespace torvik {

std::string FamilyName(const FamilyView& view, Language language);

} // namespace torvik
