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
        if (m_styled == styled) return false;
        m_styled = styled;
        m_runs = ScriptMarkup::runs(styled.text);
        ++m_passes;
        rehighlight();
        return true;
    }
    int passes() const { return m_passes; }

protected:
    void highlightBlock(const QString& text) override {
        if (!m_styled) return;
        const qsizetype blockStart = currentBlock().position();
        const qsizetype blockEnd = blockStart + text.size();
        for (const ScriptMarkup::Run& run : m_runs) {
            const qsizetype start = std::max(run.start, blockStart);
            const qsizetype end = std::min(run.start + run.length, blockEnd);
            if (start >= end) continue;
            QTextCharFormat format;
            if (run.style.bold) format.setFontWeight(QFont::Bold);
            if (run.style.highlight) {
                QColor behind = m_styled->highlight;
                behind.setAlphaF(ScriptMarkup::kHighlightAlpha);
                format.setBackground(behind);
            }
            if (run.style.textAlpha < 1) {
                QColor ink = m_styled->ink;
                ink.setAlphaF(run.style.textAlpha);
                format.setForeground(ink);
            }
            setFormat(int(start - blockStart), int(end - start), format);
        }
    }

private:
    std::optional<Styled> m_styled;
    std::vector<ScriptMarkup::Run> m_runs;
    int m_passes = 0;
};

ScriptTextView::ScriptTextView(std::function<void(const QString&)> write, QWidget* parent)
    : QPlainTextEdit(parent), m_write(std::move(write)), m_highlighter(new ScriptHighlighter(document())) {
    setObjectName(QStringLiteral("teleprompter.scriptText"));
    setAccessibleName(tr("Teleprompter script"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(true);
    setViewportMargins(kInsetX, kInsetY, kInsetX, kInsetY);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating) return;
        if (m_write) m_write(toPlainText());
        restyle();
    });
}

ScriptTextView::~ScriptTextView() = default;

void ScriptTextView::sync(const QString& text, double fontSize, const QColor& highlight) {
    m_fontSize = std::clamp(fontSize, 6.0, 96.0);
    m_highlight = highlight;
    if (toPlainText() != text) {
        const int caret = textCursor().selectionStart();
        m_updating = true;
        setPlainText(text);
        m_updating = false;
        QTextCursor cursor(document());
        cursor.setPosition(std::min(caret, int(text.size())));
        setTextCursor(cursor);
    }
    restyle();
}

int ScriptTextView::stylingPasses() const {
    return m_highlighter->passes();
}

bool ScriptTextView::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) restyle();
    return QPlainTextEdit::event(event);
}

void ScriptTextView::restyle() {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QColor ink = VColor::text.color(theme.palette);
    QFont font = this->font();
    font.setPointSizeF(m_fontSize);
    font.setWeight(QFont::Normal);
    if (this->font() != font) setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ink);
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
    // Formats changing count as a change of the document's contents: not an edit of the user.
    const bool updating = std::exchange(m_updating, true);
    m_highlighter->restyle({toPlainText(), m_fontSize, m_highlight, ink});
    m_updating = updating;
}

} // namespace vistrel
