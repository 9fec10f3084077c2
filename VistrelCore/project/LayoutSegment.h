#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// The camera layout over a source range.
struct LayoutSegment {
    enum class Layout { pictureInPicture, screenOnly, cameraOnly, sideBySide };
    enum class Transition { cut, fade, morph };

    // In the order the layout panel offers them.
    static constexpr std::array kAllLayouts = {Layout::pictureInPicture, Layout::screenOnly,
                                               Layout::cameraOnly, Layout::sideBySide};
    static constexpr std::array kAllTransitions = {Transition::cut, Transition::fade, Transition::morph};

    // English title shown for a layout.
    static QString title(Layout layout);

    QUuid id = newId();
    TimeRange range;
    Layout layout = Layout::pictureInPicture;
    Transition transition = Transition::morph;

    LayoutSegment() = default;
    LayoutSegment(TimeRange range, Layout layout, Transition transition)
        : range(range), layout(layout), transition(transition) {}

    bool operator==(const LayoutSegment&) const = default;

    // Fails when `value` is not an object or has no "range" object.
    static std::optional<LayoutSegment> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

template <>
inline constexpr std::array kEnumTexts<LayoutSegment::Layout> = {
    EnumText<LayoutSegment::Layout>{LayoutSegment::Layout::pictureInPicture, "pictureInPicture"},
    EnumText<LayoutSegment::Layout>{LayoutSegment::Layout::screenOnly, "screenOnly"},
    EnumText<LayoutSegment::Layout>{LayoutSegment::Layout::cameraOnly, "cameraOnly"},
    EnumText<LayoutSegment::Layout>{LayoutSegment::Layout::sideBySide, "sideBySide"},
};

template <>
inline constexpr std::array kEnumTexts<LayoutSegment::Transition> = {
    EnumText<LayoutSegment::Transition>{LayoutSegment::Transition::cut, "cut"},
    EnumText<LayoutSegment::Transition>{LayoutSegment::Transition::fade, "fade"},
    EnumText<LayoutSegment::Transition>{LayoutSegment::Transition::morph, "morph"},
};

inline size_t qHash(const LayoutSegment& s, size_t seed = 0) {
    return qHashMulti(seed, s.id, s.range, static_cast<int>(s.layout), static_cast<int>(s.transition));
}

} // namespace vistrel
