/*
 * Lays out the core-form frame: four numeric inputs on the left (outer and inner diameter, height
 * and coating), each with a caption and an mm unit. Three result labels (Ae, le and le/Ae) sit on
 * the right, with column 3 as a gap between the two groups. dimensions() hands the four raw texts
 * out unparsed. showResult writes only the results a run gave and leaves the others as they were.
 */
#include "tools/CoreFormFrame.h"

#include "i18n/LanguagePass.h"
#include "numbers/NumberText.h"
#include "widgets/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace torvik {

CoreFormFrame::CoreFormFrame(const std::string& decimalSeparator, QWidget* parent)
    : FrameBox(parent) {
    setObjectName(QStringLiteral("Frame1"));
    SetTag(this, Text::CoreFormTitle);
    outer_ = NumericField(this, "txtDa");
    inner_ = NumericField(this, "txtDi");
    height_ = NumericField(this, "txtH");
    coating_ = NumericField(this, "txtBesch");
    // The coating starts at zero with two decimals in the locale's separator, such as "0,00" with
    // a comma.
    coating_->setText(QString::fromStdString(FormatNumber(0.0, "0.00", decimalSeparator)));
    area_ = ResultLabel(this, "lbAe");
    path_ = ResultLabel(this, "lbLe");
    formFactor_ = ResultLabel(this, "lbLeAe");

    auto* layout = new QGridLayout(this);
    const struct {
        const char* name;
        std::optional<Text> caption; // none: the same in every language
        QLineEdit* field;
    } inputs[] = {
        {"Label10", Text::CoreFormOuterDiameter, outer_},
        {"Label14", Text::CoreFormInnerDiameter, inner_},
        {"Label16", std::nullopt, height_},
        {"Label17", Text::CoreFormCoating, coating_},
    };
    int row = 0;
    for (const auto& input : inputs) {
        auto* caption = input.caption ? NamedLabel(this, input.name, *input.caption)
                                      : NamedLabel(this, input.name, QStringLiteral("h"));
        // The buddy lets the caption's shortcut move focus to its field.
        caption->setBuddy(input.field);
        layout->addWidget(caption, row, 0);
        layout->addWidget(input.field, row, 1);
        // The row advances after each input, so the inputs fill rows 0 to 3.
        layout->addWidget(new QLabel(QStringLiteral("mm"), this), row++, 2);
    }
    const struct {
        const char* name;
        const char* caption;
        QLabel* value;
        const char* unit;
    } results[] = {
        {"Label1", "Ae", area_, "mm²"},
        {"Label3", "le", path_, "mm"},
        {"Label7", "(le/Ae)", formFactor_, "1/mm"},
    };
    // The results start again at row 0 and stand beside the inputs in columns 4 to 6.
    row = 0;
    for (const auto& result : results) {
        layout->addWidget(NamedLabel(this, result.name, QString::fromUtf8(result.caption)), row, 4);
        layout->addWidget(result.value, row, 5);
        layout->addWidget(new QLabel(QString::fromUtf8(result.unit), this), row++, 6);
    }
    // A gap between the inputs and the results.
    layout->setColumnMinimumWidth(3, fontMetrics().averageCharWidth() * 3);
}

CoreDimensionsText CoreFormFrame::dimensions() const {
    // The texts go out in the order outer, inner, height, coating, which is CoreDimensionsText's
    // member order.
    return {outer_->text().toStdString(), inner_->text().toStdString(),
            height_->text().toStdString(), coating_->text().toStdString()};
}

void CoreFormFrame::showResult(const AlToolTexts& texts) {
    ShowIfGiven(area_, texts.area);
    ShowIfGiven(path_, texts.path);
    ShowIfGiven(formFactor_, texts.formFactor);
}

void ShowIfGiven(QLabel* label, const std::optional<std::string>& text) {
    // With no text the label keeps whatever it showed before.
    if (text) {
        label->setText(QString::fromStdString(*text));
    }
}

} // namespace torvik
