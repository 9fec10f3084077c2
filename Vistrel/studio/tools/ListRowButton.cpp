#include "Vistrel/studio/tools/ListRowButton.h"

#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QPainter>

namespace vistrel {

ListRowButton::ListRowButton(const QString& icon, const VColor& iconColor, const QString& text, bool selected,
                             QWidget* trailing, QWidget* parent)
    : QAbstractButton(parent), row_(new VListRow(icon, iconColor, text, selected, trailing, this)) {
    setText(text);
    setAccessibleName(text);
    // Checked stands for selected, as with the kit's chips, and assistive technologies hear it
    // so, with the row's own actions; a click never unchecks it (nextCheckState does nothing).
    setCheckable(true);
    exposeCheckedAsChosen(this);
    setChecked(selected);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The row's text and symbol leave the mouse to this button (plain widgets pass it on to their
    // parent); its trailing control keeps its own clicks.
}

QSize ListRowButton::sizeHint() const {
    return row_->sizeHint();
}

QSize ListRowButton::minimumSizeHint() const {
    return QSize(0, row_->minimumSizeHint().height());
}

void ListRowButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    row_->setGeometry(rect());
}

void ListRowButton::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    ThemePainting::strokeInside(painter, QRectF(rect()), VListRow::kRadius, QPen(VColor::violet.color(theme.palette), 1.5));
}

} // namespace vistrel
