#include "Vistrel/recording/panel/ScriptTextView.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/recording/panel/ScriptMarkup.h"

#include <QSyntaxHighlighter>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace vistrel {

// Draws the runs of the whole text block by block; formats live in the layout, never in the
// document, so styling adds nothing to the undo history.
class ScriptHighlighter final : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

    struct Styled {
        QString text;
        double fontSize;
        QColor highlight;
        QColor ink;
        bool operator==(const Styled&) const = default;
    };

    // False when the text, size and colours are those of the last pass.
    bool restyle(const Styled& styled) {
        if (styled_ == styled) return false;
        styled_ = styled;
        runs_ = ScriptMarkup::runs(styled.text);
        ++passes_;
        rehighlight();
        return true;
    }
    int passes() const { return passes_; }

protected:
    void highlightBlock(const QString& text) override {
        if (!styled_) return;
        const qsizetype blockStart = currentBlock().position();
        const qsizetype blockEnd = blockStart + text.size();
        for (const ScriptMarkup::Run& run : runs_) {
            const qsizetype start = std::max(run.start, blockStart);
            const qsizetype end = std::min(run.start + run.length, blockEnd);
            if (start >= end) continue;
            QTextCharFormat format;
            if (run.style.bold) format.setFontWeight(QFont::Bold);
            if (run.style.highlight) {
                QColor behind = styled_->highlight;
                behind.setAlphaF(ScriptMarkup::kHighlightAlpha);
                format.setBackground(behind);
            }
            if (run.style.textAlpha < 1) {
                QColor ink = styled_->ink;
                ink.setAlphaF(run.style.textAlpha);
                format.setForeground(ink);
            }
            setFormat(int(start - blockStart), int(end - start), format);
        }
    }

private:
    std::optional<Styled> styled_;
    std::vector<ScriptMarkup::Run> runs_;
    int passes_ = 0;
};

ScriptTextView::ScriptTextView(std::function<void(const QString&)> write, QWidget* parent)
    : QPlainTextEdit(parent), write_(std::move(write)), highlighter_(new ScriptHighlighter(document())) {
    setObjectName(QStringLiteral("teleprompter.scriptText"));
    setAccessibleName(tr("Teleprompter script"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(true);
    setViewportMargins(kInsetX, kInsetY, kInsetX, kInsetY);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (updating_) return;
        if (write_) write_(toPlainText());
        restyle();
    });
}

ScriptTextView::~ScriptTextView() = default;

void ScriptTextView::sync(const QString& text, double fontSize, const QColor& highlight) {
    fontSize_ = std::clamp(fontSize, 6.0, 96.0);
    highlight_ = highlight;
    if (toPlainText() != text) {
        const int caret = textCursor().selectionStart();
        updating_ = true;
        setPlainText(text);
        updating_ = false;
        QTextCursor cursor(document());
        cursor.setPosition(std::min(caret, int(text.size())));
        setTextCursor(cursor);
    }
    restyle();
}

int ScriptTextView::stylingPasses() const {
    return highlighter_->passes();
}

bool ScriptTextView::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) restyle();
    return QPlainTextEdit::event(event);
}

void ScriptTextView::restyle() {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QColor ink = VColor::text.color(theme.palette);
    QFont font = this->font();
    font.setPointSizeF(fontSize_);
    font.setWeight(QFont::Normal);
    if (this->font() != font) setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ink);
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
    // Formats changing count as a change of the document's contents: not an edit of the user.
    const bool updating = std::exchange(updating_, true);
    highlighter_->restyle({toPlainText(), fontSize_, highlight_, ink});
    updating_ = updating;
}

} // namespace vistrel
