// The core as the impedance and the measurement window take it: a family list (the catalog's
// families as their tabs name them, then "own core"), a size list, and the three dimension
// fields, which a catalog core fills and locks.
#pragma once

#include "catalog/CoreModel.h"
#include "text/Language.h"

#include <QString>

#include <string_view>

class QComboBox;
class QLineEdit;

namespace torvik {

class CoreCatalog;
class CoreFamily;

struct CoreFields {
    QComboBox* family = nullptr;
    QComboBox* size = nullptr;
    QLineEdit* outer = nullptr;
    QLineEdit* inner = nullptr;
    QLineEdit* height = nullptr;

    // The families in the language, then `ownCore`; the choice stays where it was.
    void fillFamilies(const CoreCatalog& catalog, Language language, const QString& ownCore) const;
    // The chosen catalog family; null for the own core.
    const CoreFamily* chosenFamily(const CoreCatalog& catalog) const;
    // Chooses a family (null: the own core) without a change signal.
    void chooseFamily(const CoreCatalog& catalog, const CoreFamily* chosen) const;
    // The family's sizes at its default one; the dimensions locked for a catalog family.
    void fillSizes(const CoreFamily* family) const;
    // The chosen catalog size's dimensions, one change for the three fields.
    void showCatalogDimensions(const CoreFamily& family, std::string_view decimalSeparator) const;
    // An own core's dimensions as handed over; a field stays empty for a dimension of 0.
    void showDimensions(const CoreDimensions& mm, std::string_view decimalSeparator) const;
};

} // namespace torvik
