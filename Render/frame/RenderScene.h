#pragma once

// Everything needed to draw any frame of one project, prepared once per preview or export build
// and then only read, from many threads at once: the project, its input log, the time map, the
// camera and cursor motion baked at 120 samples a second, caption lines, card spans, the angle
// track, the decoded pictures and the sorted lists the per-frame lookups search.
//
// Scenes are shared as std::shared_ptr<const RenderScene>. Nothing changes after construction
// except the table of per-look scenes, built on first use under the scene's own lock. Derived
// scenes share every baked value and picture with their source.

#include "VistrelCore/engine/CameraState.h"
#include "VistrelCore/engine/CaptionLine.h"
#include "VistrelCore/engine/EventTimeIndex.h"
#include "VistrelCore/engine/MotionTrack.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/look/AngleTrack.h"
#include "VistrelCore/look/CardSpan.h"
#include "VistrelCore/project/Project.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace vistrel {

struct RenderSceneData;

class RenderScene {
    struct Private {};

public:
    // A decoded cursor shape: its hot spot in pixels from the bottom left, its recorded size in points.
    struct CursorImage {
        QImage image;
        QPointF hotspot;
        QSizeF pointSize;
    };

    struct Options {
        // Whether the build has a camera picture; absent: whether the project names a camera file.
        std::optional<bool> hasCamera;
        // The real length of the screen recording when the caller knows it. Motion is baked over
        // it rather than over the document's duration, which may be damaged; later times hold
        // the last baked value.
        std::optional<double> mediaDurationSeconds;
    };

    struct LayoutState {
        LayoutSegment::Layout from = LayoutSegment::Layout::screenOnly;
        LayoutSegment::Layout to = LayoutSegment::Layout::screenOnly;
        LayoutSegment::Transition transition = LayoutSegment::Transition::cut;
        double progress = 1;
        bool operator==(const LayoutState&) const = default;
    };

    // The look in force at a time, and the one it is still cross-fading from.
    struct LookState {
        std::shared_ptr<const RenderScene> scene;
        std::shared_ptr<const RenderScene> previous; // null when not cross-fading
        double progress = 1;
    };

    // Looks and layouts change over this long after a boundary.
    static constexpr double kLookFadeSeconds = 0.35;
    static constexpr double kLayoutTransitionSeconds = 0.45;
    // A boundary this close to the trim start switches at once.
    static constexpr double kTrimStartTolerance = 0.05;
    static constexpr double kShortcutShownSeconds = 1.3;
    // The final card stays up this long past the end of the video.
    static constexpr double kFinalCardLinger = 0.5;

    // `packageDir` empty: no file of the package is read.
    static std::shared_ptr<const RenderScene> make(Project project, const QString& packageDir, InputLog log,
                                                   const Options& options = {});
    // Every field of `source` but the project, which becomes `project`.
    static std::shared_ptr<const RenderScene> deriving(const RenderScene& source, Project project);
    // A derived scene whose look has `camera` as its camera style.
    std::shared_ptr<const RenderScene> withCamera(const CameraStyle& camera) const;

    RenderScene(Private, Project project, std::shared_ptr<const RenderSceneData> data);
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    const Project& project() const { return project_; }
    const InputLog& log() const;
    const TimeMap& timeMap() const;
    const MotionTrack<CameraState>& camera() const;
    const std::optional<MotionTrack<NPoint>>& cursor() const;
    const std::vector<CaptionLine>& captionLines() const;
    bool hasCamera() const;
    const QHash<int, CursorImage>& cursorImages() const;
    const std::optional<QImage>& backgroundImage() const;
    const std::optional<QImage>& logoImage() const;
    const std::vector<KeyEvent>& shortcuts() const;
    const std::vector<ClickEvent>& clickTimes() const;
    const std::vector<LayoutSegment>& layouts() const;
    const std::vector<CardSpan>& cards() const;
    const std::optional<QImage>& cardLogo() const;
    const AngleTrack& angles() const;
    // The length of recording the motion covers.
    double bakeDuration() const;

    // ---- Lookups (RenderSceneLookups.cpp) --------------------------------------------------
    // Recording time.
    LayoutState layout(double seconds) const;
    // Recording time; nothing when the timeline has no look segments.
    std::optional<LookState> looks(double seconds) const;
    // Output time: how much a full-screen card covers the frame, 0...1.
    double fullScreenCardCover(double outputSeconds) const;
    // Recording time: how far the frame fades to black at a join, 0...1.
    double joinFade(double seconds) const;
    // Recording time: left clicks with seconds - window < time <= seconds, in time order.
    std::vector<ClickEvent> clicks(double seconds, double window) const;
    std::optional<ClickEvent> lastLeftClick(double seconds) const;
    // Any button, by the log's own order of events; or a later wheel step: the pointer's hand
    // was last at work then.
    std::optional<double> lastClickTime(double seconds) const;
    // Output time: the cards shown, full-screen cards first.
    std::vector<CardSpan> cards(double outputSeconds) const;
    std::optional<CaptionLine> captionLine(double outputSeconds) const;
    std::optional<KeyEvent> shortcut(double seconds) const;

    // ---- Sizes -------------------------------------------------------------------------------
    // The output canvas for a short side (clamped to 16...8640), in even pixels.
    static QSize canvasSize(const Project& project, double shortSide);
    // Width over height of the cropped recording; 16:9 when unusable.
    static double sourceAspect(const Project& project);
    static QSizeF croppedSourceSize(const Project& project);

private:
    struct LookScenes {
        std::shared_ptr<const RenderScene> plain;
        QHash<QUuid, std::shared_ptr<const RenderScene>> segments;
    };
    const std::optional<LookScenes>& lookScenes() const;
    LayoutSegment::Layout defaultLayout() const;

    Project project_;
    std::shared_ptr<const RenderSceneData> data_;
    mutable std::mutex lookLock_;
    mutable bool lookScenesBuilt_ = false;
    mutable std::optional<LookScenes> lookScenes_;
};

// A length rounded to an even number of whole pixels, at least 2 (2 for a value that is not finite).
int evenPixels(double length);

} // namespace vistrel
