#include "Vistrel/studio/window/StudioBody.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloTab.h"
#include "Vistrel/studio/props/PropQuickBar.h"
#include "Vistrel/studio/props/PropsTab.h"
#include "Vistrel/studio/story/StoryTab.h"
#include "Vistrel/studio/window/StatusOverlay.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioTimelineArea.h"
#include "Vistrel/studio/window/TimelineDivider.h"
#include "Vistrel/studio/window/TimelineHeight.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vistrel {

StudioBody::StudioBody(EditorModel& model, StudioState& studio, QWidget* parent) : QWidget(parent) {
    stage_ = new StudioStageArea(model, studio, this);
    quickAdd_ = new PropQuickBar(model, studio, this);
    panel_ = new StudioPanelArea(model, studio, this);
    panel_->setTabPage(StudioTab::nilo, new NiloTab(model, studio, panel_));
    panel_->setTabPage(StudioTab::story, new StoryTab(model, panel_));
    panel_->setTabMaker(StudioTab::props, [this, &model, &studio] { return new PropsTab(model, studio, panel_); });
    timeline_ = new StudioTimelineArea(model, studio, this);
    divider_ = new TimelineDivider([this] { return displayedTimelineHeight(); },
                                   [this] { return fittedTimelineHeight(); }, this);
    connect(divider_, &TimelineDivider::heightChosen, this, &StudioBody::setStoredTimelineHeight);
    status_ = new StatusOverlay(model, this);
    // The status overlay changes its size with the job it shows, and stands above the stage's card.
    connect(&model.jobs(), &JobManager::busyChanged, this, &StudioBody::place, Qt::QueuedConnection);
    connect(&model.jobs(), &JobManager::progressChanged, this, &StudioBody::place, Qt::QueuedConnection);
    connect(stage_, &StudioStageArea::cardSlotChanged, this, &StudioBody::place, Qt::QueuedConnection);
    setMinimumSize(StudioStageArea::minimumStageWidth + 1 + StudioPanelArea::panelWidth, 450);
}

double StudioBody::storedTimelineHeight() const {
    const std::optional<QString> text = standardSettingsSuite()->text(timelineHeightKey);
    bool ok = false;
    const double value = text ? text->toDouble(&ok) : 0;
    return ok && std::isfinite(value) ? value : 0;
}

void StudioBody::setStoredTimelineHeight(double height) {
    standardSettingsSuite()->setText(timelineHeightKey, QString::number(height));
    place();
}

double StudioBody::fittedTimelineHeight() const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    return theme.options.density == ThemeDensity::compact ? TimelineHeight::fittedCompact
                                                          : TimelineHeight::fittedComfortable;
}

double StudioBody::displayedTimelineHeight() const {
    return TimelineHeight::displayed(storedTimelineHeight(), fittedTimelineHeight(), height());
}

void StudioBody::place() {
    const int timelineHeight = static_cast<int>(std::round(displayedTimelineHeight()));
    const int top = std::max(0, height() - timelineHeight - 1);
    const int panelLeft = width() - StudioPanelArea::panelWidth;
    // The quick-add bar runs under the stage, above the timeline.
    const int stageHeight = std::max(0, top - PropQuickBar::kHeight);
    stage_->setGeometry(0, 0, std::max(0, panelLeft - 1), stageHeight);
    quickAdd_->setGeometry(0, stageHeight, std::max(0, panelLeft - 1), top - stageHeight);
    panel_->setGeometry(panelLeft, 0, StudioPanelArea::panelWidth, top);
    divider_->setGeometry(0, top - TimelineDivider::gripHeight / 2, width(), TimelineDivider::gripHeight);
    timeline_->setGeometry(0, top + 1, width(), height() - top - 1);
    divider_->raise();
    // Centred over the stage, 10 points above the quick-add bar or 8 above the stage's card.
    status_->adjustSize();
    const QSize overlay = status_->sizeHint();
    const int bottom = std::min(stageHeight - 10, stage_->cardSlotTop() - 8);
    status_->setGeometry((panelLeft - overlay.width()) / 2, bottom - overlay.height(), overlay.width(),
                         overlay.height());
    status_->raise();
    update();
}

bool StudioBody::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) place();
    return QWidget::event(event);
}

void StudioBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void StudioBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(rect(), VColor::window.color(theme.palette));
    // The line between the stage and the side panel.
    painter.fillRect(QRect(width() - StudioPanelArea::panelWidth - 1, 0, 1, stage_->height() + quickAdd_->height()),
                     VColor::line.color(theme.palette));
}

} // namespace vistrel
