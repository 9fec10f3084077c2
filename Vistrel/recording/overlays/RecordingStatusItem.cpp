#include "Vistrel/recording/overlays/RecordingStatusItem.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/overlays/TakeCommands.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"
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
    delete menu_;
}

void RecordingStatusItem::install(RecordingController& recorder) {
    recorder_ = &recorder;
    if (item_) return;
    item_ = new QSystemTrayIcon(this);
    connect(item_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) clicked(QGuiApplication::queryKeyboardModifiers());
    });
    // The tray opens the context menu on a right click; it is refreshed just before.
    item_->setContextMenu(menu());
    subscriptions_ << connect(&recorder, &RecordingController::elapsedChanged, this,
                               &RecordingStatusItem::updateTitle)
                    << connect(&recorder, &RecordingController::stateChanged, this,
                               &RecordingStatusItem::updateTitle);
    updateTitle();
    item_->show();
}

void RecordingStatusItem::remove() {
    for (const QMetaObject::Connection& subscription : std::as_const(subscriptions_))
        disconnect(subscription);
    subscriptions_.clear();
    if (!item_) return;
    item_->hide();
    delete item_;
    item_ = nullptr;
}

void RecordingStatusItem::updateTitle() {
    if (!item_ || !recorder_) return;
    paused_ = recorder_->state().phase == Phase::paused;
    time_ = clockText(recorder_->elapsed());
    title_ = (paused_ ? QStringLiteral("❚❚ ") : QStringLiteral("● ")) + time_;
    item_->setIcon(renderIcon(time_, paused_));
    item_->setToolTip(toolTip());
}

QString RecordingStatusItem::hintText() {
    return tr("Click to stop recording · right-click for more");
}

QString RecordingStatusItem::toolTip() const {
    return title_ + u'\n' + hintText();
}

QIcon RecordingStatusItem::icon() const {
    return item_ ? item_->icon() : QIcon();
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

void RecordingStatusItem::setScriptRunner(ScriptRunner* scripts) {
    scripts_ = scripts;
}

QMenu* RecordingStatusItem::menu() {
    if (!menu_) {
        menu_ = new QMenu;
        connect(menu_, &QMenu::aboutToShow, this, &RecordingStatusItem::rebuildMenu);
    }
    rebuildMenu();
    return menu_;
}

void RecordingStatusItem::rebuildMenu() {
    menu_->clear();
    const bool paused = recorder_ && recorder_->state().phase == Phase::paused;
    menu_->addAction(paused ? tr("Resume") : tr("Pause"), this, [this] {
        if (recorder_) TakeCommands::togglePause(*recorder_);
    });
    menu_->addAction(tr("Stop and edit"), this, [this] {
        if (recorder_) TakeCommands::stop(*recorder_, StopMethod::menuBar);
    });
    menu_->addSeparator();
    QAction* restart = menu_->addAction(tr("Restart take"), this, [this] {
        if (recorder_) TakeCommands::restart(*recorder_);
    });
    restart->setEnabled(recorder_ && TakeCommands::canRestart(*recorder_));
    menu_->addAction(tr("Discard take"), this, [this] {
        if (recorder_) TakeCommands::discard(*recorder_);
    });
    if (scripts_ && scripts_->running()) {
        menu_->addSeparator();
        menu_->addAction(tr("Stop script"), this, [this] {
            if (scripts_) scripts_->cancel();
        });
    }
}

void RecordingStatusItem::clicked(Qt::KeyboardModifiers modifiers) {
    if (!recorder_) return;
    if (modifiers & Qt::AltModifier) {
        menu()->popup(QCursor::pos());
        return;
    }
    TakeCommands::stop(*recorder_, StopMethod::menuBar);
}

} // namespace vistrel
