#include "Vistrel/studio/window/StudioStageArea.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/editor/editing/OverlayEditing.h"
#include "Vistrel/studio/assistant/NiloCardPreviews.h"
#include "Vistrel/studio/assistant/SuggestionCard.h"
#include "Vistrel/studio/props/PropBar.h"
#include "Vistrel/studio/props/PropDrop.h"
#include "Vistrel/studio/stage/NiloCard.h"
#include "Vistrel/studio/stage/StageEditSurface.h"
#include "Vistrel/studio/stage/StageFraming.h"
#include "Vistrel/studio/stage/StageHint.h"
#include "Vistrel/studio/stage/StageNotices.h"
#include "Vistrel/studio/state/StudioState.h"

#include "VistrelCore/look/props/PropLibrary.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QRadialGradient>
#include <QVariantAnimation>

namespace vistrel {
namespace {

constexpr int cardMargin = 16;
constexpr double videoRadius = 10;

} // namespace

StudioStageArea::StudioStageArea(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.stageArea"));
    setAccessibleName(tr("Stage"));
    setMinimumWidth(minimumStageWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAcceptDrops(true); // props dragged from the gallery
    player_ = new PlayerLayerView(this);
    player_->setObjectName(QStringLiteral("studio.player"));
    surface_ = new StageEditSurface(model_, studio_, this);
    surface_->setObjectName(QStringLiteral("studio.stage"));
    surface_->setAccessibleName(tr("Video preview"));
    hint_ = new StageHint(model_, this);
    frameMotion_ = new QVariantAnimation(this);
    frameMotion_->setDuration(formatChangeMilliseconds);
    frameMotion_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(frameMotion_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { showVideoAt(value.toRectF()); });

    notices_ = new StageNotices(model_, studio_, this);
    toast_ = new NiloCard(this);
    toast_->setObjectName(QStringLiteral("studio.toast"));
    toastUndo_ = toast_->addButton(tr("Undo"), NiloCard::Role::go, QStringLiteral("studio.toast.undo"));
    VButton* ok = toast_->addButton(tr("OK"), NiloCard::Role::dismiss, QStringLiteral("studio.toast.ok"));
    connect(toastUndo_, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<StageNotices::Notice> notice = notices_->current(); notice && notice->toast)
            studio_.undo(*notice->toast, model_);
    });
    connect(ok, &QAbstractButton::clicked, notices_, &StageNotices::dismiss);
    toast_->hide();
    suggestion_ = new SuggestionCard(model_, studio_, this);
    connect(suggestion_, &SuggestionCard::resized, this, &StudioStageArea::placeCards);

    connect(notices_, &StageNotices::changed, this, &StudioStageArea::refreshNotice);
    connect(&model_.document(), &EditorDocument::projectChanged, this, [this] {
        refreshNotice();
        placeVideo();
    });
    connect(&model_.document(), &EditorDocument::undoStateChanged, this, &StudioStageArea::refreshNotice);
    connect(&model_.session(), &EditorSession::cropEditingChanged, this, [this] {
        placeVideo();
        placeCards();
        refreshPropBar();
    });
    connect(&model_.session(), &EditorSession::assistantProposalChanged, this, &StudioStageArea::placeVideo);
    connect(&model_.jobs(), &JobManager::busyChanged, this, &StudioStageArea::placeCards);
    connect(&model_.playback(), &EditorPlayback::previewChanged, this, &StudioStageArea::placeVideo);

    cardPreviews_ = new NiloCardPreviews(model_, this);
    connect(cardPreviews_, &NiloCardPreviews::resized, this, &StudioStageArea::placeCardPreviews);
    propBar_ = new PropBar(model_, studio_, this);
    connect(propBar_, &PropBar::resized, this, &StudioStageArea::placePropBar);
    connect(&model_.session(), &EditorSession::selectionChanged, this, &StudioStageArea::refreshPropBar);
    connect(&model_.playback(), &EditorPlayback::playheadChanged, this, &StudioStageArea::placePropBar);
    placeVideo();
    refreshPropBar();
}

void StudioStageArea::showPreview(PlayerPreview* preview) {
    player_->setPlayer(preview ? &preview->player() : nullptr);
    if (preview) connect(preview, &PlayerPreview::itemChanged, this, &StudioStageArea::placeVideo, Qt::UniqueConnection);
}

// The video is framed as the current version's format: the canvas the preview draws on, scaled
// into the stage above its bottom padding.
void StudioStageArea::placeVideo() {
    const QSizeF before = canvas_;
    canvas_ = StageFraming::canvas(model_.playback().previewProject());
    const QSizeF area(width(), height());
    const double scale = StageFraming::scale(area, canvas_);
    const QSizeF size = StageFraming::displaySize(canvas_, scale);
    const QRectF room(0, 0, area.width(), std::max(0.0, area.height() - StageFraming::bottomPadding));
    const QRectF target(QPointF(std::round(room.center().x() - size.width() / 2),
                                std::round(room.center().y() - size.height() / 2)),
                        QSizeF(std::round(size.width()), std::round(size.height())));
    // A new format reshapes the frame smoothly, unless the desktop asks for less motion.
    const bool reshaped = before.width() * canvas_.height() != before.height() * canvas_.width();
    if (reshaped && isVisible() && !video_.isEmpty() && !AccessibilityFlags::shared().reduceMotion()) {
        frameMotion_->stop();
        frameMotion_->setStartValue(video_);
        frameMotion_->setEndValue(target);
        frameMotion_->start();
    } else if (frameMotion_->state() == QAbstractAnimation::Running) {
        frameMotion_->setEndValue(target);
    } else {
        showVideoAt(target);
    }
    hint_->adjustSize();
    hint_->move(width() - 16 - hint_->width(), 14);
    hint_->raise();
    placeCards();
}

void StudioStageArea::showVideoAt(const QRectF& video) {
    if (video != video_) backdropStale_ = true;
    video_ = video;
    player_->setGeometry(video_.toRect());
    player_->setCornerRadius(ThemeMetrics::radius(ThemeContext::of(this), videoRadius));
    surface_->setGeometry(rect());
    surface_->setVideo(video_, canvas_, video_.width() / canvas_.width());
    placeCardPreviews();
    placePropBar();
    update();
}

void StudioStageArea::refreshNotice() {
    const std::optional<StageNotices::Notice> notice = notices_->current();
    if (!notice) {
        toast_->hide();
        placeCards();
        return;
    }
    toast_->setText(notice->text);
    toastUndo_->setVisible(notice->toast && studio_.canUndo(*notice->toast, model_));
    toast_->show();
    placeCards();
}

// One card at the bottom centre: the notice whatever else holds, else the suggestion, which waits
// while the crop editor is on or a long job runs.
void StudioStageArea::placeCards() {
    const int room = std::max(0, width() - 2 * cardMargin);
    const bool suggestionShown = !notices_->current() && !model_.session().cropEditing() && !model_.jobs().busy() &&
                                 suggestion_->suggestion().has_value();
    if (suggestionShown == suggestion_->isHidden()) suggestion_->setVisible(suggestionShown);
    std::vector<QRect> shown;
    for (QWidget* card : {static_cast<QWidget*>(toast_), static_cast<QWidget*>(suggestion_)}) {
        if (card->isHidden()) continue;
        const int cardWidth = std::min(room, std::max(card->sizeHint().width(), std::min(room, 560)));
        const int cardHeight = card->hasHeightForWidth() ? card->heightForWidth(cardWidth) : card->sizeHint().height();
        card->setGeometry((width() - cardWidth) / 2, height() - cardMargin - cardHeight, cardWidth, cardHeight);
        card->raise();
        shown.push_back(card->geometry());
    }
    if (shown != cardShadows_) {
        cardShadows_ = std::move(shown);
        backdropStale_ = true;
        update();
        emit cardSlotChanged();
    }
    placePropBar();
}

int StudioStageArea::cardSlotTop() const {
    return cardShadows_.empty() ? height() : cardShadows_.front().top();
}

// The bar follows the selected prop; it follows the prop's own changes itself. While cropping the
// overlays' handles are away, and so is the bar.
void StudioStageArea::refreshPropBar() {
    const std::optional<Annotation> prop =
        model_.session().cropEditing() ? std::nullopt : model_.props().selectedAnnotation();
    if (!prop || prop->id != propBar_->prop()) propBar_->showProp(prop ? std::optional(prop->id) : std::nullopt);
}

// Where the prop shows on the video: as drawn at the playhead, else its place on the frame.
QRectF StudioStageArea::shownRect(const Annotation& prop) const {
    if (const std::optional<OverlayFrame> frame = model_.overlays().overlayFrame(); frame && !frame->canvas.isEmpty())
        for (const OverlayFrame::Target& target : frame->targets)
            if (target.id == prop.id) {
                const double scale = video_.width() / frame->canvas.width();
                return QRectF(video_.topLeft() + target.frame.topLeft() * scale, target.frame.size() * scale);
            }
    return QRectF(video_.left() + prop.rect.x * video_.width(), video_.top() + prop.rect.y * video_.height(),
                  prop.rect.width * video_.width(), prop.rect.height * video_.height())
        .normalized();
}

// Just under the prop when there is room on the stage above the suggestion card, otherwise above
// the prop; never off the stage.
void StudioStageArea::placePropBar() {
    if (!propBar_ || !propBar_->isVisible() || !propBar_->prop()) return;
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

// In the video's bottom-right corner, over the picture, the tiles stacked; rising over the stage
// above a video framed smaller than the stack, never off the stage's top: where the stage above
// the video's bottom is shorter than the stack, the stack reaches below the video.
void StudioStageArea::placeCardPreviews() {
    if (!cardPreviews_) return;
    const QRect video = player_->geometry();
    const QSize size = cardPreviews_->sizeHint();
    cardPreviews_->setGeometry(std::max(0, video.right() + 1 - size.width()),
                               std::max(0, video.bottom() + 1 - size.height()), size.width(), size.height());
    cardPreviews_->raise();
}

void StudioStageArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeVideo();
}

bool StudioStageArea::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        backdropStale_ = true;
        placeVideo();
    }
    return QWidget::event(event);
}

void StudioStageArea::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    if (backdropStale_ || backdrop_.size() != size() * ratio) {
        backdrop_ = QPixmap(size() * ratio);
        backdrop_.setDevicePixelRatio(ratio);
        QPainter painter(&backdrop_);
        paintBackdrop(painter);
        backdropStale_ = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, backdrop_);
    if (!dropTargeted_) return;
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen dash(VColor::gold.color(theme.palette), 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dash.setDashPattern({3.5, 2.5});
    painter.setPen(dash);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ThemePainting::rounded(video_.adjusted(7, 7, -7, -7), ThemeMetrics::radius(theme, videoRadius)));
}

void StudioStageArea::paintBackdrop(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF area(rect());
    painter.fillRect(area, VColor::ink.color(theme.palette));
    if (theme.style.reactor == ThemeStyle::ReactorLook::glow) {
        const auto glow = [&](QPointF centre, double radius, const QString& hex) {
            QRadialGradient gradient(centre, radius);
            gradient.setColorAt(0, hexColor(hex));
            gradient.setColorAt(1, Qt::transparent);
            painter.fillRect(area, gradient);
        };
        glow({0.15 * area.width(), 0}, 620, QStringLiteral("#251A52"));
        glow({area.width(), area.height()}, 520, QStringLiteral("#43162F"));
    }
    const double radius = ThemeMetrics::radius(theme, videoRadius);
    ThemePainting::softShadow(painter, ThemePainting::rounded(video_, radius), QColor(0, 0, 0, 115), 25, {0, 18});
    for (const QRect& card : cardShadows_)
        ThemePainting::softShadow(painter, ThemePainting::rounded(QRectF(card), 14), QColor(0, 0, 0, 77), 15, {0, 10});
}

bool StudioStageArea::dropRefused() const {
    return model_.session().cropEditing() || model_.session().hasAssistantProposal() ||
           model_.document().editingBlocked();
}

void StudioStageArea::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasText()) return;
    // The outline shows for any text dragged over the video, also when the drop will be refused.
    dropTargeted_ = true;
    update();
    event->acceptProposedAction();
}

void StudioStageArea::dragLeaveEvent(QDragLeaveEvent*) {
    dropTargeted_ = false;
    update();
}

// A prop dropped on the video is added where it landed on the recorded screen, at the playhead.
void StudioStageArea::dropEvent(QDropEvent* event) {
    dropTargeted_ = false;
    update();
    if (dropRefused()) return event->ignore();
    event->acceptProposedAction();
    const std::optional<QString> kind = PropDrop::kind(event->mimeData()->text());
    if (!kind) return;
    std::optional<NPoint> at;
    if (const std::optional<OverlayFrame> frame = model_.overlays().overlayFrame())
        at = frame->normalizedPoint((event->position() - video_.topLeft()) / surface_->scale());
    const std::optional<std::int64_t> click = model_.props().addProp(*kind, at);
    studio_.setTab(StudioTab::props);
    const PropKind* propKind = PropLibrary::kind(*kind);
    if (!click || !propKind) return;
    studio_.setToast(StudioToast{QUuid::createUuid(),
                                 tr("%1 attached to click %2 (“%3”). It appears just before the click.")
                                     .arg(propKind->name)
                                     .arg(model_.props().clickNumber(*click))
                                     .arg(model_.props().clickLabel(*click)),
                                 model_.document().revision(), std::nullopt});
}

} // namespace vistrel
