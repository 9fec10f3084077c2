#pragma once

#include "VistrelCore/project/CaptionSettings.h"

#include <QWidget>

#include <optional>

class QSpinBox;
class QVBoxLayout;

namespace vistrel {

class VColorWell;
class EditorModel;
class VButton;
class VChipGrid;
class VLabel;
class VSlider;
class VToggle;

// The Captions tool's panel. Without a transcript it offers to transcribe the narration; with
// one it switches burned-in captions on and off, sets their style, font, place, size, words a
// line and highlight colour, transcribes again and holds the caption languages card. Each change
// is one "Captions" undo step; moves of the size, the words a line and the colour that follow
// each other quickly make one.
class CaptionsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit CaptionsPanel(EditorModel& model, QWidget* parent = nullptr);

    // "Pill", …, "Word by word" for karaoke, …
    static QString styleTitle(CaptionSettings::Style style);

    // Starts the narration's transcription as the model's long job.
    void transcribe();

    // The controls of the form shown; null when the other form is shown.
    VButton* transcribeButton() const { return transcribe_; }
    VToggle* burnIn() const { return burnIn_; }
    VChipGrid* styles() const { return styles_; }
    VChipGrid* fonts() const { return fonts_; }
    VChipGrid* positions() const { return positions_; }
    VSlider* size() const { return size_; }
    QSpinBox* wordsPerLine() const { return words_; }
    VLabel* wordsTitle() const { return wordsTitle_; }
    VColorWell* highlightColor() const { return highlight_; }

private:
    void showForm(bool transcribed);
    void buildShortForm();
    void buildFullForm();
    QWidget* styleCard();
    void edit(const std::function<void(CaptionSettings&)>& change, bool coalesce);
    void refresh();

    EditorModel& model_;
    QVBoxLayout* column_;
    std::optional<bool> transcribed_;
    VButton* transcribe_ = nullptr;
    VToggle* burnIn_ = nullptr;
    VChipGrid* styles_ = nullptr;
    VChipGrid* fonts_ = nullptr;
    VChipGrid* positions_ = nullptr;
    VSlider* size_ = nullptr;
    QSpinBox* words_ = nullptr;
    VLabel* wordsTitle_ = nullptr;
    VColorWell* highlight_ = nullptr;
};

} // namespace vistrel
