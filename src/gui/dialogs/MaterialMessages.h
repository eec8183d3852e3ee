// What the user is told about the files of their own materials: a file left out when the folder
// was read (with the file and the line), or one that could not be copied in or deleted.
#pragma once

#include "catalog/UserMaterials.h"
#include "text/Language.h"

#include <QString>

class QWidget;

namespace torvik {

class Session;

// One problem as a line of the message, in the language.
QString DescribeMaterialProblem(const UserMaterialProblem& problem, Language language);

// Says, in one message box, what the session's material store has found wrong and not yet said;
// nothing when there is nothing. The box comes once the current event is done (the window that
// asks is still being built or changed), and not at all if `window` is gone by then.
void SayMaterialProblems(Session& session, QWidget* window);

} // namespace torvik
