#include "tests/support/PipeWireFrameSource.h"

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>

#include <QThread>

#include <cstring>
#include <mutex>
#include <stdexcept>

#include <sys/mman.h>
#include <unistd.h>

namespace vistrel {
namespace {

constexpr int kCursorSide = 64;
constexpr std::size_t kCursorMetaSize =
    sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + std::size_t(kCursorSide) * kCursorSide * 4;

} // namespace

struct PipeWireFrameSource::State {
    QSize size;
    int frameRate = 30;
    Memory memory = Memory::shared;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_source* timer = nullptr;
    spa_hook listener{};

    mutable std::mutex mutex;
    QImage picture;
    std::optional<std::chrono::steady_clock::time_point> drawn;
    std::optional<QPoint> cursor;
    QImage cursorPicture;
    QPoint hotspot;
    bool cursorPictureFresh = false;
    int sent = 0;
    std::uint32_t cursorID = 1;

    static void onParamChanged(void* data, std::uint32_t id, const spa_pod* param) {
        auto* self = static_cast<State*>(data);
        if (!param || id != SPA_PARAM_Format) return;
        std::uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
        const int stride = self->size.width() * 4;
        const spa_pod* params[3];
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
            SPA_POD_Int(stride * self->size.height()), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(stride),
            SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int(self->memory == Memory::dmaBuf ? (1 << SPA_DATA_DmaBuf)
                                                                    : (1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
        params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
            SPA_PARAM_META_size, SPA_POD_Int(int(kCursorMetaSize))));
        params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
            SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
        pw_stream_update_params(self->stream, params, 3);
    }

    void fillCursor(spa_buffer* buffer) {
        auto* meta = static_cast<spa_meta_cursor*>(spa_buffer_find_meta_data(buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
        if (!meta) return;
        if (!cursor) {
            meta->id = 0; // off the stream
            return;
        }
        meta->id = cursorID;
        meta->flags = 0;
        meta->position.x = cursor->x();
        meta->position.y = cursor->y();
        meta->hotspot.x = hotspot.x();
        meta->hotspot.y = hotspot.y();
        meta->bitmap_offset = 0;
        if (!cursorPictureFresh || cursorPicture.isNull()) return;
        cursorPictureFresh = false;
        meta->bitmap_offset = sizeof(spa_meta_cursor);
        auto* bitmap = SPA_PTROFF(meta, meta->bitmap_offset, spa_meta_bitmap);
        const QImage image = cursorPicture.convertToFormat(QImage::Format_ARGB32)
                                 .copy(0, 0, std::min(kCursorSide, cursorPicture.width()), std::min(kCursorSide, cursorPicture.height()));
        bitmap->format = SPA_VIDEO_FORMAT_BGRA;
        bitmap->size.width = std::uint32_t(image.width());
        bitmap->size.height = std::uint32_t(image.height());
        bitmap->stride = image.width() * 4;
        bitmap->offset = sizeof(spa_meta_bitmap);
        auto* pixels = SPA_PTROFF(bitmap, bitmap->offset, std::uint8_t);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(pixels + std::size_t(y) * bitmap->stride, image.constScanLine(y), std::size_t(bitmap->stride));
    }

    // The buffers of the DMA-BUF mode: a memfd each, mapped here for writing only.
    static void onAddBuffer(void* data, pw_buffer* buffer) {
        auto* self = static_cast<State*>(data);
        spa_data& plane = buffer->buffer->datas[0];
        if (!(plane.type & (1u << SPA_DATA_DmaBuf))) return;
        const std::size_t size = std::size_t(self->size.width()) * 4 * std::size_t(self->size.height());
        const int fd = ::memfd_create("rig-dmabuf", MFD_CLOEXEC);
        if (fd < 0 || ::ftruncate(fd, off_t(size)) < 0) return;
        void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (mapped == MAP_FAILED) {
            ::close(fd);
            return;
        }
        plane.type = SPA_DATA_DmaBuf;
        plane.flags = SPA_DATA_FLAG_READWRITE;
        plane.fd = fd;
        plane.mapoffset = 0;
        plane.maxsize = std::uint32_t(size);
        plane.data = mapped;
    }

    static void onRemoveBuffer(void*, pw_buffer* buffer) {
        spa_data& plane = buffer->buffer->datas[0];
        if (plane.type != SPA_DATA_DmaBuf || !plane.data) return;
        ::munmap(plane.data, plane.maxsize);
        ::close(int(plane.fd));
        plane.data = nullptr;
        plane.fd = -1;
    }

    static void onProcess(void* data) {
        auto* self = static_cast<State*>(data);
        pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream);
        if (!buffer) return;
        spa_buffer* spa = buffer->buffer;
        spa_data& plane = spa->datas[0];
        const int stride = self->size.width() * 4;
        {
            const std::lock_guard lock(self->mutex);
            if (plane.data && !self->picture.isNull()) {
                for (int y = 0; y < self->size.height(); ++y)
                    std::memcpy(static_cast<std::uint8_t*>(plane.data) + std::size_t(y) * stride, self->picture.constScanLine(y),
                                std::size_t(stride));
            }
            self->fillCursor(spa);
            if (auto* header = static_cast<spa_meta_header*>(
                    spa_buffer_find_meta_data(spa, SPA_META_Header, sizeof(spa_meta_header)))) {
                const auto drawn = self->drawn.value_or(std::chrono::steady_clock::now());
                *header = spa_meta_header{};
                header->pts = std::chrono::duration_cast<std::chrono::nanoseconds>(drawn.time_since_epoch()).count();
                header->seq = std::uint64_t(self->sent);
            }
            ++self->sent;
        }
        plane.chunk->offset = 0;
        plane.chunk->stride = stride;
        plane.chunk->size = std::uint32_t(stride * self->size.height());
        pw_stream_queue_buffer(self->stream, buffer);
    }

    static void onTimer(void* data, std::uint64_t) {
        auto* self = static_cast<State*>(data);
        pw_stream_trigger_process(self->stream);
    }

    void teardown() {
        if (loop) pw_thread_loop_stop(loop);
        if (timer) pw_loop_destroy_source(pw_thread_loop_get_loop(loop), timer);
        if (stream) pw_stream_destroy(stream);
        if (core) pw_core_disconnect(core);
        if (context) pw_context_destroy(context);
        if (loop) pw_thread_loop_destroy(loop);
        timer = nullptr, stream = nullptr, core = nullptr, context = nullptr, loop = nullptr;
    }
};

PipeWireFrameSource::PipeWireFrameSource(QSize size, int frameRate, Memory memory) : state_(std::make_unique<State>()) {
    pw_init(nullptr, nullptr);
    State& s = *state_;
    s.size = size;
    s.frameRate = frameRate;
    s.memory = memory;
    s.picture = QImage(size, QImage::Format_RGB32);
    s.picture.fill(Qt::black);
    s.loop = pw_thread_loop_new(threadName, nullptr);
    s.context = pw_context_new(pw_thread_loop_get_loop(s.loop), nullptr, 0);
    pw_thread_loop_start(s.loop);
    pw_thread_loop_lock(s.loop);
    s.core = pw_context_connect(s.context, nullptr, 0);
    if (!s.core) {
        pw_thread_loop_unlock(s.loop);
        s.teardown();
        throw std::runtime_error("frame source: no PipeWire daemon in XDG_RUNTIME_DIR");
    }
    s.stream = pw_stream_new(s.core, "rig-screen",
                             pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_MEDIA_TYPE, "Video",
                                               PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    static const pw_stream_events events = [] {
        pw_stream_events e{};
        e.version = PW_VERSION_STREAM_EVENTS;
        e.param_changed = &State::onParamChanged;
        e.process = &State::onProcess;
        e.add_buffer = &State::onAddBuffer;
        e.remove_buffer = &State::onRemoveBuffer;
        return e;
    }();
    pw_stream_add_listener(s.stream, &s.listener, &events, &s);
    std::uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_rectangle rect = SPA_RECTANGLE(std::uint32_t(size.width()), std::uint32_t(size.height()));
    const spa_fraction rate = SPA_FRACTION(std::uint32_t(frameRate), 1);
    spa_pod_frame frame{};
    spa_pod_builder_push_object(&builder, &frame, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat);
    spa_pod_builder_add(&builder, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
                        SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format, SPA_POD_Id(SPA_VIDEO_FORMAT_BGRx),
                        SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&rect), SPA_FORMAT_VIDEO_framerate,
                        SPA_POD_Fraction(&rate), 0);
    if (memory == Memory::dmaBuf) {
        spa_pod_builder_prop(&builder, SPA_FORMAT_VIDEO_modifier, SPA_POD_PROP_FLAG_MANDATORY);
        spa_pod_builder_long(&builder, 0); // linear
    }
    const spa_pod* params[1] = {static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &frame))};
    // In the DMA-BUF mode the source makes its buffers itself, as a compositor does.
    const auto flags = static_cast<pw_stream_flags>(
        PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS | (memory == Memory::dmaBuf ? PW_STREAM_FLAG_ALLOC_BUFFERS : 0));
    const int connected = pw_stream_connect(s.stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1);
    s.timer = pw_loop_add_timer(pw_thread_loop_get_loop(s.loop), &State::onTimer, &s);
    timespec interval{0, long(1'000'000'000 / frameRate)};
    pw_loop_update_timer(pw_thread_loop_get_loop(s.loop), s.timer, &interval, &interval, false);
    pw_thread_loop_unlock(s.loop);
    if (connected < 0) {
        s.teardown();
        throw std::runtime_error("frame source: the stream could not be connected");
    }
    for (int attempt = 0; attempt < 200 && nodeID() == SPA_ID_INVALID; ++attempt) QThread::msleep(25);
    if (nodeID() == SPA_ID_INVALID) {
        s.teardown();
        throw std::runtime_error("frame source: the daemon gave the stream no node");
    }
}

PipeWireFrameSource::~PipeWireFrameSource() { state_->teardown(); }

std::uint32_t PipeWireFrameSource::nodeID() const {
    pw_thread_loop_lock(state_->loop);
    const std::uint32_t id = pw_stream_get_node_id(state_->stream);
    pw_thread_loop_unlock(state_->loop);
    return id;
}

void PipeWireFrameSource::show(const QImage& picture, std::optional<std::chrono::steady_clock::time_point> drawn) {
    const QImage frame = (picture.size() == state_->size ? picture : picture.scaled(state_->size))
                             .convertToFormat(QImage::Format_RGB32);
    const std::lock_guard lock(state_->mutex);
    state_->picture = frame;
    state_->drawn = drawn;
}

void PipeWireFrameSource::setCursor(std::optional<QPoint> position, const QImage& picture, QPoint hotspot) {
    const std::lock_guard lock(state_->mutex);
    state_->cursor = position;
    state_->hotspot = hotspot;
    if (!picture.isNull() && picture != state_->cursorPicture) {
        state_->cursorPicture = picture;
        state_->cursorPictureFresh = true;
        ++state_->cursorID;
    }
}

int PipeWireFrameSource::framesSent() const {
    const std::lock_guard lock(state_->mutex);
    return state_->sent;
}

} // namespace vistrel
