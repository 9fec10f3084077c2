#pragma once

// The teleprompter script's text editor: plain text that shows its markup as it is typed (bold
// spans bold, highlighted spans on the highlight colour, cues dimmed, the signs faint). The
// model's script is the source of truth: edits are written to it at once, and a script changed
// elsewhere replaces the text, the caret kept where it was or at the new end. Styling is redone
// only when the text, the size or the highlight colour changed since the last pass.

#include <QColor>
#include <QPlainTextEdit>

#include <functional>
#include <optional>
#include <tuple>

namespace vistrel {

class ScriptHighlighter;

class ScriptTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kInsetX = 14;
    static constexpr int kInsetY = 12;

    // `write` receives every edit of the user.
    ScriptTextView(std::function<void(const QString&)> write, QWidget* parent = nullptr);
    ~ScriptTextView() override;

    // Brings the view in line with the bound text, size and highlight colour.
    void sync(const QString& text, double fontSize, const QColor& highlight);
    // How many styling passes ran (a pass with nothing changed is skipped).
    int stylingPasses() const;

protected:
    bool event(QEvent* event) override;

private:
    void restyle();

    std::function<void(const QString&)> write_;
    ScriptHighlighter* highlighter_;
    double fontSize_ = 14;
    QColor highlight_ = QColor(255, 214, 51);
    bool updating_ = false;
};

} // namespace vistrel
