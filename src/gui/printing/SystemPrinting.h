// The printing that needs Qt Print Support, loaded with the program's on-demand parts
// (ondemand/OnDemand.h): the system's printer and its print dialog.
#pragma once

#include "printing/Printing.h"
#include "printing/WindowDocument.h"

#include <QPageLayout>

#include <memory>

class QWidget;

namespace torvik {

class Session;

// The system's default printer; where there is none but there are printers, the one the user
// picks in the print dialog (remembered for the rest of the session).
std::unique_ptr<PrintTarget> SystemPrintTarget(const Session& session);

// What PrintThroughDialog does once the parts are loaded.
void PrintThroughSystemDialog(Session& session, QWidget* window,
                              QPageLayout::Orientation orientation, const PaintDocument& paint);

} // namespace torvik
