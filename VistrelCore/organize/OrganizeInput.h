#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// A line of text recognised on an item's picture, placed as fractions of the picture's height.
struct OrganizeTextLine {
    QString text;
    double height = 0; // of the text's box
    double top = 0;    // of the box's upper edge, from the picture's top

    bool operator==(const OrganizeTextLine&) const = default;
};

// Everything the organiser knows about one shot or recording when it names, tags and sums it up.
struct OrganizeInput {
    enum class Kind { shot, recording };

    Kind kind = Kind::shot;
    QString title;                                  // the item's current name
    QStringList appNames;                           // most important first
    std::optional<QString> windowTitle;             // shots; a recording's page or document
    std::optional<QString> url;                     // shots of web pages
    std::vector<OrganizeTextLine> lines;            // text seen on the picture
    std::vector<std::pair<QString, double>> labels; // image classes and their confidence
    std::optional<QString> transcript;              // recordings
    std::optional<double> duration;                 // recordings, seconds
    QStringList clickedLabels;                      // recordings, most frequent first

    // The lines' texts joined with line breaks.
    QString text() const;

    bool operator==(const OrganizeInput&) const = default;

    // "shot" or "recording"; nothing for any other text.
    static std::optional<Kind> kindFromRawValue(const QString& text);
    static QString rawValue(Kind kind);
};

} // namespace vistrel
