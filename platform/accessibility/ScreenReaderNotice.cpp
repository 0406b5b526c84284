// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ScreenReaderNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>
#include <vector>

namespace bingo {

namespace {

using Clock = std::chrono::steady_clock;

// How long a reader takes over a line, reckoned as an everyday voice
// speaks: the delay before the line reaches its voice, its characters at
// that pace, and the words it adds to a name (its role: "button", "push
// button", and before Qt 6.8 "notification" before a line of news). Too
// long a reckoning has a line the player heard told again at the next key,
// and that telling again at the key after.
constexpr auto ReaderDelay = std::chrono::milliseconds(100);
constexpr double CharactersPerSecond = 14;
constexpr int RoleCharacters = 10;
// How long after a key the next one makes them a quick run, as the arrows
// to a called cell are.
constexpr auto KeysSettle = std::chrono::milliseconds(400);
// A line cut this many times running is let go: the player is plainly not
// listening, and the lines told again would only pile up.
constexpr int MostTellings = 4;

Clock::duration TimeToSay(qsizetype characters)
{
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(characters) / CharactersPerSecond));
}

// The focus as a reader has it: the focused control, and down from it its
// focused part (a cell of the card).
std::vector<QAccessibleInterface *> FocusParts()
{
    std::vector<QAccessibleInterface *> parts;
    QWidget *focus = QApplication::focusWidget();
    QAccessibleInterface *part = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    while (part && parts.size() < 4) {
        parts.push_back(part);
        QAccessibleInterface *inner = part->focusChild();
        part = inner && inner != part && inner->object() != part->object() ? inner : nullptr;
    }
    return parts;
}

QObject *FocusedObject()
{
    const auto parts = FocusParts();
    return parts.empty() ? nullptr : parts.back()->object();
}

// What a reader says of the focus as a key brings it there: the name of
// each part with its role, and the description of the last.
qsizetype FocusCharacters()
{
    const auto parts = FocusParts();
    qsizetype characters = parts.empty() ? 0 : parts.back()->text(QAccessible::Description).size();
    for (QAccessibleInterface *part : parts)
        characters += part->text(QAccessible::Name).size() + RoleCharacters;
    return characters;
}

} // namespace

// What a window has told its reader, and when the reader may have said it:
// the lines that must be heard whole are kept until then, so that a key
// that cut them has them told again.
class ReaderQueue final : public QObject {
    Q_OBJECT
public:
    explicit ReaderQueue(QWidget *window) : QObject(window)
    {
        static const bool watching = (qApp->installEventFilter(new KeyWatch(qApp)), true);
        Q_UNUSED(watching);
        window->installEventFilter(this);
        m_settle.setSingleShot(true);
        m_settle.setInterval(KeysSettle);
        connect(&m_settle, &QTimer::timeout, this, &ReaderQueue::afterKeys);
    }

    static ReaderQueue *Find(const QWidget *window)
    {
        return window->findChild<ReaderQueue *>(QString(), Qt::FindDirectChildrenOnly);
    }

    static ReaderQueue &Of(QWidget *window)
    {
        ReaderQueue *queue = Find(window);
        return queue ? *queue : *new ReaderQueue(window);
    }

    int millisecondsUntilSaid() const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_busyUntil - Clock::now());
        return m_keyAt || m_held.size() ? int(KeysSettle.count()) : std::max(0, int(left.count()));
    }

    void say(const QString &text, bool untilHeard)
    {
        if (m_keyAt) {
            m_held.push_back({text, untilHeard});
            return;
        }
        tell(text, untilHeard);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window put away takes its news with it: the next game's keys do
        // not bring back the last one's calls.
        if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) {
            m_kept.clear();
            m_held.clear();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Line {
        QString text;
        bool untilHeard;
    };
    struct Kept {
        QString text;
        Clock::time_point said; // by when the reader may have said it
        int tellings;
    };

    // Every key pressed reaches the reader too, which stops speaking at once.
    class KeyWatch final : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Every key press sends its widget one or the other first.
            if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
                && watched->isWidgetType())
                if (ReaderQueue *queue = Find(static_cast<QWidget *>(watched)->window()))
                    queue->keyPressed();
            return QObject::eventFilter(watched, event);
        }
    };

    QWidget *window() const { return static_cast<QWidget *>(parent()); }

    void tell(const QString &text, bool untilHeard, int tellings = 1)
    {
        const Clock::time_point start = std::max(Clock::now() + ReaderDelay, m_busyUntil);
        m_busyUntil =
            start + TimeToSay(text.size() + (ScreenReaderNotice::Announces ? 0 : RoleCharacters));
        if (untilHeard)
            m_kept.push_back({text, m_busyUntil, tellings});
        ScreenReaderNotice::Tell(window(), text);
    }

    void keyPressed()
    {
        if (!m_keyAt) {
            m_keyAt = Clock::now();
            m_focusBefore = FocusedObject();
        }
        // Once the keys have had their effect, and the reader has been told
        // of the focus they moved: the lines follow what it says of that.
        // Each key of a quick run would cut them again, and a reader that
        // lags behind the keys would say them once for each.
        m_settle.start();
    }

    void afterKeys()
    {
        const Clock::time_point keyAt = *m_keyAt;
        m_keyAt.reset();
        // A key that moved nothing has only its echo said ("space").
        const bool moved = FocusedObject() != m_focusBefore;
        m_busyUntil =
            Clock::now() + ReaderDelay + TimeToSay(moved ? FocusCharacters() : RoleCharacters);
        std::vector<Kept> cut;
        for (const Kept &line : m_kept)
            if (line.said > keyAt && line.tellings < MostTellings)
                cut.push_back(line);
        m_kept.clear();
        for (const Kept &line : cut)
            tell(line.text, true, line.tellings + 1);
        std::vector<Line> held;
        held.swap(m_held);
        for (const Line &line : held)
            tell(line.text, line.untilHeard);
    }

    Clock::time_point m_busyUntil{};
    std::vector<Kept> m_kept;
    std::optional<Clock::time_point> m_keyAt; // the first of the keys not yet settled
    std::vector<Line> m_held;                 // told while they were handled
    QTimer m_settle;
    QPointer<QObject> m_focusBefore; // as the first of them came
};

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
    ReaderQueue::Of(window).say(text, false);
}

void ScreenReaderNotice::SayUntilHeard(QWidget *window, const QString &text)
{
    ReaderQueue::Of(window).say(text, true);
}

int ScreenReaderNotice::MillisecondsUntilSaid(const QWidget *window)
{
    const ReaderQueue *queue = ReaderQueue::Find(window);
    return queue ? queue->millisecondsUntilSaid() : 0;
}

void ScreenReaderNotice::Tell(QWidget *window, const QString &text)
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

#include "ScreenReaderNotice.moc"
