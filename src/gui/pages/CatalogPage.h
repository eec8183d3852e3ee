// One catalog page of the main window: the size and material lists of a family, the selected
// core's dimensions, AL, µi and message label, and the extras the family's traits name
// (frequency ranges, colour code, application group). Every family's page is this class; its
// controls take their names from the family's traits.
#pragma once

#include "catalog/CoreCatalog.h"

#include <QWidget>

#include <string_view>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace torvik {

class Session;
struct MaterialTexts;

class CatalogPage : public QWidget {
    Q_OBJECT

public:
    CatalogPage(const CoreFamily& family, Session& session, QWidget* parent = nullptr);

    const CoreFamily& catalogFamily() const { return family_; }
    int sizeIndex() const;
    int materialIndex() const;
    // The AL of the selected pair as its label shows it, in nH/N²; 0 with nothing selected.
    double shownAl() const;

    QComboBox* sizeList() const { return sizeList_; }
    QComboBox* materialList() const { return materialList_; }
    QLabel* alLabel() const { return al_; }
    QLabel* noteLabel() const { return note_; }
    QPushButton* impedanceButton() const { return impedance_; }
    QPushButton* windingButton() const { return winding_; }
    // The application group's label, or null for a family without one.
    QLabel* applicationLabel() const { return application_; }

    // The size handler: dimensions in the current units, then the material handler.
    void sizeChosen();
    // The material handler: AL, µi, note and extras; then selectionShown() lets the main window
    // re-run the calculations of the page.
    void materialChosen();
    // "mm" or "in" after the three dimensions.
    void setUnitCaptions(bool imperialUnits);

    // Around a language pass, which writes the availability message into the message label:
    // keep the label's text, then put back what the family's note shows for the selection.
    void rememberNote();
    void restoreNote(Language language);
    // The application group in another language (families with an application label).
    void showApplication(Language language);

signals:
    void selectionShown();
    // cmdImpedance: open the impedance window with this page's core.
    void impedanceRequested();
    // cmdWinding: open the drawing of the current winding.
    void windingRequested();

private:
    void buildExtras(QGridLayout* layout, int row);
    void paintColours(const MaterialTexts& texts);
    QLabel* caption(const PageCaption& caption);

    const CoreFamily& family_;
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
    QPushButton* impedance_ = nullptr;
    QPushButton* winding_ = nullptr;
    QString noteBeforePass_;
};

} // namespace torvik
