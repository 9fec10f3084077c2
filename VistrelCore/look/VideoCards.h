#pragma once

#include "VistrelCore/look/CardDesign.h"
#include "VistrelCore/look/ChapterCards.h"
#include "VistrelCore/look/EndCard.h"
#include "VistrelCore/look/TitleCard.h"

#include <QJsonObject>

#include <optional>

namespace vistrel {

// The title, chapter and end cards of one project with their common design. A project
// without this value has no cards at all.
struct VideoCards {
    CardDesign design;
    TitleCard title;
    ChapterCards chapters;
    EndCard end;

    // The default design with all three cards off.
    static VideoCards defaults() { return {}; }

    bool hasAnyCard() const { return title.enabled || chapters.enabled || end.enabled; }

    bool operator==(const VideoCards&) const = default;

    // Fails only when `value` is not an object; a member that is missing or not an object
    // takes its default.
    static std::optional<VideoCards> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

} // namespace vistrel
