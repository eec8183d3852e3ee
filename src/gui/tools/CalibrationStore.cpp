#include "tools/CalibrationStore.h"

#include <QSettings>
#include <QUrl>

#include <cmath>

namespace torvik {

namespace {

// Names such as "TX 10/6/4" hold the settings' own group separator: each part is percent-encoded.
QString Group(const CalibrationKey& key) {
    const auto part = [](const QString& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    return QStringLiteral("Calibration/") + part(key.family) + QLatin1Char('/') + part(key.size) +
           QLatin1Char('/') + part(key.material);
}

} // namespace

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
    settings.sync();
}

void ResetCalibration(const CalibrationKey& key) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    settings.remove(Group(key));
    settings.sync();
}

} // namespace torvik
