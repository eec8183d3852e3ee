// What the tool windows share: a top-level window of the main window that joins the language
// pass when it loads and closes (unloads) with its close box or its Exit button.
#pragma once

#include "numbers/Checked.h"
#include "printing/Printing.h"
#include "text/TextKeys.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QHideEvent;
class QKeyEvent;

namespace torvik {

class Session;

class ToolWindow : public QWidget {
    Q_OBJECT

public:
    ToolWindow(Session& session, const char* name, Text caption, QWidget* parent);

    // The print button: a picture of the window, tidied for paper as its setup says.
    void printPicture();
    // Opened or brought forward from the Tools menu or its shortcut: a window that is worked from
    // one field puts the keyboard there; the others keep the focus they had.
    virtual void focusFirstInput() {}

protected:
    // Esc closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
    // Size and position are kept for the next opening, also for a window that only hides.
    void hideEvent(QHideEvent* event) override;
    virtual void escapePressed();

    // Registers the window and translates it unless the interface is German; call at the end of
    // the derived constructor, once every control exists.
    void finishLoading();
    // On a screen too small for the window, puts its controls into a scroll area.
    void scrollWhenTooLarge();
    // The common error message for a value the calculation cannot hold.
    void reportFault(Fault fault);
    // After a calculation the user ran: one entry in the results log, headed by the window's
    // title, with what the areas show (the whole window when none is named).
    void logRun(std::vector<const QWidget*> areas = {});
    // The same for a window that works out its results as the user types: logged when the user
    // has finished an input, and only when the areas show something other than this window
    // logged last.
    void logWhenChanged(const std::vector<const QWidget*>& areas);
    // How printPicture tidies the window for paper; the window itself is filled in.
    void setPrintSetup(ToolPrintSetup setup);

    Session& session_;

private:
    ToolPrintSetup printSetup_;
    QStringList loggedLast_;
};

} // namespace torvik
