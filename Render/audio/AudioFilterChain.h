#pragma once

#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace vistrel {

// 48 kHz interleaved float sound through a chain of FFmpeg audio filters, written as FFmpeg's
// filter-chain text ("highpass=f=80,afftdn"); what comes out has the same format. The chain is
// our own text, never a user's. Not thread-safe; failures throw MediaError with `failure` and
// FFmpeg's reason.
class AudioFilterChain {
public:
    AudioFilterChain(const QString& chain, int channels, QString failure);
    ~AudioFilterChain();
    AudioFilterChain(const AudioFilterChain&) = delete;
    AudioFilterChain& operator=(const AudioFilterChain&) = delete;

    int channels() const { return channels_; }
    void push(std::span<const float> interleaved);
    // No more input: what is still held inside comes out on the next pull().
    void finish();
    // Appends the filtered sound ready so far to `out`.
    void pull(std::vector<float>& out);

private:
    struct Graph;
    [[noreturn]] void fail(int code) const;
    void check(int code) const {
        if (code < 0) fail(code);
    }

    std::unique_ptr<Graph> graph_;
    int channels_;
    QString failure_;
    long long pushed_ = 0; // sample frames pushed, the next frame's time stamp
};

} // namespace vistrel
