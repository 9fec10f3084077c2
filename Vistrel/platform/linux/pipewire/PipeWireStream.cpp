#include "Vistrel/platform/linux/pipewire/PipeWireStream.h"

#include "Vistrel/capture/RecordingClock.h"
#include "Vistrel/platform/linux/pipewire/DmaBufPlane.h"
#include "VistrelCore/support/UserFacingError.h"

#include <pipewire/pipewire.h>
#include <spa/debug/types.h>
#include <spa/param/video/format-utils.h>
#include <spa/param/video/type-info.h>
#include <spa/utils/result.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace vistrel {
namespace {

constexpr int kMaxCursorSide = 256;

std::optional<PipeWirePixels> pixelsOf(std::uint32_t format) {
    switch (format) {
    case SPA_VIDEO_FORMAT_BGRx: return PipeWirePixels::bgrx;
    case SPA_VIDEO_FORMAT_BGRA: return PipeWirePixels::bgra;
    case SPA_VIDEO_FORMAT_RGBx: return PipeWirePixels::rgbx;
    case SPA_VIDEO_FORMAT_RGBA: return PipeWirePixels::rgba;
    case SPA_VIDEO_FORMAT_xRGB: return PipeWirePixels::xrgb;
    case SPA_VIDEO_FORMAT_xBGR: return PipeWirePixels::xbgr;
    default: return std::nullopt;
    }
}

constexpr std::size_t cursorMetaSize(int side) {
    return sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap) + std::size_t(side) * std::size_t(side) * 4;
}

void initialisePipeWire() {
    static std::once_flag once;
    std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

// The part of a frame of `size` that `crop` (fractions of the frame) covers; empty for all of it.
QRect cropIn(const QRectF& crop, QSize size) {
    if (crop.isEmpty()) return {};
    const QRect frame(QPoint(0, 0), size);
    return QRectF(crop.x() * size.width(), crop.y() * size.height(), crop.width() * size.width(),
                  crop.height() * size.height())
        .toAlignedRect()
        .intersected(frame);
}

QString lostText() { return PipeWireStream::tr("The screen stream from the desktop ended."); }

// One format the stream takes: packed 32-bit raw video of any size and rate, in shared memory or,
// with `linearDmaBuf`, in graphics memory of the linear layout (a portal that only hands out
// DMA-BUFs offers that and nothing else).
const spa_pod* formatPod(spa_pod_builder* builder, int frameRate, bool linearDmaBuf) {
    const spa_rectangle defaultSize = SPA_RECTANGLE(1920, 1080), minSize = SPA_RECTANGLE(1, 1),
                        maxSize = SPA_RECTANGLE(8192, 8192);
    const spa_fraction defaultRate = SPA_FRACTION(std::uint32_t(frameRate), 1), minRate = SPA_FRACTION(0, 1),
                       maxRate = SPA_FRACTION(360, 1);
    spa_pod_frame frame{};
    spa_pod_builder_push_object(builder, &frame, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat);
    spa_pod_builder_add(builder, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
                        SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
                        SPA_POD_CHOICE_ENUM_Id(7, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                                               SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA, SPA_VIDEO_FORMAT_xRGB,
                                               SPA_VIDEO_FORMAT_xBGR),
                        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defaultSize, &minSize, &maxSize),
                        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defaultRate, &minRate, &maxRate), 0);
    if (linearDmaBuf) {
        // Mandatory: a producer without modifiers matches the shared-memory format instead.
        spa_pod_builder_prop(builder, SPA_FORMAT_VIDEO_modifier, SPA_POD_PROP_FLAG_MANDATORY);
        spa_pod_builder_long(builder, std::int64_t(DmaBufPlane::kLinearModifier));
    }
    return static_cast<const spa_pod*>(spa_pod_builder_pop(builder, &frame));
}

} // namespace

struct PipeWireStream::State {
    int remoteFD = -1;
    std::uint32_t nodeID = 0;
    int frameRate = 30;
    QRectF crop;
    Callbacks callbacks;

    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    QSize size;
    PipeWirePixels pixels = PipeWirePixels::bgrx;
    bool dmaBuf = false;
    bool failed = false;

    ~State() { teardown(); }

    void fail(const QString& why) {
        if (failed) return;
        failed = true;
        if (callbacks.failed) callbacks.failed(why);
    }

    void teardown() {
        if (loop) pw_thread_loop_stop(loop);
        if (stream) pw_stream_destroy(stream);
        if (core) pw_core_disconnect(core);
        if (context) pw_context_destroy(context);
        if (loop) pw_thread_loop_destroy(loop);
        stream = nullptr, core = nullptr, context = nullptr, loop = nullptr;
    }

    static void onCoreError(void* data, std::uint32_t id, int, int res, const char* message) {
        auto* self = static_cast<State*>(data);
        if (id == PW_ID_CORE && res == -EPIPE) self->fail(lostText());
        else if (id == PW_ID_CORE) self->fail(PipeWireStream::tr("PipeWire refused the screen stream: %1").arg(QString::fromUtf8(message)));
    }

    static void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error) {
        auto* self = static_cast<State*>(data);
        if (state == PW_STREAM_STATE_ERROR)
            self->fail(PipeWireStream::tr("The screen stream failed: %1").arg(error ? QString::fromUtf8(error) : PipeWireStream::tr("unknown error")));
        else if (state == PW_STREAM_STATE_UNCONNECTED)
            self->fail(lostText());
    }

    static void onParamChanged(void* data, std::uint32_t id, const spa_pod* param) {
        auto* self = static_cast<State*>(data);
        if (!param || id != SPA_PARAM_Format) return;
        spa_video_info_raw info{};
        if (spa_format_video_raw_parse(param, &info) < 0) return;
        const std::optional<PipeWirePixels> pixels = pixelsOf(info.format);
        if (!pixels) {
            self->fail(PipeWireStream::tr("The desktop offered the screen in a picture format Vistrel can't read."));
            return;
        }
        // A modifier means graphics memory; only its linear layout reads as rows of pixels.
        const bool dmaBuf = (info.flags & SPA_VIDEO_FLAG_MODIFIER) != 0;
        if (dmaBuf && info.modifier != DmaBufPlane::kLinearModifier) {
            self->fail(PipeWireStream::tr("The desktop offered the screen in a graphics memory layout Vistrel can't read."));
            return;
        }
        self->dmaBuf = dmaBuf;
        self->pixels = *pixels;
        // The stream's own size, also when it changes mid-take (a rotated or resized output).
        self->size = QSize(int(info.size.width), int(info.size.height));

        std::uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
        const spa_pod* params[3];
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 16), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int(dmaBuf ? (1 << SPA_DATA_DmaBuf) : (1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
        params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
            SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
        params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
            SPA_PARAM_META_size,
            SPA_POD_CHOICE_RANGE_Int(int(cursorMetaSize(64)), int(cursorMetaSize(1)), int(cursorMetaSize(kMaxCursorSide)))));
        pw_stream_update_params(self->stream, params, 3);
    }

    void readCursor(spa_buffer* buffer, double host) {
        if (!callbacks.cursor) return;
        auto* meta = static_cast<spa_meta_cursor*>(spa_buffer_find_meta_data(buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
        if (!meta) return;
        StreamCursor cursor;
        cursor.visible = spa_meta_cursor_is_valid(meta);
        if (!cursor.visible) {
            callbacks.cursor(cursor, size, host);
            return;
        }
        cursor.position = QPoint(meta->position.x, meta->position.y);
        cursor.hotspot = QPoint(meta->hotspot.x, meta->hotspot.y);
        spa_meta* region = spa_buffer_find_meta(buffer, SPA_META_Cursor);
        if (meta->bitmap_offset >= sizeof(spa_meta_cursor) && region &&
            meta->bitmap_offset + sizeof(spa_meta_bitmap) <= region->size) {
            auto* bitmap = SPA_PTROFF(meta, meta->bitmap_offset, spa_meta_bitmap);
            const std::optional<PipeWirePixels> pixels = pixelsOf(bitmap->format);
            const std::int64_t start = std::int64_t(meta->bitmap_offset) + bitmap->offset;
            if (pixels && bitmap->size.width > 0 && bitmap->offset >= sizeof(spa_meta_bitmap) && start < region->size) {
                const QImage image = PipeWireFrames::cursorPicture(
                    SPA_PTROFF(bitmap, bitmap->offset, const std::uint8_t), std::int64_t(region->size) - start,
                    QSize(int(bitmap->size.width), int(bitmap->size.height)), bitmap->stride, *pixels);
                if (!image.isNull()) cursor.image = image;
            }
        }
        callbacks.cursor(cursor, size, host);
    }

    // Graphics memory the stream did not map itself is mapped once per buffer, kept with it.
    static void onAddBuffer(void* data, pw_buffer* buffer) {
        (void)data;
        spa_buffer* spa = buffer->buffer;
        if (spa->n_datas == 0) return;
        const spa_data& plane = spa->datas[0];
        if (plane.type != SPA_DATA_DmaBuf || plane.data) return;
        auto* mapped = new DmaBufPlane(int(plane.fd), std::size_t(plane.mapoffset) + plane.maxsize);
        if (!mapped->isValid()) {
            delete mapped;
            return;
        }
        buffer->user_data = mapped;
    }

    static void onRemoveBuffer(void*, pw_buffer* buffer) {
        delete static_cast<DmaBufPlane*>(std::exchange(buffer->user_data, nullptr));
    }

    // The plane's first byte and how many follow, wherever its memory was mapped.
    static std::pair<const std::uint8_t*, std::int64_t> memoryOf(const pw_buffer* buffer, const spa_data& plane) {
        if (plane.data) return {static_cast<const std::uint8_t*>(plane.data), std::int64_t(plane.maxsize)};
        const auto* mapped = static_cast<const DmaBufPlane*>(buffer->user_data);
        if (!mapped || mapped->sizeBytes() < std::size_t(plane.mapoffset) + plane.maxsize) return {nullptr, 0};
        return {mapped->data() + plane.mapoffset, std::int64_t(plane.maxsize)};
    }

    static std::optional<std::int64_t> stampOf(spa_buffer* buffer) {
        const auto* header = static_cast<const spa_meta_header*>(
            spa_buffer_find_meta_data(buffer, SPA_META_Header, sizeof(spa_meta_header)));
        if (!header) return std::nullopt;
        return header->pts;
    }

    static void onProcess(void* data) {
        auto* self = static_cast<State*>(data);
        // Only the newest picture matters; older buffers go back at once, but each may carry a
        // new cursor picture, sent once.
        const double host = RecordingClock::hostTime();
        pw_buffer* newest = nullptr;
        while (pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream)) {
            self->readCursor(buffer->buffer, host);
            if (newest) pw_stream_queue_buffer(self->stream, newest);
            newest = buffer;
        }
        if (!newest) return;
        spa_buffer* buffer = newest->buffer;
        const spa_data& plane = buffer->datas[0];
        const auto [memory, sizeBytes] = buffer->n_datas > 0 ? memoryOf(newest, plane)
                                                             : std::pair<const std::uint8_t*, std::int64_t>{};
        // A buffer may carry only a cursor update: no picture then.
        if (memory && plane.chunk && plane.chunk->size > 0 && !(plane.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) &&
            self->callbacks.picture && !self->size.isEmpty()) {
            const std::int64_t offset = std::min<std::int64_t>(plane.chunk->offset, sizeBytes);
            const int stride = plane.chunk->stride > 0 ? plane.chunk->stride : self->size.width() * 4;
            const PipeWirePlane frame{memory + offset, sizeBytes - offset, stride, self->size, self->pixels};
            QImage image;
            {
                std::optional<DmaBufPlane::Read> read;
                if (plane.type == SPA_DATA_DmaBuf) read.emplace(int(plane.fd));
                image = PipeWireFrames::picture(frame, cropIn(self->crop, self->size));
            }
            if (!image.isNull())
                self->callbacks.picture(image, self->size, PipeWireFrames::drawnAt(stampOf(buffer), host));
        }
        pw_stream_queue_buffer(self->stream, newest);
    }
};

PipeWireStream::PipeWireStream(int remoteFD, std::uint32_t nodeID, int frameRate, QRectF crop)
    : state_(std::make_unique<State>()) {
    state_->remoteFD = remoteFD;
    state_->nodeID = nodeID;
    state_->frameRate = std::max(1, frameRate);
    state_->crop = crop;
}

PipeWireStream::~PipeWireStream() { stop(); }

void PipeWireStream::start(Callbacks callbacks) {
    initialisePipeWire();
    State& s = *state_;
    s.callbacks = std::move(callbacks);
    s.loop = pw_thread_loop_new("vistrel-screen", nullptr);
    if (!s.loop) throw UserFacingError(PipeWireStream::tr("PipeWire could not be started for the screen stream."));
    s.context = pw_context_new(pw_thread_loop_get_loop(s.loop), nullptr, 0);
    if (!s.context || pw_thread_loop_start(s.loop) < 0) {
        s.teardown();
        throw UserFacingError(PipeWireStream::tr("PipeWire could not be started for the screen stream."));
    }
    pw_thread_loop_lock(s.loop);
    if (s.remoteFD >= 0) {
        const int copy = ::fcntl(s.remoteFD, F_DUPFD_CLOEXEC, 3);
        s.core = copy >= 0 ? pw_context_connect_fd(s.context, copy, nullptr, 0) : nullptr;
    } else {
        s.core = pw_context_connect(s.context, nullptr, 0);
    }
    if (!s.core) {
        pw_thread_loop_unlock(s.loop);
        s.teardown();
        throw UserFacingError(PipeWireStream::tr("PipeWire, which carries the screen on this desktop, doesn't answer."));
    }
    static const pw_core_events coreEvents = [] {
        pw_core_events events{};
        events.version = PW_VERSION_CORE_EVENTS;
        events.error = &State::onCoreError;
        return events;
    }();
    pw_core_add_listener(s.core, &s.coreListener, &coreEvents, &s);
    s.stream = pw_stream_new(s.core, "Vistrel screen",
                             pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                               PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    static const pw_stream_events streamEvents = [] {
        pw_stream_events events{};
        events.version = PW_VERSION_STREAM_EVENTS;
        events.state_changed = &State::onStateChanged;
        events.param_changed = &State::onParamChanged;
        events.process = &State::onProcess;
        events.add_buffer = &State::onAddBuffer;
        events.remove_buffer = &State::onRemoveBuffer;
        return events;
    }();
    pw_stream_add_listener(s.stream, &s.streamListener, &streamEvents, &s);

    std::uint8_t buffer[2048];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    // Shared memory first: reading graphics memory with the processor can be slow (uncached on
    // many cards), so DMA-BUFs are for producers that offer nothing else.
    const spa_pod* params[2] = {formatPod(&builder, s.frameRate, false), formatPod(&builder, s.frameRate, true)};
    const int connected = pw_stream_connect(
        s.stream, PW_DIRECTION_INPUT, s.nodeID,
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params, 2);
    pw_thread_loop_unlock(s.loop);
    if (connected < 0) {
        s.teardown();
        throw UserFacingError(PipeWireStream::tr("The screen stream could not be connected: %1")
                                  .arg(QString::fromUtf8(spa_strerror(connected))));
    }
}

void PipeWireStream::stop() {
    // Tearing down disconnects the stream, which is no failure to report.
    if (state_->loop) {
        pw_thread_loop_lock(state_->loop);
        state_->failed = true;
        pw_thread_loop_unlock(state_->loop);
    }
    state_->teardown();
}

} // namespace vistrel
