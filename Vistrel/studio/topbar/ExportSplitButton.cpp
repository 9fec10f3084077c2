#include "Vistrel/studio/topbar/ExportSplitButton.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/design/theme/TopBarStyles.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {
namespace {

constexpr double faceHeight = 34;
// Room for the glow and the hard shadow around the face.
constexpr int margin = 6;

QFont labelFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::DemiBold);
}

// One part of the split button: the label on the gold face the parent draws, darkened under the
// pointer, with an inner focus ring.
class ExportPart final : public QAbstractButton {
public:
    ExportPart(bool compact, const QString& text, QWidget* parent)
        : QAbstractButton(parent), compact_(compact) {
        setText(text);
        setAccessibleName(text);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        if (compact_) return QSize(9 + 12 + 9, static_cast<int>(faceHeight));
        const double label = 16 + 6 + QFontMetricsF(labelFont()).horizontalAdvance(text());
        return QSize(static_cast<int>(std::ceil(14 + label + 14)), static_cast<int>(faceHeight));
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
        return QAbstractButton::event(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ResolvedTheme& theme = ThemeContext::of(this);
        const QColor onGold = VColor::onGold.color(theme.palette);
        if (underMouse() || isDown()) {
            // Darkened inside the parent's rounded face only.
            const QRectF face = QRectF(parentWidget()->rect()).adjusted(margin, margin, -margin, -margin);
            const QPainterPath shape =
                ThemePainting::rounded(face.translated(-QPointF(pos())), TopBarStyles::radius(theme, 9));
            painter.fillPath(shape, QColor(0, 0, 0, 26));
        }
        if (hasFocus())
            ThemePainting::strokeInside(painter, QRectF(rect()).adjusted(3, 3, -3, -3),
                                        TopBarStyles::radius(theme, 8), QPen(onGold, 2));
        if (compact_) {
            QRectF box(0, 0, 12, 12);
            box.moveCenter(QRectF(rect()).center());
            SymbolRegistry::paint(painter, box, QStringLiteral("chevron.down"), onGold);
            return;
        }
        painter.setFont(labelFont());
        painter.setPen(onGold);
        const QRectF icon(14, height() / 2.0 - 8.5, 16, 16);
        SymbolRegistry::paint(painter, icon, QStringLiteral("square.and.arrow.up"), onGold);
        painter.drawText(QRectF(icon.right() + 6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }

private:
    bool compact_;
};

} // namespace

ExportSplitButton::ExportSplitButton(StudioState& studio, QWidget* parent)
    : QWidget(parent), studio_(studio) {
    setObjectName(QStringLiteral("editor.exportSplit"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(1); // the divider
    main_ = new ExportPart(false, tr("Export"), this);
    main_->setObjectName(QStringLiteral("editor.export"));
    main_->setToolTip(tr("Export video or GIF (Ctrl+E)"));
    more_ = new ExportPart(true, tr("More export options"), this);
    more_->setObjectName(QStringLiteral("editor.export.more"));
    more_->setToolTip(
        tr("More ways to export: every version at once (Shift+Ctrl+E), a GIF or caption files"));
    row->addWidget(main_);
    row->addWidget(more_);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("editor.export.menu"));
    auto item = [this](const QString& title, const QString& id, StudioSheet sheet,
                       const QKeySequence& keys = {}) {
        QAction* action = menu_->addAction(title, this, [this, sheet] { open(sheet); });
        action->setObjectName(id);
        action->setShortcut(keys);
        return action;
    };
    item(tr("Export this version…"), QStringLiteral("editor.exportThis"), StudioSheet::exportVideo,
         QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* all = item(tr("Export all versions…"), QStringLiteral("editor.exportAll"),
                        StudioSheet::exportAll, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    all->setToolTip(tr("Export all versions at once, with your cards and brand (Shift+Ctrl+E)"));
    menu_->addSeparator();
    item(tr("Export as GIF…"), QStringLiteral("editor.exportGIF"), StudioSheet::exportGIF);
    item(tr("Caption files (SRT, VTT)…"), QStringLiteral("editor.exportCaptions"),
         StudioSheet::exportCaptions);
    // The window owns the keys; in the menu they are only shown.
    for (QAction* action : menu_->actions())
        action->setShortcutContext(Qt::WidgetShortcut);

    connect(main_, &QAbstractButton::clicked, this, [this] { open(StudioSheet::exportVideo); });
    connect(more_, &QAbstractButton::clicked, this,
            [this] { menu_->popup(mapToGlobal(QPoint(margin, height() - margin))); });
}

void ExportSplitButton::open(StudioSheet sheet) {
    studio_.setSheet(sheet);
}

double ExportSplitButton::borderWidth(const ResolvedTheme& theme) {
    return theme.style.hardShadow > 0 ? theme.style.outlineWidth : 0;
}

bool ExportSplitButton::glows(const ResolvedTheme& theme) {
    return theme.theme() == AppTheme::midnight;
}

QSize ExportSplitButton::sizeHint() const {
    return QSize(main_->sizeHint().width() + 1 + more_->sizeHint().width() + 2 * margin,
                 static_cast<int>(faceHeight) + 2 * margin);
}

QRectF ExportSplitButton::face() const {
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

bool ExportSplitButton::event(QEvent* event) {
    if (event->type() == ThemeContext::themeChangedEvent()) update();
    return QWidget::event(event);
}

void ExportSplitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF shape = face();
    const double radius = TopBarStyles::radius(theme, 9);
    const QPainterPath path = ThemePainting::rounded(shape, radius);
    const QColor gold = VColor::gold.color(theme.palette);
    if (glows(theme))
        ThemePainting::softShadow(painter, path, VColor::gold.opacity(0.22).color(theme.palette), 9, {0, 4});
    ThemePainting::hardShadow(painter, path, theme);
    painter.fillPath(path, gold);
    const QColor onGold = VColor::onGold.color(theme.palette);
    QColor divider = onGold;
    divider.setAlphaF(0.3 * divider.alphaF());
    const double x = main_->geometry().right() + 1;
    painter.fillRect(QRectF(x, shape.center().y() - 9, 1, 18), divider);
    if (const double border = borderWidth(theme); border > 0)
        ThemePainting::strokeInside(painter, shape, radius, QPen(VColor::line.color(theme.palette), border));
}

} // namespace vistrel
