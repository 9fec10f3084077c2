#include "Vistrel/capture/RecordingWriter.h"

#include "Render/media/MediaError.h"
#include "Render/media/MediaWriter.h"
#include "VistrelCore/support/FileFailureText.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vistrel {

namespace {

constexpr int kSampleRate = MediaWriter::kAudioSampleRate;
// Gaps and overlaps between sound buffers shorter than this are capture jitter: the buffers are
// written back to back rather than padded or trimmed.
constexpr std::int64_t kAudioJitterFrames = kSampleRate / 500;
// A stamp further than this past the sound written so far is not padded with silence.
constexpr std::int64_t kLongestAudioGapFrames = std::int64_t(kSampleRate) * 3600;
// Sound waits this long before it goes to the encoder, so that a finish can still leave out what
// runs past the take's end time: the file is finished where it is, never copied to cut it.
constexpr std::int64_t kHeldAudioFrames = kSampleRate / 2;

// Signals the caller of finish() (or of awaitOpened()) exactly once: by the writer's step or by
// its time-out.
struct FinishWait {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool timedOut = false;
};

struct Job {
    enum class Kind { configureVideo, configureAudio, open, video, audio, finish, quit };
    Kind kind = Kind::quit;
    QImage image;
    SampleTime time;
    AudioSample audio;
    int width = 0;
    int height = 0;
    int rate = 0;
    int channels = 0;
    RecordingWriter::VideoCodec codec = RecordingWriter::VideoCodec::h264;
    std::optional<SampleTime> endAt;
    std::shared_ptr<FinishWait> wait;
};

MediaWriter::VideoCodec mediaCodec(RecordingWriter::VideoCodec codec) {
    return codec == RecordingWriter::VideoCodec::hevc ? MediaWriter::VideoCodec::hevc : MediaWriter::VideoCodec::h264;
}

// Interleaved samples of `channels` channels made into `wanted` channels: a mono source is copied
// to every channel, anything else is averaged to mono first.
std::vector<float> remixed(const std::vector<float>& samples, int channels, int wanted) {
    if (channels == wanted) return samples;
    const std::size_t frames = samples.size() / std::size_t(channels);
    std::vector<float> result(frames * std::size_t(wanted));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += samples[frame * std::size_t(channels) + std::size_t(c)];
        std::fill_n(result.begin() + std::ptrdiff_t(frame * std::size_t(wanted)), wanted, sum / float(channels));
    }
    return result;
}

} // namespace

struct RecordingWriter::State {
    QString path;
    Options options;

    // Guards the queue, the counts and the outcome.
    mutable std::mutex mutex;
    std::condition_variable jobsWaiting;
    std::deque<Job> jobs;
    int queuedVideo = 0;
    int queuedAudio = 0;
    Counts counts;
    Status status = Status::unknown;
    bool started = false;
    std::optional<WriterError> failure;
    std::function<void(const WriterError&)> onFailure;
    std::shared_ptr<FinishWait> opened; // the open() asked for, if any

    // The writer thread's own.
    std::unique_ptr<MediaWriter> file;
    std::optional<MediaWriter::VideoSettings> video;
    std::optional<MediaWriter::AudioSettings> audio;
    bool finished = false;
    bool hasAppendedVideo = false;
    double lastVideoTime = 0;
    MediaTime lastVideoTick; // lastVideoTime in the encoder's ticks
    double lastAudioEnd = 0;
    std::int64_t audioFramesWritten = 0; // the held sound included
    std::vector<float> heldAudio;         // interleaved, the file's channels
    QImage lastImage;

    std::thread thread;

    void post(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        jobsWaiting.notify_one();
    }

    void fail(const WriterError& error) {
        std::function<void(const WriterError&)> callback;
        {
            std::lock_guard lock(mutex);
            if (failure) return;
            failure = error;
            status = Status::failed;
            callback = onFailure;
        }
        if (callback) callback(error);
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                jobsWaiting.wait(lock, [&] { return !jobs.empty(); });
                job = std::move(jobs.front());
                jobs.pop_front();
                if (job.kind == Job::Kind::video) --queuedVideo;
                if (job.kind == Job::Kind::audio) --queuedAudio;
            }
            switch (job.kind) {
            case Job::Kind::configureVideo: {
                MediaWriter::VideoSettings settings;
                settings.width = job.width;
                settings.height = job.height;
                settings.codec = mediaCodec(job.codec);
                settings.frameRate = job.rate;
                settings.preset = options.encoderPreset;
                // A key frame at least every fragment, and every frame out of the encoder at once.
                settings.keyFrameIntervalSeconds = kFragmentSeconds;
                settings.frameReordering = false;
                settings.conversion = MediaWriter::VideoSettings::Conversion::fast;
                settings.encoder = MediaWriter::VideoSettings::Encoder::hardwareWhenAvailable;
                video = settings;
                break;
            }
            case Job::Kind::configureAudio:
                audio = MediaWriter::AudioSettings{job.channels, audioBitRate(job.channels)};
                break;
            case Job::Kind::open:
                if (!failedOrFinished() && (video || audio)) openFile();
                {
                    std::lock_guard lock(job.wait->mutex);
                    job.wait->finished = true;
                }
                job.wait->done.notify_all();
                break;
            case Job::Kind::video:
                appendVideo(job.image, job.time);
                break;
            case Job::Kind::audio:
                appendAudio(job.audio);
                break;
            case Job::Kind::finish:
                finish(job.endAt, *job.wait);
                break;
            case Job::Kind::quit:
                return;
            }
        }
    }

    // A finish that timed out is not a reason to drop what was appended before it: the caller has
    // gone on, but those samples still reach the file ahead of its last fragment.
    bool failedOrFinished() const {
        std::lock_guard lock(mutex);
        return (failure && failure->kind != WriterError::Kind::timedOut) || finished;
    }

    void count(int Counts::*field) {
        std::lock_guard lock(mutex);
        ++(counts.*field);
    }

    // Opens the file's streams and their encoders: before the clock starts when the take asks
    // (open()), else with the first accepted sample.
    bool openFile() {
        if (file) return true;
        if (options.beforeOpening) options.beforeOpening();
        MediaWriter::Settings settings;
        settings.container = MediaWriter::Container::quickTime;
        settings.video = video;
        settings.audio = audio;
        settings.fragmentDuration = MediaTime::fromSeconds(kFragmentSeconds);
        try {
            file = std::make_unique<MediaWriter>(path, settings);
        } catch (const MediaError& error) {
            fail({WriterError::Kind::media, error.description()});
            return false;
        }
        return true;
    }

    // With the first accepted sample; the file's time line starts at 0.
    bool startWriting() {
        if (started) return true;
        if (!openFile()) return false;
        std::lock_guard lock(mutex);
        started = true;
        status = Status::writing;
        return true;
    }

    void writeVideo(const QImage& image, double seconds) {
        const std::optional<MediaTime> time = MediaTime::fromSeconds(seconds);
        try {
            if (time && file->writeVideoFrame(image, *time)) {
                hasAppendedVideo = true;
                lastVideoTime = seconds;
                lastVideoTick = *time;
                lastImage = image;
                count(&Counts::videoAppended);
                return;
            }
            count(&Counts::videoDropped);
        } catch (const MediaError& error) {
            count(&Counts::videoDropped);
            fail({WriterError::Kind::media, error.description()});
        }
    }

    void appendVideo(const QImage& image, SampleTime time) {
        if (failedOrFinished() || !video) return;
        if (!startWriting()) return;
        // Only frames later than the last one written: a second frame at the same time (0
        // included) would make the muxer fail the whole file.
        if (!time.isValid() || (hasAppendedVideo && time.seconds() <= lastVideoTime)) return;
        writeVideo(image, time.seconds());
    }

    // Sound goes to the encoder once kHeldAudioFrames more have come after it.
    void writeSound(std::span<const float> samples) {
        heldAudio.insert(heldAudio.end(), samples.begin(), samples.end());
        const std::size_t held = std::size_t(kHeldAudioFrames) * std::size_t(audio->channels);
        if (heldAudio.size() <= held) return;
        const std::size_t ready = heldAudio.size() - held;
        file->writeAudio(std::span<const float>(heldAudio).first(ready));
        heldAudio.erase(heldAudio.begin(), heldAudio.begin() + std::ptrdiff_t(ready));
    }

    // The held sound up to `end` (all of it without one) goes to the encoder; the rest is cut.
    void releaseHeldSound(std::optional<double> end) {
        if (!audio) return;
        const auto channels = std::size_t(audio->channels);
        std::size_t kept = heldAudio.size();
        if (end) {
            const std::int64_t heldFrom = audioFramesWritten - std::int64_t(heldAudio.size() / channels);
            const std::int64_t endFrame = std::llround(*end * kSampleRate);
            kept = std::min(kept, std::size_t(std::max<std::int64_t>(0, endFrame - heldFrom)) * channels);
        }
        if (kept > 0) file->writeAudio(std::span<const float>(heldAudio).first(kept));
        heldAudio.clear();
    }

    void writeSilence(std::int64_t frames) {
        std::vector<float> silence(std::size_t(std::min<std::int64_t>(frames, kSampleRate)) * std::size_t(audio->channels));
        while (frames > 0) {
            const std::int64_t chunk = std::min<std::int64_t>(frames, kSampleRate);
            writeSound(std::span<const float>(silence).first(std::size_t(chunk) * std::size_t(audio->channels)));
            audioFramesWritten += chunk;
            frames -= chunk;
        }
    }

    void appendAudio(const AudioSample& sample) {
        if (video && !started) return; // sound before the first frame of a file with video
        if (failedOrFinished() || !audio) return;
        if (!startWriting()) return;
        if (!sample.time.isValid() || sample.sampleRate != kSampleRate || sample.channels < 1 ||
            sample.frameCount() == 0 || sample.time.seconds() < 0) {
            count(&Counts::audioDropped);
            return;
        }
        // The file's sound runs without gaps from 0: a buffer stamped later than what was written
        // follows silence, one that overlaps it loses its overlapping start.
        const std::int64_t target = std::llround(sample.time.seconds() * kSampleRate);
        const std::int64_t frames = sample.frameCount();
        std::int64_t skip = 0;
        if (target - audioFramesWritten > kLongestAudioGapFrames || audioFramesWritten - target >= frames) {
            count(&Counts::audioDropped);
            return;
        }
        try {
            if (target - audioFramesWritten > kAudioJitterFrames) writeSilence(target - audioFramesWritten);
            else if (audioFramesWritten - target > kAudioJitterFrames) skip = audioFramesWritten - target;
            const std::vector<float> samples = remixed(sample.samples, sample.channels, audio->channels);
            writeSound(std::span<const float>(samples).subspan(std::size_t(skip) * std::size_t(audio->channels)));
            audioFramesWritten += frames - skip;
        } catch (const MediaError& error) {
            count(&Counts::audioDropped);
            fail({WriterError::Kind::media, error.description()});
            return;
        }
        count(&Counts::audioAppended);
        lastAudioEnd = std::max(lastAudioEnd, sample.time.seconds() + sample.durationSeconds());
    }

    // Makes the file reach `end`: the last picture held until then, silence up to it.
    void extendTo(double end) {
        if (video && hasAppendedVideo) {
            // A file's last picture lasts as long as the step before it: two held pictures one
            // frame apart make the track end at `end`.
            // Compared in ticks: a take that stops a frame after its last one puts `end - frame`
            // within a tick of it, where the encoder would refuse the held picture as a drop.
            const double frame = 1.0 / video->frameRate;
            for (const double start : {end - 2 * frame, end - frame})
                if (const std::optional<MediaTime> tick = MediaTime::fromSeconds(start); tick && *tick > lastVideoTick)
                    writeVideo(lastImage, start);
        }
        if (audio) {
            const std::int64_t endFrame = std::llround(end * kSampleRate);
            if (endFrame > audioFramesWritten && endFrame - audioFramesWritten <= kLongestAudioGapFrames)
                writeSilence(endFrame - audioFramesWritten);
        }
    }

    void finish(std::optional<SampleTime> endAt, FinishWait& wait) {
        if (options.beforeFinishing) options.beforeFinishing();
        const auto signal = [&] {
            {
                std::lock_guard lock(wait.mutex);
                wait.finished = true;
            }
            wait.done.notify_all();
        };
        bool wasStarted = false;
        bool stopped = false;
        {
            std::lock_guard lock(mutex);
            wasStarted = started;
            // A time-out already reported still lets the file's last fragment and index be
            // written: the caller has gone on, but the file is kept as complete as it can be.
            stopped = (failure && failure->kind != WriterError::Kind::timedOut) || finished;
            if (!wasStarted && !finished) status = Status::cancelled;
            finished = true;
        }
        if (!wasStarted) {
            // Nothing was written: no file is left behind, also when it was opened early.
            file.reset();
            QFile::remove(path);
            return signal();
        }
        if (stopped) return signal();

        // The take's one end time: every file reaches it (held picture, silence) and nothing
        // goes beyond it (the held sound after it is cut). An end before the last picture is
        // ignored.
        std::optional<double> end;
        if (endAt && endAt->isValid() && (!hasAppendedVideo || endAt->seconds() > lastVideoTime))
            end = endAt->seconds();
        try {
            if (end) extendTo(*end);
            releaseHeldSound(end);
            // The last fragment and the fragments' index go after what is there: nothing written
            // before is read or moved again, so a finish takes as long after an hour as after a
            // minute.
            file->finish();
        } catch (const MediaError& error) {
            fail({WriterError::Kind::media, error.description()});
            return signal();
        }
        {
            std::lock_guard lock(wait.mutex);
            // After a time-out the caller has gone on and counts the take as cancelled.
            if (wait.timedOut) return;
        }
        {
            std::lock_guard lock(mutex);
            if (!failure) status = Status::completed;
        }
        signal();
    }
};

RecordingWriter::RecordingWriter(const QString& path, Options options) : state_(std::make_unique<State>()) {
    state_->path = QFileInfo(path).absoluteFilePath();
    state_->options = std::move(options);
    QFile::remove(state_->path);
    QFile placeholder(state_->path);
    if (!placeholder.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw MediaError(fileFailureText(QStringLiteral("Writing"), path, placeholder.errorString()));
    placeholder.close();
    state_->thread = std::thread([state = state_.get()] { state->run(); });
}

RecordingWriter::~RecordingWriter() {
    Job quit;
    quit.kind = Job::Kind::quit;
    state_->post(std::move(quit));
    state_->thread.join();
}

int RecordingWriter::videoBitRate(int width, int height, int frameRate) {
    const double pixels = double(std::max(0, width)) * double(std::max(0, height));
    const double base = std::clamp(pixels / 2'073'600.0 * 8'000'000.0, 4'000'000.0, 25'000'000.0);
    return int(base * (frameRate >= 31 ? 1.0 : 0.7));
}

int RecordingWriter::audioBitRate(int channels) { return channels < 2 ? 128'000 : 192'000; }

void RecordingWriter::configureVideo(int width, int height, VideoCodec codec, int frameRate) {
    Job job;
    job.kind = Job::Kind::configureVideo;
    // 4:2:0 pictures need even sides.
    job.width = width & ~1;
    job.height = height & ~1;
    job.codec = codec;
    job.rate = frameRate;
    state_->post(std::move(job));
}

void RecordingWriter::configureAudio(int channels, double sampleRate) {
    Job job;
    job.kind = Job::Kind::configureAudio;
    job.channels = channels;
    // The file's sound is always 48 kHz; buffers at another rate are refused one by one.
    (void)sampleRate;
    state_->post(std::move(job));
}

void RecordingWriter::open() {
    Job job;
    job.kind = Job::Kind::open;
    job.wait = std::make_shared<FinishWait>();
    {
        std::lock_guard lock(state_->mutex);
        state_->opened = job.wait;
    }
    state_->post(std::move(job));
}

bool RecordingWriter::awaitOpened(double timeoutSeconds) {
    std::shared_ptr<FinishWait> wait;
    {
        std::lock_guard lock(state_->mutex);
        wait = state_->opened;
    }
    if (!wait) return false;
    std::unique_lock lock(wait->mutex);
    const auto timeout = std::chrono::duration<double>(std::max(0.0, timeoutSeconds));
    return wait->done.wait_for(lock, timeout, [&] { return wait->finished; });
}

void RecordingWriter::appendVideo(const QImage& image, SampleTime time) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->queuedVideo >= state_->options.videoQueueCapacity) {
            ++state_->counts.videoDropped;
            return;
        }
        ++state_->queuedVideo;
    }
    Job job;
    job.kind = Job::Kind::video;
    job.image = image;
    job.time = time;
    state_->post(std::move(job));
}

void RecordingWriter::appendAudio(AudioSample sample) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->queuedAudio >= state_->options.audioQueueCapacity) {
            ++state_->counts.audioDropped;
            return;
        }
        ++state_->queuedAudio;
    }
    Job job;
    job.kind = Job::Kind::audio;
    job.audio = std::move(sample);
    state_->post(std::move(job));
}

void RecordingWriter::finish(std::optional<SampleTime> endAt, double timeoutSeconds) {
    auto wait = std::make_shared<FinishWait>();
    Job job;
    job.kind = Job::Kind::finish;
    job.endAt = endAt;
    job.wait = wait;
    state_->post(std::move(job));

    std::unique_lock lock(wait->mutex);
    const auto timeout = std::chrono::duration<double>(std::max(0.0, timeoutSeconds));
    if (wait->done.wait_for(lock, timeout, [&] { return wait->finished; })) return;
    wait->timedOut = true;
    lock.unlock();
    state_->fail({WriterError::Kind::timedOut, {}});
    std::lock_guard stateLock(state_->mutex);
    state_->status = Status::cancelled;
}

void RecordingWriter::setOnFailure(std::function<void(const WriterError&)> onFailure) {
    std::lock_guard lock(state_->mutex);
    state_->onFailure = std::move(onFailure);
}

bool RecordingWriter::isHealthy() const {
    std::lock_guard lock(state_->mutex);
    return state_->started && !state_->failure && state_->status != Status::failed;
}

RecordingWriter::Status RecordingWriter::status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

bool RecordingWriter::hasStarted() const {
    std::lock_guard lock(state_->mutex);
    return state_->started;
}

std::optional<WriterError> RecordingWriter::failure() const {
    std::lock_guard lock(state_->mutex);
    return state_->failure;
}

RecordingWriter::Counts RecordingWriter::counts() const {
    std::lock_guard lock(state_->mutex);
    return state_->counts;
}

QString RecordingWriter::statusLine() const {
    std::lock_guard lock(state_->mutex);
    const Counts& c = state_->counts;
    return QStringLiteral("%1: status=%2 started=%3 video=%4 videoDropped=%5 audio=%6 audioDropped=%7 error=%8")
        .arg(QFileInfo(state_->path).fileName())
        .arg(int(state_->status))
        .arg(state_->started ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(c.videoAppended)
        .arg(c.videoDropped)
        .arg(c.audioAppended)
        .arg(c.audioDropped)
        .arg(state_->failure ? state_->failure->logText() : QStringLiteral("none"));
}

const QString& RecordingWriter::path() const { return state_->path; }

} // namespace vistrel
