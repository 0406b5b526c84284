// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "UnworkableSettings.h"

#include "ProgramVersion.h"
#include "QtOptions.h"
#include "Translations.h"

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

namespace bingo {

using namespace SettingBounds;

namespace {

// The refusals are printed before the QApplication exists, when tr() would
// give the English: their texts come from the catalogue they are given.
using Texts = CatalogueTexts;

// A value as the line quotes it: a name 100 kB long is named by its start.
QString Quoted(const Texts &text, const QByteArray &value)
{
    constexpr int Longest = 40;
    QString shown = QString::fromLocal8Bit(value);
    if (shown.size() > Longest)
        shown = shown.left(Longest) + QStringLiteral("...");
    //: How a refusal quotes what the player set (a value, a file's name, a
    //: display): %1 is it, as typed.
    return text(QT_TRANSLATE_NOOP("UnworkableSettings", "'%1'")).arg(shown);
}

// As the player writes it for Qt, whatever the language.
QString Number(double value)
{
    return QString::number(value, 'g', 4);
}

// The refusals, one line each. Setting names (QT_SCALE_FACTOR, -platform ...)
// stay as they are typed.

QString ScaleRefusal(const Texts &text, const QByteArray &value)
{
    //: %1 the value the player set, %2 and %3 the least and the largest
    //: scale, as in "from 0.5 to 51 times".
    return text(QT_TRANSLATE_NOOP("UnworkableSettings",
                                  "QT_SCALE_FACTOR=%1 cannot work: the game's "
                                  "windows can be scaled from %2 to %3 times"))
        .arg(Quoted(text, value), Number(MinScale), Number(MaxScale));
}

QString ScreenScaleRefusal(const Texts &text, const QByteArray &entry)
{
    //: %1 one screen's entry of the list the player set, %2 and %3 the
    //: least and the largest factor.
    return text(QT_TRANSLATE_NOOP("UnworkableSettings",
                                  "QT_SCREEN_SCALE_FACTORS entry %1 cannot work: "
                                  "a screen's factor is a number from %2 to %3"))
        .arg(Quoted(text, entry), Number(MinScale), Number(MaxScale));
}

QString FontDpiRefusal(const Texts &text, const QByteArray &value)
{
    //: %1 the value the player set, %2 and %3 the least and the largest
    //: number of dots per inch.
    return text(QT_TRANSLATE_NOOP("UnworkableSettings",
                                  "QT_FONT_DPI=%1 cannot work: it takes a whole "
                                  "number of dots per inch from %2 to %3"))
        .arg(Quoted(text, value))
        .arg(MinFontDpi)
        .arg(MaxFontDpi);
}

QString TogetherRefusal(const Texts &text, const QStringList &settings, double scale)
{
    //: Stands between two settings, as in "QT_SCALE_FACTOR=40 and QT_FONT_DPI=960".
    const QString between = text(QT_TRANSLATE_NOOP("UnworkableSettings", " and "));
    //: %1 two or three settings, as in "QT_SCALE_FACTOR=40 and QT_FONT_DPI=960",
    //: %2 the scale they make, %3 and %4 the least and the largest scale.
    return text(QT_TRANSLATE_NOOP("UnworkableSettings",
                                  "%1 together scale the game's windows %2 times: "
                                  "they can be scaled from %3 to %4 times"))
        .arg(settings.join(between), Number(scale), Number(MinScale), Number(MaxScale));
}

QString PlatformRefusal(const Texts &text, const QByteArray &source, const QByteArray &value,
                        const QByteArray &name, const QStringList &platforms)
{
    //: Ends the refusal of a platform when Qt has none installed.
    const QString none =
        text(QT_TRANSLATE_NOOP("UnworkableSettings", "this Qt finds no platform at all"));
    //: Ends the refusal of a platform: %1 the platforms Qt has, as in
    //: "offscreen, wayland, xcb".
    const QString has = platforms.isEmpty()
                            ? none
                            : text(QT_TRANSLATE_NOOP("UnworkableSettings", "this Qt has %1"))
                                  .arg(platforms.join(QStringLiteral(", ")));
    if (name.isEmpty())
        //: %1 where the platform was set (QT_QPA_PLATFORM or -platform), %2
        //: what was set there, %3 the platforms Qt has.
        return text(QT_TRANSLATE_NOOP("UnworkableSettings", "%1 %2 names no platform: %3"))
            .arg(QString::fromLatin1(source), Quoted(text, value), has);
    //: %1 where the platform was set (QT_QPA_PLATFORM or -platform), %2 what
    //: was set there, %3 the name Qt has no platform of, %4 the platforms it
    //: has.
    return text(QT_TRANSLATE_NOOP("UnworkableSettings", "%1 %2: there is no platform %3; %4"))
        .arg(QString::fromLatin1(source), Quoted(text, value), Quoted(text, name), has);
}

QString StyleSheetRefusal(const Texts &text, const QByteArray &path, const QString &why)
{
    //: %1 the style sheet's file as the player named it, %2 why, as in "it
    //: is not a regular file".
    return text(QT_TRANSLATE_NOOP("UnworkableSettings", "-stylesheet %1 cannot work: %2"))
        .arg(Quoted(text, path), why);
}

// The system's own reason, which is English before the QApplication sets the
// locale up.
QString Unreadable(const Texts &text, int error)
{
    //: Why a style sheet cannot work: %1 the system's reason, as in "No such
    //: file or directory" (English).
    return text(QT_TRANSLATE_NOOP("UnworkableSettings", "it cannot be read (%1)"))
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString DepthRefusal(const Texts &text, int depth, const QByteArray &display)
{
    //: %1 the X display, %2 its screen's bits of colour, %3 the fewest the
    //: game can draw with.
    return text(QT_TRANSLATE_NOOP("UnworkableSettings",
                                  "the X screen %1 shows %2-bit colour, which the "
                                  "game cannot draw: it needs a screen of %3-bit "
                                  "colour or more"))
        .arg(Quoted(text, display))
        .arg(depth)
        .arg(MinColourDepth);
}

std::optional<QByteArray> Setting(const char *name)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// -stylesheet FILE, or -stylesheet=FILE, either with one dash or two; the
// last one counts, as in QApplication.
std::optional<QByteArray> StyleSheetOption(int argc, char *argv[])
{
    std::optional<QByteArray> path;
    for (int i = 1; i < argc; ++i) {
        QByteArray arg = argv[i];
        if (arg.startsWith("--"))
            arg.remove(0, 1);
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

std::optional<QString> ScaleProblem(const Texts &text, const StartSettings &settings)
{
    double scale = 1;
    QStringList set;
    if (settings.scaleFactor) {
        const std::optional<double> factor = Decimal(*settings.scaleFactor);
        if (!factor || !Sane(*factor))
            return ScaleRefusal(text, *settings.scaleFactor);
        scale = *factor;
        set << QStringLiteral("QT_SCALE_FACTOR=") + QString::fromLocal8Bit(*settings.scaleFactor);
    }

    // A screen's factor replaces the one its DPI would give.
    QList<double> screens;
    if (settings.fontDpi) {
        bool ok = false;
        const int dpi = settings.fontDpi->trimmed().toInt(&ok, 0);
        if (!ok || dpi < MinFontDpi || dpi > MaxFontDpi)
            return FontDpiRefusal(text, *settings.fontDpi);
    }
    QStringList screenSet = set;
    if (settings.screenScaleFactors) {
        for (const QByteArray &entry : settings.screenScaleFactors->split(';')) {
            if (entry.trimmed().isEmpty())
                continue;
            // "name=factor" or a factor alone, screen by screen.
            const qsizetype equals = entry.lastIndexOf('=');
            const std::optional<double> factor =
                Decimal(equals > 0 ? entry.sliced(equals + 1) : entry);
            if (!factor || !Sane(*factor))
                return ScreenScaleRefusal(text, entry);
            screens << *factor;
        }
        screenSet << QStringLiteral("QT_SCREEN_SCALE_FACTORS=")
                         + QString::fromLocal8Bit(*settings.screenScaleFactors);
    }
    if (screens.isEmpty() && settings.fontDpi) {
        screens << settings.fontDpi->trimmed().toInt(nullptr, 0) / double(BaseDpi);
        screenSet << QStringLiteral("QT_FONT_DPI=") + QString::fromLocal8Bit(*settings.fontDpi);
    }
    for (double screen : screens) {
        if (!Sane(scale * screen))
            return TogetherRefusal(text, screenSet, scale * screen);
    }
    return std::nullopt;
}

std::optional<QString> PlatformProblem(const Texts &text, const StartSettings &settings,
                                       const QStringList &platforms)
{
    if (!settings.platform)
        return std::nullopt;
    // Qt tries each of "name:options;name..." in turn, its name in any case.
    bool named = false;
    for (const QByteArray &entry : settings.platform->split(';')) {
        QByteArrayList parts = entry.split(':');
        parts.removeAll(QByteArray());
        if (parts.isEmpty())
            continue;
        named = true;
        const QByteArray name = parts.first().toLower();
        if (!platforms.contains(QString::fromLocal8Bit(name)))
            return PlatformRefusal(text, settings.platformSource, *settings.platform, parts.first(),
                                   platforms);
    }
    if (!named)
        return PlatformRefusal(text, settings.platformSource, *settings.platform, {}, platforms);
    return std::nullopt;
}

std::optional<QString> StyleSheetProblem(const Texts &text, const QByteArray &path)
{
    struct stat info = {};
    if (::stat(path.constData(), &info) != 0)
        return StyleSheetRefusal(text, path, Unreadable(text, errno));
    // A device or a pipe may never end (/dev/zero), and opening a pipe waits.
    if (!S_ISREG(info.st_mode))
        return StyleSheetRefusal(text, path,
                                 //: Why a style sheet cannot work.
                                 text(QT_TRANSLATE_NOOP("UnworkableSettings",
                                                        "it is not a regular file")));
    //: Why a style sheet cannot work: %1 the most it may have, in kilobytes.
    const QString tooLarge =
        text(QT_TRANSLATE_NOOP("UnworkableSettings", "a style sheet is at most %1 kB"))
            .arg(MaxStyleSheetBytes / 1024);
    if (info.st_size > MaxStyleSheetBytes)
        return StyleSheetRefusal(text, path, tooLarge);
    // The kernel's own files tell no size: read up to the bound.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return StyleSheetRefusal(text, path, Unreadable(text, errno));
    qint64 total = 0;
    char buffer[65536];
    ssize_t got = 0;
    while (total <= MaxStyleSheetBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        total += got;
    const int readError = errno;
    ::close(fd);
    if (total > MaxStyleSheetBytes)
        return StyleSheetRefusal(text, path, tooLarge);
    if (got < 0)
        return StyleSheetRefusal(text, path, Unreadable(text, readError));
    return std::nullopt;
}

QStringList PlatformFolders(int argc, char *argv[])
{
    QStringList folders;
    QByteArray direct = QtOptionValue(argc, argv, "platformpluginpath");
    if (direct.isEmpty())
        direct = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direct.isEmpty())
        folders << QFile::decodeName(direct);
    const QString platforms = QStringLiteral("/platforms");
    const QString libraryPaths = qEnvironmentVariable("QT_PLUGIN_PATH");
    for (const QString &path : libraryPaths.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + platforms;
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + platforms;
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    folders << QFileInfo(program).absolutePath() + platforms;
    return folders;
}

void Print(const QString &line)
{
    //: One line on the terminal refusing a setting: %1 the program's name
    //: (keep it), %2 the setting and why it cannot work.
    const QString shown = Translated(PlayerCatalogue(), "UnworkableSettings",
                                     QT_TRANSLATE_NOOP("UnworkableSettings", "%1: %2"))
                              .arg(QStringLiteral(BINGO_PROGRAM_NAME), line);
    std::fprintf(stderr, "%s\n", shown.toLocal8Bit().constData());
}

} // namespace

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
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files);
        for (const QFileInfo &file : files) {
            // The plugin's own description, read without loading it.
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            const QString kind = meta.value(QLatin1String("IID")).toString();
            if (!kind.contains(QLatin1String("QPlatformIntegrationFactoryInterface")))
                continue;
            const QJsonObject about = meta.value(QLatin1String("MetaData")).toObject();
            for (const QJsonValue key : about.value(QLatin1String("Keys")).toArray()) {
                const QString name = key.toString().toLower();
                if (!name.isEmpty() && !keys.contains(name))
                    keys << name;
            }
        }
    }
    return keys;
}

std::optional<QString> UnworkableSetting(const StartSettings &settings,
                                         const QStringList &platforms, const QTranslator *catalogue)
{
    const Texts text(catalogue, "UnworkableSettings");
    if (auto problem = PlatformProblem(text, settings, platforms))
        return problem;
    if (auto problem = ScaleProblem(text, settings))
        return problem;
    if (settings.styleSheet)
        return StyleSheetProblem(text, *settings.styleSheet);
    return std::nullopt;
}

std::optional<QString> UndrawableScreen(int depth, const QByteArray &display,
                                        const QTranslator *catalogue)
{
    if (depth >= MinColourDepth)
        return std::nullopt;
    return DepthRefusal(Texts(catalogue, "UnworkableSettings"), depth, display);
}

bool RefuseUnworkableSettings(int argc, char *argv[])
{
    const StartSettings settings = ReadStartSettings(argc, argv);
    const QStringList platforms =
        settings.platform ? AvailablePlatforms(argc, argv) : QStringList();
    const std::optional<QString> refusal =
        UnworkableSetting(settings, platforms, PlayerCatalogue());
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
    if (platforms.split(';').first().split(':').first().toLower() != "xcb")
        return true;
    QByteArray display = QtOptionValue(argc, argv, "display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display.constData(), &screenNumber);
    int depth = MinColourDepth;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; screen.rem && i < screenNumber; ++i)
            xcb_screen_next(&screen);
        if (screen.rem)
            depth = screen.data->root_depth;
    }
    xcb_disconnect(connection);
    const std::optional<QString> refusal = UndrawableScreen(depth, display, PlayerCatalogue());
    if (refusal)
        Print(*refusal);
    return !refusal;
}

} // namespace bingo
