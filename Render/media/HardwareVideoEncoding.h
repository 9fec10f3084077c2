#pragma once

// Which video codecs this machine encodes in hardware through VA-API: the codec's VA-API encoder
// is built into FFmpeg, a VA-API device opens, and the encoder opens on it for a small picture.
// Probed once per process, on first use; any failure on the way answers "no", so callers fall
// back to the software encoders. Thread-safe.

#include "Render/media/MediaWriter.h"

namespace vistrel::HardwareVideoEncoding {

bool canEncode(MediaWriter::VideoCodec codec);

} // namespace vistrel::HardwareVideoEncoding
