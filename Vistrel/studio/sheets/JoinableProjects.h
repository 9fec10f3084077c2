#pragma once

#include <QString>

#include <vector>

namespace vistrel {

// The projects a recording can be joined with: every package of a projects folder, newest
// first, except the open one (compared by its real path), any that cannot be read, any in a
// newer format than this program edits and any whose take is still being recorded.
struct JoinableProject {
    QString url;
    QString name;
    double duration = 0; // the edited length, in seconds

    // Reads every project file of `folder`: call it off the main thread.
    static std::vector<JoinableProject> list(const QString& folder, const QString& openPackage);
    // The entries whose name holds `query` as typed, ignoring letter case; all for an empty query.
    static std::vector<JoinableProject> filtered(const std::vector<JoinableProject>& projects, const QString& query);
};

} // namespace vistrel
