// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_RESOURCES_PICTURES_H
#define BINGO_RESOURCES_PICTURES_H

// How a picture's pixels lie, row after row, each row BytesPerLine long.
enum class PixelFormat {
    Rgb32,  // as QImage::Format_RGB32: one 0xffRRGGBB word a pixel
    Rgb888, // as QImage::Format_RGB888: a red, a green and a blue byte a pixel
};

// A window background as generate_pictures drew it at build time, ready to
// draw.
struct Picture {
    int Width;
    int Height;
    PixelFormat Format;
    int BytesPerLine;
    const char *Pixels;
    unsigned MeanPixel; // 0xffRRGGBB: all the pixels averaged into one
};

extern const Picture ChoosePicture;
extern const Picture PlayPicture;

#endif
