#include "Vistrel/platform/linux/pulse/PulseMicrophones.h"

#include "Vistrel/platform/linux/pulse/PulseConnection.h"
#include "Vistrel/capture/RecordingClock.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace vistrel::PulseMicrophones {

namespace {

constexpr int kSampleRate = 48000;
// Buffers of about 20 ms keep a take's stamps fine; a meter asks for longer ones.
constexpr int kDefaultBufferMs = 20;
constexpr int kLongestBufferMs = 200;

std::uint32_t fragmentBytes(int bufferMs) {
    return std::uint32_t(kSampleRate / 1000 * std::clamp(bufferMs, 1, kLongestBufferMs)) * sizeof(float);
}

struct SourceList {
    PulseConnection* connection = nullptr;
    std::vector<CaptureDeviceInfo> microphones;
    // The sources that are an output's monitor: the sound this computer plays.
    std::vector<CaptureDeviceInfo> monitors;
};

SourceList listSources(PulseConnection& connection) {
    SourceList list{&connection, {}, {}};
    connection.await([&]() -> pa_operation* {
        const auto callback = [](pa_context*, const pa_source_info* info, int end, void* data) {
            auto* list = static_cast<SourceList*>(data);
            if (end) return list->connection->signal();
            CaptureDeviceInfo device{QString::fromUtf8(info->name), QString::fromUtf8(info->description)};
            (info->monitor_of_sink == PA_INVALID_INDEX ? list->microphones : list->monitors).push_back(std::move(device));
        };
        return pa_context_get_source_info_list(connection.context(), callback, &list);
    });
    return list;
}

class PulseRecordStream final : public CaptureStream {
public:
    explicit PulseRecordStream(CaptureDeviceInfo device) : device_(std::move(device)) {}
    ~PulseRecordStream() override { stop(); }

    void setAudioBufferMs(int ms) override { bufferMs_ = ms; }

    void start(Callbacks callbacks) override {
        callbacks_ = std::move(callbacks);
        PulseConnection::Lock lock(connection_);
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kSampleRate, 1};
        stream_ = pa_stream_new(connection_.context(), "Vistrel microphone", &format, nullptr);
        if (!stream_) return report(QString::fromUtf8(pa_strerror(pa_context_errno(connection_.context()))));
        pa_stream_set_read_callback(stream_, [](pa_stream*, size_t, void* self) { static_cast<PulseRecordStream*>(self)->read(); }, this);
        pa_stream_set_state_callback(stream_, [](pa_stream*, void* self) { static_cast<PulseRecordStream*>(self)->stateChanged(); }, this);
        pa_context_set_subscribe_callback(
            connection_.context(),
            [](pa_context*, pa_subscription_event_type_t event, uint32_t index, void* self) {
                static_cast<PulseRecordStream*>(self)->deviceEvent(event, index);
            },
            this);
        pa_operation_unref(pa_context_subscribe(connection_.context(), PA_SUBSCRIPTION_MASK_SOURCE, nullptr, nullptr));
        pa_buffer_attr attributes{};
        attributes.maxlength = std::uint32_t(-1);
        attributes.fragsize = fragmentBytes(bufferMs_);
        // Without moving, the stream ends when its source goes away instead of recording another.
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
        if (pa_stream_connect_record(stream_, device_.id.toUtf8().constData(), &attributes, flags) < 0)
            return report(QString::fromUtf8(pa_strerror(pa_context_errno(connection_.context()))));
        running_ = true;
    }

    void stop() override {
        {
            PulseConnection::Lock lock(connection_);
            if (stream_) {
                pa_stream_set_read_callback(stream_, nullptr, nullptr);
                pa_stream_set_state_callback(stream_, nullptr, nullptr);
                pa_stream_disconnect(stream_);
                pa_stream_unref(stream_);
                stream_ = nullptr;
            }
            pa_context_set_subscribe_callback(connection_.context(), nullptr, nullptr);
            running_ = false;
        }
        connection_.stopLoop();
    }

    bool isRunning() const override { return running_; }

private:
    // On the loop's thread.
    void read() {
        const void* data = nullptr;
        size_t bytes = 0;
        while (pa_stream_readable_size(stream_) > 0) {
            if (pa_stream_peek(stream_, &data, &bytes) < 0 || bytes == 0) return;
            if (data && callbacks_.audio) {
                AudioSample sample;
                sample.channels = 1;
                sample.sampleRate = kSampleRate;
                sample.samples.resize(bytes / sizeof(float));
                std::memcpy(sample.samples.data(), data, sample.samples.size() * sizeof(float));
                sample.time = SampleTime::fromSeconds(stampFor(sample.durationSeconds()), 1'000'000'000).value_or(SampleTime{});
                callbacks_.audio(std::move(sample));
            }
            pa_stream_drop(stream_);
        }
    }

    // Host time of a buffer's first frame: buffers follow each other without gaps on the sample
    // clock, re-anchored to the arrival time (the buffer was heard its own length ago) when sound
    // comes more than 100 ms late (lost data, a slow device clock) or more than 250 ms early (a
    // burst at the start). Smaller bursts from a busy server are absorbed without overlaps.
    double stampFor(double durationSeconds) {
        const double arrival = RecordingClock::hostTime() - durationSeconds;
        if (!nextFrameHost_ || arrival - *nextFrameHost_ > 0.1 || *nextFrameHost_ - arrival > 0.25)
            nextFrameHost_ = arrival;
        const double stamp = *nextFrameHost_;
        *nextFrameHost_ += durationSeconds;
        return stamp;
    }

    void stateChanged() {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        if (state == PA_STREAM_READY) deviceIndex_ = pa_stream_get_device_index(stream_);
        if (state != PA_STREAM_FAILED) return;
        running_ = false;
        const int error = pa_context_errno(connection_.context());
        if (error == PA_ERR_KILLED || error == PA_ERR_NOENTITY) disconnected();
        else report(QString::fromUtf8(pa_strerror(error)));
    }

    void deviceEvent(pa_subscription_event_type_t event, uint32_t index) {
        if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE && index == deviceIndex_) disconnected();
    }

    void disconnected() {
        if (reported_.exchange(true)) return;
        if (callbacks_.disconnected) callbacks_.disconnected();
    }

    void report(const QString& reason) {
        if (reported_.exchange(true)) return;
        if (callbacks_.failed) callbacks_.failed(reason);
    }

    CaptureDeviceInfo device_;
    PulseConnection connection_;
    Callbacks callbacks_;
    pa_stream* stream_ = nullptr;
    std::uint32_t deviceIndex_ = PA_INVALID_INDEX;
    std::optional<double> nextFrameHost_;
    int bufferMs_ = kDefaultBufferMs;
    std::atomic<bool> running_ = false;
    std::atomic<bool> reported_ = false;
};

} // namespace

std::vector<CaptureDeviceInfo> devices() {
    try {
        PulseConnection connection;
        SourceList sources = listSources(connection);
        if (!sources.microphones.empty()) return sources.microphones;
        // A computer with no microphone: the pickers offer what there is, named as what it records.
        for (CaptureDeviceInfo& monitor : sources.monitors)
            monitor.name = QCoreApplication::translate("PulseMicrophones", "%1 (the sound this computer plays)")
                               .arg(monitor.name);
        return sources.monitors;
    } catch (const UserFacingError&) {
        return {};
    }
}

std::optional<CaptureDeviceInfo> defaultDevice() {
    try {
        PulseConnection connection;
        struct Server {
            PulseConnection* connection;
            QByteArray defaultSource;
        } server{&connection, {}};
        connection.await([&] {
            return pa_context_get_server_info(
                connection.context(),
                [](pa_context*, const pa_server_info* info, void* data) {
                    auto* server = static_cast<Server*>(data);
                    if (info && info->default_source_name) server->defaultSource = info->default_source_name;
                    server->connection->signal();
                },
                &server);
        });
        if (server.defaultSource.isEmpty()) return std::nullopt;
        // A monitor is never the default: chosen only where the user picks it.
        const std::vector<CaptureDeviceInfo> microphones = listSources(connection).microphones;
        const QString name = QString::fromUtf8(server.defaultSource);
        const auto found = std::find_if(microphones.begin(), microphones.end(),
                                        [&name](const CaptureDeviceInfo& source) { return source.id == name; });
        if (found == microphones.end()) return std::nullopt;
        return *found;
    } catch (const UserFacingError&) {
        return std::nullopt;
    }
}

std::unique_ptr<CaptureStream> open(const CaptureDeviceInfo& device) { return std::make_unique<PulseRecordStream>(device); }

} // namespace vistrel::PulseMicrophones
