// ZtMsgBox, the program's own message box: its buttons follow the interface language, and it
// sizes itself to the message. ShowMessage is the only way the program asks or warns.
#pragma once

#include "text/Language.h"
#include "text/MessageStyle.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace torvik {

class Session;

class MessageBox : public QDialog {
    Q_OBJECT

public:
    explicit MessageBox(QWidget* parent = nullptr);

    // Sets icon, buttons, caption and message for a style; then exec() returns the result code.
    void prepare(const QString& message, MessageStyle style, const QString& title);
    std::int16_t result16() const { return NormalizedResult(result_); }

    QLabel* messageLabel() const { return message_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The icon picture of a kind (exactly one is visible while the box is shown).
    QLabel* icon(MessageIcon kind) const { return icons_[static_cast<std::size_t>(kind)]; }

private:
    QLabel* message_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::array<QLabel*, 5> icons_{};
    int result_ = 0;
};

// Shows the message modally and returns 1 for OK and 2 for Cancel (closing the window by other
// means counts as Cancel for every caller).
std::int16_t ShowMessage(Session& session, const QString& message, MessageStyle style,
                         const QString& title);

// Tells the user, in a message box titled like `window`, that a part of the program loaded on
// demand (ondemand/OnDemand.h) could not be loaded, and why.
void ReportOnDemandMissing(Session& session, const QWidget* window);

// The title of the common error message of the calculation buttons ("Fehler ", "Error ", …).
QString ErrorTitle(Language language);

// Lets tests answer the box without blocking: the hook is called once the box is showing and
// presses one of its buttons. An unanswered box is closed as Cancel after the hook returns.
using MessageBoxHook = std::function<void(MessageBox& box)>;
void SetMessageBoxHook(MessageBoxHook hook);

} // namespace torvik
