#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace vistrel {

// The searchable fields of a document, in the order the index reads them; each owns one bit.
enum class SearchField { title, tag, autoTag, app, summary, text, spoken };
inline constexpr std::array kAllSearchFields = {SearchField::title,   SearchField::tag,  SearchField::autoTag,
                                                SearchField::app,     SearchField::summary, SearchField::text,
                                                SearchField::spoken};
std::uint8_t searchFieldBit(SearchField field);
double searchFieldWeight(SearchField field);
// "Title", "Tag", "Auto tag", "App", "Summary", "Text", "Said".
QString searchFieldName(SearchField field);

// One shot or recording as the library search sees it.
struct SearchDocument {
    enum class Kind { shot, recording };

    QString id; // the package folder's clean path
    Kind kind = Kind::shot;
    QString title;
    QStringList tags;
    QStringList autoTags;
    QStringList appNames;
    QString summary;
    QString text;
    QString spoken;
    QDateTime date;

    // The id of the package folder at `path`: absolute, with "." and ".." resolved.
    static QString idFor(const QString& path);
    // The field's text; lists joined with ", ".
    QString fieldText(SearchField field) const;

    bool operator==(const SearchDocument&) const = default;
};

} // namespace vistrel
