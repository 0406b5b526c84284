#ifndef BINGO_RESOURCES_PICTURES_H
#define BINGO_RESOURCES_PICTURES_H

// A window background as generate_pictures drew it at build time: 32-bit
// pixels laid out as QImage::Format_RGB32, row after row, ready to draw.
struct Picture {
    int Width;
    int Height;
    const char *Pixels;
    unsigned MeanPixel; // 0xffRRGGBB: all the pixels averaged into one
};

extern const Picture ChoosePicture;
extern const Picture PlayPicture;

#endif
