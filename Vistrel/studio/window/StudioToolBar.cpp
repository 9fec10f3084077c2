#include "Vistrel/studio/window/StudioToolBar.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioToolButton.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace vistrel {
namespace {

constexpr double outerPadding = 10;
constexpr double spacing = 2;
constexpr double iconSize = 14;
constexpr double iconGap = 6;
constexpr double buttonHeight = 14 + 2 * 6 + 2;

QFont titleFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::Medium);
}
QFont groupFont(const ResolvedTheme& theme) {
    QFont font = ThemeFonts::labelFont(theme, 9.5, QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.7);
    return font;
}

} // namespace

StudioToolBar::StudioToolBar(StudioState& studio, QWidget* parent) : QWidget(parent), studio_(studio) {
    setObjectName(QStringLiteral("studio.toolBar"));
    setAccessibleName(tr("Tools"));
    setFixedHeight(stripHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    connect(&studio_, &StudioState::changed, this, qOverload<>(&QWidget::update));
    for (const StudioTools::Group& group : StudioTools::groups())
        for (StudioTool tool : group.tools)
            buttons_.push_back(new StudioToolButton(tool, identifier(tool), this));
    buttons_.push_back(new StudioToolButton(StudioTool::project, identifier(StudioTool::project), this));
    for (StudioToolButton* button : buttons_)
        connect(button, &QAbstractButton::clicked, this, [this, tool = button->tool()] { studio_.open(tool); });
    relayout();
}

StudioToolButton* StudioToolBar::button(StudioTool tool) const {
    for (StudioToolButton* button : buttons_)
        if (button->tool() == tool) return button;
    return nullptr;
}

QString StudioToolBar::identifier(StudioTool tool) {
    switch (tool) {
    case StudioTool::guide:
        return QStringLiteral("editor.guide");
    case StudioTool::clips:
        return QStringLiteral("editor.clips");
    case StudioTool::privacy:
        return QStringLiteral("editor.privacy");
    default:
        return QStringLiteral("studio.tool.") + StudioTools::rawValue(tool);
    }
}

bool StudioToolBar::isSelected(StudioTool tool) const {
    return studio_.tab() == StudioTab::tools && studio_.tool() == tool;
}

std::vector<StudioToolBar::Item> StudioToolBar::layout(int level) const {
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double separatorPadding = level <= 1 ? 4 : 2;
    const double toolPadding = level <= 1 ? 10 : 7;
    const QFontMetricsF titles(titleFont());
    const QFontMetricsF groups(groupFont(theme));
    std::vector<Item> items;
    double x = outerPadding;
    const double mid = stripHeight / 2.0;
    bool first = true;
    auto advance = [&](double width) {
        if (!first) x += spacing;
        first = false;
        const double left = x;
        x += width;
        return left;
    };
    auto separator = [&] {
        const double left = advance(1 + 2 * separatorPadding);
        items.push_back({Item::Kind::separator, QRectF(left + separatorPadding, mid - 11, 1, 22)});
    };
    auto tool = [&](StudioTool t) {
        const QString title = StudioTools::title(t);
        double width = toolPadding * 2 + iconSize;
        if (level < 3) width += iconGap + titles.horizontalAdvance(title);
        const double left = advance(std::ceil(width));
        items.push_back({Item::Kind::tool,
                         QRectF(left, mid - buttonHeight / 2, std::ceil(width), buttonHeight), t, title});
    };
    const auto& list = StudioTools::groups();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) separator();
        if (level == 0) {
            const QString text = list[i].title.toUpper();
            const double leading = i == 0 ? 2 : 6;
            const double width = std::ceil(groups.horizontalAdvance(text)) + leading + 6;
            const double left = advance(width);
            items.push_back({Item::Kind::title, QRectF(left + leading, 0, width - leading - 6, stripHeight),
                             StudioTool::frame, text});
        }
        for (StudioTool t : list[i].tools)
            tool(t);
    }
    separator();
    tool(StudioTool::project);
    return items;
}

double StudioToolBar::idealWidth(int level) const {
    const std::vector<Item> items = layout(level);
    double right = 0;
    for (const Item& item : items)
        right = std::max(right, item.rect.right());
    return right + outerPadding;
}

int StudioToolBar::levelFor(double available) const {
    for (int level = 0; level < levels; ++level)
        if (idealWidth(level) <= available) return level;
    return levels - 1;
}

void StudioToolBar::relayout() {
    level_ = levelFor(width());
    items_ = layout(level_);
    for (StudioToolButton* button : buttons_)
        button->setGeometry(buttonRect(button->tool()).toAlignedRect());
    update();
}

QRectF StudioToolBar::buttonRect(StudioTool tool) const {
    for (const Item& item : items_)
        if (item.kind == Item::Kind::tool && item.tool == tool) return item.rect;
    return {};
}

QSize StudioToolBar::sizeHint() const {
    return QSize(static_cast<int>(idealWidth(0)), stripHeight);
}
QSize StudioToolBar::minimumSizeHint() const {
    return QSize(0, stripHeight);
}

std::optional<StudioTool> StudioToolBar::toolAt(QPointF point) const {
    for (const Item& item : items_)
        if (item.kind == Item::Kind::tool && item.rect.contains(point)) return item.tool;
    return std::nullopt;
}

bool StudioToolBar::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) relayout();
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<StudioTool> tool = toolAt(help->pos()))
            QToolTip::showText(help->globalPos(), StudioTools::summary(*tool), this,
                               buttonRect(*tool).toRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void StudioToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void StudioToolBar::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<StudioTool> tool = toolAt(event->position());
    if (tool != hovered_) {
        hovered_ = tool;
        setCursor(tool ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void StudioToolBar::leaveEvent(QEvent*) {
    hovered_.reset();
    update();
}

void StudioToolBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const std::optional<StudioTool> tool = toolAt(event->position())) studio_.open(*tool);
}

void StudioToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const ThemePalette& palette = theme.palette;
    painter.fillRect(rect(), VColor::panel.color(palette));
    const QColor line = VColor::line.color(palette);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), line);
    const double radius = ThemeMetrics::radius(theme, 9);
    for (const Item& item : items_) {
        switch (item.kind) {
        case Item::Kind::separator:
            painter.fillRect(item.rect, line);
            break;
        case Item::Kind::title:
            painter.setFont(groupFont(theme));
            painter.setPen(VColor::faint.color(palette));
            painter.drawText(item.rect, Qt::AlignLeft | Qt::AlignVCenter, item.text);
            break;
        case Item::Kind::tool: {
            const bool selected = isSelected(item.tool);
            if (selected)
                painter.fillPath(ThemePainting::rounded(item.rect, radius),
                                 VColor::violet.opacity(0.18).color(palette));
            else if (hovered_ == item.tool)
                painter.fillPath(ThemePainting::rounded(item.rect, radius),
                                 VColor::text.opacity(0.05).color(palette));
            const double padding = level_ <= 1 ? 10 : 7;
            const QRectF icon(item.rect.left() + padding, item.rect.center().y() - iconSize / 2, iconSize,
                              iconSize);
            const bool lit = selected || hovered_ == item.tool;
            SymbolRegistry::paint(painter, icon, StudioTools::icon(item.tool),
                                  (selected ? VColor::violet
                                   : lit    ? VColor::text
                                            : VColor::muted)
                                      .color(palette),
                                  selected ? SymbolFill::filled : SymbolFill::outline);
            if (level_ < 3) {
                painter.setFont(titleFont());
                painter.setPen((lit ? VColor::text : VColor::muted).color(palette));
                painter.drawText(QRectF(icon.right() + iconGap, item.rect.top(),
                                        item.rect.right() - icon.right(), item.rect.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, item.text);
            }
            break;
        }
        }
    }
}

} // namespace vistrel
