// frmImpedance: a winding at frequency and under DC. The core (from a catalog or the user's own
// dimensions, stacked up to ten high), a material with complex-permeability data or an iron-powder
// mix, the turns and their shunt capacitance give the impedance sweep with the amateur bands, the
// values at a marker, the self-resonance, the inductance band of the maker's AL tolerance, the
// inductance under a DC current, and a calibration from the user's own test winding.
#pragma once

#include "catalog/CoreModel.h"
#include "formulas/Calibration.h"
#include "formulas/MaterialChoices.h"
#include "formulas/WindingState.h"
#include "formulas/WindingStudy.h"
#include "tools/CoreFields.h"
#include "tools/ToolWindow.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace torvik {

class BiasPlot;
class CoreFamily;
class ImpedancePlot;

// What a catalog page or the unknown-core page hands over.
struct CoreHandOver {
    const CoreFamily* family = nullptr; // null: a core of no catalog
    int size = -1;
    std::string material; // the catalog's material name; empty when unknown
    CoreDimensions millimetres;
    std::optional<double> alNanohenries; // the unknown-core page's AL
    int turns = 0;                       // 0: the turns frame shows none
};

// The current core and winding of the main window as the impedance window takes them: a catalog
// core with its material, or the unknown-core page's dimensions and AL, with the turns the turns
// frame found; nothing for the air-coil page, which has no core.
std::optional<CoreHandOver> ImpedanceHandOver(const WindingState& state);

class ImpedanceWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit ImpedanceWindow(Session& session, QWidget* parent = nullptr);

    void takeOver(const CoreHandOver& core);
    // Reads the fields and shows every result; called on every change.
    void recalculate();
    void calibrate();
    void resetCalibration();
    // The exports behind the two buttons, which ask for the file first; false (and a message)
    // when nothing could be written.
    bool exportCsv(const QString& path);
    bool exportPdf(const QString& path);
    // The modelled winding (with its capacitance) over the sweep as a one-port Touchstone file,
    // S11 against 50 Ω in RI; false (and a message) when nothing could be written.
    bool exportTouchstone(const QString& path);
    // What the exports write above their figures (the core, the material and its source, the
    // winding, the sweep, the marker, the date) in the language of the interface, numbers with
    // this decimal separator; empty without a sweep.
    QStringList exportLines(const std::string& decimalSeparator) const;
    // The core, material and turns as the window has them, for the measurement window.
    CoreHandOver currentCore() const;
    int stackCount() const;

    const WindingStudy& study() const { return study_; }
    const std::vector<MaterialChoice>& materials() const { return materials_; }

signals:
    // cmdZToUnknown: AL (nH/N²) and dimensions (mm) as texts for the unknown-core page.
    void handToUnknownCore(const QString& al, const QString& outer, const QString& inner,
                           const QString& height);
    // cmdZImport: the measurement window, for a file measured on this window's core.
    void importRequested();

protected:
    // After a language pass: the list entries, plot texts and results in the new language.
    void customEvent(QEvent* event) override;

private:
    QGroupBox* buildCore();
    QGroupBox* buildMaterial();
    QGroupBox* buildWinding();
    QGroupBox* buildMarker();
    QGroupBox* buildTolerance();
    QGroupBox* buildBias();
    QGroupBox* buildCalibration();
    void connectSignals();

    // The texts that the language pass cannot reach: list entries, plot labels, notes.
    void refreshTexts();
    // The material list from materials_, in the current language, at the entry `chosen`.
    void fillMaterialList(int chosen);
    // The library changed: the list anew, keeping the chosen material where it is still there.
    void materialsChanged();
    QString text(Text key) const;
    QString number(double value, int digits) const;

    CoreFields coreFields() const;
    const CoreFamily* chosenFamily() const;
    void familyChosen();
    void sizeChosen();
    void loadCalibration();
    std::optional<CalibrationKey> calibrationKey() const;
    std::optional<double> catalogAl() const;
    // The chosen material's place in the chosen family's list, where the family has it.
    std::optional<int> catalogMaterial() const;
    // The session's material library, where the choices find their data.
    const MaterialLibrary& library() const;
    // The source and date of the chosen material's data and how far to trust it, for tool tips.
    QString materialDataTip(const MaterialChoice& material) const;
    double pathLengthCm() const;
    // The three dimension fields, 0 where one is blank.
    CoreDimensions dimensions() const;
    // "Material data from … to … MHz" for the cursor line when the mouse is off the plot.
    QString dataRangeText(const MaterialModel& model) const;
    void showStudy();
    void clearResults();
    void showCursor(double frequencyHz);
    void moveMarker(double frequencyHz);
    // The study's values at the marker into the results log, with the core, material and
    // winding, once the user has placed the marker (and not again for the same values).
    void logMarker();
    void handOverToUnknownCore();
    void chooseCsvFile();
    void chooseTouchstoneFile();
    // The loaded measurement over the curves, and its values at the marker.
    void showMeasurement();
    void choosePdfFile();

    std::vector<MaterialChoice> materials_;
    WindingStudy study_;
    WindingStudyInputs inputs_; // of the study shown
    std::optional<StoredCalibration> calibration_;
    std::optional<double> ownAl_; // handed over from the unknown-core page
    QString missingMaterial_;     // a handed-over catalog material without data

    QComboBox* family_ = nullptr;
    QComboBox* size_ = nullptr;
    QLineEdit* outer_ = nullptr;
    QLineEdit* inner_ = nullptr;
    QLineEdit* height_ = nullptr;
    QSpinBox* stack_ = nullptr;
    QLabel* catalogAl_ = nullptr;
    QLabel* dataAl_ = nullptr;
    QComboBox* material_ = nullptr;
    QLabel* materialNote_ = nullptr;
    QLineEdit* turns_ = nullptr;
    QLineEdit* capacitance_ = nullptr;
    QLineEdit* resonance_ = nullptr;
    QLabel* fittedCapacitance_ = nullptr;
    QLineEdit* fromMHz_ = nullptr;
    QLineEdit* toMHz_ = nullptr;
    QLineEdit* markerMHz_ = nullptr;
    ImpedancePlot* plot_ = nullptr;
    QLabel* cursor_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* resistance_ = nullptr;
    QLabel* reactance_ = nullptr;
    QLabel* magnitude_ = nullptr;
    QLabel* phase_ = nullptr;
    QLabel* seriesInductance_ = nullptr;
    QLabel* seriesCaption_ = nullptr;
    QLabel* seriesUnit_ = nullptr;
    QLabel* quality_ = nullptr;
    QLabel* selfResonance_ = nullptr;
    QLabel* signChange_ = nullptr;
    QWidget* signChangeRow_ = nullptr; // shown only for a material whose µ′ changes sign
    QLabel* inductance_ = nullptr;
    QLabel* lowest_ = nullptr;
    QLabel* highest_ = nullptr;
    QLabel* tolerance_ = nullptr;
    QLineEdit* current_ = nullptr;
    QLabel* force_ = nullptr;
    QLabel* remaining_ = nullptr;
    QLabel* biasedInductance_ = nullptr;
    QLabel* biasNote_ = nullptr;
    BiasPlot* biasPlot_ = nullptr;
    QLineEdit* calibrationTurns_ = nullptr;
    QLineEdit* calibrationInductance_ = nullptr;
    QLabel* calibratedAl_ = nullptr;
    QLabel* calibratedPermeability_ = nullptr;
    QLabel* calibrationState_ = nullptr;
    QPushButton* calibrate_ = nullptr;
    QPushButton* resetCalibration_ = nullptr;
    QPushButton* toUnknown_ = nullptr;
    QPushButton* exportCsv_ = nullptr;
    QPushButton* exportPdf_ = nullptr;
    QPushButton* exportS1p_ = nullptr;
    QPushButton* import_ = nullptr;
    QLabel* measured_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace torvik
