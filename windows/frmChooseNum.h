// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_WINDOWS_FRMCHOOSENUM_H
#define BINGO_WINDOWS_FRMCHOOSENUM_H

#include "CardLists.h"
#include "Columns.h"
#include "CommandButton.h"
#include "ControlArray.h"
#include "DropDownList.h"
#include "FixedWindow.h"
#include "Label.h"

#include <array>
#include <memory>

namespace bingo {

struct Module1;
class RandomSource;
class Services;
class frmPlayGame;

// The start-up window, in which the player fills a card of 25 drop-down
// lists by hand or at random. It lives as long as the process and is only
// ever hidden and shown again, so the lists keep the card between games.
class frmChooseNum final : public FixedWindow, public CardLists {
    Q_OBJECT
public:
    frmChooseNum(Module1 &state, RandomSource &random, Services &services);
    ~frmChooseNum() override;

    // The lists, by column 0..4 (B to O) and row 0..4.
    std::string selectedText(int column, int row) const override;
    int selectedPosition(int column, int row) const override;
    void setSelectedPosition(int column, int row, int position) override;

    DropDownList &list(int column, int row) const { return (*m_columns[column])(row); }

    // Null until the first card is accepted; from then on loaded.
    frmPlayGame *playWindow() const { return m_playWindow.get(); }

    void cmdRandom_Click();
    void cmdplay_Click();
    void cmdEnd_Click();

    CommandButton *cmdRandom;
    CommandButton *cmdplay;
    CommandButton *cmdEnd;
    Label *lblB;
    Label *lblI;
    Label *lblN;
    Label *lblG;
    Label *lblO;
    Label *lbltell;
    ControlArray<Label> lblNo;
    ControlArray<DropDownList> cboB;
    ControlArray<DropDownList> cboI;
    ControlArray<DropDownList> cboN;
    ControlArray<DropDownList> cboG;
    ControlArray<DropDownList> cboO;

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
    std::unique_ptr<frmPlayGame> MakePlayWindow();
    void BuildPlayWindowAhead();
    void TellPicked(const DropDownList &list);
    void TellRefusal();

    Module1 &m_state;
    RandomSource &m_random;
    Services &m_services;
    const std::array<ControlArray<DropDownList> *, ColumnCount> m_columns;
    std::unique_ptr<frmPlayGame> m_playWindow;
    // Built while the player chooses, unloaded and never shown, until Play.
    std::unique_ptr<frmPlayGame> m_playWindowAhead;
    bool m_buildAheadQueued = false;
};

} // namespace bingo

#endif
