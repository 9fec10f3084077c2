#include "Vistrel/shell/TrayPanel.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/shell/ShellRecorder.h"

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

TrayPanel::TrayPanel(ShellRecorder& recorder, const QString& hudShortcut, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_recorder(recorder) {
    setObjectName(QStringLiteral("trayPanel"));
    setWindowTitle(tr("Vistrel Panel"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    m_status = new VLabel(QString(), labelFont(12, QFont::Medium), VColor::muted, this);
    m_status->setObjectName(QStringLiteral("tray.timer"));
    column->addWidget(m_status);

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
    m_hud = hud;
    header->addWidget(hud);
    auto* hub = new VLinkButton(tr("Hub"), this);
    hub->setToolTip(tr("Open Vistrel Hub"));
    hub->setAccessibleName(tr("Open Vistrel Hub"));
    connect(hub, &QAbstractButton::clicked, this, [this] {
        hide();
        emit showHubRequested();
    });
    m_hub = hub;
    header->addWidget(hub);
    column->addLayout(header);

    m_record = new VButton(tr("Start Recording"), VButton::Kind::record, this);
    m_record->setFullWidth(true);
    connect(m_record, &QAbstractButton::clicked, this, [this] { m_recorder.toggle(StopMethod::menuBar); });
    column->addWidget(m_record);

    column->addWidget(divider(this));
    column->addWidget(new VLabel(tr("Recent recordings appear here."), labelFont(12), VColor::muted, this));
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

    connect(&m_recorder, &ShellRecorder::stateChanged, this, &TrayPanel::refresh);
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
}

QAbstractButton* TrayPanel::hudButton() const { return m_hud; }
QAbstractButton* TrayPanel::hubButton() const { return m_hub; }

void TrayPanel::refresh() {
    using State = ShellRecorder::State;
    switch (m_recorder.state()) {
    case State::countdown:
        m_status->setText(tr("Starting in %1").arg(m_recorder.countdownSeconds()));
        m_record->setText(tr("Cancel"));
        break;
    case State::recording:
    case State::paused:
        m_status->setText(m_recorder.state() == State::paused ? tr("Paused") : tr("Recording"));
        m_record->setText(tr("Stop Recording"));
        break;
    case State::preparing:
    case State::finishing:
        m_status->setText(tr("Working…"));
        m_record->setText(tr("Start Recording"));
        break;
    case State::idle:
        m_status->setText(tr("Ready to record"));
        m_record->setText(tr("Start Recording"));
        break;
    }
    adjustSize();
}

void TrayPanel::popUp(const QRect& anchor) {
    adjustSize();
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1440, 900);
    QPoint place = anchor.isValid() ? QPoint(anchor.center().x() - width() / 2, anchor.bottom() + 4)
                                    : QPoint(area.right() - width() - 8, area.top() + 8);
    place.setX(std::clamp(place.x(), area.left(), area.right() - width()));
    if (place.y() + height() > area.bottom()) place.setY(anchor.top() - height() - 4);
    place.setY(std::clamp(place.y(), area.top(), area.bottom() - height()));
    move(place);
    show();
    raise();
    activateWindow();
}

} // namespace vistrel
