#include "Vistrel/timeline/AudioLevelsMemo.h"

#include "Vistrel/timeline/MediaCachePool.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThreadPool>

namespace vistrel {

AudioLevelsMemo::AudioLevelsMemo(Analyzer analyzer, QThreadPool* pool)
    : analyzer_(std::move(analyzer)), pool_(pool ? pool : mediaCachePool()) {}

AudioLevelsMemo& AudioLevelsMemo::shared() {
    static AudioLevelsMemo* const memo = new AudioLevelsMemo; // outlives every pending request
    return *memo;
}

QString AudioLevelsMemo::key(const QString& path) {
    const QDateTime modified = QFileInfo(path).lastModified();
    const double seconds = modified.isValid() ? double(modified.toMSecsSinceEpoch()) / 1000.0 : 0.0;
    return path + u'@' + QString::number(seconds, 'f', 3);
}

void AudioLevelsMemo::levels(const QString& path, Done done, std::stop_token stop) {
    const QString memoKey = key(path);
    if (const auto found = state_->entries.find(memoKey); found != state_->entries.end()) {
        done(found->second);
        return;
    }
    pool_->start([analyzer = analyzer_, path, memoKey, stop, done = std::move(done),
                  weakState = std::weak_ptr<State>(state_)]() mutable {
        std::optional<AudioLevelAnalysis> analysis = analyzer(path, kBuckets, stop);
        std::optional<Levels> result;
        if (analysis)
            result = Levels{AudioLevels{std::move(analysis->peaks), analysis->duration}, std::move(analysis->waveform)};
        onMainThread([memoKey, stop, done = std::move(done), weakState, result = std::move(result)] {
            const std::shared_ptr<State> state = weakState.lock();
            if (state && !stop.stop_requested()) {
                if (state->entries.size() >= kCapacity) state->entries.clear();
                state->entries[memoKey] = result;
            }
            done(result);
        });
    });
}

} // namespace vistrel
