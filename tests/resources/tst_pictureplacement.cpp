// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Where the build put the two window backgrounds in the program file. The
// kernel maps the program in blocks of the page cache (up to 2 MiB, each on a
// boundary of its size), so a block holding pixels of both pictures would
// bring the play window's picture into memory when the chooser is drawn.
#include "Pictures.h"

#include <QFile>
#include <QTest>

#include <cstdint>
#include <optional>

namespace {

constexpr std::uint64_t LargestBlock = 2u << 20;

struct Placement {
    std::uint64_t FirstByte; // offsets in the file the bytes are mapped from
    std::uint64_t LastByte;
    QByteArray Permissions;
    QByteArray File;
};

// Where the bytes [begin, end) of this process come from, read from
// /proc/self/maps; empty when they do not lie in one mapping of a file.
std::optional<Placement> PlacementOf(const void *begin, std::size_t size)
{
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    const auto last = first + size - 1;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6)
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        bool ok = false;
        const auto start = range.value(0).toULongLong(&ok, 16);
        const auto end = range.value(1).toULongLong(nullptr, 16);
        const auto offset = fields[2].toULongLong(nullptr, 16);
        if (!ok || first < start || first >= end)
            continue;
        if (last >= end)
            return std::nullopt;
        return Placement{offset + (first - start), offset + (last - start), fields[1], fields[5]};
    }
    return std::nullopt;
}

std::size_t Bytes(const Picture &picture)
{
    return std::size_t(picture.BytesPerLine) * std::size_t(picture.Height);
}

} // namespace

class tst_PicturePlacement : public QObject {
    Q_OBJECT
private slots:
    void picturesLieReadOnlyInTheProgramFile_data();
    void picturesLieReadOnlyInTheProgramFile();
    void noBlockOfTheFileHoldsBothPictures();
};

void tst_PicturePlacement::picturesLieReadOnlyInTheProgramFile_data()
{
    QTest::addColumn<const Picture *>("picture");
    QTest::newRow("chooser") << &ChoosePicture;
    QTest::newRow("play window") << &PlayPicture;
}

// A hidden window hands its picture's pages back to the system and has them
// read again from the file: that is only sound for pages nothing can write.
void tst_PicturePlacement::picturesLieReadOnlyInTheProgramFile()
{
    QFETCH(const Picture *, picture);
    const auto placement = PlacementOf(picture->Pixels, Bytes(*picture));
    QVERIFY2(placement, "the pixels do not lie in one mapping of a file");
    QCOMPARE(placement->Permissions.left(2), QByteArray("r-"));
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toLocal8Bit(), placement->File);
}

void tst_PicturePlacement::noBlockOfTheFileHoldsBothPictures()
{
    const auto choose = PlacementOf(ChoosePicture.Pixels, Bytes(ChoosePicture));
    const auto play = PlacementOf(PlayPicture.Pixels, Bytes(PlayPicture));
    QVERIFY(choose && play);
    const auto chooseFirst = choose->FirstByte / LargestBlock;
    const auto chooseLast = choose->LastByte / LargestBlock;
    const auto playFirst = play->FirstByte / LargestBlock;
    const auto playLast = play->LastByte / LargestBlock;
    QVERIFY2(chooseLast < playFirst || playLast < chooseFirst,
             qPrintable(QStringLiteral(
                            "chooser's pixels at 0x%1-0x%2, play window's at 0x%3-0x%4 of the file")
                            .arg(choose->FirstByte, 0, 16)
                            .arg(choose->LastByte, 0, 16)
                            .arg(play->FirstByte, 0, 16)
                            .arg(play->LastByte, 0, 16)));
}

QTEST_APPLESS_MAIN(tst_PicturePlacement)
#include "tst_pictureplacement.moc"
