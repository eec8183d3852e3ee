#include "i18n/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace torvik {

namespace {

const char* QtLanguageCode(Language language) {
    switch (language) {
    case Language::German:
    case Language::Unlisted:
        return "de";
    case Language::French:
        return "fr";
    case Language::Italian:
        return "it";
    case Language::English:
        break;
    }
    return nullptr;
}

} // namespace

void UseQtTranslations(Language language) {
    static std::unique_ptr<QTranslator> installed;
    static std::optional<Language> current;
    if (current == language || QCoreApplication::instance() == nullptr) {
        return;
    }
    current = language;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const char* code = QtLanguageCode(language);
    if (code == nullptr) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + QLatin1String(code),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}

} // namespace torvik
