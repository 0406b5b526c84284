#include "DesktopServices.h"

#include "ScreenReaderNotice.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::unique_ptr<QMessageBox> PlainBox(QWidget *owner, const QString &text, const QString &title)
{
    auto box = std::make_unique<QMessageBox>(owner);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(title);
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

} // namespace

std::unique_ptr<QMessageBox> DesktopServices::MakeMessageBox(QWidget *owner, const QString &text,
                                                             const QString &title)
{
    auto box = PlainBox(owner, text, title);
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

std::unique_ptr<QMessageBox> DesktopServices::MakeQuestionBox(QWidget *owner, const QString &text,
                                                              const QString &title)
{
    // Standard Yes and No would make No the escape button, and so would a
    // lone button of the No role: Escape and the window manager's close would
    // answer No. Two buttons of one role leave the box no escape button, so
    // only a press of Yes or No answers the question.
    auto box = PlainBox(owner, text, title);
    //: Answer to "Play again?"; "&" marks the access key, which must differ
    //: from No's.
    QPushButton *yes = box->addButton(QApplication::translate("DesktopServices", "&Yes"),
                                      QMessageBox::YesRole);
    //: Answer to "Play again?": the game ends.
    QPushButton *no = box->addButton(QApplication::translate("DesktopServices", "&No"),
                                     QMessageBox::YesRole);
    no->setObjectName(QStringLiteral("no"));
    yes->setObjectName(QStringLiteral("yes"));
    box->setDefaultButton(yes);
    return box;
}

void DesktopServices::ShowMessage(QWidget *owner, const QString &text, const QString &title)
{
    if (m_ending)
        return;
    MakeMessageBox(owner, text, title)->exec();
}

bool DesktopServices::AskYesNo(QWidget *owner, const QString &text, const QString &title)
{
    if (m_ending)
        return false;
    auto box = MakeQuestionBox(owner, text, title);
    for (;;) {
        box->exec();
        // exec() also returns when the application is told to quit, with no
        // button pressed; that is no answer.
        if (m_ending)
            return false;
        if (QAbstractButton *pressed = box->clickedButton())
            return pressed->objectName() == QLatin1String("yes");
    }
}

void DesktopServices::Announce(QWidget *window, const QString &text)
{
    if (!m_ending)
        ScreenReaderNotice::Say(window, text);
}

void DesktopServices::EndProcess()
{
    if (m_ending)
        return;
    m_ending = true;
    // Nothing of the game may run once it has ended: drop every input and
    // timer event until the event loop has wound down.
    qApp->installEventFilter(this);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    QCoreApplication::exit(0);
}

bool DesktopServices::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Timer:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
