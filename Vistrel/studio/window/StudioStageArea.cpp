#include "Vistrel/studio/window/StudioStageArea.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/studio/assistant/SuggestionCard.h"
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
    connect(suggestion_, &SuggestionCard::resized, this, &StudioStageArea::placeSuggestion);
    placeSuggestion();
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
