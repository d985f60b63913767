/** @file areamask.h The area mask file: area shapes, rectangles and status boxes, and the map hit test. */
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <string>

#include "state/areadef.h"

constexpr const char* AreaMaskFileName = "talveron.amf";
constexpr int AreaMaskFileHeaderBytes = 4;     // version, record count
constexpr int AreaMaskRecordHeaderBytes = 43;  // followed by the record's mask bits
constexpr int MapPixelsWide = 638;             // the map every rectangle and status box lies on
constexpr int MapPixelsHigh = 378;

// Results of ReadAreaMasks.
enum AreaMaskResult : int16_t {
    MaskReadOk = 0,
    MaskNoAreas = 1,  // no scenario loaded; the file is not opened
    MaskCannotOpen = 2,
    MaskShortHeader = 3,
    MaskBadVersion = 4,
    MaskWrongCount = 5,   // the record count differs from NumAreas
    MaskShortRecord = 6,  // an area record header is short
    MaskNoMemory = 7,   // also a negative byte count
    MaskShortBits = 8,  // fewer mask bytes than the file says, or than width and height need
    MaskBitmapFailed = 9,  // also a mask that does not fill its rectangle, or geometry off the map
};

// Record k of the file describes area AreaFileOrder[k] (k = 1..85).
extern const int16_t AreaFileOrder[MaxAreas + 1];

// Reads the file and sets MaskRect, InvalRect, MaskWidth, MaskHeight,
// MaskBytes, BoxX and BoxY of every area, with its mask. On codes 6..9 the
// areas read before keep their new geometry, the rest keep what they had.
int16_t ReadAreaMasks(const std::string& path);

constexpr int StatusBoxWidth = 10, StatusBoxHeight = 14;  // at (BoxX, BoxY) of its area

// The area under a map point, or 0: the first area in index order whose
// rectangle (right and bottom inclusive) and mask hold the point. A point on
// no area's shape selects the area whose status box holds it, for the boxes
// that sit on the sea beside a small area.
int16_t FindArea(QPoint point);

// The mask of an area, 1 bit per pixel with colour 0 black and 1 white (a
// pixel of the area), its top-left at the area's MaskRect corner; a null image
// when the area has none.
const QImage& AreaMask(int area);

// Bytes of mask bits a width and height need: rows padded to 16 bits.
int MaskBitsNeeded(int width, int height);

// What a result code of ReadAreaMasks means, for messages and tools.
const char* AreaMaskResultText(int code);
