#include "tools/ToolWindow.h"

#include "dialogs/MessageBox.h"
#include "i18n/LanguagePass.h"
#include "numbers/Checked.h"
#include "printing/DocumentActions.h"
#include "printing/WindowDocument.h"
#include "session/ResultsLog.h"
#include "session/Session.h"
#include "widgets/ResultsText.h"
#include "widgets/WindowGeometry.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace torvik {

ToolWindow::ToolWindow(Session& session, const char* name, Text caption, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , session_(session) {
    setObjectName(QString::fromUtf8(name));
    SetTag(this, caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ToolWindow::setPrintSetup(ToolPrintSetup setup) {
    printSetup_ = std::move(setup);
    printSetup_.window = this;
}

void ToolWindow::printPicture() {
    PrintToolWindow(session_, printSetup_);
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
    scrollWhenTooLarge();
    AddDocumentActions(session_, this, [this] { return WindowContent(this); });
    setContextMenuPolicy(Qt::ActionsContextMenu);
    RestoreGeometry(this);
    FitOnScreen(this);
    session_.registerWindow(this);
    session_.translateNewWindow(this);
}

void ToolWindow::scrollWhenTooLarge() {
    QLayout* content = layout();
    if (content == nullptr || FitsOnScreen(this)) {
        return;
    }
    // Too large for this screen (a netbook's 800 × 600): the window's layout, with the controls
    // it manages, moves onto a page inside a scroll area that asks for the page's whole size, so
    // that the window shows as much as fits and scrolls the rest.
    auto* page = new QWidget;
    page->setObjectName(objectName() + QStringLiteral("Page"));
    page->setLayout(content);
    QScrollArea* scroller = NewPageScroller(page, objectName() + QStringLiteral("Scroller"), this);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroller);
}

void ToolWindow::logRun(std::vector<const QWidget*> areas) {
    if (areas.empty()) {
        areas.push_back(WindowContent(this));
    }
    session_.log().appendAreas(windowTitle(), areas);
}

void ToolWindow::logWhenChanged(const std::vector<const QWidget*>& areas) {
    QStringList shown;
    for (const QWidget* area : areas) {
        shown += ResultsLines(area);
    }
    if (shown != loggedLast_) {
        loggedLast_ = shown;
        logRun(areas);
    }
}

void ToolWindow::reportFault(Fault fault) {
    const Language language = session_.state().language();
    ShowMessage(session_, QString::fromStdString(FaultDescription(fault, language)),
                MessageStyle::Exclamation, ErrorTitle(language));
}

} // namespace torvik
