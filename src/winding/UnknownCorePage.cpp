#include "winding/UnknownCorePage.h"

#include "common/Widgets.h"
#include "i18n/LanguagePass.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace torvik {

UnknownCorePage::UnknownCorePage(QWidget* parent)
    : QWidget(parent) {
    al_ = NumericField(this, "txtALunb");
    outer_ = NumericField(this, "txtDaUnb");
    inner_ = NumericField(this, "txtDiUnb");
    height_ = NumericField(this, "txtHunb");
    SetToolTipTag(al_, 970);
    alFromTool_ = NamedButton(this, "Command1", QStringLiteral("AL-Wert aus Tool"), 321);
    dimensionsFromTool_ =
        NamedButton(this, "Command2", QStringLiteral("Abmessungen aus Tool"), 322);
    SetToolTipTag(alFromTool_, 821);
    SetToolTipTag(dimensionsFromTool_, 822);

    auto* layout = new QGridLayout(this);
    int row = 0;
    const struct {
        const char* caption;
        const char* name;
        int tag;
        QLineEdit* field;
        const char* unit;
    } rows[] = {
        {"AL-Wert", "lblUnbAL", 168, al_, "nH/N²"},
        {"Da", "lblUnbDa", 8, outer_, "mm"},
        {"Di", "lblUnbDi", 11, inner_, "mm"},
        {"h", "lblUnbH", 0, height_, "mm"},
    };
    for (const auto& entry : rows) {
        auto* caption = NamedLabel(this, entry.name, QString::fromUtf8(entry.caption), entry.tag);
        caption->setBuddy(entry.field);
        layout->addWidget(caption, row, 0);
        layout->addWidget(entry.field, row, 1);
        const QByteArray unitName = QByteArray(entry.name) + "Unit";
        layout->addWidget(NamedLabel(this, unitName.constData(), QString::fromUtf8(entry.unit)),
                          row, 2);
        if (row == 0) {
            layout->addWidget(alFromTool_, row, 3);
        } else if (row == 1) {
            layout->addWidget(dimensionsFromTool_, row, 3);
        }
        ++row;
    }
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(row, 1);
}

} // namespace torvik
