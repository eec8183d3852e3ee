/*
 * Keeps per-core AL calibrations in the application's QSettings under
 * Calibration/family/size/material, with each part percent-encoded so that a slash inside a name
 * does not open a further group. Storing and resetting write and sync at once. Loading reads the
 * AL and the date back. Listing walks the three group levels, decodes each name and loads it
 * through the same path, so an entry whose AL is unusable is left out of the list as well.
 */
#include "tools/CalibrationStore.h"

#include "formulas/MaterialChoices.h"

#include <QSettings>
#include <QUrl>

#include <cmath>

namespace torvik {

namespace {

// Names such as "TX 10/6/4" hold the settings' own group separator: each part is percent-encoded.
QString Group(const CalibrationKey& key) {
    // toPercentEncoding escapes everything outside letters, digits and "-._~", so "TX 10/6/4"
    // becomes "TX%2010%2F6%2F4", a single group name.
    const auto part = [](const QString& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    return QStringLiteral("Calibration/") + part(key.family) + QLatin1Char('/') + part(key.size) +
           QLatin1Char('/') + part(key.material);
}

} // namespace

QString CalibrationMaterialName(const MaterialChoice& material) {
    // Iron-powder materials are named by the material alone; any other material is named with its
    // maker in front, separated by a space.
    return QString::fromStdString(material.ironPowder() ? "iron-powder " + material.name
                                                        : material.maker + " " + material.name);
}

std::vector<std::pair<CalibrationKey, StoredCalibration>> AllCalibrations() {
    std::vector<std::pair<CalibrationKey, StoredCalibration>> all;
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const auto decode = [](const QString& part) {
        return QUrl::fromPercentEncoding(part.toLatin1());
    };
    settings.beginGroup(QStringLiteral("Calibration"));
    for (const QString& family : settings.childGroups()) {
        settings.beginGroup(family);
        for (const QString& size : settings.childGroups()) {
            settings.beginGroup(size);
            for (const QString& material : settings.childGroups()) {
                const CalibrationKey key{decode(family), decode(size), decode(material)};
                // The decoded key is encoded again inside LoadCalibration, which reaches the same
                // group the loop is standing in.
                if (const auto stored = LoadCalibration(key)) {
                    all.emplace_back(key, *stored);
                }
            }
            settings.endGroup();
        }
        settings.endGroup();
    }
    return all;
}

std::optional<StoredCalibration> LoadCalibration(const CalibrationKey& key) {
    const QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const QString group = Group(key);
    bool ok = false;
    const double al = settings.value(group + QStringLiteral("/al")).toDouble(&ok);
    // A value edited by hand into something that is no AL counts as no calibration.
    if (!ok || !std::isfinite(al) || al <= 0.0) {
        return std::nullopt;
    }
    return StoredCalibration{
        al,
        QDate::fromString(settings.value(group + QStringLiteral("/date")).toString(), Qt::ISODate)};
}

void StoreCalibration(const CalibrationKey& key, const StoredCalibration& calibration) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const QString group = Group(key);
    settings.setValue(group + QStringLiteral("/al"), calibration.alNanohenries);
    settings.setValue(group + QStringLiteral("/date"), calibration.date.toString(Qt::ISODate));
    // sync writes the file now instead of when the settings object is destroyed.
    settings.sync();
}

void ResetCalibration(const CalibrationKey& key) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    // Removing the group drops both the AL and the date of this key together.
    settings.remove(Group(key));
    settings.sync();
}

} // namespace torvik
