#include "Vistrel/platform/linux/x11/XcbImageReader.h"

#include "VistrelCore/support/UserFacingError.h"

#include <QSysInfo>

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace vistrel {

namespace {

bool layoutFits(const xcb_setup_t* setup, std::uint8_t depth) {
    const bool hostLittle = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != hostLittle) return false;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) return f.data->bits_per_pixel == 32;
    return false;
}

} // namespace

XcbImageReader::XcbImageReader(XcbConnection& connection, std::uint8_t depth) : connection_(connection) {
    if ((depth != 24 && depth != 32) || !layoutFits(xcb_get_setup(connection.get()), depth))
        throw UserFacingError(XcbImageReader::tr("The screen's pixel format can't be recorded."));
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection.get(), &xcb_shm_id);
    if (extension && extension->present) {
        const XcbReply<xcb_shm_query_version_reply_t> version(
            xcb_shm_query_version_reply(connection.get(), xcb_shm_query_version(connection.get()), nullptr));
        shared_ = version != nullptr;
    }
}

XcbImageReader::~XcbImageReader() {
    for (const auto& [pixels, segment] : pictureSegments_) xcb_shm_detach(connection_.get(), segment->id);
    releaseSegment();
}

XcbImageReader::PictureSegment::~PictureSegment() { shmdt(memory); }

void XcbImageReader::releaseSegment() {
    if (!memory_) return;
    xcb_shm_detach(connection_.get(), segment_);
    xcb_flush(connection_.get());
    shmdt(memory_);
    memory_ = nullptr;
    capacity_ = 0;
}

namespace {

struct Attached {
    std::uint32_t segment = 0;
    void* memory = nullptr;
};

// A new segment of `bytes`, mapped here and attached to the server.
std::optional<Attached> attachSegment(xcb_connection_t* c, std::size_t bytes) {
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return std::nullopt;
    void* memory = shmat(id, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return std::nullopt;
    }
    const std::uint32_t segment = xcb_generate_id(c);
    const XcbReply<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_shm_attach_checked(c, segment, std::uint32_t(id), 0)));
    // Marked for removal at once: it goes away when both sides have detached, even after a crash.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        shmdt(memory);
        return std::nullopt;
    }
    return Attached{segment, memory};
}

} // namespace

bool XcbImageReader::ensureSegment(std::size_t bytes) {
    if (memory_ && capacity_ >= bytes) return true;
    releaseSegment();
    const std::optional<Attached> attached = attachSegment(connection_.get(), bytes);
    if (!attached) return false;
    segment_ = attached->segment;
    memory_ = attached->memory;
    capacity_ = bytes;
    return true;
}

QImage XcbImageReader::sharedPicture(const QSize& size) {
    const std::size_t bytes = std::size_t(std::max(1, size.width())) * std::size_t(std::max(1, size.height())) * 4;
    const std::optional<Attached> attached = shared_ ? attachSegment(connection_.get(), bytes) : std::nullopt;
    if (!attached) return QImage(size, QImage::Format_RGB32);
    auto segment = std::make_shared<PictureSegment>();
    segment->id = attached->segment;
    segment->memory = attached->memory;
    auto* holder = new std::shared_ptr<PictureSegment>(segment);
    QImage picture(
        static_cast<uchar*>(attached->memory), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32,
        [](void* held) { delete static_cast<std::shared_ptr<PictureSegment>*>(held); }, holder);
    pictureSegments_[picture.constBits()] = std::move(segment);
    return picture;
}

bool XcbImageReader::readShared(xcb_drawable_t drawable, const QRect& rect, std::uint32_t segment) {
    xcb_connection_t* c = connection_.get();
    xcb_generic_error_t* rawError = nullptr;
    const XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, drawable, std::int16_t(rect.x()), std::int16_t(rect.y()), std::uint16_t(rect.width()),
                          std::uint16_t(rect.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0),
        &rawError));
    const XcbReply<xcb_generic_error_t> error(rawError);
    if (!reply) lastError_ = error ? error->error_code : 0xff;
    return reply != nullptr;
}

bool XcbImageReader::readInto(xcb_drawable_t drawable, const QRect& rect, QImage& picture) {
    lastError_ = 0;
    const auto segment = pictureSegments_.find(picture.constBits());
    if (segment != pictureSegments_.end() && picture.size() == rect.size() &&
        picture.bytesPerLine() == rect.width() * 4)
        return readShared(drawable, rect, segment->second->id);
    const QImage shown = read(drawable, rect);
    if (shown.isNull()) return false;
    std::memcpy(picture.bits(), shown.constBits(), std::size_t(shown.sizeInBytes()));
    return true;
}

QImage XcbImageReader::read(xcb_drawable_t drawable, const QRect& rect) {
    lastError_ = 0;
    if (rect.isEmpty()) return {};
    xcb_connection_t* c = connection_.get();
    const std::size_t bytes = std::size_t(rect.width()) * std::size_t(rect.height()) * 4;
    if (shared_ && ensureSegment(bytes)) {
        if (!readShared(drawable, rect, segment_)) return {};
        return QImage(static_cast<const uchar*>(memory_), rect.width(), rect.height(), rect.width() * 4,
                      QImage::Format_RGB32);
    }
    xcb_generic_error_t* rawError = nullptr;
    plainReply_.reset(xcb_get_image_reply(c,
                                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, std::int16_t(rect.x()),
                                                        std::int16_t(rect.y()), std::uint16_t(rect.width()),
                                                        std::uint16_t(rect.height()), ~0u),
                                          &rawError));
    const XcbReply<xcb_generic_error_t> error(rawError);
    if (!plainReply_ || std::size_t(xcb_get_image_data_length(plainReply_.get())) < bytes) {
        lastError_ = error ? error->error_code : 0xff;
        return {};
    }
    return QImage(xcb_get_image_data(plainReply_.get()), rect.width(), rect.height(), rect.width() * 4,
                  QImage::Format_RGB32);
}

} // namespace vistrel
