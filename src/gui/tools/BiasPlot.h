// plotZBias of the impedance window: the inductance of an iron-powder winding against the DC
// current it carries, from no current to the current at which the permeability has fallen to
// half, with a line at the current the user gave.
#pragma once

#include "formulas/DcBias.h"

#include "tools/CoalescedPlot.h"

#include <optional>
#include <vector>

namespace torvik {

class BiasPlot : public CoalescedPlot {
    Q_OBJECT

public:
    explicit BiasPlot(QWidget* parent = nullptr);

    void setTexts(const QString& currentAxis, const QString& inductanceAxis);
    // An empty curve clears the plot.
    void showCurve(const std::vector<BiasPoint>& curve, std::optional<double> currentA);

private:
    QCPGraph* curve_;
    QCPItemStraightLine* current_;
    // What is drawn, so that showing the same again draws nothing.
    std::optional<std::vector<BiasPoint>> curveShown_;
    std::optional<double> currentShown_;
};

} // namespace torvik
