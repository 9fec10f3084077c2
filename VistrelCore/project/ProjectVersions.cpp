// The output versions of a project. A project that never had a second format stores no list:
// it has one implicit version made from its look, under the project's own id.

#include "VistrelCore/project/Project.h"

#include "VistrelCore/project/ExportFileNames.h"
#include "VistrelCore/support/Utf8Length.h"

#include <QSet>

#include <algorithm>
#include <iterator>

namespace vistrel {
namespace {

auto hasID(const QUuid& id) {
    return [&id](const OutputVersion& v) { return v.id == id; };
}

const OutputVersion* findVersion(const std::vector<OutputVersion>& versions, const QUuid& id) {
    const auto found = std::find_if(versions.begin(), versions.end(), hasID(id));
    return found == versions.end() ? nullptr : &*found;
}

bool isAspectLabel(const QString& text) {
    return std::any_of(AspectRatios::allCases.begin(), AspectRatios::allCases.end(),
                       [&](AspectRatio aspect) { return enumText(aspect) == text; });
}

// `base` cut to fit the suffix budget, then numbered from 2 until its lower-cased form is free.
QString unusedSuffix(const QString& base, const QSet<QString>& used) {
    QString candidate = prefixWithinUtf8Bytes(base, ExportFileNames::kMaxSuffixBytes);
    for (int number = 2; used.contains(candidate.toLower()); ++number) {
        const QString tail = QStringLiteral(" %1").arg(number);
        candidate = prefixWithinUtf8Bytes(base, ExportFileNames::kMaxSuffixBytes - tail.size()) + tail;
    }
    return candidate;
}

} // namespace

void Project::syncCurrentVersionFromLook() {
    if (!storedVersions || storedVersions->empty() || !storedCurrentVersionID) return;
    const auto current =
        std::find_if(storedVersions->begin(), storedVersions->end(), hasID(*storedCurrentVersionID));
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
    for (const OutputVersion& version : *storedVersions)
        if (!findVersion(kept, version.id)) kept.push_back(version);
    if (kept.empty() || (kept.size() == 1 && !kept.front().name)) {
        storedVersions.reset();
        storedCurrentVersionID.reset();
        return;
    }
    if (!storedCurrentVersionID || !findVersion(kept, *storedCurrentVersionID))
        storedCurrentVersionID = kept.front().id;
    storedVersions = std::move(kept);
    syncCurrentVersionFromLook();
}

std::vector<OutputVersion> Project::versions() const {
    if (storedVersions) return *storedVersions;
    return {OutputVersion(id, std::nullopt, look_)};
}

QUuid Project::currentVersionID() const {
    return storedCurrentVersionID.value_or(id);
}

OutputVersion Project::currentVersion() const {
    const std::vector<OutputVersion> all = versions();
    const OutputVersion* current = findVersion(all, currentVersionID());
    return current ? *current : all.front();
}

std::optional<OutputVersion> Project::versionWithID(const QUuid& versionID) const {
    const std::vector<OutputVersion> all = versions();
    const OutputVersion* found = findVersion(all, versionID);
    return found ? std::optional(*found) : std::nullopt;
}

void Project::selectVersion(const QUuid& id) {
    const QUuid versionID = id; // `id` may live in the list this replaces
    if (versionID == currentVersionID()) return;
    const std::optional<OutputVersion> chosen = versionWithID(versionID);
    if (!chosen) return;
    storedCurrentVersionID = versionID;
    look_.apply(*chosen);
    syncCurrentVersionFromLook();
}

Project Project::withVersion(const OutputVersion& version) const {
    Project copy = *this;
    if (copy.storedVersions && findVersion(*copy.storedVersions, version.id))
        copy.storedCurrentVersionID = version.id;
    copy.look_.apply(version);
    copy.syncCurrentVersionFromLook();
    return copy;
}

QUuid Project::appendVersion(const OutputVersion& appended, VersionSelection selection) {
    const OutputVersion version = appended; // `appended` may live in the list this replaces
    std::vector<OutputVersion> all = versions();
    all.push_back(version);
    storedVersions = std::move(all);
    if (!storedCurrentVersionID) storedCurrentVersionID = id;
    if (selection == VersionSelection::selectNew) selectVersion(version.id);
    return version.id;
}

QUuid Project::addVersion(AspectRatio aspect, VersionSelection selection) {
    OutputVersion added = currentVersion().derived(aspect);
    added.name = uniqueVersionName(added.displayName());
    return appendVersion(added, selection);
}

std::optional<QUuid> Project::duplicateVersion(const QUuid& versionID, VersionSelection selection) {
    std::optional<OutputVersion> copy = versionWithID(versionID);
    if (!copy) return std::nullopt;
    copy->name = uniqueVersionName(copy->displayName() + QStringLiteral(" copy"));
    copy->id = newId();
    return appendVersion(*copy, selection);
}

void Project::renameVersion(const QUuid& versionID, const std::optional<QString>& newName) {
    const QString trimmed = newName.value_or(QString()).trimmed();
    updateVersion(versionID, [&](OutputVersion& version) {
        version.name = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    });
}

void Project::updateVersion(const QUuid& id, const std::function<void(OutputVersion&)>& change) {
    const QUuid versionID = id; // `id` may live in the list this replaces
    std::vector<OutputVersion> all = versions();
    const auto target = std::find_if(all.begin(), all.end(), hasID(versionID));
    if (target == all.end()) return;
    change(*target);
    target->id = versionID;
    // A blank name would not survive saving and reading (it reads as no name), so it is none now.
    if (target->name && target->name->trimmed().isEmpty()) target->name.reset();
    const OutputVersion changed = *target;
    storedVersions = std::move(all);
    if (versionID == currentVersionID()) {
        look_.apply(changed);
        syncCurrentVersionFromLook();
    }
    normalizeVersions();
}

void Project::deleteVersion(const QUuid& id) {
    const QUuid versionID = id; // `id` may live in the list this replaces
    std::vector<OutputVersion> all = versions();
    if (all.size() < 2) return;
    const auto target = std::find_if(all.begin(), all.end(), hasID(versionID));
    if (target == all.end()) return;
    if (versionID == currentVersionID()) {
        const auto neighbour = target == all.begin() ? std::next(target) : std::prev(target);
        selectVersion(neighbour->id);
    }
    all.erase(target);
    storedVersions = std::move(all);
    normalizeVersions();
}

void Project::resetVersions() {
    storedVersions.reset();
    storedCurrentVersionID.reset();
}

std::optional<QString> Project::uniqueVersionName(const QString& base) const {
    QSet<QString> taken;
    for (const OutputVersion& version : versions())
        taken.insert(version.displayName().toLower());
    if (!taken.contains(base.toLower())) {
        if (isAspectLabel(base)) return std::nullopt;
        return base;
    }
    for (int number = 2;; ++number) {
        const QString candidate = base + QStringLiteral(" %1").arg(number);
        if (!taken.contains(candidate.toLower())) return candidate;
    }
}

std::vector<OutputVersion> Project::versionsMatching(const QString& reference) const {
    const QString text = reference.trimmed();
    std::vector<OutputVersion> all = versions();
    if (text.toLower() == u"all") return all;
    for (const OutputVersion& version : all)
        if (uuidText(version.id).compare(text, Qt::CaseInsensitive) == 0) return {version};
    for (const OutputVersion& version : all)
        if (version.name && version.name->compare(text, Qt::CaseInsensitive) == 0) return {version};

    const QString aspectText = text.toLower().replace(u'x', u':');
    std::vector<OutputVersion> candidates;
    std::copy_if(all.begin(), all.end(), std::back_inserter(candidates),
                 [&](const OutputVersion& v) { return enumText(v.aspect).toLower() == aspectText; });
    if (candidates.empty()) return {};
    const OutputVersion* current = findVersion(candidates, currentVersionID());
    return {current ? *current : candidates.front()};
}

QHash<QUuid, QString> Project::versionFileSuffixes() const {
    const std::vector<OutputVersion> all = versions();
    QHash<QUuid, QString> suffixes;
    QSet<QString> used;
    for (const OutputVersion& version : all) {
        const auto sharing = std::count_if(
            all.begin(), all.end(), [&](const OutputVersion& v) { return v.aspect == version.aspect; });
        QString base = sharing > 1 ? fileNameSuffixText(version.displayName()) : QString();
        if (base.isEmpty()) base = version.aspectFileLabel();
        const QString suffix = unusedSuffix(base, used);
        used.insert(suffix.toLower());
        suffixes.insert(version.id, suffix);
    }
    return suffixes;
}

} // namespace vistrel
