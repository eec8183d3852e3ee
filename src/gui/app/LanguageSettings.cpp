/*
 * Keeps the interface language and unit system in the per-user QSettings store under organisation
 * and application "Torvik". A language set by UseLanguageForThisRun lives in a function-local
 * static. While that static is non-empty, ReadStoredLanguage returns it without opening the store,
 * and StoreLanguage skips writing that same key. Each function opens its own QSettings object, and
 * the writers sync before reporting the store's status.
 */
#include "app/LanguageSettings.h"

#include "text/StringTable.h"

#include <QSettings>

namespace torvik {

namespace {

constexpr auto kKey = "Settings/Sprache";
constexpr auto kUnitsKey = "Settings/Einheiten";
constexpr auto kMetric = "mm";
constexpr auto kImperial = "inch";

// Built on first call; an empty string means no command-line override is active.
std::string& ThisRunsLanguage() {
    static std::string key;
    return key;
}

} // namespace

std::string ReadStoredLanguage() {
    if (!ThisRunsLanguage().empty()) {
        return ThisRunsLanguage();
    }
    const QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const QString key = settings.value(QLatin1String(kKey)).toString();
    // A key of no language the program speaks (an older version's, or edited by hand) would give
    // German captions beside English messages: it counts as the default language (German), which
    // is stored on exit.
    if (settings.status() != QSettings::NoError || !LanguageFromKey(key.toStdString()).listed()) {
        return std::string(DefaultLanguageKey());
    }
    return key.toStdString();
}

bool StoreLanguage(std::string_view languageKey) {
    if (!ThisRunsLanguage().empty() && languageKey == ThisRunsLanguage()) {
        return true;
    }
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    settings.setValue(
        QLatin1String(kKey),
        QString::fromUtf8(languageKey.data(), static_cast<qsizetype>(languageKey.size())));
    // Flushes to the file now, so that a write failure shows up in status() below rather than
    // being lost.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool ReadStoredImperialUnits() {
    const QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    // Only the exact text "inch" counts as imperial; "mm", a missing key or any other value reads
    // as metric.
    return settings.status() == QSettings::NoError &&
           settings.value(QLatin1String(kUnitsKey)).toString() == QLatin1String(kImperial);
}

bool StoreImperialUnits(bool imperialUnits) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    settings.setValue(QLatin1String(kUnitsKey), QLatin1String(imperialUnits ? kImperial : kMetric));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString SettingsLocation() {
    return QSettings(QStringLiteral("Torvik"), QStringLiteral("Torvik")).fileName();
}

void UseLanguageForThisRun(std::string_view languageKey) {
    ThisRunsLanguage() = std::string(languageKey);
}

} // namespace torvik
