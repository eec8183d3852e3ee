// Qt's own texts (the context menus of text fields, the file and print dialogs) in the interface
// language, from the system's Qt translations.
#pragma once

#include "text/Language.h"

namespace torvik {

// Installs the translation of Qt's texts for a language, replacing the one installed before;
// English (and a language without a translation file on the system) leaves them English. Does
// nothing when the language is already in place.
void UseQtTranslations(Language language);

} // namespace torvik
