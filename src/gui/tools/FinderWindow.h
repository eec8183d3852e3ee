// frmFinder, the core finder: the requirement of an inductor or a choke, which families to
// search and how many cores may be stacked; the cores that meet it, ranked, in tblFinder. The
// search runs shortly after each change; a row opens its core in the main window.
#pragma once

#include "display/FinderTexts.h"
#include "formulas/CoreFinder.h"
#include "tools/ToolWindow.h"

#include <QStringList>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace torvik {

class FinderModel;

// What the main window takes over with an inductor's row: the wanted inductance with its unit's
// index, the frequency in MHz and the voltage, as typed.
struct FinderOpening {
    QString inductance;
    int unitIndex = 1;
    QString frequencyMHz;
    QString voltage;
};

class FinderWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit FinderWindow(Session& session, QWidget* parent = nullptr);
    ~FinderWindow() override;

    // Reads the fields and searches now (the fields' changes call it after a short pause).
    void search();
    // The first field of the requirement shown (the inductance, or a choke's |Z|), its text
    // selected for typing over.
    void focusFirstInput() override;
    // The requirement the fields describe, as the next search takes it.
    FinderRequirement requirement() const;
    // The last search's problem and count of candidates; its rows are the model's.
    const FinderResult& result() const { return result_; }
    FinderModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    // The row of the model behind a row of the (sorted) table.
    const FinderRow& rowAt(int tableRow) const;
    // The texts a row of the table shows, column by column (hidden columns included).
    QStringList rowTexts(int tableRow) const;
    // The table as tab-separated text, headers first, in the order shown.
    QString tableText() const;
    // The table as a CSV file: the requirement in "#" lines, then the headings with their units
    // and a line per row, numbers plain with a point.
    bool exportCsv(const QString& path);
    // The requirement as the export writes it, in the language of the interface.
    QStringList requirementLines(const std::string& decimalSeparator) const;
    // Opens the core of a table row in the main window.
    void openRow(int tableRow);

signals:
    // A row to open: its core, and for an inductor the requirement as typed (a choke's row carries
    // its turns).
    void openRequested(const FinderRow& row, FinderKind kind, const FinderOpening& requirement);

protected:
    // After a language pass: the lists, the table's headings and its rows in the new language.
    void customEvent(QEvent* event) override;

private:
    QGroupBox* buildRequirement();
    QGroupBox* buildSearch();
    void connectSignals();
    void refreshTexts();
    // The columns' widths fitted to their headings and the rows in view, when what they show
    // has changed since they were last fitted.
    void fitColumns();
    QString text(Text key) const;
    void kindChosen();
    std::vector<CalibratedCore> calibratedCores();

    FinderResult result_;
    // The memory of the rows before the last search's, which the next search fills: with the
    // rejected cores shown a search lists every candidate, 18 MB at ten times today's catalog,
    // and allocating them anew each time cost a fifth of the search in page faults.
    std::vector<FinderRow> spareRows_;
    // What the columns were fitted for, and the longest text of each column they were measured
    // with.
    QString columnsFittedFor_;
    std::array<qsizetype, finder::ColumnCount> fittedLength_{};
    FinderModel* model_;
    QTimer* pause_;

    QRadioButton* inductor_ = nullptr;
    QRadioButton* choke_ = nullptr;
    QWidget* inductorFields_ = nullptr;
    QWidget* chokeFields_ = nullptr;
    QLineEdit* inductance_ = nullptr;
    QComboBox* inductanceUnit_ = nullptr;
    QLineEdit* frequency_ = nullptr;
    QLineEdit* voltage_ = nullptr;
    QLineEdit* rise_ = nullptr;
    QLineEdit* current_ = nullptr;
    QComboBox* purpose_ = nullptr;
    QLineEdit* capacitance_ = nullptr;
    QLineEdit* minImpedance_ = nullptr;
    QLineEdit* bandLow_ = nullptr;
    QLineEdit* bandHigh_ = nullptr;
    QLineEdit* maxTurns_ = nullptr;
    QLineEdit* wire_ = nullptr;
    QLabel* wireUnit_ = nullptr;
    QCheckBox* singleLayer_ = nullptr;
    std::vector<QCheckBox*> families_;
    QCheckBox* userMaterials_ = nullptr;
    QCheckBox* calibrated_ = nullptr;
    QSpinBox* stack_ = nullptr;
    QCheckBox* showRejected_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* ranking_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* exportCsv_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace torvik
