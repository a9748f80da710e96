// SPDX-License-Identifier: GPL-3.0-or-later
// Picture bytes decoded the ways the program decodes them: an event's picture field (told by its
// first bytes), a group's icon and the background picture (as a bitmap, a JPEG and a PNG, laid on
// white). A picture that decodes is then reduced as the picture import reduces a large one.
// Nothing but a null picture may come of bytes that hold none.
#include "FuzzSupport.h"

#include "common/PictureDecode.h"
#include "display/TtlEventList.h"
#include "editing/ImageImport.h"
#include "editing/PictureField.h"

#include <QImage>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const QImage field = ReadPictureField(bytes);
    VZ_FUZZ_CHECK(field.isNull() || DetectPicture(bytes).Kind != TPictureKind::None);
    const QImage icon = DecodeIconPicture(bytes);
    for (const char* kind : {"BMP", "JPEG", "PNG"}) {
        const QImage decoded = DecodePicture(bytes, kind);
        VZ_FUZZ_CHECK(OnWhite(decoded).size() == decoded.size());
    }
    for (const QImage* image : {&field, &icon}) {
        if (image->isNull())
            continue;
        const int width = std::min(image->width(), 48);
        const int height = std::max(1, int(qint64(width) * image->height() / image->width()));
        const QImage reduced = ResampleBilinear(*image, width, height);
        VZ_FUZZ_CHECK(reduced.size() == QSize(width, height));
    }
    return 0;
}
