#include "Vistrel/teleprompter/NotesPanelWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeScope.h"
#include "Vistrel/teleprompter/NotesPanelView.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace vistrel {

QRect NotesPanelWindow::defaultFrame(const QRect& available) {
    return QRect(available.center().x() - kDefaultSize.width() / 2, available.top() + kTopGap, kDefaultSize.width(),
                 kDefaultSize.height());
}

QRect NotesPanelWindow::clearOf(const QRect& frame, const QRect& clear) {
    if (!frame.intersects(clear)) return frame;
    return frame.translated(0, clear.bottom() + 1 + kTopGap - frame.top());
}

NotesPanelWindow::NotesPanelWindow(Teleprompter& model, std::shared_ptr<SettingsSuite> settings, Placement placement,
                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      model_(model), settings_(std::move(settings)) {
    setWindowTitle(tr("Notes"));
    setObjectName(QStringLiteral("notes.panel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Each showing makes a new panel; a closed one goes.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(NotesPanelView::kMinimumSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new NotesPanelView(model_, this);
    layout->addWidget(view_);
    ThemeContext::follow(this, ThemeScope::matched);

    const QScreen* screen = QGuiApplication::primaryScreen();
    QRect frame = defaultFrame(screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800));
    if (settings_)
        if (const std::optional<QString> stored = settings_->text(frameKey)) {
            const QStringList parts = stored->split(u',');
            if (parts.size() == 4) {
                const QRect saved(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
                const bool onScreen = QGuiApplication::screenAt(saved.center()) != nullptr;
                if (onScreen && saved.width() >= minimumWidth() && saved.height() >= minimumHeight()) frame = saved;
            }
        }
    // The timer and Stop stay in sight, wherever the panel was left.
    if (placement.keepClear)
        if (const QScreen* at = QGuiApplication::screenAt(frame.center()))
            frame = clearOf(frame, placement.keepClear(at->availableGeometry()));
    setGeometry(frame);
    placed_ = true;
}

void NotesPanelWindow::storeFrame() {
    if (!placed_ || !settings_ || !isVisible()) return;
    const QRect g = geometry();
    settings_->setText(frameKey, QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
}

void NotesPanelWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    storeFrame();
}

void NotesPanelWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    storeFrame();
}

void NotesPanelWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed by its own button: the teleprompter forgets it. Closed by the teleprompter: already forgotten.
    if (model_.panel() == this) model_.hide();
}

} // namespace vistrel
