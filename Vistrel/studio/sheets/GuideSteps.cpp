#include "Vistrel/studio/sheets/GuideSteps.h"

#include "Vistrel/design/controls/ClockText.h"

#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/shots/ShotGuide.h"

#include <algorithm>
#include <cmath>

namespace vistrel::GuideSteps {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GuideSteps)
};
} // namespace

NRect visibleRegion(const GuideStep& step, double pictureAspect) {
    if (!step.zoomed || !step.marker) return NRect::unit;
    const double aspect = std::isfinite(pictureAspect) && pictureAspect > 0 ? pictureAspect : 1;
    const double width = 0.55;
    const double height = std::min(width * 10 / 16 * aspect, 1.0);
    double x = std::max(0.0, step.marker->x - width / 2);
    double y = std::max(0.0, step.marker->y - height / 2);
    x = std::min(x, 1 - width);
    y = std::min(y, 1 - height);
    if (!std::isfinite(x) || !std::isfinite(y)) return NRect::unit;
    return {x, y, width, height};
}

NRect redactionInPicture(const NRect& drawn, const NRect& visible) {
    return {visible.x + visible.width * drawn.x, visible.y + visible.height * drawn.y, visible.width * drawn.width,
            visible.height * drawn.height};
}

void mergeWithNext(Guide& guide, int index) {
    if (index < 0 || index + 1 >= int(guide.steps.size())) return;
    const GuideStep next = guide.steps[size_t(index) + 1];
    guide.steps.erase(guide.steps.begin() + index + 1);
    GuideStep& step = guide.steps[size_t(index)];
    // Nothing the writer typed into either step is lost: the next instruction keeps its bold
    // labels (the detail shows them bold in every export) and its own detail follows it.
    QString following = next.title.trimmed();
    const QString nextDetail = next.detail.trimmed();
    if (!following.isEmpty() && !nextDetail.isEmpty()) {
        static const QString sentenceEnds = QStringLiteral(".!?:\u2026");
        const QString bare = QString(following).remove(QStringLiteral("**"));
        following += !bare.isEmpty() && sentenceEnds.contains(bare.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
    }
    following += nextDetail;
    QStringList parts;
    for (const QString& part : {step.detail, following})
        if (!part.isEmpty()) parts << part;
    //: Joins two merged guide steps: "…. Then click Save"
    step.detail = parts.join(u' ' + Texts::tr("Then") + u' ');
}

int lostChanges(const Guide& current, const Guide& rebuilt) {
    // The role, the window and its title are the builder's notes, not the writer's; steps kept before they
    // were noted differ by them.
    const auto sameButId = [](GuideStep a, const GuideStep& b) {
        a.id = b.id;
        a.control = b.control;
        a.window = b.window;
        a.place = b.place;
        return a == b;
    };
    // Each kept step paired with the first rebuilt step it equals that no earlier one took.
    std::vector<bool> taken(rebuilt.steps.size(), false);
    std::vector<size_t> order; // the rebuilt places of the paired steps, in the current order
    std::vector<const GuideStep*> unpaired;
    for (const GuideStep& step : current.steps) {
        if (ShotGuide::isShotStep(step)) continue; // stays through a rebuild
        size_t match = 0;
        while (match < rebuilt.steps.size() && (taken[match] || !sameButId(step, rebuilt.steps[match]))) ++match;
        if (match == rebuilt.steps.size()) {
            unpaired.push_back(&step);
            continue;
        }
        taken[match] = true;
        order.push_back(match);
    }
    // A step left over is one change: reworded (a rebuilt step of its time is left too), else
    // added by hand; each rebuilt step left after that was deleted or merged away.
    int changes = int(unpaired.size());
    for (const GuideStep* step : unpaired)
        for (size_t i = 0; i < rebuilt.steps.size(); ++i)
            if (!taken[i] && rebuilt.steps[i].time == step->time) {
                taken[i] = true;
                break;
            }
    changes += int(std::count(taken.begin(), taken.end(), false));
    // Steps moved: those outside the longest run already in the rebuilt order.
    std::vector<size_t> tails;
    for (const size_t place : order) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), place);
        if (at == tails.end()) tails.push_back(place);
        else *at = place;
    }
    return changes + int(order.size() - tails.size());
}

void remove(Guide& guide, const QUuid& id) {
    std::erase_if(guide.steps, [&id](const GuideStep& step) { return step.id == id; });
}

void move(Guide& guide, int from, int to) {
    const int count = int(guide.steps.size());
    if (from < 0 || from >= count) return;
    GuideStep step = std::move(guide.steps[size_t(from)]);
    guide.steps.erase(guide.steps.begin() + from);
    to = std::clamp(to, 0, count - 1);
    guide.steps.insert(guide.steps.begin() + to, std::move(step));
}

void addStep(Guide& guide, double sourceTime, const InputLog& log) {
    // A pointer off the recorded area (on our console as a window take starts) marks nothing.
    std::optional<NPoint> marker = log.cursorPosition(sourceTime);
    if (marker && (marker->x < 0 || marker->x > 1 || marker->y < 0 || marker->y > 1)) marker.reset();
    GuideStep step(sourceTime, marker, std::nullopt, Texts::tr("New step"), QString());
    guide.steps.push_back(std::move(step));
    std::stable_sort(guide.steps.begin(), guide.steps.end(),
                     [](const GuideStep& a, const GuideStep& b) { return a.time < b.time; });
}

GuideStep* find(Guide& guide, const QUuid& id) {
    const auto it = std::find_if(guide.steps.begin(), guide.steps.end(), [&id](const GuideStep& s) { return s.id == id; });
    return it == guide.steps.end() ? nullptr : &*it;
}

const GuideStep* find(const Guide& guide, const QUuid& id) {
    return find(const_cast<Guide&>(guide), id);
}

QString timeLabel(const GuideStep& step, const TimeMap& map) {
    if (step.image) return Texts::tr("From a shot");
    return clockText(map.outputTime(step.time));
}

} // namespace vistrel::GuideSteps
