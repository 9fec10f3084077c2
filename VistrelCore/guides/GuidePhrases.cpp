// The instruction sentences of click steps and the merging of menu paths.

#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/support/TextUnits.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace vistrel {
namespace {

bool roleIsOneOf(const UIElementInfo& element, std::initializer_list<QLatin1StringView> roles) {
    if (!element.role) return false;
    for (const QLatin1StringView role : roles)
        if (*element.role == role) return true;
    return false;
}

// The element's label without surrounding white space; empty when there is none.
QString trimmedLabel(const ClickEvent& click) {
    if (!click.element || !click.element->label) return {};
    return click.element->label->trimmed();
}

QString verb(const ClickEvent& click) {
    if (click.button == MouseButton::right) return QStringLiteral("Right-click");
    if (click.clickCount >= 2) return QStringLiteral("Double-click");
    return QStringLiteral("Click");
}

bool opensMenuPath(const ClickEvent& click) {
    return click.element &&
           roleIsOneOf(*click.element,
                       {QLatin1StringView("AXMenuBarItem"), QLatin1StringView("AXPopUpButton"),
                        QLatin1StringView("AXMenuButton")}) &&
           !trimmedLabel(click).isEmpty();
}

bool continuesMenuPath(const ClickEvent& click, const ClickEvent& previous,
                       const GuideBuilder::Options& options) {
    return click.element && click.element->role == QLatin1StringView("AXMenuItem") &&
           click.t - previous.t < options.menuItemGap && !trimmedLabel(click).isEmpty();
}

QString menuPathTitle(const ClickEvent& opener, const QStringList& labels) {
    static const QString separator = QStringLiteral(" \u203A ");
    if (opener.element->role == QLatin1StringView("AXMenuBarItem"))
        return QStringLiteral("Choose **") + labels.join(separator) + QStringLiteral("**");
    return QStringLiteral("Choose **") + labels.sliced(1).join(separator) + QStringLiteral("** from **") +
           labels.first() + QStringLiteral("**");
}

} // namespace

QString GuideBuilder::phrase(const ClickEvent& click, bool typingFollows, const Options& options) {
    const QString clickVerb = verb(click);
    if (!click.element) return clickVerb + QStringLiteral(" here");
    const UIElementInfo& element = *click.element;
    using L = QLatin1StringView;
    // A browser's page or window around the point says only where the click went, not on what.
    if (roleIsOneOf(element, {L("AXWindow"), L("AXUnknown")})) return clickVerb + QStringLiteral(" here");

    const QString label = graphemePrefix(trimmedLabel(click), options.labelCharacters);
    const bool labelled = !label.isEmpty();
    const QString quoted = QStringLiteral(" **") + label + QStringLiteral("**");

    if (roleIsOneOf(element, {L("AXTextField"), L("AXTextArea"), L("AXComboBox"), L("AXSearchField")})) {
        const QString field = labelled ? QStringLiteral("Click the") + quoted + QStringLiteral(" field")
                                       : QStringLiteral("Click the text field");
        return typingFollows ? field + QStringLiteral(" and type your text") : field;
    }
    if (roleIsOneOf(element, {L("AXButton"), L("AXPopUpButton"), L("AXMenuButton")}))
        return clickVerb + (labelled ? quoted : QStringLiteral(" the button"));
    if (roleIsOneOf(element, {L("AXMenuItem"), L("AXMenuBarItem")}))
        return labelled ? QStringLiteral("Choose") + quoted : QStringLiteral("Choose the menu item");
    if (roleIsOneOf(element, {L("AXCheckBox")}))
        return labelled ? QStringLiteral("Toggle") + quoted : QStringLiteral("Toggle the checkbox");
    if (roleIsOneOf(element, {L("AXRadioButton"), L("AXTab")}))
        return labelled ? QStringLiteral("Select") + quoted : QStringLiteral("Select the option");
    if (roleIsOneOf(element, {L("AXLink")}))
        return labelled ? QStringLiteral("Open the") + quoted + QStringLiteral(" link")
                        : QStringLiteral("Open the link");
    if (roleIsOneOf(element, {L("AXRow"), L("AXCell"), L("AXOutlineRow")}))
        return labelled ? QStringLiteral("Select") + quoted : QStringLiteral("Select the row");
    return clickVerb + (labelled ? quoted : QStringLiteral(" here"));
}

std::vector<GuideStep> GuideBuilder::menuPhrase(const std::vector<GuideStep>& steps,
                                                const std::vector<ClickEvent>& clicks,
                                                const Options& options,
                                                const std::vector<KeyEvent>& keys) {
    const size_t count = std::min(steps.size(), clicks.size());
    std::vector<GuideStep> result;
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (opensMenuPath(clicks[i])) {
            QStringList labels{trimmedLabel(clicks[i])};
            size_t last = i;
            while (last + 1 < count && continuesMenuPath(clicks[last + 1], clicks[last], options)) {
                ++last;
                labels.append(trimmedLabel(clicks[last]));
            }
            if (labels.size() == 1) {
                const double next = i + 1 < clicks.size() ? clicks[i + 1].t : std::numeric_limits<double>::infinity();
                const auto chosen = std::find_if(keys.begin(), keys.end(), [&](const KeyEvent& key) {
                    return key.choice && !key.choice->trimmed().isEmpty() && key.t > clicks[i].t && key.t < next;
                });
                if (chosen != keys.end()) {
                    GuideStep step = steps[i];
                    step.title = menuPathTitle(clicks[i], {labels.first(), chosen->choice->trimmed()});
                    result.push_back(std::move(step));
                    continue;
                }
            }
            if (labels.size() >= 2) {
                GuideStep merged = steps[last];
                merged.detail = steps[i].detail;
                merged.control = steps[i].control; // what the path was chosen from
                merged.title = menuPathTitle(clicks[i], labels);
                result.push_back(std::move(merged));
                i = last;
                continue;
            }
        }
        const bool quickUnlabelledRepeat = !result.empty() && steps[i].title == result.back().title &&
                                           trimmedLabel(clicks[i]).isEmpty() &&
                                           steps[i].time - result.back().time < options.repeatWindow;
        if (!quickUnlabelledRepeat) result.push_back(steps[i]);
    }
    return result;
}

} // namespace vistrel
