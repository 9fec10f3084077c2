#pragma once

#include "VistrelCore/look/CardFont.h"
#include "VistrelCore/look/CardStyles.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vistrel {

// The look shared by all cards of a video.
struct CardDesign {
    std::optional<QString> kitID;   // the brand preset last applied
    std::optional<QString> kitName; // its name
    RGBAColor primary = RGBAColor::violet();
    RGBAColor secondary = RGBAColor::coral();
    CardFont font;
    TitleCardStyle titleStyle = TitleCardStyle::bold;
    ChapterCardStyle chapterStyle = ChapterCardStyle::lowerThird;
    // An absolute file path, or the file name of a copy inside the project package.
    std::optional<QString> logo;

    bool operator==(const CardDesign&) const = default;

    // Fails only when `value` is not an object. An empty "logo" reads as no logo; an empty
    // "kitID" or "kitName" is kept.
    static std::optional<CardDesign> fromJson(const QJsonValue& value);
    // Every key; "kitID", "kitName" and "logo" only when present.
    QJsonObject toJson() const;
};

} // namespace vistrel
