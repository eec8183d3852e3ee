#include "printing/PrinterQueue.h"

#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QByteArray>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>

#include <cups/cups.h>

#include <cstdlib>
#include <type_traits>

namespace torvik {

namespace {

Language Shown(const Session& session) {
    return MessageLanguage(session.state().language());
}

// libcups, loaded when the first job ends rather than with the program: it brings some twenty
// libraries (TLS, Kerberos, service discovery) whose loading would cost every start a tenth of
// its time and 3 MB. By then Qt's CUPS print plugin has loaded it already, so this is the same
// copy, whose cupsLastError() holds the answer to the job the plugin handed over. Without it
// nothing can be asked: no queue is known and no request has failed.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;

    bool loaded() const {
        return getNamedDest != nullptr && getOption != nullptr && freeDests != nullptr &&
               lastError != nullptr && lastErrorString != nullptr;
    }
};

const Cups& Library() {
    static const Cups cups = [] {
        Cups found;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load()) {
            return found;
        }
        const auto resolve = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
        };
        resolve(found.getNamedDest, "cupsGetNamedDest");
        resolve(found.getOption, "cupsGetOption");
        resolve(found.freeDests, "cupsFreeDests");
        resolve(found.lastError, "cupsLastError");
        resolve(found.lastErrorString, "cupsLastErrorString");
        return found.loaded() ? found : Cups{};
    }();
    return cups;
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
    if (!Library().loaded()) {
        return nullptr;
    }
    return Library().getNamedDest(
        CUPS_HTTP_DEFAULT, destination.queue.constData(),
        destination.instance.isEmpty() ? nullptr : destination.instance.constData());
}

// True when the printer is stopped: a job it took stays in the queue until it is started again.
bool PrinterStopped(const Destination& destination) {
    cups_dest_t* dest = AskQueue(destination);
    if (dest == nullptr) {
        return false;
    }
    const char* state = Library().getOption("printer-state", dest->num_options, dest->options);
    const bool stopped =
        state != nullptr && std::atoi(state) == static_cast<int>(IPP_PSTATE_STOPPED);
    Library().freeDests(1, dest);
    return stopped;
}

PrintOutcome Refused(const Session& session, const QString& systemText) {
    QString error = DisplayText(ComposedText(Text::PrinterRefuses, session.state().language()));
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
            Library().freeDests(1, dest);
        }
    }

    const bool ended = painter.end();
    const Cups& cups = Library();
    const ipp_status_t answer = cups.loaded() ? cups.lastError() : IPP_STATUS_OK;
    const QString answerText =
        cups.loaded() ? QString::fromUtf8(cups.lastErrorString()) : QString();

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
            DisplayText(ComposedText(Text::NoPrinter, session.state().language())));
    }
    if (answer > IPP_STATUS_OK_CONFLICTING) {
        return Refused(session, answerText);
    }
    if (PrinterStopped(destination)) {
        return PrintOutcome::Held(CaptionText(Text::PrintJobWaitsInPausedQueue, Shown(session))
                                      .arg(printer.printerName()));
    }
    return PrintOutcome::Printed();
}

} // namespace torvik
