// The output versions of a project. A project that never had a second format stores no list:
// it has one implicit version made from its look, under the project's own id.

#include "VistrelCore/project/Project.h"

#include <algorithm>

namespace vistrel {

void Project::syncCurrentVersionFromLook() {
    if (!storedVersions || storedVersions->empty() || !storedCurrentVersionID) return;
    const auto current = std::find_if(storedVersions->begin(), storedVersions->end(),
                                      [this](const OutputVersion& v) { return v.id == *storedCurrentVersionID; });
    if (current == storedVersions->end()) return;
    const OutputVersion synced(current->id, current->name, look_);
    if (synced != *current) *current = synced;
}

void Project::normalizeVersions() {
    if (!storedVersions) {
        storedCurrentVersionID.reset();
        return;
    }
    std::vector<OutputVersion> kept;
    for (const OutputVersion& version : *storedVersions) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const OutputVersion& v) { return v.id == version.id; });
        if (!seen) kept.push_back(version);
    }
    if (kept.empty() || (kept.size() == 1 && !kept.front().name)) {
        storedVersions.reset();
        storedCurrentVersionID.reset();
        return;
    }
    const bool currentKept =
        storedCurrentVersionID && std::any_of(kept.begin(), kept.end(), [this](const OutputVersion& v) {
            return v.id == *storedCurrentVersionID;
        });
    if (!currentKept) storedCurrentVersionID = kept.front().id;
    storedVersions = std::move(kept);
    syncCurrentVersionFromLook();
}

} // namespace vistrel
