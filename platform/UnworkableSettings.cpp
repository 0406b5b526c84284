/*
 * Checks the Qt settings given in the environment and on the command line, and prints one line on
 * stderr for the first that cannot work. RefuseUnworkableSettings gathers them into a
 * StartSettings and passes that, with the names of the installed platform plugins, through the
 * checks of platform, scale and style sheet in that order. RefuseUndrawableScreen is a check of
 * its own, which asks the X server for its colour depth. The checks hand back an empty optional
 * when they find no problem, and the two Refuse functions turn that into true.
 */
#include "UnworkableSettings.h"

#include "ProgramVersion.h"
#include "QtOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace SettingBounds;

namespace {

// A value as the line quotes it: a name 100 kB long is named by its start.
QString Quoted(const QByteArray &value)
{
    constexpr int Longest = 40;
    QString text = QString::fromLocal8Bit(value);
    // A text of exactly 40 characters stays whole; one of 41 becomes its first 40 and three dots.
    if (text.size() > Longest)
        text = text.left(Longest) + QStringLiteral("...");
    return u'\'' + text + u'\'';
}

QString Number(double value)
{
    // Four significant digits without trailing zeros: 1.23456 is shown as 1.235 and 2.0 as 2.
    return QString::number(value, 'g', 4);
}

QString ScaleRange()
{
    return QStringLiteral("%1 to %2").arg(Number(MinScale), Number(MaxScale));
}

// The refusals, one line each.

QString ScaleRefusal(const QByteArray &value)
{
    // Both texts go in through a single arg call, so a percent sign and digit within the player's
    // value is not filled in as a placeholder.
    return QStringLiteral("QT_SCALE_FACTOR=%1 cannot work: the game's windows can be scaled from %2 times")
        .arg(Quoted(value), ScaleRange());
}

QString ScreenScaleRefusal(const QByteArray &entry)
{
    return QStringLiteral("QT_SCREEN_SCALE_FACTORS entry %1 cannot work: a screen's factor is a number "
                          "from %2")
        .arg(Quoted(entry), ScaleRange());
}

QString FontDpiRefusal(const QByteArray &value)
{
    return QStringLiteral("QT_FONT_DPI=%1 cannot work: it takes a whole number of dots per inch from %2 "
                          "to %3")
        .arg(Quoted(value))
        .arg(MinFontDpi)
        .arg(MaxFontDpi);
}

QString TogetherRefusal(const QStringList &settings, double scale)
{
    return QStringLiteral("%1 together scale the game's windows %2 times: they can be scaled from %3 times")
        .arg(settings.join(QStringLiteral(" and ")), Number(scale), ScaleRange());
}

QString PlatformRefusal(const QByteArray &source, const QByteArray &value, const QByteArray &name,
                        const QStringList &platforms)
{
    const QString has = platforms.isEmpty()
                            ? QStringLiteral("this Qt finds no platform at all")
                            : QStringLiteral("this Qt has %1").arg(platforms.join(QStringLiteral(", ")));
    // PlatformProblem passes an empty name when the value holds nothing but separators, such as
    // ";".
    if (name.isEmpty())
        return QStringLiteral("%1 %2 names no platform: %3")
            .arg(QString::fromLatin1(source), Quoted(value), has);
    return QStringLiteral("%1 %2: there is no platform %3; %4")
        .arg(QString::fromLatin1(source), Quoted(value), Quoted(name), has);
}

QString Unreadable(int error)
{
    return QStringLiteral("it cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString StyleSheetRefusal(const QByteArray &path, const QString &why)
{
    return QStringLiteral("-stylesheet %1 cannot work: %2").arg(Quoted(path), why);
}

QString DepthRefusal(int depth, const QByteArray &display)
{
    return QStringLiteral("the X screen %1 shows %2-bit colour, which the game cannot draw: it needs a "
                          "screen of %3-bit colour or more")
        .arg(Quoted(display))
        .arg(depth)
        .arg(MinColourDepth);
}

std::optional<QByteArray> Setting(const char *name)
{
    // A variable set to an empty text counts as not set.
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// -stylesheet FILE, or -stylesheet=FILE, either with one dash or two; the
// last one counts, as in QApplication.
std::optional<QByteArray> StyleSheetOption(int argc, char *argv[])
{
    // "-stylesheet=" with nothing after it leaves an empty path here, not an empty optional, so
    // StyleSheetProblem still looks at it and refuses it when stat fails.
    std::optional<QByteArray> path;
    for (int i = 1; i < argc; ++i) {
        QByteArray arg = argv[i];
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        // A bare -stylesheet as the last argument has no file to name and is passed over. Stepping
        // i past the file keeps its name from being read as an option.
        if (arg == "-stylesheet" && i + 1 < argc)
            path = argv[++i];
        else if (arg.startsWith("-stylesheet="))
            path = arg.sliced(int(std::strlen("-stylesheet=")));
    }
    return path;
}

bool Sane(double scale)
{
    return std::isfinite(scale) && scale >= MinScale && scale <= MaxScale;
}

// Qt reads the scale factors as numbers, the DPI as a whole number.
std::optional<double> Decimal(const QByteArray &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Tests each setting alone first, so that the refusal can name the one at fault, and then the
// products, since two factors within the range can leave it together. QT_SCALE_FACTOR=2 with
// QT_SCREEN_SCALE_FACTORS=1.5;3 tests 2, 1.5 and 3, and then 3 and 6.
std::optional<QString> ScaleProblem(const StartSettings &settings)
{
    // Stays 1 when QT_SCALE_FACTOR is not set, which leaves the screens' factors unchanged in the
    // products below.
    double scale = 1;
    QStringList set;
    if (settings.scaleFactor) {
        const std::optional<double> factor = Decimal(*settings.scaleFactor);
        if (!factor || !Sane(*factor))
            return ScaleRefusal(*settings.scaleFactor);
        scale = *factor;
        set << QStringLiteral("QT_SCALE_FACTOR=") + QString::fromLocal8Bit(*settings.scaleFactor);
    }

    // A screen's factor replaces the one its DPI would give.
    QList<double> screens;
    if (settings.fontDpi) {
        bool ok = false;
        // Base 0 lets the prefix choose the base, so 96, 0x60 and 0140 all mean 96. The second
        // conversion below must use the same base to get the number checked here.
        const int dpi = settings.fontDpi->trimmed().toInt(&ok, 0);
        if (!ok || dpi < MinFontDpi || dpi > MaxFontDpi)
            return FontDpiRefusal(*settings.fontDpi);
    }
    // Collects the settings that take part in the products, as TogetherRefusal quotes them.
    QStringList screenSet = set;
    if (settings.screenScaleFactors) {
        for (const QByteArray &entry : settings.screenScaleFactors->split(';')) {
            // Empty entries give no factor: "1.5;;2" yields two. If all are empty, screens stays
            // empty and the DPI is used after all.
            if (entry.trimmed().isEmpty())
                continue;
            // "name=factor" or a factor alone, screen by screen.
            const qsizetype equals = entry.lastIndexOf('=');
            // "DP-1=1.5" is read as 1.5. In "=1.5" no name comes before the sign, so the whole
            // entry goes to Decimal, which fails, and the entry is refused.
            const std::optional<double> factor = Decimal(equals > 0 ? entry.sliced(equals + 1) : entry);
            if (!factor || !Sane(*factor))
                return ScreenScaleRefusal(entry);
            screens << *factor;
        }
        screenSet << QStringLiteral("QT_SCREEN_SCALE_FACTORS=")
                         + QString::fromLocal8Bit(*settings.screenScaleFactors);
    }
    // The DPI counts only when no screen factor was listed. Its text has passed the check above,
    // so this conversion needs no test of its own. A DPI equal to BaseDpi gives the factor 1.
    if (screens.isEmpty() && settings.fontDpi) {
        screens << settings.fontDpi->trimmed().toInt(nullptr, 0) / double(BaseDpi);
        screenSet << QStringLiteral("QT_FONT_DPI=") + QString::fromLocal8Bit(*settings.fontDpi);
    }
    // With no screen factor and no DPI the loop does not run; QT_SCALE_FACTOR has then already
    // been tested alone.
    for (double screen : screens) {
        if (!Sane(scale * screen))
            return TogetherRefusal(screenSet, scale * screen);
    }
    return std::nullopt;
}

std::optional<QString> PlatformProblem(const StartSettings &settings, const QStringList &platforms)
{
    // Without a platform set the list is never looked at, which lets RefuseUnworkableSettings pass
    // an empty one.
    if (!settings.platform)
        return std::nullopt;
    // Qt tries each of "name:options;name..." in turn, its name in any case.
    bool named = false;
    // Every name has to exist, not just the first: "xcb;foo" is refused for foo even if xcb is
    // there.
    for (const QByteArray &entry : settings.platform->split(';')) {
        // Dropping the empty parts makes the first part left the name: both "xcb:option" and
        // ":xcb" give xcb.
        QByteArrayList parts = entry.split(':');
        parts.removeAll(QByteArray());
        if (parts.isEmpty())
            continue;
        named = true;
        // AvailablePlatforms lists its names in lower case, so the comparison needs the same. The
        // refusal quotes the name as the player wrote it.
        const QByteArray name = parts.first().toLower();
        if (!platforms.contains(QString::fromLocal8Bit(name)))
            return PlatformRefusal(settings.platformSource, *settings.platform, parts.first(), platforms);
    }
    if (!named)
        return PlatformRefusal(settings.platformSource, *settings.platform, {}, platforms);
    return std::nullopt;
}

std::optional<QString> StyleSheetProblem(const QByteArray &path)
{
    // stat follows symbolic links, so a link to a regular file is accepted.
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return StyleSheetRefusal(path, Unreadable(errno));
    // A device or a pipe may never end (/dev/zero), and opening a pipe waits.
    if (!S_ISREG(info.st_mode))
        return StyleSheetRefusal(path, QStringLiteral("it is not a regular file"));
    const QString tooLarge = QStringLiteral("a style sheet is at most %1 kB").arg(MaxStyleSheetBytes / 1024);
    // Refuses by the stated size first, which saves reading a large file at all.
    if (info.st_size > MaxStyleSheetBytes)
        return StyleSheetRefusal(path, tooLarge);
    // The kernel's own files tell no size: read up to the bound.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return StyleSheetRefusal(path, Unreadable(errno));
    qint64 total = 0;
    char buffer[65536];
    ssize_t got = 0;
    // Stops at the end of the file, at an error, or as soon as the total passes the bound, so no
    // more than one buffer is read beyond it. The contents are thrown away; only the count
    // matters.
    while (total <= MaxStyleSheetBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        total += got;
    // Kept before close, which may set errno itself. It has a meaning only if got is negative.
    const int readError = errno;
    ::close(fd);
    if (total > MaxStyleSheetBytes)
        return StyleSheetRefusal(path, tooLarge);
    if (got < 0)
        return StyleSheetRefusal(path, Unreadable(readError));
    return std::nullopt;
}

// Gives the folders to search for platform plugins. They may repeat or not exist:
// AvailablePlatforms drops names it already has, and a missing folder lists no files.
QStringList PlatformFolders(int argc, char *argv[])
{
    QStringList folders;
    QByteArray direct = QtOptionValue(argc, argv, "platformpluginpath");
    if (direct.isEmpty())
        direct = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    // This folder holds the plugins directly, whereas the others are plugin roots that need
    // "/platforms" added.
    if (!direct.isEmpty())
        folders << QFile::decodeName(direct);
    const QString platforms = QStringLiteral("/platforms");
    const QString libraryPaths = qEnvironmentVariable("QT_PLUGIN_PATH");
    for (const QString &path : libraryPaths.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + platforms;
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + platforms;
    // The link leads to the running program's file, so its folder is found without a
    // QCoreApplication and without relying on argv[0], which may hold no path.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    folders << QFileInfo(program).absolutePath() + platforms;
    return folders;
}

void Print(const QString &line)
{
    std::fprintf(stderr, "%s: %s\n", BINGO_PROGRAM_NAME, line.toLocal8Bit().constData());
}

} // namespace

// Only collects the values; whether they can work is left to UnworkableSetting.
StartSettings ReadStartSettings(int argc, char *argv[])
{
    StartSettings settings;
    settings.scaleFactor = Setting("QT_SCALE_FACTOR");
    settings.screenScaleFactors = Setting("QT_SCREEN_SCALE_FACTORS");
    settings.fontDpi = Setting("QT_FONT_DPI");
    // The command line's platform comes before the environment's.
    const QByteArray option = QtOptionValue(argc, argv, "platform");
    if (!option.isEmpty()) {
        settings.platform = option;
        // The source goes with the value so that the refusal can tell the player where it was set.
        settings.platformSource = "-platform";
    } else if ((settings.platform = Setting("QT_QPA_PLATFORM"))) {
        settings.platformSource = "QT_QPA_PLATFORM";
    }
    settings.styleSheet = StyleSheetOption(argc, argv);
    return settings;
}

QStringList AvailablePlatforms(int argc, char *argv[])
{
    QStringList keys;
    for (const QString &folder : PlatformFolders(argc, argv)) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files);
        for (const QFileInfo &file : files) {
            // The plugin's own description, read without loading it.
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            // A file that is not a Qt plugin gives empty metadata, so its kind is empty and it is
            // skipped, as are plugins of other kinds.
            const QString kind = meta.value(QLatin1String("IID")).toString();
            if (!kind.contains(QLatin1String("QPlatformIntegrationFactoryInterface")))
                continue;
            const QJsonObject about = meta.value(QLatin1String("MetaData")).toObject();
            // One plugin can list several keys, and each is a platform name of its own.
            for (const QJsonValue key : about.value(QLatin1String("Keys")).toArray()) {
                const QString name = key.toString().toLower();
                if (!name.isEmpty() && !keys.contains(name))
                    keys << name;
            }
        }
    }
    return keys;
}

// Reports one problem at a time, the first found. The style sheet comes last, so its file is not
// touched while another setting is already refused.
std::optional<QString> UnworkableSetting(const StartSettings &settings, const QStringList &platforms)
{
    if (auto problem = PlatformProblem(settings, platforms))
        return problem;
    if (auto problem = ScaleProblem(settings))
        return problem;
    if (settings.styleSheet)
        return StyleSheetProblem(*settings.styleSheet);
    return std::nullopt;
}

std::optional<QString> UndrawableScreen(int depth, const QByteArray &display)
{
    if (depth >= MinColourDepth)
        return std::nullopt;
    return DepthRefusal(depth, display);
}

bool RefuseUnworkableSettings(int argc, char *argv[])
{
    const StartSettings settings = ReadStartSettings(argc, argv);
    // Searching the folders and reading each plugin's metadata is spared when no platform was set.
    const QStringList platforms = settings.platform ? AvailablePlatforms(argc, argv) : QStringList();
    const std::optional<QString> refusal = UnworkableSetting(settings, platforms);
    if (refusal)
        Print(*refusal);
    return !refusal;
}

bool RefuseUndrawableScreen(int argc, char *argv[])
{
    // Only where Qt is to start on X11: the platform it tries first.
    QByteArray platforms = QtOptionValue(argc, argv, "platform");
    if (platforms.isEmpty())
        platforms = qgetenv("QT_QPA_PLATFORM");
    // Takes the name from the first entry: "xcb:option;wayland" gives xcb. With neither the option
    // nor the variable set the name is empty and nothing is checked. ChooseWindowSystem puts its
    // own pick into QT_QPA_PLATFORM, so that pick is seen here only if it ran before.
    if (platforms.split(';').first().split(':').first().toLower() != "xcb")
        return true;
    QByteArray display = QtOptionValue(argc, argv, "display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display.constData(), &screenNumber);
    // Starts at a depth that passes, so a display that does not answer, or has no screen of that
    // number, is not refused here.
    int depth = MinColourDepth;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Walks to the screen the display name asks for: ":0.1" sets screenNumber to 1 and takes
        // one step. rem reaches 0 when the screens run out.
        for (int i = 0; screen.rem && i < screenNumber; ++i)
            xcb_screen_next(&screen);
        if (screen.rem)
            depth = screen.data->root_depth;
    }
    // Needed after a failed connect too, since xcb_connect returns an object even then. The screen
    // data belongs to the connection, so the depth is copied out before this.
    xcb_disconnect(connection);
    const std::optional<QString> refusal = UndrawableScreen(depth, display);
    if (refusal)
        Print(*refusal);
    return !refusal;
}
