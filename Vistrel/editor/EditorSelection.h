#pragma once

#include <QHash>
#include <QUuid>

namespace vistrel {

// The one item selected on the stage, the timeline or an inspector.
struct Selection {
    enum class Kind { zoom, mask, annotation, layout, cut, speed };

    Kind kind = Kind::zoom;
    QUuid id;

    static Selection zoom(const QUuid& id) { return {Kind::zoom, id}; }
    static Selection mask(const QUuid& id) { return {Kind::mask, id}; }
    static Selection annotation(const QUuid& id) { return {Kind::annotation, id}; }

    bool operator==(const Selection&) const = default;
};

inline size_t qHash(const Selection& selection, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(selection.kind), selection.id);
}

} // namespace vistrel
