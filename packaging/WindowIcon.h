// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PACKAGING_WINDOWICON_H
#define BINGO_PACKAGING_WINDOWICON_H

#include <cstdint>
#include <span>

// The game's icon at one size, as generate_icon drew it at build time:
// Size x Size pixels, row after row, each a premultiplied 0xAARRGGBB word
// (QImage::Format_ARGB32_Premultiplied), as Qt keeps a pixmap's pixels.
struct IconPicture {
    int Size;
    const std::uint32_t *Pixels;
};

// Every size the program carries, in the order the windows give them.
extern const std::span<const IconPicture> WindowIcon;

#endif
