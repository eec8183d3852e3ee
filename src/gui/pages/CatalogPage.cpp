#include "pages/CatalogPage.h"

#include "catalog/CatalogSelection.h"
#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>

#include <string>

namespace torvik {

namespace {

QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
}

QString Name(const char* prefix, const char* suffix) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(suffix);
}

QLabel* Caption(QWidget* parent, const char* prefix, const char* suffix, const QString& text,
                int tag = 0) {
    const QByteArray name = Name(prefix, suffix).toLatin1();
    return NamedLabel(parent, name.constData(), text, tag);
}

} // namespace

CatalogPage::CatalogPage(CoreFamilyId family, Session& session, QWidget* parent)
    : QWidget(parent)
    , names_(PageNames(family))
    , session_(session) {
    const CoreFamily& catalog = catalogFamily();
    const char* prefix = names_.prefix;

    sizeList_ = ChoiceList(this, names_.sizeList, ToQStringList(catalog.sizeNames()),
                           catalog.defaultSize());
    materialList_ = ChoiceList(this, names_.materialList, ToQStringList(catalog.materialNames()),
                               catalog.defaultMaterial());
    SetToolTipTag(sizeList_, names_.sizeToolTipTag);
    SetToolTipTag(materialList_, names_.materialToolTipTag);
    sizeList_->setMaxVisibleItems(20);

    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(4, 1);
    int row = 0;
    layout->addWidget(Caption(this, prefix, "Manufacturer", QString::fromUtf8(names_.manufacturer),
                              names_.manufacturerTag),
                      row++, 0, 1, 5);
    auto* sizeCaption =
        Caption(this, prefix, "SizeCaption", QStringLiteral("Typ"), names_.sizeCaptionTag);
    sizeCaption->setBuddy(sizeList_);
    layout->addWidget(sizeCaption, row, 0);
    layout->addWidget(sizeList_, row++, 1, 1, 3, Qt::AlignLeft);
    auto* materialCaption = Caption(this, prefix, "MaterialCaption", QStringLiteral("Material"));
    materialCaption->setBuddy(materialList_);
    layout->addWidget(materialCaption, row, 0);
    layout->addWidget(materialList_, row++, 1, 1, 3, Qt::AlignLeft);
    layout->setRowMinimumHeight(row++, 8);

    const struct {
        const char* suffix;
        const char* caption;
        int tag;
        const char* value;
        const char* unit;
        QLabel** target;
    } dimensions[] = {
        {"CaptionDa", "Da", names_.outerDiameterTag, names_.outerDiameter, names_.outerDiameterUnit,
         &outer_},
        {"CaptionDi", "Di", names_.innerDiameterTag, names_.innerDiameter, names_.innerDiameterUnit,
         &inner_},
        {"CaptionH", "h", 0, names_.height, names_.heightUnit, &height_},
    };
    for (const auto& dimension : dimensions) {
        layout->addWidget(Caption(this, prefix, dimension.suffix,
                                  QString::fromLatin1(dimension.caption), dimension.tag),
                          row, 0);
        *dimension.target = ResultLabel(this, dimension.value);
        layout->addWidget(*dimension.target, row, 1);
        unitCaptions_.push_back(NamedLabel(this, dimension.unit, QStringLiteral("mm")));
        layout->addWidget(unitCaptions_.back(), row++, 2);
    }
    layout->setRowMinimumHeight(row++, 8);

    layout->addWidget(Caption(this, prefix, "CaptionAL", QStringLiteral("AL=")), row, 0);
    al_ = ResultLabel(this, names_.al);
    layout->addWidget(al_, row, 1);
    layout->addWidget(Caption(this, prefix, "CaptionALUnit", QStringLiteral("nH/N²")), row++, 2);
    layout->addWidget(Caption(this, prefix, "CaptionMu", QStringLiteral("µi=")), row, 0);
    permeability_ = ResultLabel(this, names_.initialPermeability);
    layout->addWidget(permeability_, row++, 1);
    layout->setRowMinimumHeight(row++, 8);

    buildExtras(layout, row);
    row = layout->rowCount();
    // Tagged with the availability message, which the language pass writes and the main window
    // then corrects for a core that is made.
    note_ = NamedLabel(this, names_.note, QString(), 33);
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(note_, row++, 0, 1, 5);
    layout->setRowStretch(row, 1);

    connect(sizeList_, &QComboBox::currentIndexChanged, this, &CatalogPage::sizeChosen);
    connect(materialList_, &QComboBox::currentIndexChanged, this, &CatalogPage::materialChosen);
}

void CatalogPage::buildExtras(QGridLayout* layout, int row) {
    const char* prefix = names_.prefix;
    switch (names_.family) {
    case CoreFamilyId::FerriteFt: {
        layout->addWidget(
            Caption(this, prefix, "RangeHeading", QStringLiteral("Frequenzbereiche in MHz"), 114),
            row++, 0, 1, 5);
        const struct {
            const char* suffix;
            const char* caption;
            int tag;
            const char* value;
        } ranges[] = {{"RangeResonance", "Resonanz", 115, "Label33"},
                      {"RangeBroadband", "Breitband", 116, "Label34"},
                      {"RangeChoke", "Drossel", 117, "Label35"}};
        for (const auto& range : ranges) {
            layout->addWidget(
                Caption(this, prefix, range.suffix, QString::fromUtf8(range.caption), range.tag),
                row, 0);
            frequencyRanges_.push_back(ResultLabel(this, range.value));
            frequencyRanges_.back()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            layout->addWidget(frequencyRanges_.back(), row++, 1, 1, 3);
        }
        break;
    }
    case CoreFamilyId::IronPowder:
    case CoreFamilyId::Siferrit: {
        const bool iron = names_.family == CoreFamilyId::IronPowder;
        layout->addWidget(
            Caption(this, prefix, "RangeCaption", QStringLiteral("Frequenzbereich"), 5), row, 0);
        frequencyRanges_.push_back(ResultLabel(this, iron ? "LabelE34" : "Label105"));
        frequencyRanges_.back()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(frequencyRanges_.back(), row, 1);
        if (iron) {
            layout->addWidget(NamedLabel(this, "LabelE35", QStringLiteral("MHz")), row, 2);
        }
        ++row;
        if (!iron) {
            application_ = NamedLabel(this, "Label104");
            layout->addWidget(application_, row++, 0, 1, 5);
        }
        break;
    }
    case CoreFamilyId::Ferroxcube:
    case CoreFamilyId::WeFerrite:
        break;
    }
    if (names_.family == CoreFamilyId::IronPowder || names_.family == CoreFamilyId::Ferroxcube) {
        const bool iron = names_.family == CoreFamilyId::IronPowder;
        layout->addWidget(
            Caption(this, prefix, "ColourCaption", QStringLiteral("Farbe"), iron ? 165 : 188), row,
            0);
        colourUpper_ = NamedLabel(this, iron ? "Label84" : "lbFer84");
        colourLower_ = NamedLabel(this, iron ? "Label85" : "lbFer85");
        for (QLabel* swatch : {colourUpper_, colourLower_}) {
            swatch->setAutoFillBackground(true);
            swatch->setFrameShape(QFrame::Panel);
            swatch->setFrameShadow(QFrame::Sunken);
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

const CoreFamily& CatalogPage::catalogFamily() const {
    return CoreCatalog::Get().family(names_.family);
}

QString CatalogPage::frequencyRangeText() const {
    return frequencyRanges_.empty() ? QString() : frequencyRanges_.front()->text();
}

int CatalogPage::sizeIndex() const {
    return sizeList_->currentIndex();
}

int CatalogPage::materialIndex() const {
    return materialList_->currentIndex();
}

void CatalogPage::sizeChosen() {
    if (sizeIndex() >= 0) {
        const SizeTexts texts =
            DescribeSize(catalogFamily(), sizeIndex(), session_.state().imperialUnits,
                         session_.decimalSeparator());
        outer_->setText(QString::fromStdString(texts.outerDiameter));
        inner_->setText(QString::fromStdString(texts.innerDiameter));
        height_->setText(QString::fromStdString(texts.height));
    }
    materialChosen();
}

void CatalogPage::materialChosen() {
    note_->clear();
    if (sizeIndex() < 0 || materialIndex() < 0) {
        paintColours({});
        return;
    }
    ProgramState& state = session_.state();
    const MaterialTexts texts = DescribeMaterial(catalogFamily(), sizeIndex(), materialIndex(),
                                                 state.languageKey, session_.decimalSeparator());
    for (std::size_t i = 0; i < frequencyRanges_.size() && i < texts.frequencyRanges.size(); ++i) {
        frequencyRanges_[i]->setText(QString::fromStdString(texts.frequencyRanges[i]));
    }
    state.alWorkingValue = texts.alWorkingValue;
    al_->setText(QString::fromStdString(texts.al));
    permeability_->setText(QString::fromStdString(texts.initialPermeability));
    note_->setText(DisplayText(texts.note));
    if (application_ != nullptr && texts.application) {
        application_->setText(QString::fromStdString(*texts.application));
    }
    paintColours(texts);
    emit selectionShown();
}

void CatalogPage::setUnitCaptions(bool imperialUnits) {
    for (QLabel* unit : unitCaptions_) {
        unit->setText(imperialUnits ? QStringLiteral("in") : QStringLiteral("mm"));
    }
}

void CatalogPage::paintColours(const MaterialTexts& texts) {
    if (colourUpper_ == nullptr) {
        return;
    }
    const auto paint = [](QLabel* swatch, const std::optional<SwatchColour>& colour) {
        QPalette palette = swatch->palette();
        const QColor background = colour && !colour->buttonFace
                                      ? QColor(colour->rgb.red, colour->rgb.green, colour->rgb.blue)
                                      : QApplication::palette().color(QPalette::Button);
        palette.setColor(QPalette::Window, background);
        swatch->setPalette(palette);
    };
    paint(colourUpper_, texts.colours ? std::optional(texts.colours->first) : std::nullopt);
    paint(colourLower_, texts.colours ? std::optional(texts.colours->second) : std::nullopt);
}

} // namespace torvik
