#include "Render/audio/TempoStretcher.h"

#include "Render/audio/AudioFilterChain.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

QString tempoChain(double tempo) {
    QStringList stages;
    for (const double stage : TempoStretcher::stages(tempo))
        stages << QStringLiteral("atempo=tempo=%1").arg(stage, 0, 'g', 17);
    return stages.join(QLatin1Char(','));
}

} // namespace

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

TempoStretcher::TempoStretcher(double tempo, int channels)
    : chain_(std::make_unique<AudioFilterChain>(tempoChain(tempo), channels,
                                                QStringLiteral("Changing the speed of the sound failed"))) {}

TempoStretcher::~TempoStretcher() = default;

void TempoStretcher::push(std::span<const float> interleaved) { chain_->push(interleaved); }

void TempoStretcher::finish() { chain_->finish(); }

void TempoStretcher::pull(std::vector<float>& out) { chain_->pull(out); }

} // namespace vistrel
