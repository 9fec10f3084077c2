#include "Vistrel/studio/timeline/BlockLane.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/EmptyTrackHint.h"
#include "Vistrel/studio/timeline/LanePainting.h"
#include "Vistrel/studio/timeline/ProposalMarksView.h"
#include "Vistrel/studio/timeline/SegmentBlockView.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

#include <set>

namespace vistrel {

BlockLane::BlockLane(Kind kind, TimelineActions actions, QWidget* parent)
    : TimelineLane<BlockLaneValue>(parent), kind_(kind), actions_(actions) {
    installTimelineAccessibility();
    switch (kind) {
    case Kind::zooms:
        setObjectName(QStringLiteral("timeline.zooms"));
        break;
    case Kind::layouts:
        setObjectName(QStringLiteral("timeline.layouts"));
        break;
    case Kind::overlays:
        setObjectName(QStringLiteral("timeline.overlays"));
        break;
    }
    refreshName();
    makeHint();
    if (kind == Kind::zooms) marks_ = new ProposalMarksView(this);
    setFixedHeight(ThemeMetrics::densityScaled(this, kRowHeight));
}

double BlockLane::laneHeight(double row, int rows) {
    return row + (std::max(1, rows) - 1) * (row - 4);
}

void BlockLane::makeHint() {
    if (kind_ == Kind::zooms) return;
    hint_ = new EmptyTrackHint({}, this);
    ItemAdding& adding = actions_.model.adding();
    if (kind_ == Kind::layouts) {
        hintButtons_.push_back(hint_->addButton(tr("+ Camera only"), [&adding] {
            adding.addLayout(LayoutSegment::Layout::cameraOnly);
        }));
        hintButtons_.push_back(hint_->addButton(tr("+ Side by side"), [&adding] {
            adding.addLayout(LayoutSegment::Layout::sideBySide);
        }));
    } else {
        hint_->setText(tr("Text, arrows, boxes, spotlight or blur, on top for a set time"));
        hint_->addButton(tr("+ Text"), [&adding] { adding.addAnnotation(Annotation::Kind::text); });
        hint_->addButton(tr("+ Arrow"), [&adding] { adding.addAnnotation(Annotation::Kind::arrow); });
        hint_->addButton(tr("+ Blur"), [&adding] { adding.addBlur(); });
        StudioState& studio = actions_.studio;
        hint_->addButton(tr("+ Prop"), [&studio] { studio.setTab(StudioTab::props); });
    }
    refreshHintText();
}

void BlockLane::refreshName() {
    switch (kind_) {
    case Kind::zooms:
        setAccessibleName(value_.paused ? tr("Zoom track, paused") : tr("Zoom track"));
        return;
    case Kind::layouts:
        setAccessibleName(value_.blocks.empty() ? tr("Layout track, empty") : tr("Layout track"));
        return;
    case Kind::overlays:
        setAccessibleName(value_.blocks.empty() ? tr("Overlays track, empty") : tr("Overlays track"));
        return;
    }
}

QStringList BlockLane::accessibleActionNames() const {
    if (kind_ != Kind::zooms) return {};
    return {tr("Add a zoom at the playhead")};
}

void BlockLane::doAccessibleAction(const QString& name) {
    if (kind_ == Kind::zooms && name == tr("Add a zoom at the playhead")) actions_.model.adding().addZoom();
}

void BlockLane::refreshHintText() {
    if (kind_ != Kind::layouts) return;
    hint_->setText(value_.hasCamera ? tr("Switch between camera and screen over time")
                                    : tr("Switch between camera and screen over time · record with a camera to use it"));
    for (QAbstractButton* button : hintButtons_) button->setEnabled(value_.hasCamera);
}

void BlockLane::valueChanged() {
    const double row = ThemeMetrics::densityScaled(this, kRowHeight);
    setFixedHeight(static_cast<int>(laneHeight(row, kind_ == Kind::overlays ? value_.rowCount : 1)));
    refreshName();
    if (hint_) {
        hint_->setVisible(value_.blocks.empty());
        refreshHintText();
        placeHint();
    }
    if (kind_ == Kind::zooms)
        setToolTip(value_.paused ? tr("Zooms are paused: none shows in the video. Resume them in the Zoom tool.")
                                 : QString());
    std::set<QUuid> kept;
    for (const TimelineBlock& block : value_.blocks) {
        kept.insert(block.id);
        SegmentBlockView*& view = views_[block.id];
        if (!view) view = new SegmentBlockView(actions_, this);
        SegmentBlockView::Shown shown{block,
                                      value_.selection == block.selection(),
                                      value_.geometry.pixelsPerSecond,
                                      value_.geometry.duration,
                                      row - 6,
                                      3 + block.row * (row - 4),
                                      value_.paused ? 0.4 : 1.0};
        view->setShown(shown);
    }
    for (auto it = views_.begin(); it != views_.end();) {
        if (kept.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->deleteLater();
        it.value()->hide();
        it = views_.erase(it);
    }
    if (marks_) {
        marks_->setMarks(value_.geometry, value_.proposal, row - 6, 3);
        marks_->raise();
    }
}

void BlockLane::placeHint() {
    if (!hint_) return;
    // The hint stays in view at the lane's leading edge of the window.
    const double row = ThemeMetrics::densityScaled(this, kRowHeight);
    hint_->setGeometry(QRectF(value_.geometry.window.lower, 0,
                              std::max(0.0, std::min(double(width()), value_.geometry.window.upper) -
                                                value_.geometry.window.lower),
                              row)
                           .toRect());
}

void BlockLane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeHint();
    if (marks_) marks_->setGeometry(rect());
}

void BlockLane::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (value_.paused) painter.setOpacity(0.4);
    LanePainting::background(painter, this, rect());
}

void BlockLane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (kind_ == Kind::zooms && event->button() == Qt::LeftButton) actions_.model.adding().addZoom();
}

} // namespace vistrel
