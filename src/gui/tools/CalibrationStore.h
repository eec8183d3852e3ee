// The user's own AL values, measured with a test winding, kept in the settings per family, size
// and material (for a core of no catalog, per its dimensions) together with the day they were
// measured.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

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

std::optional<StoredCalibration> LoadCalibration(const CalibrationKey& key);
void StoreCalibration(const CalibrationKey& key, const StoredCalibration& calibration);
void ResetCalibration(const CalibrationKey& key);

} // namespace torvik
