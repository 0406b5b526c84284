#ifndef BINGO_PLATFORM_FIXEDWINDOW_H
#define BINGO_PLATFORM_FIXEDWINDOW_H

#include "Pictures.h"

#include <QImage>
#include <QWidget>

// A top-level window with a fixed frame: a fixed client size given in twips,
// a title bar with no buttons, no task-bar entry, the system's placement,
// and a picture drawn unscaled from the top-left corner behind every control.
class FixedWindow : public QWidget {
    Q_OBJECT
public:
    FixedWindow(const QString &caption, int clientWidthTwips, int clientHeightTwips,
                const Picture &picture);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const QImage m_picture; // over the program's own pixels, never copied
};

#endif
