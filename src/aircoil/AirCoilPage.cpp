/*
 * Lays out the air-coil page as a column of group boxes that takes each object name, caption and
 * tag from the table, in table order. A stretch below the boxes keeps them packed at the top.
 */
#include "aircoil/AirCoilPage.h"

#include "i18n/LanguagePass.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace torvik {

AirCoilPage::AirCoilPage(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    const struct {
        const char* name;
        const char* caption;
        int tag;
    } frames[] = {
        {"Frame1", " Windungszahl berechnen (Zylinderspule) ", 304},
        {"Frame2", " Induktivität berechnen (Zylinderspule) ", 303},
        {"Frame3", " Induktivität eines geraden Leiters ", 307},
    };
    for (const auto& frame : frames) {
        auto* box = new QGroupBox(QString::fromUtf8(frame.caption), this);
        box->setObjectName(QString::fromLatin1(frame.name));
        SetTag(box, frame.tag);
        layout->addWidget(box);
    }
    layout->addStretch();
}

} // namespace torvik
