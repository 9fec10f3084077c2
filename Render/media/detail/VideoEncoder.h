#pragma once

#include "Render/media/EncoderPicture.h"
#include "Render/media/MediaTime.h"
#include "Render/media/MediaWriter.h"
#include "Render/media/detail/FFmpeg.h"
#include "Render/media/detail/HardwareUpload.h"
#include "Render/media/detail/YuvConversion.h"

#include <QImage>
#include <QString>

#include <optional>

namespace vistrel::media_detail {

// The video stream of a MediaWriter: converts pictures to 4:2:0 with the BT.709 matrix in
// limited range and encodes them with libx264 or libx265, or on the machine's VA-API encoder when
// the settings ask for it and it opens. Made before the file's header is
// written (it adds the stream and opens the encoder); used after.
// MediaWriter::liveVideoThreads.
int liveFrameThreads(int width, int height, int frameRate);

class VideoEncoder {
public:
    VideoEncoder(AVFormatContext* file, const MediaWriter::VideoSettings& settings, const QString& path);

    // False (and counted) for a frame not later than the last one or before 0.
    bool encode(const QImage& image, MediaTime time);
    // A picture made for this stream; one of another size throws MediaError.
    bool encode(const EncoderPicture& picture, MediaTime time);
    void finish();
    int droppedFrames() const { return dropped_; }
    QString encoderName() const { return QString::fromLatin1(encoder_->codec->name); }

private:
    void openEncoder(const MediaWriter::VideoSettings& settings);
    bool openHardwareEncoder(const MediaWriter::VideoSettings& settings);
    void openSoftwareEncoder(const MediaWriter::VideoSettings& settings);
    bool takes(MediaTime time);
    void send(const AVFrame& frame, MediaTime time);

    AVFormatContext* file_;
    QString path_;
    AVStream* stream_ = nullptr;
    CodecContextPtr encoder_;
    std::unique_ptr<HardwareUpload> hardware_;
    FramePtr frame_;
    PacketPtr packet_;
    YuvConversion conversion_;
    std::optional<MediaTime> lastTime_;
    int dropped_ = 0;
};

} // namespace vistrel::media_detail
