#include "tools/ToolWindow.h"

#include "dialogs/MessageBox.h"
#include "dialogs/WindowExport.h"
#include "i18n/LanguagePass.h"
#include "numbers/Checked.h"
#include "session/Session.h"
#include "widgets/WindowGeometry.h"

#include <QKeyEvent>

namespace torvik {

ToolWindow::ToolWindow(Session& session, const char* name, int captionTag, const QString& caption,
                       QWidget* parent)
    : QWidget(parent, Qt::Window)
    , session_(session) {
    setObjectName(QString::fromUtf8(name));
    SetTag(this, captionTag);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        escapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::escapePressed() {
    close();
}

void ToolWindow::hideEvent(QHideEvent* event) {
    StoreGeometry(this);
    QWidget::hideEvent(event);
}

void ToolWindow::finishLoading() {
    // Print…, Export PDF… and Copy results: by their keys and from the window's context menu.
    AddDocumentActions(session_, this, [this] { return this; });
    setContextMenuPolicy(Qt::ActionsContextMenu);
    RestoreGeometry(this);
    session_.registerWindow(this);
    if (session_.state().language() != Language::German) {
        session_.ApplyLanguage();
    }
}

void ToolWindow::reportFault(Fault fault) {
    const Language language = session_.state().language();
    ShowMessage(session_, QString::fromStdString(FaultDescription(fault, language)),
                MessageStyle::Exclamation, ErrorTitle(language));
}

} // namespace torvik
