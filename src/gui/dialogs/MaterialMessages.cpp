#include "dialogs/MaterialMessages.h"

#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "session/MaterialStore.h"
#include "session/Session.h"
#include "text/MessageStyle.h"
#include "text/StringTable.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace torvik {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString KeyText(const MaterialKey& key) {
    return Q(key.maker) + QLatin1Char(' ') + Q(key.name);
}

} // namespace

QString DescribeMaterialProblem(const UserMaterialProblem& problem, Language language) {
    const auto text = [language](Text key) { return CaptionText(key, language); };
    const QString file = Q(problem.file);
    using Kind = UserMaterialProblem::Kind;
    switch (problem.kind) {
    case Kind::Unreadable:
        return text(Text::MaterialFileUnreadable).arg(file, Q(problem.detail));
    case Kind::Invalid:
        // The reader's own words, which name the trait or column; line 0 is the file as a whole.
        return problem.line > 0 ? text(Text::MaterialFileBadLine)
                                      .arg(file, QString::number(problem.line), Q(problem.detail))
                                : file + QStringLiteral(": ") + Q(problem.detail);
    case Kind::BuiltInKey:
        return text(Text::MaterialFileBuiltInKey).arg(file, KeyText(problem.key));
    case Kind::KeyTaken:
        return text(Text::MaterialFileKeyTaken).arg(file, KeyText(problem.key), Q(problem.detail));
    case Kind::UnknownCore:
        return text(Text::MaterialFileUnknownCore)
            .arg(file, Q(problem.core.family), Q(problem.core.size));
    case Kind::NotWritten:
        return text(Text::MaterialFileNotWritten).arg(file, Q(problem.detail));
    case Kind::NotRemoved:
        return text(Text::MaterialFileNotRemoved)
            .arg(file.isEmpty() ? KeyText(problem.key) : file, Q(problem.detail));
    }
    return file;
}

void SayMaterialProblems(Session& session, QWidget* window) {
    const std::vector<UserMaterialProblem> problems = session.materials().takeProblems();
    if (problems.empty()) {
        return;
    }
    QTimer::singleShot(0, window, [&session, problems] {
        // Worded when shown, in the language of that moment.
        const Language language = session.state().language();
        QStringList lines;
        for (const UserMaterialProblem& problem : problems) {
            lines << DescribeMaterialProblem(problem, language);
        }
        ShowMessage(session,
                    CaptionText(Text::MaterialFilesNotLoaded, language)
                        .arg(lines.join(QStringLiteral("\r\n"))),
                    MessageStyle::Exclamation, CaptionText(Text::MaterialFilesTitle, language));
    });
}

} // namespace torvik
