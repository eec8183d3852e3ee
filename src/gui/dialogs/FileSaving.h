// Asking for a file to write, and writing it whole or not at all. Every file the program writes
// goes through here: a failed write (a full disk, a folder that cannot be written, a path whose
// parent is a file) leaves an existing file untouched and no partial one behind, and the message
// names the file and the system's reason.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPdfWriter;
class QWidget;

namespace torvik {

class Session;

// What a write came to: the system's reason when it failed.
struct WriteOutcome {
    bool ok = true;
    QString reason;
    static WriteOutcome Failed(QString why) { return {false, std::move(why)}; }
};

// The name of a file to write, from a file dialog of the window: empty when the user cancels or
// the window goes while the dialog is open. The dialog lives on the heap and is watched, so that
// the window may close, or be deleted, under it; a window that is only closed closes once the
// dialog has returned. The dialog adds the suffix to a name typed without one, so that its own
// question about replacing an existing file covers the name that is written.
QString AskFileToSave(QWidget* window, const QString& title, const QString& filter,
                      const QString& suffix, const QString& suggested = {});

// The name of an existing file to read, from a file dialog of the window guarded the same way;
// empty when the user cancels or the window goes.
QString AskFileToOpen(QWidget* window, const QString& title, const QString& filter);

// Writes the bytes through a temporary file that replaces `path` only when whole.
WriteOutcome WriteFile(const QString& path, const QByteArray& bytes);
// The text as UTF-8, the same way.
WriteOutcome WriteTextFile(const QString& path, const QString& text);

// Writes a PDF through a temporary file: `paint` draws the pages onto the writer and says
// whether it could.
WriteOutcome WritePdfFile(const QString& path, const std::function<bool(QPdfWriter&)>& paint);

// For a writer that insists on a file name of its own (a QPrinter printing to a file): it writes
// a temporary file in the same folder, which replaces `path` only when `write` succeeded and the
// file is a whole PDF (one that ends with its end-of-file mark).
WriteOutcome WritePdfThroughTemporary(const QString& path,
                                      const std::function<bool(const QString&)>& write);

// "The file … could not be written: …" in the window's message box.
void ReportNotWritten(Session& session, const QWidget* window, const QString& path,
                      const QString& reason);

} // namespace torvik
