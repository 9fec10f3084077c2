#include "Render/vision/PressText.h"

#include "VistrelCore/support/OutsideText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel::PressText {

namespace {

// A control this large (a share of the picture) is a page or a group around the point, no bounds.
constexpr double kLargestControlShare = 0.08;
// Small text is read better larger.
constexpr int kScaleBelowHeight = 200;
// Words this near the edge of the text looked at may have been cut by it.
constexpr double kEdge = 0.02;
// How far beside a control's text (in line heights) a press without bounds may lie.
constexpr double kNearTextLines = 1.0;

// A box's edge read as a bar or a bracket against a word ("|send").
bool isMark(QChar c) { return QStringView(u"|[](){}").contains(c); }
// A radio button, check box or icon against a word, read as a symbol ("©Professional",
// "@)Professional"): no part of the word at its ends.
bool isShapeAtEdge(QChar c) { return isMark(c) || c == u'@' || c.category() == QChar::Symbol_Other; }

QString trimmedOfMarks(const QString& word) {
    qsizetype from = 0, to = word.size();
    while (from < to && isShapeAtEdge(word[from]))
        ++from;
    while (to > from && isShapeAtEdge(word[to - 1]))
        --to;
    return word.mid(from, to - from);
}

bool pageOrWindow(const UIElementInfo& element) {
    return element.role == QLatin1String("AXWindow") || element.role == QLatin1String("AXUnknown") ||
           element.role == QLatin1String("AXGroup");
}

} // namespace

bool named(const ClickEvent& click) {
    return click.element && click.element->label && !click.element->label->trimmed().isEmpty() &&
           !pageOrWindow(*click.element);
}

std::optional<QString> textAt(const QImage& frame, NPoint point, const std::optional<NRect>& bounds,
                              TextRecognizer& recognizer) {
    if (frame.isNull() || !std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    const QSizeF size(frame.width(), frame.height());
    QRectF area;
    if (bounds && bounds->width > 0 && bounds->height > 0)
        area = QRectF(bounds->x * size.width(), bounds->y * size.height(), bounds->width * size.width(),
                      bounds->height * size.height());
    else
        area = QRectF(0, 0, kAroundWidth * size.width(), kAroundHeight * size.height())
                   .translated(point.x * size.width() - kAroundWidth * size.width() / 2,
                               point.y * size.height() - kAroundHeight * size.height() / 2);
    const QRect crop = area.toAlignedRect().intersected(frame.rect());
    if (crop.width() < 4 || crop.height() < 4) return std::nullopt;
    QImage picture = frame.copy(crop);
    if (picture.height() < kScaleBelowHeight)
        picture = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The press's point over the crop, in the recognizer's fractions.
    const QPointF at((point.x * size.width() - crop.x()) / crop.width(), (point.y * size.height() - crop.y()) / crop.height());

    // The word nearest the point, in pixels, on a line that spans it or lies within a line's
    // height of it.
    const std::vector<TextRecognizer::Line> lines = recognizer.recognize(picture);
    const TextRecognizer::Line* nearestLine = nullptr;
    std::size_t under = 0;
    double nearest = std::numeric_limits<double>::max();
    const auto gapTo = [](double at, double from, double to) { return at < from ? from - at : std::max(0.0, at - to); };
    for (const TextRecognizer::Line& line : lines) {
        if (line.confidence < kLeastConfidence || line.words.empty()) continue;
        const double dy = gapTo(at.y(), line.box.top(), line.box.bottom());
        if (dy > line.box.height()) continue;
        for (std::size_t w = 0; w < line.words.size(); ++w) {
            // A word the crop cuts ("ancel") is no name; the control's own bounds cut none.
            if (!bounds && (line.words[w].box.left() < kEdge || line.words[w].box.right() > 1 - kEdge)) continue;
            const double dx = gapTo(at.x(), line.words[w].box.left(), line.words[w].box.right());
            const double distance = std::hypot(dx * crop.width(), dy * crop.height());
            if (distance < nearest) {
                nearest = distance;
                nearestLine = &line;
                under = w;
            }
        }
    }
    if (!nearestLine) return std::nullopt;
    const std::vector<TextRecognizer::Word>& words = nearestLine->words;
    const auto away = [&](const TextRecognizer::Word& word) { return gapTo(at.x(), word.box.left(), word.box.right()); };
    // Without the control's bounds the point must lie on its text or within a letter or two of
    // it: a press between two buttons names neither.
    const double height = nearestLine->box.height();
    const double widthPerHeight = double(crop.height()) / crop.width();
    if (!bounds && away(words[under]) > kNearTextLines * height * widthPerHeight) return std::nullopt;
    const double gap = kWordGapLines * height * widthPerHeight;
    // Marks read off a check box, an icon or a button's edge ("|", "[") are no part of its name,
    // and a button's edge ends its text: the edges between two buttons side by side, read as
    // marks, would otherwise bridge the gap between their labels.
    const auto hasLetterOrDigit = [](const QString& word) {
        return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    if (!hasLetterOrDigit(words[under].text)) return std::nullopt;
    const auto whole = [&](const TextRecognizer::Word& word) {
        return bounds || (word.box.left() >= kEdge && word.box.right() <= 1 - kEdge);
    };
    // Whether `next`, across the gap from `left` to `right`, is more of the same text.
    const auto joins = [&](const TextRecognizer::Word& left, const TextRecognizer::Word& right,
                           const TextRecognizer::Word& next) {
        return right.box.left() - left.box.right() <= gap && whole(next) && hasLetterOrDigit(next.text) &&
               !(left.text.isEmpty() || isMark(left.text.back())) && !(right.text.isEmpty() || isMark(right.text.front()));
    };
    std::size_t first = under, last = under;
    while (first > 0 && joins(words[first - 1], words[first], words[first - 1]))
        --first;
    while (last + 1 < words.size() && joins(words[last], words[last + 1], words[last + 1]))
        ++last;
    QStringList parts;
    for (std::size_t w = first; w <= last; ++w) parts << trimmedOfMarks(words[w].text);
    const QString text = OutsideText::clean(parts.join(u' '), {OutsideText::Lines::one, kMostCharacters + 1});
    // A mark or two read off an icon, or a whole sentence, is no control's name.
    const auto letters = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    if (letters < 2 || text.size() > kMostCharacters) return std::nullopt;
    return text;
}

InputLog nameFromPicture(InputLog log, const FrameAt& frames, TextRecognizer& recognizer,
                         const std::vector<TimeRange>& unseen) {
    static const QStringList kOpeners = {QStringLiteral("AXPopUpButton"), QStringLiteral("AXComboBox"),
                                         QStringLiteral("AXMenuButton")};
    for (std::size_t index = 0; index < log.clicks.size(); ++index) {
        ClickEvent& click = log.clicks[index];
        if (named(click)) continue;
        // Just after a press that opened a drop-down, with no key between to close its list, the
        // press may be on that list, which a busy application had not drawn yet: the picture
        // shows what it covers.
        if (index > 0) {
            const ClickEvent& before = log.clicks[index - 1];
            if (before.element && kOpeners.contains(before.element->role.value_or(QString())) &&
                std::none_of(log.keys.begin(), log.keys.end(),
                             [&](const KeyEvent& key) { return key.t > before.t && key.t < click.t; }))
                continue;
        }
        const double seen = std::max(0.0, click.t - kBeforePressSeconds);
        // The video shows there what the screen showed as the stretch began, maybe before a
        // list opened or closed: nothing of the moment of the press is known.
        if (std::any_of(unseen.begin(), unseen.end(), [&](const TimeRange& stretch) {
                return stretch.start <= seen && seen < stretch.end && seen - stretch.start > kStalestPictureSeconds;
            }))
            continue;
        const std::optional<QImage> frame = frames(seen);
        if (!frame) continue;
        // An unnamed control read at the press gives its bounds; a page or a group around the
        // point gives none.
        std::optional<NRect> bounds;
        if (click.element && click.element->frame && !pageOrWindow(*click.element) &&
            click.element->frame->width * click.element->frame->height <= kLargestControlShare &&
            click.element->frame->contains(click.point()))
            bounds = click.element->frame;
        const std::optional<QString> text = textAt(*frame, click.point(), bounds, recognizer);
        if (!text) continue;
        UIElementInfo element = click.element.value_or(UIElementInfo{});
        if (pageOrWindow(element)) {
            element.role.reset();
            element.frame.reset();
        }
        element.label = *text;
        element.subrole = QString::fromLatin1(kFromPicture);
        click.element = std::move(element);
    }
    return log;
}

} // namespace vistrel::PressText
