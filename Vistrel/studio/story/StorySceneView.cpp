#include "Vistrel/studio/story/StorySceneView.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vistrel {
namespace {

constexpr double headerHeight = 18;
constexpr double headerGap = 4;
constexpr double spacing = 3;
constexpr double lineSpacing = 6;

QFont wordFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 15.5);
}
QFont pauseFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 10.5, QFont::DemiBold);
}
QFont headerFont() {
    QFont font = ThemeFonts::font(ThemeFonts::Family::system, 11, QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.3);
    return font;
}
QFont timeFont() {
    return ThemeFonts::font(ThemeFonts::Family::mono, 11);
}

} // namespace

StorySceneView::StorySceneView(Callbacks callbacks, QWidget* parent) : QWidget(parent), callbacks_(std::move(callbacks)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    AccessibleHosts::install();
}

void StorySceneView::show(StoryText::Scene scene, const std::vector<Transcript::Word>* words,
                          std::vector<StoryText::Token> tokens, double outputStart, std::optional<QUuid> current,
                          QSet<QUuid> selection) {
    scene_ = std::move(scene);
    words_ = words;
    tokens_ = std::move(tokens);
    outputStart_ = outputStart;
    current_ = current;
    selection_ = std::move(selection);
    boxesWidth_ = -1;
    sizes_.clear();
    setAccessibleName(scene_.title);
    updateGeometry();
    update();
    AccessibleHosts::announceChange(this);
}

void StorySceneView::setCurrent(std::optional<QUuid> current) {
    if (current == current_) return;
    for (const std::optional<QUuid>& id : {current_, current})
        if (id)
            if (const std::optional<QRectF> box = wordBox(*id)) update(box->toAlignedRect().adjusted(-1, -1, 1, 1));
    current_ = current;
}

void StorySceneView::setSelection(QSet<QUuid> selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    update();
}

std::optional<QRectF> StorySceneView::wordBox(const QUuid& id) const {
    if (!words_) return std::nullopt;
    const std::vector<QRectF>& boxes = tokenBoxes(width());
    for (std::size_t i = 0; i < tokens_.size(); ++i)
        if (tokens_[i].kind == StoryText::Token::Kind::word && (*words_)[std::size_t(tokens_[i].word)].id == id)
            return boxes[i];
    return std::nullopt;
}

bool StorySceneView::event(QEvent* event) {
    // Another font or density measures the words anew.
    if (event->type() == QEvent::FontChange || event->type() == ThemeContext::themeChangedEvent()) {
        boxesWidth_ = -1;
        sizes_.clear();
    }
    return QWidget::event(event);
}

QString StorySceneView::tokenText(const StoryText::Token& token) const {
    if (token.kind == StoryText::Token::Kind::pause) return QString::asprintf("%.1f s", token.seconds);
    return (*words_)[std::size_t(token.word)].text;
}

// Measured once per scene and font: the layout asks for several widths, and measuring each word
// is most of a layout's cost.
const std::vector<QSizeF>& StorySceneView::tokenSizes() const {
    if (sizes_.size() == tokens_.size()) return sizes_;
    const QFontMetricsF words(wordFont()), pauses(pauseFont());
    QHash<QString, double> advances; // a talk says the same words again and again
    sizes_.clear();
    sizes_.reserve(tokens_.size());
    for (const StoryText::Token& token : tokens_) {
        if (token.kind == StoryText::Token::Kind::pause) {
            sizes_.emplace_back(pauses.horizontalAdvance(tokenText(token)) + 8, pauses.height() + 6);
            continue;
        }
        const QString& text = (*words_)[std::size_t(token.word)].text;
        auto advance = advances.find(text);
        if (advance == advances.end()) advance = advances.insert(text, words.horizontalAdvance(text));
        sizes_.emplace_back(*advance + 4, words.height() + 2);
    }
    return sizes_;
}

const std::vector<QRectF>& StorySceneView::tokenBoxes(int width) const {
    if (width == boxesWidth_) return boxes_;
    const std::vector<QSizeF>& sizes = tokenSizes();
    std::vector<QRectF>& boxes = boxes_;
    boxes.clear();
    boxesWidth_ = width;
    double x = 0;
    double y = headerHeight + headerGap;
    double lineHeight = 0;
    for (const QSizeF& size : sizes) {
        if (x > 0 && x + size.width() > width) {
            y += lineHeight + lineSpacing;
            x = 0;
            lineHeight = 0;
        }
        boxes.emplace_back(QPointF(x, y), size);
        x += size.width() + spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    return boxes;
}

int StorySceneView::heightForWidth(int width) const {
    if (!words_ || tokens_.empty()) return int(headerHeight + headerGap + 24);
    double bottom = 0;
    for (const QRectF& box : tokenBoxes(width)) bottom = std::max(bottom, box.bottom());
    return int(std::ceil(bottom)) + 4;
}

QSize StorySceneView::sizeHint() const {
    return {280, heightForWidth(280)};
}

QRectF StorySceneView::timeBox() const {
    // Measured in the font it is drawn in, so the title stops before it.
    const double textWidth = QFontMetricsF(timeFont()).horizontalAdvance(clockText(outputStart_));
    return {width() - textWidth - 2, 0, textWidth + 2, headerHeight};
}

void StorySceneView::paintEvent(QPaintEvent* event) {
    if (!words_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;

    const QFont header = headerFont();
    painter.setFont(header);
    painter.setPen(VColor::muted.color(palette));
    // A long title ends in an ellipsis before the time, never under it.
    const QRectF titleBox(0, 0, std::max(0.0, timeBox().left() - 8), headerHeight);
    // Eliding leaves the letter spacing out of its count: narrow the room until the text fits.
    const QFontMetricsF metrics(header);
    const QString title = scene_.title.toUpper();
    QString shown = title;
    for (double room = titleBox.width(); room > 0 && metrics.horizontalAdvance(shown) > titleBox.width(); room -= 4)
        shown = metrics.elidedText(title, Qt::ElideRight, room);
    painter.save();
    painter.setClipRect(titleBox);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.restore();
    painter.setFont(timeFont());
    painter.drawText(timeBox(), Qt::AlignRight | Qt::AlignVCenter, clockText(outputStart_));

    if (tokens_.empty()) {
        QFont empty = ThemeFonts::font(ThemeFonts::Family::system, 14);
        empty.setItalic(true);
        painter.setFont(empty);
        painter.setPen(VColor::faint.color(palette));
        painter.drawText(QRectF(0, headerHeight + headerGap, width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("No words in this scene."));
        return;
    }
    const std::vector<QRectF>& boxes = tokenBoxes(width());
    // Only what the paint asks for: a long scene is mostly outside the scroll area's view.
    const QRectF exposed = QRectF(event->rect()).adjusted(-2, -2, 2, 2);
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        const StoryText::Token& token = tokens_[i];
        const QRectF box = boxes[i];
        if (!box.intersects(exposed)) continue;
        if (token.kind == StoryText::Token::Kind::pause) {
            painter.setOpacity(token.cut ? 0.35 : 1.0);
            const QRectF shape = box.adjusted(0, 3, 0, -3);
            QPen dash(VColor::coral.color(palette), 1);
            dash.setDashPattern({3, 2});
            painter.setPen(dash);
            painter.drawPath(ThemePainting::rounded(shape.adjusted(0.5, 0.5, -0.5, -0.5), ThemeMetrics::radius(theme, 5)));
            QFont font = pauseFont();
            font.setStrikeOut(token.cut);
            painter.setFont(font);
            painter.setPen(VColor::coral.color(palette));
            painter.drawText(shape, Qt::AlignCenter, tokenText(token));
            painter.setOpacity(1.0);
            continue;
        }
        const Transcript::Word& word = (*words_)[std::size_t(token.word)];
        const bool selected = selection_.contains(word.id);
        const bool current = current_ == word.id;
        const bool filler = StoryText::isFiller(word);
        std::optional<VColor> fill;
        if (selected)
            fill = VColor::violet.opacity(0.45);
        else if (current)
            fill = VColor::violet.opacity(0.18);
        else if (filler && !word.deleted)
            fill = VColor::gold.opacity(0.32);
        if (fill) painter.fillPath(ThemePainting::rounded(box, ThemeMetrics::radius(theme, 3)), fill->color(palette));
        QFont font = wordFont();
        painter.setFont(font);
        painter.setPen((word.deleted ? VColor::faint : VColor::text).color(palette));
        painter.drawText(box, Qt::AlignCenter, word.text);
        if (word.deleted) {
            painter.setPen(QPen(VColor::coral.color(palette), 1.2));
            const double middle = box.center().y() + 1;
            painter.drawLine(QPointF(box.left() + 2, middle), QPointF(box.right() - 2, middle));
        }
    }
}

QString StorySceneView::addToSelection() {
    return tr("Add to the selection");
}

std::vector<PaintedElement> StorySceneView::paintedElements() const {
    std::vector<PaintedElement> elements;
    if (!words_) return elements;
    PaintedElement& time = elements.emplace_back();
    time.key = QStringLiteral("time");
    time.role = QAccessible::Button;
    time.name = tr("Go to ") + scene_.title + QStringLiteral(", ") + clockText(outputStart_);
    time.rect = timeBox().toAlignedRect();
    time.actions = {QAccessibleActionInterface::pressAction()};
    const std::vector<QRectF>& boxes = tokenBoxes(width());
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        const StoryText::Token& token = tokens_[i];
        PaintedElement& element = elements.emplace_back();
        element.rect = boxes[i].toAlignedRect();
        if (token.kind == StoryText::Token::Kind::pause) {
            element.key = QStringLiteral("pause.%1").arg(token.word);
            element.name = token.cut ? tr("Pause, shortened")
                                     : tr("Pause, ") + QString::asprintf("%.1f", token.seconds) + tr(" seconds");
            continue;
        }
        const Transcript::Word& word = (*words_)[std::size_t(token.word)];
        element.key = word.id.toString(QUuid::WithoutBraces);
        element.role = QAccessible::Button;
        element.name = word.deleted                ? word.text + tr(", cut")
                       : StoryText::isFiller(word) ? word.text + tr(", filler")
                                                   : word.text;
        element.selectable = true;
        element.selected = selection_.contains(word.id);
        element.actions = {QAccessibleActionInterface::pressAction(), addToSelection()};
    }
    return elements;
}

void StorySceneView::doPaintedAction(const QString& key, const QString& action) {
    if (!words_) return;
    if (key == QLatin1String("time")) {
        if (callbacks_.seek) callbacks_.seek(outputStart_);
        return;
    }
    for (const StoryText::Token& token : tokens_) {
        if (token.kind != StoryText::Token::Kind::word ||
            (*words_)[std::size_t(token.word)].id.toString(QUuid::WithoutBraces) != key)
            continue;
        if (callbacks_.tap) callbacks_.tap(token.word, action == addToSelection());
        return;
    }
}

void StorySceneView::mousePressEvent(QMouseEvent* event) {
    if (!words_) return;
    const QPointF at = event->position();
    if (timeBox().contains(at)) {
        if (callbacks_.seek) callbacks_.seek(outputStart_);
        return;
    }
    const std::vector<QRectF>& boxes = tokenBoxes(width());
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_[i].kind != StoryText::Token::Kind::word || !boxes[i].contains(at)) continue;
        if (callbacks_.tap) callbacks_.tap(tokens_[i].word, event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
}

} // namespace vistrel
