#include "Vistrel/studio/sheets/GuideTextField.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

const QString kBold = QStringLiteral("**");

bool isBold(const QTextCharFormat& format) {
    return format.fontWeight() > QFont::Normal;
}

} // namespace

GuideTextField::GuideTextField(const QString& placeholder, double pixelSize, QWidget* parent)
    : QTextEdit(parent) {
    setPlaceholderText(placeholder);
    setAccessibleName(placeholder);
    setTabChangesFocus(true);
    setAcceptRichText(false);
    QFont font = this->font();
    font.setPixelSize(int(pixelSize));
    setFont(font);
    document()->setDefaultFont(font);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto fit = [this] {
        const double line = fontMetrics().lineSpacing();
        const double margins = 2 * document()->documentMargin();
        const double height = std::clamp(document()->size().height(), line + margins, 5 * line + margins);
        setFixedHeight(int(std::ceil(height)) + 2 * frameWidth() + 6);
    };
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, fit);
    fit();
}

void GuideTextField::setMarkup(const QString& markup) {
    if (this->markup() == markup) return;
    clear();
    QTextCursor cursor(document());
    QTextCharFormat format;
    const QStringList parts = markup.split(kBold);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        format.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
        cursor.insertText(parts[i], format);
    }
    // What is typed next, at the end, starts plain.
    format.setFontWeight(QFont::Normal);
    setCurrentCharFormat(format);
}

QString GuideTextField::markup() const {
    QString out;
    bool bold = false;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) out += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            if (isBold(fragment.charFormat()) != bold) {
                out += kBold;
                bold = !bold;
            }
            out += fragment.text();
        }
    }
    if (bold) out += kBold;
    return out;
}

void GuideTextField::keyPressEvent(QKeyEvent* event) {
    // Typing over everything starts a new text: plain, not in the weight of its first letter.
    const QTextCursor cursor = textCursor();
    const bool replacesAll = cursor.selectionStart() == 0 &&
                             cursor.selectionEnd() >= document()->characterCount() - 1 &&
                             cursor.hasSelection();
    if (replacesAll && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        QTextCharFormat plain;
        plain.setFontWeight(QFont::Normal);
        setCurrentCharFormat(plain);
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace vistrel
