#include "Vistrel/shots/ShotCapsuleController.h"

#include <algorithm>

namespace vistrel {

void ShotCapsuleController::show(ShotCapsuleEntry entry) {
    const QUuid id = entry.id;
    entries_.insert(entries_.begin(), std::move(entry));
    if (entries_.size() > std::size_t(kStackLimit)) entries_.resize(kStackLimit);
    std::map<QUuid, double> kept;
    for (const ShotCapsuleEntry& listed : entries_)
        if (const auto found = remaining_.find(listed.id); found != remaining_.end()) kept.insert(*found);
    remaining_ = std::move(kept);
    remaining_[id] = kLifeSeconds;
    emit shown();
    emit changed();
}

void ShotCapsuleController::dismiss(const QUuid& id) {
    const auto removed = std::remove_if(entries_.begin(), entries_.end(),
                                        [&](const ShotCapsuleEntry& entry) { return entry.id == id; });
    const bool any = removed != entries_.end();
    entries_.erase(removed, entries_.end());
    remaining_.erase(id);
    if (!any) return;
    emit changed();
    if (entries_.empty()) {
        hovering_ = false;
        typing_ = false;
        emit emptied();
    }
}

void ShotCapsuleController::bringToFront(const QUuid& id) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const ShotCapsuleEntry& entry) { return entry.id == id; });
    if (found == entries_.end()) return;
    ShotCapsuleEntry entry = std::move(*found);
    entries_.erase(found);
    entries_.insert(entries_.begin(), std::move(entry));
    remaining_[id] = kLifeSeconds;
    emit changed();
}

void ShotCapsuleController::setPrivateKinds(const PIIDetector::Kinds& kinds, const QUuid& id) {
    if (kinds.empty()) return;
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const ShotCapsuleEntry& entry) { return entry.id == id; });
    if (found == entries_.end()) return;
    found->privateKinds = kinds;
    emit changed();
}

void ShotCapsuleController::clear() {
    if (entries_.empty()) return;
    entries_.clear();
    remaining_.clear();
    hovering_ = false;
    typing_ = false;
    emit changed();
    emit emptied();
}

ShotCapsuleController::TickOutcome ShotCapsuleController::tick(double step, bool hovering) {
    hovering_ = hovering;
    if (hovering || typing_ || dragging_ || entries_.empty()) return TickOutcome::nothing;
    std::vector<QUuid> expired;
    for (auto& [id, seconds] : remaining_) {
        seconds -= step;
        if (seconds <= 1e-9) expired.push_back(id);
    }
    if (expired.empty()) {
        emit changed();
        return TickOutcome::nothing;
    }
    const bool topExpired = std::find(expired.begin(), expired.end(), entries_.front().id) != expired.end();
    if (topExpired && expired.size() >= entries_.size()) {
        emit changed();
        return TickOutcome::fadeAll;
    }
    for (const QUuid& id : expired) dismiss(id);
    return TickOutcome::dismissed;
}

double ShotCapsuleController::remaining(const QUuid& id) const {
    const auto found = remaining_.find(id);
    return found == remaining_.end() ? kLifeSeconds : found->second;
}

} // namespace vistrel
