#include "Vistrel/studio/props/PropGallery.h"
#include "VistrelCore/look/props/PropNames.h"

#include "VistrelCore/look/props/PropLibrary.h"

#include <algorithm>

namespace vistrel::PropGallery {

std::vector<Section> sections(const QString& query, std::optional<PropGroup> group) {
    const QString needle = query.trimmed().toLower();
    std::vector<Section> result;
    for (PropGroup each : kAllPropGroups) {
        if (group && *group != each) continue;
        std::vector<PropKind> kinds = PropLibrary::kinds(each);
        if (!needle.isEmpty() && !PropNames::title(each).toLower().contains(needle))
            std::erase_if(kinds, [&needle](const PropKind& kind) { return !PropNames::title(kind).toLower().contains(needle); });
        if (!kinds.empty()) result.push_back({each, std::move(kinds)});
    }
    return result;
}

} // namespace vistrel::PropGallery
