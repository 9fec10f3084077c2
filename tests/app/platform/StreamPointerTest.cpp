#include "Vistrel/platform/linux/portal/StreamPointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace vistrel {
namespace {

QImage plain(QRgb colour) {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(StreamPointer, EachNewPictureIsToldOnceAndAPictureShownAgainKeepsItsSerial) {
    StreamPointer pointer;
    std::vector<std::uint32_t> serials;
    pointer.setPictureListener([&](const InputEventSource::CursorImage& picture) { serials.push_back(picture.serial); });
    const QImage arrow = plain(0xff000000), beam = plain(0xffffffff);
    for (const QImage& shown : {arrow, arrow, beam, arrow, beam, beam}) pointer.setPicture(shown, {});
    EXPECT_EQ(serials, (std::vector<std::uint32_t>{1, 2, 1, 2}));

    pointer.setPosition(QPointF(3, 4), 0);
    EXPECT_EQ(pointer.position(), QPointF(3, 4));
    pointer.reset();
    EXPECT_FALSE(pointer.position());
    pointer.setPictureListener({});
    pointer.setPicture(arrow, {});
    EXPECT_EQ(serials.size(), 4u) << "no listener, nobody told";
}

} // namespace
} // namespace vistrel
