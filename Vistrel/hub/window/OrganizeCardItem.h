#pragma once

#include "Vistrel/library/OrganizeJob.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vistrel {

// What a Hub card tells the organiser's views about its item: which item it is, its name and
// own tags now, and how to act on them. The card owns the item; the organiser owns the record.
struct OrganizeCardItem {
    QString packagePath;
    QString title;                                  // the item's name now
    QStringList ownTags;                            // the item's own tags
    std::function<void(const QString& tag)> accept; // makes the tag one of the item's own
    std::function<void(const QString& name)> useName;
    OrganizeJob::Kind kind = OrganizeJob::Kind::recording;
};

} // namespace vistrel
