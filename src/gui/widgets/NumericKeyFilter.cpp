#include "widgets/NumericKeyFilter.h"

#include "i18n/LanguagePass.h"
#include "numbers/KeyRules.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace torvik {

namespace {

// A pasted text as the tool tip quotes it: on one line, and short enough to take in at a glance
// (a number longer than that is not one a user types or reads digit by digit anyway).
QString Quoted(const QString& text) {
    constexpr qsizetype kLongest = 15;
    const QString line = text.simplified();
    return line.size() <= kLongest ? line : line.left(kLongest - 1) + QChar(0x2026);
}

QAction* ReasonCaption(QObject* owner, Text key) {
    auto* action = new QAction(owner);
    SetTag(action, key);
    return action;
}

} // namespace

NumericKeyFilter::NumericKeyFilter(QLineEdit* field)
    : QObject(field)
    , field_(field)
    , changedReason_(ReasonCaption(this, Text::PasteRefused))
    , noDigitReason_(ReasonCaption(this, Text::PasteRefusedNoNumber)) {}

void NumericKeyFilter::Install(QLineEdit* field) {
    field->installEventFilter(new NumericKeyFilter(field));
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The context menu's Paste goes through the filter too.
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field](QPoint at) {
        QMenu* menu = field->createStandardContextMenu();
        if (QAction* paste = PasteAction(menu)) {
            QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
            QObject::connect(paste, &QAction::triggered, field,
                             [field] { Paste(field, QGuiApplication::clipboard()->text()); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(field->mapToGlobal(at));
    });
}

NumericKeyFilter* NumericKeyFilter::Of(const QLineEdit* field) {
    return field->findChild<NumericKeyFilter*>(QString(), Qt::FindDirectChildrenOnly);
}

QAction* NumericKeyFilter::PasteAction(const QMenu* menu) {
    // The standard menu names its entries only by their (translated) texts.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            return action;
        }
    }
    return nullptr;
}

QString NumericKeyFilter::Filtered(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        // Backspace passes typing but is no character to insert.
        if (c.unicode() != 8 && NumericCharacterPasses(c.unicode())) {
            kept += c;
        }
    }
    return kept;
}

QString NumericKeyFilter::Acceptable(const QString& text) {
    // A number copied from a table or a line of text often brings a blank or a line break along.
    const QString trimmed = text.trimmed();
    return Filtered(trimmed) == trimmed ? trimmed : QString();
}

bool NumericKeyFilter::Paste(QLineEdit* field, const QString& text) {
    if (field->isReadOnly() || text.trimmed().isEmpty()) {
        return false;
    }
    const QString accepted = Acceptable(text);
    if (accepted.isEmpty()) {
        if (const NumericKeyFilter* filter = Of(field)) {
            filter->refuse(text);
        }
        return false;
    }
    field->insert(accepted);
    return true;
}

bool NumericKeyFilter::Drop(QLineEdit* field, const QString& text, QPoint at) {
    if (field->isReadOnly() || text.trimmed().isEmpty()) {
        return false;
    }
    if (!Acceptable(text).isEmpty()) {
        field->setCursorPosition(field->cursorPositionAt(at));
    }
    return Paste(field, text);
}

void NumericKeyFilter::refuse(const QString& text) const {
    const QString kept = Filtered(text);
    const bool digits = std::any_of(kept.begin(), kept.end(), [](QChar c) { return c.isDigit(); });
    const QString reason = digits ? changedReason_->text().arg(Quoted(text), Quoted(kept))
                                  : noDigitReason_->text().arg(Quoted(text));
    // Below the field, where the eye is; rich text, so that a long reason wraps.
    QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())),
                       QStringLiteral("<p>%1</p>").arg(reason.toHtmlEscaped()), field_);
}

bool NumericKeyFilter::Passes(const QKeyEvent& event) {
    for (const auto shortcut : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
                                QKeySequence::Redo, QKeySequence::SelectAll,
                                QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord}) {
        if (event.matches(shortcut)) {
            return true;
        }
    }
    if (event.matches(QKeySequence::Paste)) {
        return false; // the filter pastes, or refuses
    }
    const bool control = event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    switch (event.key()) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace would delete a whole word; it is an editing shortcut like Ctrl+V.
        return !control;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape: // types nothing; the window closes on it
    case Qt::Key_Return: // types nothing; the frame's "=>" is pressed
    case Qt::Key_Enter:
        return true;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return true; // cursor and function keys type nothing
    }
    if (control || text.size() != 1) {
        return false;
    }
    return NumericCharacterPasses(text.front().unicode());
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            Paste(field_, QGuiApplication::clipboard()->text());
            return true;
        }
        return !Passes(*key);
    }
    case QEvent::MouseButtonRelease: {
        // Where the system has a selection clipboard, the middle button pastes it at the point
        // the press put the cursor.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
            break;
        }
        field_->deselect();
        Paste(field_, clipboard->text(QClipboard::Selection));
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() == field_) {
            break; // the field's own text moved within it
        }
        if (Drop(field_, drop->mimeData()->text(), drop->position().toPoint())) {
            drop->acceptProposedAction();
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace torvik
