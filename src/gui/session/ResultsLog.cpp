/*
 * Keeps the results log in memory and mirrors it to a CSV file. load() runs lazily on the first
 * call to entries(), append(), clear() or replace(). It parses the file with ReadLog. A damaged
 * file is renamed aside and the log starts empty. A file that cannot be opened or read turns
 * storing off for the object's life. Every change sets dirty_ and schedules a single zero-delay
 * store on the event loop, so a burst of changes is written once. The destructor writes what is
 * still pending, and store() goes through QSaveFile so the old file stays whole until the new one
 * is complete.
 */
#include "session/ResultsLog.h"

#include "widgets/ResultsText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace torvik {

namespace {

// Converts each line to a std::string in order, since LogEntry holds standard strings.
std::vector<std::string> StdLines(const QStringList& lines) {
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        result.push_back(line.toStdString());
    }
    return result;
}

// A name beside the file that no file has yet: "results-log.csv.damaged-20261213-225012".
QString SetAsideName(const QString& file) {
    const QString base = file + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // The counter starts at 2, so the first clash gives "base-2", then "base-3", until a name no
    // file has.
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = base + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

} // namespace

QString ResultsLog::DefaultFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/results-log.csv");
}

ResultsLog::ResultsLog(QString file, QObject* parent)
    : QObject(parent)
    , file_(std::move(file)) {}

ResultsLog::~ResultsLog() {
    // Only a change whose scheduled store has not run yet is written here; a clean log leaves the
    // file untouched.
    if (dirty_) {
        store();
    }
}

const std::vector<LogEntry>& ResultsLog::entries() {
    load();
    return entries_;
}

void ResultsLog::load() {
    if (loaded_) {
        return;
    }
    // Set before reading, so a failed read is not retried on every access. store() refuses to
    // write until it is set, so an unread log cannot overwrite the file with an empty list.
    loaded_ = true;
    QFile stored(file_);
    if (!stored.exists()) {
        return;
    }
    if (!stored.open(QIODevice::ReadOnly)) {
        // With storing_ false, store() never replaces a file that exists but could not be opened.
        storing_ = false;
        emit storedLogUnreadable(stored.errorString());
        return;
    }
    // One byte more than a log may hold tells a file that is too large without reading it all.
    const QByteArray bytes = stored.read(static_cast<qint64>(kLogMaxBytes) + 1);
    // The error state is taken before the file is closed.
    const bool readFailed = stored.error() != QFileDevice::NoError;
    const QString readError = stored.errorString();
    stored.close();
    if (readFailed) {
        storing_ = false;
        emit storedLogUnreadable(readError);
        return;
    }
    LogReadResult read = ReadLog(std::string_view(bytes.constData(), bytes.size()));
    if (read.ok()) {
        entries_ = std::move(read.entries);
        emit reset();
        return;
    }
    // entries_ stays empty and storing_ stays true, so the next store writes a fresh log at the
    // original path while the damaged one keeps its new name.
    const QString keptAs = SetAsideName(file_);
    if (!QFile::rename(file_, keptAs)) {
        // Neither readable nor movable: leave it exactly as it is.
        storing_ = false;
        emit storedLogUnreadable(QFile(file_).errorString());
        return;
    }
    emit storedLogDamaged(keptAs, read.problem, read.line);
}

void ResultsLog::append(const QString& title, const QStringList& lines) {
    load();
    LogEntry entry;
    entry.title = title.simplified().toStdString();
    entry.lines = StdLines(lines);
    // Only the last entry is compared, so a repeat of an older entry is still appended. The title
    // is compared after simplified().
    if (!entries_.empty() && entries_.back().title == entry.title &&
        entries_.back().lines == entry.lines) {
        return;
    }
    // Numbers continue from the last entry rather than the count: after replace() with entries
    // numbered 3 to 7 the next is 8; after clear() it is 1.
    entry.number = entries_.empty() ? 1 : entries_.back().number + 1;
    entry.time =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    entries_.push_back(std::move(entry));
    scheduleStore();
    emit appended(entries_.back());
}

void ResultsLog::appendAreas(const QString& title, const std::vector<const QWidget*>& areas,
                             const QString& origin) {
    // Access-key marks are dropped and whitespace collapsed, so the title can match the first line
    // an area shows.
    const QString plainTitle = WithoutAccessKeys(title).simplified();
    QStringList lines;
    for (const QWidget* area : areas) {
        QStringList shown = ResultsLines(area);
        if (!shown.isEmpty() && shown.first() == plainTitle) {
            shown.removeFirst();
        }
        lines += shown;
    }
    // For example, origin "Core finder" and title "&AL" give "Core finder – AL".
    append(origin.isEmpty() ? plainTitle : origin.simplified() + QStringLiteral(" – ") + plainTitle,
           lines);
}

void ResultsLog::clear() {
    load();
    entries_.clear();
    scheduleStore();
    emit reset();
}

void ResultsLog::replace(std::vector<LogEntry> entries) {
    load();
    entries_ = std::move(entries);
    scheduleStore();
    emit reset();
}

void ResultsLog::scheduleStore() {
    dirty_ = true;
    // Later changes before the timer fires only set dirty_; one store covers them all.
    if (scheduled_) {
        return;
    }
    scheduled_ = true;
    // The timer is bound to this object, so it does not fire after the log is destroyed.
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        // An explicit store() in between may already have written the log and cleared dirty_.
        if (dirty_) {
            store();
        }
    });
}

void ResultsLog::store() {
    // Cleared even when nothing is written, so the destructor does not try again.
    dirty_ = false;
    if (!storing_ || !loaded_) {
        return;
    }
    // Creates the data folder on the first store if it does not exist yet.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSaveFile file(file_);
    if (file.open(QIODevice::WriteOnly)) {
        const std::string text = WriteLogCsv(entries_, headings_);
        const auto size = static_cast<qint64>(text.size());
        // A full disk may cut the write short without an error of its own: the file replaces
        // the stored log only when it holds every byte.
        if (file.write(text.data(), size) == size && file.flush() && file.size() == size &&
            file.commit()) {
            return;
        }
        // Drops the partial copy; the stored log stays as it was.
        file.cancelWriting();
    }
    const QString reason = file.errorString();
    // failureReported_ is never reset, so notStored is emitted at most once per log object.
    if (!failureReported_) {
        failureReported_ = true;
        emit notStored(reason);
    }
}

} // namespace torvik
