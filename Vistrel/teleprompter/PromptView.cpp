#include "Vistrel/teleprompter/PromptView.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/teleprompter/Teleprompter.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kBarHeight = 40; // room for a note of two lines
const QColor kAmberDark(0xFF, 0xB3, 0x40);
const QColor kGreen(0x34, 0xC7, 0x59);

QFont wordFont(double size, const PromptScript::Token& token) {
    QFont font;
    font.setPointSizeF(std::max(1.0, size));
    font.setWeight(token.bold ? QFont::Black : QFont::Medium);
    font.setItalic(token.cue);
    return font;
}

QColor white(double alpha) {
    QColor c(Qt::white);
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

PromptView::PromptView(Teleprompter& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(tr("Teleprompter"));

    motion_.setDuration(450);
    motion_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        shownTarget_ = v.toDouble();
        update();
    });
    scrollTick_.setInterval(1000 / 30);
    connect(&scrollTick_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    barTick_.setInterval(1000);
    connect(&barTick_, &QTimer::timeout, this, &PromptView::updateBar);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("notes.promptBar"));
    bar_->setFixedHeight(kBarHeight);
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(12, 5, 12, 5);
    row->setSpacing(8);
    play_ = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                                    .symbol = QStringLiteral("play.fill")},
                        bar_);
    connect(play_, &QAbstractButton::clicked, this, &PromptView::toggleScrolling);
    counter_ = new QLabel(bar_);
    progress_ = new QProgressBar(bar_);
    progress_->setFixedWidth(80);
    progress_->setFixedHeight(4);
    progress_->setTextVisible(false);
    timeLeft_ = new QLabel(bar_);
    dot_ = new QLabel(bar_);
    dot_->setFixedSize(6, 6);
    QFont small = counter_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (QLabel* label : {counter_, timeLeft_}) {
        label->setFont(small);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, white(0.6));
        label->setPalette(palette);
    }
    // Two lines at most, what the bar has room for (the whole text in its tooltip): a longer
    // sentence of Japanese or Chinese wraps as the language breaks it, then ends in an ellipsis.
    status_ = new VLabel(QString(), [small](const ResolvedTheme&) { return small; }, VColor::white.opacity(0.6), bar_);
    status_->setObjectName(QStringLiteral("notes.status"));
    status_->setWrapping(2);
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status_->setMaximumWidth(340);
    row->addWidget(play_);
    row->addWidget(counter_);
    row->addWidget(progress_);
    row->addWidget(timeLeft_);
    row->addStretch(1);
    row->addWidget(dot_);
    row->addWidget(status_);
    column->addWidget(bar_);

    const auto refresh = [this] {
        relayout();
        updateBar();
        update();
    };
    connect(&model_, &Teleprompter::scriptChanged, this, [this, refresh] {
        layoutWidth_ = -1;
        refresh();
    });
    connect(&model_, &Teleprompter::fontSizeChanged, this, [this, refresh] {
        layoutWidth_ = -1;
        refresh();
    });
    connect(&model_, &Teleprompter::settingsChanged, this, [this, refresh] {
        if (int(model_.follow()) != lastFollow_) followChanged();
        refresh();
    });
    connect(&model_, &Teleprompter::readingChanged, this, [this] {
        if (model_.scrollJump() != lastJump_) jumped();
        moveTo(targetY());
        updateBar();
        update();
    });
    connect(&model_, &Teleprompter::followingChanged, this, &PromptView::updateBar);
    lastJump_ = model_.scrollJump();
    lastFollow_ = int(model_.follow());
    updateBar();
}

QString PromptView::timeLeftText(double seconds) {
    if (seconds < 1) return tr("done");
    if (seconds < 60) return tr("under a minute left");
    return tr("about %n min left", nullptr, int(std::llround(seconds / 60.0)));
}

std::vector<QRectF> PromptView::flow(const std::vector<QSizeF>& sizes, double maxWidth, double spacing,
                                     double lineSpacing, const std::vector<bool>& joined) {
    std::vector<QRectF> frames;
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QSizeF& size = sizes[i];
        if (x > 0 && i < joined.size() && joined[i]) x -= spacing;
        if (x > 0 && x + size.width() > maxWidth) {
            y += rowHeight + lineSpacing;
            x = 0;
            rowHeight = 0;
        }
        frames.emplace_back(QPointF(x, y), size);
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return frames;
}

PromptView::WordState PromptView::state(qsizetype token) const {
    if (model_.follow() == Teleprompter::Follow::voice) {
        if (const std::optional<qsizetype> current = model_.currentToken()) {
            if (token == *current) return WordState::current;
            // Read only up to the last word heard: a cue before the next word is still ahead.
            const qsizetype heard = model_.position();
            return heard >= 0 && token <= model_.parsed().tokenForWord[size_t(heard)] ? WordState::read
                                                                                       : WordState::upcoming;
        }
    }
    if (model_.follow() == Teleprompter::Follow::manual && token >= 0 &&
        token < qsizetype(model_.parsed().tokens.size()) &&
        model_.parsed().tokens[size_t(token)].paragraph < model_.paragraph())
        return WordState::read;
    return WordState::upcoming;
}

void PromptView::relayout() {
    const double width = double(this->width());
    if (width == layoutWidth_) return;
    layoutWidth_ = width;
    const PromptScript& parsed = model_.parsed();
    const double size = model_.fontSize();
    // The marker's "off script" sits at the lines' far end, 10 points in: words keep clear of it.
    const double rightMargin = std::max(kMargin, QFontMetricsF(font()).horizontalAdvance(tr("off script")) + 20);
    frames_.assign(parsed.tokens.size(), QRectF());
    paragraphY_.clear();
    double y = 0;
    qsizetype index = 0;
    while (index < qsizetype(parsed.tokens.size())) {
        const qsizetype paragraph = parsed.tokens[size_t(index)].paragraph;
        std::vector<QSizeF> sizes;
        std::vector<bool> joined;
        qsizetype end = index;
        for (; end < qsizetype(parsed.tokens.size()) && parsed.tokens[size_t(end)].paragraph == paragraph; ++end) {
            const PromptScript::Token& token = parsed.tokens[size_t(end)];
            const QFontMetricsF metrics(wordFont(size, token));
            // A joined token abuts the one before; only a free-standing word keeps its margin.
            sizes.emplace_back(metrics.horizontalAdvance(token.text) + (token.joined ? 0 : 4), metrics.height());
            joined.push_back(token.joined);
        }
        if (y > 0) y += 0.9 * size;
        paragraphY_.insert(paragraph, y);
        const std::vector<QRectF> rows = flow(sizes, width - kMargin - rightMargin, 0.28 * size, 0.3 * size, joined);
        double bottom = y;
        for (size_t i = 0; i < rows.size(); ++i) {
            frames_[size_t(index) + i] = rows[i].translated(kMargin, y);
            bottom = std::max(bottom, frames_[size_t(index) + i].bottom());
        }
        y = bottom;
        index = end;
    }
    contentHeight_ = y;
    motion_.stop();
    shownTarget_ = targetY();
}

double PromptView::textHeight() const { return std::max(0, height() - kBarHeight); }
double PromptView::readingLine() const { return kReadingLine * textHeight(); }

double PromptView::paragraphTop(qsizetype paragraph) const { return paragraphY_.value(paragraph, 0); }

double PromptView::targetY() const {
    if (model_.follow() == Teleprompter::Follow::voice && model_.position() >= 0) {
        if (const std::optional<qsizetype> token = model_.currentToken(); token && *token < qsizetype(frames_.size()))
            return frames_[size_t(*token)].top();
    }
    return paragraphTop(model_.paragraph());
}

double PromptView::scrollOffset() const {
    const double elapsed = scrollStart_.isValid() ? double(scrollStart_.elapsed()) / 1000.0 * model_.speed() : 0;
    const double limit = std::max(0.0, contentHeight_ - model_.fontSize());
    return std::min(scrollBase_ + elapsed, limit);
}

double PromptView::columnTop() const {
    const double offset = model_.follow() == Teleprompter::Follow::scroll ? scrollOffset() : shownTarget_;
    return readingLine() - offset;
}

void PromptView::moveTo(double target) {
    if (target == shownTarget_ && motion_.state() != QAbstractAnimation::Running) return;
    motion_.stop();
    motion_.setStartValue(shownTarget_);
    motion_.setEndValue(target);
    motion_.start();
}

void PromptView::followChanged() {
    lastFollow_ = int(model_.follow());
    scrollStart_.invalidate();
    scrollTick_.stop();
    scrollBase_ = paragraphTop(model_.paragraph());
    motion_.stop();
    shownTarget_ = targetY();
}

void PromptView::jumped() {
    lastJump_ = model_.scrollJump();
    scrollBase_ = paragraphTop(model_.paragraph());
    if (scrollStart_.isValid()) scrollStart_.restart();
}

void PromptView::toggleScrolling() {
    if (scrollStart_.isValid()) {
        scrollBase_ += double(scrollStart_.elapsed()) / 1000.0 * model_.speed();
        scrollStart_.invalidate();
        scrollTick_.stop();
        barTick_.stop();
    } else {
        scrollStart_.start();
        scrollTick_.start();
        barTick_.start();
    }
    updateBar();
}

qsizetype PromptView::shownParagraph() const {
    // Following the voice, the paragraph of the word highlighted: once a paragraph's last word is
    // heard, the next one's first word is.
    if (model_.follow() == Teleprompter::Follow::voice)
        if (const std::optional<qsizetype> current = model_.currentToken();
            current && *current < qsizetype(model_.parsed().tokens.size()))
            return model_.parsed().tokens[size_t(*current)].paragraph;
    return model_.paragraph();
}

QString PromptView::counterText() const {
    const qsizetype total = std::max<qsizetype>(1, model_.parsed().paragraphCount);
    qsizetype p = shownParagraph();
    if (model_.follow() == Teleprompter::Follow::scroll) {
        const double offset = scrollOffset();
        p = 0;
        for (auto it = paragraphY_.begin(); it != paragraphY_.end(); ++it)
            if (it.value() <= offset + 1) p = std::max(p, it.key());
    }
    return tr("Paragraph %1 of %2").arg(std::min(p + 1, total)).arg(total);
}

QString PromptView::statusText() const {
    if (model_.voiceNote()) return *model_.voiceNote();
    if (model_.listening()) {
        if (model_.offScript()) return tr("Off script — holding");
        return model_.rehearsing() ? tr("Rehearsing · following your voice") : tr("Following your voice");
    }
    if (model_.follow() != Teleprompter::Follow::voice)
        return tr("↓ or Space: next paragraph · ↑: back · click a word to read from there");
    return model_.isInTake() ? tr("Follows your voice from the first frame")
                             : tr("Press Rehearse to practise, or record to follow your voice");
}

void PromptView::updateBar() {
    const bool scroll = model_.follow() == Teleprompter::Follow::scroll;
    play_->setVisible(scroll);
    const bool running = scrollStart_.isValid();
    play_->setSymbol(running ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    play_->setAccessibleName(running ? tr("Pause scrolling") : tr("Start scrolling"));
    play_->setToolTip(running ? tr("Pause") : tr("Start scrolling"));
    const qsizetype total = std::max<qsizetype>(1, model_.parsed().paragraphCount);
    counter_->setText(counterText());
    progress_->setRange(0, int(total));
    progress_->setValue(int(std::min(shownParagraph() + 1, total)));
    QPalette palette = progress_->palette();
    palette.setColor(QPalette::Highlight, Teleprompter::color(model_.highlight()));
    progress_->setPalette(palette);
    const double seconds = scroll ? std::max(0.0, contentHeight_ - scrollOffset()) / std::max(model_.speed(), 1.0)
                                  : model_.remainingTime();
    timeLeft_->setText(timeLeftText(seconds));
    status_->setText(statusText());
    status_->setToolTip(status_->text());
    const bool showDot = model_.listening() && !model_.voiceNote();
    dot_->setVisible(showDot);
    dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;")
                            .arg((model_.offScript() ? kAmberDark : kGreen).name()));
}

std::optional<qsizetype> PromptView::tokenAt(QPointF point) const {
    const double top = columnTop();
    QPointF local(point.x(), point.y() - top);
    if (model_.mirror()) local.setX(width() - point.x());
    for (size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i].contains(local)) return qsizetype(i);
    return std::nullopt;
}

void PromptView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, width(), textHeight());
    painter.setClipRect(area);
    const PromptScript& parsed = model_.parsed();
    const double size = model_.fontSize();
    const QColor highlight = Teleprompter::color(model_.highlight());
    if (parsed.tokens.empty()) {
        painter.setPen(white(0.55));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Nothing to prompt yet. Switch to Edit and paste your script."));
        return;
    }
    if (model_.mirror()) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    const double top = columnTop();
    for (size_t i = 0; i < frames_.size(); ++i) {
        const QRectF frame = frames_[i].translated(0, top);
        if (frame.bottom() < 0 || frame.top() > area.bottom()) continue;
        const PromptScript::Token& token = parsed.tokens[i];
        const WordState wordState = state(qsizetype(i));
        if (token.highlight) {
            QColor fill = highlight;
            fill.setAlphaF(0.3f);
            QPainterPath path;
            path.addRoundedRect(frame, 4, 4);
            painter.fillPath(path, fill);
        }
        if (wordState == WordState::current) {
            QPainterPath path;
            path.addRoundedRect(frame, 5, 5);
            painter.fillPath(path, white(0.16));
        }
        painter.setFont(wordFont(size, token));
        painter.setPen(wordState == WordState::read      ? white(0.32)
                       : wordState == WordState::current ? highlight
                       : token.cue                       ? white(0.5)
                                                         : QColor(Qt::white));
        painter.drawText(frame.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignTop, token.text);
    }
    // The reading marker.
    const QRectF band(0, readingLine() - 0.15 * size, width(), 1.35 * size);
    painter.fillRect(band, white(0.07));
    QColor arrow = highlight;
    arrow.setAlphaF(0.8f);
    QPainterPath triangle;
    const double cy = band.center().y();
    triangle.moveTo(4, cy - 5);
    triangle.lineTo(13, cy);
    triangle.lineTo(4, cy + 5);
    triangle.closeSubpath();
    painter.fillPath(triangle, arrow);
    if (model_.offScript()) {
        painter.save();
        if (model_.mirror()) {
            painter.resetTransform(); // the label reads normally, at the mirrored end
            painter.setPen(white(0.4));
            painter.drawText(QRectF(10, band.top(), width() - 20, band.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             tr("off script"));
        } else {
            painter.setPen(white(0.4));
            painter.drawText(band.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, tr("off script"));
        }
        painter.restore();
    }
}

void PromptView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void PromptView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus();
}

void PromptView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Space: model_.moveParagraph(1); return event->accept();
    case Qt::Key_Up: model_.moveParagraph(-1); return event->accept();
    default: QWidget::keyPressEvent(event);
    }
}

void PromptView::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->position().y() < textHeight())
        if (const std::optional<qsizetype> token = tokenAt(event->position())) model_.jumpToToken(*token);
}

} // namespace vistrel
