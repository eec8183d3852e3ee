#include "dialogs/SplashWindow.h"

#include "dialogs/AboutBox.h"
#include "dialogs/Logo.h"
#include "i18n/LanguagePass.h"
#include "text/StringTable.h"
#include "text/VersionInfo.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace torvik {

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A one-line label drawn larger than its font: the window's face scaled by the painter. A font of
// the larger size would be a face loaded and matched anew for this one line, while the splash is
// shown as the program starts; scaled, the glyphs come from the face every other text uses.
class ScaledLabel : public QLabel {
public:
    ScaledLabel(const QString& text, qreal scale, QWidget* parent)
        : QLabel(text, parent)
        , scale_(scale) {}

    QSize sizeHint() const override { return scaled(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return scaled(QLabel::minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent* event) override {
        Q_UNUSED(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale_, scale_);
        const QRect area = contentsRect();
        const QRectF unscaled(area.x() / scale_, area.y() / scale_, area.width() / scale_,
                              area.height() / scale_);
        style()->drawItemText(&painter, unscaled.toAlignedRect(), static_cast<int>(alignment()),
                              palette(), isEnabled(), text(), foregroundRole());
    }

private:
    QSize scaled(const QSize& size) const {
        return {static_cast<int>(std::ceil(size.width() * scale_)),
                static_cast<int>(std::ceil(size.height() * scale_))};
    }

    qreal scale_;
};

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

    // Large, in the weight of every other text: a bold face would be loaded for this one line.
    auto* product = new ScaledLabel(DisplayText(kProductName), 2.6, frame);
    product->setObjectName(QStringLiteral("lblProductName"));
    SetTag(product, Text::SplashProduct);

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
