#pragma once

// The projects whose guides can take shots' numbered steps: every project of the projects folder
// that loads, newest first (by the time its project file last changed, else when it was made).
// Reads project files: call it off the main thread.

#include <QDateTime>
#include <QString>

#include <vector>

namespace vistrel {

struct GuideProject {
    QString folder;
    QString name;
    QDateTime date;
    bool operator==(const GuideProject&) const = default;
};

namespace GuideProjects {

std::vector<GuideProject> recent(const QString& projectsFolder);

} // namespace GuideProjects

} // namespace vistrel
