// Writes the pixel geometry of both windows' controls to a JSON file, for the
// desktop tests and tools that click them from outside the program. The
// windows are built as the game builds them, off screen, so every position is
// the one the player's window shows, labels that size themselves to their
// text included.
#include "ClockRandom.h"
#include "Module1.h"
#include "Services.h"
#include "frmChooseNum.h"
#include "frmPlayGame.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace bingo;

namespace {

// Nothing is asked of the desktop: no game is played.
class NoServices final : public Services {
public:
    void ShowMessage(QWidget *, const QString &, const QString &) override {}
    bool AskYesNo(QWidget *, const QString &, const QString &) override { return false; }
    void Announce(QWidget *, const QString &) override {}
    void EndProcess() override {}
};

QJsonObject Geometry(const QRect &r)
{
    return {{QStringLiteral("x"), r.x()},
            {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()},
            {QStringLiteral("cx"), r.x() + r.width() / 2},
            {QStringLiteral("cy"), r.y() + r.height() / 2}};
}

// Every control is a named child of its window.
QJsonObject Window(const QWidget &window)
{
    QJsonObject controls;
    for (const QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty())
            controls.insert(control->objectName(), Geometry(control->geometry()));
    return {{QStringLiteral("title"), window.windowTitle()},
            {QStringLiteral("width"), window.width()},
            {QStringLiteral("height"), window.height()},
            {QStringLiteral("controls"), controls}};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: " << argv[0] << " OUTPUT.json\n";
        return 2;
    }
    // Pixels at a ratio of 1, whatever the building desktop has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(scaling);
    QApplication app(argc, argv);

    bingo::Module1 state;
    ClockRandom random;
    NoServices services;
    frmChooseNum chooser(state, random, services);
    frmPlayGame play(state, random, services, chooser);
    play.show(); // loads its control arrays

    const QJsonObject windows{{QStringLiteral("frmChooseNum"), Window(chooser)},
                              {QStringLiteral("frmPlayGame"), Window(play)}};
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(QJsonDocument(QJsonObject{{QStringLiteral("windows"), windows}}).toJson()) < 0
        || !out.flush()) {
        QTextStream(stderr) << argv[1] << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
