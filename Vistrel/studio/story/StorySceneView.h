#pragma once

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/studio/story/StoryText.h"

#include <QSet>
#include <QSizeF>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// One scene of the story: its title and start time, then its words and pauses wrapped like a
// paragraph. The current, selected, filler and deleted words each look different. It changes
// nothing itself: clicks on words and on the time go to the callbacks. The words are laid out
// once per width; a new current word repaints only its own box and the previous one's. For
// assistive technologies the time and each word and pause are elements of their own.
class StorySceneView final : public QWidget, public AccessibleHost {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(int word, bool shift)> tap;
        std::function<void(double outputSeconds)> seek;
    };

    StorySceneView(Callbacks callbacks, QWidget* parent = nullptr);

    // Everything drawn; `outputStart` is the scene's start in the edited video.
    void show(StoryText::Scene scene, const std::vector<Transcript::Word>* words, std::vector<StoryText::Token> tokens,
              double outputStart, std::optional<QUuid> current, QSet<QUuid> selection);

    // The word the playhead is on, or none; the selected words.
    void setCurrent(std::optional<QUuid> current);
    const std::optional<QUuid>& current() const { return current_; }
    void setSelection(QSet<QUuid> selection);

    // Where each token sits for a width: laid out left to right, wrapping like text.
    const std::vector<QRectF>& tokenBoxes(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Section; }
    std::vector<PaintedElement> paintedElements() const override;
    void doPaintedAction(const QString& key, const QString& action) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static QString addToSelection();
    const std::vector<QSizeF>& tokenSizes() const;
    QString tokenText(const StoryText::Token& token) const;
    QRectF timeBox() const;
    // The box of the word with this id, for repainting it alone.
    std::optional<QRectF> wordBox(const QUuid& id) const;

    Callbacks callbacks_;
    StoryText::Scene scene_;
    const std::vector<Transcript::Word>* words_ = nullptr;
    std::vector<StoryText::Token> tokens_;
    double outputStart_ = 0;
    std::optional<QUuid> current_;
    QSet<QUuid> selection_;
    // The size of each of tokens_ (none yet when their counts differ).
    mutable std::vector<QSizeF> sizes_;
    // The layout of tokens_ at boxesWidth_ (-1: none yet).
    mutable std::vector<QRectF> boxes_;
    mutable int boxesWidth_ = -1;
};

} // namespace vistrel
