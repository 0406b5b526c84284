// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Label.h"


#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>

namespace bingo {

namespace {

// The design's default text colour. On a background the design fixes it
// stays, where a palette's may be unreadable (white on light green in a dark
// style).
const QColor DesignButtonText(0, 0, 0);

} // namespace

Label::Label(QWidget *parent, const LabelStyle &style, const TwipRect &design,
             const QString &caption, int index)
    : Placed<QLabel>(parent), m_style(style), m_index(index)
{
    setFont(style.Font);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, style.Background.isValid()
                                           ? style.Background
                                           : colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, style.Foreground.isValid() ? style.Foreground
                                           : style.Background.isValid()
                                               ? DesignButtonText
                                               : colours.color(QPalette::ButtonText));
    setPalette(colours);
    setAutoFillBackground(!style.Transparent);
    if (style.Border) {
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setLineWidth(1);
    }
    // A framed QLabel indents its text by default; the design does not.
    setIndent(0);
    setAlignment(style.Centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    QLabel::setText(caption);
    setTwips(design);
}

Label *Label::copy(int index) const
{
    auto *element = new Label(parentWidget(), m_style, m_twips, QString(), index);
    element->m_container = m_container;
    // The copy has this one's font, so this one's measure holds for it too.
    element->m_measured = m_measured;
    element->m_measuredSize = m_measuredSize;
    element->m_measuredValid = m_measuredValid;
    element->QLabel::setText(text());
    element->place();
    element->hide();
    return element;
}

void Label::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    QLabel::setText(caption);
    if (m_style.AutoSize)
        place();
    // Tell a screen reader when the caption is the label's name, as for the
    // call display; QLabel in this Qt does not.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Label::place()
{
    // A label without a layout does not follow its text by itself.
    if (m_style.AutoSize) {
        if (!m_measuredValid || m_measured != this->text()) {
            m_measured = this->text();
            m_measuredSize = fontMetrics().size(Qt::TextSingleLine, m_measured);
            m_measuredValid = true;
        }
        const QSize text = m_measuredSize;
        const int frame = 2 * frameWidth();
        m_twips.Width = Twips(text.width() + frame);
        m_twips.Height = Twips(text.height() + frame);
    }
    Placed<QLabel>::place();
}

void Label::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_measuredValid = false;
    Placed<QLabel>::changeEvent(event);
}

void Label::press()
{
    if (isVisible())
        emit clicked(m_index);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        press();
}

} // namespace bingo
