/*
 * Reads and writes calibrations in the program's QSettings, one group per key under
 * "Calibration/", each key part percent-encoded. Every method opens its own QSettings object, so
 * stores share nothing but the settings file and one process-wide record of ignored values. find()
 * drops stored AL values that fail to parse or lie outside the calibration limits and notes them
 * there; takeIgnoredNotice() hands each description out once. store() and remove() sync at once
 * and emit changed() only when the settings report no error.
 */
#include "session/CalibrationStore.h"

#include <QSet>
#include <QSettings>
#include <QUrl>

namespace torvik {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Names such as "TX 10/6/4" hold the settings' own group separator: each part is percent-encoded.
QString Group(const CalibrationKey& key) {
    // Example: "TX 10/6/4" becomes "TX%2010%2F6%2F4", a single group instead of three nested ones.
    const auto part = [](const std::string& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(Q(text)));
    };
    return QStringLiteral("Calibration/") + part(key.family) + QLatin1Char('/') + part(key.size) +
           QLatin1Char('/') + part(key.material);
}

// Stored calibrations found beyond the limits: the one waiting to be said, and those said.
struct IgnoredCalibrations {
    // Only one notice waits at a time: a second bad value found while one is pending is not kept,
    // and a later find() notes it once the first has been taken.
    QString pending;
    QSet<QString> said;
};

IgnoredCalibrations& Ignored() {
    // A function-local static, shared by every CalibrationStore in the process.
    static IgnoredCalibrations ignored;
    return ignored;
}

} // namespace

CalibrationStore::CalibrationStore(QObject* parent)
    : QObject(parent) {}

// Walks family, size and material groups three deep, decodes each triple and reads it back through
// find(), so entries without an AL or outside the limits are left out and may set the pending
// notice.
std::vector<std::pair<CalibrationKey, StoredCalibration>> CalibrationStore::all() const {
    std::vector<std::pair<CalibrationKey, StoredCalibration>> all;
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const auto decode = [](const QString& part) {
        // The encoded names hold only ASCII, so Latin-1 loses nothing.
        return QUrl::fromPercentEncoding(part.toLatin1()).toStdString();
    };
    settings.beginGroup(QStringLiteral("Calibration"));
    for (const QString& family : settings.childGroups()) {
        settings.beginGroup(family);
        for (const QString& size : settings.childGroups()) {
            settings.beginGroup(size);
            for (const QString& material : settings.childGroups()) {
                const CalibrationKey key{decode(family), decode(size), decode(material)};
                if (const auto stored = find(key)) {
                    all.emplace_back(key, *stored);
                }
            }
            settings.endGroup();
        }
        settings.endGroup();
    }
    return all;
}

std::optional<StoredCalibration> CalibrationStore::find(const CalibrationKey& key) const {
    const QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const QString group = Group(key);
    const QVariant stored = settings.value(group + QStringLiteral("/al"));
    // A missing value means no calibration and is not reported.
    if (!stored.isValid()) {
        return std::nullopt;
    }
    bool ok = false;
    const double al = stored.toDouble(&ok);
    // A value edited by hand or damaged into something no calibration gives counts as none.
    if (!ok || !CalibratedAlWithinLimits(al)) {
        IgnoredCalibrations& ignored = Ignored();
        const QString description = Q(key.size) + QStringLiteral(" / ") + Q(key.material) +
                                    QStringLiteral(": ") + stored.toString() +
                                    QStringLiteral(" nH/N²");
        // A description already handed out is never queued again, so each bad value is reported
        // once a run.
        if (ignored.pending.isEmpty() && !ignored.said.contains(description)) {
            ignored.pending = description;
        }
        return std::nullopt;
    }
    // A missing date gives an empty string.
    return StoredCalibration{
        al, settings.value(group + QStringLiteral("/date")).toString().toStdString()};
}

bool CalibrationStore::store(const CalibrationKey& key, const StoredCalibration& calibration) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    const QString group = Group(key);
    settings.setValue(group + QStringLiteral("/al"), calibration.alNanohenries);
    settings.setValue(group + QStringLiteral("/date"), Q(calibration.date));
    // Flushes before reading status(), so a write failure shows in the returned value and
    // changed() is held back.
    settings.sync();
    const bool stored = settings.status() == QSettings::NoError;
    if (stored) {
        emit changed();
    }
    return stored;
}

bool CalibrationStore::remove(const CalibrationKey& key) {
    QSettings settings(QStringLiteral("Torvik"), QStringLiteral("Torvik"));
    // Removing the group drops both the AL and the date.
    settings.remove(Group(key));
    settings.sync();
    const bool removed = settings.status() == QSettings::NoError;
    if (removed) {
        emit changed();
    }
    return removed;
}

QString CalibrationStore::settingsFile() const {
    return QSettings(QStringLiteral("Torvik"), QStringLiteral("Torvik")).fileName();
}

QString CalibrationStore::takeIgnoredNotice() {
    IgnoredCalibrations& ignored = Ignored();
    const QString notice = ignored.pending;
    if (!notice.isEmpty()) {
        // Recorded as said, so find() will not queue the same description again.
        ignored.said.insert(notice);
        ignored.pending.clear();
    }
    return notice;
}

} // namespace torvik
