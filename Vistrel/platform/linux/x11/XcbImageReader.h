#pragma once

// Reads rectangles of windows and pixmaps of depth 24 or 32 as RGB32 pictures: through a MIT-SHM
// segment when the server offers it (no copy through the socket), else with plain GetImage.
// Pictures made by sharedPicture() live in segments of their own, so the server writes a frame
// straight into the picture that goes on to the encoder (an 8 MB copy less per frame at 1080p).

#include "Vistrel/platform/linux/x11/XcbConnection.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <map>
#include <memory>

namespace vistrel {

class XcbImageReader {
    Q_DECLARE_TR_FUNCTIONS(XcbImageReader)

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
    // `rect` of `drawable` into `picture`, of the rectangle's size and held by the caller alone:
    // written by the server itself when sharedPicture() made it, else read and copied. False (and
    // lastError()) when the server refused.
    bool readInto(xcb_drawable_t drawable, const QRect& rect, QImage& picture);
    // An RGB32 picture of `size` in a segment of its own attached to the server, its pixels
    // whatever they were; a plain picture when the server or the system has no shared memory
    // for it. It stays valid after the reader is gone.
    QImage sharedPicture(const QSize& size);
    std::uint8_t lastError() const { return lastError_; }
    bool usesSharedMemory() const { return shared_; }

private:
    bool ensureSegment(std::size_t bytes);
    void releaseSegment();
    // Reads into `segment` at its start; false with lastError_ set when the server refused.
    bool readShared(xcb_drawable_t drawable, const QRect& rect, std::uint32_t segment);

    XcbConnection& connection_;
    bool shared_ = false;
    std::uint32_t segment_ = 0;
    void* memory_ = nullptr;
    std::size_t capacity_ = 0;
    // A segment of sharedPicture(), unmapped once the reader and its picture have both let go:
    // while the reader lives, no other memory can take its address.
    struct PictureSegment {
        std::uint32_t id = 0;
        void* memory = nullptr;
        ~PictureSegment();
    };
    std::map<const uchar*, std::shared_ptr<PictureSegment>> pictureSegments_;
    XcbReply<xcb_get_image_reply_t> plainReply_;
    std::uint8_t lastError_ = 0;
};

} // namespace vistrel
