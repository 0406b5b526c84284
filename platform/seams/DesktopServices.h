// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_DESKTOPSERVICES_H
#define BINGO_PLATFORM_DESKTOPSERVICES_H

#include "Services.h"

#include <QObject>

#include <memory>

class QAbstractButton;
class QIcon;
class QMessageBox;

namespace bingo {

class CallerVoice;

// The real message boxes and the real end of the process.
class DesktopServices final : public QObject, public Services {
    Q_OBJECT
public:
    void ShowMessage(QWidget *owner, const QString &text, const QString &title) override;
    bool AskYesNo(QWidget *owner, const QString &text, const QString &title) override;
    void Announce(QWidget *window, const QString &text) override;
    bool CallAloud(const QString &words) override;
    void EndProcess() override;

    // Each call said aloud from now on, in the player's language (--voice).
    void UseCallerVoice();

    // The boxes as shown, for a test to look at and answer.
    static std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *owner, const QString &text,
                                                       const QString &title);
    static std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget *owner, const QString &text,
                                                        const QString &title);

    // The tick the winner's and loser's OK button carries under Fusion.
    static QIcon OkTick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *execUntilAnswered(QMessageBox &box) const;

    bool m_ending = false;
    CallerVoice *m_caller = nullptr;
};

} // namespace bingo

#endif
