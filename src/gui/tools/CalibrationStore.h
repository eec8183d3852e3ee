// The user's own AL values, measured with a test winding, kept in the settings per family, size
// and material (for a core of no catalog, per its dimensions) together with the day they were
// measured.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace torvik {

struct StoredCalibration {
    double alNanohenries = 0.0; // of one core
    QDate date;
};

struct CalibrationKey {
    QString family; // the family key, or "own" for a core of no catalog
    QString size;   // the size's name, or the dimensions "Da x Di x H"
    QString material;
};

// A stored AL is read with the limits a calibration is made with (CalibrateFromTestWinding): a
// value from a damaged or hand-edited file beyond them counts as no calibration, and is reported
// once a run (TakeIgnoredCalibrationNotice).
std::optional<StoredCalibration> LoadCalibration(const CalibrationKey& key);
// Every calibration stored, in the settings' order.
std::vector<std::pair<CalibrationKey, StoredCalibration>> AllCalibrations();
// Both false when the settings could not be written (a folder or home without write access):
// the caller says so and keeps the value for the session.
bool StoreCalibration(const CalibrationKey& key, const StoredCalibration& calibration);
bool ResetCalibration(const CalibrationKey& key);

// The settings file the calibrations live in, for messages.
QString CalibrationSettingsFile();

// A stored calibration this run ignored ("FT50 / Fair-Rite 43: 1e+12 nH/N²") that has not been
// said yet; empty when there is none. Each is handed out once a run.
QString TakeIgnoredCalibrationNotice();

} // namespace torvik
