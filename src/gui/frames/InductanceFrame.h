// fraFerrit1, " Induktivität aus Windungszahl berechnen ": a number of turns, and the inductance
// and reactance of that winding on the core of the active tab.
#pragma once

#include "widgets/FrameBox.h"

#include "display/InductanceTexts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace torvik {

class InductanceFrame : public FrameBox {
    Q_OBJECT

public:
    explicit InductanceFrame(QWidget* parent = nullptr);

    QString turnsText() const;
    bool hasInput() const { return !turnsText().isEmpty(); }
    void setTurns(int turns);
    // Empties the inductance and the reactance.
    void clearResults();
    void showResult(const InductanceFromTurnsTexts& texts);

signals:
    // The "=>" button or Enter in the field.
    void calculateRequested();
    // A key was released in the field: its results are gone.
    void inputEdited();

private:
    QLineEdit* turns_;
    QPushButton* calculate_;
    QLabel* inductance_;
    QLabel* inductanceUnit_;
    QLabel* reactance_;
};

} // namespace torvik
