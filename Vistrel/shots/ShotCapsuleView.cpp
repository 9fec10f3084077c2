#include "Vistrel/shots/ShotCapsuleView.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/shots/ShotCapsuleBadge.h"
#include "Vistrel/shots/ShotCapsuleTile.h"
#include "Vistrel/shots/ShotDragOut.h"
#include "Vistrel/support/DateTimeText.h"
#include "Vistrel/support/ListText.h"

#include <QAccessible>
#include <QLineEdit>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace vistrel {
namespace {

constexpr int kInset = 14;
constexpr int kCardPadding = 12;
constexpr int kThumbnailHeight = 170;
constexpr int kStatusHeight = 20;
constexpr int kTileHeight = 54;
constexpr int kAskHeight = 30;
constexpr int kBarHeight = 3;
constexpr int kSpacing = 10;
constexpr QSize kEarlierSize{96, 60};
constexpr int kCardHeight =
    kCardPadding * 2 + kThumbnailHeight + kStatusHeight + kTileHeight + kAskHeight + kBarHeight + kSpacing * 4;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

void drawPicture(QPainter& painter, const QRectF& frame, const QImage& image) {
    if (image.isNull()) return;
    const QSizeF fitted = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.drawImage(target, image);
}

} // namespace

ShotCapsuleView::ShotCapsuleView(ShotCapsuleController& controller, Actions actions, QWidget* parent)
    : QWidget(parent), controller_(controller), actions_(std::move(actions)) {
    setAttribute(Qt::WA_TranslucentBackground);
    AccessibleHosts::install();
    setObjectName(QStringLiteral("shot.capsule"));
    setAccessibleName(tr("Shot taken"));
    resize(kPanelSize);
    markUp_ = new ShotCapsuleTile(QStringLiteral("highlighter"), tr("Mark up"), ShotCapsuleTile::Face::prominent, this);
    markUp_->setObjectName(QStringLiteral("shot.capsule.markup"));
    markUp_->setToolTip(tr("Open the shot"));
    save_ = new ShotCapsuleTile(QStringLiteral("square.and.arrow.up"), tr("Save as…"), ShotCapsuleTile::Face::plain, this);
    save_->setObjectName(QStringLiteral("shot.capsule.save"));
    save_->setToolTip(tr("Saved to Shots already. Save a copy as a PNG or JPEG file"));
    if (actions_.togglePin) {
        pin_ = new ShotCapsuleTile(QStringLiteral("pip"), tr("Pin"), ShotCapsuleTile::Face::plain, this);
        pin_->setObjectName(QStringLiteral("shot.capsule.pin"));
        pin_->setToolTip(tr("Float the shot over every window as a reference (it's never in your screenshots or "
                            "recordings)"));
    }
    close_ = new ShotCapsuleTile(QStringLiteral("xmark"), tr("Close"), ShotCapsuleTile::Face::plain, this);
    close_->setObjectName(QStringLiteral("shot.capsule.close"));
    close_->setToolTip(tr("Close the capsule"));
    close_->setAccessibleName(tr("Close the capsule"));
    copied_ = new ShotCapsuleBadge(tr("COPIED"), VColor::green, this);
    copied_->setObjectName(QStringLiteral("shot.capsule.copied"));
    copied_->setAccessibleName(tr("Copied to the clipboard"));
    private_ = new ShotCapsuleBadge(tr("PRIVATE?"), VColor::coral, this);
    private_->setObjectName(QStringLiteral("shot.capsule.private"));
    if (actions_.ask) {
        ask_ = new QLineEdit(this);
        ask_->setObjectName(QStringLiteral("shot.capsule.ask"));
        ask_->setPlaceholderText(tr("Ask Nilo: “blur the card and number the Save button”"));
        ask_->setAccessibleName(tr("Ask Nilo to edit this shot"));
        ask_->setFrame(false);
        ThemePainting::transparentField(ask_, ThemeContext::of(this).palette);
        ask_->installEventFilter(this);
        // The capsule waits while a request is being typed, as it does under the pointer.
        connect(ask_, &QLineEdit::textChanged, this, [this](const QString& text) {
            controller_.setTyping(!text.trimmed().isEmpty());
        });
        connect(ask_, &QLineEdit::returnPressed, this, [this] {
            const QString request = ask_->text().trimmed();
            ask_->clear();
            const ShotCapsuleEntry* top = controller_.top();
            if (request.isEmpty() || !top) return;
            actions_.ask(ShotCapsuleEntry(*top), request);
        });
    }

    auto onTop = [this](const std::function<void(const ShotCapsuleEntry&)>& action) {
        return [this, action] {
            if (const ShotCapsuleEntry* top = controller_.top(); top && action) action(*top);
        };
    };
    connect(markUp_, &QAbstractButton::clicked, this, onTop(actions_.markUp));
    connect(save_, &QAbstractButton::clicked, this, onTop(actions_.saveCopy));
    if (pin_) connect(pin_, &QAbstractButton::clicked, this, onTop([this](const ShotCapsuleEntry& entry) {
        actions_.togglePin(entry);
        refresh();
    }));
    connect(close_, &QAbstractButton::clicked, this, [this] {
        if (const ShotCapsuleEntry* top = controller_.top()) controller_.dismiss(top->id);
    });
    connect(&controller_, &ShotCapsuleController::changed, this, &ShotCapsuleView::refresh);
    refresh();
}

QString ShotCapsuleView::privateList(const PIIDetector::Kinds& kinds) {
    std::vector<PIIDetector::Kind> sorted(kinds.begin(), kinds.end());
    std::sort(sorted.begin(), sorted.end(), [](PIIDetector::Kind a, PIIDetector::Kind b) {
        return PIIDetector::rawValue(a) < PIIDetector::rawValue(b);
    });
    QStringList phrases;
    for (PIIDetector::Kind kind : sorted) phrases.append(PIIDetector::phrase(kind));
    return conjunctionList(phrases);
}

QStringList ShotCapsuleView::accessibleActionNames() const {
    if (!controller_.top()) return {};
    return {markUp_->accessibleName(), close_->accessibleName()};
}

void ShotCapsuleView::doAccessibleAction(const QString& name) {
    // The tiles' own road, so the action does what a click does.
    if (name == markUp_->accessibleName()) markUp_->click();
    else if (name == close_->accessibleName()) close_->click();
}

std::vector<PaintedElement> ShotCapsuleView::paintedElements() const {
    const std::vector<ShotCapsuleEntry>& entries = controller_.entries();
    if (entries.empty()) return {};
    std::vector<PaintedElement> elements;
    elements.push_back({.key = QStringLiteral("thumbnail"),
                        .role = QAccessible::Graphic,
                        .name = tr("Shot preview"),
                        .description = tr("Drag to drop the image as a file"),
                        .identifier = QStringLiteral("shot.capsule.thumbnail"),
                        .rect = thumbnailFrame()});
    const std::vector<QRect> earlier = earlierFrames();
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        const ShotCapsuleEntry& entry = entries[i + 1];
        elements.push_back({.key = entry.id.toString(),
                            .role = QAccessible::Button,
                            .name = tr("Earlier shot, %1").arg(dateTimeText(entry.taken, QStringLiteral("jmm"))),
                            .description = tr("Shows it in the capsule. Drag to drop the image as a file."),
                            .identifier = QStringLiteral("shot.capsule.stacked"),
                            .rect = earlier[i],
                            .actions = {QAccessibleActionInterface::pressAction(), tr("Mark up"), tr("Close")}});
    }
    return elements;
}

void ShotCapsuleView::doPaintedAction(const QString& key, const QString& action) {
    const std::vector<ShotCapsuleEntry>& entries = controller_.entries();
    const auto found = std::find_if(entries.begin() + (entries.empty() ? 0 : 1), entries.end(),
                                    [&key](const ShotCapsuleEntry& entry) { return entry.id.toString() == key; });
    if (found == entries.end()) return;
    // A copy: each action may change the list.
    const ShotCapsuleEntry entry = *found;
    if (action == QAccessibleActionInterface::pressAction()) controller_.bringToFront(entry.id);
    else if (action == tr("Mark up") && actions_.markUp) actions_.markUp(entry);
    else if (action == tr("Close")) controller_.dismiss(entry.id);
}

QRect ShotCapsuleView::cardFrame() const {
    return {width() - kInset - kCardWidth, height() - kInset - kCardHeight, kCardWidth, kCardHeight};
}

QRect ShotCapsuleView::thumbnailFrame() const {
    const QRect card = cardFrame();
    return {card.x() + kCardPadding, card.y() + kCardPadding, card.width() - 2 * kCardPadding, kThumbnailHeight};
}

std::vector<QRect> ShotCapsuleView::earlierFrames() const {
    std::vector<QRect> frames;
    const int count = int(controller_.entries().size()) - 1;
    if (count <= 0) return frames;
    const QRect card = cardFrame();
    const int columnHeight = count * kEarlierSize.height() + (count - 1) * 8;
    int y = card.bottom() + 1 - columnHeight;
    for (int i = 0; i < count; ++i) {
        frames.emplace_back(QPoint(card.x() - 12 - kEarlierSize.width(), y), kEarlierSize);
        y += kEarlierSize.height() + 8;
    }
    return frames;
}

QRegion ShotCapsuleView::occupied() const {
    if (!controller_.top()) return {};
    QRegion region(cardFrame().adjusted(-2, -2, 2, 14));
    for (const QRect& frame : earlierFrames()) region += frame;
    return region;
}

void ShotCapsuleView::refresh() {
    const ShotCapsuleEntry* top = controller_.top();
    for (ShotCapsuleTile* tile : {markUp_, save_, pin_, close_})
        if (tile) tile->setVisible(top != nullptr);
    if (ask_) ask_->setVisible(top != nullptr);
    copied_->setVisible(top && top->copied);
    private_->setVisible(top && !top->privateKinds.empty());
    if (top && !top->privateKinds.empty()) {
        const QString list = privateList(top->privateKinds);
        private_->setAccessibleName(tr("Private? This shot may show %1").arg(list));
        private_->setToolTip(tr("This shot may show %1. Blur it before sharing.").arg(list));
    }
    if (pin_ && top) {
        const bool pinned = actions_.isPinned && actions_.isPinned(*top);
        pin_->setText(pinned ? tr("Unpin") : tr("Pin"));
        pin_->setAccessibleName(pin_->text());
        pin_->setAccessibleValue(pinned ? tr("Pinned") : tr("Not pinned"));
    }
    // X11 keeps a copy only while its owner runs, so the help says what becomes of it.
    setToolTip(top && top->copied ? tr("Copied to the clipboard. Without a clipboard manager the copy goes when "
                                       "Vistrel quits; the shot stays in Shots.")
                                  : QString());
    placeTiles();
    update();
    AccessibleHosts::announceChange(this);
}

void ShotCapsuleView::placeTiles() {
    std::vector<ShotCapsuleTile*> tiles;
    for (ShotCapsuleTile* tile : {markUp_, save_, pin_, close_})
        if (tile) tiles.push_back(tile);
    const QRect thumb = thumbnailFrame();
    const int top = thumb.bottom() + 1 + kSpacing + kStatusHeight + kSpacing;
    const int gap = 6;
    const int count = int(tiles.size());
    const double width = (thumb.width() - gap * (count - 1)) / double(count);
    for (int i = 0; i < count; ++i) {
        const int left = thumb.x() + qRound(i * (width + gap));
        const int right = thumb.x() + qRound(i * (width + gap) + width);
        tiles[std::size_t(i)]->setGeometry(left, top, right - left, kTileHeight);
    }
    // The badges at the right of the status row: PRIVATE? then COPIED.
    const int rowY = thumb.bottom() + 1 + kSpacing + 1;
    int right = thumb.right() + 1;
    for (ShotCapsuleBadge* badge : {copied_, private_}) {
        if (!badge->isVisibleTo(this)) continue;
        const QSize size = badge->sizeHint();
        right -= size.width();
        badge->setGeometry(right, rowY, size.width(), size.height());
        right -= 6;
    }
    if (ask_) ask_->setGeometry(askFrame().adjusted(30, 2, -10, -2));
}

QRect ShotCapsuleView::askFrame() const {
    const QRect thumb = thumbnailFrame();
    return {thumb.x(), thumb.bottom() + 1 + kSpacing + kStatusHeight + kSpacing + kTileHeight + kSpacing, thumb.width(),
            kAskHeight};
}

void ShotCapsuleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeTiles();
}

void ShotCapsuleView::paintEvent(QPaintEvent*) {
    const ShotCapsuleEntry* top = controller_.top();
    if (!top) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const std::vector<ShotCapsuleEntry>& entries = controller_.entries();
    const QColor line = ThemeContext::color(this, VColor::line);

    // Earlier shots, the most recent on top.
    const std::vector<QRect> earlier = earlierFrames();
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        const ShotCapsuleEntry& entry = entries[i + 1];
        const QRectF frame = earlier[i];
        painter.save();
        painter.setOpacity(0.85);
        QPainterPath clip;
        clip.addRoundedRect(frame, 9, 9);
        painter.fillPath(clip, ThemeContext::color(this, VColor::ink));
        painter.setClipPath(clip);
        const QSizeF filled = QSizeF(entry.thumbnail.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(frame.center() - QPointF(filled.width() / 2, filled.height() / 2), filled),
                          entry.thumbnail);
        // The locale's clock through ICU: Qt writes some locales' day periods ("B") as letters.
        const QString time = dateTimeText(entry.taken, QStringLiteral("jmm"));
        QFont timeFont =
            ThemeFonts::font(ThemeFonts::Family::mono, ThemeFonts::readableSize(time, 9), QFont::Medium);
        painter.setFont(timeFont);
        const QRectF timeBox(frame.left() + 4, frame.bottom() - 4 - 13,
                             QFontMetricsF(timeFont).horizontalAdvance(time) + 8, 13);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(ThemeContext::color(this, VColor::ink), 0.7));
        painter.drawRoundedRect(timeBox, 3, 3);
        painter.setPen(ThemeContext::color(this, VColor::muted));
        painter.drawText(timeBox, Qt::AlignCenter, time);
        painter.setClipping(false);
        painter.setPen(QPen(line, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
        painter.restore();
    }

    // The card with its shadow.
    const QRectF card = cardFrame();
    for (int i = 6; i >= 1; --i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 14));
        painter.drawRoundedRect(card.adjusted(-i, -i + 8, i, i + 8), 20 + i, 20 + i);
    }
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double glassAlpha = ThemeContext::reduceTransparency(this) ? 1.0 : 0.95;
    painter.setBrush(hexColor(theme.palette.hudGlass, std::max(theme.palette.hudGlassOpacity, 0.9) * glassAlpha));
    painter.setPen(QPen(ThemeContext::color(this, VColor::lineWarm), 1));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);

    // The picture on its backdrop.
    const QRectF thumb = thumbnailFrame();
    QPainterPath thumbClip;
    thumbClip.addRoundedRect(thumb, 12, 12);
    QLinearGradient backdrop(thumb.topLeft(), thumb.bottomRight());
    backdrop.setColorAt(0, QColor(QStringLiteral("#3A1D7A")));
    backdrop.setColorAt(1, QColor(QStringLiteral("#A2335B")));
    painter.fillPath(thumbClip, backdrop);
    painter.save();
    painter.setClipPath(thumbClip);
    drawPicture(painter, thumb.adjusted(8, 8, -8, -8), top->thumbnail);
    painter.restore();

    // Status row: SHOT, the size, COPIED.
    const double rowY = thumb.bottom() + kSpacing;
    double x = thumb.left();
    x += ShotCapsuleBadge::paint(painter, QPointF(x, rowY + 1), tr("SHOT"), ThemeContext::color(this, VColor::gold)) + 8;
    const QSize points = top->shot.capture.pointSize();
    painter.setFont(ThemeFonts::font(ThemeFonts::Family::mono, 11, QFont::Medium));
    painter.setPen(ThemeContext::color(this, VColor::muted));
    painter.drawText(QRectF(x, rowY, 140, kStatusHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 × %2").arg(points.width()).arg(points.height()));
    // The request field's plate with Nilo's sparkle.
    if (ask_) {
        const QRectF plate = askFrame();
        painter.setPen(QPen(line, 1));
        painter.setBrush(hexColor(theme.palette.hudText, 0.06));
        painter.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
        SymbolRegistry::paint(painter, QRectF(plate.left() + 10, plate.center().y() - 7, 14, 14),
                              QStringLiteral("sparkles"), ThemeContext::color(this, VColor::gold));
    }

    // The time left.
    const QRectF bar(thumb.left(), card.bottom() - kCardPadding - kBarHeight, thumb.width(), kBarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hexColor(theme.palette.hudText, 0.08));
    painter.drawRoundedRect(bar, 1.5, 1.5);
    const double fraction = std::clamp(controller_.remaining(top->id) / ShotCapsuleController::kLifeSeconds, 0.0, 1.0);
    if (fraction > 0) {
        QLinearGradient fill(bar.topLeft(), bar.topRight());
        fill.setColorAt(0, ThemeContext::color(this, VColor::gold));
        fill.setColorAt(1, ThemeContext::color(this, VColor::coral));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(bar.topLeft(), QSizeF(bar.width() * fraction, bar.height())), 1.5, 1.5);
    }
}

bool ShotCapsuleView::eventFilter(QObject* watched, QEvent* event) {
    // The capsule never takes the keyboard when it appears; a click into the field asks for it.
    if (watched == ask_ && event->type() == QEvent::MouseButtonPress) window()->activateWindow();
    return QWidget::eventFilter(watched, event);
}

bool ShotCapsuleView::event(QEvent* event) {
    // The picture says it can be dragged out; elsewhere the capsule's own help shows.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (entryAt(help->pos()) == std::optional<std::size_t>(0)) {
            QToolTip::showText(help->globalPos(), dragHelp(), this, thumbnailFrame());
            return true;
        }
    }
    return QWidget::event(event);
}

QString ShotCapsuleView::dragHelp() { return tr("Drag into a chat, an e-mail or a document to drop the image"); }

std::optional<std::size_t> ShotCapsuleView::entryAt(const QPoint& point) const {
    if (!controller_.top()) return std::nullopt;
    if (thumbnailFrame().contains(point)) return 0;
    const std::vector<QRect> earlier = earlierFrames();
    for (std::size_t i = 0; i < earlier.size(); ++i)
        if (earlier[i].contains(point)) return i + 1;
    return std::nullopt;
}

void ShotCapsuleView::mousePressEvent(QMouseEvent* event) {
    pressed_.reset();
    if (event->button() == Qt::LeftButton)
        if (const std::optional<std::size_t> index = entryAt(event->position().toPoint())) {
            pressed_ = Press{controller_.entries()[*index].id, event->position().toPoint()};
            return;
        }
    QWidget::mousePressEvent(event);
}

void ShotCapsuleView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) ||
        !ShotDragOut::startsDrag(pressed_->at, event->position().toPoint()))
        return QWidget::mouseMoveEvent(event);
    const QUuid id = pressed_->entry;
    pressed_.reset();
    const auto& entries = controller_.entries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&id](const ShotCapsuleEntry& e) { return e.id == id; });
    if (entry == entries.end()) return;
    // The capsule holds still while its picture is carried out.
    controller_.setDragging(true);
    ShotDragOut::run(this, entry->package, entry->thumbnail);
    controller_.setDragging(false);
}

void ShotCapsuleView::mouseReleaseEvent(QMouseEvent* event) {
    // A click on an earlier shot (not a drag) brings it back to the card.
    if (pressed_ && controller_.top() && pressed_->entry != controller_.top()->id) controller_.bringToFront(pressed_->entry);
    pressed_.reset();
    QWidget::mouseReleaseEvent(event);
}

} // namespace vistrel
