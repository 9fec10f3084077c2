#include "Vistrel/studio/stage/StageHint.h"

#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/editor/EditorModel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double fontSize = 12;
constexpr double symbolSide = 13;
constexpr double gap = 5;

} // namespace

StageHint::StageHint(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.stage.hint"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto changed = [this] {
        updateGeometry();
        adjustSize();
        update();
    };
    connect(&model_.session(), &EditorSession::cropEditingChanged, this, changed);
    connect(&model_.session(), &EditorSession::stageFocusChanged, this, changed);
}

QString StageHint::text() const {
    if (model_.session().cropEditing()) return tr("Drag the corners to crop, or the box to move it");
    if (model_.session().stageFocus())
        return tr("Drag to move · arrow keys nudge (Shift ×10) · hold Ctrl to turn off snapping");
    return tr("Click anything in the video to edit it");
}

QString StageHint::symbol() const {
    if (model_.session().cropEditing()) return QStringLiteral("crop");
    if (model_.session().stageFocus()) return QStringLiteral("arrow.left.and.right");
    return QStringLiteral("cursorarrow.click");
}

QSize StageHint::sizeHint() const {
    const QFontMetricsF metrics(ThemeFonts::labelFont(ThemeContext::of(this), fontSize));
    return QSize(int(std::ceil(symbolSide + gap + metrics.horizontalAdvance(text()))) + 2,
                 int(std::ceil(std::max(symbolSide, metrics.height()))));
}

void StageHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QColor color = VColor::muted.color(theme.palette);
    SymbolRegistry::paint(painter, QRectF(0, (height() - symbolSide) / 2, symbolSide, symbolSide), symbol(), color);
    painter.setFont(ThemeFonts::labelFont(theme, fontSize));
    painter.setPen(color);
    painter.drawText(QRectF(symbolSide + gap, 0, width() - symbolSide - gap, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
}

} // namespace vistrel
