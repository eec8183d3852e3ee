// frmLog: the results log, every calculation the user ran, numbered, newest at the bottom. The
// log is saved as plain text or CSV, opened again from either, printed as text through the print
// dialog, copied whole and cleared. The window only shows the session's log: it fills as
// calculations run, also while it is closed.
#pragma once

#include "tools/ToolWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace torvik {

struct LogEntry;

class LogWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit LogWindow(Session& session, QWidget* parent = nullptr);

    // The buttons' work once the file is chosen; false (and a message) when it failed.
    bool saveTo(const QString& path);
    bool openFrom(const QString& path);
    bool exportPdfTo(const QString& path);
    // The log as its plain-text file has it, headed by the program, the window and the date.
    QString documentText() const;
    void copyAll() const;
    void clearAsked();

protected:
    void customEvent(QEvent* event) override;

private:
    void save();
    void open();
    void print();
    void exportPdf();
    void showAll();
    void showAppended(const LogEntry& entry);
    void showCount();
    QString text(Text key) const;

    QPlainTextEdit* log_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace torvik
