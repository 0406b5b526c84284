// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Draws the application icon at build time: a small bingo card whose
// winning diagonal is daubed. Every PNG size is laid out on whole pixels of
// its own rather than scaled from one picture, so the small ones stay sharp;
// the SVG is written from the largest layout, so both show the same card.
//
//   generate_icon OUTDIR ID SIZE...    writes OUTDIR/NxN/apps/ID.png for each
//                                      SIZE and OUTDIR/scalable/apps/ID.svg
//   generate_icon --source FILE PNG... writes FILE, the C++ of WindowIcon.h:
//                                      the pixels of each PNG, in that order

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// The game's own colours: the dark backgrounds, the column headers' green,
// the yellow of its notices and plain white.
const QColor CardColour(40, 48, 70);
const QColor HeaderColour(128, 255, 128);
const QColor CellColour(255, 255, 255);
const QColor DaubColour(255, 255, 0);

constexpr int Cells = 5;
constexpr int SvgSize = 256;
// Below this a round daub is a smudge of grey pixels; the whole cell reads better.
constexpr int SmallestRoundDaub = 12;

// Everything in whole pixels. Header is 0 where there is no room for it.
struct Layout {
    QRect card;
    int radius;
    int margin;
    int header;
    int cell;
    int gap;
    int gridLeft;
    int gridTop;

    QRect cellRect(int row, int column) const
    {
        return {gridLeft + column * (cell + gap), gridTop + row * (cell + gap), cell, cell};
    }
    QRect headerRect(int column) const
    {
        return {gridLeft + column * (cell + gap), card.top() + margin, cell, header};
    }
};

// Proportions of the 256 px design, each rounded to a whole pixel per size.
int scaled(int design, int size)
{
    return (design * size + SvgSize / 2) / SvgSize;
}

Layout layoutFor(int size)
{
    Layout l{};
    l.cell = size / 8;
    l.gap = std::max(1, scaled(6, size));
    l.margin = std::max(1, scaled(12, size));
    l.header = scaled(24, size);
    if (l.header < 3)
        l.header = 0;
    const int headerBand = l.header > 0 ? l.header + l.gap : 0;
    const int grid = Cells * l.cell + (Cells - 1) * l.gap;
    const int width = grid + 2 * l.margin;
    const int height = grid + 2 * l.margin + headerBand;
    l.card = QRect((size - width) / 2, (size - height) / 2, width, height);
    l.radius = l.margin * 3 / 2;
    l.gridLeft = l.card.left() + l.margin;
    l.gridTop = l.card.top() + l.margin + headerBand;
    return l;
}

bool daubed(int row, int column)
{
    return row == column;
}

QImage drawPng(int size)
{
    const Layout l = layoutFor(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(CardColour);
    p.drawRoundedRect(QRectF(l.card), l.radius, l.radius);
    for (int column = 0; column < Cells; ++column) {
        if (l.header > 0)
            p.fillRect(l.headerRect(column), HeaderColour);
        for (int row = 0; row < Cells; ++row) {
            const QRect cell = l.cellRect(row, column);
            const bool round = l.cell >= SmallestRoundDaub;
            p.fillRect(cell, daubed(row, column) && !round ? DaubColour : CellColour);
            if (daubed(row, column) && round) {
                p.setBrush(DaubColour);
                const qreal inset = l.cell / 8.0;
                p.drawEllipse(QRectF(cell).adjusted(inset, inset, -inset, -inset));
            }
        }
    }
    return image;
}

QString svgRect(const QRect &r, const QColor &c, int radius = 0)
{
    QString rounded = radius > 0 ? QStringLiteral(" rx=\"%1\"").arg(radius) : QString();
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5 fill=\"%6\"/>\n")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(rounded, c.name());
}

QString drawSvg()
{
    const Layout l = layoutFor(SvgSize);
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << SvgSize << "\" height=\""
        << SvgSize << "\" viewBox=\"0 0 " << SvgSize << ' ' << SvgSize << "\">\n"
        << svgRect(l.card, CardColour, l.radius);
    for (int column = 0; column < Cells; ++column) {
        if (l.header > 0)
            out << svgRect(l.headerRect(column), HeaderColour);
        for (int row = 0; row < Cells; ++row) {
            const QRect cell = l.cellRect(row, column);
            out << svgRect(cell, CellColour);
            if (daubed(row, column)) {
                const QPointF centre = QRectF(cell).center();
                out << "  <circle cx=\"" << centre.x() << "\" cy=\"" << centre.y() << "\" r=\""
                    << l.cell * 3 / 8.0 << "\" fill=\"" << DaubColour.name() << "\"/>\n";
            }
        }
    }
    out << "</svg>\n";
    return svg;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

// The pixels of the PNGs as the program holds its icon: each picture read
// back from its file, as Qt reads a PNG, and premultiplied, as Qt keeps a
// pixmap's pixels, so the game makes its pixmaps of them without a
// conversion or a copy and hands each window exactly what that file holds.
QByteArray iconSource(const QStringList &pngs)
{
    QByteArray out = "// Drawn by generate_icon at build time.\n#include \"WindowIcon.h\"\n\n"
                     "namespace {\n";
    QByteArray pictures;
    for (int i = 0; i < pngs.size(); ++i) {
        QImageReader reader(pngs[i], "png");
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height())
            return {};
        const QByteArray name = "Pixels" + QByteArray::number(i);
        out += "const std::uint32_t " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out += (x % 8 == 0 ? "\n    0x" : " 0x") + QByteArray::number(row[x], 16) + "u,";
        }
        out += "\n};\n";
        pictures += "    {" + QByteArray::number(image.width()) + ", " + name + "},\n";
    }
    return out + "const IconPicture Pictures[] = {\n" + pictures
           + "};\n} // namespace\n\nconst std::span<const IconPicture> WindowIcon(Pictures);\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // Only shapes are drawn, no text, so no display or platform plugin is needed.
    QCoreApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == u"--source") {
        const QByteArray source = iconSource(args.mid(3));
        if (source.isEmpty() || !writeFile(args[2], source)) {
            std::fprintf(stderr, "generate_icon: cannot write %s from the icon's PNGs\n",
                         qPrintable(args[2]));
            return 1;
        }
        return 0;
    }
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: generate_icon OUTDIR ID SIZE...\n"
                             "       generate_icon --source FILE PNG...\n");
        return 2;
    }
    const QDir out(args[1]);
    const QString id = args[2];

    for (const QString &arg : args.mid(3)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size < 16) {
            std::fprintf(stderr, "generate_icon: bad size %s\n", qPrintable(arg));
            return 2;
        }
        const QString path = out.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(id));
        if (!QDir().mkpath(QFileInfo(path).path()) || !drawPng(size).save(path, "PNG", 0)) {
            std::fprintf(stderr, "generate_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString svgPath = out.filePath(QStringLiteral("scalable/apps/%1.svg").arg(id));
    if (!writeFile(svgPath, drawSvg().toUtf8())) {
        std::fprintf(stderr, "generate_icon: cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    return 0;
}
