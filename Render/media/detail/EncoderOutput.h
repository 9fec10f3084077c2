#pragma once

// What the encoders of MediaWriter share: the output file handle and the step that moves the
// packets of an encoder into the file.

#include "Render/media/detail/FFmpeg.h"

#include <QString>

#include <memory>

namespace vistrel::media_detail {

struct OutputFileCloser {
    void operator()(AVFormatContext* context) const;
};
using OutputFilePtr = std::unique_ptr<AVFormatContext, OutputFileCloser>;

// Sends `frame` to the encoder (none marks the end of the stream), then writes every packet the
// encoder has ready to `stream` of `file`, in the stream's time base. Throws MediaError naming
// `path`.
void encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVStream* stream, AVFormatContext* file,
                    AVPacket* packet, const QString& path);

// Throws MediaError for a negative FFmpeg result: "Writing “<file name>” failed: <reason>."
void checkWriting(int result, const QString& path);

} // namespace vistrel::media_detail
