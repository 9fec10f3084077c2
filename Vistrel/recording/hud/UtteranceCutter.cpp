#include "Vistrel/recording/hud/UtteranceCutter.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

std::vector<std::vector<float>> UtteranceCutter::feed(std::span<const float> samples) {
    std::vector<std::vector<float>> done;
    pending_.insert(pending_.end(), samples.begin(), samples.end());
    const std::size_t length = frameLength();
    std::size_t at = 0;
    for (; at + length <= pending_.size(); at += length) frame(std::span(pending_).subspan(at, length), done);
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(at));
    return done;
}

void UtteranceCutter::frame(std::span<const float> samples, std::vector<std::vector<float>>& done) {
    double sum = 0;
    for (const float s : samples) sum += std::isfinite(s) ? double(s) * s : 0.0;
    const double level = std::sqrt(sum / double(samples.size()));
    const bool loud = level > std::max(s_.floor, quiet_ * s_.loudness);
    const std::size_t margin = std::size_t(s_.marginSeconds / s_.frameSeconds);
    const std::size_t frameRate = std::size_t(std::lround(1 / s_.frameSeconds));

    if (!speaking_) {
        if (!loud) {
            // The quiet's level follows the room, quickly down and slowly up.
            quiet_ = level < quiet_ ? level : quiet_ * 0.95 + level * 0.05;
            recent_.insert(recent_.end(), samples.begin(), samples.end());
            const std::size_t keep = margin * samples.size();
            if (recent_.size() > keep) recent_.erase(recent_.begin(), recent_.end() - std::ptrdiff_t(keep));
            return;
        }
        speaking_ = true;
        tooLong_ = false;
        loudFrames_ = 0;
        quietFrames_ = 0;
        utterance_ = std::move(recent_);
        recent_.clear();
    }
    if (!tooLong_) utterance_.insert(utterance_.end(), samples.begin(), samples.end());
    if (loud) {
        ++loudFrames_;
        quietFrames_ = 0;
    } else {
        ++quietFrames_;
    }
    if (double(utterance_.size()) / s_.sampleRate > s_.longestSeconds + 2 * s_.marginSeconds + s_.pauseSeconds) {
        tooLong_ = true;
        utterance_.clear();
    }
    if (double(quietFrames_) / double(frameRate) < s_.pauseSeconds) return;
    speaking_ = false;
    const double sounded = double(loudFrames_) / double(frameRate);
    if (!tooLong_ && sounded >= s_.shortestSeconds) {
        // Keep the margin of quiet after the sound, drop the rest of the pause.
        const std::size_t trailing = (quietFrames_ > margin ? quietFrames_ - margin : 0) * samples.size();
        utterance_.resize(utterance_.size() > trailing ? utterance_.size() - trailing : 0);
        done.push_back(std::move(utterance_));
    }
    utterance_.clear();
}

} // namespace vistrel
