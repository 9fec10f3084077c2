#pragma once

// What a render scene bakes and loads once, shared by the scene and every scene derived from it.

#include "Render/frame/RenderScene.h"

namespace vistrel {

struct RenderSceneData {
    InputLog log;
    TimeMap timeMap;
    double bakeDuration = 0;
    MotionTrack<CameraState> camera;
    std::optional<MotionTrack<NPoint>> cursor;
    std::vector<CaptionLine> captionLines;
    bool hasCamera = false;
    QHash<int, RenderScene::CursorImage> cursorImages;
    std::optional<QImage> backgroundImage;
    std::optional<QImage> logoImage;
    std::vector<KeyEvent> shortcuts;    // log order
    std::vector<ClickEvent> clickTimes; // left clicks by time
    std::vector<LayoutSegment> layouts; // by start
    std::vector<double> clickTs;
    EventTimeIndex allClicks;
    EventTimeIndex scrolls;
    bool shortcutsOrdered = true;
    bool captionsOrdered = true;
    bool clicksOrdered = true;
    std::vector<CardSpan> cards;
    std::optional<QImage> cardLogo;
    AngleTrack angles;
};

} // namespace vistrel
