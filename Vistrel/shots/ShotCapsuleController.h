#pragma once

// The capsule's stack after each shot: the newest shot first, at most three, each leaving on its
// own 6 s after it arrived (or after it was brought to the front). Time stands still while the
// pointer rests on the capsule. When every shot expires at once the whole capsule fades;
// otherwise the expired ones just go. The panel that shows the stack listens to changed() and
// drives tick(). Main thread only.

#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace vistrel {

struct ShotCapsuleEntry {
    QUuid id = QUuid::createUuid();
    ShotPackage package{QString()};
    Shot shot;
    QImage thumbnail;
    bool copied = false;
    // What the scan after the shot saw: empty until it answers.
    PIIDetector::Kinds privateKinds;
    QDateTime taken = QDateTime::currentDateTime();
};

class ShotCapsuleController : public QObject {
    Q_OBJECT
public:
    static constexpr int kStackLimit = 3;
    static constexpr double kLifeSeconds = 6.0;
    static constexpr double kTickSeconds = 0.1;

    enum class TickOutcome { nothing, dismissed, fadeAll };

    using QObject::QObject;

    void show(ShotCapsuleEntry entry);
    void dismiss(const QUuid& id);
    void bringToFront(const QUuid& id);
    // The scan's answer for an entry; an empty answer keeps what an earlier one found, and an
    // entry already gone is not brought back.
    void setPrivateKinds(const PIIDetector::Kinds& kinds, const QUuid& id);
    // Empties the stack (the end of a fade).
    void clear();
    // Counts every entry down by `step` unless the pointer is `hovering` over the capsule.
    TickOutcome tick(double step, bool hovering);
    // While the user types a request the capsule waits as it does under the pointer, and while
    // a picture is dragged out of it.
    void setTyping(bool typing) { typing_ = typing; }
    void setDragging(bool dragging) { dragging_ = dragging; }

    const std::vector<ShotCapsuleEntry>& entries() const { return entries_; }
    const ShotCapsuleEntry* top() const { return entries_.empty() ? nullptr : &entries_.front(); }
    // Seconds left for the entry; the full life for one without a count.
    double remaining(const QUuid& id) const;
    bool isHovering() const { return hovering_; }

signals:
    // A shot arrived: the panel shows itself where the pointer is.
    void shown();
    // Entries, their order or their time changed.
    void changed();
    // Nothing is left to show.
    void emptied();

private:
    std::vector<ShotCapsuleEntry> entries_;
    std::map<QUuid, double> remaining_;
    bool hovering_ = false;
    bool typing_ = false;
    bool dragging_ = false;
};

} // namespace vistrel
