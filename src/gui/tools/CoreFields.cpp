/*
 * Fills and reads the core-choice widgets shared by two windows. The family list holds the
 * catalog's families in catalog order and then one own-core entry, so a list index equals a
 * catalog index except for that final entry. Every program-driven refill or choice runs under a
 * QSignalBlocker, so the widgets' change handlers do not fire. A caller chooses a family, fills
 * its sizes, then shows catalog or own dimensions.
 */
#include "tools/CoreFields.h"

#include "catalog/CoreCatalog.h"
#include "display/FamilyTexts.h"
#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <utility>

namespace torvik {

void CoreFields::fillFamilies(const CoreCatalog& catalog, Language language,
                              const QString& ownCore) const {
    const QSignalBlocker block(family);
    // The index is kept rather than the text, so the same family stays chosen when the list is
    // refilled in another language; an empty list (−1) falls back to the first entry.
    const int chosen = family->currentIndex();
    family->clear();
    for (const CoreFamily& entry : catalog.families()) {
        family->addItem(DisplayText(FamilyName(entry.view(), language)));
    }
    family->addItem(ownCore);
    family->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

const CoreFamily* CoreFields::chosenFamily(const CoreCatalog& catalog) const {
    const auto& families = catalog.families();
    const int index = family->currentIndex();
    // The index one past the last family is the own-core entry and yields null.
    return index >= 0 && index < static_cast<int>(families.size())
               ? &families[static_cast<std::size_t>(index)]
               : nullptr;
}

void CoreFields::chooseFamily(const CoreCatalog& catalog, const CoreFamily* chosen) const {
    const auto& families = catalog.families();
    // The match is by address, so only a pointer into this catalog's families is found; null or
    // any other pointer chooses the own core.
    int index = static_cast<int>(families.size()); // own core
    for (std::size_t i = 0; i < families.size(); ++i) {
        if (&families[i] == chosen) {
            index = static_cast<int>(i);
        }
    }
    const QSignalBlocker block(family);
    family->setCurrentIndex(index);
}

void CoreFields::fillSizes(const CoreFamily* chosen) const {
    {
        const QSignalBlocker block(size);
        size->clear();
        // For the own core the size list stays empty.
        if (chosen != nullptr) {
            for (const std::string& name : chosen->sizeNames()) {
                size->addItem(QString::fromStdString(name));
            }
            size->setCurrentIndex(chosen->defaultSize());
        }
    }
    // Catalog sizes lock the three dimension fields read-only, while the own core leaves them
    // editable.
    size->setEnabled(chosen != nullptr);
    for (QLineEdit* field : {outer, inner, height}) {
        field->setReadOnly(chosen != nullptr);
    }
}

void CoreFields::showCatalogDimensions(const CoreFamily& chosen,
                                       std::string_view decimalSeparator) const {
    // With no size chosen the fields keep their text.
    if (size->currentIndex() < 0) {
        return;
    }
    const CoreDimensions mm = chosen.dimensions(size->currentIndex());
    const std::pair<QLineEdit*, double> fields[] = {
        {outer, mm.outerDiameterMm}, {inner, mm.innerDiameterMm}, {height, mm.heightMm}};
    for (const auto& [field, value] : fields) {
        const QSignalBlocker block(field);
        // "0.0#" gives one or two decimals in the given separator: 10 shows as "10.0" and 6.35 as
        // "6.35".
        field->setText(QString::fromStdString(FormatNumber(value, "0.0#", decimalSeparator)));
    }
}

void CoreFields::showDimensions(const CoreDimensions& mm, std::string_view decimalSeparator) const {
    const std::pair<QLineEdit*, double> fields[] = {
        {outer, mm.outerDiameterMm}, {inner, mm.innerDiameterMm}, {height, mm.heightMm}};
    for (const auto& [field, value] : fields) {
        const QSignalBlocker block(field);
        // Up to six significant digits; a dimension of 0 or below leaves the field empty.
        field->setText(value > 0.0
                           ? QString::fromStdString(FormatSignificant(value, 6, decimalSeparator))
                           : QString());
    }
}

} // namespace torvik
