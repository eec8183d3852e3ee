#include "dialogs/PrinterQueue.h"

#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QByteArray>
#include <QPainter>
#include <QPrinter>

#include <cups/cups.h>

#include <cstdlib>

namespace torvik {

namespace {

// "The job waits in the queue of printer %1 because the printer is paused."
constexpr int kJobWaitsInPausedQueue = 10280;

Language Shown(const Session& session) {
    const Language language = session.state().language();
    return language == Language::Unlisted ? Language::English : language;
}

// A CUPS destination: the queue and, after a slash, the instance (its own set of options).
struct Destination {
    QByteArray queue;
    QByteArray instance;

    explicit Destination(const QString& printerName) {
        const QByteArray name = printerName.toUtf8();
        const qsizetype slash = name.indexOf('/');
        queue = slash < 0 ? name : name.left(slash);
        instance = slash < 0 ? QByteArray() : name.mid(slash + 1);
    }
};

// The queue as the server describes it now; nothing when it does not know the queue. Leaves the
// answer to the request in cupsLastError(), like every CUPS call.
cups_dest_t* AskQueue(const Destination& destination) {
    return cupsGetNamedDest(CUPS_HTTP_DEFAULT, destination.queue.constData(),
                            destination.instance.isEmpty() ? nullptr
                                                           : destination.instance.constData());
}

// True when the printer is stopped: a job it took stays in the queue until it is started again.
bool PrinterStopped(const Destination& destination) {
    cups_dest_t* dest = AskQueue(destination);
    if (dest == nullptr) {
        return false;
    }
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool stopped =
        state != nullptr && std::atoi(state) == static_cast<int>(IPP_PSTATE_STOPPED);
    cupsFreeDests(1, dest);
    return stopped;
}

PrintOutcome Refused(const Session& session, const QString& systemText) {
    QString error = DisplayText(ComposedText(Phrase::PrinterRefuses, session.state().language()));
    if (!systemText.isEmpty()) {
        error += QLatin1Char('\n') + systemText;
    }
    return PrintOutcome::Failed(error);
}

} // namespace

PrintOutcome FinishPrintJob(QPainter& painter, QPrinter& printer, const Session& session) {
    // Output to a file never reaches CUPS; everything else goes through a CUPS queue.
    const bool spooled =
        printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
    const Destination destination(printer.printerName());
    if (spooled && !destination.queue.isEmpty()) {
        // cupsLastError() holds the answer to this thread's latest CUPS request. Asking the queue
        // now means that what it holds after end() is the answer to handing over this job (end()
        // makes that request last), and never one left over from an earlier job.
        if (cups_dest_t* dest = AskQueue(destination)) {
            cupsFreeDests(1, dest);
        }
    }

    const bool ended = painter.end();
    const ipp_status_t answer = cupsLastError();
    const QString answerText = QString::fromUtf8(cupsLastErrorString());

    if (!ended || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        return Refused(session,
                       spooled && answer > IPP_STATUS_OK_CONFLICTING ? answerText : QString());
    }
    if (!spooled) {
        return PrintOutcome::Printed();
    }
    if (destination.queue.isEmpty()) {
        return PrintOutcome::Failed(
            DisplayText(ComposedText(Phrase::NoPrinter, session.state().language())));
    }
    if (answer > IPP_STATUS_OK_CONFLICTING) {
        return Refused(session, answerText);
    }
    if (PrinterStopped(destination)) {
        return PrintOutcome::Held(
            CaptionText(kJobWaitsInPausedQueue, Shown(session)).arg(printer.printerName()));
    }
    return PrintOutcome::Printed();
}

} // namespace torvik
