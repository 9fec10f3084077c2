#include "Render/audio/NarrationTranscription.h"

#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"
#include "Render/media/MediaInfo.h"
#include "VistrelCore/support/CancellationError.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cmath>
#include <numbers>

namespace vistrel::NarrationTranscription {
namespace {

constexpr int decimation = AudioDecoder::kSampleRate / Transcriber::kSampleRate;
static_assert(decimation * Transcriber::kSampleRate == AudioDecoder::kSampleRate);
constexpr std::int64_t blockFrames = AudioDecoder::kSampleRate * 10;
constexpr double readShare = 0.2;
constexpr int taps = 63;

// A low-pass that keeps speech (below 7 kHz) and removes what would fold back when every third
// sample is kept: a Blackman-windowed sinc, normalised to unit gain.
const std::array<float, taps>& antiAliasing() {
    static const std::array<float, taps> kernel = [] {
        std::array<float, taps> k{};
        const double cutoff = 7000.0 / AudioDecoder::kSampleRate;
        double sum = 0;
        for (int i = 0; i < taps; ++i) {
            const double n = i - (taps - 1) / 2.0;
            const double sinc =
                n == 0 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * n) / (std::numbers::pi * n);
            const double x = 2 * std::numbers::pi * i / (taps - 1);
            const double window = 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
            k[std::size_t(i)] = float(sinc * window);
            sum += sinc * window;
        }
        for (float& v : k)
            v = float(v / sum);
        return k;
    }();
    return kernel;
}

// Keeps every third sample of a 48 kHz stream after the low-pass, block by block, so an hour of
// narration never sits in memory at the decoder's rate.
class Decimator {
public:
    void push(const std::vector<float>& block, bool last, std::vector<float>& out) {
        constexpr std::int64_t half = (taps - 1) / 2;
        held_.insert(held_.end(), block.begin(), block.end());
        const std::int64_t end = base_ + std::int64_t(held_.size());
        const auto& kernel = antiAliasing();
        // A centre is ready once every tap it reads has arrived (or the stream has ended).
        while (next_ < end && (last || next_ + half < end)) {
            float sum = 0;
            for (std::int64_t i = 0; i < taps; ++i) {
                const std::int64_t at = next_ + i - half;
                if (at >= base_ && at < end) sum += kernel[std::size_t(i)] * held_[std::size_t(at - base_)];
            }
            out.push_back(sum);
            next_ += decimation;
        }
        const std::int64_t keepFrom = std::max(base_, next_ - half);
        held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(keepFrom - base_));
        base_ = keepFrom;
    }

private:
    std::vector<float> held_;
    std::int64_t base_ = 0; // stream index of held_[0]
    std::int64_t next_ = 0; // stream index of the next kept sample
};

} // namespace

std::vector<float> speechSamples(const QString& file, std::stop_token stop) {
    if (file.isEmpty() || !QFileInfo(file).isFile()) throw Transcriber::Failure::noAudio();
    try {
        const MediaInfo info = MediaInfo::probe(file);
        const std::vector<MediaInfo::Track> sound = info.tracksOf(MediaKind::audio);
        if (sound.empty() || sound.front().timeRange.isEmpty()) throw Transcriber::Failure::noAudio();
        // A file may claim any length: read at most ten hours of it.
        const double seconds = std::min(sound.front().timeRange.end().seconds(), 36000.0);
        const std::int64_t frames = std::int64_t(std::ceil(seconds * AudioDecoder::kSampleRate));
        AudioDecoder decoder(file, sound.front().streamIndex, 1);
        Decimator decimator;
        std::vector<float> samples;
        samples.reserve(std::size_t(frames / decimation + 1));
        for (std::int64_t at = 0; at < frames; at += blockFrames) {
            if (stop.stop_requested()) throw CancellationError();
            const std::int64_t count = std::min(blockFrames, frames - at);
            const std::vector<float> block =
                decoder.read(MediaTime::fromTicks(at / AudioDecoder::kSamplesPerTick), count);
            decimator.push(block, at + count >= frames, samples);
        }
        return samples;
    } catch (const MediaError&) {
        throw Transcriber::Failure::noAudio();
    }
}

Transcript transcribe(Transcriber& transcriber, const QString& file, const QLocale& locale,
                      const Transcriber::Progress& progress, std::stop_token stop) {
    const std::vector<float> samples = speechSamples(file, stop);
    if (progress) progress(readShare);
    Transcript transcript;
    transcript.language = transcriber.language(locale);
    transcript.engine = transcriber.engine();
    transcript.words = recognizeWatched(
        transcriber, samples, transcript.language,
        [&progress](double fraction) {
            if (progress) progress(readShare + (1 - readShare) * fraction);
        },
        stop, watchdogSeconds(double(samples.size()) / Transcriber::kSampleRate));
    // A recogniser need not report on audio it skips (silence holds nothing to read): done is done.
    if (progress) progress(1.0);
    return transcript;
}

double watchdogSeconds(double seconds) {
    // A length that is not a number gives the shortest limit, never a NaN one.
    const double known = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
    return std::max(2 * known + 60, 120.0);
}

std::vector<Transcript::Word> recognizeWatched(Transcriber& transcriber, std::span<const float> samples,
                                               const QString& language, const Transcriber::Progress& progress,
                                               std::stop_token stop, double limitSeconds) {
    std::stop_source recognition;
    const std::stop_callback forward(stop, [&recognition] { recognition.request_stop(); });
    std::mutex mutex;
    std::condition_variable_any finished;
    bool done = false;
    std::atomic<bool> timedOut = false;
    std::jthread watchdog([&](std::stop_token) {
        std::unique_lock lock(mutex);
        const auto limit = std::chrono::duration<double>(limitSeconds);
        if (!finished.wait_for(lock, limit, [&done] { return done; })) {
            timedOut = true;
            recognition.request_stop();
        }
    });
    const auto finish = [&] {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_all();
        watchdog.join();
    };
    try {
        std::vector<Transcript::Word> words = transcriber.recognize(samples, language, progress, recognition.get_token());
        finish();
        if (timedOut && !stop.stop_requested()) throw Transcriber::Failure::timedOut();
        return words;
    } catch (const CancellationError&) {
        finish();
        if (timedOut && !stop.stop_requested()) throw Transcriber::Failure::timedOut();
        throw;
    } catch (...) {
        finish();
        throw;
    }
}

} // namespace vistrel::NarrationTranscription
