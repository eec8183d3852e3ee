/*
 * Keeps at most one Qt translator installed, swapping it for the interface language's qtbase file
 * from Qt's translations folder when the language changes.
 */
#include "i18n/QtTranslations.h"

#include "text/StringTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace torvik {

void UseQtTranslations(Language language) {
    static std::unique_ptr<QTranslator> installed;
    static std::optional<Language> current;
    // The language is recorded before loading, so a failed load is not retried until another
    // language is asked for.
    if (current == language || QCoreApplication::instance() == nullptr) {
        return;
    }
    current = language;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // An unlisted key shows German captions, and Qt's buttons follow the captions.
    const std::string& code = LanguageOf(language).qtCode;
    if (code.empty()) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    // The translator is kept only when its file loads; otherwise none stays installed and Qt's
    // texts stay English.
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}

} // namespace torvik
