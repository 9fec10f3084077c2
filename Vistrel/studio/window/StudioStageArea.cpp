#include "Vistrel/studio/window/StudioStageArea.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/editing/OverlayEditing.h"
#include "Vistrel/studio/assistant/NiloCardPreviews.h"
#include "Vistrel/studio/assistant/SuggestionCard.h"
#include "Vistrel/studio/props/PropBar.h"
#include "Vistrel/studio/props/PropDrop.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace vistrel {
namespace {

constexpr int stageInset = 24;

class ToastPill final : public QWidget {
public:
    explicit ToastPill(QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 8, 10, 8);
        row->setSpacing(12);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const QRectF shape(rect());
        ThemePainting::softShadow(painter, ThemePainting::rounded(shape.adjusted(4, 4, -4, -4), 14),
                                  QColor(0, 0, 0, 60), 8, {0, 2});
        painter.fillPath(ThemePainting::rounded(shape, shape.height() / 2),
                         VColor::card2.color(theme.palette));
        ThemePainting::strokeInside(painter, shape, shape.height() / 2,
                                    QPen(VColor::line.color(theme.palette), theme.style.outlineWidth));
    }
};

} // namespace

StudioStageArea::StudioStageArea(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.stage"));
    setMinimumWidth(minimumStageWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAcceptDrops(true); // props dragged from the gallery
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(stageInset, stageInset, stageInset, stageInset);
    player_ = new PlayerLayerView(this);
    player_->setObjectName(QStringLiteral("studio.player"));
    layout->addWidget(player_);

    toast_ = new ToastPill(this);
    toast_->setObjectName(QStringLiteral("studio.toast"));
    toastText_ = new QLabel(toast_);
    toastUndo_ = new QPushButton(tr("Undo"), toast_);
    toastUndo_->setObjectName(QStringLiteral("studio.toast.undo"));
    toast_->layout()->addWidget(toastText_);
    toast_->layout()->addWidget(toastUndo_);
    connect(toastUndo_, &QPushButton::clicked, this, [this] {
        if (studio_.toast()) studio_.undo(*studio_.toast(), model_);
    });
    toast_->hide();
    connect(&studio_, &StudioState::changed, this, &StudioStageArea::refreshToast);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &StudioStageArea::refreshToast);
    connect(&model_.document(), &EditorDocument::undoStateChanged, this, &StudioStageArea::refreshToast);

    suggestion_ = new SuggestionCard(model_, studio_, this);
    connect(suggestion_, &SuggestionCard::resized, this, [this] {
        placeSuggestion();
        if (propBar_) placePropBar();
    });
    placeSuggestion();

    cardPreviews_ = new NiloCardPreviews(model_, this);
    connect(cardPreviews_, &NiloCardPreviews::resized, this, &StudioStageArea::placeCardPreviews);
    placeCardPreviews();

    propBar_ = new PropBar(model_, studio_, this);
    connect(propBar_, &PropBar::resized, this, &StudioStageArea::placePropBar);
    connect(&model_.session(), &EditorSession::selectionChanged, this, &StudioStageArea::refreshPropBar);
    connect(&model_.playback(), &EditorPlayback::playheadChanged, this, &StudioStageArea::placePropBar);
    refreshPropBar();
}

// The bar follows the selected prop; it follows the prop's own changes itself.
void StudioStageArea::refreshPropBar() {
    const std::optional<Annotation> prop = model_.props().selectedAnnotation();
    if (!prop || prop->id != propBar_->prop()) propBar_->showProp(prop ? std::optional(prop->id) : std::nullopt);
}

// Where the prop shows on the video: as drawn at the playhead, else its place on the frame.
QRectF StudioStageArea::shownRect(const Annotation& prop) const {
    const QRectF area(player_->geometry());
    if (const std::optional<OverlayFrame> frame = model_.overlays().overlayFrame(); frame && !frame->canvas.isEmpty())
        for (const OverlayFrame::Target& target : frame->targets)
            if (target.id == prop.id) {
                const double aspect = frame->canvas.width() / frame->canvas.height();
                const QRectF canvas = PropDrop::areaRect(NRect::unit, area, aspect);
                const double scale = canvas.width() / frame->canvas.width();
                return QRectF(canvas.topLeft() + target.frame.topLeft() * scale, target.frame.size() * scale);
            }
    return PropDrop::areaRect(prop.rect, area, model_.props().frameAspect());
}

// Just under the prop when there is room on the stage above the suggestion card, otherwise above
// the prop; never off the stage.
void StudioStageArea::placePropBar() {
    if (!propBar_->isVisible() || !propBar_->prop()) return;
    const std::optional<Annotation> prop = model_.props().annotation(*propBar_->prop());
    if (!prop) return;
    constexpr int gap = 8;
    const QSize size = propBar_->sizeHint();
    const int shadow = PropBar::shadowRoom;
    const QRectF at = shownRect(*prop);
    const int floor = suggestion_->isVisible() ? suggestion_->geometry().top() : height();
    int y = int(at.bottom()) + gap - shadow;
    if (y + size.height() - shadow > floor) y = int(at.top()) - gap - size.height() + shadow;
    y = std::clamp(y, -shadow, std::max(-shadow, height() - size.height() + shadow));
    const int x = std::clamp(int(at.center().x()) - size.width() / 2, -shadow,
                             std::max(-shadow, width() - size.width() + shadow));
    propBar_->setGeometry(x, y, size.width(), size.height());
    propBar_->raise();
}

// In the video's bottom-right corner, over the picture.
void StudioStageArea::placeCardPreviews() {
    const QSize size = cardPreviews_->sizeHint();
    const QRect video = player_->geometry();
    cardPreviews_->setGeometry(video.right() + 1 - size.width(), video.bottom() + 1 - size.height(), size.width(),
                               size.height());
    cardPreviews_->raise();
}

// Across the bottom of the stage, over the video, clear of the status line the window shows
// 10 points above the timeline.
void StudioStageArea::placeSuggestion() {
    constexpr int statusRoom = 48;
    const int cardWidth = std::min(width() - 2 * (stageInset + 8), 560);
    const int cardHeight = suggestion_->heightForWidth(cardWidth) > 0 ? suggestion_->heightForWidth(cardWidth)
                                                                       : suggestion_->sizeHint().height();
    suggestion_->setGeometry((width() - cardWidth) / 2, height() - statusRoom - cardHeight, cardWidth, cardHeight);
    suggestion_->raise();
}

void StudioStageArea::refreshToast() {
    const std::optional<StudioToast>& toast = studio_.toast();
    if (!toast) {
        toast_->hide();
        return;
    }
    const bool fresh = toastText_->property("toastID").toUuid() != toast->id;
    toastText_->setText(toast->text);
    toastText_->setProperty("toastID", toast->id);
    toastUndo_->setVisible(studio_.canUndo(*toast, model_));
    toast_->adjustSize();
    placeToast();
    toast_->show();
    toast_->raise();
    if (fresh) {
        // The toast goes away by itself unless another one replaced it meanwhile.
        QTimer::singleShot(toastSeconds * 1000, this, [this, id = toast->id] {
            if (studio_.toast() && studio_.toast()->id == id) studio_.setToast(std::nullopt);
        });
    }
}

void StudioStageArea::placeToast() {
    toast_->move((width() - toast_->width()) / 2, stageInset + 8);
}

void StudioStageArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeToast();
    placeSuggestion();
    placeCardPreviews();
    placePropBar();
}

void StudioStageArea::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText() && PropDrop::kind(event->mimeData()->text())) event->acceptProposedAction();
}

// A prop dropped on the video is added where it landed, at the playhead.
void StudioStageArea::dropEvent(QDropEvent* event) {
    const std::optional<QString> kind = PropDrop::kind(event->mimeData()->text());
    if (!kind) return;
    const NPoint at = PropDrop::framePoint(event->position(), QRectF(player_->geometry()), model_.props().frameAspect());
    model_.props().addProp(*kind, at);
    studio_.setTab(StudioTab::props);
    event->acceptProposedAction();
}

} // namespace vistrel
