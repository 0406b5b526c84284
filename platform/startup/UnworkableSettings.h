// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_UNWORKABLESETTINGS_H
#define BINGO_PLATFORM_UNWORKABLESETTINGS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QTranslator;

namespace bingo {

// Before the QApplication exists: the settings that Qt takes on trust and
// that crash it, hang it, abort it or leave a window nobody can use. One
// that cannot work is refused with one line that names it and says what
// would work, and the game ends with status 1, as with no display; one that
// works is left for Qt as it is.

namespace SettingBounds {
// The widest window the game draws: the play window's picture, 640 x 451
// design pixels (its client area is 630 wide; the chooser is 377 x 313).
inline constexpr int LargestWindowSide = 640;
// X11 places and sizes windows in 16-bit signed numbers.
inline constexpr int LargestScreenSide = 32767;
// The play window must fit on the largest screen X11 can have: 32767 / 640
// is 51.2, and the largest whole scale below it is 51 (32640 px).
inline constexpr double MaxScale = LargestScreenSide / LargestWindowSide;
// Below half its size the game's smallest text (8.25 pt, 11 px at scale 1)
// falls under 6 px, where its digits run together, and the play window
// under 320 x 226; half is also what a scale of 0.5 on a screen of scale 1
// gives, the least a player with a sane setting asks for.
inline constexpr double MinScale = 0.5;
// QT_FONT_DPI scales the windows by its ratio to this.
inline constexpr int BaseDpi = 96;
inline constexpr int MinFontDpi = 48;   // BaseDpi x MinScale
inline constexpr int MaxFontDpi = 4896; // BaseDpi x MaxScale
// The game's own style is a few hundred bytes; a whole desktop's theme of
// style sheets stays under a few hundred kilobytes.
inline constexpr qint64 MaxStyleSheetBytes = 1 << 20;
// Qt draws into 15-, 16-, 24- and 32-bit screens only; on fewer bits a
// window stays black.
inline constexpr int MinColourDepth = 15;
} // namespace SettingBounds

// What the player set, as Qt would read it; an unset or empty variable is
// absent.
struct StartSettings {
    std::optional<QByteArray> scaleFactor;        // QT_SCALE_FACTOR
    std::optional<QByteArray> screenScaleFactors; // QT_SCREEN_SCALE_FACTORS
    std::optional<QByteArray> fontDpi;            // QT_FONT_DPI
    std::optional<QByteArray> platform;           // -platform, else QT_QPA_PLATFORM
    QByteArray platformSource;                    // which of the two it came from
    std::optional<QByteArray> styleSheet;         // -stylesheet FILE
};

StartSettings ReadStartSettings(int argc, char *argv[]);

// The platforms this Qt can start, by the keys of the plugins in the folders
// Qt searches (-platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH,
// QT_PLUGIN_PATH, its own plugin folder, the program's folder).
QStringList AvailablePlatforms(int argc, char *argv[]);

// The line that refuses the first setting that cannot work, without the
// program's name or a newline, in the catalogue's language (English when
// null); nothing when all of them can.
std::optional<QString> UnworkableSetting(const StartSettings &settings,
                                         const QStringList &platforms,
                                         const QTranslator *catalogue = nullptr);

// The line that refuses a screen of this colour depth, or nothing.
std::optional<QString> UndrawableScreen(int depth, const QByteArray &display,
                                        const QTranslator *catalogue = nullptr);

// Print the refusal in the player's language and give false when a setting
// cannot work.
bool RefuseUnworkableSettings(int argc, char *argv[]);
// Once the window system is chosen: the same for an X screen whose colours
// the game cannot draw.
bool RefuseUndrawableScreen(int argc, char *argv[]);

} // namespace bingo

#endif
