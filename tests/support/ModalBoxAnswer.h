// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_MODALBOXANSWER_H
#define BINGO_TESTS_MODALBOXANSWER_H

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimerEvent>

#include <chrono>

// Answers the next modal box from inside the exec() that shows it. Started
// before the code that opens the box, it waits for a modal widget, then acts
// on it step by step (keys, a close, a button click), checking before each
// step after the first that the same box is still the one open. Afterwards
// the test checks done(): the box was seen, every step was taken, and the
// box closed at the last one and not before.
//
// It cannot hang a test: when the deadline (real time) passes first, it
// dismisses whatever modal box is open, so that the exec() returns, and
// report() says what it waited for.
//
//     ModalBoxAnswer answer;
//     answer.key(Qt::Key_Escape).click(QStringLiteral("no")).start();
//     services.AskYesNo(...);
//     QVERIFY2(answer.done(), answer.report());
class ModalBoxAnswer final : public QObject {
public:
    static constexpr std::chrono::milliseconds DefaultDeadline{10000};

    ModalBoxAnswer &key(Qt::Key key)
    {
        m_steps.append({Step::Key, key, {}});
        return *this;
    }
    // A close request, as the window manager's close box sends.
    ModalBoxAnswer &close()
    {
        m_steps.append({Step::Close, Qt::Key(0), {}});
        return *this;
    }
    // A click on the box's button of that object name.
    ModalBoxAnswer &click(const QString &button)
    {
        m_steps.append({Step::Click, Qt::Key(0), button});
        return *this;
    }

    void start(std::chrono::milliseconds deadline = DefaultDeadline)
    {
        m_deadline = QDeadlineTimer(deadline);
        m_deadlineMs = deadline.count();
        if (m_steps.isEmpty())
            m_failure = "no step to take";
        else
            m_timer = startTimer(std::chrono::milliseconds(20));
    }

    // The box was seen, every step taken, and it closed at the last.
    bool done() const { return m_closed && m_failure.isEmpty(); }

    // Why the answer is not done, for QVERIFY2.
    const char *report()
    {
        if (m_failure.isEmpty() && !done())
            m_failure = waitingFor();
        return m_failure.constData();
    }

    // The title of the box that was answered.
    QString title() const { return m_title; }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer)
            return;
        QWidget *open = QApplication::activeModalWidget();
        if (m_failure.isEmpty() && m_deadline.hasExpired())
            m_failure =
                "deadline of " + QByteArray::number(m_deadlineMs) + " ms passed: " + waitingFor();
        if (!m_failure.isEmpty()) {
            Dismiss(open);
            return;
        }
        if (!open || m_taken == m_steps.size())
            return;
        if (!m_seen) {
            m_seen = true;
            m_box = open;
            m_title = open->windowTitle();
            open->installEventFilter(this);
        }
        // Counted before it is taken: the last step may close the box at once.
        const Step &step = m_steps[m_taken++];
        switch (step.kind) {
        case Step::Key: QTest::keyClick(open, step.key); break;
        case Step::Close: open->close(); break;
        case Step::Click:
            if (auto *button = open->findChild<QAbstractButton *>(step.button))
                button->click();
            else
                m_failure = "the box has no button named \"" + step.button.toUtf8() + '"';
            break;
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The box may close only at the last step.
        if (watched != m_box || event->type() != QEvent::Hide || !m_failure.isEmpty())
            return false;
        if (m_taken < m_steps.size()) {
            m_failure =
                "the box closed at " + m_steps[m_taken - 1].name() + ", before " + pending();
        } else {
            m_closed = true;
            stop();
        }
        return false;
    }

private:
    struct Step {
        enum Kind { Key, Close, Click } kind;
        Qt::Key key;
        QString button;

        QByteArray name() const
        {
            switch (kind) {
            case Key: return "key " + QKeySequence(key).toString().toUtf8();
            case Close: return "close";
            case Click: return "click on \"" + button.toUtf8() + '"';
            }
            return {};
        }
    };

    QByteArray waitingFor() const
    {
        if (!m_seen)
            return "no modal box came";
        if (m_taken < m_steps.size())
            return "the box is open with steps left: " + pending();
        return "the box stayed open after its last step, " + m_steps.constLast().name();
    }

    QByteArray pending() const
    {
        QByteArray names;
        for (qsizetype i = m_taken; i < m_steps.size(); ++i)
            names += (names.isEmpty() ? "" : ", ") + m_steps[i].name();
        return names;
    }

    void stop()
    {
        killTimer(m_timer);
        m_timer = 0;
    }

    // Makes the exec() of a box return: a message box needs a button pressed
    // (the game asks again when a box closes with no button pressed), any
    // other dialog a reject.
    static void Dismiss(QWidget *open)
    {
        if (auto *box = qobject_cast<QMessageBox *>(open); box && !box->buttons().isEmpty())
            box->buttons().constFirst()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(open))
            dialog->reject();
        else if (open)
            open->close();
    }

    QList<Step> m_steps;
    qsizetype m_taken = 0;
    bool m_seen = false;
    bool m_closed = false;
    QPointer<QWidget> m_box;
    QString m_title;
    QByteArray m_failure;
    QDeadlineTimer m_deadline;
    qint64 m_deadlineMs = 0;
    int m_timer = 0;
};

#endif
