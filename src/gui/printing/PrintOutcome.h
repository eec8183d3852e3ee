// What became of a print job, whichever way it went to the printer: the print button's picture
// on the system printer or a window's document through the print dialog. The bottom of the
// printing folder: it includes nothing of it.
#pragma once

#include <QString>

#include <utility>

namespace torvik {

// What became of a job. Held: the printer took the job but cannot print it yet (it is paused),
// so the page waits in its queue; the user is told, and nothing is retried.
struct PrintOutcome {
    enum class Kind { Printed, Held, Failed, Cancelled };
    Kind kind = Kind::Printed;
    QString error;  // what went wrong, for Failed
    QString notice; // why the page waits, for Held

    static PrintOutcome Printed() { return {}; }
    static PrintOutcome Held(QString notice) { return {Kind::Held, {}, std::move(notice)}; }
    static PrintOutcome Failed(QString error) { return {Kind::Failed, std::move(error), {}}; }
    static PrintOutcome Cancelled() { return {Kind::Cancelled, {}, {}}; }
};

} // namespace torvik
