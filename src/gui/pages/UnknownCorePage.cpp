/*
 * Builds the page for a core entered by hand: four numeric fields for AL, outer and inner diameter
 * and height, each with a caption and a unit label, two copy buttons beside the first two rows and
 * the shared impedance and winding buttons beneath them. Every text change in the four fields is
 * passed on as coreEdited, whether the user typed it or copyAlFrom, copyDimensionsFrom or takeOver
 * set it. The copy methods take text from the AL tool windows, while typedAl and typedMillimetres
 * read the fields back as numbers.
 */
#include "pages/UnknownCorePage.h"

#include "i18n/LanguagePass.h"
#include "tools/AlToolWindow.h"
#include "widgets/RememberingGrid.h"
#include "widgets/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace torvik {

UnknownCorePage::UnknownCorePage(QWidget* parent)
    : QWidget(parent) {
    al_ = NumericField(this, "txtALunb");
    outer_ = NumericField(this, "txtDaUnb");
    inner_ = NumericField(this, "txtDiUnb");
    height_ = NumericField(this, "txtHunb");
    SetToolTipTag(al_, Text::UnknownAlFieldTip);
    // Connected before any text is set, so every later change, including one made through setText,
    // reaches listeners of coreEdited.
    for (QLineEdit* field : {al_, outer_, inner_, height_}) {
        connect(field, &QLineEdit::textChanged, this, &UnknownCorePage::coreEdited);
    }
    alFromTool_ = NamedButton(this, "Command1", Text::CopyAlFromTool);
    dimensionsFromTool_ = NamedButton(this, "Command2", Text::CopyDimensionsFromTool);
    SetToolTipTag(alFromTool_, Text::UnknownAlTip);
    SetToolTipTag(dimensionsFromTool_, Text::UnknownDimensionsTip);

    auto* layout = new RememberingGrid(this);
    int row = 0;
    // The order of this table fixes the grid rows: AL on row 0 and the outer diameter on row 1,
    // which is where the two copy buttons are placed below.
    const struct {
        std::optional<Text> caption; // none: the same in every language
        const char* name;
        QLineEdit* field;
        const char* unit;
    } rows[] = {
        {Text::AlValue, "lblUnbAL", al_, "nH/N²"},
        {Text::UnknownOuterDiameter, "lblUnbDa", outer_, "mm"},
        {Text::UnknownInnerDiameter, "lblUnbDi", inner_, "mm"},
        {std::nullopt, "lblUnbH", height_, "mm"},
    };
    for (const auto& entry : rows) {
        // The height row has no Text entry, so its caption is the literal "h" in every language.
        auto* caption = entry.caption ? NamedLabel(this, entry.name, *entry.caption)
                                      : NamedLabel(this, entry.name, QStringLiteral("h"));
        caption->setBuddy(entry.field);
        layout->addWidget(caption, row, 0);
        layout->addWidget(entry.field, row, 1);
        // The unit label is named after its caption, e.g. "lblUnbDa" becomes "lblUnbDaUnit".
        const QByteArray unitName = QByteArray(entry.name) + "Unit";
        layout->addWidget(NamedLabel(this, unitName.constData(), QString::fromUtf8(entry.unit)),
                          row, 2);
        // Rows 2 and 3 leave column 3 empty.
        if (row == 0) {
            layout->addWidget(alFromTool_, row, 3);
        } else if (row == 1) {
            layout->addWidget(dimensionsFromTool_, row, 3);
        }
        ++row;
    }
    const CorePageButtons buttons = AddCorePageButtons(this);
    impedance_ = buttons.impedance;
    winding_ = buttons.winding;
    // With four field rows the buttons land on row 4, spanning columns 0 to 3, and row becomes 5
    // for the stretch below.
    layout->addLayout(buttons.row, row++, 0, 1, 4);
    // The empty column 4 and the row under the buttons take up all spare room, so the controls
    // stay packed at the top left.
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(row, 1);
}

namespace {

// Only spaces count: an empty text is blank, while one holding a tab is not.
bool IsBlank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

// The first of the two texts that is not blank, untrimmed; nothing when both are.
std::optional<QString> FirstGiven(const AlToolWindow* first, const AlToolWindow* second,
                                  QString (AlToolWindow::*field)() const) {
    // The order gives the test-winding window priority; a null window is skipped. The text is
    // returned untrimmed, so " 12" is copied with its space.
    for (const AlToolWindow* window : {first, second}) {
        if (window != nullptr) {
            const QString text = (window->*field)();
            if (!IsBlank(text)) {
                return text;
            }
        }
    }
    return std::nullopt;
}

} // namespace

void UnknownCorePage::copyAlFrom(const AlToolWindow* testWinding,
                                 const AlToolWindow* permeability) {
    // When both windows are blank or null, the AL field keeps what it held rather than being
    // cleared.
    if (const auto text = FirstGiven(testWinding, permeability, &AlToolWindow::alText)) {
        al_->setText(*text);
    }
}

void UnknownCorePage::copyDimensionsFrom(const AlToolWindow* testWinding,
                                         const AlToolWindow* permeability) {
    const std::pair<QLineEdit*, QString (AlToolWindow::*)() const> fields[] = {
        {outer_, &AlToolWindow::outerDiameterText},
        {inner_, &AlToolWindow::innerDiameterText},
        {height_, &AlToolWindow::heightText},
    };
    // Each dimension is chosen on its own, so the outer diameter can come from the test-winding
    // window and the height from the permeability window when it was blank in the first.
    for (const auto& [target, field] : fields) {
        if (const auto text = FirstGiven(testWinding, permeability, field)) {
            target->setText(*text);
        }
    }
}

namespace {

// A field's number, 0 where it holds none or one beyond a double.
double Typed(const QLineEdit* field) {
    // A NaN or infinite result, such as from "1e400", is treated like a field with no number.
    const double value = FieldNumber(field).value_or(0.0);
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

double UnknownCorePage::typedAl() const {
    return Typed(al_);
}

CoreDimensions UnknownCorePage::typedMillimetres() const {
    // Each dimension falls back to 0 separately, so a page with only the outer diameter typed
    // gives that value with 0 and 0.
    return {Typed(outer_), Typed(inner_), Typed(height_)};
}

void UnknownCorePage::takeOver(const QString& al, const QString& outer, const QString& inner,
                               const QString& height) {
    const std::pair<QLineEdit*, const QString*> fields[] = {
        {al_, &al}, {outer_, &outer}, {inner_, &inner}, {height_, &height}};
    for (const auto& [target, text] : fields) {
        // Uses the same blank rule as the copy buttons: a text of only spaces or an empty one
        // leaves its field as it was.
        if (!IsBlank(*text)) {
            target->setText(*text);
        }
    }
}

} // namespace torvik
