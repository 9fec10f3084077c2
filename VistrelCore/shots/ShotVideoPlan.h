#pragma once

#include "VistrelCore/look/Look.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/project/ZoomSegment.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotVideoOptions.h"

#include <vector>

// Where the camera of a shot video goes and when. The video's picture is the drawn shot with its
// crop applied, so every region and focus point here is in units of the cropped shot (0 to 1).
namespace vistrel::ShotVideoPlan {

// Fixed points of the camera's time line, in seconds.
inline constexpr double kFirstMoveSeconds = 0.8;
inline constexpr double kSlotSeconds = 1.8;
inline constexpr double kShortestLength = 5;
inline constexpr double kLongestLength = 15;

// The regions the camera may visit: the steps in their order, then the arrows, boxes, texts,
// highlights and spotlights in theirs, each clipped to the crop. A region wholly outside the
// crop is dropped, and so is one whose centre lies within 0.04 of an earlier region's centre.
std::vector<NRect> stepSegments(const Shot& shot);

// How long the camera moves: 3.8 s for a length of 5 s or less, else min(length, 15) − 1.2 s;
// 6.8 s for a length that is not finite.
double cameraSpan(double duration);

// How many of `total` regions the camera visits at `duration`.
int visitedCount(int total, double duration);

// The frame look of the video: the shot's look (background, padding, corners, shadow, device
// frame) fitted to the shape, without the cursor and key overlays a still picture has no use for.
Look look(const Shot& shot, ShotVideoAspect aspect);

// The zooms of the video's time line. Motion `steps` visits the first visitedCount regions, each
// for an equal share of the span after the first move, zoomed by the region's size (1 to 4);
// motion `pan`, or a shot without regions, glides across the picture from left to right.
std::vector<ZoomSegment> zoomSegments(const Shot& shot, ShotVideoAspect aspect, ShotVideoMotion motion,
                                      double duration);

} // namespace vistrel::ShotVideoPlan
