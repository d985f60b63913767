/** @file areamask.cpp Reading the area mask file into per-area bitmaps, and the map hit test. */
#include "state/areamask.h"

#include <QFile>
#include <QString>
#include <array>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

const int16_t AreaFileOrder[MaxAreas + 1] = {
    0,  5,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 36, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
    58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 78, 76, 77, 79, 80, 81, 83, 84, 82, 85};

namespace {

// Offsets of the fields the program reads in a record header.
constexpr int RecLeft = 22, RecTop = 24, RecRight = 26, RecBottom = 28, RecBoxX = 30, RecBoxY = 32;
constexpr int RecWidth = 35, RecHeight = 37, RecBytes = 39;

// The masks this run created, by area. The record's MaskBitmap field holds
// no handle: what a file put there means nothing.
std::array<QImage, MaxAreas + 1> masks;
bool releaseHookSet = false;

void ReleaseMasks() {
    for (QImage& mask : masks) mask = QImage();
}

int16_t ReadInt16(const uint8_t* bytes) { return static_cast<int16_t>(bytes[0] | (bytes[1] << 8)); }

bool ReadExactly(QFile& file, void* dest, qint64 count) { return file.read(static_cast<char*>(dest), count) == count; }

void SetGeometry(AreaRecord& area, const uint8_t* header) {
    int16_t left = ReadInt16(header + RecLeft), top = ReadInt16(header + RecTop);
    int16_t right = ReadInt16(header + RecRight), bottom = ReadInt16(header + RecBottom);
    area.MaskRect[0] = left;
    area.MaskRect[1] = top;
    area.MaskRect[2] = right;
    area.MaskRect[3] = bottom;
    area.InvalRect[0] = left;
    area.InvalRect[1] = top;
    area.InvalRect[2] = static_cast<int16_t>(right + 1);
    area.InvalRect[3] = static_cast<int16_t>(bottom + 1);
    area.BoxX = static_cast<int16_t>(left + ReadInt16(header + RecBoxX));
    area.BoxY = static_cast<int16_t>(top + ReadInt16(header + RecBoxY));
    area.MaskWidth = ReadInt16(header + RecWidth);
    area.MaskHeight = ReadInt16(header + RecHeight);
    area.MaskBytes = ReadInt16(header + RecBytes);
    area.MaskBitmap = 0;
}

// The mask fills its rectangle exactly, and rectangle and status box lie on
// the map, so nothing drawn for the area reaches outside it.
bool GeometryFits(const AreaRecord& area) {
    const int left = area.MaskRect[0], top = area.MaskRect[1], right = area.MaskRect[2], bottom = area.MaskRect[3];
    const int width = area.MaskWidth, height = area.MaskHeight;
    return width > 0 && height > 0 && right - left + 1 == width && bottom - top + 1 == height && left >= 0 &&
           top >= 0 && right < MapPixelsWide && bottom < MapPixelsHigh && area.BoxX >= 0 && area.BoxY >= 0 &&
           area.BoxX + StatusBoxWidth <= MapPixelsWide && area.BoxY + StatusBoxHeight <= MapPixelsHigh;
}

// A 1-bit image from rows padded to 16 bits; Qt pads its rows to 32 bits, so
// the rows are copied one by one.
QImage MaskFromBits(const std::vector<uint8_t>& bits, int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    if (image.isNull()) return image;
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const int fileRowBytes = MaskBitsNeeded(width, 1);
    const int usedRowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bits.data() + static_cast<std::size_t>(y) * fileRowBytes, usedRowBytes);
    return image;
}

int16_t ReadRecord(QFile& file, int area) {
    uint8_t header[AreaMaskRecordHeaderBytes];
    if (!ReadExactly(file, header, AreaMaskRecordHeaderBytes)) return MaskShortRecord;
    AreaRecord& record = Areas[area];
    SetGeometry(record, header);
    masks[area] = QImage();  // the old shape no longer fits the new geometry
    const int width = record.MaskWidth, height = record.MaskHeight, count = record.MaskBytes;
    if (count < 0) return MaskNoMemory;  // no block of that size can be had
    std::vector<uint8_t> bits;
    try {
        bits.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return MaskNoMemory;
    }
    if (!ReadExactly(file, bits.data(), count)) return MaskShortBits;
    if (!GeometryFits(record)) return MaskBitmapFailed;
    if (count < MaskBitsNeeded(width, height)) return MaskShortBits;  // never read past the bits there are
    masks[area] = MaskFromBits(bits, width, height);
    return masks[area].isNull() ? MaskBitmapFailed : MaskReadOk;
}

}  // namespace

int MaskBitsNeeded(int width, int height) { return (width + 15) / 16 * 2 * height; }

int16_t ReadAreaMasks(const std::string& path) {
    if (NumAreas <= 0 || NumAreas > MaxAreas || !Areas) return MaskNoAreas;
    if (!releaseHookSet) {
        SetMaskReleaseHook(ReleaseMasks);
        releaseHookSet = true;
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return MaskCannotOpen;
    uint8_t header[AreaMaskFileHeaderBytes];
    if (!ReadExactly(file, header, AreaMaskFileHeaderBytes)) return MaskShortHeader;
    const int16_t version = ReadInt16(header), count = ReadInt16(header + 2);
    if (version != 1 && version != 2) return MaskBadVersion;
    if (count != NumAreas) return MaskWrongCount;
    for (int k = 1; k <= NumAreas; ++k) {
        int16_t result = ReadRecord(file, AreaFileOrder[k]);
        if (result != MaskReadOk) return result;
    }
    return MaskReadOk;
}

int16_t FindArea(QPoint point) {
    if (!Areas) return 0;
    const int count = NumAreas < MaxAreas ? NumAreas : MaxAreas;
    for (int i = 1; i <= count; ++i) {
        const AreaRecord& area = Areas[i];
        if (point.x() < area.MaskRect[0] || point.x() > area.MaskRect[2] || point.y() < area.MaskRect[1] ||
            point.y() > area.MaskRect[3])
            continue;
        const QImage& mask = masks[i];
        const QPoint inMask(point.x() - area.MaskRect[0], point.y() - area.MaskRect[1]);
        if (mask.valid(inMask) && mask.pixelIndex(inMask) == 1) return static_cast<int16_t>(i);
    }
    // Players click the box of an area too small to hold it; a box inside its
    // area lies wholly on the mask, so only boxes off their shapes get here.
    for (int i = 1; i <= count; ++i) {
        const AreaRecord& area = Areas[i];
        if (point.x() >= area.BoxX && point.x() < area.BoxX + StatusBoxWidth && point.y() >= area.BoxY &&
            point.y() < area.BoxY + StatusBoxHeight)
            return static_cast<int16_t>(i);
    }
    return 0;
}

const QImage& AreaMask(int area) {
    static const QImage none;
    return area >= 0 && area <= MaxAreas ? masks[area] : none;
}

const char* AreaMaskResultText(int code) {
    static const char* const texts[] = {
        "all areas read",                                     // 0
        "no scenario is loaded",                              // 1
        "the file cannot be opened",                          // 2
        "fewer than 4 header bytes",                          // 3
        "the version is neither 1 nor 2",                     // 4
        "the record count differs from the number of areas",  // 5
        "an area record header is short",                     // 6
        "no memory for an area's mask bits",                  // 7
        "an area's mask bits are short",                      // 8
        "creating the bitmap of an area failed",              // 9
    };
    const int index = code;
    return index >= 0 && index < int(std::size(texts)) ? texts[index] : "unknown result";
}
