// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_BENCH_ANSWERINGSERVICES_H
#define BINGO_BENCH_ANSWERINGSERVICES_H

#include "Services.h"

#include <QString>

// Answers every question Yes and keeps only counts, so a long run holds no
// record that grows with it.
class AnsweringServices final : public bingo::Services {
public:
    void ShowMessage(QWidget *, const QString &, const QString &title) override
    {
        ++(title == QLatin1String("Winner") ? playerWins : computerWins);
    }
    bool AskYesNo(QWidget *, const QString &, const QString &) override
    {
        ++answered;
        return true;
    }
    void Announce(QWidget *, const QString &) override {}
    void EndProcess() override { ++ended; }

    long playerWins = 0;
    long computerWins = 0;
    long answered = 0;
    long ended = 0;
};

#endif
