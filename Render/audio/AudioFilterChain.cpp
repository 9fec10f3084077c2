#include "Render/audio/AudioFilterChain.h"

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

#include <cstring>

namespace vistrel {
namespace {

struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;

struct InOutFreer {
    void operator()(AVFilterInOut* io) const { avfilter_inout_free(&io); }
};

} // namespace

struct AudioFilterChain::Graph {
    AVFilterGraph* graph = nullptr;
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    ~Graph() { avfilter_graph_free(&graph); }
};

void AudioFilterChain::fail(int code) const {
    throw MediaError(QStringLiteral("%1: %2.").arg(failure_, ffmpegErrorText(code)));
}

AudioFilterChain::AudioFilterChain(const QString& chain, int channels, QString failure)
    : graph_(std::make_unique<Graph>()), channels_(channels), failure_(std::move(failure)) {
    graph_->graph = avfilter_graph_alloc();
    if (!graph_->graph) fail(AVERROR(ENOMEM));
    graph_->graph->nb_threads = 1;

    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    char layoutText[64] = {};
    av_channel_layout_describe(&layout, layoutText, sizeof layoutText);
    const QByteArray sourceArguments = QStringLiteral("time_base=1/%1:sample_rate=%1:sample_fmt=flt:channel_layout=%2")
                                           .arg(AudioDecoder::kSampleRate)
                                           .arg(QString::fromLatin1(layoutText))
                                           .toUtf8();
    check(avfilter_graph_create_filter(&graph_->source, avfilter_get_by_name("abuffer"), "in",
                                       sourceArguments.constData(), nullptr, graph_->graph));
    check(avfilter_graph_create_filter(&graph_->sink, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                       graph_->graph));
    // The output keeps the input's format whatever the filters settle on.
    const QByteArray text = (chain + QStringLiteral(",aformat=sample_fmts=flt:sample_rates=%1:channel_layouts=%2")
                                         .arg(AudioDecoder::kSampleRate)
                                         .arg(QString::fromLatin1(layoutText)))
                                .toUtf8();
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    std::unique_ptr<AVFilterInOut, InOutFreer> outputsOwner(outputs);
    std::unique_ptr<AVFilterInOut, InOutFreer> inputsOwner(inputs);
    if (!outputs || !inputs) fail(AVERROR(ENOMEM));
    outputs->name = av_strdup("in");
    outputs->filter_ctx = graph_->source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = graph_->sink;
    AVFilterInOut* outputsLeft = outputsOwner.release();
    AVFilterInOut* inputsLeft = inputsOwner.release();
    const int parsed = avfilter_graph_parse_ptr(graph_->graph, text.constData(), &inputsLeft, &outputsLeft, nullptr);
    avfilter_inout_free(&inputsLeft);
    avfilter_inout_free(&outputsLeft);
    check(parsed);
    check(avfilter_graph_config(graph_->graph, nullptr));
}

AudioFilterChain::~AudioFilterChain() = default;

void AudioFilterChain::push(std::span<const float> interleaved) {
    const int frames = int(interleaved.size() / std::size_t(channels_));
    if (frames <= 0) return;
    FramePtr frame(av_frame_alloc());
    if (!frame) fail(AVERROR(ENOMEM));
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

void AudioFilterChain::finish() { check(av_buffersrc_add_frame(graph_->source, nullptr)); }

void AudioFilterChain::pull(std::vector<float>& out) {
    FramePtr frame(av_frame_alloc());
    if (!frame) fail(AVERROR(ENOMEM));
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
