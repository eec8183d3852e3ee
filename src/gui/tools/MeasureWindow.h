// frmMeasure: a test winding measured with a network analyser. A Touchstone file (.s1p, .s2p)
// read through the jig it was measured in gives the winding's impedance; with the core (from a
// catalog or typed), the stack and the turns, and the winding's capacitance taken away (typed,
// or fitted to the measured self-resonance with the material compared), it gives the material's
// µ′ and µ″, drawn beside the maker's curves. The usable points can be saved as the user's own
// material, which the impedance window and the core finder take at once, and deleted again.
#pragma once

#include "catalog/CoreModel.h"
#include "datafile/Touchstone.h"
#include "formulas/MaterialChoices.h"
#include "formulas/Measurement.h"
#include "tools/CoreFields.h"
#include "tools/ToolWindow.h"

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace torvik {

class CoreFamily;
class MeasurePlot;
struct CoreHandOver;

class MeasureWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit MeasureWindow(Session& session, QWidget* parent = nullptr);

    // Reads a file as the browse button and Enter in txtMFile do; false (with the reason in the
    // status line) when it cannot be read. The file itself is never changed.
    bool load(const QString& path);
    // The impedance window's core and turns, for a measurement of the winding it shows.
    void takeOver(const CoreHandOver& core, int stack);
    // Saves the usable points under the name typed; false (and a message) when nothing is saved.
    bool save();
    // Deletes the user's measured material chosen in cboMMine, after asking.
    bool deleteChosen();

    const MaterialMeasurement& result() const { return result_; }
    const std::optional<TouchstoneData>& data() const { return data_; }
    MeasurePlot* plot() const { return plot_; }

protected:
    void customEvent(QEvent* event) override;

private:
    QWidget* buildFile();
    QWidget* buildWinding();
    QWidget* buildSave();
    void connectSignals();
    void refreshTexts();
    QString text(Text key) const;
    // A material as the lists name it, in the language.
    QString materialText(const MaterialKey& key) const;

    CoreFields coreFields() const;
    const CoreFamily* chosenFamily() const;
    void familyChosen();
    void sizeChosen();
    void fillCompareList(int chosen);
    void fillMineList();
    void materialsChanged();
    void browse();
    // Reads the fields and works the measurement out again; called on every change.
    void recalculate();
    // The measured material into the results log once a file is read or an input finished,
    // when there is one and it differs from what was logged last.
    void logMeasurement();
    void showStatus(const QString& status, bool problem);
    Jig jig() const;
    const MaterialLibrary& library() const;

    std::optional<TouchstoneData> data_;
    QString path_;
    // Why the last file could not be read, in the current language; empty after a good one.
    std::function<QString()> failure_;
    ImpedanceMeasurement impedances_;
    MaterialMeasurement result_;
    std::vector<MaterialChoice> materials_;
    // The compared material's model, which points into the library it was made from.
    std::shared_ptr<const MaterialLibrary> snapshot_;
    std::optional<MaterialModel> compared_;

    QLineEdit* file_ = nullptr;
    QPushButton* browse_ = nullptr;
    QComboBox* jig_ = nullptr;
    QLabel* jigAdvice_ = nullptr;
    QComboBox* family_ = nullptr;
    QComboBox* size_ = nullptr;
    QLineEdit* outer_ = nullptr;
    QLineEdit* inner_ = nullptr;
    QLineEdit* height_ = nullptr;
    QSpinBox* stack_ = nullptr;
    QLineEdit* turns_ = nullptr;
    QLineEdit* capacitance_ = nullptr;
    QComboBox* compare_ = nullptr;
    MeasurePlot* plot_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* save_ = nullptr;
    QComboBox* mine_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace torvik
