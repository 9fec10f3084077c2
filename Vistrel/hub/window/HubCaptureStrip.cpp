#include "Vistrel/hub/window/HubCaptureStrip.h"

#include "Vistrel/design/controls/ShowWithWindow.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubArt.h"
#include "Vistrel/hub/window/MicBars.h"
#include "Vistrel/hub/window/ShotCaptureStrip.h"
#include "Vistrel/support/ReadOrEmpty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace vistrel {

namespace {

using Source = HubCapture::Source;
constexpr Source kSources[] = {Source::display, Source::window, Source::area, Source::phone};

QString identifier(Source source) {
    switch (source) {
    case Source::display:
        return QStringLiteral("hub.capture.display");
    case Source::window:
        return QStringLiteral("hub.capture.window");
    case Source::area:
        return QStringLiteral("hub.capture.area");
    case Source::phone:
        return QStringLiteral("hub.capture.iphone");
    }
    return {};
}

} // namespace

QString HubCaptureStrip::title(Source source) {
    switch (source) {
    case Source::display:
        return tr("Display");
    case Source::window:
        return tr("Window");
    case Source::area:
        return tr("Area");
    case Source::phone:
        return tr("iPhone");
    }
    return {};
}

HubCaptureStrip::HubCaptureStrip(HubModel& hub, std::function<void()> showNotes, QWidget* parent)
    : QWidget(parent), hub_(hub), capture_(*hub.capture()) {
    setObjectName(QStringLiteral("hub.capture"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    VSectionHeader::Action notes;
    if (showNotes) notes = {tr("Notes and teleprompter"), std::move(showNotes), QStringLiteral("hub.notes")};
    if (capture_.canRecordGIF()) {
        recordGIF_ = new VButton(tr("Record GIF"),
                                 {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("film.stack")});
        recordGIF_->setObjectName(QStringLiteral("hub.recordGIF"));
        recordGIF_->setToolTip(tr("Record an area for up to 30 seconds and copy it as a GIF"));
        connect(recordGIF_, &QAbstractButton::clicked, this, [this] { capture_.recordGIF(); });
    }
    // The photo/video switch and the GIF button share the header's end.
    QWidget* trailing = recordGIF_;
    if (capture_.canTakeShots()) {
        trailing = new QWidget(this);
        auto* end = new QHBoxLayout(trailing);
        end->setContentsMargins(0, 0, 0, 0);
        end->setSpacing(4);
        video_ = new VButton(tr("Video"), {.kind = VButton::Kind::ghost,
                                           .size = VButton::Size::compact,
                                           .symbol = QStringLiteral("record.circle")});
        video_->setObjectName(QStringLiteral("hub.capture.mode.video"));
        video_->setToolTip(tr("Video records the screen"));
        photo_ = new VButton(tr("Photo"), {.kind = VButton::Kind::ghost,
                                           .size = VButton::Size::compact,
                                           .symbol = QStringLiteral("camera.fill")});
        photo_->setObjectName(QStringLiteral("hub.capture.mode.photo"));
        photo_->setToolTip(tr("Photo takes shots: click a source to take it"));
        connect(video_, &QAbstractButton::clicked, this, [this] { capture_.setPhotoMode(false); });
        connect(photo_, &QAbstractButton::clicked, this, [this] { capture_.setPhotoMode(true); });
        end->addWidget(video_);
        end->addWidget(photo_);
        if (recordGIF_) end->addWidget(recordGIF_);
    }
    header_ = new VSectionHeader(tr("Capture"), tr("Used by the next recording"), notes, trailing, this);
    column->addWidget(header_);

    sourceRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(sourceRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (const Source source : kSources)
        row->addWidget(makeSourceCard(source), 1);
    devicesCard_ = makeDevicesCard();
    row->addWidget(devicesCard_);
    column->addWidget(sourceRow_);
    if (capture_.canTakeShots()) {
        shotStrip_ = new ShotCaptureStrip(capture_, hub_.presets(), this);
        column->addWidget(shotStrip_);
    }

    connect(&capture_, &HubCapture::changed, this, &HubCaptureStrip::refresh);
    connect(&capture_.recorder(), &RecordingController::stateChanged, this, &HubCaptureStrip::refresh);
    refresh();
}

VCardButton* HubCaptureStrip::makeSourceCard(Source source) {
    auto* card = new VCardButton(this);
    card->setObjectName(identifier(source));
    card->setToolTip(tr("%1 (key %2)").arg(title(source)).arg(int(source)));
    card->setAccessibleDescription(source == Source::display
                                       ? tr("Records a display. Press again to switch displays")
                                       : tr("Chooses what to record"));
    const auto texts = fillCard(
        card,
        [source](QPainter& painter, const QRectF& rect, const QWidget* themed) {
            HubArt::paintSource(painter, rect, source, ThemeContext::of(themed));
        },
        title(source), QString::number(int(source)));
    connect(card, &QAbstractButton::clicked, this, [this, source] { capture_.use(source); });
    // A system that cannot record attached devices shows no card for them.
    if (source == Source::phone) setShownWithWindow(*card, capture_.phonesAvailable());
    // Nor a card for a window where the desktop lets no app pick one (Wayland).
    if (source == Source::window) setShownWithWindow(*card, capture_.windowsAvailable());
    sources_[source] = card;
    sourceTexts_[source] = texts;
    return card;
}

std::pair<VLabel*, VLabel*>
HubCaptureStrip::fillCard(VCardButton* card,
                          std::function<void(QPainter&, const QRectF&, const QWidget*)> art,
                          const QString& title, const QString& keyLine) {
    card->setRadius(12);
    auto* column = new QVBoxLayout(card);
    const int padding = ThemeMetrics::densityScaled(this, 10);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    column->setContentsMargins(padding, padding, padding + shadow, padding + shadow);
    column->setSpacing(8);
    auto* picture = new VThemedPreview(std::move(art), card);
    picture->setFixedHeight(64);
    picture->setMinimumWidth(60);
    column->addWidget(picture);
    auto* texts = new QHBoxLayout;
    texts->setSpacing(4);
    auto* name = new VLabel(title, {.size = 13, .weight = QFont::DemiBold}, card);
    texts->addWidget(name);
    auto* detail =
        new VLabel(QString(), {.size = 11, .color = VColor::faint, .family = ThemeFonts::Family::mono}, card);
    detail->setObjectName(QStringLiteral("hub.capture.detail"));
    detail->setAlignment(Qt::AlignRight);
    // The detail takes what the title leaves and gives way first.
    detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(detail, 1, Qt::AlignBaseline);
    column->addLayout(texts);
    column->addWidget(
        new VLabel(keyLine, {.size = 11, .color = VColor::gold, .family = ThemeFonts::Family::mono}, card));
    column->addStretch(1);
    return {name, detail};
}

void HubCaptureStrip::showDeviceName(VButton* button, const QString& name, int room) {
    // A long device name ("Monitor of Built-in Audio Analog Stereo") is cut to the room its row
    // has, the whole name in the tooltip, rather than pushing the switch out of the card.
    button->setText(name);
    button->setToolTip(QString());
    QString shown = name;
    while (button->sizeHint().width() > room && shown.size() > 1) {
        shown.chop(1);
        button->setText(shown.trimmed() + QChar(0x2026));
    }
    if (shown != name) button->setToolTip(name);
}

QWidget* HubCaptureStrip::deviceRow(const QString& symbol, QWidget* title, VLabel* subtitle,
                                    QWidget* trailing) {
    // The controls sit beside the title; the subtitle runs below both, so it has the width.
    auto* holder = new QWidget(this);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kRowSpacing);
    grid->setVerticalSpacing(1);
    auto* icon = new SymbolView(symbol, 16, VColor::muted, holder);
    icon->setFixedWidth(kRowIconWidth);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(title, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(trailing, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(subtitle, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    return holder;
}

QWidget* HubCaptureStrip::makeDevicesCard() {
    auto* card = new VCard(VCardLook{.radius = 12}, this);
    card->setObjectName(QStringLiteral("hub.devices"));
    card->setFixedWidth(kDevicesWidth);
    auto* column = new QVBoxLayout(card);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    column->setContentsMargins(kDevicesPadding, 10, kDevicesPadding + shadow, 10 + shadow);
    column->setSpacing(8);
    const VButton::Options menuLook{
        .kind = VButton::Kind::ghost, .size = VButton::Size::panel, .indicator = VButton::Indicator::menu};

    microphoneMenu_ = new VButton(QString(), menuLook, card);
    microphoneMenu_->setObjectName(QStringLiteral("hub.mic.menu"));
    connect(microphoneMenu_, &QAbstractButton::clicked, this,
            [this] { popUpDevices(CaptureKind::microphone); });
    microphone_ = new VToggle(tr("Microphone"), card);
    microphone_->setObjectName(QStringLiteral("hub.toggle.mic"));
    connect(microphone_, &QAbstractButton::clicked, this, [this](bool on) {
        capture_.setMicrophone(on ? HubCapture::Switch::on : HubCapture::Switch::off);
    });
    auto* micTrailing = new QWidget(card);
    microphoneTrailing_ = micTrailing;
    auto* micRow = new QHBoxLayout(micTrailing);
    micRow->setContentsMargins(0, 0, 0, 0);
    micRow->setSpacing(8);
    bars_ = new MicBars(capture_.meter(), micTrailing);
    micRow->addWidget(bars_);
    micRow->addWidget(microphone_);
    column->addWidget(deviceRow(
        QStringLiteral("mic"), microphoneMenu_,
        new VLabel(tr("Clean up and level voice after recording"),
                   {.size = 11.5, .color = VColor::faint, .overflow = VLabel::Overflow::wrap}, card),
        micTrailing));

    cameraMenu_ = new VButton(QString(), menuLook, card);
    cameraMenu_->setObjectName(QStringLiteral("hub.camera.menu"));
    connect(cameraMenu_, &QAbstractButton::clicked, this, [this] { popUpDevices(CaptureKind::camera); });
    camera_ = new VToggle(tr("Camera"), card);
    camera_->setObjectName(QStringLiteral("hub.toggle.camera"));
    connect(camera_, &QAbstractButton::clicked, this,
            [this](bool on) { capture_.setCamera(on ? HubCapture::Switch::on : HubCapture::Switch::off); });
    cameraSubtitle_ = new VLabel(QString(), {.size = 11.5, .color = VColor::faint}, card);
    column->addWidget(deviceRow(QStringLiteral("camera"), cameraMenu_, cameraSubtitle_, camera_));

    systemAudio_ = new VToggle(tr("System audio"), card);
    systemAudio_->setObjectName(QStringLiteral("hub.toggle.systemAudio"));
    connect(systemAudio_, &QAbstractButton::clicked, this, [this](bool on) {
        RecordingController& recorder = capture_.recorder();
        recorder.options.systemAudio = on;
        recorder.saveOptions();
        refresh();
    });
    column->addWidget(deviceRow(
        QStringLiteral("speaker.wave.2"),
        new VLabel(tr("System audio"), {.size = 13, .weight = QFont::Medium}, card),
        new VLabel(tr("Apps and alerts"), {.size = 11.5, .color = VColor::faint}, card), systemAudio_));
    column->addStretch(1);
    return card;
}

void HubCaptureStrip::popUpDevices(CaptureKind kind) {
    RecordingController& recorder = capture_.recorder();
    const std::optional<QString>& chosen =
        kind == CaptureKind::microphone ? recorder.options.microphoneID : recorder.options.cameraID;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(kind == CaptureKind::microphone ? QStringLiteral("hub.mic.devices")
                                                        : QStringLiteral("hub.camera.devices"));
    for (const CaptureDeviceInfo& device : capture_.devices(kind)) {
        QAction* item = menu->addAction(device.name);
        item->setCheckable(true);
        item->setChecked(chosen == device.id);
        const QString id = device.id;
        connect(item, &QAction::triggered, this, [this, kind, id] {
            RecordingController& recorder = capture_.recorder();
            if (kind == CaptureKind::microphone)
                recorder.chooseMicrophone(id);
            else
                recorder.options.cameraID = id;
            recorder.saveOptions();
            emit capture_.changed();
            capture_.updateMeter();
        });
    }
    QAbstractButton* anchor = kind == CaptureKind::microphone ? microphoneMenu_ : cameraMenu_;
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

void HubCaptureStrip::refresh() {
    const Source current = capture_.source();
    if (recordGIF_) recordGIF_->setEnabled(capture_.isIdle());
    const bool photo = capture_.photoMode();
    if (video_) {
        video_->setKind(photo ? VButton::Kind::ghost : VButton::Kind::primary);
        photo_->setKind(photo ? VButton::Kind::primary : VButton::Kind::ghost);
        video_->setEnabled(capture_.isIdle());
        photo_->setEnabled(capture_.isIdle());
        if (auto* subtitle = header_->findChild<VLabel*>(QStringLiteral("section.subtitle")))
            subtitle->setText(photo ? tr("Choose what to capture, then take the shot")
                                    : tr("Used by the next recording"));
        // The sources and devices belong to recordings; shots have a strip of their own.
        setShownWithWindow(*sourceRow_, !photo);
        setShownWithWindow(*shotStrip_, photo);
    }
    for (const Source source : kSources) {
        sources_[source]->setSelected(source == current);
        const auto& [name, detail] = sourceTexts_[source];
        name->setText(source == Source::display ? capture_.displayLabel() : title(source));
        detail->setText(capture_.sourceDetail(source));
        sources_[source]->setAccessibleName(name->text());
    }
    const CaptureOptions& options = capture_.recorder().options;
    // The title's room in a device row: the card's inside less the symbol, the gaps and the controls.
    const int rowRoom = kDevicesWidth - 2 * kDevicesPadding - VCard::shadowRoom(ThemeContext::of(this)) -
                        kRowIconWidth - 2 * kRowSpacing;
    // Each label asks the sound server or the cameras for their devices: once a refresh.
    const QString microphone = capture_.microphoneLabel();
    showDeviceName(microphoneMenu_, microphone, rowRoom - microphoneTrailing_->sizeHint().width());
    microphoneMenu_->setAccessibleName(tr("Microphone: %1").arg(microphone));
    const QString camera = capture_.cameraLabel();
    showDeviceName(cameraMenu_, camera, rowRoom - camera_->sizeHint().width());
    cameraMenu_->setAccessibleName(tr("Camera: %1").arg(camera));
    microphone_->setChecked(options.microphoneID.has_value());
    camera_->setChecked(options.cameraID.has_value());
    systemAudio_->setChecked(options.systemAudio);
    cameraSubtitle_->setText(options.cameraID ? tr("Shown as the look's camera")
                                              : tr("Off for the next take"));
}

} // namespace vistrel
