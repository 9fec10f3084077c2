#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

struct AVFormatContext;

namespace vistrel {

// Writes 48 kHz mono 32-bit float samples (little-endian PCM) into a Core Audio Format file
// through FFmpeg's muxer. The muxer runs bit-exact and no metadata is added, so the same samples
// always give the same bytes. Not thread-safe; one writer per file.
class CafAudioWriter {
public:
    // Creates or truncates the file and writes its header; throws AudioError.
    explicit CafAudioWriter(const QString& path);
    // Closes the file; a writer that was not finished leaves an incomplete file behind for the
    // caller to remove.
    ~CafAudioWriter();
    CafAudioWriter(const CafAudioWriter&) = delete;
    CafAudioWriter& operator=(const CafAudioWriter&) = delete;

    // Appends the samples as one packet; nothing for an empty span. Throws AudioError.
    void write(std::span<const float> samples);
    // Appends `frames` zero samples in chunks of at most one second; nothing below 1.
    void writeSilence(std::int64_t frames);
    // Writes the trailer (the final data size) and closes the file. Throws AudioError.
    void finish();

    std::int64_t framesWritten() const { return framesWritten_; }

private:
    struct ContextDeleter {
        void operator()(AVFormatContext* context) const;
    };

    [[noreturn]] void fail(int averror) const;

    QString path_;
    std::unique_ptr<AVFormatContext, ContextDeleter> context_;
    std::int64_t framesWritten_ = 0;
    bool finished_ = false;
};

} // namespace vistrel
