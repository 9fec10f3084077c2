#include "VistrelCore/guides/TakeTitle.h"

#include "VistrelCore/support/DocumentTitle.h"
#include "VistrelCore/support/OutsideText.h"

#include <algorithm>

namespace vistrel::TakeTitle {

std::optional<QString> document(const CaptureInfo& capture, const std::vector<ClickEvent>& clicks) {
    if (capture.documentTitle && !capture.documentTitle->trimmed().isEmpty()) return capture.documentTitle;
    std::vector<const ClickEvent*> ordered;
    for (const ClickEvent& click : clicks)
        if (click.window && click.window->title) ordered.push_back(&click);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->t < b->t; });
    for (const ClickEvent* click : ordered) {
        const ClickWindow& window = *click->window;
        const std::optional<QString> title = documentTitle(*window.title, window.appName.value_or(QString()));
        if (!title) continue;
        if (QString cleaned = OutsideText::clean(*title); !cleaned.isEmpty()) return cleaned;
    }
    return std::nullopt;
}

} // namespace vistrel::TakeTitle
