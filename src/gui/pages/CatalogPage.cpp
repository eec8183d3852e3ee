/*
 * Builds and refreshes one catalog page. The constructor lays out a grid of captions, the size and
 * material lists, result labels for dimensions, AL and µi, the family's optional extras and the
 * note, then wires the lists to sizeChosen and materialChosen. A size change writes the dimensions
 * and then always runs the material handler. The material handler fills AL, µi, ranges, note,
 * application and swatches from DescribeMaterial, stores the AL working value in the session's
 * state and emits selectionShown. Around a language pass, rememberNote has to run before
 * restoreNote, because restoreNote compares the saved note with the text the pass wrote.
 */
#include "pages/CatalogPage.h"

#include "display/CatalogSelection.h"
#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/StringTable.h"
#include "widgets/RememberingGrid.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <string>

namespace torvik {

namespace {

// Keeps the catalog's order, so combo index i matches entry i of the family's name list.
QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
}

// Lets std::string names from the family's controls reach NamedLabel; text and tag default to
// empty and 0.
QLabel* Named(QWidget* parent, const std::string& name, const QString& text = {}, int tag = 0) {
    return NamedLabel(parent, name.c_str(), text, tag);
}

// Captions that have no name of their own get the family's prefix and a descriptive suffix.
QLabel* Caption(QWidget* parent, const PageControls& controls, const char* suffix,
                const QString& text, int tag = 0) {
    // The name is the prefix followed by the suffix, e.g. prefix "P" and suffix "CaptionDa" give
    // "PCaptionDa".
    return Named(parent, controls.prefix + suffix, text, tag);
}

} // namespace

CatalogPage::CatalogPage(const CoreFamily& family, Session& session, QWidget* parent)
    : QWidget(parent)
    , family_(family)
    , session_(session) {
    const FamilyView& view = family.view();
    const PageControls& names = view.controls;

    // The lists are made before any caption so that setBuddy can point the size and material
    // captions at them.
    sizeList_ = ChoiceList(this, names.sizeList.c_str(), ToQStringList(family.sizeNames()),
                           family.defaultSize());
    materialList_ = ChoiceList(this, names.materialList.c_str(),
                               ToQStringList(family.materialNames()), family.defaultMaterial());
    SetToolTipTag(sizeList_, names.sizeToolTipTag);
    SetToolTipTag(materialList_, names.materialToolTipTag);
    // Shows up to 20 sizes before the popup scrolls.
    sizeList_->setMaxVisibleItems(20);

    // Column 4 takes all spare width, so columns 0–3 keep their natural width; full-width rows
    // span all five columns.
    auto* layout = new RememberingGrid(this);
    layout->setColumnStretch(4, 1);
    int row = 0;
    layout->addWidget(Caption(this, names, "Manufacturer",
                              QString::fromStdString(view.manufacturer), view.manufacturerTag),
                      row++, 0, 1, 5);
    auto* sizeCaption = Caption(this, names, "SizeCaption", BuildCaption(names.sizeCaptionTag),
                                names.sizeCaptionTag);
    sizeCaption->setBuddy(sizeList_);
    layout->addWidget(sizeCaption, row, 0);
    layout->addWidget(sizeList_, row++, 1, 1, 3, Qt::AlignLeft);
    auto* materialCaption =
        Caption(this, names, "MaterialCaption", BuildCaption(Text::MaterialCaption),
                RowNumber(Text::MaterialCaption));
    materialCaption->setBuddy(materialList_);
    layout->addWidget(materialCaption, row, 0);
    layout->addWidget(materialList_, row++, 1, 1, 3, Qt::AlignLeft);
    // Empty 8-pixel rows separate the groups of the page.
    layout->setRowMinimumHeight(row++, 8);

    // One row per dimension: caption suffix, visible caption, tag (0 for height), names of the
    // result and unit labels, and the member that receives the result label. The references bind
    // to strings in the family's controls, which outlive the loop.
    const struct {
        const char* suffix;
        const char* caption;
        int tag;
        const std::string& value;
        const std::string& unit;
        QLabel** target;
    } dimensions[] = {
        {"CaptionDa", "Da", names.outerDiameterTag, names.outerDiameter, names.outerDiameterUnit,
         &outer_},
        {"CaptionDi", "Di", names.innerDiameterTag, names.innerDiameter, names.innerDiameterUnit,
         &inner_},
        {"CaptionH", "h", 0, names.height, names.heightUnit, &height_},
    };
    for (const auto& dimension : dimensions) {
        layout->addWidget(Caption(this, names, dimension.suffix,
                                  QString::fromLatin1(dimension.caption), dimension.tag),
                          row, 0);
        *dimension.target = ResultLabel(this, dimension.value.c_str());
        layout->addWidget(*dimension.target, row, 1);
        // Only these three unit labels go into unitCaptions_, so setUnitCaptions switches the
        // dimensions and leaves the AL unit alone.
        unitCaptions_.push_back(Named(this, dimension.unit, QStringLiteral("mm")));
        layout->addWidget(unitCaptions_.back(), row++, 2);
    }
    layout->setRowMinimumHeight(row++, 8);

    layout->addWidget(Caption(this, names, "CaptionAL", QStringLiteral("AL=")), row, 0);
    al_ = ResultLabel(this, names.al.c_str());
    layout->addWidget(al_, row, 1);
    layout->addWidget(Caption(this, names, "CaptionALUnit", QStringLiteral("nH/N²")), row++, 2);
    layout->addWidget(Caption(this, names, "CaptionMu", QStringLiteral("µi=")), row, 0);
    permeability_ = ResultLabel(this, names.initialPermeability.c_str());
    layout->addWidget(permeability_, row++, 1);
    layout->setRowMinimumHeight(row++, 8);

    // buildExtras takes row by value, so the row is read back from the grid afterwards, putting
    // the note below whatever rows the extras used.
    buildExtras(layout, row);
    row = layout->rowCount();
    // Tagged with the availability message, which the language pass writes and the page then
    // corrects for its note kind.
    note_ = Named(this, names.note, QString(), RowNumber(Text::NotAvailable));
    note_->setWordWrap(true);
    SelectableByMouse(note_);
    layout->addWidget(note_, row++, 0, 1, 5);
    // The stretch row takes the spare height, which keeps the button row at the bottom of the
    // page.
    layout->setRowStretch(row++, 1);
    const CorePageButtons buttons = AddCorePageButtons(this);
    impedance_ = buttons.impedance;
    winding_ = buttons.winding;
    layout->addLayout(buttons.row, row, 0, 1, 5);

    // The buttons only re-emit their clicks as the page's signals; the page opens nothing itself.
    connect(impedance_, &QPushButton::clicked, this, &CatalogPage::impedanceRequested);
    connect(winding_, &QPushButton::clicked, this, &CatalogPage::windingRequested);
    // A new size runs sizeChosen, which ends in materialChosen, so material data is refreshed for
    // the new size as well.
    connect(sizeList_, &QComboBox::currentIndexChanged, this, &CatalogPage::sizeChosen);
    connect(materialList_, &QComboBox::currentIndexChanged, this, &CatalogPage::materialChosen);
}

// The caption starts with the PageCaption's German text and its tag.
QLabel* CatalogPage::caption(const PageCaption& caption) {
    return Caption(this, family_.view().controls, caption.name.c_str(),
                   QString::fromStdString(caption.german), caption.tag);
}

// Each extra is added only when the family's controls define it. Families without one leave
// frequencyRanges_ empty and application_ or the colour pointers null, and the handlers check for
// that.
void CatalogPage::buildExtras(QGridLayout* layout, int row) {
    const PageControls& names = family_.view().controls;
    if (names.rangeHeading) {
        layout->addWidget(caption(*names.rangeHeading), row++, 0, 1, 5);
    }
    // Ranges under a heading use the width of the page; a single range keeps its unit beside it.
    const int valueColumns = names.rangeHeading ? 3 : 1;
    for (const RangeRow& range : names.ranges) {
        layout->addWidget(caption(range.caption), row, 0);
        frequencyRanges_.push_back(ResultLabel(this, range.valueName.c_str()));
        frequencyRanges_.back()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(frequencyRanges_.back(), row, 1, 1, valueColumns);
        // The unit goes in column 2, beside the value.
        if (names.rangeUnit) {
            layout->addWidget(
                Named(this, names.rangeUnit->name, QString::fromStdString(names.rangeUnit->text)),
                row, 2);
        }
        ++row;
    }
    if (!names.applicationLabel.empty()) {
        application_ = Named(this, names.applicationLabel);
        layout->addWidget(application_, row++, 0, 1, 5);
    }
    if (names.colourCode) {
        layout->addWidget(caption(names.colourCode->caption), row, 0);
        colourUpper_ = Named(this, names.colourCode->upperName);
        colourLower_ = Named(this, names.colourCode->lowerName);
        for (QLabel* swatch : {colourUpper_, colourLower_}) {
            // Auto-fill makes the Window colour that paintColours sets show as the label's
            // background.
            swatch->setAutoFillBackground(true);
            swatch->setFrameShape(QFrame::Panel);
            swatch->setFrameShadow(QFrame::Sunken);
            // A swatch is at least two text lines wide and one high; e.g. a font height of 16
            // gives 32×16.
            swatch->setMinimumSize(swatch->fontMetrics().height() * 2,
                                   swatch->fontMetrics().height());
        }
        auto* swatches = new QHBoxLayout;
        swatches->setSpacing(2);
        swatches->addWidget(colourUpper_);
        swatches->addWidget(colourLower_);
        swatches->addStretch();
        layout->addLayout(swatches, row++, 1, 1, 3);
    }
}

// currentIndex is -1 for an empty list or no selection, so every caller checks for a negative
// index.
int CatalogPage::sizeIndex() const {
    return sizeList_->currentIndex();
}

int CatalogPage::materialIndex() const {
    return materialList_->currentIndex();
}

double CatalogPage::shownAl() const {
    // With either list unselected there is no pair to look up, and 0 also tells restoreNote that
    // no AL is shown.
    if (sizeIndex() < 0 || materialIndex() < 0) {
        return 0.0;
    }
    return ShownAl(family_, sizeIndex(), materialIndex());
}

void CatalogPage::sizeChosen() {
    // Dimensions are formatted in the current units with the session's decimal separator. With no
    // size they keep their old text, but materialChosen still runs.
    if (sizeIndex() >= 0) {
        const SizeTexts texts = DescribeSize(family_, sizeIndex(), session_.state().imperialUnits,
                                             session_.decimalSeparator());
        outer_->setText(QString::fromStdString(texts.outerDiameter));
        inner_->setText(QString::fromStdString(texts.innerDiameter));
        height_->setText(QString::fromStdString(texts.height));
    }
    materialChosen();
}

void CatalogPage::materialChosen() {
    // The note is emptied first so that an early return leaves no stale message.
    ClearText(note_);
    if (sizeIndex() < 0 || materialIndex() < 0) {
        // An empty MaterialTexts resets both swatches to the button colour; the other labels keep
        // their text.
        paintColours({});
        return;
    }
    ProgramState& state = session_.state();
    const MaterialTexts texts = DescribeMaterial(family_, sizeIndex(), materialIndex(),
                                                 state.language(), session_.decimalSeparator());
    // Stops at the shorter list, so surplus texts are dropped and surplus labels keep their text.
    for (std::size_t i = 0; i < frequencyRanges_.size() && i < texts.frequencyRanges.size(); ++i) {
        frequencyRanges_[i]->setText(QString::fromStdString(texts.frequencyRanges[i]));
    }
    // Stored in the shared program state, where code outside this page can read it.
    state.alWorkingValue = texts.alWorkingValue;
    al_->setText(QString::fromStdString(texts.al));
    permeability_->setText(QString::fromStdString(texts.initialPermeability));
    note_->setText(DisplayText(texts.note));
    // Written only when the family has the label and the material supplies a group.
    if (application_ != nullptr && texts.application) {
        application_->setText(QString::fromStdString(*texts.application));
    }
    paintColours(texts);
    // Reached only after a full refresh; the early return above emits nothing.
    emit selectionShown();
}

void CatalogPage::rememberNote() {
    // Must be called before the pass overwrites the label.
    noteBeforePass_ = note_->text();
}

void CatalogPage::restoreNote(Language language) {
    // Passes the family's note kind, whether an AL is shown (above 0), the saved text and the
    // pass's text to NoteAfterLanguagePass, which decides what the label shows.
    const std::string note =
        NoteAfterLanguagePass(family_.traits().note, shownAl() > 0.0, noteBeforePass_.toStdString(),
                              note_->text().toStdString(), language);
    note_->setText(DisplayText(note));
}

void CatalogPage::showApplication(Language language) {
    // Does nothing without the label or without a selected material.
    if (application_ != nullptr && materialIndex() >= 0) {
        application_->setText(
            DisplayText(ApplicationGroup(family_.material(materialIndex()), language)));
    }
}

// Only the captions change; the dimension values are reformatted in the new units by the next
// sizeChosen.
void CatalogPage::setUnitCaptions(bool imperialUnits) {
    for (QLabel* unit : unitCaptions_) {
        unit->setText(imperialUnits ? QStringLiteral("in") : QStringLiteral("mm"));
    }
}

void CatalogPage::paintColours(const MaterialTexts& texts) {
    // Both swatches are created together, so a null upper swatch means the family has no colour
    // code.
    if (colourUpper_ == nullptr) {
        return;
    }
    const auto paint = [](QLabel* swatch, const std::optional<SwatchColour>& colour) {
        QPalette palette = swatch->palette();
        // A missing colour or one marked buttonFace takes the application's button colour, so the
        // swatch looks blank; otherwise e.g. rgb (255, 0, 0) paints it red.
        const QColor background = colour && !colour->buttonFace
                                      ? QColor(colour->rgb.red, colour->rgb.green, colour->rgb.blue)
                                      : QApplication::palette().color(QPalette::Button);
        palette.setColor(QPalette::Window, background);
        swatch->setPalette(palette);
    };
    // Without a colour pair, both swatches fall back to the button colour.
    paint(colourUpper_, texts.colours ? std::optional(texts.colours->first) : std::nullopt);
    paint(colourLower_, texts.colours ? std::optional(texts.colours->second) : std::nullopt);
}

} // namespace torvik
