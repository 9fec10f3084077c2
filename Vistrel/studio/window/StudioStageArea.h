#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

struct Annotation;
class EditorModel;
class NiloCardPreviews;
class PropBar;
class PlayerLayerView;
class StudioState;
class SuggestionCard;

// The stage: the player's picture on the window colour, with the Studio's toast above it.
class StudioStageArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumStageWidth = 520;
    static constexpr int toastSeconds = 6;

    StudioStageArea(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);
    PlayerLayerView* playerView() const { return player_; }
    QWidget* toast() const { return toast_; }
    SuggestionCard* suggestion() const { return suggestion_; }
    NiloCardPreviews* cardPreviews() const { return cardPreviews_; }
    PropBar* propBar() const { return propBar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void refreshToast();
    void placeToast();
    void placeSuggestion();
    void placeCardPreviews();
    void refreshPropBar();
    void placePropBar();
    QRectF shownRect(const Annotation& prop) const;

    EditorModel& model_;
    StudioState& studio_;
    PlayerLayerView* player_;
    QWidget* toast_;
    QLabel* toastText_;
    QPushButton* toastUndo_;
    SuggestionCard* suggestion_;
    NiloCardPreviews* cardPreviews_ = nullptr;
    PropBar* propBar_ = nullptr;
};

} // namespace vistrel
