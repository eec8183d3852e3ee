// Answers the program's message boxes for a GUI test and remembers each one: its title, message,
// icon and buttons, and which button was pressed. It takes the box's hook for as long as it lives,
// so a test that holds one never blocks on a modal box, and a test that has let it go finds the
// hook empty again.
#pragma once

#include "dialogs/MessageBox.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace torvik::test {

class MessageBoxRecorder {
public:
    enum class Answer { Ok, Cancel };
    // None: no button was pressed; the box was closed, which every caller takes as Cancel.
    enum class Pressed { None, Ok, Cancel };

    struct Box {
        QString title;
        QString message;
        std::optional<MessageIcon> icon;
        bool cancelShown = false;
        Pressed pressed = Pressed::None;
    };

    // Runs while the box is up, with the box's place among those recorded, before the recorder
    // answers it. A box the callback has answered or closed itself is left as it is.
    using WhileShown = std::function<void(int index, MessageBox& box)>;

    // Answers every box with the same button.
    explicit MessageBoxRecorder(Answer every = Answer::Ok)
        : thereafter_(every) {
        install();
    }
    // Answers the boxes in this order, and any further box with `thereafter`. Each box uses up its
    // turn, also one that a callback answered itself.
    MessageBoxRecorder(std::initializer_list<Answer> inTurn, Answer thereafter)
        : inTurn_(inTurn)
        , thereafter_(thereafter) {
        install();
    }
    ~MessageBoxRecorder() { SetMessageBoxHook({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void whileShown(WhileShown callback) { whileShown_ = std::move(callback); }

    int count() const { return static_cast<int>(boxes_.size()); }
    bool isEmpty() const { return boxes_.isEmpty(); }
    const QList<Box>& boxes() const { return boxes_; }
    // An empty box when none was shown, so that a comparison fails with the expected text.
    Box last() const { return boxes_.isEmpty() ? Box{} : boxes_.last(); }
    QString lastTitle() const { return last().title; }
    QString lastMessage() const { return last().message; }
    QStringList titles() const {
        QStringList all;
        for (const Box& box : boxes_) {
            all << box.title;
        }
        return all;
    }
    QStringList messages() const {
        QStringList all;
        for (const Box& box : boxes_) {
            all << box.message;
        }
        return all;
    }
    // Forgets what was shown; the answers still to give stay.
    void clear() {
        boxes_.clear();
        ++generation_;
    }

private:
    void install() {
        SetMessageBoxHook([this](MessageBox& box) { answer(box); });
    }

    // Re-entered when a callback (or the program, from within an answer) shows a further box.
    void answer(MessageBox& box) {
        Box seen{box.windowTitle(), box.messageLabel()->text(), std::nullopt,
                 box.cancelButton()->isVisibleTo(&box)};
        for (const MessageIcon kind : {MessageIcon::Cross, MessageIcon::Stop, MessageIcon::Question,
                                       MessageIcon::Exclamation, MessageIcon::Information}) {
            if (box.icon(kind)->isVisibleTo(&box)) {
                seen.icon = kind;
            }
        }
        boxes_.append(seen);
        const int index = count() - 1;
        const int generation = generation_;

        Pressed pressed = Pressed::None;
        const auto okClicked = QObject::connect(box.okButton(), &QPushButton::clicked,
                                                [&pressed] { pressed = Pressed::Ok; });
        const auto cancelClicked = QObject::connect(box.cancelButton(), &QPushButton::clicked,
                                                    [&pressed] { pressed = Pressed::Cancel; });
        if (whileShown_) {
            whileShown_(index, box);
        }
        Answer given = thereafter_;
        if (!inTurn_.empty()) {
            given = inTurn_.front();
            inTurn_.pop_front();
        }
        if (box.isVisible()) {
            (given == Answer::Ok ? box.okButton() : box.cancelButton())->click();
        }
        QObject::disconnect(okClicked);
        QObject::disconnect(cancelClicked);
        if (generation == generation_ && index < count()) {
            boxes_[index].pressed = pressed;
        }
    }

    std::deque<Answer> inTurn_;
    Answer thereafter_;
    WhileShown whileShown_;
    QList<Box> boxes_;
    int generation_ = 0;
};

} // namespace torvik::test
