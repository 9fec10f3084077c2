// Naming the file of an exported version, and making sure versions exist for a set of formats.

#include "VistrelCore/project/Project.h"

#include "VistrelCore/project/ExportFileNames.h"
#include "VistrelCore/support/Utf8Length.h"

#include <algorithm>

namespace vistrel {

QString Project::exportFileName(const OutputVersion& version, const QString& extension) const {
    using namespace ExportFileNames;
    const QString suffix = versionFileSuffixes().value(version.id, version.aspectFileLabel());

    // The title gives way when an unusually long extension would push the name past the limit.
    const qsizetype titleBytes = std::min(kMaxTitleBytes, kMaxNameBytes - kSeparatorBytes -
                                                              utf8Length(suffix) - 1 - utf8Length(extension));
    return vistrel::exportTitle(meta.title, name, titleBytes) + kSeparator.toString() + suffix + u'.' + extension;
}

std::vector<AspectRatio> Project::ensureVersions(const std::vector<AspectRatio>& aspects) {
    std::vector<AspectRatio> added;
    for (const AspectRatio aspect : aspects) {
        if (aspect == AspectRatio::source) continue;
        const std::vector<OutputVersion> existing = versions();
        const bool present = std::any_of(existing.begin(), existing.end(),
                                         [&](const OutputVersion& v) { return v.aspect == aspect; });
        if (present || std::find(added.begin(), added.end(), aspect) != added.end()) continue;
        addVersion(aspect, VersionSelection::keepCurrent);
        added.push_back(aspect);
    }
    return added;
}

} // namespace vistrel
