#include "Vistrel/recording/scripts/ElementSearch.h"

#include <deque>

namespace vistrel::ElementSearch {

int score(const QString& text, const QString& needle) {
    if (text == needle) return 3;
    if (text.startsWith(needle)) return 2;
    if (text.contains(needle)) return 1;
    return 0;
}

std::optional<QPointF> find(AccessibleTree::Node& application, const QString& label,
                            const std::atomic<bool>& cancelled) {
    const QString needle = label.toLower();
    std::deque<std::unique_ptr<AccessibleTree::Node>> queue;
    AccessibleTree::Node* current = &application;
    std::unique_ptr<AccessibleTree::Node> owned;
    std::optional<QPointF> best;
    int bestScore = 0;
    for (int visited = 0; visited < kMaxVisited; ++visited) {
        if (cancelled.load()) return std::nullopt;
        for (const QString& text : current->texts()) {
            const int points = score(text.toLower(), needle);
            if (points <= bestScore) continue;
            // Frames are read only when a text improves on the best, so they are read rarely.
            const std::optional<QRectF> frame = current->frame();
            if (!frame || !(frame->width() > 0) || !(frame->height() > 0)) continue;
            best = frame->center();
            bestScore = points;
            if (points == 3) return best;
        }
        for (std::unique_ptr<AccessibleTree::Node>& child : current->children()) {
            if (queue.size() >= std::size_t(kMaxVisited)) break;
            queue.push_back(std::move(child));
        }
        if (queue.empty()) break;
        owned = std::move(queue.front());
        queue.pop_front();
        current = owned.get();
    }
    return best;
}

} // namespace vistrel::ElementSearch
