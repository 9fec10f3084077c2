#pragma once

// The mapping between source time (seconds of the recording) and output time (seconds of the
// edited video): kept pieces of the source laid end to end, and holds during which the picture
// stands still on one source instant while a card is shown. Immutable once built, so any number
// of threads may query one map.

#include "VistrelCore/project/TimeRange.h"

#include <QUuid>

#include <algorithm>

#include <optional>
#include <span>
#include <vector>

namespace vistrel {

struct Timeline;

class TimeMap {
public:
    struct Piece {
        TimeRange source;
        double speed = 1;
        double outputStart = 0;

        double outputLength() const { return (source.end - source.start) / speed; }
        double outputEnd() const { return outputStart + outputLength(); }
        bool operator==(const Piece&) const = default;
    };

    struct Hold {
        struct Kind {
            enum class Type { title, chapter, end };
            Type type = Type::title;
            QUuid chapterId; // only for chapter holds

            static Kind title() { return {Type::title, {}}; }
            static Kind chapter(const QUuid& id) { return {Type::chapter, id}; }
            static Kind end() { return {Type::end, {}}; }
            bool operator==(const Kind& other) const {
                return type == other.type && (type != Type::chapter || chapterId == other.chapterId);
            }
        };

        Kind kind;
        double anchor = 0;
        double outputStart = 0;
        double duration = 0;

        double outputEnd() const { return outputStart + duration; }
        TimeRange outputRange() const { return {outputStart, std::max(outputStart, outputEnd())}; }
        bool operator==(const Hold&) const = default;
    };

    struct HoldRequest {
        Hold::Kind kind;
        double anchor = 0;
        double duration = 0;
        bool operator==(const HoldRequest&) const = default;
    };

    // A playback speed over a stretch of source time.
    struct SpeedSpan {
        TimeRange range;
        double speed = 1;
    };

    // The edit decisions the map is made of, as the timeline holds them.
    struct Edits {
        double trimStart = 0;
        std::optional<double> trimEnd;
        std::vector<TimeRange> cuts;
        std::vector<SpeedSpan> speeds;
    };

    TimeMap() = default;
    TimeMap(const Edits& edits, const std::vector<HoldRequest>& holds, double duration);
    TimeMap(const Timeline& timeline, const std::vector<HoldRequest>& holds, double duration);

    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::vector<Hold>& holds() const { return holds_; }
    bool sourceOrdered() const { return sourceOrdered_; }
    bool outputOrdered() const { return outputOrdered_; }

    // Absent inside a cut, before the first piece, after the last, and for NaN.
    std::optional<double> keptOutputTime(double source) const;
    // Always a time: a source time that is not kept snaps forward to the next kept piece.
    double outputTime(double source) const;
    double sourceTime(double output) const;
    std::optional<Hold> hold(double output) const;
    double outputDuration() const;
    TimeRange outputRange() const;
    double chapterStart(const std::optional<QUuid>& chapterId, double source) const;

    // ---- Clips of the edited video (TimeMapClips.cpp); `splits` are the timeline's split points.
    // Output times, ascending, where the video jumps over a cut, changes speed, was split by the
    // user, or enters or leaves a card pause.
    std::vector<double> editPoints(std::span<const double> splits) const;
    // The stretches between edit points, in order; card pauses are no clips.
    std::vector<TimeRange> clips(std::span<const double> splits) const;
    // The clip containing `output`, the last clip when none does, nothing without clips.
    std::optional<TimeRange> clip(double output, std::span<const double> splits) const;

    bool operator==(const TimeMap&) const = default;

private:
    void insertHolds(const std::vector<HoldRequest>& requests);
    void updateOrderFlags();

    std::vector<Piece> pieces_;
    std::vector<Hold> holds_;
    bool sourceOrdered_ = true;
    bool outputOrdered_ = true;
};

} // namespace vistrel
