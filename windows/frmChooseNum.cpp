// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "frmChooseNum.h"

#include "CardRules.h"
#include "ChooseNumLayout.h"
#include "Module1.h"
#include "RandomSource.h"
#include "ReachableControl.h"
#include "Services.h"
#include "frmPlayGame.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTimer>

namespace bingo {

using ChooseNumLayout::Design;

frmChooseNum::frmChooseNum(Module1 &state, RandomSource &random, Services &services)
    //: Title of the window in which the player fills a bingo card.
    : FixedWindow(tr("Choose Numbers"), ChooseNumLayout::ClientWidth, ChooseNumLayout::ClientHeight,
                  ChoosePicture),
      m_state(state),
      m_random(random),
      m_services(services),
      m_columns{&cboB, &cboI, &cboN, &cboG, &cboO}
{
    //: Button that fills the whole card with random numbers. "&" marks the
    //: access key (Alt and the letter); Random, Play and Exit need three
    //: different ones. The button is small: about ten letters at most.
    cmdRandom = MakeButton(this, Design("cmdRandom"), tr("&Random"));
    //: Button that starts the game with the card chosen. Its font is large:
    //: about five letters at most.
    cmdplay = MakeButton(this, Design("cmdplay"), tr("&Play"));
    //: Button that leaves the game at once. About five letters at most.
    cmdEnd = MakeButton(this, Design("cmdEnd"), tr("&Exit"));

    // Each header is short: the next column's header stands close beside it.
    const QString headers[] = {
        //: Header over the five lists of column B, which hold 1 to 15: "the
        //: B numbers". Keep the letter.
        tr("B's"),
        //: Header over column I (16 to 30), as for B.
        tr("I's"),
        //: Header over column N (31 to 45), as for B.
        tr("N's"),
        //: Header over column G (46 to 60), as for B.
        tr("G's"),
        //: Header over column O (61 to 75), as for B.
        tr("O's"),
    };
    Label **headerLabels[] = {&lblB, &lblI, &lblN, &lblG, &lblO};
    for (int k = 0; k < ColumnCount; ++k)
        *headerLabels[k] = MakeLabel(this, *ChooseNumLayout::Headers[k], headers[k]);
    // A name, the same in every language.
    lbltell = MakeLabel(this, Design("lbltell"), QStringLiteral("Velmorant"));

    lblNo.setDesigned(MakeLabel(this, Design("lblNo"), QStringLiteral("1")),
                      NameOf(Design("lblNo")));
    for (int k = 0; k < ColumnCount; ++k) {
        const ControlDesign &list = *ChooseNumLayout::Lists[k];
        m_columns[k]->setDesigned(MakeList(this, list), NameOf(list));
    }

    connect(cmdRandom, &QPushButton::clicked, this, &frmChooseNum::cmdRandom_Click);
    connect(cmdplay, &QPushButton::clicked, this, &frmChooseNum::cmdplay_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &frmChooseNum::cmdEnd_Click);

    Form_Load();
}

frmChooseNum::~frmChooseNum() = default;

void frmChooseNum::Form_Load()
{
    m_random.seedFromClock();

    for (int i = 1; i < RowCount; ++i) {
        Label &number = lblNo.load(i);
        number.setHeightTwips(lblNo(i - 1).heightTwips());
        number.setTopTwips(lblNo(i - 1).topTwips() + ChooseNumLayout::RowStep);
        number.setLeftTwips(lblNo(i - 1).leftTwips());
        number.setWidthTwips(lblNo(i - 1).widthTwips());
        number.setCaption(QString::number(i + 1));
        number.show();
        for (ControlArray<DropDownList> *column : m_columns) {
            DropDownList &list = column->load(i);
            list.setTopTwips((*column)(i - 1).topTwips() + ChooseNumLayout::RowStep);
            list.setLeftTwips((*column)(i - 1).leftTwips());
            list.setWidthTwips((*column)(i - 1).widthTwips());
            list.show();
        }
    }

    for (int r = 0; r < RowCount; ++r)
        for (int k = 1; k <= NumbersPerColumn; ++k)
            for (int column = 0; column < ColumnCount; ++column)
                list(column, r).addItemText(QString::number(k + ColumnOffset(column)));

    // Buttons first, then the lists row by row, each row from B to O.
    QWidget *previous = cmdRandom;
    for (QWidget *next : {static_cast<QWidget *>(cmdplay), static_cast<QWidget *>(cmdEnd)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (int r = 0; r < RowCount; ++r) {
        for (int k = 0; k < ColumnCount; ++k) {
            DropDownList &cell = list(k, r);
            //: What a screen reader calls a list of the card: %1 is its
            //: column's letter, %2 its row, 1 to 5 from the top.
            cell.setAccessibleName(
                tr("%1, row %2").arg(QChar::fromLatin1(ColumnLetters[k])).arg(r + 1));
            connect(&cell, &QComboBox::currentIndexChanged, this,
                    [this, &cell] { TellPicked(cell); });
            setTabOrder(previous, &cell);
            previous = &cell;
        }
    }
    cmdRandom->setFocus();
}

void frmChooseNum::TellPicked(const DropDownList &list)
{
    // A screen reader is told only of the focused list's new name when its
    // pick changes, and the name stays "B, row 1": the number is announced.
    // Lists that Random fills have no focus and stay quiet.
    if (list.hasFocus())
        m_services.Announce(this, list.currentText());
}

void frmChooseNum::TellRefusal()
{
    // A refused card shows nothing and opens nothing; a screen reader hears
    // which list to mend, by the name it finds the list by.
    const CardFault fault = FindCardFault(m_state.PlayerCard);
    if (fault.What == CardFault::Kind::Blank) {
        //: Spoken when Play is refused for an empty list: %1 is the list as
        //: a screen reader names it ("B, row 3"). Never shown.
        m_services.Announce(this, tr("Not played: %1 has no number")
                                      .arg(list(fault.Column, fault.Row).accessibleName()));
    } else if (fault.What == CardFault::Kind::Repeat) {
        //: Spoken when Play is refused for a number chosen twice in a
        //: column: %1 the number, %2 and %3 the two lists as a screen reader
        //: names them ("B, row 1"). Never shown.
        m_services.Announce(this, tr("Not played: %1 is chosen twice, in %2 and %3")
                                      .arg(fault.Number)
                                      .arg(list(fault.Column, fault.Row).accessibleName(),
                                           list(fault.Column, fault.OtherRow).accessibleName()));
    }
}

std::string frmChooseNum::selectedText(int column, int row) const
{
    return list(column, row).currentText().toStdString();
}

int frmChooseNum::selectedPosition(int column, int row) const
{
    return list(column, row).currentIndex();
}

void frmChooseNum::setSelectedPosition(int column, int row, int position)
{
    list(column, row).setCurrentIndex(position);
}

void frmChooseNum::cmdRandom_Click()
{
    if (!ControlIsReachable(cmdRandom))
        return;
    ChooseNumbersAtRandom(*this, m_random);
}

void frmChooseNum::cmdplay_Click()
{
    // Hidden during a game: a press from outside must not deal a new one.
    if (!ControlIsReachable(cmdplay))
        return;
    ReadPlayerCard(m_state, *this);
    CheckRepeats(m_state);
    // A refused card still gets a new computer card, unseen.
    MakeComputerCard(m_state, m_random);
    if (m_state.CardInvalid) {
        TellRefusal();
        return;
    }
    // The window that an earlier Play made is loaded: it is reset.
    if (m_playWindow)
        m_playWindow->NewGame();
    hide();
    if (!m_playWindow)
        m_playWindow = m_playWindowAhead ? std::move(m_playWindowAhead) : MakePlayWindow();
    m_playWindow->show();
}

void frmChooseNum::paintEvent(QPaintEvent *event)
{
    FixedWindow::paintEvent(event);
    // Once the player sees the card, the play window is made in the idle
    // time of choosing, so the first Play shows it as fast as a later one.
    if (!m_buildAheadQueued) {
        m_buildAheadQueued = true;
        QTimer::singleShot(0, this, &frmChooseNum::BuildPlayWindowAhead);
    }
}

void frmChooseNum::BuildPlayWindowAhead()
{
    // Not once Play has made it, nor while the game is ending.
    if (m_playWindow || m_playWindowAhead || !isVisible())
        return;
    m_playWindowAhead = MakePlayWindow();
    // Drawn once off screen, so styles, fonts and glyphs are ready for the
    // first real paint; nothing of the game has started.
    QPixmap scratch(m_playWindowAhead->size() * devicePixelRatio());
    scratch.setDevicePixelRatio(devicePixelRatio());
    m_playWindowAhead->render(&scratch);
    // Its cards are still blank: their digits are drawn once too, in each
    // font the window's labels use.
    QPainter painter(&scratch);
    QSet<QString> fonts;
    for (const Label *label : m_playWindowAhead->findChildren<Label *>()) {
        if (fonts.contains(label->font().key()))
            continue;
        fonts.insert(label->font().key());
        painter.setFont(label->font());
        painter.drawText(QPoint(0, scratch.height() / 2), QStringLiteral("0123456789"));
    }
}

std::unique_ptr<frmPlayGame> frmChooseNum::MakePlayWindow()
{
    auto play = std::make_unique<frmPlayGame>(m_state, m_random, m_services, *this);
    // Yes to "Play again?" brings the card back for the next game.
    connect(play.get(), &frmPlayGame::playAgainRequested, this, &QWidget::show);
    return play;
}

void frmChooseNum::cmdEnd_Click()
{
    if (!ControlIsReachable(cmdEnd))
        return;
    m_services.EndProcess();
}

void frmChooseNum::closeEvent(QCloseEvent *event)
{
    // A window manager may still offer a close (Alt+F4); it leaves like Exit,
    // never with the process running on and no window.
    event->ignore();
    cmdEnd_Click();
}

} // namespace bingo
