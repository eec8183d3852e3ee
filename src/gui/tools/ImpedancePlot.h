// plotZ of the impedance window: |Z|, R and X of a winding against frequency on logarithmic
// axes, the amateur bands shaded, a marker line the user can drag, and the frequency under the
// mouse for the window's cursor readout. X is drawn as two curves, the inductive part and the
// magnitude of the capacitive part, since a logarithmic axis has no room for negative values.
#pragma once

#include "formulas/Impedance.h"
#include "formulas/Measurement.h"

#include "tools/CoalescedPlot.h"

#include <optional>
#include <vector>

namespace torvik {

struct ImpedancePlotTexts {
    QString frequencyAxis;
    QString impedanceAxis;
    QString magnitude;
    QString resistance;
    QString inductive;
    QString capacitive;
    QString measured; // after |Z|, R and X of a loaded measurement
};

class ImpedancePlot : public CoalescedPlot {
    Q_OBJECT

public:
    explicit ImpedancePlot(QWidget* parent = nullptr);

    void setTexts(const ImpedancePlotTexts& texts);
    // The curves of a sweep over fromHz … toHz; an empty sweep clears them.
    void showSweep(const std::vector<SweepPoint>& sweep, double fromHz, double toHz);
    // A loaded measurement drawn thin over the model's curves; an empty list takes it away.
    void showMeasured(const std::vector<MeasuredImpedance>& points);
    // The marker line at a frequency, or none.
    void showMarker(std::optional<double> frequencyHz);

    const std::vector<SweepPoint>& sweep() const { return sweep_; }
    // The point of the sweep nearest to a frequency (in log f), or null without a sweep.
    const SweepPoint* nearest(double frequencyHz) const;

signals:
    // The user clicked or dragged in the plot: the marker should move there.
    void markerMoved(double frequencyHz);
    // The button let go after the marker was clicked or dragged into place.
    void markerPlaced();
    // The mouse is over the plot at this frequency, or has left it (0).
    void cursorMoved(double frequencyHz);

protected:
    void applyColours(const QPalette& palette) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The impedance axis over every curve drawn between the sweep's ends.
    void fitImpedanceAxis();
    // The frequency under a point of the widget, or none outside the plotted range.
    std::optional<double> frequencyAt(const QPointF& position) const;

    QCPGraph* magnitude_;
    QCPGraph* resistance_;
    QCPGraph* inductive_;
    QCPGraph* capacitive_;
    QCPGraph* measuredMagnitude_;
    QCPGraph* measuredResistance_;
    QCPGraph* measuredInductive_;
    QCPGraph* measuredCapacitive_;
    ImpedancePlotTexts texts_;
    QCPItemStraightLine* marker_;
    // On a layer of its own: dragging the marker draws the marker alone again.
    QCPLayer* markerLayer_;
    std::vector<SweepPoint> sweep_;
    // What is drawn, so that showing the same again draws nothing.
    double sweepFromHz_ = 0.0;
    double sweepToHz_ = 0.0;
    std::vector<MeasuredImpedance> measured_;
    std::optional<double> markerHz_;
};

} // namespace torvik
