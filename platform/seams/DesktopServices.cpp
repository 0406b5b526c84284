// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "DesktopServices.h"

#include "CallerVoice.h"
#include "Logging.h"
#include "ModalOverOwner.h"
#include "ScreenReaderNotice.h"
#include "ShownToReaders.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

namespace bingo {

namespace {

// A box is read by a screen reader as it appears, however soon after a key
// or a click, and whatever the reader heard of it while it was being built.
class ReadAsShown final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType())
            TellReadersShown(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

// On native Wayland Qt draws a box's title bar itself (unless the compositor
// draws its own) and centres the title on it, clipped before the three
// buttons at its right-hand end: a narrow box showed "Continu". Its title
// bar's measures, in pixels: the frame's side, the buttons' width and their
// spacing, the margin after them, and the title's font size.
constexpr int TitleFrameSide = 3, TitleButtons = 3 * 18 + 2 * 5, TitleButtonsMargin = 8,
              TitleSpacing = 5, TitlePixelSize = 14;

// Wide enough that the title, centred, ends before the buttons begin. Qt
// centres it by the width it measured at the previous paint, in the
// application's font at the first: the title drawn then starts half that
// width before the centre and runs on for its drawn width.
void KeepTitleWhole(QMessageBox &box)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QFont titleFont = QGuiApplication::font();
    titleFont.setPixelSize(TitlePixelSize);
    const int drawn = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    const int measured = QFontMetrics(QGuiApplication::font()).horizontalAdvance(box.windowTitle());
    // What the bar keeps beyond the title on either side: the spacing, the
    // buttons, their margin and the frame, which is not the box's own.
    const int reserved = TitleSpacing + TitleButtons + TitleButtonsMargin + TitleFrameSide;
    const int width = std::max(drawn, 2 * drawn - measured) + 2 * reserved - 2 * TitleFrameSide;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid) {
        qCWarning(lcBingo) << "a message box without its grid; its title may be cut";
        return;
    }
    // Across every column, over the text: the box is at least this wide.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
                  grid->columnCount());
}

// A message box fits itself to its text as it shows and at each layout,
// fixing its size anew each time; on Wayland the native window's bounds are
// opened again at once, before the compositor's next size can be taken. A
// box the compositor has stretched is not fitted again: it would answer
// the compositor's size with its own, the very error that ends the game.
class FittedBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent *event) override
    {
        const QWindow *window = windowHandle();
        if (event->type() == QEvent::LayoutRequest && window && window->isVisible()
            && window->size() != minimumSize()
            && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return QDialog::event(event);
        const bool taken = QMessageBox::event(event);
        OpenNativeBounds(this);
        return taken;
    }
};

std::unique_ptr<QMessageBox> PlainBox(QWidget *owner, const QString &text, const QString &title)
{
    auto box = std::make_unique<FittedBox>(owner);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(title);
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    // Orca 48 (the reader beside the Qt that announces) speaks an alert's
    // description as its text; without one it reads only those of its
    // labels that have three words or more, and "Play again?" went unsaid.
    // Orca 43 would say the text twice.
    if constexpr (ScreenReaderNotice::Announces)
        box->setAccessibleDescription(text);
    box->setWindowModality(Qt::ApplicationModal);
    box->installEventFilter(new ReadAsShown(box.get()));
    KeepModalOverOwner(box.get());
    TakeCompositorSizes(box.get());
    KeepTitleWhole(*box);
    return box;
}

// The key that daubed the winning cell may still be held as the boxes open,
// and Qt's boxes press their default button at every Return, repeats and
// all: a held key would answer both boxes unread. Only a fresh press counts.
class HeldKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
               && static_cast<QKeyEvent *>(event)->isAutoRepeat();
    }
};

void IgnoreHeldKeys(QMessageBox &box)
{
    auto *filter = new HeldKeys(&box);
    box.installEventFilter(filter);
    const auto children = box.findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(filter);
}

// Fusion gives a standard OK button Qt's own tick, three PNG files named by
// their suffix only; Qt 6.4 then asks every image-format plugin whether it
// reads them, loading all of them (and libjpeg) for the life of the game.
// The same files read as PNG outright give the same pixels without that.
class OkTickStyle final : public QProxyStyle {
public:
    OkTickStyle()
    {
        for (int side : {16, 32, 128}) {
            QImageReader reader(
                QStringLiteral(
                    ":/qt-project.org/styles/commonstyle/images/standardbutton-ok-%1.png")
                    .arg(side),
                "png");
            reader.setAutoDetectImageFormat(false);
            const QImage tick = reader.read();
            if (tick.isNull())
                qCWarning(lcBingo) << "no OK tick at" << reader.fileName() << reader.errorString();
            m_tick.addPixmap(QPixmap::fromImage(tick));
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon == SP_DialogOkButton)
            return m_tick;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    QIcon m_tick;
};

// Only where the style would show that very tick: Fusion, with icons on
// dialog buttons and no icon theme of the user's that has its own.
bool StyleShowsQtTick()
{
    const QStyle *style = QApplication::style();
    return style->name() == QLatin1String("fusion")
           && style->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons)
           && !QIcon::hasThemeIcon(QStringLiteral("dialog-ok"));
}

} // namespace

QIcon DesktopServices::OkTick()
{
    return OkTickStyle().standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr);
}

std::unique_ptr<QMessageBox> DesktopServices::MakeMessageBox(QWidget *owner, const QString &text,
                                                             const QString &title)
{
    auto box = PlainBox(owner, text, title);
    auto *buttons = box->findChild<QDialogButtonBox *>();
    if (!buttons)
        qCWarning(lcBingo) << "a message box without its button box; its OK is the style's own";
    if (buttons && StyleShowsQtTick()) {
        // Only while the button is made: the box is drawn by the style as ever.
        OkTickStyle tick;
        buttons->setStyle(&tick);
        box->setStandardButtons(QMessageBox::Ok);
        buttons->setStyle(nullptr);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    IgnoreHeldKeys(*box);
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
    QPushButton *yes =
        box->addButton(QApplication::translate("DesktopServices", "&Yes"), QMessageBox::YesRole);
    //: Answer to "Play again?": the game ends.
    QPushButton *no =
        box->addButton(QApplication::translate("DesktopServices", "&No"), QMessageBox::YesRole);
    no->setObjectName(QStringLiteral("no"));
    yes->setObjectName(QStringLiteral("yes"));
    box->setDefaultButton(yes);
    IgnoreHeldKeys(*box);
    return box;
}

void DesktopServices::ShowMessage(QWidget *owner, const QString &text, const QString &title)
{
    if (m_ending)
        return;
    execUntilAnswered(*MakeMessageBox(owner, text, title));
}

bool DesktopServices::AskYesNo(QWidget *owner, const QString &text, const QString &title)
{
    if (m_ending)
        return false;
    auto box = MakeQuestionBox(owner, text, title);
    const QAbstractButton *pressed = execUntilAnswered(*box);
    return pressed && pressed->objectName() == QLatin1String("yes");
}

// A box hidden with no button pressed has not been answered: on native
// Wayland a minimised box is hidden to be mapped anew, there being no other
// way back. It is shown again until a button answers it, or the game ends
// (exec() returns then too, with no button pressed; that is no answer).
QAbstractButton *DesktopServices::execUntilAnswered(QMessageBox &box) const
{
    for (;;) {
        box.exec();
        if (m_ending)
            return nullptr;
        if (QAbstractButton *pressed = box.clickedButton())
            return pressed;
    }
}

void DesktopServices::Announce(QWidget *window, const QString &text)
{
    if (!m_ending)
        ScreenReaderNotice::Say(window, text);
}

bool DesktopServices::CallAloud(const QString &words)
{
    return m_caller && !m_ending && m_caller->Say(words);
}

void DesktopServices::UseCallerVoice()
{
    if (!m_caller)
        m_caller = new CallerVoice(CallerVoice::PlayerLanguage(), this);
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
    case QEvent::Close: return true;
    default: return QObject::eventFilter(watched, event);
    }
}

} // namespace bingo
