// The text of a PDF file as pdftotext (poppler-utils) reads it, for tests of what an export
// writes; a null string where the tool is not installed, and the caller then checks less.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace torvik::test {

inline QString PdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QStringLiteral("pdftotext failed");
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace torvik::test
