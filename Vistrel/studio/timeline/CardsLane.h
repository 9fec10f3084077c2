#pragma once

#include "Vistrel/studio/timeline/TimelineAccessibility.h"
#include "Vistrel/studio/timeline/TimelineActions.h"
#include "Vistrel/studio/timeline/TimelineGeometry.h"
#include "Vistrel/studio/timeline/TimelineLane.h"

#include "VistrelCore/look/CardSpan.h"

#include <QCoreApplication>

#include <optional>

class QAbstractButton;

namespace vistrel {

class BrandStore;

class EmptyTrackHint;

struct CardsLaneValue {
    TimelineGeometry geometry;
    std::vector<CardSpan> spans;
    std::optional<QString> active; // the identifier of the card under the playhead
    bool readOnly = false;
    bool working = false; // a job or an assistant request runs
    bool operator==(const CardsLaneValue&) const = default;
};

// The title, chapter and end cards as blocks: a card that pauses the video is a violet-to-coral
// block, one that lies over the video is translucent gold. A click moves the playhead into the
// card and opens the Brand tool; the menu and each card's accessible actions also turn a single
// card off.
class CardsLane final : public TimelineLane<CardsLaneValue>, public AccessibleTimelineItem {
    Q_DECLARE_TR_FUNCTIONS(CardsLane)
public:
    static constexpr double kHeight = 26;
    static constexpr double kMinWidth = 14;

    CardsLane(TimelineActions actions, QWidget* parent = nullptr);

    QRectF blockRect(const CardSpan& span) const;
    static QString cardTitle(const CardSpan& span);
    static QString kindTitle(const CardSpan& span);
    // Turns the one card off, as one undo step.
    static void turnOff(const CardSpan::Kind& kind, EditorModel& model);
    // Turns the title and end cards on ("Add title and end cards"); a video without cards takes
    // them in the design of the store's default kit, in the same step.
    static void addTitleAndEndCards(EditorModel& model, const BrandStore& store);

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    std::vector<PaintedElement> paintedElements() const override;
    void doPaintedAction(const QString& key, const QString& action) override;

protected:
    void valueChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    const CardSpan* spanAt(QPointF point) const;
    void openCard(const CardSpan& span);

    TimelineActions actions_;
    EmptyTrackHint* hint_;
    QAbstractButton* add_;
    QAbstractButton* brandIt_;
};

} // namespace vistrel
