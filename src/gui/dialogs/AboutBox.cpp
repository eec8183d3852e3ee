/*
 * Builds the About dialog: icon, title, version, a rich-text description with the legal notice and
 * licence, and a disclaimer under them. composeTexts writes every text that depends on the
 * language, once from the constructor and again from customEvent whenever a language pass event
 * arrives. The constructor registers the dialog with the session and lets it translate the window,
 * then puts the product name back on the title.
 */
#include "dialogs/AboutBox.h"

#include "dialogs/Logo.h"
#include "i18n/LanguagePass.h"
#include "session/Session.h"
#include "text/StringTable.h"
#include "text/VersionInfo.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace torvik {

namespace {

// The disclaimer's first line starts with a word such as "Attenzione: "; the other lines are
// indented with blanks so that they line up under the text after it.
QString Disclaimer(Language language, const QFontMetrics& metrics) {
    const QString lead = DisplayText(ComposedText(Text::AboutAttention, language));
    const QString body = DisplayText(ComposedText(Text::AboutDisclaimer, language));
    // At least 1, so that a font whose blank has no width cannot make the division below divide by
    // zero.
    const int blankWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    const auto blanks = static_cast<qsizetype>(
        std::lround(static_cast<double>(metrics.horizontalAdvance(lead)) / blankWidth));
    QString text = lead + body;
    // Only the text after each line break is indented, so the first line keeps the lead flush at
    // the left.
    text.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(blanks, QLatin1Char(' ')));
    return text;
}

} // namespace

QString AboutBox::VersionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

AboutBox::AboutBox(Session& session, QWidget* parent)
    : QDialog(parent)
    , session_(session)
    , description_(new QLabel(this))
    , disclaimer_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmAbout"));
    // Closing deletes the dialog, so the OK button's close also frees it and any pointer to it
    // goes stale.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info : Torvik"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(TorvikLogo(72, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(DisplayText(kProductName), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* version = new QLabel(VersionText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));

    description_->setObjectName(QStringLiteral("lblDescription"));
    description_->setTextFormat(Qt::RichText);
    description_->setOpenExternalLinks(true);
    // The paths can be copied from it.
    description_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    disclaimer_->setObjectName(QStringLiteral("lblDisclaimer"));
    // Needs description_ and disclaimer_, created in the initializer list, and reads the
    // disclaimer's font metrics as they are at this point.
    composeTexts();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QGridLayout(this);
    // The icon spans rows 0 to 2 of the first column; the disclaimer and the OK button each span
    // both columns in rows 3 and 4.
    layout->addWidget(icon, 0, 0, 3, 1);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(description_, 2, 1);
    layout->addWidget(disclaimer_, 3, 0, 1, 2);
    layout->addWidget(ok, 4, 0, 1, 2, Qt::AlignRight);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);

    session.registerWindow(this);
    session.translateNewWindow(this);
    // The product keeps its name in every language.
    title->setText(DisplayText(kProductName));
}

void AboutBox::composeTexts() {
    const Language language = session_.state().language();
    // Rich text, so that the source's address is a link the browser opens.
    const QString url = DisplayText(kSourceUrl).toHtmlEscaped();
    // The caption is escaped before arg() fills it in, so the anchor markup put into %1 stays
    // markup while the licence text in %2 is escaped on its own.
    const QString licence = DisplayText(ComposedText(Text::AboutLicence, language))
                                .toHtmlEscaped()
                                .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(url),
                                     DisplayText(kLicenceText).toHtmlEscaped());
    const QString notice =
        (CaptionText(Text::LegalNotice, language) + QStringLiteral(", ") + DisplayText(kCompany))
            .toHtmlEscaped();
    QString text = notice + QStringLiteral("\n\n") + licence;
    // Rich text ignores plain line breaks, so they become <br>; this runs after escaping, which
    // would otherwise turn the tag into text.
    description_->setText(text.replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    disclaimer_->setText(Disclaimer(language, disclaimer_->fontMetrics()));
}

void AboutBox::customEvent(QEvent* event) {
    // The base class sees every custom event first; only the language pass event makes the texts
    // be composed again.
    QDialog::customEvent(event);
    if (event->type() == Session::LanguagePassEvent()) {
        composeTexts();
    }
}

} // namespace torvik
