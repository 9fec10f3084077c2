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
class StudioState;
class SuggestionCard;
class VButton;

// The stage: the edited video at the playhead, framed as the current version exports it, on the
// themed backdrop; the editing layer over it; the hint line; and the one card slot at the bottom
// (the toast, or else the assistant's suggestion). Props dropped on the video are added where
// they land.
class StudioStageArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumStageWidth = 520;
    static constexpr int toastSeconds = 6;
    static constexpr int formatChangeMilliseconds = 350;

    StudioStageArea(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // Shows `preview`'s player and follows its rebuilds.
    void showPreview(PlayerPreview* preview);
    PlayerLayerView* playerView() const { return player_; }
    StageEditSurface* surface() const { return surface_; }
    NiloCard* toast() const { return toast_; }
    SuggestionCard* suggestion() const { return suggestion_; }
    StageHint* hint() const { return hint_; }
    // Where the video is drawn, in this widget, and its canvas.
    QRectF videoRect() const { return video_; }
    QSizeF canvas() const { return canvas_; }
    NiloCardPreviews* cardPreviews() const { return cardPreviews_; }
    PropBar* propBar() const { return propBar_; }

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
    void refreshToast();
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
