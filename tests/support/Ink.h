// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_INK_H
#define BINGO_TESTS_INK_H

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

// What a window shows, read from its pixels: where a text's ink lies and how
// well it stands out from what is drawn behind it.

inline QImage Grab(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
inline double Luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

inline double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of an area that differ between two pictures of it, one with a
// text drawn and one without: the text's ink.
struct Ink {
    QRect box;             // the ink's bounding box, empty when there is none
    QList<int> columnRuns; // left edge of each run of columns holding ink
    double contrast = 0.0; // of the strongest ink pixel against what lies behind it
    QRgb strongest = 0;    // that pixel
    QRgb behind = 0;       // and what lies behind it
};

inline bool Inked(QRgb shown, QRgb blank)
{
    enum { Threshold = 48 }; // per channel, out of 255
    return std::abs(qRed(shown) - qRed(blank)) > Threshold
           || std::abs(qGreen(shown) - qGreen(blank)) > Threshold
           || std::abs(qBlue(shown) - qBlue(blank)) > Threshold;
}

inline Ink InkBetween(const QImage &shown, const QImage &blank, const QRect &area)
{
    Ink ink;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool column = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb s = shown.pixel(x, y);
            const QRgb b = blank.pixel(x, y);
            if (!Inked(s, b))
                continue;
            column = true;
            ink.box |= QRect(x, y, 1, 1);
            const double contrast = Contrast(s, b);
            if (contrast > ink.contrast) {
                ink.contrast = contrast;
                ink.strongest = s;
                ink.behind = b;
            }
        }
        if (column && !inRun)
            ink.columnRuns.append(x);
        inRun = column;
    }
    return ink;
}

// The ink of a text drawn whole, with nothing to clip it, in the given
// colours: what a control should show of it.
inline Ink WholeTextInk(const QFont &font, const QString &text, const QColor &ink,
                        const QColor &background)
{
    QImage blank(400, 100, QImage::Format_RGB32);
    blank.fill(background);
    QImage shown = blank;
    QPainter painter(&shown);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(shown.rect(), Qt::AlignCenter, text);
    painter.end();
    return InkBetween(shown, blank, shown.rect());
}

// The ink shows all of the text when it is as large as the text drawn whole
// in the same colours, give or take a pixel of smoothing.
inline bool ShowsWhole(const Ink &ink, const QFont &font, const QString &text)
{
    const Ink whole = WholeTextInk(font, text, QColor(ink.strongest), QColor(ink.behind));
    return !ink.box.isEmpty() && ink.box.width() >= whole.box.width() - 1
           && ink.box.height() >= whole.box.height() - 1;
}

// The commonest colour of an area: the background a text is drawn on.
inline QRgb CommonestColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return commonest;
}

#endif
