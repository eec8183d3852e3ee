// plotM of the measurement window: µ′ and µ″ of a measured material against frequency on
// logarithmic axes, the points that are not used drawn apart in grey, and the maker's curves of
// a material to compare dashed beside them.
#pragma once

#include "formulas/Measurement.h"
#include "tools/CoalescedPlot.h"

#include <vector>

namespace torvik {

struct MeasurePlotTexts {
    QString frequencyAxis;
    QString permeabilityAxis;
    QString realMeasured;
    QString imaginaryMeasured;
    QString untrusted;
    QString compared; // the compared material's name, after µ′ and µ″
};

class MeasurePlot : public CoalescedPlot {
    Q_OBJECT

public:
    explicit MeasurePlot(QWidget* parent = nullptr);

    void setTexts(const MeasurePlotTexts& texts);
    // The measured points; an empty list clears them.
    void showMeasurement(const std::vector<MeasuredPermeability>& points);
    // The compared material over the same frequencies; null clears it.
    void showComparison(const MaterialModel* material, double fromHz, double toHz);

    // What is drawn, for tests: the used points of µ′ and the points drawn grey.
    int usedPoints() const;
    int untrustedPoints() const;

private:
    void fitAxes();

    QCPGraph* real_;
    QCPGraph* imaginary_;
    QCPGraph* untrusted_;
    QCPGraph* comparedReal_;
    QCPGraph* comparedImaginary_;
    MeasurePlotTexts texts_;
};

} // namespace torvik
