// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_SCRIPTEDSERVICES_H
#define BINGO_TESTS_SCRIPTEDSERVICES_H

#include "DesktopServices.h"
#include "Services.h"

#include <QAbstractButton>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Records every box the game shows and answers "Play again?" from a script;
// with `modal` set, the boxes are the game's own, shown modal for real.
class ScriptedServices final : public bingo::Services {
public:
    struct Box {
        QString text;
        QString title;
        bool question;
    };

    void ShowMessage(QWidget *owner, const QString &text, const QString &title) override
    {
        boxes.append({text, title, false});
        if (modal) {
            auto box = bingo::DesktopServices::MakeMessageBox(owner, text, title);
            open(*box, box->buttons().constFirst());
        } else if (whileBoxOpen) {
            whileBoxOpen();
        }
    }

    bool AskYesNo(QWidget *owner, const QString &text, const QString &title) override
    {
        boxes.append({text, title, true});
        const bool yes = answers.isEmpty() ? true : answers.takeFirst();
        if (modal) {
            auto box = bingo::DesktopServices::MakeQuestionBox(owner, text, title);
            open(*box, box->findChild<QAbstractButton *>(yes ? QStringLiteral("yes")
                                                             : QStringLiteral("no")));
            return box->clickedButton()
                   && box->clickedButton()->objectName() == QLatin1String("yes");
        }
        if (whileBoxOpen)
            whileBoxOpen();
        return yes;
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
    QList<bool> answers;                // true for Yes; Yes once the script runs out
    std::function<void()> whileBoxOpen; // runs as if the box were on screen
    int ended = 0;
    // Each box runs modally; whileBoxOpen runs inside it, then it is answered.
    bool modal = false;

private:
    void open(QMessageBox &box, QAbstractButton *answer)
    {
        QTimer::singleShot(0, &box, [this, answer] {
            if (whileBoxOpen)
                whileBoxOpen();
            answer->click();
        });
        box.exec();
    }
};

#endif
