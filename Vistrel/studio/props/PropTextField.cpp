#include "Vistrel/studio/props/PropTextField.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {
namespace {

constexpr int sideMargin = 7;
constexpr int topMargin = 4;

} // namespace

PropTextField::PropTextField(int maxLines, QWidget* parent) : QWidget(parent), maxLines_(std::max(1, maxLines)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(sideMargin, topMargin, sideMargin, topMargin);
    editor_ = new QPlainTextEdit(this);
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setFont(ThemeFonts::font(ThemeFonts::Family::system, 12));
    editor_->setPlaceholderText(tr("Text"));
    editor_->setTabChangesFocus(true);
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->document()->setDocumentMargin(0);
    layout->addWidget(editor_);
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        fitHeight();
        if (!settingText_) emit edited(text());
    });
    applyTheme();
    fitHeight();
}

QString PropTextField::text() const { return editor_->toPlainText(); }

void PropTextField::setText(const QString& text) {
    if (text == this->text()) return;
    settingText_ = true;
    editor_->setPlainText(text);
    settingText_ = false;
}

// As many lines as the wrapped text takes, between one and the most allowed.
void PropTextField::fitHeight() {
    const QFontMetrics metrics(editor_->font());
    int lines = 0;
    for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = std::clamp(lines, 1, maxLines_);
    editor_->setFixedHeight(lines * metrics.lineSpacing() + 2);
    editor_->verticalScrollBar()->setValue(editor_->verticalScrollBar()->maximum());
}

void PropTextField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHeight();
}

void PropTextField::applyTheme() {
    ThemePainting::transparentField(editor_, ThemeContext::of(this).palette);
}

bool PropTextField::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) {
        applyTheme();
        update();
    }
    return QWidget::event(event);
}

void PropTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double radius = ThemeMetrics::radius(theme, 7);
    painter.fillPath(ThemePainting::rounded(QRectF(rect()), radius), VColor::ink.color(theme.palette));
    ThemePainting::strokeInside(painter, QRectF(rect()), radius, QPen(VColor::line.color(theme.palette), 1));
}

} // namespace vistrel
