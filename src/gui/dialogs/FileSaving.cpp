#include "dialogs/FileSaving.h"

#include "dialogs/CloseDeferral.h"
#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/MessageStyle.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace torvik {

namespace {

// Every PDF ends with this mark; a file cut short by a full disk does not.
bool IsWholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8) {
        return false;
    }
    file.seek(std::max<qint64>(0, file.size() - 32));
    return file.readAll().contains("%%EOF");
}

// The system's reason for a file that cannot be created where `path` points; a file the probe
// made is taken away again.
QString CreationReason(const QString& path) {
    const bool existed = QFile::exists(path);
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return probe.errorString();
    }
    probe.close();
    if (!existed) {
        probe.remove();
    }
    return {};
}

} // namespace

namespace {

// The file dialog both questions share, on the heap and watched (see AskFileToSave).
QString AskFile(QWidget* window, const QString& title, const QString& filter, bool save,
                const QString& suffix, const QString& suggested) {
    const CloseDeferral deferral(window);
    const QPointer<QWidget> guardedWindow(window);
    const QPointer<QFileDialog> dialog = new QFileDialog(window, title, suggested, filter);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        dialog->setDefaultSuffix(suffix);
        // With a choice of forms ("Text (*.txt);;CSV (*.csv)"), a name typed without a suffix
        // gets the one of the form chosen.
        QFileDialog* files = dialog.data();
        QObject::connect(
            files, &QFileDialog::filterSelected, files, [files](const QString& chosen) {
                static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
                if (const QRegularExpressionMatch match = pattern.match(chosen); match.hasMatch()) {
                    files->setDefaultSuffix(match.captured(1));
                }
            });
    }
    const int answer = dialog->exec();
    // A window deleted under its dialog took the dialog with it.
    if (dialog.isNull() || guardedWindow.isNull()) {
        return {};
    }
    const QStringList files = dialog->selectedFiles();
    delete dialog.data();
    return answer == QDialog::Accepted && !files.isEmpty() ? files.first() : QString();
}

} // namespace

QString AskFileToSave(QWidget* window, const QString& title, const QString& filter,
                      const QString& suffix, const QString& suggested) {
    return AskFile(window, title, filter, true, suffix, suggested);
}

QString AskFileToOpen(QWidget* window, const QString& title, const QString& filter) {
    return AskFile(window, title, filter, false, QString(), QString());
}

WriteOutcome WriteFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return WriteOutcome::Failed(file.errorString());
    }
    // QSaveFile::commit() renames a file that a full disk cut short as if it were whole: a short
    // write, a failed flush or a size on disk other than what was written each stop it first.
    const bool whole = file.write(bytes) == bytes.size() && file.flush() &&
                       file.error() == QFileDevice::NoError && file.size() == bytes.size();
    if (!whole) {
        QString reason = file.errorString();
        if (file.error() == QFileDevice::NoError) {
            // A write the system cut short without an error of its own: the next one says why.
            file.write(QByteArray(4096, ' '));
            file.flush();
            reason = file.errorString();
        }
        file.cancelWriting();
        return WriteOutcome::Failed(reason);
    }
    if (!file.commit()) {
        return WriteOutcome::Failed(file.errorString());
    }
    return {};
}

WriteOutcome WriteTextFile(const QString& path, const QString& text) {
    return WriteFile(path, text.toUtf8());
}

WriteOutcome WritePdfFile(const QString& path, const std::function<bool(QPdfWriter&)>& paint) {
    // The document is made in memory first: the PDF writer does not look at what its device
    // answers, so it could not tell a full disk from a written file.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&document);
        painted = paint(writer);
    }
    if (!painted) {
        return WriteOutcome::Failed(QFile::tr("Unknown error"));
    }
    return WriteFile(path, document.data());
}

WriteOutcome WritePdfThroughTemporary(const QString& path,
                                      const std::function<bool(const QString&)>& write) {
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QLatin1Char('/') + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        const QString reason = CreationReason(path);
        return WriteOutcome::Failed(reason.isEmpty() ? temporary.errorString() : reason);
    }
    const QString written = temporary.fileName();
    temporary.close();
    if (!write(written) || !IsWholePdf(written)) {
        // The writer says nothing of why: the disk's own answer to a write tells.
        QFile probe(written);
        QString reason;
        if (probe.open(QIODevice::Append) && probe.write(QByteArray(4096, ' ')) != 4096) {
            reason = probe.errorString();
        }
        return WriteOutcome::Failed(reason.isEmpty() ? QFile::tr("Unknown error") : reason);
    }
    // rename(2) replaces the old file in one step: it is there whole until the new one is.
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) !=
        0) {
        return WriteOutcome::Failed(QString::fromLocal8Bit(std::strerror(errno)));
    }
    temporary.setAutoRemove(false);
    return {};
}

void ReportNotWritten(Session& session, const QWidget* window, const QString& path,
                      const QString& reason) {
    ShowMessage(session,
                CaptionText(Text::FileNotWritten, session.state().language())
                    .arg(QDir::toNativeSeparators(path), reason),
                MessageStyle::Exclamation, window != nullptr ? window->windowTitle() : QString());
}

} // namespace torvik
