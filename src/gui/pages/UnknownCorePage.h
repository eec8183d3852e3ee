// The page of a core described by hand: its AL value and dimensions, and the two buttons that
// take them over from the AL tool windows.
#pragma once

#include "catalog/CoreModel.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace torvik {

class AlToolWindow;

class UnknownCorePage : public QWidget {
    Q_OBJECT

public:
    explicit UnknownCorePage(QWidget* parent = nullptr);

    QLineEdit* alField() const { return al_; }
    QLineEdit* outerDiameterField() const { return outer_; }
    QLineEdit* innerDiameterField() const { return inner_; }
    QLineEdit* heightField() const { return height_; }
    QPushButton* alFromToolButton() const { return alFromTool_; }
    QPushButton* dimensionsFromToolButton() const { return dimensionsFromTool_; }
    QPushButton* impedanceButton() const { return impedance_; }
    QPushButton* windingButton() const { return winding_; }

    // The two copy buttons. The test-winding window comes first; a field left blank there is
    // taken from the permeability window. A window that was never opened counts as empty.
    void copyAlFrom(const AlToolWindow* testWinding, const AlToolWindow* permeability);
    void copyDimensionsFrom(const AlToolWindow* testWinding, const AlToolWindow* permeability);
    // The AL and dimensions as typed, as numbers (0 where a field holds no usable number).
    double typedAl() const;
    CoreDimensions typedMillimetres() const;
    // What the impedance window hands over: each text that is not blank replaces its field.
    void takeOver(const QString& al, const QString& outer, const QString& inner,
                  const QString& height);

signals:
    // The AL or a dimension changed, typed or taken over.
    void coreEdited();

private:
    QLineEdit* al_;
    QLineEdit* outer_;
    QLineEdit* inner_;
    QLineEdit* height_;
    QPushButton* alFromTool_;
    QPushButton* dimensionsFromTool_;
    QPushButton* impedance_;
    QPushButton* winding_;
};

} // namespace torvik
