// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_LABEL_H
#define BINGO_PLATFORM_LABEL_H

#include "Placed.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPointer>

namespace bingo {

// The design properties a label can have. An invalid colour means the
// system's button colours, as a label with default colours shows them; text
// on a background the design gives keeps the design's black.
struct LabelStyle {
    QFont Font;
    QColor Foreground;
    QColor Background;
    bool Transparent = false;
    bool Border = false;
    bool Centred = false;
    bool AutoSize = false;
    bool Pressable = false; // offered to assistive technology as a button
};

// A label placed in twips that can size itself to its caption and reports
// clicks with its index in its control array.
class Label : public Placed<QLabel> {
    Q_OBJECT
public:
    Label(QWidget *parent, const LabelStyle &style, const TwipRect &design,
          const QString &caption = QString(), int index = 0);

    // A new, hidden element copying every design property of this one.
    Label *copy(int index) const;

    int index() const { return m_index; }
    const LabelStyle &design() const { return m_style; }

    void setCaption(const QString &caption);
    QString caption() const { return text(); }

    // What a click does; a hidden label takes no clicks.
    void press();

    // The whole a screen reader finds this label in (the player's card), or
    // none: then the label's window. Copies share it.
    void setContainer(QWidget *container) { m_container = container; }
    QWidget *container() const { return m_container; }

signals:
    void clicked(int index);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void place() override;

private:
    LabelStyle m_style;
    int m_index;
    QPointer<QWidget> m_container;
    bool m_pressed = false;
    // The caption last measured for AutoSize and its size in this font:
    // laying out text is the dearest part of placing a label, and a label is
    // placed again for every property the design sets.
    QString m_measured;
    QSize m_measuredSize;
    bool m_measuredValid = false;
};

} // namespace bingo

#endif
