#include "Vistrel/recording/overlays/RecordingStatusItem.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/overlays/TakeCommands.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

namespace vistrel {

namespace {

using Phase = RecordingController::Phase;

const QColor kRed(255, 59, 48);
const QColor kOrange(255, 149, 0);

} // namespace

RecordingStatusItem::RecordingStatusItem(QObject* parent) : QObject(parent) {}

RecordingStatusItem::~RecordingStatusItem() {
    remove();
    delete m_menu;
}

void RecordingStatusItem::install(RecordingController& recorder) {
    m_recorder = &recorder;
    if (m_item) return;
    m_item = new QSystemTrayIcon(this);
    connect(m_item, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) clicked(QGuiApplication::queryKeyboardModifiers());
    });
    // The tray opens the context menu on a right click; it is refreshed just before.
    m_item->setContextMenu(menu());
    m_subscriptions << connect(&recorder, &RecordingController::elapsedChanged, this,
                               &RecordingStatusItem::updateTitle)
                    << connect(&recorder, &RecordingController::stateChanged, this,
                               &RecordingStatusItem::updateTitle);
    updateTitle();
    m_item->show();
}

void RecordingStatusItem::remove() {
    for (const QMetaObject::Connection& subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
    if (!m_item) return;
    m_item->hide();
    delete m_item;
    m_item = nullptr;
}

void RecordingStatusItem::updateTitle() {
    if (!m_item || !m_recorder) return;
    m_paused = m_recorder->state().phase == Phase::paused;
    m_time = clockText(m_recorder->elapsed());
    m_title = (m_paused ? QStringLiteral("❚❚ ") : QStringLiteral("● ")) + m_time;
    m_item->setIcon(renderIcon(m_time, m_paused));
    m_item->setToolTip(toolTip());
}

QString RecordingStatusItem::toolTip() const {
    return m_title + u'\n' + hintText;
}

QIcon RecordingStatusItem::icon() const {
    return m_item ? m_item->icon() : QIcon();
}

QIcon RecordingStatusItem::renderIcon(const QString& time, bool paused) {
    // Trays scale the icon to their height: the mark on top, the time filling the width below.
    constexpr int side = 64;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF mark(side / 2.0 - 13, 3, 26, 26);
    if (paused) {
        SymbolRegistry::paint(painter, mark, QStringLiteral("pause.fill"), kOrange);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kRed);
        painter.drawEllipse(mark.adjusted(2, 2, -2, -2));
    }
    QFont font = ThemeFonts::font(ThemeFonts::Family::condensed, 26, QFont::Bold);
    const double width = QFontMetricsF(font).horizontalAdvance(time);
    if (width > side - 2) font.setPixelSize(std::max(10, int(font.pixelSize() * (side - 2) / width)));
    painter.setFont(font);
    // A dark edge keeps the white digits readable on light and dark trays.
    const QRectF text(0, 32, side, 30);
    painter.setPen(QColor(0, 0, 0, 170));
    for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter.drawText(text.translated(offset), Qt::AlignCenter, time);
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignCenter, time);
    painter.end();
    return QIcon(pixmap);
}

QMenu* RecordingStatusItem::menu() {
    if (!m_menu) {
        m_menu = new QMenu;
        connect(m_menu, &QMenu::aboutToShow, this, &RecordingStatusItem::rebuildMenu);
    }
    rebuildMenu();
    return m_menu;
}

void RecordingStatusItem::rebuildMenu() {
    m_menu->clear();
    const bool paused = m_recorder && m_recorder->state().phase == Phase::paused;
    m_menu->addAction(paused ? QStringLiteral("Resume") : QStringLiteral("Pause"), this, [this] {
        if (m_recorder) TakeCommands::togglePause(*m_recorder);
    });
    m_menu->addAction(QStringLiteral("Stop and edit"), this, [this] {
        if (m_recorder) TakeCommands::stop(*m_recorder, StopMethod::menuBar);
    });
    m_menu->addSeparator();
    QAction* restart = m_menu->addAction(QStringLiteral("Restart take"), this, [this] {
        if (m_recorder) TakeCommands::restart(*m_recorder);
    });
    restart->setEnabled(m_recorder && TakeCommands::canRestart(*m_recorder));
    m_menu->addAction(QStringLiteral("Discard take"), this, [this] {
        if (m_recorder) TakeCommands::discard(*m_recorder);
    });
}

void RecordingStatusItem::clicked(Qt::KeyboardModifiers modifiers) {
    if (!m_recorder) return;
    if (modifiers & Qt::AltModifier) {
        menu()->popup(QCursor::pos());
        return;
    }
    TakeCommands::stop(*m_recorder, StopMethod::menuBar);
}

} // namespace vistrel
