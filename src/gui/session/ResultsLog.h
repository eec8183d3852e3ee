// The results log: one numbered entry for every calculation the user runs, with the time, what
// was calculated and the lines the window showed, in the language of the moment. It is kept in
// the user's data folder and read when first needed, so that it survives a restart. A stored
// log that cannot be read is never overwritten: a damaged one is set aside under a new name and
// the log starts afresh, one the program may not read is left alone and new entries are kept
// only until the program ends; either way whoever shows the log is told, once.
#pragma once

#include "datafile/ResultsLogFile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace torvik {

class ResultsLog : public QObject {
    Q_OBJECT

public:
    // Where the program keeps its log: results-log.csv in the user's data folder.
    static QString DefaultFile();

    explicit ResultsLog(QString file, QObject* parent = nullptr);
    ~ResultsLog() override; // stores what is not stored yet

    const QString& file() const { return file_; }
    const std::vector<LogEntry>& entries();

    // Appends an entry with the next number and the time now, unless it would only repeat the
    // entry before it (the same calculation with the same lines: one run, logged once).
    void append(const QString& title, const QStringList& lines);
    // An entry of what the areas show, read as the copy of results reads them; the first line of
    // each area is left out where it only repeats the title. A request from another window
    // names that window before the title ("Core finder – …").
    void appendAreas(const QString& title, const std::vector<const QWidget*>& areas,
                     const QString& origin = {});
    void clear();
    // The entries of an opened file take the place of the log's.
    void replace(std::vector<LogEntry> entries);

    // Writes the log to its file now; done on its own shortly after every change.
    void store();

    // The headings of the CSV form in the language of the moment; the log's file gets them too.
    void setHeadings(LogHeadings headings) { headings_ = std::move(headings); }
    const LogHeadings& headings() const { return headings_; }

signals:
    void appended(const torvik::LogEntry& entry);
    void reset(); // cleared, replaced or read
    // The stored log was damaged: kept unchanged as `keptAs`; the log starts afresh.
    void storedLogDamaged(const QString& keptAs, torvik::LogProblem problem, int line);
    // The stored log cannot be read (the system's reason) and is left alone: nothing is stored.
    void storedLogUnreadable(const QString& reason);
    // The log could not be written to its file (the system's reason); said once.
    void notStored(const QString& reason);

private:
    void load();
    void scheduleStore();

    QString file_;
    LogHeadings headings_{"No.", "Time", "Calculation", "Results"};
    std::vector<LogEntry> entries_;
    bool loaded_ = false;
    bool storing_ = true; // false when the stored file may not be touched
    bool scheduled_ = false;
    bool dirty_ = false;
    bool failureReported_ = false;
};

} // namespace torvik
