#pragma once

#include "VistrelCore/project/Annotation.h"
#include "VistrelCore/project/LayoutSegment.h"

#include <QString>

namespace vistrel::TimelineTexts {

// "1:05 to 2:00": whole minutes and two-digit seconds of each time (negative and NaN as 0).
QString timeRangeText(double start, double end);
// "Text", "Arrow", "Box", "Spotlight", "Prop".
QString annotationKindTitle(Annotation::Kind kind);
// The symbol of an annotation's kind: "textformat", "arrow.up.right", "light.max", else "square".
QString annotationSymbol(Annotation::Kind kind);
// "Picture in picture", "Screen only", "Camera only", "Split screen".
QString layoutName(LayoutSegment::Layout layout);
// A zoom's scale with one decimal and "×": "2.0×".
QString scaleText(double scale);
// A playback speed in the shortest form and "×": "2×", "1.5×".
QString speedText(double speed);

} // namespace vistrel::TimelineTexts
