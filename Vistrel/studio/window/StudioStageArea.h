#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <vector>

class QPainter;
class QVariantAnimation;

namespace vistrel {

struct Annotation;
class EditorModel;
class NiloCard;
class NiloCardPreviews;
class PropBar;
class PlayerLayerView;
class PlayerPreview;
class StageEditSurface;
class StageHint;
class StageNotices;
class StudioState;
class SuggestionCard;
class VButton;

// The stage: the edited video at the playhead, framed as the current version exports it, on the
// themed backdrop; the editing layer over it; the hint line; and the one card slot at the bottom:
// the notices in turn (toasts and messages, see StageNotices), or else the assistant's
// suggestion. Props dropped on the video are added where they land.
class StudioStageArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumStageWidth = 520;
    static constexpr int formatChangeMilliseconds = 350;

    StudioStageArea(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // Shows `preview`'s player and follows its rebuilds.
    void showPreview(PlayerPreview* preview);
    PlayerLayerView* playerView() const { return player_; }
    StageEditSurface* surface() const { return surface_; }
    // The card of the notice in the slot (a toast or a message).
    NiloCard* toast() const { return toast_; }
    SuggestionCard* suggestion() const { return suggestion_; }
    StageNotices& notices() const { return *notices_; }
    // The top of the card in the slot; the stage's bottom while the slot is empty.
    int cardSlotTop() const;
    StageHint* hint() const { return hint_; }
    // Where the video is drawn, in this widget, and its canvas.
    QRectF videoRect() const { return video_; }
    QSizeF canvas() const { return canvas_; }
    NiloCardPreviews* cardPreviews() const { return cardPreviews_; }
    PropBar* propBar() const { return propBar_; }

signals:
    // A card came into the slot, went or changed its size.
    void cardSlotChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void placeVideo();
    void showVideoAt(const QRectF& video);
    void refreshNotice();
    void placeCards();
    bool dropRefused() const;
    void paintBackdrop(QPainter& painter);
    void placeCardPreviews();
    void refreshPropBar();
    void placePropBar();
    QRectF shownRect(const Annotation& prop) const;

    EditorModel& model_;
    StudioState& studio_;
    PlayerLayerView* player_;
    StageEditSurface* surface_;
    StageHint* hint_;
    StageNotices* notices_;
    NiloCard* toast_;
    VButton* toastUndo_;
    SuggestionCard* suggestion_;
    QVariantAnimation* frameMotion_;
    QRectF video_;
    QSizeF canvas_{1280, 720};
    bool dropTargeted_ = false;
    // The backdrop with the video's and the cards' shadows, drawn again only when they move:
    // the player repaints through it at every new frame.
    QPixmap backdrop_;
    bool backdropStale_ = true;
    std::vector<QRect> cardShadows_;
    NiloCardPreviews* cardPreviews_ = nullptr;
    PropBar* propBar_ = nullptr;
};

} // namespace vistrel
