#include "VistrelCore/guides/GuideBuilder.h"

#include "VistrelCore/inputs/ChordLabel.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/DocumentTitle.h"
#include "VistrelCore/support/OutsideText.h"
#include "VistrelCore/support/MostFrequent.h"

#include <algorithm>
#include <limits>

namespace vistrel {
namespace {

// The trim window of the recording: events at start <= t < end take part.
struct Window {
    double start = 0;
    double end = std::numeric_limits<double>::infinity();

    explicit Window(const Timeline& timeline)
        : start(timeline.trimStart), end(timeline.trimEnd.value_or(std::numeric_limits<double>::infinity())) {
        if (end < start) end = start;
    }
    bool contains(double t) const { return start <= t && t < end; }
};

std::optional<QString> appName(const ClickEvent& click) {
    if (!click.element) return std::nullopt;
    return click.element->appName;
}

// The click pass: one step per click that is not too soon after the last accepted click and not
// a quick second click on the same spot; `stepClicks` receives the click of every step.
std::vector<GuideStep> clickSteps(const std::vector<ClickEvent>& clicks,
                                  const std::vector<double>& typingTimes,
                                  const GuideBuilder::Options& options, std::vector<ClickEvent>& stepClicks) {
    std::vector<double> clickTimes;
    clickTimes.reserve(clicks.size());
    for (const ClickEvent& click : clicks)
        clickTimes.push_back(click.t);

    std::vector<GuideStep> steps;
    double lastAccepted = -10;
    for (size_t i = 0; i < clicks.size(); ++i) {
        const ClickEvent& click = clicks[i];
        if (click.t - lastAccepted < options.minClickGap) continue;
        // A quick second click on the same spot is one step, unless it named another control (a
        // field under the entry of a list that closed).
        if (!steps.empty() && steps.back().marker && click.t - steps.back().time < options.sameSpotWindow &&
            steps.back().marker->distance(click.point()) < options.sameSpotDistance &&
            (!click.element || !stepClicks.back().element || click.element == stepClicks.back().element))
            continue;

        const double nextClick =
            i + 1 < clicks.size() ? clicks[i + 1].t : std::numeric_limits<double>::infinity();
        const auto firstTypingAfter = std::upper_bound(typingTimes.begin(), typingTimes.end(), click.t);
        const bool typingFollows = firstTypingAfter != typingTimes.end() && *firstTypingAfter < nextClick;

        GuideStep step(std::max(click.t - options.stepLead, 0.0), click.point(),
                       click.element ? click.element->frame : std::nullopt,
                       GuideBuilder::phrase(click, typingFollows, options), QString());
        if (click.element) step.control = click.element->role;
        if (click.window) {
            step.window = click.window->frame;
            if (click.window->title)
                if (const auto title = documentTitle(*click.window->title, click.window->appName.value_or(QString())))
                    if (QString place = OutsideText::clean(*title); !place.isEmpty()) step.place = place;
        }
        // An open list or menu may reach past its window: the picture keeps the window and the
        // entry chosen.
        const bool inMenu = click.element && click.element->role == QLatin1StringView("AXMenuItem");
        if (inMenu && step.window) {
            if (const std::optional<NRect>& entry = click.element->frame) {
                const double left = std::min(step.window->x, entry->x), top = std::min(step.window->y, entry->y);
                step.window = NRect{left, top, std::max(step.window->maxX(), entry->maxX()) - left,
                                    std::max(step.window->maxY(), entry->maxY()) - top};
            } else {
                step.window.reset();
            }
        }

        // The first step in an application names it; the following ones in the same one do not.
        if (const auto app = appName(click)) {
            std::optional<QString> previousApp;
            if (!steps.empty()) {
                const auto after = std::upper_bound(clickTimes.begin(), clickTimes.end(), steps.back().time + 0.1);
                if (after != clickTimes.begin()) previousApp = appName(clicks[size_t(after - clickTimes.begin()) - 1]);
            }
            if (previousApp != app)
                if (const QString name = OutsideText::clean(*app); !name.isEmpty())
                    step.detail = QStringLiteral("In ") + name + QStringLiteral(".");
        }
        steps.push_back(std::move(step));
        stepClicks.push_back(click);
        lastAccepted = click.t;
    }
    return steps;
}

QString guideTitle(const Project& project, const std::vector<ClickEvent>& clicks) {
    if (!project.meta.title.isEmpty()) return project.meta.title;
    if (project.capture.documentTitle) return *project.capture.documentTitle;
    std::vector<QString> apps;
    for (const ClickEvent& click : clicks)
        if (const auto app = appName(click)) apps.push_back(*app);
    if (const auto app = mostFrequent(apps)) return QStringLiteral("How to use ") + *app;
    return project.name;
}

} // namespace

Guide GuideBuilder::guide(const InputLog& log, const Project& project) {
    return build(log.clicks, log.keys, project);
}

Guide GuideBuilder::build(const std::vector<ClickEvent>& allClicks, const std::vector<KeyEvent>& keys,
                          const Project& project, const Options& options) {
    const Window window(project.timeline);

    // Sorting pointers keeps the records in place while they are ordered.
    std::vector<const ClickEvent*> inWindow;
    for (const ClickEvent& click : allClicks)
        if (window.contains(click.t)) inWindow.push_back(&click);
    std::stable_sort(inWindow.begin(), inWindow.end(),
                     [](const auto* a, const auto* b) { return a->t < b->t; });
    std::vector<ClickEvent> clicks;
    clicks.reserve(inWindow.size());
    for (const ClickEvent* click : inWindow)
        clicks.push_back(*click);

    std::vector<KeyEvent> inWindowKeys;
    for (const KeyEvent& key : keys)
        if (window.contains(key.t)) inWindowKeys.push_back(key);
    std::vector<double> typingTimes;
    for (const KeyEvent& key : keys)
        if (key.isTyping && window.contains(key.t)) typingTimes.push_back(key.t);
    std::sort(typingTimes.begin(), typingTimes.end());

    std::vector<ClickEvent> stepClicks;
    std::vector<GuideStep> steps =
        menuPhrase(clickSteps(clicks, typingTimes, options, stepClicks), stepClicks, options, inWindowKeys);

    for (const KeyEvent& key : keys)
        if (key.shortcut && window.contains(key.t))
            steps.emplace_back(key.t, std::nullopt, std::nullopt,
                               QStringLiteral("Press **") + chordLabel(*key.shortcut) + QStringLiteral("**"), QString());
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });

    return Guide{guideTitle(project, clicks), project.meta.description, std::move(steps)};
}

} // namespace vistrel
