#include "Vistrel/studio/topbar/EditorTitle.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/design/theme/TopBarStyles.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int titleMinimumWidth = 110;
constexpr int titleMaximumWidth = 220;
constexpr double titleHeight = 19;
constexpr double statusHeight = 15;
constexpr double lineSpacing = 1;

QFont titleFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::DemiBold);
}
QFont statusFont() {
    return ThemeFonts::font(ThemeFonts::Family::system, 11.5);
}

} // namespace

EditorTitle::EditorTitle(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("editor.title"));
    setAccessibleName(tr("Title"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMaximumWidth(titleMaximumWidth);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("editor.title.field"));
    field_->setAccessibleName(tr("Title"));
    field_->setPlaceholderText(tr("Title"));
    field_->setFrame(false);
    field_->hide();
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::returnPressed, this, &EditorTitle::commit);
    refresh();
}

QSize EditorTitle::sizeHint() const {
    const double natural = std::max(QFontMetricsF(titleFont()).horizontalAdvance(model_.document().displayName()),
                                    QFontMetricsF(statusFont()).horizontalAdvance(subtitle_) + 11);
    return QSize(std::clamp(static_cast<int>(std::ceil(natural)) + 4, titleMinimumWidth, titleMaximumWidth),
                 static_cast<int>(titleHeight + lineSpacing + statusHeight));
}

QSize EditorTitle::minimumSizeHint() const {
    return QSize(titleMinimumWidth, sizeHint().height());
}

void EditorTitle::setStatus(const QString& subtitle, const QString& detail, SaveState state) {
    if (subtitle_ == subtitle && detail_ == detail && state_ == state) return;
    subtitle_ = subtitle;
    detail_ = detail;
    state_ = state;
    refresh();
}

void EditorTitle::refresh() {
    setCursor(model_.document().editingBlocked() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    updateGeometry();
    update();
}

QRectF EditorTitle::titleRect() const {
    return QRectF(0, 0, width(), titleHeight);
}
QRectF EditorTitle::statusRect() const {
    return QRectF(0, titleHeight + lineSpacing, width(), statusHeight);
}

void EditorTitle::startEditing() {
    if (model_.document().editingBlocked() || editing_) return;
    field_->setText(model_.document().displayName());
    editing_ = true;
    field_->setGeometry(titleRect().toAlignedRect());
    field_->setFont(titleFont());
    field_->show();
    update();
    // Focus once the field is shown and laid out.
    QTimer::singleShot(0, field_, [field = field_] {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
    });
}

void EditorTitle::commit() {
    if (!editing_) return;
    editing_ = false;
    const QString text = field_->text();
    field_->hide();
    update();
    model_.edits().rename(text);
}

void EditorTitle::cancel() {
    if (!editing_) return;
    editing_ = false;
    field_->hide();
    update();
}

QColor EditorTitle::dotColor(const ResolvedTheme& theme, SaveState state) {
    if (state == SaveState::readOnly) return VColor::faint.color(theme.palette);
    if (TopBarStyles::monoLook(theme)) return VColor::text.color(theme.palette);
    switch (state) {
    case SaveState::saved:
        return VColor::green.color(theme.palette);
    case SaveState::saving:
        return VColor::gold.color(theme.palette);
    case SaveState::failed:
        return VColor::coral.color(theme.palette);
    case SaveState::readOnly:
        break;
    }
    return VColor::faint.color(theme.palette);
}

bool EditorTitle::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString tip;
        if (titleRect().contains(help->pos()))
            tip = model_.document().editingBlocked() ? model_.document().displayName() : tr("Click to rename");
        else
            tip = detail_.isEmpty() ? subtitle_ : detail_;
        QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    if (event->type() == QEvent::Resize) field_->setGeometry(titleRect().toAlignedRect());
    if (event->type() == ThemeContext::themeChangedEvent()) {
        ThemePainting::transparentField(field_, ThemeContext::of(this).palette);
        update();
    }
    return QWidget::event(event);
}

bool EditorTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        // Clicking elsewhere keeps the new name; a popup taking focus for a moment does not.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            commit();
    }
    return QWidget::eventFilter(watched, event);
}

void EditorTitle::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && titleRect().contains(event->position())) startEditing();
    QWidget::mousePressEvent(event);
}

void EditorTitle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    if (!editing_) {
        painter.setFont(titleFont());
        painter.setPen(VColor::text.color(theme.palette));
        const QRectF title = titleRect();
        painter.drawText(
            title, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(titleFont()).elidedText(model_.document().displayName(), Qt::ElideRight, title.width()));
    }
    const QRectF status = statusRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColor(theme, state_));
    painter.drawEllipse(QRectF(0.5, status.center().y() - 3, 6, 6));
    painter.setFont(statusFont());
    painter.setPen(VColor::muted.color(theme.palette));
    const QRectF text = status.adjusted(11, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(statusFont()).elidedText(subtitle_, Qt::ElideRight, text.width()));
}

} // namespace vistrel
