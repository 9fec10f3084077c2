#include "Render/composition/CompositionLayout.h"

#include "Render/media/MediaError.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace vistrel {

namespace {

// A hold is inserted before a piece when it starts no later than this after the piece.
constexpr double kHoldLeadSeconds = 0.0005;
constexpr double kMinSpeed = 0.25;
constexpr double kMaxSpeed = 8;
// Speeds this close to 1 play as recorded.
constexpr double kSpeedTolerance = 0.001;
// The longest camera frame frozen for a hold.
constexpr MediaTime kCameraHoldFrame = MediaTime::fromTicks(MediaTime::kTicksPerSecond / 30);

// `seconds` as media time within [low, high]; NaN gives `low`.
MediaTime clampedTime(double seconds, MediaTime low, MediaTime high) {
    if (std::isnan(seconds)) return low;
    const double clamped = std::clamp(seconds, low.seconds(), std::max(low, high).seconds());
    return std::clamp(*MediaTime::fromSeconds(clamped), low, std::max(low, high));
}

} // namespace

CompositionLayout::CompositionLayout(Composition& composition, QStringList& warnings, Screen screen,
                                     int screenTrackID)
    : composition_(composition), warnings_(warnings),
      screen_(std::move(screen)), screenLane_{screenTrackID, QStringLiteral("screen")} {}

void CompositionLayout::setCamera(int trackID, const CompositionSources::SourceTrack& camera) {
    cameraLane_ = Lane{trackID, QStringLiteral("camera")};
    camera_ = camera;
}

void CompositionLayout::addAudio(int trackID, const CompositionSources::SourceTrack& source,
                                 const QString& name) {
    audioLanes_.push_back({trackID, name});
    audioSources_.push_back(source);
}

void CompositionLayout::layOut(const TimeMap& map) {
    std::deque<TimeMap::Hold> holds(map.holds().begin(), map.holds().end());
    if (map.pieces().empty()) return;
    for (const TimeMap::Piece& piece : map.pieces()) {
        while (!holds.empty() && holds.front().outputStart <= piece.outputStart + kHoldLeadSeconds) {
            insertHold(holds.front());
            holds.pop_front();
        }
        layOutPiece(piece);
    }
    for (const TimeMap::Hold& hold : holds)
        insertHold(hold);
}

void CompositionLayout::layOutPiece(const TimeMap::Piece& piece) {
    const auto pieceStart = MediaTime::fromSeconds(piece.source.start);
    const auto pieceLength = MediaTime::fromSeconds(piece.source.end - piece.source.start);
    if (!pieceStart || !pieceLength || *pieceLength <= MediaTime()) return;
    const double speed =
        std::isfinite(piece.speed) && piece.speed > 0 ? std::clamp(piece.speed, kMinSpeed, kMaxSpeed) : 1.0;
    const MediaTimeRange pieceRange{*pieceStart, *pieceLength};
    const MediaTime pieceEnd = cursor_ + *pieceLength;
    const auto outputAt = [&](MediaTime source) { return cursor_ + (source - *pieceStart); };

    // Screen: the recording where the piece overlaps it, its first or last frame held elsewhere.
    const MediaTimeRange shown = pieceRange.intersection(screen_.range);
    if (!shown.isEmpty()) {
        if (shown.start > pieceRange.start)
            insertStretched(firstFrame(), screen_.ref, cursor_, shown.start - pieceRange.start, screenLane_);
        insertRange(shown, screen_.ref, outputAt(shown.start), screenLane_);
        if (shown.end() < pieceRange.end())
            insertStretched(lastFrame(), screen_.ref, outputAt(shown.end()), pieceRange.end() - shown.end(),
                            screenLane_);
    } else {
        insertStretched(pieceRange.start < screen_.range.start ? firstFrame() : lastFrame(), screen_.ref,
                        cursor_, *pieceLength, screenLane_);
    }

    if (cameraLane_) {
        const MediaTimeRange overlap = pieceRange.intersection(camera_->range);
        tryOnLane(*cameraLane_,
                  [&] { insertRange(overlap, camera_->ref, outputAt(overlap.start), *cameraLane_); });
    }
    for (std::size_t index = 0; index < audioLanes_.size(); ++index) {
        Lane& lane = audioLanes_[index];
        const MediaTimeRange overlap = pieceRange.intersection(audioSources_[index].range);
        tryOnLane(lane,
                  [&] { insertRange(overlap, audioSources_[index].ref, outputAt(overlap.start), lane); });
    }

    padTo(pieceEnd, screenLane_);
    if (cameraLane_) padTo(pieceEnd, *cameraLane_);
    for (Lane& lane : audioLanes_)
        padTo(pieceEnd, lane);

    // One retiming of the whole composition moves every lane together.
    if (std::abs(speed - 1) > kSpeedTolerance) {
        const MediaTime retimed = *MediaTime::fromSeconds(pieceLength->seconds() / speed);
        composition_.scaleTimeRange({cursor_, *pieceLength}, retimed);
        cursor_ += retimed;
        for (Lane* lane : {&screenLane_, cameraLane_ ? &*cameraLane_ : nullptr})
            if (lane && !lane->failed) lane->end = cursor_;
        for (Lane& lane : audioLanes_)
            if (!lane.failed) lane.end = cursor_;
    } else {
        cursor_ = pieceEnd;
    }
}

void CompositionLayout::insertHold(const TimeMap::Hold& hold) {
    const auto length = MediaTime::fromSeconds(hold.duration);
    if (!length || *length <= MediaTime()) return;

    const MediaTime frozen =
        clampedTime(hold.anchor, screen_.range.start, screen_.range.end() - screen_.frameLength);
    insertStretched({frozen, screen_.frameLength}, screen_.ref, cursor_, *length, screenLane_);

    if (cameraLane_ && !cameraLane_->failed) {
        const MediaTime frame = std::min(camera_->range.duration, kCameraHoldFrame);
        const MediaTime cameraFrozen =
            clampedTime(hold.anchor, camera_->range.start, camera_->range.end() - frame);
        tryOnLane(*cameraLane_, [&] {
            insertStretched({cameraFrozen, frame}, camera_->ref, cursor_, *length, *cameraLane_);
        });
    }
    cursor_ += *length;
    if (cameraLane_) padTo(cursor_, *cameraLane_);
    for (Lane& lane : audioLanes_)
        padTo(cursor_, lane);
}

template <typename Insertion> void CompositionLayout::tryOnLane(Lane& lane, Insertion&& insertion) {
    try {
        insertion();
    } catch (const MediaError& error) {
        lane.failed = true;
        warnings_ << QStringLiteral("Part of the %1 couldn't be added, so it was left out (%2).")
                         .arg(lane.name, error.description());
    }
}

void CompositionLayout::insertRange(const MediaTimeRange& range, const MediaTrackRef& source, MediaTime at,
                                    Lane& lane) {
    if (lane.failed || range.isEmpty()) return;
    padTo(at, lane);
    composition_.track(lane.trackID)->insertTimeRange(range, source, at);
    lane.end = at + range.duration;
    lane.inserted = true;
}

void CompositionLayout::insertStretched(const MediaTimeRange& range, const MediaTrackRef& source,
                                        MediaTime at, MediaTime length, Lane& lane) {
    if (lane.failed || length <= MediaTime() || range.isEmpty()) return;
    padTo(at, lane);
    CompositionTrack& track = *composition_.track(lane.trackID);
    track.insertTimeRange(range, source, at);
    track.scaleTimeRange({at, range.duration}, length);
    lane.end = at + length;
}

void CompositionLayout::padTo(MediaTime time, Lane& lane) {
    if (lane.failed || time <= lane.end) return;
    composition_.track(lane.trackID)->insertEmptyTimeRange({lane.end, time - lane.end});
    lane.end = time;
}

} // namespace vistrel
