#pragma once

#include "VistrelCore/organize/OrganizeInfo.h"

#include <QString>

#include <functional>
#include <optional>

// The organiser's sidecar "organize.json" in a project or shot package. Updates of one package
// are serialised here, so the organiser's worker and the user's tag and name actions never
// write over each other.
namespace vistrel::OrganizeStore {

inline const QString fileName = QStringLiteral("organize.json");

QString fileURL(const QString& folder);

// The record; nothing when the file is missing, unreadable or damaged.
std::optional<OrganizeInfo> read(const QString& folder);

// Reads the record (the empty record when there is none), applies `change` and writes it.
// A damaged file is first kept aside as "organize.json.damaged-<stamp>"; a file of a newer
// format is never written (ShotFileError::newerVersion). A missing folder is
// ShotFileError::packageMissing. Answers the record written.
OrganizeInfo update(const QString& folder, const std::function<void(OrganizeInfo&)>& change);

// Writes the record as it is; the same refusals as update.
void write(const OrganizeInfo& info, const QString& folder);

} // namespace vistrel::OrganizeStore
