#include "Vistrel/recording/panel/RecordPanelWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/recording/WidgetTakeWindows.h"
#include "Vistrel/recording/overlays/TopWindowFrame.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace vistrel {

RecordPanelWindow::RecordPanelWindow(RecordPanel::Services services, OwnWindows& ownWindows, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ownWindows_(ownWindows) {
    new TopWindowFrame(*this, ownWindows);
    WidgetTakeWindows::markStartPanel(*this);
    setObjectName(QStringLiteral("recordPanelWindow"));
    setWindowTitle(tr("Record"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, 12, kMargin, kMargin);
    column->setSpacing(12);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* header = new QHBoxLayout;
    header->addWidget(new VLabel(
        tr("Record"),
        [](const ResolvedTheme& theme) { return ThemeFonts::labelFont(theme, 15, QFont::DemiBold); },
        VColor::text, this));
    header->addStretch();
    auto* close = new VLinkButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("recordPanelWindow.close"));
    connect(close, &QAbstractButton::clicked, this, &QWidget::hide);
    header->addWidget(close);
    column->addLayout(header);

    // The panel stays on top: once a take is saved it goes, so the Studio that opens is not under it.
    connect(&services.model.recorder, &TakeActivity::takeFinished, this, &QWidget::hide);
    panel_ = new RecordPanel(std::move(services), this);
    column->addWidget(panel_);
    ThemeContext::follow(this, ThemeScope::matched);
}

RecordPanelWindow::~RecordPanelWindow() {
    if (registered_) ownWindows_.remove(registered_);
}

void RecordPanelWindow::open() {
    if (!isVisible()) {
        panel_->reload();
        if (!placed_) placeOnScreen();
    }
    show();
    raise();
    activateWindow();
}

void RecordPanelWindow::placeOnScreen() {
    adjustSize();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.right() - width() - kScreenInset, area.top() + kScreenInset);
    placed_ = true;
}

void RecordPanelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    registered_ = winId();
    ownWindows_.add(registered_);
}

void RecordPanelWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (registered_) ownWindows_.remove(registered_);
    registered_ = 0;
}

void RecordPanelWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(rect(), ThemeContext::windowBackground(theme));
    QColor edge = VColor::text.color(theme.palette);
    edge.setAlphaF(0.16);
    painter.setPen(edge);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void RecordPanelWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragOffset_ = event->globalPosition().toPoint() - pos();
    QWidget::mousePressEvent(event);
}

void RecordPanelWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *dragOffset_);
    QWidget::mouseMoveEvent(event);
}

void RecordPanelWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

void RecordPanelWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return hide();
    QWidget::keyPressEvent(event);
}

} // namespace vistrel
