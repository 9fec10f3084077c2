#pragma once

#include "Vistrel/studio/timeline/TimelineAccessibility.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineLane.h"

#include "VistrelCore/engine/CaptionLine.h"

#include <QCoreApplication>

class QAbstractButton;

namespace vistrel {

class EmptyTrackHint;
class Project;

// The lines change only with the revision, so they are not compared.
struct CaptionsLaneValue {
    TimelineGeometry geometry;
    bool hasTranscript = false;
    bool burnIn = false;
    QString summary;
    bool busy = false;
    std::int64_t revision = -1;
    std::vector<CaptionLine> lines;

    bool operator==(const CaptionsLaneValue& other) const {
        return geometry == other.geometry && hasTranscript == other.hasTranscript && burnIn == other.burnIn &&
               summary == other.summary && busy == other.busy && revision == other.revision;
    }
};

// The caption lines in green (strong when burned in) with the captions' state at the lane's
// start; a click opens the Captions tool. Without a transcript it offers to transcribe.
class CaptionsLane final : public TimelineLane<CaptionsLaneValue>, public AccessibleTimelineItem {
    Q_DECLARE_TR_FUNCTIONS(CaptionsLane)
public:
    static constexpr double kHeight = 28;

    CaptionsLane(TimelineActions actions, QWidget* parent = nullptr);

    // "Captions · English · word by word", or "Captions off · click to turn them on".
    static QString summary(const Project& project);

    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;
    QString accessibleValue() const override;

protected:
    void valueChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A click or the accessible press: captions that are off come on, and the tool opens.
    void activate();
    TimelineActions actions_;
    EmptyTrackHint* hint_;
    QAbstractButton* transcribe_;
};

} // namespace vistrel
