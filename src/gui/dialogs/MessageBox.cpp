#include "dialogs/MessageBox.h"

#include "dialogs/Logo.h"
#include "i18n/LanguagePass.h"
#include "ondemand/OnDemand.h"
#include "session/Session.h"
#include "text/StringTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace torvik {

namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

// The plain cross of the cross style, which has no counterpart among the platform's message icons.
QPixmap CrossPixmap(int size, qreal ratio) {
    QPixmap pixmap = TransparentCanvas(size, ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(170, 0, 0), size / 8.0, Qt::SolidLine, Qt::RoundCap));
    const qreal margin = size / 5.0;
    painter.drawLine(QPointF(margin, margin), QPointF(size - margin, size - margin));
    painter.drawLine(QPointF(size - margin, margin), QPointF(margin, size - margin));
    return pixmap;
}

} // namespace

MessageBox::MessageBox(QWidget* parent)
    : QDialog(parent)
    , message_(new QLabel(this))
    , ok_(new QPushButton(QStringLiteral("&OK"), this))
    , cancel_(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setObjectName(QStringLiteral("ZtMsgBox"));
    setModal(true);
    message_->setObjectName(QStringLiteral("LabelMsg"));
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setWordWrap(false);
    // Short messages still get a box wide enough for its title and two buttons.
    message_->setMinimumWidth(message_->fontMetrics().averageCharWidth() * 28);
    ok_->setObjectName(QStringLiteral("Command2"));
    ok_->setDefault(true);
    cancel_->setObjectName(QStringLiteral("Command1"));
    SetTag(cancel_, Text::Cancel);

    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const qreal ratio = devicePixelRatioF();
    const std::array<std::pair<const char*, QPixmap>, 5> pictures{{
        {"ImageKreuz", CrossPixmap(iconSize, ratio)},
        {"ImageStop", style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(iconSize)},
        {"ImageFrage", style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(iconSize)},
        {"ImageAusruf", style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(iconSize)},
        {"ImageInfo", style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize)},
    }};
    auto* icons = new QVBoxLayout;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        icons_[i] = new QLabel(this);
        icons_[i]->setObjectName(QString::fromLatin1(pictures[i].first));
        icons_[i]->setPixmap(pictures[i].second);
        icons_[i]->setAlignment(Qt::AlignTop);
        icons->addWidget(icons_[i]);
    }
    icons->addStretch();

    auto* body = new QHBoxLayout;
    body->addLayout(icons);
    body->addSpacing(12);
    body->addWidget(message_, 1, Qt::AlignTop | Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, [this] {
        result_ = kResultOk;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        result_ = kResultCancel;
        reject();
    });
}

void MessageBox::prepare(const QString& message, MessageStyle style, const QString& title) {
    result_ = static_cast<int>(style);
    setWindowTitle(title);
    message_->setText(message);
    const MessageStyleLayout layout = LayoutForStyle(style);
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->setVisible(static_cast<MessageIcon>(i) == layout.icon);
    }
    cancel_->setVisible(layout.cancelShown);
    ok_->setFocus();
}

std::int16_t ShowMessage(Session& session, const QString& message, MessageStyle style,
                         const QString& title) {
    if (session.messageBox() == nullptr) {
        session.adoptMessageBox(std::make_unique<MessageBox>());
    }
    // A message raised while another is open (a print question, and then the printer refusing
    // the job) gets a box of its own: reusing the open one would drop it unanswered.
    std::unique_ptr<MessageBox> own;
    auto* shared = static_cast<MessageBox*>(session.messageBox());
    if (shared->isVisible()) {
        own = std::make_unique<MessageBox>();
    }
    MessageBox& box = own ? *own : *shared;
    box.prepare(message, style, title);
    QApplication::restoreOverrideCursor();
    if (const MessageBoxHook& hook = Hook()) {
        QTimer::singleShot(0, &box, [&box, hook] {
            hook(box);
            if (box.isVisible()) {
                box.reject();
            }
        });
    }
    box.exec();
    return box.result16();
}

void ReportOnDemandMissing(Session& session, const QWidget* window) {
    ShowMessage(session,
                CaptionText(Text::PartNotLoaded, session.state().language()).arg(OnDemandError()),
                MessageStyle::Stop, window != nullptr ? window->windowTitle() : QString());
}

QString ErrorTitle(Language language) {
    const auto title = ComposedText(Text::ErrorTitle, language);
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

void SetMessageBoxHook(MessageBoxHook hook) {
    Hook() = std::move(hook);
}

} // namespace torvik
