#pragma once

#include "Render/media/AudioLevelAnalysis.h"
#include "VistrelCore/engine/AudioLevels.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QThreadPool;

namespace vistrel {

// Audio levels of media files, analysed once per file version and kept in memory: the timeline's
// waveform, the pause finder and the assistant all ask it for the same file. A version is the
// file's path with its modification time; a file with no usable audio is remembered as such.
// The memo keeps a few files and is emptied whole when full. Main thread only; the analysis
// runs on a low-priority pool.
class AudioLevelsMemo {
public:
    static constexpr int kBuckets = 2000;
    static constexpr std::size_t kCapacity = 8;

    struct Levels {
        AudioLevels levels;         // kBuckets peaks over the whole file
        std::vector<float> waveform; // the same envelope at 25 values a second
        bool operator==(const Levels&) const = default;
    };
    using Done = std::function<void(std::optional<Levels>)>;
    using Analyzer = std::function<std::optional<AudioLevelAnalysis>(const QString&, int, std::stop_token)>;

    explicit AudioLevelsMemo(Analyzer analyzer = &AudioLevelAnalysis::analyze, QThreadPool* pool = nullptr);

    // The memo the application shares.
    static AudioLevelsMemo& shared();

    // "<path>@<modification seconds since 1970>", 0 for a time that cannot be read.
    static QString key(const QString& path);

    // Gives a remembered result at once; otherwise analyses the file and gives the result on a
    // later turn of the main loop. A request whose `stop` is requested meanwhile stores nothing
    // (its analysis may have ended early) but still hears back.
    void levels(const QString& path, Done done, std::stop_token stop = {});

    std::size_t size() const { return state_->entries.size(); }

private:
    struct State {
        std::map<QString, std::optional<Levels>> entries;
    };

    Analyzer analyzer_;
    QThreadPool* pool_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace vistrel
