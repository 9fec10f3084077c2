#include "VistrelCore/look/ShotTilt.h"

#include <cmath>

namespace vistrel {
namespace {

double safeDepth(double depth) {
    return std::isfinite(depth) ? clampFinite(depth, 0, 1) : ShotTilt::kDefaultDepth;
}

double safeTurn(double turn) {
    return std::isfinite(turn) ? clampFinite(turn, -ShotTilt::kTurnLimitDegrees, ShotTilt::kTurnLimitDegrees)
                               : 0;
}

} // namespace

ShotTilt::ShotTilt(AnglePosition position, double depth, double turn, bool reflection, bool matchVideo)
    : position(position), depth(safeDepth(depth)), turn(safeTurn(turn)), reflection(reflection),
      matchVideo(matchVideo) {}

ShotTilt::ShotTilt(const ZoomAngle& angle, bool reflection)
    : ShotTilt(angle.position, angle.depth, 0, reflection, true) {}

bool ShotTilt::isFlat() const {
    const bool untilted = AnglePositions::isFlat(position) || depth < ZoomAngle::kFlatDepthThreshold;
    return untilted && std::fabs(turn) < Tilt::kFlatThreshold;
}

Tilt ShotTilt::tilt() const {
    const double magnitude = AnglePositions::isFlat(position) ? 0 : kDegreesPerDepth * depth;
    return {AnglePositions::verticalSign(position) * magnitude,
            turn + AnglePositions::horizontalSign(position) * magnitude};
}

std::optional<ShotTilt> ShotTilt::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ShotTilt shot;
    shot.position = decodeTolerantEnum(o, u"position", AnglePosition::high, AnglePosition::flat);
    shot.depth = decodeClampedDouble(o, u"depth", kDefaultDepth, 0, 1);
    shot.turn = decodeClampedDouble(o, u"turn", 0, -kTurnLimitDegrees, kTurnLimitDegrees);
    shot.reflection = decodeBool(o, u"reflection", false);
    shot.matchVideo = decodeBool(o, u"matchVideo", false);
    return shot;
}

QJsonObject ShotTilt::toJson() const {
    QJsonObject o{{"position", encodeEnum(position)}};
    if (depth != kDefaultDepth) o.insert("depth", depth);
    if (turn != 0) o.insert("turn", turn);
    if (reflection) o.insert("reflection", true);
    if (matchVideo) o.insert("matchVideo", true);
    return o;
}

} // namespace vistrel
