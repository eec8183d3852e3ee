// Finishing a print job and finding out what the printing system made of it.
//
// Qt's CUPS print engine hands the job to CUPS when the painter ends and drops CUPS's answer:
// QPainter::end() returns true even when the queue refused the job. FinishPrintJob ends the
// painter itself and reads that answer before anything else can overwrite it.
#pragma once

#include "printing/PrintOutcome.h"

class QPainter;
class QPrinter;

namespace torvik {

class Session;

// Ends `painter`, which must still be active on `printer` with the job's last page painted, and
// tells what became of the job. Call it in place of painter.end(), with no other CUPS call in
// between, on any QPrinter: the system printer, one chosen in a QPrintDialog, or one that writes
// a PDF file.
//
// - Failed: the painter could not finish, the printer reports an error, or CUPS did not take the
//   job (the queue rejects jobs, it has gone away, the server cannot be reached, …); `error` is
//   the program's own sentence in the session's language followed by the system's text of the
//   error, ready for the printer-error box.
// - Held: the queue took the job but the printer is paused (stopped), so the job waits in the
//   queue; `notice` says so and names the printer, in the session's language.
// - Printed: the job was taken and the printer is not stopped (or the output was a file).
//
// It blocks while CUPS is asked: once for the queue before the painter ends, so that the answer
// read afterwards belongs to this job, and once for the printer's state after a job was taken.
// It never returns Cancelled.
PrintOutcome FinishPrintJob(QPainter& painter, QPrinter& printer, const Session& session);

} // namespace torvik
