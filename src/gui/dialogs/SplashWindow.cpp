#include "dialogs/SplashWindow.h"

#include "dialogs/AboutBox.h"
#include "dialogs/Logo.h"
#include "i18n/LanguagePass.h"
#include "text/StringTable.h"
#include "text/VersionInfo.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace torvik {

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , mainFrame_(new QFrame(this)) {
    setObjectName(QStringLiteral("VorBild"));
    SetTag(this, Text::SplashTitle);
    auto* frame = static_cast<QFrame*>(mainFrame_);
    frame->setObjectName(QStringLiteral("fraMainFrame"));
    frame->setFrameShape(QFrame::Box);

    auto* logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(TorvikLogo(128, devicePixelRatioF()));

    auto* product = AddLabel(frame, "lblProductName", DisplayText(kProductName));
    SetTag(product, Text::SplashProduct);
    // Large, in the weight of every other text: a bold face would be loaded for this one line,
    // and the splash is shown while the program starts.
    QFont productFont = product->font();
    productFont.setPointSizeF(productFont.pointSizeF() * 2.6);
    product->setFont(productFont);

    auto* licence = AddLabel(frame, "lblLicenseTo", QString());
    SetTag(licence, Text::SplashLicence);
    licence->setWordWrap(true);

    auto* thanks = AddLabel(frame, "Label1", QString());
    SetTag(thanks, Text::SplashThanks);
    auto* acknowledgement = AddLabel(frame, "lblWarning", QString());
    SetTag(acknowledgement, Text::SplashAcknowledgement);
    acknowledgement->setWordWrap(true);

    auto* layout = new QGridLayout(frame);
    layout->addWidget(logo, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(product, 0, 1);
    auto* description = AddLabel(frame, "lblCompanyProduct", DisplayText(kFileDescription));
    SetTag(description, Text::SplashDescription);
    auto* platform = AddLabel(frame, "lblPlatform", DisplayText(kComments));
    SetTag(platform, Text::SplashPlatform);
    layout->addWidget(description, 1, 1);
    layout->addWidget(AddLabel(frame, "lblVersion", AboutBox::VersionText()), 2, 1);
    layout->addWidget(platform, 3, 1);
    layout->addWidget(thanks, 4, 0, Qt::AlignTop);
    layout->addWidget(acknowledgement, 4, 1);
    layout->addWidget(licence, 5, 0, 1, 2);
    layout->setHorizontalSpacing(24);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setColumnMinimumWidth(1, 320);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    // The start-up language pass puts the credit line into the user's language.
    licence->setText(DisplayText(LoadString(Text::SplashLicence).value_or("")));
}

} // namespace torvik
