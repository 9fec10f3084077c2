#include "Vistrel/shell/TrayPanel.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"
#include "Vistrel/hub/RecentRecordings.h"
#include "Vistrel/hub/window/RecentRecordingsList.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/shell/ShellRecorder.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace vistrel {

namespace {

VLabel::FontRule labelFont(double size, QFont::Weight weight = QFont::Normal) {
    return [size, weight](const ResolvedTheme& theme) { return ThemeFonts::labelFont(theme, size, weight); };
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: rgba(128, 128, 128, 70);"));
    return line;
}

} // namespace

TrayPanel::TrayPanel(ShellRecorder& recorder, AppState& state, const QString& hudShortcut, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), recorder_(recorder) {
    setObjectName(QStringLiteral("trayPanel"));
    setWindowTitle(tr("Vistrel Panel"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    status_ = new VLabel(QString(), labelFont(12, QFont::Medium), VColor::muted, this);
    status_->setObjectName(QStringLiteral("tray.timer"));
    column->addWidget(status_);

    auto* header = new QHBoxLayout;
    auto* mark = new VBrandMark(this);
    mark->setFixedSize(20, 20);
    header->addWidget(mark);
    header->addWidget(new VLabel(QStringLiteral("Vistrel"), labelFont(15, QFont::DemiBold), VColor::text, this));
    header->addStretch();
    auto* hud = new VLinkButton(tr("Open HUD"), this);
    hud->setToolTip(tr("Open the recorder HUD (%1)").arg(hudShortcut.isEmpty() ? QStringLiteral("—") : hudShortcut));
    connect(hud, &QAbstractButton::clicked, this, [this] {
        hide();
        emit openHUDRequested();
    });
    hud_ = hud;
    header->addWidget(hud);
    auto* hub = new VLinkButton(tr("Hub"), this);
    hub->setToolTip(tr("Open Vistrel Hub"));
    hub->setAccessibleName(tr("Open Vistrel Hub"));
    connect(hub, &QAbstractButton::clicked, this, [this] {
        hide();
        emit showHubRequested();
    });
    hub_ = hub;
    header->addWidget(hub);
    column->addLayout(header);

    record_ = new VButton(tr("Start Recording"), VButton::Kind::record, this);
    record_->setFullWidth(true);
    connect(record_, &QAbstractButton::clicked, this, [this] { recorder_.toggle(StopMethod::menuBar); });
    column->addWidget(record_);
    stopScript_ = new VLinkButton(tr("Stop script"), this);
    stopScript_->setToolTip(tr("Stop the script and discard its take"));
    connect(stopScript_, &QAbstractButton::clicked, this, [this] {
        if (scripts_) scripts_->cancel();
    });
    column->addWidget(stopScript_);

    // A shot of each kind, taken once the panel has gone. The caption stands above the kinds,
    // which take the panel's whole width.
    auto* shotSection = new QVBoxLayout;
    shotSection->setSpacing(4);
    shotSection->addWidget(new VLabel(tr("Take a shot"), labelFont(12, QFont::Medium), VColor::muted, this));
    auto* shots = new VFlowLayout(10);
    for (const ShotCaptureMode mode : kShotModes) {
        auto* shot = new VLinkButton(CatalogNames::localizedName(mode), this);
        shot->setObjectName(QStringLiteral("tray.shot.") + enumText(mode));
        shot->setToolTip(tr("Take a shot: %1").arg(CatalogNames::localizedName(mode)));
        connect(shot, &QAbstractButton::clicked, this, [this, mode] {
            hide();
            emit shotRequested(mode);
        });
        shots->addWidget(shot);
    }
    shotSection->addLayout(shots);
    column->addLayout(shotSection);

    column->addWidget(divider(this));
    recent_ = new RecentRecordings(this);
    recentList_ = new RecentRecordingsList(*recent_, this);
    connect(recentList_, &RecentRecordingsList::openRequested, this, [this, &state](const QString& package) {
        hide();
        state.openPackage(package);
    });
    connect(recentList_, &RecentRecordingsList::openShotRequested, this, [this](const QString& package) {
        hide();
        emit openShotRequested(package);
    });
    connect(&state, &AppState::libraryVersionChanged, recent_, &RecentRecordings::load);
    recent_->load();
    column->addWidget(recentList_);
    column->addWidget(divider(this));

    auto* footer = new QHBoxLayout;
    auto* settings = new VLinkButton(tr("Settings…"), this);
    connect(settings, &QAbstractButton::clicked, this, [this] {
        hide();
        emit settingsRequested();
    });
    footer->addWidget(settings);
    footer->addStretch();
    auto* quit = new VLinkButton(tr("Quit"), this);
    connect(quit, &QAbstractButton::clicked, this, [this] {
        hide();
        emit quitRequested();
    });
    footer->addWidget(quit);
    column->addLayout(footer);

    connect(&recorder_, &ShellRecorder::stateChanged, this, &TrayPanel::refresh);
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
}

void TrayPanel::setScriptRunner(ScriptRunner* scripts) {
    scripts_ = scripts;
    if (scripts) connect(scripts, &ScriptRunner::runningChanged, this, &TrayPanel::refresh);
    refresh();
}

QAbstractButton* TrayPanel::hudButton() const { return hud_; }
QAbstractButton* TrayPanel::hubButton() const { return hub_; }

void TrayPanel::refresh() {
    using State = ShellRecorder::State;
    switch (recorder_.state()) {
    case State::countdown:
        status_->setText(tr("Starting in %1").arg(recorder_.countdownSeconds()));
        record_->setText(tr("Cancel"));
        break;
    case State::recording:
    case State::paused:
        status_->setText(recorder_.state() == State::paused ? tr("Paused") : tr("Recording"));
        record_->setText(tr("Stop Recording"));
        break;
    case State::preparing:
    case State::finishing:
        status_->setText(tr("Working…"));
        record_->setText(tr("Start Recording"));
        break;
    case State::idle:
        status_->setText(tr("Ready to record"));
        record_->setText(tr("Start Recording"));
        break;
    }
    stopScript_->setVisible(scripts_ && scripts_->running());
    adjustSize();
}

bool TrayPanel::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Links set in the theme's font may wrap onto another line once shown: the panel grows with
    // them rather than squeezing the recent rows under them.
    if (event->type() == QEvent::LayoutRequest && layout() && layout()->hasHeightForWidth())
        if (const int needed = layout()->totalHeightForWidth(width()); needed > height())
            resize(width(), needed);
    return handled;
}

void TrayPanel::popUp(const QRect& anchor) {
    adjustSize();
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    // On Wayland only the compositor knows where a window is, and a pop-up is placed from the
    // window it pops up from: without an anchor the panel goes to that window's corner, which
    // lies on the screen wherever the window is, not to the screen's, which would be off by it.
    if (!anchor.isValid() && QGuiApplication::platformName().startsWith(u"wayland"))
        if (const QWidget* from = QApplication::activeWindow(); from && from != this) area = from->geometry();
    QPoint place = anchor.isValid() ? QPoint(anchor.center().x() - width() / 2, anchor.bottom() + 4)
                                    : QPoint(area.right() - width() - 8, area.top() + 8);
    place.setX(std::clamp(place.x(), area.left(), area.right() - width()));
    if (place.y() + height() > area.bottom()) place.setY(anchor.top() - height() - 4);
    place.setY(std::clamp(place.y(), area.top(), area.bottom() - height()));
    move(place);
    recent_->load();
    show();
    raise();
    activateWindow();
}

} // namespace vistrel
