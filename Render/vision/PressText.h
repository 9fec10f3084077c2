#pragma once

// Names the presses that the desktop could not name (nothing read in time, or only the window,
// the page or an unnamed control around the point) from the take's own picture: the text of the
// control under the click in the frame of the press. Its bounds are the element read at the
// press where that was a control, else the text block under the click. A name read so is marked
// as read from the picture (subrole kFromPicture); a press with no readable text under it stays
// unnamed. Pure but for the recognizer; any thread.

#include "Render/platform/TextRecognizer.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/TimeRange.h"

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel::PressText {

inline constexpr auto kFromPicture = "AXTextFromPicture";
// The frame this long before the press shows the control as the user saw it, before it reacted.
inline constexpr double kBeforePressSeconds = 0.04;
// Around a press with no bounds, the text looked at: this share of the picture's width and height.
inline constexpr double kAroundWidth = 0.22;
inline constexpr double kAroundHeight = 0.09;
// Words this near (in line heights) to each other are one control's text: a space is about a
// third of a line, the gap between two buttons more.
inline constexpr double kWordGapLines = 0.45;
// Text read with less confidence, or longer than this, names nothing.
inline constexpr double kLeastConfidence = 0.55;
inline constexpr int kMostCharacters = 40;

// Whether the desktop named a control for the press.
bool named(const ClickEvent& click);

// The text of the control under `point` (fractions of `frame`) within `bounds` (fractions too;
// none: the text block around the point); none where no text lies there.
std::optional<QString> textAt(const QImage& frame, NPoint point, const std::optional<NRect>& bounds,
                              TextRecognizer& recognizer);

// `log` with each press that names no control named from the frame `frames` gives at its time,
// unless the picture there was grabbed longer than kStalestPictureSeconds before: `unseen` are
// the stretches no picture was grabbed in (the take fell behind), over which the video holds the
// picture before them.
using FrameAt = std::function<std::optional<QImage>(double seconds)>;
inline constexpr double kStalestPictureSeconds = 0.15;
InputLog nameFromPicture(InputLog log, const FrameAt& frames, TextRecognizer& recognizer,
                         const std::vector<TimeRange>& unseen = {});

} // namespace vistrel::PressText
