#pragma once

// Turns a request typed into the Hub ("a tutorial about exporting reports without the camera")
// into a setup: a project type, the camera wish, the orientation and a title. Matching is by
// whole words and phrases on a normalised text, with fixed vocabularies in a fixed order of
// precedence; no language model is involved.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

struct ProjectType;

struct HubIntent {
    struct KeywordRow {
        QString typeID;
        QStringList phrases;
    };

    QString typeID;             // always one of the ids of the types given to parse
    std::optional<bool> camera; // absent when the request says nothing about the camera
    bool vertical = false;
    std::optional<QString> title;

    bool operator==(const HubIntent&) const = default;

    // Searched row by row, and within a row in order.
    static const std::vector<KeywordRow>& keywordTable();

    // Absent when the request holds no word or `types` (in the store's order) is empty.
    static std::optional<HubIntent> parse(const QString& request, const std::vector<ProjectType>& types);

    // The words of a text: folded to ignore case, diacritics and width, split at every
    // character that is not a letter, a number, ":", "-" or "'".
    static QStringList words(const QString& text);

    // The title a request names, in quotation marks or after "of", "about", "for", "on" or
    // "showing"; cleaned, or absent.
    static std::optional<QString> titleIn(const QString& request);

    // Drops leading articles and possessives, trims punctuation, refuses texts that are too
    // short or plain pronouns, capitalises the first character and caps the length at 60.
    static std::optional<QString> cleanTitle(const QString& candidate);
};

} // namespace vistrel
