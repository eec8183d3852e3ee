// The user's own AL values, measured with a test winding, kept in the settings per family, size
// and material (for a core of no catalog, per its dimensions) together with the day they were
// measured. Beside the material store in the session: keys and values are the core's types,
// QSettings is where they live, and a change is signalled with changed().
#pragma once

#include "formulas/Calibration.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace torvik {

class CalibrationStore : public QObject {
    Q_OBJECT

public:
    explicit CalibrationStore(QObject* parent = nullptr);

    // A stored AL is read with the limits a calibration is made with (CalibratedAlWithinLimits):
    // a value beyond them counts as no calibration, and is reported once a run
    // (takeIgnoredNotice).
    std::optional<StoredCalibration> find(const CalibrationKey& key) const;
    // Every calibration stored, in the settings' order.
    std::vector<std::pair<CalibrationKey, StoredCalibration>> all() const;
    // Both false when the settings could not be written (a folder or home without write
    // access): the caller says so and keeps the value for the session.
    bool store(const CalibrationKey& key, const StoredCalibration& calibration);
    bool remove(const CalibrationKey& key);

    // The settings file the calibrations live in, for messages.
    QString settingsFile() const;

    // A stored calibration this run ignored ("FT50 / Fair-Rite 43: 1e+12 nH/N²") that has not
    // been said yet; empty when there is none. Each is handed out once a run, whichever store
    // found it.
    static QString takeIgnoredNotice();

signals:
    void changed();
};

} // namespace torvik
