#include "widgets/NumericKeyFilter.h"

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

namespace torvik {

NumericKeyFilter::NumericKeyFilter(QObject* parent)
    : QObject(parent) {}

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
            QObject::connect(paste, &QAction::triggered, field, [field] {
                InsertFiltered(field, QGuiApplication::clipboard()->text());
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(field->mapToGlobal(at));
    });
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

bool NumericKeyFilter::InsertFiltered(QLineEdit* field, const QString& text) {
    const QString kept = Filtered(text);
    if (kept.isEmpty()) {
        return false;
    }
    field->insert(kept);
    return true;
}

bool NumericKeyFilter::DropFiltered(QLineEdit* field, const QString& text, QPoint at) {
    if (field->isReadOnly() || Filtered(text).isEmpty()) {
        return false;
    }
    field->setCursorPosition(field->cursorPositionAt(at));
    return InsertFiltered(field, text);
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
        return false; // the filter pastes what it keeps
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
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            if (!field->isReadOnly()) {
                InsertFiltered(field, QGuiApplication::clipboard()->text());
            }
            return true;
        }
        return !Passes(*key);
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (DropFiltered(field, drop->mimeData()->text(), drop->position().toPoint())) {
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
