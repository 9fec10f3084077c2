#include "Render/audio/TempoStretcher.h"

#include "Render/audio/FFmpegErrorText.h"
#include "Render/media/AudioDecoder.h"
#include "Render/media/MediaError.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vistrel {
namespace {

[[noreturn]] void fail(int code) {
    throw MediaError(QStringLiteral("Changing the speed of the sound failed: %1.").arg(ffmpegErrorText(code)));
}

void check(int code) {
    if (code < 0) fail(code);
}

struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;

FramePtr newFrame() {
    FramePtr frame(av_frame_alloc());
    if (!frame) fail(AVERROR(ENOMEM));
    return frame;
}

} // namespace

struct TempoStretcher::Graph {
    AVFilterGraph* graph = nullptr;
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;

    ~Graph() { avfilter_graph_free(&graph); }

    AVFilterContext* add(const char* filterName, const QString& arguments, int index) {
        const AVFilter* filter = avfilter_get_by_name(filterName);
        if (!filter) fail(AVERROR_FILTER_NOT_FOUND);
        AVFilterContext* context = nullptr;
        const QByteArray name = QByteArray(filterName) + QByteArray::number(index);
        check(avfilter_graph_create_filter(&context, filter, name.constData(), arguments.toUtf8().constData(),
                                           nullptr, graph));
        return context;
    }
};

std::vector<double> TempoStretcher::stages(double tempo) {
    if (!std::isfinite(tempo) || tempo <= 0) tempo = 1;
    tempo = std::clamp(tempo, kMinTempo, kMaxTempo);
    std::vector<double> chain;
    while (tempo < 0.5) {
        chain.push_back(0.5);
        tempo /= 0.5;
    }
    while (tempo > 2) {
        chain.push_back(2);
        tempo /= 2;
    }
    chain.push_back(tempo);
    return chain;
}

TempoStretcher::TempoStretcher(double tempo, int channels) : graph_(std::make_unique<Graph>()), channels_(channels) {
    graph_->graph = avfilter_graph_alloc();
    if (!graph_->graph) fail(AVERROR(ENOMEM));
    graph_->graph->nb_threads = 1;

    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    char layoutText[64] = {};
    av_channel_layout_describe(&layout, layoutText, sizeof layoutText);
    const QString format = QStringLiteral("sample_rate=%1:sample_fmt=flt:channel_layout=%2")
                               .arg(AudioDecoder::kSampleRate)
                               .arg(QString::fromLatin1(layoutText));

    graph_->source = graph_->add("abuffer", QStringLiteral("time_base=1/%1:").arg(AudioDecoder::kSampleRate) + format, 0);
    AVFilterContext* previous = graph_->source;
    int index = 0;
    for (const double stage : stages(tempo)) {
        AVFilterContext* next = graph_->add("atempo", QStringLiteral("tempo=%1").arg(stage, 0, 'g', 17), ++index);
        check(avfilter_link(previous, 0, next, 0));
        previous = next;
    }
    // Keeps the output in the input's format whatever the stages settle on.
    AVFilterContext* shape = graph_->add(
        "aformat",
        QStringLiteral("sample_fmts=flt:sample_rates=%1:channel_layouts=%2")
            .arg(AudioDecoder::kSampleRate)
            .arg(QString::fromLatin1(layoutText)),
        0);
    check(avfilter_link(previous, 0, shape, 0));
    graph_->sink = graph_->add("abuffersink", QString(), 0);
    check(avfilter_link(shape, 0, graph_->sink, 0));
    check(avfilter_graph_config(graph_->graph, nullptr));
}

TempoStretcher::~TempoStretcher() = default;

void TempoStretcher::push(std::span<const float> interleaved) {
    const int frames = int(interleaved.size() / std::size_t(channels_));
    if (frames <= 0) return;
    FramePtr frame = newFrame();
    frame->format = AV_SAMPLE_FMT_FLT;
    frame->sample_rate = AudioDecoder::kSampleRate;
    frame->nb_samples = frames;
    av_channel_layout_default(&frame->ch_layout, channels_);
    frame->pts = pushed_;
    check(av_frame_get_buffer(frame.get(), 0));
    std::memcpy(frame->data[0], interleaved.data(), std::size_t(frames) * std::size_t(channels_) * sizeof(float));
    check(av_buffersrc_add_frame(graph_->source, frame.get()));
    pushed_ += frames;
}

void TempoStretcher::finish() { check(av_buffersrc_add_frame(graph_->source, nullptr)); }

void TempoStretcher::pull(std::vector<float>& out) {
    FramePtr frame = newFrame();
    for (;;) {
        const int result = av_buffersink_get_frame(graph_->sink, frame.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        check(result);
        const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
        out.insert(out.end(), samples, samples + std::size_t(frame->nb_samples) * std::size_t(channels_));
        av_frame_unref(frame.get());
    }
}

} // namespace vistrel
