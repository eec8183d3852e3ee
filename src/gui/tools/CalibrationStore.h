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

struct MaterialChoice;

// The material part of a key: "Fair-Rite 43", or "iron-powder 26" for a mix.
QString CalibrationMaterialName(const MaterialChoice& material);

std::optional<StoredCalibration> LoadCalibration(const CalibrationKey& key);
// Every calibration stored, in the settings' order.
std::vector<std::pair<CalibrationKey, StoredCalibration>> AllCalibrations();
void StoreCalibration(const CalibrationKey& key, const StoredCalibration& calibration);
void ResetCalibration(const CalibrationKey& key);

} // namespace torvik
