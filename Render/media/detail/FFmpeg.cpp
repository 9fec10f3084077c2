#include "Render/media/detail/FFmpeg.h"

#include <new>

namespace vistrel::media_detail {

FramePtr allocFrame() {
    FramePtr frame(av_frame_alloc());
    if (!frame) throw std::bad_alloc();
    return frame;
}

PacketPtr allocPacket() {
    PacketPtr packet(av_packet_alloc());
    if (!packet) throw std::bad_alloc();
    return packet;
}

} // namespace vistrel::media_detail
