#ifndef BINGO_TESTS_SCRIPTEDSERVICES_H
#define BINGO_TESTS_SCRIPTEDSERVICES_H

#include "Services.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// Records every box the game shows and answers "Play again?" from a script.
class ScriptedServices final : public Services {
public:
    struct Box {
        QString text;
        QString title;
        bool question;
    };

    void ShowMessage(QWidget *, const QString &text, const QString &title) override
    {
        boxes.append({text, title, false});
        if (whileBoxOpen)
            whileBoxOpen();
    }

    bool AskYesNo(QWidget *, const QString &text, const QString &title) override
    {
        boxes.append({text, title, true});
        if (whileBoxOpen)
            whileBoxOpen();
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    void Announce(QWidget *window, const QString &text) override
    {
        announced.append({window, text});
    }

    void EndProcess() override { ++ended; }

    struct Announcement {
        QWidget *window;
        QString text;
    };

    QList<Box> boxes;
    QList<Announcement> announced;
    QList<bool> answers;                 // true for Yes; Yes once the script runs out
    std::function<void()> whileBoxOpen;  // runs as if the box were on screen
    int ended = 0;
};

#endif
