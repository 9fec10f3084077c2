#include "Vistrel/studio/topbar/TopBarGroup.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/TopBarStyles.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {
namespace {
// The buttons inside keep room for their focus rings; the card is drawn inside that room.
constexpr int focusRoom = 2;
} // namespace

TopBarGroup::TopBarGroup(int padding, int spacing, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row_ = new QHBoxLayout(this);
    const int inner = std::max(0, padding - focusRoom) + focusRoom;
    row_->setContentsMargins(inner, inner, inner, inner);
    row_->setSpacing(std::max(0, spacing - 2 * focusRoom));
}

void TopBarGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF card = QRectF(rect()).adjusted(focusRoom, focusRoom, -focusRoom - 1, -focusRoom - 1);
    TopBarStyles::paintGroup(painter, card, ThemeContext::of(this), ThemeContext::reduceTransparency(this));
}

} // namespace vistrel
