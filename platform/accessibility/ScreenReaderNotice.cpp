// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ScreenReaderNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace bingo {

namespace {

QAccessibleInterface *NoticeFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(ScreenReaderNotice::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget *window) : QWidget(window)
{
    static const bool accessible = (QAccessible::installFactory(&NoticeFactory), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    QWidget::hide();
    window->installEventFilter(this);
}

bool ScreenReaderNotice::eventFilter(QObject *watched, QEvent *event)
{
    // A window shown again shows its children again, and a reader speaks
    // every notice shown: the lines of an earlier showing (a finished game)
    // would come back as news. They are put away as the window hides; a
    // minimise is no hide of the game's.
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous())
        QWidget::hide();
    return QWidget::eventFilter(watched, event);
}

void ScreenReaderNotice::showLine(const QString &text)
{
    // A reader speaks a notification as it is shown, so one line twice is
    // spoken twice.
    hide();
    setAccessibleName(text);
    show();
}

void ScreenReaderNotice::Say(QWidget *window, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Told by the window's one notice, never shown, and not by the window:
    // a reader (Orca 48) drops an announcement that comes within a tenth of
    // a second of another unless its source is a notification (or the
    // focus), and a call can come as the player daubs.
    auto *source = window->findChild<ScreenReaderNotice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!source)
        source = new ScreenReaderNotice(window);
    // Polite: a reader that honours it lets the line wait for what it is
    // saying (a cell's name, a key), where an assertive one would cut it.
    QAccessibleAnnouncementEvent announcement(source, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    static quint64 uses = 0;
    const auto notices =
        window->findChildren<ScreenReaderNotice *>(QString(), Qt::FindDirectChildrenOnly);
    ScreenReaderNotice *next = nullptr;
    if (notices.size() < NoticesPerWindow) {
        next = new ScreenReaderNotice(window);
    } else {
        next = notices.first();
        for (ScreenReaderNotice *notice : notices)
            if (notice->m_lastUsed < next->m_lastUsed)
                next = notice;
    }
    next->m_lastUsed = ++uses;
    next->showLine(text);
#endif
}

} // namespace bingo
