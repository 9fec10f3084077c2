#include "VistrelCore/shots/ShotGuide.h"

#include "VistrelCore/shots/StepNumbering.h"

#include <algorithm>

namespace vistrel::ShotGuide {
namespace {

// A crop side this small or smaller counts as this size, so a collapsed crop can't divide by zero.
constexpr double kLeastCropSide = 0.0001;

std::optional<NPoint> markerInCrop(const NRect& mark, const std::optional<ShotCrop>& crop) {
    const NRect area = crop ? crop->rect : NRect::unit;
    const NPoint c = mark.center();
    const NPoint p{(c.x - area.x) / std::max(area.width, kLeastCropSide),
                   (c.y - area.y) / std::max(area.height, kLeastCropSide)};
    if (!(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1)) return std::nullopt;
    return p;
}

// A text mark this close to a step mark (in fractions of the picture) is taken as its label.
constexpr double kLabelReach = 0.25;

// The text of the text mark nearest to `mark` within reach; empty when there is none.
QString nearbyText(const ShotAnnotation& mark, const std::vector<ShotAnnotation>& annotations) {
    QString best;
    double bestDistance = kLabelReach;
    for (const ShotAnnotation& other : annotations) {
        if (other.kind != ShotAnnotation::Kind::Known::text) continue;
        const QString text = other.text.simplified();
        const double distance = other.rect.center().distance(mark.rect.center());
        if (!text.isEmpty() && distance <= bestDistance) {
            best = text;
            bestDistance = distance;
        }
    }
    return best;
}

const QString kShotFolder = QStringLiteral("guide-shots/");

} // namespace

QString imagePath(const Shot& shot) {
    return kShotFolder + shot.id.toString(QUuid::WithoutBraces).toUpper() +
           QStringLiteral(".png");
}

std::vector<GuideStep> steps(const Shot& shot, const QString& imagePath, double time) {
    const QHash<QUuid, QString> labels = StepNumbering::numbers(shot.annotations);
    std::vector<GuideStep> result;
    for (const ShotAnnotation& mark : StepNumbering::steps(shot.annotations)) {
        QString text = mark.text.trimmed();
        if (text.isEmpty()) text = nearbyText(mark, shot.annotations);
        GuideStep step(time, markerInCrop(mark.rect, shot.crop), std::nullopt,
                       text.isEmpty() ? QStringLiteral("Step ") + labels.value(mark.id) : text, QString());
        step.zoomed = false;
        step.image = imagePath;
        result.push_back(std::move(step));
    }
    return result;
}

int addSteps(const Shot& shot, const QString& imagePath, Project& project) {
    Guide guide = project.guide.value_or(Guide{});
    if (!project.guide) guide.title = project.meta.title.isEmpty() ? project.name : project.meta.title;
    std::erase_if(guide.steps, [&](const GuideStep& s) { return s.image == imagePath; });
    double latest = 0;
    for (const GuideStep& s : guide.steps)
        latest = std::max(latest, s.time);
    std::vector<GuideStep> added = steps(shot, imagePath, latest);
    const int count = int(added.size());
    guide.steps.insert(guide.steps.end(), std::make_move_iterator(added.begin()),
                       std::make_move_iterator(added.end()));
    project.guide = std::move(guide);
    return count;
}

bool isShotStep(const GuideStep& step) {
    return step.image && step.image->startsWith(kShotFolder);
}

Guide keepingShotSteps(Guide rebuilt, const Guide& current) {
    for (const GuideStep& step : current.steps) {
        if (!isShotStep(step)) continue;
        const auto after = std::upper_bound(rebuilt.steps.begin(), rebuilt.steps.end(), step.time,
                                            [](double time, const GuideStep& s) { return time < s.time; });
        rebuilt.steps.insert(after, step);
    }
    return rebuilt;
}

} // namespace vistrel::ShotGuide
