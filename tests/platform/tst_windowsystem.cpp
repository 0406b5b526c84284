// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "WindowSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

using namespace bingo;

// Which platform the game asks Qt for, read from the command line and the
// environment as Qt reads them, and when it refuses to start. No X server
// runs here: X displays are dead ones; Wayland displays are sockets the test
// listens on (live) or has left behind (stale).
class tst_WindowSystem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void choosesAndRefuses_data();
    void choosesAndRefuses();

private:
    // Listen() makes a socket that answers, and Leave() one that no longer does. Both report a
    // failure through QVERIFY2, which returns just from the helper.
    void Listen(const QString &path);
    void Leave(const QString &path);

    // The $RUNTIME of the rows, with the sockets "live", "wayland-0" and "stale" in it. $EMPTY is
    // the other folder, where no Wayland socket is to be found.
    QTemporaryDir m_runtime;
    QTemporaryDir m_empty;
    // A display such as ":300" with no trace of a server, found by initTestCase(); the rows call
    // it $DEAD.
    QString m_dead;
    // The descriptors stay open for the whole run, because a closed one would turn its socket into
    // a stale one.
    std::vector<int> m_listening;
};

namespace {

// Every variable a row may set; those a row does not name are unset.
const char *const kVariables[] = {"DISPLAY",         "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                  "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"};

// Returns a socket bound to the path, or -1 on failure. Binding creates the file, and the caller
// has to close the descriptor.
int BoundSocket(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name must leave room for a final zero byte, which the zeroed address already holds. With
    // the 108 bytes that Linux gives sun_path, 107 is the longest name that fits.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

void tst_WindowSystem::Listen(const QString &path)
{
    const int fd = BoundSocket(path);
    // Nothing accepts the connections: connecting to a listening Unix socket succeeds once the
    // connection is queued, which is enough to count as an answer.
    QVERIFY2(fd >= 0 && listen(fd, 4) == 0, qPrintable(path));
    m_listening.push_back(fd);
}

void tst_WindowSystem::Leave(const QString &path)
{
    // The socket is bound but never listens. After the close a connection to the file is refused,
    // as with one left by a compositor that died.
    const int fd = BoundSocket(path);
    QVERIFY2(fd >= 0, qPrintable(path));
    close(fd); // the file stays, and nobody answers on it
}

void tst_WindowSystem::initTestCase()
{
    QVERIFY(m_runtime.isValid() && m_empty.isValid());
    Listen(m_runtime.filePath("live"));
    // The name a Wayland client tries when WAYLAND_DISPLAY is not set; the row "Wayland by its
    // default name" relies on it.
    Listen(m_runtime.filePath("wayland-0"));
    Leave(m_runtime.filePath("stale"));
    // Takes the first number from 300 to 399 that has neither a socket nor a lock file. Either of
    // them could mean that an X server uses that display.
    for (int n = 300; n < 400 && m_dead.isEmpty(); ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            m_dead = QStringLiteral(":%1").arg(n);
    }
    QVERIFY(!m_dead.isEmpty());
}

void tst_WindowSystem::cleanupTestCase()
{
    for (int fd : m_listening)
        close(fd);
}

// QTest calls this before each row, so neither the tester's own session nor an earlier row decides
// the result. It also clears the QT_QPA_PLATFORM that an earlier call of ChooseWindowSystem() left
// set.
void tst_WindowSystem::init()
{
    for (const char *name : kVariables)
        qunsetenv(name);
}

void tst_WindowSystem::choosesAndRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // $RUNTIME, $EMPTY, $DEAD replaced
    QTest::addColumn<bool>("starts");
    // The variable is checked because it carries the choice on to Qt: it becomes "wayland" where
    // the game chose by itself, and keeps its value where the user had chosen.
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM after; "-" unset

    const QStringList none;
    const QString wayland = QStringLiteral("XDG_RUNTIME_DIR=$RUNTIME");

    QTest::newRow("nothing there") << none << QStringList{"XDG_RUNTIME_DIR=$EMPTY"} << false << "-";
    QTest::newRow("a dead X display")
        << none << QStringList{"DISPLAY=$DEAD", "XDG_RUNTIME_DIR=$EMPTY"} << false << "-";
    QTest::newRow("only Wayland: no xcb tried")
        << none << QStringList{"DISPLAY=$DEAD", "WAYLAND_DISPLAY=live", wayland} << true
        << "wayland";
    QTest::newRow("Wayland by its default name")
        << none << QStringList{wayland} << true << "wayland";
    // An absolute path is used as it is, so it works although the runtime folder is the empty one.
    QTest::newRow("Wayland at an absolute path")
        << none << QStringList{"WAYLAND_DISPLAY=$RUNTIME/live", "XDG_RUNTIME_DIR=$EMPTY"} << true
        << "wayland";
    // The variable holds the number of a connected descriptor, so neither a socket's name nor a
    // runtime folder is needed.
    QTest::newRow("Wayland by a socket handed over")
        << none << QStringList{"WAYLAND_SOCKET=3", "XDG_RUNTIME_DIR=$EMPTY"} << true << "wayland";
    // The session type is just a hint. Without a socket that answers it must not lead to a start.
    QTest::newRow("a Wayland session type, nothing answering")
        << none
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=$DEAD", "WAYLAND_DISPLAY=stale",
                       wayland}
        << false << "-";
    QTest::newRow("a stale Wayland socket")
        << none << QStringList{"WAYLAND_DISPLAY=stale", wayland} << false << "-";
    // A relative name is looked up in XDG_RUNTIME_DIR, and without that there is nowhere to look.
    QTest::newRow("no runtime folder for Wayland")
        << none << QStringList{"WAYLAND_DISPLAY=live"} << false << "-";
    QTest::newRow("an empty QT_QPA_PLATFORM is no choice")
        << none << QStringList{"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=live", wayland} << true
        << "wayland";

    QTest::newRow("offscreen chosen")
        << none << QStringList{"QT_QPA_PLATFORM=offscreen"} << true << "offscreen";
    // The choice stands on the command line, where Qt reads it for itself, so the variable stays
    // unset.
    QTest::newRow("-platform offscreen")
        << QStringList{"-platform", "offscreen"} << none << true << "-";
    QTest::newRow("--platform offscreen")
        << QStringList{"--platform", "offscreen"} << none << true << "-";
    // The xcb of the command line is what gets judged, and its display is dead. The offscreen in
    // the variable does not save the start, and is left as it was.
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"}
        << QStringList{"QT_QPA_PLATFORM=offscreen", "DISPLAY=$DEAD"} << false << "offscreen";
    QTest::newRow("the last -platform counts")
        << QStringList{"-platform", "xcb", "-platform", "offscreen"} << none << true << "-";
    // -qwindowtitle takes "-platform" as its value, so nothing chooses offscreen, and the empty
    // runtime folder offers no display.
    QTest::newRow("-platform as another option's value")
        << QStringList{"-qwindowtitle", "-platform", "offscreen"}
        << QStringList{"XDG_RUNTIME_DIR=$EMPTY"} << false << "-";
    QTest::newRow("-platform with no value")
        << QStringList{"-platform"} << QStringList{"XDG_RUNTIME_DIR=$EMPTY"} << false << "-";
    // One entry that works is enough: xcb has a dead display and wayland a stale socket, but
    // offscreen needs neither. The list is left whole for Qt to go through.
    QTest::newRow("a list falls through to offscreen")
        << none
        << QStringList{"QT_QPA_PLATFORM=xcb;wayland;offscreen", "DISPLAY=$DEAD", wayland,
                       "WAYLAND_DISPLAY=stale"}
        << true << "xcb;wayland;offscreen";
    QTest::newRow("wayland-egl chosen, Wayland there")
        << none << QStringList{"QT_QPA_PLATFORM=wayland-egl", "WAYLAND_DISPLAY=live", wayland}
        << true << "wayland-egl";
    QTest::newRow("wayland chosen, only X named")
        << none << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=$DEAD", "XDG_RUNTIME_DIR=$EMPTY"}
        << false << "wayland";
    // The part after the colon does not hide that xcb was chosen. A live Wayland display is no
    // substitute for a platform the user named.
    QTest::newRow("xcb chosen with plugin options, X dead")
        << none
        << QStringList{"QT_QPA_PLATFORM=xcb:nograb", "DISPLAY=$DEAD", "WAYLAND_DISPLAY=live",
                       wayland}
        << false << "xcb:nograb";
    // -display names an X display, so it does not matter once wayland is chosen.
    QTest::newRow("a dead -display, Wayland chosen and there")
        << QStringList{"-display", "$DEAD", "-platform", "wayland"}
        << QStringList{"WAYLAND_DISPLAY=live", wayland} << true << "-";
}

void tst_WindowSystem::choosesAndRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, starts);
    QFETCH(QString, platform);

    // Fills in the paths and the display found at run time. The text is taken by value because
    // replace() changes it in place.
    const auto fill = [this](QString text) {
        return text.replace(QLatin1String("$RUNTIME"), m_runtime.path())
            .replace(QLatin1String("$EMPTY"), m_empty.path())
            .replace(QLatin1String("$DEAD"), m_dead);
    };
    for (const QString &setting : environment) {
        // Split at the first equals sign, so a value may hold others. "QT_QPA_PLATFORM=" gives an
        // empty value, and the variable is then set but empty.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        qputenv(qPrintable(setting.left(equals)), fill(setting.mid(equals + 1)).toLocal8Bit());
    }
    std::vector<QByteArray> words{QByteArrayLiteral("bingo")};
    for (const QString &argument : arguments)
        words.push_back(fill(argument).toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    // Closes argv with a null pointer, as main() gets it. The count passed below comes from words
    // and leaves it out.
    argv.push_back(nullptr);

    QCOMPARE(ChooseWindowSystem(int(words.size()), argv.data()), starts);
    // Read after the call, since the call may set the variable. "-" stands for unset and so tells
    // it from an empty value.
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qEnvironmentVariable("QT_QPA_PLATFORM")
                                                          : QStringLiteral("-"),
             platform);
}

// No application object is created, as the choice has to be made before there is one.
QTEST_APPLESS_MAIN(tst_WindowSystem)
#include "tst_windowsystem.moc"
