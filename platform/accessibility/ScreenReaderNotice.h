// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_SCREENREADERNOTICE_H
#define BINGO_PLATFORM_SCREENREADERNOTICE_H

#include <QWidget>

namespace bingo {

// Tells the player's screen reader a line of news without moving the focus.
// Where Qt has announcements (6.8 on), a line is one: the reader speaks its
// text alone, where a notification is heard with its role first
// ("notification B 7"), a word more before every call.
// Before that, a notice is an empty child of a window that a sighted player
// never sees: no size, no paint, no focus, no clicks. To a screen reader it
// is a notification, named by its text, that is hidden and shown again for
// each line, which a reader speaks at once.
class ScreenReaderNotice final : public QWidget {
    Q_OBJECT
public:
    // A reader reads a notice's name only when it gets to its event, maybe
    // after the next line has come: each window takes turns among a few
    // notices, so a line keeps its text until the reader has read it.
    enum { NoticesPerWindow = 8 };

    // Says the text: as an announcement whose source is the window's one
    // notice, never shown; before Qt 6.8 through the window's notice least
    // recently used.
    static void Say(QWidget *window, const QString &text);

    // Whether a line is told as an announcement: fixed by the Qt the game
    // is built with, which it needs at run time too. Nothing at run time
    // says which reader listens; a release that has this Qt has a reader
    // that speaks announcements (Debian 13: Qt 6.8, Orca 48), one without
    // it has one that does not (Debian 12: Qt 6.4, Orca 43).
    static constexpr bool Announces = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

protected:
    void paintEvent(QPaintEvent *) override {}
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScreenReaderNotice(QWidget *window);
    void showLine(const QString &text);

    quint64 m_lastUsed = 0;
};

} // namespace bingo

#endif
