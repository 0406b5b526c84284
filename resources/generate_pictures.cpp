// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Draws the two window backgrounds at build time, so the game ships no
// bought or borrowed art and reads no picture file while it runs.
//
//   generate_pictures OUTDIR    writes OUTDIR/Pictures.cpp
//
// The pixels go into the program as they will be drawn, so starting the game
// decodes nothing. They are the pixels of the chooser's picture as a PNG and
// of the play window's as a JPEG of quality 92, decoded here once: what the
// windows show is what those files showed.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// Everything below is integer arithmetic: floating point could round
// differently between compilers and flags, and the pictures must come out
// byte for byte the same on every build.

constexpr std::int64_t kOne = 65536; // 1.0 in 16.16 fixed point

// A stateless hash of a lattice point, so no table has to be kept and the
// order in which pixels are visited cannot change the result.
std::uint32_t latticeValue(std::int64_t ix, std::int64_t iy, std::uint64_t seed)
{
    std::uint64_t z = seed ^ (static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ULL)
                      ^ (static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4FULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 48); // 0 .. 65535
}

// Smoothstep keeps the lattice from showing as a grid of creases.
std::int64_t ease(std::int64_t t)
{
    return t * t / kOne * (3 * kOne - 2 * t) / kOne;
}

std::int64_t lerp(std::int64_t a, std::int64_t b, std::int64_t t)
{
    return a + (b - a) * t / kOne;
}

// Value noise in 0 .. 65535 with one lattice cell every `cell` pixels.
std::int64_t valueNoise(int x, int y, int cell, std::uint64_t seed)
{
    const std::int64_t ix = x / cell;
    const std::int64_t iy = y / cell;
    const std::int64_t tx = ease(static_cast<std::int64_t>(x % cell) * kOne / cell);
    const std::int64_t ty = ease(static_cast<std::int64_t>(y % cell) * kOne / cell);
    const std::int64_t top = lerp(latticeValue(ix, iy, seed), latticeValue(ix + 1, iy, seed), tx);
    const std::int64_t bottom =
        lerp(latticeValue(ix, iy + 1, seed), latticeValue(ix + 1, iy + 1, seed), tx);
    return lerp(top, bottom, ty);
}

// A few octaves of falling weight give soft clouds; stopping at a 6 px
// cell keeps single-pixel grain (which would look like static) out.
// The sum bunches around the middle, so it is stretched back out.
std::int64_t clouds(int x, int y, std::uint64_t seed)
{
    static constexpr int cells[] = {96, 48, 24, 12, 6};
    static constexpr int weights[] = {16, 10, 6, 3, 1};
    // Each octave is shifted by its own odd amount: otherwise the lattice
    // lines of all octaves coincide and the clouds show a square grid.
    static constexpr int shiftX[] = {0, 37, 71, 113, 157};
    static constexpr int shiftY[] = {0, 59, 23, 89, 131};
    std::int64_t sum = 0;
    std::int64_t total = 0;
    for (int i = 0; i < 5; ++i) {
        sum += valueNoise(x + shiftX[i], y + shiftY[i], cells[i], seed + 0x1000193ULL * (i + 1))
               * weights[i];
        total += weights[i];
    }
    const std::int64_t n = sum / total - kOne / 2;
    return std::clamp<std::int64_t>(kOne / 2 + n * 9 / 5, 0, kOne - 1);
}

struct Rgb {
    int r;
    int g;
    int b;
};

int channel(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, 255));
}

Rgb mix(Rgb a, Rgb b, std::int64_t t)
{
    return {static_cast<int>(lerp(a.r, b.r, t)), static_cast<int>(lerp(a.g, b.g, t)),
            static_cast<int>(lerp(a.b, b.b, t))};
}

// The interior: a tint that drifts from `left` to `right`, darkened and
// lightened by the clouds by up to `depth` levels either way.
struct Texture {
    Rgb left;
    Rgb right;
    int depth;
    std::uint64_t seed;
};

Rgb textured(const Texture &tex, int x, int y, int width)
{
    const std::int64_t across = width > 1 ? static_cast<std::int64_t>(x) * kOne / (width - 1) : 0;
    const Rgb base = mix(tex.left, tex.right, across);
    // A second, independent field shifts the blue alone, so the mottling has
    // a little colour in it rather than being plain light and dark.
    const std::int64_t shade = (clouds(x, y, tex.seed) - kOne / 2) * 2 * tex.depth / kOne;
    const std::int64_t tint =
        (clouds(x, y, tex.seed ^ 0xA5A5A5A5ULL) - kOne / 2) * tex.depth / kOne;
    return {channel(base.r + shade), channel(base.g + shade), channel(base.b + shade + tint)};
}

// A raised rim: lit from the top left, so those edges are bright and the
// bottom and right ones fall into shadow. `lit` and `shaded` run from the
// outermost pixel inward. A soft band inside the rim carries the same light
// a little further, fading out, so the rim blends into the texture.
struct Bevel {
    int rim;
    Rgb lit[2];
    Rgb shaded[2];
    int softBand;
    int softLift;
};

Rgb beveled(const Bevel &bevel, Rgb inside, int x, int y, int width, int height)
{
    const int fromLit = std::min(x, y);
    const int fromShaded = std::min(width - 1 - x, height - 1 - y);
    // The corners where a lit edge meets a shaded one are split on the
    // diagonal, as a real bevel would be.
    const bool isLit = fromLit <= fromShaded;
    const int depth = isLit ? fromLit : fromShaded;

    if (depth < bevel.rim) {
        const std::int64_t t =
            bevel.rim > 1 ? static_cast<std::int64_t>(depth) * kOne / (bevel.rim - 1) : 0;
        const Rgb *ramp = isLit ? bevel.lit : bevel.shaded;
        // A touch of the texture keeps the rim from looking pasted on.
        const Rgb flat = mix(ramp[0], ramp[1], t);
        return {channel(flat.r + (inside.r - flat.r) / 8),
                channel(flat.g + (inside.g - flat.g) / 8),
                channel(flat.b + (inside.b - flat.b) / 8)};
    }
    const int intoBand = depth - bevel.rim;
    if (intoBand < bevel.softBand) {
        const int lift = bevel.softLift * (bevel.softBand - intoBand) / bevel.softBand;
        const int signedLift = isLit ? lift : -lift;
        return {channel(inside.r + signedLift), channel(inside.g + signedLift),
                channel(inside.b + signedLift)};
    }
    return inside;
}

QImage draw(int width, int height, const Texture &tex, const Bevel &bevel)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Rgb c = beveled(bevel, textured(tex, x, y, width), x, y, width, height);
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}

QImage choosePicture()
{
    // Blue on the left, greyer to the right, and dark all over so light
    // green, white and yellow lettering stands out.
    const Texture tex{{26, 40, 84}, {44, 50, 66}, 14, 0x5EED0C4005EULL};
    const Bevel bevel{
        4, {{222, 226, 236}, {158, 166, 184}}, {{84, 90, 104}, {118, 124, 138}}, 3, 10};
    return draw(377, 313, tex, bevel);
}

QImage playPicture()
{
    // Greyer than the chooser's, still dark; the wider soft band lets some of
    // the right edge's shading show even though the window crops the picture
    // ten columns short.
    const Texture tex{{36, 44, 62}, {42, 46, 58}, 13, 0x9A11E5EEDULL};
    const Bevel bevel{
        4, {{198, 204, 216}, {140, 148, 164}}, {{72, 78, 90}, {104, 110, 124}}, 10, 14};
    return draw(640, 451, tex, bevel);
}

// The picture after a trip through a file of this format, as the game would
// read it back; a null image if Qt cannot write or read the format.
QImage roundTrip(const QImage &image, const char *format, int quality)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        return {};
    return QImage::fromData(file, format).convertToFormat(QImage::Format_RGB32);
}

// One picture as C++: its size, its layout and its pixels in `format`
// (0xffRRGGBB words in this machine's byte order, or red, green and blue
// bytes, row after row as QImage lays them out) in a string literal, which a
// compiler reads far faster than a list of numbers, declared with
// `placement` (see main).
QByteArray source(const QByteArray &name, const QImage &image, QImage::Format format,
                  const QByteArray &placement)
{
    static const char hex[] = "0123456789abcdef";
    const QImage pixels = image.convertToFormat(format);
    // Each row padded to a whole number of 32-bit words, as QImage wants
    // it, with zeros (QImage leaves its own padding undefined).
    const qsizetype used = qsizetype(pixels.width()) * pixels.depth() / 8;
    const qsizetype bytesPerLine = (used + 3) / 4 * 4;
    QByteArray out = "namespace {\n" + placement + " const char " + name + "Pixels[] =";
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(pixels.constScanLine(y));
        for (qsizetype i = 0; i < bytesPerLine; ++i) {
            const unsigned char byte = i < used ? bytes[i] : 0;
            if (i % 64 == 0)
                out += "\n    \"";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
            if (i % 64 == 63 || i == bytesPerLine - 1)
                out += '"';
        }
    }
    // Averaged as the game would average it, by Qt's smooth scaling.
    const QRgb mean =
        image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
    const QByteArray layout =
        format == QImage::Format_RGB888 ? "PixelFormat::Rgb888" : "PixelFormat::Rgb32";
    return out + ";\n} // namespace\n\nconst Picture " + name + "Picture{"
           + QByteArray::number(pixels.width()) + ", " + QByteArray::number(pixels.height()) + ", "
           + layout + ", " + QByteArray::number(bytesPerLine) + ", " + name + "Pixels, 0x"
           + QByteArray::number(mean, 16) + "u};\n\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // The JPEG writer is a plugin; an application object makes sure the
    // plugin search paths are set up the usual way.
    QCoreApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argc > 0 ? argv[0] : "generate_pictures");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "generate_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    // A high JPEG quality, because blocking artefacts show up on smooth
    // gradients.
    const QImage choose = roundTrip(choosePicture(), "PNG", 0);
    const QImage play = roundTrip(playPicture(), "JPEG", 92);
    if (choose.isNull() || play.isNull()) {
        std::fprintf(
            stderr,
            "generate_pictures: cannot write and read PNG and JPEG (is Qt's JPEG plugin installed?)\n");
        return 1;
    }
    const QString path = out.filePath(QStringLiteral("Pictures.cpp"));
    QFile file(path);
    // Drawing one window must leave the other's picture out of the game's
    // memory. The kernel maps, at the first touch of a page of the program,
    // the whole block of the program file the page cache holds it in (up to
    // 2 MiB, on a boundary of its size), or at least the 64 KiB around it. So
    // the play window's picture starts on a 64 KiB boundary in the read-only
    // data, and the chooser's, drawn at start-up, lies in a section of its own
    // on a 2 MiB boundary after it: no such block holds both. The linker
    // gives that section a segment of its own and leaves the gap before it
    // out of the program's memory and out of the disk (a hole in the file).
    //
    // The pixels are bytes, not words: Qt widens them as it copies them
    // into the window (the same pixels on screen), and they take a quarter
    // less memory, for about half a million more instructions at start-up.
    const QByteArray text =
        "// Drawn by generate_pictures at build time.\n#include \"Pictures.h\"\n\n"
        + source("Choose", choose, QImage::Format_RGB888,
                 "__attribute__((section(\"bingo_choose_pixels\"), aligned(2097152)))")
        + source("Play", play, QImage::Format_RGB888, "alignas(65536)");
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
        std::fprintf(stderr, "generate_pictures: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
