#pragma once

#include "VistrelCore/project/Transcript.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace vistrel {

class EditorModel;
class EditorSession;
class StorySceneView;
class VButton;
class VLabel;

// The side panel's story tab: the transcript as a document, by scene. A click on a word moves the
// playhead there, Shift+click selects a run from the last clicked word, and Delete cuts the
// selected words from the video (Restore brings them back). Quick actions cut long pauses and
// filler words; without a transcript it offers to transcribe the narration. A playhead move
// marks the new current word in its scene alone, and nothing is laid out while the tab is hidden:
// a change made meanwhile is shown when it shows again.
class StoryTab final : public QWidget {
    Q_OBJECT
public:
    explicit StoryTab(EditorModel& model, QWidget* parent = nullptr);

    // A click on word `index` (with Shift: the run from the anchor).
    void tap(int index, bool shift);
    void deleteSelection();
    void restoreSelection();

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    // The playhead's word, marked in its scene.
    void refreshCurrent();
    void showCurrent(std::optional<int> word);
    void refreshSelection();
    void refreshBusy();
    void showMore();

    EditorModel& model_;
    QPointer<EditorSession> session_;
    std::optional<int> anchor_;
    std::vector<Transcript::Word> words_; // what the scene views draw
    std::vector<std::size_t> sceneOfWord_;  // the view each word is in, by word
    std::optional<int> current_;            // the word marked current
    bool stale_ = false;                    // changed while hidden: rebuild when shown
    QWidget* selectionBar_;
    VLabel* selectionCount_;
    QScrollArea* scroll_;
    QWidget* story_;
    QVBoxLayout* scenes_;
    QWidget* empty_;
    VButton* more_;
    std::vector<VButton*> jobButtons_;
    std::vector<StorySceneView*> views_;
};

} // namespace vistrel
