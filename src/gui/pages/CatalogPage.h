// One catalog page of the main window: the size and material lists of a family, the selected
// core's dimensions, AL, µi and availability note, and the family's extras (frequency ranges,
// colour code, SIFERRIT ordering code and application group, WE order number).
#pragma once

#include "pages/CatalogPageNames.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;

namespace torvik {

class Session;
struct MaterialTexts;

class CatalogPage : public QWidget {
    Q_OBJECT

public:
    CatalogPage(CoreFamilyId family, Session& session, QWidget* parent = nullptr);

    CoreFamilyId family() const { return names_.family; }
    const CoreFamily& catalogFamily() const;
    int sizeIndex() const;
    int materialIndex() const;

    QComboBox* sizeList() const { return sizeList_; }
    QComboBox* materialList() const { return materialList_; }
    QLabel* alLabel() const { return al_; }
    QLabel* noteLabel() const { return note_; }
    // The first frequency range as shown (iron powder: the mix's range in MHz).
    QString frequencyRangeText() const;
    // SIFERRIT only: the application group of the selected material.
    QLabel* applicationLabel() const { return application_; }

    // The size handler: dimensions in the current units, then the material handler.
    void sizeChosen();
    // The material handler: AL, µi, note and extras; then selectionShown() lets the main window
    // re-run the calculations of the page.
    void materialChosen();
    // "mm" or "in" after the three dimensions.
    void setUnitCaptions(bool imperialUnits);

signals:
    void selectionShown();

private:
    void buildExtras(QGridLayout* layout, int row);
    void paintColours(const MaterialTexts& texts);

    const CatalogPageNames& names_;
    Session& session_;
    QComboBox* sizeList_;
    QComboBox* materialList_;
    QLabel* outer_;
    QLabel* inner_;
    QLabel* height_;
    QLabel* al_;
    QLabel* permeability_;
    QLabel* note_;
    std::vector<QLabel*> unitCaptions_;
    std::vector<QLabel*> frequencyRanges_;
    QLabel* application_ = nullptr;
    QLabel* colourUpper_ = nullptr;
    QLabel* colourLower_ = nullptr;
};

} // namespace torvik
