// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_SCREENREADERNOTICE_H
#define BINGO_PLATFORM_SCREENREADERNOTICE_H

#include <QWidget>

namespace bingo {

// Tells the player's screen reader a line of news without moving the focus.
// A notice is an empty child of a window that a sighted player never sees: no
// size, no paint, no focus, no clicks. To a screen reader it is a
// notification, named by its text, that is hidden and shown again for each
// line, which a reader speaks at once; this Qt has no announcement event.
class ScreenReaderNotice final : public QWidget {
    Q_OBJECT
public:
    // A reader reads a notice's name only when it gets to its event, maybe
    // after the next line has come: each window takes turns among a few
    // notices, so a line keeps its text until the reader has read it.
    enum { NoticesPerWindow = 8 };

    // Says the text through the window's notice least recently used.
    static void Say(QWidget *window, const QString &text);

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
