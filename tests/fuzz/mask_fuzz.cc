/** @file mask_fuzz.cc Coverage-guided fuzz target: the area mask reader and the hit test on what it read. */
#include <QImage>
#include <QPoint>

#include "fuzz_common.h"
#include "state/areamask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AllocGlobalData();  // also frees the masks of the last input
    NumAreas = MaxAreas;
    ReadAreaMasks(fuzz::InputFile(data, size));
    long sum = 0;
    for (int a = 1; a <= MaxAreas; ++a) {
        const QImage& mask = AreaMask(a);
        if (mask.isNull()) continue;
        const AreaRecord& area = Areas[a];
        // The corners of the rectangle and of the mask, and just outside them.
        for (int dx : {-1, 0}) {
            sum += FindArea(QPoint(area.MaskRect[0] + dx, area.MaskRect[1] + dx));
            sum += FindArea(QPoint(area.MaskRect[2] - dx, area.MaskRect[3] - dx));
        }
        sum += mask.pixelIndex(mask.width() - 1, mask.height() - 1) + mask.pixelIndex(0, 0);
    }
    fuzz::sink = sum;
    return 0;
}
