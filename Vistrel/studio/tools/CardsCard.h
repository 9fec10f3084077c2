#pragma once

#include "VistrelCore/look/CardSpan.h"
#include "VistrelCore/support/ClosedRange.h"

#include <QWidget>

class QLineEdit;
class QTimer;

namespace vistrel {

class CardPicture;
class ChapterList;
class Project;
struct VideoCards;
class EditorModel;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;

// The brand panel's "Cards" card: a picture of one card as it will be drawn, and switches for the
// title card that opens the video, a card at each chapter and the end card, each with its texts.
// Each switch is one step; turning a card off keeps its texts; typing in a field is one step.
class CardsCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPreviewDelayMs = 150;
    static constexpr double kPreviewShortSide = 240; // pixels

    explicit CardsCard(EditorModel& model, QWidget* parent = nullptr);

    VChipGrid* previewKind() const { return kind_; }
    CardPicture* preview() const { return preview_; }
    VToggle* title() const { return title_; }
    QLineEdit* titleText() const { return titleText_; }
    QLineEdit* subtitle() const { return subtitle_; }
    VSlider* titleLength() const { return titleLength_; }
    VChipGrid* chapterMode() const { return chapterMode_; }
    VSlider* chapterLength() const { return chapterLength_; }
    VToggle* chapters() const { return chapters_; }
    ChapterList* chapterList() const { return chapterList_; }
    VLabel* chaptersHint() const;
    VToggle* end() const { return end_; }
    QLineEdit* headline() const { return headline_; }
    QLineEdit* subline() const { return subline_; }
    QLineEdit* handle() const { return handle_; }
    VToggle* endShowsLogo() const { return endLogo_; }
    VSlider* endLength() const { return endLength_; }

    // Width over height of the video's format, as the picture is framed.
    static double previewAspect(const Project& project);

private:
    void refresh();
    void render();
    QLineEdit* field(const QString& placeholder, const QString& name, const QString& step,
                     void (*store)(VideoCards&, const QString&));
    VSlider* length(const ClosedRange& range, const QString& step, void (*store)(VideoCards&, double));

    EditorModel& model_;
    VChipGrid* kind_;
    CardPicture* preview_;
    QTimer* previewTimer_;
    CardSpan::Kind::Type shown_ = CardSpan::Kind::Type::title;
    VToggle* title_;
    QWidget* titleFields_;
    QLineEdit* titleText_;
    QLineEdit* subtitle_;
    VSlider* titleLength_;
    VToggle* chapters_;
    QWidget* chapterFields_;
    VChipGrid* chapterMode_;
    VSlider* chapterLength_;
    ChapterList* chapterList_;
    VToggle* end_;
    QWidget* endFields_;
    QLineEdit* headline_;
    QLineEdit* subline_;
    QLineEdit* handle_;
    VToggle* endLogo_;
    VSlider* endLength_;
};

} // namespace vistrel
