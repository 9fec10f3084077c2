#pragma once

// Reads rectangles of windows and pixmaps of depth 24 or 32 as RGB32 pictures: through a MIT-SHM
// segment when the server offers it (no copy through the socket), else with plain GetImage.

#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include <QImage>
#include <QRect>

#include <cstdint>

namespace vistrel {

class XcbImageReader {
public:
    // Throws UserFacingError when the server's pixel layout for `depth` is not 32 bits per pixel
    // in the host's byte order.
    XcbImageReader(XcbConnection& connection, std::uint8_t depth);
    ~XcbImageReader();
    XcbImageReader(const XcbImageReader&) = delete;
    XcbImageReader& operator=(const XcbImageReader&) = delete;

    // `rect` of `drawable`, wrapping the reader's own memory: valid until the next read. A null
    // picture when the server refused (lastError() says why, an X error code).
    QImage read(xcb_drawable_t drawable, const QRect& rect);
    std::uint8_t lastError() const { return lastError_; }
    bool usesSharedMemory() const { return shared_; }

private:
    bool ensureSegment(std::size_t bytes);
    void releaseSegment();

    XcbConnection& connection_;
    bool shared_ = false;
    std::uint32_t segment_ = 0;
    int shmID_ = -1;
    void* memory_ = nullptr;
    std::size_t capacity_ = 0;
    XcbReply<xcb_get_image_reply_t> plainReply_;
    std::uint8_t lastError_ = 0;
};

} // namespace vistrel
