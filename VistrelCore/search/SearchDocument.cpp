#include "VistrelCore/search/SearchDocument.h"

#include <QDir>

namespace vistrel {

std::uint8_t searchFieldBit(SearchField field) { return std::uint8_t(1u << int(field)); }

double searchFieldWeight(SearchField field) {
    static constexpr double weights[] = {10, 8, 6, 6, 4, 3, 3};
    return weights[int(field)];
}

QString searchFieldName(SearchField field) {
    static const char* const names[] = {"Title", "Tag", "Auto tag", "App", "Summary", "Text", "Said"};
    return QString::fromLatin1(names[int(field)]);
}

QString SearchDocument::idFor(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

QString SearchDocument::fieldText(SearchField field) const {
    const QString separator = QStringLiteral(", ");
    switch (field) {
    case SearchField::title: return title;
    case SearchField::tag: return tags.join(separator);
    case SearchField::autoTag: return autoTags.join(separator);
    case SearchField::app: return appNames.join(separator);
    case SearchField::summary: return summary;
    case SearchField::text: return text;
    case SearchField::spoken: return spoken;
    }
    return {};
}

} // namespace vistrel
