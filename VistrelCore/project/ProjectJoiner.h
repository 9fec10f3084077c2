#pragma once

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/JoinPoint.h"
#include "VistrelCore/project/NPoint.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace vistrel {

// What adding a second recording (the "other") in front of or behind a project (the "base")
// means for the documents: where each recording's kept span lands on the joined timeline, how
// the other frame fits into the base frame, and how every timed or placed item of both is
// carried over. Pure value code: it reads and writes no files and never fails.
struct ProjectJoiner {
    enum class Placement {
        after,  // the other recording plays after the whole base recording
        before, // the other recording plays first, the base follows
    };

    // The geometry of one join; times in seconds of the joined recording.
    struct Layout {
        double baseShift = 0;    // added to every base time
        TimeRange otherRange;    // the kept span of the other recording, in its own time
        double otherShift = 0;   // added to every kept other time
        double joinTime = 0;     // the seam between the two recordings
        double duration = 0;     // length of the joined recording
        NRect fit = NRect::unit; // the other frame inside the base frame, in fractions of it

        bool operator==(const Layout&) const = default;
    };

    struct CursorImageRename {
        QString from; // the name in the other log
        QString to;   // the name in the merged log

        bool operator==(const CursorImageRename&) const = default;
    };

    struct Result {
        Project project;
        InputLog inputLog;
        std::vector<CursorImageRename> cursorImageRenames; // one per other cursor shape, in order
    };

    using RenameCursorImage = std::function<QString(const QString&)>;

    // Half a millisecond: how far apart two times must be to count as different edges.
    static constexpr double kEdgeTolerance = 0.0005;

    // The base always enters with its whole recording (its trim becomes cuts); the other with the
    // part its trim keeps.
    static Layout layout(const Project& base, const Project& other, Placement placement);

    // The largest centred rectangle of the other frame's shape inside the base frame, in
    // fractions of the base frame; the whole frame when any size is not a positive number.
    static NRect fitRect(double otherWidth, double otherHeight, double baseWidth, double baseHeight);

    // A position or rectangle of the other frame, placed into `fit`.
    static NPoint mapPoint(NPoint point, const NRect& fit);
    static NRect mapRect(const NRect& rect, const NRect& fit);

    // Joins `other` and its input log to `base` and its log. `renameCursorImage` is called once
    // for every cursor shape of the other log, in order, and gives the shape's new file name; a
    // name that is not a single path component is replaced by "cursor-<new id>.png", so the
    // merged log never names a file outside its package.
    //
    // Other cursor shape ids move past the base's largest id. The sums are formed in 64 bits and
    // held to ±CursorShape::kIdLimit, the bound every stored id is read within, so the merged log
    // reads back as written. Ids can coincide only where a sum passes that bound, which takes ids
    // near a billion; the recorder counts them from 0.
    static Result join(const Project& base, const InputLog& baseLog, const Project& other,
                       const InputLog& otherLog, Placement placement, JoinPoint::Transition transition,
                       const RenameCursorImage& renameCursorImage);

    // The part of a project's recording that its trim leaves.
    static TimeRange keptRange(const Project& project);

private:
    static InputLog mergedInputLog(const Project& base, const InputLog& baseLog, const InputLog& otherLog,
                                   const Layout& layout, const RenameCursorImage& renameCursorImage,
                                   std::vector<CursorImageRename>& renames);
};

template <>
inline constexpr std::array kEnumTexts<ProjectJoiner::Placement> = {
    EnumText<ProjectJoiner::Placement>{ProjectJoiner::Placement::after, "after"},
    EnumText<ProjectJoiner::Placement>{ProjectJoiner::Placement::before, "before"},
};

} // namespace vistrel
