#include "Vistrel/studio/window/StudioTimelineArea.h"

#include "Vistrel/studio/timeline/EditorTimelineView.h"

#include <QResizeEvent>

namespace vistrel {

StudioTimelineArea::StudioTimelineArea(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), timeline_(new EditorTimelineView(model, studio, {}, this)) {
    setObjectName(QStringLiteral("studio.timeline"));
    setAccessibleName(tr("Timeline"));
    setMinimumHeight(150);
}

void StudioTimelineArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    timeline_->setGeometry(rect());
}

} // namespace vistrel
