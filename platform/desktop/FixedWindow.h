// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_FIXEDWINDOW_H
#define BINGO_PLATFORM_FIXEDWINDOW_H

#include "Pictures.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace bingo {

// A top-level window with a fixed frame: a fixed client size given in twips,
// a title bar with no buttons, the system's placement, and a picture drawn
// unscaled from the top-left corner behind every control. It keeps its
// task-bar entry: the desktops that leave such a window out of the task bar
// leave it out of their window switching too, and a covered game would be
// lost.
class FixedWindow : public QWidget {
    Q_OBJECT
public:
    FixedWindow(const QString &caption, int clientWidthTwips, int clientHeightTwips,
                const Picture &picture);

    // What shows beyond the picture should a manager force a larger size.
    QColor beyondPictureColour() const;

    // A picture as an image over the program's own pixels, never copied.
    static QImage ImageOf(const Picture &picture);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const QImage m_picture; // over the program's own pixels, never copied
    const QColor m_beyondPicture;
};

} // namespace bingo

#endif
