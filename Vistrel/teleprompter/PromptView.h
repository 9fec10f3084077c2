#pragma once

// The running prompt: the parsed script as flowing words in large type, the line being read held
// on a reading line a third of the way down. It follows the voice word by word, steps through
// paragraphs on ↓, Space and ↑ and a click on a word, or scrolls at the model's speed with its
// own start and pause. The bar below shows the paragraph, the time left and what the voice
// follower is doing or why it cannot. The view owns no script data: it reads the teleprompter
// and moves the reading position only through it.

#include <QElapsedTimer>
#include <QHash>
#include <QRectF>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QProgressBar;

namespace vistrel {

class Teleprompter;
class VButton;
class VLabel;

class PromptView : public QWidget {
    Q_OBJECT
public:
    enum class WordState { read, current, upcoming };

    static constexpr double kReadingLine = 0.33;
    static constexpr double kMargin = 24;
    static constexpr double kBottomMargin = 400;

    explicit PromptView(Teleprompter& model, QWidget* parent = nullptr);

    // "done" under a second, "under a minute left" under a minute, else "about N min left".
    static QString timeLeftText(double seconds);
    // Rows of words of these sizes in `maxWidth`: a word that does not fit starts a row, a word
    // wider than the row stays alone on it; `spacing` goes between words except before one
    // `joined` to the word before (Chinese and Japanese). Frames relative to the paragraph's top left.
    static std::vector<QRectF> flow(const std::vector<QSizeF>& sizes, double maxWidth, double spacing, double lineSpacing,
                                    const std::vector<bool>& joined = {});
    WordState state(qsizetype token) const;

    // Where the column is drawn: its top relative to the text area (tests read it).
    double columnTop() const;
    double contentHeight() const { return contentHeight_; }
    // Each token's place in the column, as last laid out (tests read it).
    const std::vector<QRectF>& frames() const { return frames_; }
    bool scrolling() const { return scrollStart_.isValid(); }
    void toggleScrolling();
    double scrollOffset() const;
    QString statusText() const;
    QString counterText() const;
    // The paragraph the status names: the highlighted word's.
    qsizetype shownParagraph() const;
    std::optional<qsizetype> tokenAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void relayout();
    void updateBar();
    double targetY() const;
    double readingLine() const;
    double textHeight() const;
    double paragraphTop(qsizetype paragraph) const;
    void moveTo(double target);
    void followChanged();
    void jumped();

    Teleprompter& model_;
    std::vector<QRectF> frames_; // per token, in the column
    QHash<qsizetype, double> paragraphY_;
    double contentHeight_ = 0;
    double layoutWidth_ = -1;
    double shownTarget_ = 0;
    QVariantAnimation motion_;
    double scrollBase_ = 0;
    QElapsedTimer scrollStart_;
    QTimer scrollTick_;
    QTimer barTick_;
    int lastJump_ = 0;
    int lastFollow_ = -1;

    QWidget* bar_ = nullptr;
    VButton* play_ = nullptr;
    QLabel* counter_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* timeLeft_ = nullptr;
    QLabel* dot_ = nullptr;
    VLabel* status_ = nullptr;
};

} // namespace vistrel
