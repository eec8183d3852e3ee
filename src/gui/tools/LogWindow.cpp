#include "tools/LogWindow.h"

#include "dialogs/FileSaving.h"
#include "dialogs/MessageBox.h"
#include "display/LogTexts.h"
#include "i18n/LanguagePass.h"
#include "printing/DocumentActions.h"
#include "printing/WindowDocument.h"
#include "session/ResultsLog.h"
#include "session/Session.h"
#include "text/MessageStyle.h"
#include "text/StringTable.h"
#include "widgets/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace torvik {

namespace {

QString EntryText(const LogEntry& entry) {
    QString text = QString::fromStdString(LogEntryText(entry));
    text.chop(1); // the line feed after the last line
    return text;
}

} // namespace

LogWindow::LogWindow(Session& session, QWidget* parent)
    : ToolWindow(session, "frmLog", Text::LogTitle, parent) {
    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QStringLiteral("txtLog"));
    log_->setReadOnly(true);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const QFontMetrics metrics = log_->fontMetrics();
    log_->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('m')) * 50, metrics.height() * 12);
    count_ = NamedLabel(this, "lblLogCount");

    auto* open = NamedButton(this, "cmdLogOpen", Text::LogOpen);
    auto* save = NamedButton(this, "cmdLogSave", Text::LogSave);
    auto* copy = NamedButton(this, "cmdLogCopy", Text::LogCopy);
    auto* print = NamedButton(this, "cmdLogPrint", Text::LogPrint);
    auto* clear = NamedButton(this, "cmdLogClear", Text::LogClear);
    auto* close = NamedButton(this, "cmdLogClose", Text::ExitButton);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {open, save, copy, print, clear}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(count_);
    buttons->addSpacing(metrics.horizontalAdvance(QLatin1Char('m')));
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(log_, 1);
    layout->addLayout(buttons);
    resize(metrics.horizontalAdvance(QLatin1Char('m')) * 64, metrics.height() * 30);

    connect(open, &QPushButton::clicked, this, &LogWindow::open);
    connect(save, &QPushButton::clicked, this, &LogWindow::save);
    connect(copy, &QPushButton::clicked, this, &LogWindow::copyAll);
    connect(print, &QPushButton::clicked, this, &LogWindow::print);
    connect(clear, &QPushButton::clicked, this, &LogWindow::clearAsked);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    ResultsLog& log = session_.log();
    connect(&log, &ResultsLog::appended, this, &LogWindow::showAppended);
    connect(&log, &ResultsLog::reset, this, &LogWindow::showAll);
    showAll();
    finishLoading();
    // The window's document is the log, not the part of it in view: its File entries print,
    // export and copy the text.
    const std::pair<const char*, std::function<void()>> retargeted[] = {
        {"mnuPrint", [this] { this->print(); }},
        {"mnuExportPdf", [this] { exportPdf(); }},
        {"mnuCopyResults", [this] { this->copyAll(); }},
    };
    for (const auto& [name, work] : retargeted) {
        if (auto* action =
                findChild<QAction*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, work);
        }
    }
}

QString LogWindow::text(Text key) const {
    return CaptionText(key, session_.state().language());
}

void LogWindow::customEvent(QEvent* event) {
    ToolWindow::customEvent(event);
    if (event->type() == Session::LanguagePassEvent()) {
        showCount();
    }
}

void LogWindow::showAll() {
    QStringList entries;
    for (const LogEntry& entry : session_.log().entries()) {
        entries << EntryText(entry);
    }
    log_->setPlainText(entries.join(QStringLiteral("\n\n")));
    log_->moveCursor(QTextCursor::End);
    log_->ensureCursorVisible();
    showCount();
}

void LogWindow::showAppended(const LogEntry& entry) {
    if (log_->document()->isEmpty()) {
        log_->setPlainText(EntryText(entry));
    } else {
        log_->appendPlainText(QLatin1Char('\n') + EntryText(entry));
    }
    log_->moveCursor(QTextCursor::End);
    log_->ensureCursorVisible();
    showCount();
}

void LogWindow::showCount() {
    const std::size_t held = session_.log().entries().size();
    count_->setText(held == 1 ? text(Text::LogCountOne) : text(Text::LogCount).arg(held));
}

QString LogWindow::documentText() const {
    const QString title = DocumentHeader(this, QDateTime::currentDateTime());
    return QString::fromStdString(WriteLogText(session_.log().entries(), title.toStdString()));
}

void LogWindow::copyAll() const {
    QApplication::clipboard()->setText(documentText());
}

bool LogWindow::saveTo(const QString& path) {
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const std::vector<LogEntry>& entries = session_.log().entries();
    const std::string content =
        csv ? WriteLogCsv(entries, LogHeadingsIn(session_.state().language()))
            : documentText().toStdString();
    const WriteOutcome written =
        WriteFile(path, QByteArray(content.data(), static_cast<qsizetype>(content.size())));
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

void LogWindow::save() {
    const QString path =
        AskFileToSave(this, text(Text::LogSaveTitle),
                      text(Text::LogTextFiles) + QStringLiteral(";;") + text(Text::LogCsvFiles),
                      QStringLiteral("txt"),
                      SuggestedFileName(DocumentHeader(this, QDateTime::currentDateTime())));
    if (!path.isEmpty()) {
        saveTo(path);
    }
}

bool LogWindow::openFrom(const QString& path) {
    const Language language = session_.state().language();
    const auto refuse = [&](const QString& message) {
        ShowMessage(session_, message, MessageStyle::Exclamation, windowTitle());
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(text(Text::LogFileUnreadable).arg(path, file.errorString()));
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kLogMaxBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        return refuse(text(Text::LogFileUnreadable).arg(path, file.errorString()));
    }
    LogReadResult read = ReadLog(std::string_view(bytes.constData(), bytes.size()));
    if (!read.ok()) {
        return refuse(text(Text::LogFileRefused)
                          .arg(path, QString::fromStdString(
                                         DescribeLogProblem(read.problem, read.line, language))));
    }
    const std::size_t held = session_.log().entries().size();
    if (held > 0) {
        const QString question = text(Text::LogReplaceQuestion).arg(held).arg(read.entries.size());
        if (ShowMessage(session_, question, MessageStyle::QuestionWithCancel, windowTitle()) !=
            kResultOk) {
            return false;
        }
    }
    session_.log().replace(std::move(read.entries));
    return true;
}

void LogWindow::open() {
    const QString path =
        AskFileToOpen(this, text(Text::LogOpenTitle),
                      text(Text::LogTextFiles) + QStringLiteral(";;") + text(Text::LogCsvFiles));
    if (!path.isEmpty()) {
        openFrom(path);
    }
}

void LogWindow::clearAsked() {
    const std::size_t held = session_.log().entries().size();
    if (held == 0) {
        return;
    }
    const QString question =
        held == 1 ? text(Text::LogClearOneQuestion) : text(Text::LogClearQuestion).arg(held);
    if (ShowMessage(session_, question, MessageStyle::QuestionWithCancel, windowTitle()) ==
        kResultOk) {
        session_.log().clear();
    }
}

void LogWindow::print() {
    const QString document = documentText();
    PrintThroughDialog(session_, this, QPageLayout::Portrait,
                       [document](QPainter& painter, QPagedPaintDevice& device) {
                           PaintTextPages(painter, device, document);
                       });
}

void LogWindow::exportPdf() {
    const QString path = AskFileToSave(
        this, text(Text::ExportPdfTitle), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
        SuggestedFileName(DocumentHeader(this, QDateTime::currentDateTime())));
    if (!path.isEmpty()) {
        exportPdfTo(path);
    }
}

bool LogWindow::exportPdfTo(const QString& path) {
    const QString document = documentText();
    const WriteOutcome written = WritePdfFile(path, [&](QPdfWriter& writer) {
        writer.setTitle(document.section(QLatin1Char('\n'), 0, 0));
        writer.setCreator(QStringLiteral("Torvik"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return false;
        }
        PaintTextPages(painter, writer, document);
        return painter.end();
    });
    if (!written.ok) {
        ReportNotWritten(session_, this, path, written.reason);
    }
    return written.ok;
}

} // namespace torvik
