#include "Vistrel/studio/stage/StageEditSurface.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/studio/stage/CropToolbar.h"
#include "Vistrel/studio/stage/StageAccessibility.h"
#include "Vistrel/studio/stage/StageToolTarget.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace vistrel {

StageEditSurface::StageEditSurface(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio), overlays_(model, studio),
      camera_(model, [&studio] { studio.open(StudioTool::camera); }), crop_(model) {
    setObjectName(QStringLiteral("studio.stage.surface"));
    installStageAccessibility();
    setMouseTracking(true);
    cropToolbar_ = new CropToolbar(this);
    cropToolbar_->hide();
    connect(cropToolbar_->reset(), &QAbstractButton::clicked, this, [this] { crop_.reset(); });
    connect(cropToolbar_->done(), &QAbstractButton::clicked, this, [this] { crop_.done(); });
    // Escape leaves the crop editor, as Done does; at other times it is the focused control's.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape_->setContext(Qt::WindowShortcut);
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, [this] { crop_.done(); });

    const auto repaint = [this] { refresh(); };
    connect(&model_.document(), &EditorDocument::projectChanged, this, repaint);
    connect(&model_.session(), &EditorSession::selectionChanged, this, repaint);
    connect(&model_.session(), &EditorSession::stageFocusChanged, this, repaint);
    connect(&model_.session(), &EditorSession::cropEditingChanged, this, [this] {
        cancelDrags();
        refresh();
    });
    connect(&model_.session(), &EditorSession::assistantProposalChanged, this, [this] {
        cancelDrags();
        refresh();
    });
    connect(&model_.playback(), &EditorPlayback::playheadChanged, this, repaint);
    connect(&model_.playback(), &EditorPlayback::previewChanged, this, repaint);
    connect(&studio_, &StudioState::changed, this, repaint);
}

void StageEditSurface::setVideo(const QRectF& video, QSizeF canvas, double scale) {
    video_ = video;
    canvas_ = canvas;
    scale_ = scale;
    refresh();
}

void StageEditSurface::refresh() {
    const bool cropping = model_.session().cropEditing();
    escape_->setEnabled(cropping);
    cropToolbar_->setVisible(cropping && !crop_.box(canvas_, scale_).isEmpty());
    if (cropping) placeCropToolbar();
    announceStageItems(*this);
    update();
}

void StageEditSurface::placeCropToolbar() {
    cropToolbar_->setResettable(!(model_.document().project().look().crop == NRect::unit));
    cropToolbar_->adjustSize();
    const QRectF box = crop_.box(canvas_, scale_).translated(video_.topLeft());
    // At the trailing end of a 130-point slot inside the box's top right corner.
    cropToolbar_->move(int(box.right() - 10 - cropToolbar_->width()), int(box.top() + 12));
    cropToolbar_->raise();
}

bool StageEditSurface::layersShown() const {
    return !model_.session().cropEditing() && !model_.session().hasAssistantProposal();
}

void StageEditSurface::tap(QPointF point) {
    if (model_.session().cropEditing()) return;
    model_.session().setStageFocus(false);
    PreviewTargets::Hit hit = PreviewTargets::Hit::screen;
    if (const std::shared_ptr<const RenderScene> scene = model_.environment().preview->previewScene())
        hit = PreviewTargets::make(*scene, model_.playback().playhead(), canvas_.toSize()).hit(point / scale_);
    studio_.open(StageToolTarget::tool(hit));
}

void StageEditSurface::cancelDrags() {
    overlays_.release();
    camera_.release();
    crop_.release();
    grab_ = Grab::none;
}

void StageEditSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    cancelDrags();
    const QPointF p = inVideo(event->position());
    if (model_.session().cropEditing()) {
        if (crop_.press(p, canvas_, scale_)) grab_ = Grab::crop;
    } else if (layersShown() && camera_.press(p, canvas_, scale_)) {
        grab_ = Grab::camera;
    } else if (layersShown() && overlays_.press(p, scale_)) {
        grab_ = Grab::overlay;
    } else if (QRectF(QPointF(0, 0), video_.size()).contains(p)) {
        grab_ = Grab::tap;
    }
    update();
}

void StageEditSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = inVideo(event->position());
    switch (grab_) {
    case Grab::crop: crop_.move(p); break;
    case Grab::camera: camera_.move(p); break;
    case Grab::overlay: {
        const Qt::KeyboardModifiers keys = event->modifiers();
        overlays_.move(p, {.snapping = !(keys & Qt::ControlModifier), .angleSteps = bool(keys & Qt::ShiftModifier)});
        break;
    }
    case Grab::tap:
    case Grab::none: hover(p); break;
    }
    update();
}

void StageEditSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const Grab grab = std::exchange(grab_, Grab::none);
    switch (grab) {
    case Grab::crop: crop_.release(); break;
    case Grab::camera: camera_.release(); break;
    case Grab::overlay: overlays_.release(); break;
    case Grab::tap: tap(inVideo(event->position())); break;
    case Grab::none: break;
    }
    hover(inVideo(event->position()));
    update();
}

void StageEditSurface::hover(QPointF p) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    bool overCamera = false;
    if (model_.session().cropEditing()) {
        if (const auto handle = crop_.handleAt(p, canvas_, scale_))
            shape = *handle == CropOverlay::Handle::body ? Qt::OpenHandCursor : Qt::CrossCursor;
    } else if (layersShown()) {
        const QRectF bubble = camera_.bubble(canvas_, scale_);
        overCamera = !bubble.isEmpty() && bubble.contains(p);
        if (overCamera) {
            shape = Qt::OpenHandCursor;
        } else if (const auto hit = overlays_.hit(p, scale_)) {
            shape = hit->handle.part == OverlayHandle::Part::body ? Qt::OpenHandCursor : Qt::CrossCursor;
        }
    }
    if (overCamera != camera_.hovering()) {
        camera_.setHovering(overCamera);
        update();
    }
    setCursor(shape);
}

void StageEditSurface::leaveEvent(QEvent* event) {
    if (camera_.hovering()) {
        camera_.setHovering(false);
        update();
    }
    QWidget::leaveEvent(event);
}

void StageEditSurface::hideEvent(QHideEvent* event) {
    cancelDrags();
    QWidget::hideEvent(event);
}

// Only the window itself hears ActivationChange; its children hear WindowDeactivate.
bool StageEditSurface::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) cancelDrags();
    return QWidget::event(event);
}

void StageEditSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.translate(video_.topLeft());
    if (model_.session().cropEditing()) {
        crop_.paint(painter, theme, canvas_, scale_);
        return;
    }
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), video_.size()));
    const std::optional<StudioTool>& tool = studio_.tool();
    if (studio_.tab() == StudioTab::tools && tool)
        if (const std::shared_ptr<const RenderScene> scene = model_.environment().preview->previewScene()) {
            const PreviewTargets targets = PreviewTargets::make(*scene, model_.playback().playhead(), canvas_.toSize());
            const QPainterPath outline = StageToolTarget::outline(*tool, targets, scale_);
            if (!outline.isEmpty()) {
                painter.setPen(QPen(VColor::gold.color(theme.palette), 2));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(outline);
            }
        }
    if (layersShown()) {
        overlays_.paint(painter, theme, scale_);
        camera_.paint(painter, theme, canvas_, scale_);
    }
    painter.restore();
    // Outside the video's clip: on a tall video the label may reach over the stage beside it.
    if (model_.session().hasAssistantProposal()) paintProposalLabel(painter, theme);
}

// Says that the video shows the assistant's plan, not the project.
void StageEditSurface::paintProposalLabel(QPainter& painter, const ResolvedTheme& theme) const {
    const QFont font = ThemeFonts::labelFont(theme, 11.5, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    constexpr double symbol = 12;
    constexpr double padding = 8 + symbol + 5 + 8;
    // The label may run past a narrow video (a tall format) over the stage; only a stage too
    // narrow for it shortens the text rather than cut it off.
    const double room = std::max(video_.width(), width() - video_.left()) - 20 - padding;
    const QString text = metrics.elidedText(proposalLabel(), Qt::ElideRight, std::max(0.0, room));
    const QSizeF size(padding + metrics.horizontalAdvance(text), std::max(symbol, metrics.height()) + 8);
    const QRectF capsule(QPointF(10, 10), size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VColor::gold.color(theme.palette));
    painter.drawPath(ThemePainting::rounded(capsule, capsule.height() / 2));
    const QColor ink = VColor::onGold.color(theme.palette);
    SymbolRegistry::paint(painter, QRectF(capsule.left() + 8, capsule.center().y() - symbol / 2, symbol, symbol),
                          QStringLiteral("sparkles"), ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(capsule.adjusted(8 + symbol + 5, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

QString StageEditSurface::proposalLabel() { return tr("Nilo preview · not applied yet"); }

} // namespace vistrel
