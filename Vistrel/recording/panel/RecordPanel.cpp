#include "Vistrel/recording/panel/RecordPanel.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/recording/panel/PresetPicker.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/capture/MicLevelMonitor.h"
#include "Vistrel/recording/panel/MicMeter.h"
#include "Vistrel/recording/panel/PanelText.h"
#include "Vistrel/recording/panel/ScreenPermissionNotice.h"
#include "Vistrel/recording/panel/ScriptEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int kLabelWidth = 92;
const QColor kWarning(0xE0, 0x7A, 0x10);

VLabel::FontRule uiFont(double pixelSize, QFont::Weight weight = QFont::Normal) {
    return [pixelSize, weight](const ResolvedTheme&) {
        return ThemeFonts::font(ThemeFonts::Family::system, pixelSize, weight);
    };
}

// A filled round dot: red while recording, orange while paused.
class StatusDot : public QWidget {
public:
    explicit StatusDot(QWidget* parent) : QWidget(parent) { setFixedSize(12, 12); }
    void setPaused(bool paused) {
        paused_ = paused;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(paused_ ? kWarning : QColor(0xE5, 0x39, 0x35));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    bool paused_ = false;
};

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: rgba(128, 128, 128, 70);"));
    return line;
}

// A labelled row: the title in the label column, the control stretched after it.
QWidget* row(QWidget* parent, const QString& title, QWidget* control, QBoxLayout** layoutOut = nullptr) {
    auto* holder = new QWidget(parent);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* label = new PanelText(title, 13, VColor::text, holder);
    label->setWordWrap(false);
    label->setFixedWidth(kLabelWidth);
    label->setBuddy(control);
    line->addWidget(label);
    control->setParent(holder);
    line->addWidget(control, 1);
    control->setAccessibleName(title);
    if (layoutOut) *layoutOut = line;
    return holder;
}

// A switch with its title before it, the switch at the row's trailing edge.
VToggle* toggleRow(QWidget* parent, QBoxLayout* column, const QString& title) {
    auto* holder = new QWidget(parent);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(new PanelText(title, 13, VColor::text, holder), 1);
    auto* toggle = new VToggle(title, holder);
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addWidget(holder);
    return toggle;
}

QComboBox* combo(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(12);
    // The interface sans, as the labels beside it: the default font differs between themes' hosts.
    box->setFont(ThemeFonts::font(ThemeFonts::Family::system, 13));
    return box;
}

VButton* smallButton(const QString& text, QWidget* parent, VButton::Kind kind = VButton::Kind::ghost) {
    auto* button = new VButton(text, kind, parent);
    button->setCompact(true);
    return button;
}

void selectData(QComboBox* box, const QVariant& value) {
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

QString shortcut(const RecordPanel::Services& services, HotKeys::Action action) {
    const QString text = services.shortcutLabel ? services.shortcutLabel(action) : QString();
    return text.isEmpty() ? QStringLiteral("—") : text;
}

} // namespace

const std::vector<std::optional<double>>& RecordPanel::takeLimits() {
    static const std::vector<std::optional<double>> limits = {std::nullopt, 60.0, 300.0, 900.0, 1800.0};
    return limits;
}

QString RecordPanel::takeLimitLabel(const std::optional<double>& seconds) {
    if (!seconds) return tr("No limit");
    const int minutes = int(*seconds / 60);
    return tr("%n minutes", nullptr, minutes);
}

RecordPanel::RecordPanel(Services services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), model_(new RecordPanelModel(services_.model, this)),
      micLevel_(new MicLevelMonitor(services_.model.devices, this)) {
    setObjectName(QStringLiteral("recordPanel"));
    setFixedWidth(kWidth);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kRowSpacing);

    notice_ = new ScreenPermissionNotice(services_.relaunch, this);
    stack->addWidget(notice_);
    setup_ = buildSetup();
    stack->addWidget(setup_);
    live_ = buildLive();
    stack->addWidget(live_);

    errorRow_ = new QWidget(this);
    auto* errorLine = new QHBoxLayout(errorRow_);
    errorLine->setContentsMargins(0, 0, 0, 0);
    errorLine->setSpacing(6);
    auto* sign = new PanelText(QStringLiteral("⚠"), 13, VColor::text, errorRow_);
    sign->setFixedColor(kWarning);
    sign->setAlignment(Qt::AlignTop);
    errorLine->addWidget(sign, 0, Qt::AlignTop);
    error_ = new PanelText(QString(), 13, VColor::text, errorRow_);
    error_->setFixedColor(kWarning);
    error_->setObjectName(QStringLiteral("recordPanel.error"));
    errorLine->addWidget(error_, 1);
    stack->addWidget(errorRow_);
    stack->addStretch();

    RecordingController& recorder = model_->recorder();
    connect(model_, &RecordPanelModel::changed, this, &RecordPanel::refresh);
    connect(model_, &RecordPanelModel::windowsChanged, this, &RecordPanel::fillWindows);
    connect(&recorder, &RecordingController::elapsedChanged, this,
            [this] { elapsed_->setText(elapsedText()); });
    // Any change of the take's state ends a microphone test.
    connect(&recorder, &RecordingController::stateChanged, micLevel_, &MicLevelMonitor::stop);
    connect(micLevel_, &MicLevelMonitor::levelChanged, meter_, &MicMeter::setLevel);
    connect(micLevel_, &MicLevelMonitor::activeChanged, this, &RecordPanel::refreshMicRow);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) micLevel_->stop();
    });

    reload();
}

RecordPanel::~RecordPanel() {
    // The running test stops as the monitor goes; its news must not reach a panel half destroyed.
    micLevel_->disconnect(this);
    delete micLevel_;
}

QWidget* RecordPanel::buildSetup() {
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowSpacing);

    const auto noPresets = [] { return std::vector<RecordingPreset>{}; };
    preset_ = new PresetPicker(
        {.presets = services_.presets ? services_.presets : noPresets,
         .defaultID = services_.defaultPresetID ? services_.defaultPresetID : [] { return QString(); },
         .currentID = [this] { return model_->recorder().presetID; },
         .apply = [this](const RecordingPreset& preset) { model_->applyPreset(preset); },
         .makeDefault = services_.makeDefaultPreset ? services_.makeDefaultPreset : [](const QString&) {},
         .chooseImports = services_.choosePresetFiles,
         .importFiles = services_.importPresets
                            ? services_.importPresets
                            : [](const QStringList&) { return std::optional<RecordingPreset>(); },
         .manage = services_.managePresets ? services_.managePresets : [] {}},
        form);
    column->addWidget(preset_);

    if (services_.openHUD) {
        auto* hud = smallButton(tr("Open HUD"), form);
        hud->setFullWidth(true);
        hud->setToolTip(
            tr("Open the floating recorder HUD (%1)").arg(shortcut(services_, HotKeys::Action::showHUD)));
        connect(hud, &QAbstractButton::clicked, this, [this] { services_.openHUD(); });
        column->addWidget(hud);
    }

    QList<VChipGroup::Option> modes;
    for (const RecordPanelModel::Mode mode : model_->availableModes())
        modes.push_back({int(mode), RecordPanelModel::label(mode)});
    modes_ = new VChipGroup(
        modes, int(model_->mode()),
        [](const QVariant& value) {
            return QStringLiteral("recordPanel.mode.") +
                   RecordPanelModel::label(RecordPanelModel::Mode(value.toInt()));
        },
        form);
    modes_->setAccessibleName(tr("Record"));
    connect(modes_, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { model_->setMode(RecordPanelModel::Mode(value.toInt())); });
    column->addWidget(modes_);
    column->addWidget(buildTargetRows());
    column->addWidget(divider(form));

    microphone_ = combo(form);
    connect(microphone_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = microphone_->itemData(index);
        model_->setMicrophone(id.isNull() ? std::nullopt : std::optional<QString>(id.toString()));
        // A running test follows the chosen microphone; "None" ends it.
        if (micLevel_->isActive()) {
            if (id.isNull())
                micLevel_->stop();
            else
                micLevel_->start(id.toString());
        }
    });
    // The test and its notices sit close under the picker they belong to.
    auto* microphoneGroup = new QVBoxLayout;
    microphoneGroup->setSpacing(6);
    microphoneGroup->addWidget(row(form, tr("Microphone"), microphone_));
    column->addLayout(microphoneGroup);

    micRow_ = new QWidget(form);
    auto* micColumn = new QVBoxLayout(micRow_);
    micColumn->setContentsMargins(kLabelWidth + 8, 0, 0, 0);
    micColumn->setSpacing(6);
    micUnavailable_ = new QWidget(micRow_);
    auto* unavailable = new QHBoxLayout(micUnavailable_);
    unavailable->setContentsMargins(0, 0, 0, 0);
    auto* unreachable =
        new PanelText(tr("The microphone can't be reached."), 12, VColor::text, micUnavailable_);
    unreachable->setFixedColor(kWarning);
    unavailable->addWidget(unreachable, 1);
    auto* checkAgain = smallButton(tr("Check again"), micUnavailable_);
    connect(checkAgain, &QAbstractButton::clicked, this, &RecordPanel::refreshMicRow);
    unavailable->addWidget(checkAgain);
    micColumn->addWidget(micUnavailable_);
    micTesting_ = new QWidget(micRow_);
    auto* testing = new QHBoxLayout(micTesting_);
    testing->setContentsMargins(0, 0, 0, 0);
    testing->setSpacing(8);
    meter_ = new MicMeter(micTesting_);
    testing->addWidget(meter_, 1);
    auto* done = smallButton(tr("Done"), micTesting_);
    connect(done, &QAbstractButton::clicked, micLevel_, &MicLevelMonitor::stop);
    testing->addWidget(done);
    micColumn->addWidget(micTesting_);
    auto* test = smallButton(tr("Test mic"), micRow_);
    test->setToolTip(tr("Shows a live level for 15 seconds"));
    connect(test, &QAbstractButton::clicked, this, &RecordPanel::startMicTest);
    testMic_ = test;
    micColumn->addWidget(test, 0, Qt::AlignLeft);
    microphoneGroup->addWidget(micRow_);

    camera_ = combo(form);
    connect(camera_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = camera_->itemData(index);
        model_->setCamera(id.isNull() ? std::nullopt : std::optional<QString>(id.toString()));
    });
    column->addWidget(row(form, tr("Camera"), camera_));

    systemAudio_ = toggleRow(form, column, tr("System audio"));
    connect(systemAudio_, &QAbstractButton::toggled, this, [this](bool on) {
        if (filling_) return;
        model_->recorder().options.systemAudio = on;
    });

    if (!services_.compact) {
        auto* toggle = new VLinkButton(tr("Options"), form);
        toggle->setCheckable(true);
        toggle->setObjectName(QStringLiteral("recordPanel.options"));
        optionsToggle_ = toggle;
        column->addWidget(toggle, 0, Qt::AlignLeft);
        options_ = buildOptions();
        options_->setVisible(false);
        connect(toggle, &QAbstractButton::toggled, this, [this](bool open) {
            optionsToggle_->setText(open ? tr("Options ▾") : tr("Options ▸"));
            options_->setVisible(open);
            adjustSize();
            if (window()) window()->adjustSize();
        });
        toggle->setText(tr("Options ▸"));
        column->addWidget(options_);
    }

    auto* start = new VButton(tr("Start recording"), VButton::Kind::record, form);
    start->setFullWidth(true);
    start->setObjectName(QStringLiteral("recordPanel.start"));
    connect(start, &QAbstractButton::clicked, this, [this] { model_->startRecording(); });
    start_ = start;
    column->addSpacing(4);
    column->addWidget(start);
    column->addSpacing(4);

    // Keys that do nothing here ("—") are not offered.
    const QString toggle = shortcut(services_, HotKeys::Action::toggleRecording);
    const QString pause = shortcut(services_, HotKeys::Action::togglePause);
    const QString none = QStringLiteral("—");
    caption_ = new PanelText(toggle == none && pause == none ? QString()
                             : toggle == none                ? tr("Pause anywhere with %1").arg(pause)
                             : pause == none                 ? tr("Start/stop anywhere with %1").arg(toggle)
                                             : tr("Start/stop anywhere with %1 · pause with %2").arg(toggle, pause),
                             12, VColor::muted, form);
    caption_->setVisible(!caption_->text().isEmpty());
    column->addWidget(caption_);
    return form;
}

QWidget* RecordPanel::buildTargetRows() {
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    display_ = combo(holder);
    connect(display_, &QComboBox::activated, this,
            [this](int index) { model_->chooseDisplay(display_->itemData(index).toUInt()); });
    displayRow_ = row(holder, tr("Display"), display_);
    column->addWidget(displayRow_);

    windowRows_ = new QWidget(holder);
    auto* windowColumn = new QVBoxLayout(windowRows_);
    windowColumn->setContentsMargins(0, 0, 0, 0);
    windowColumn->setSpacing(8);
    window_ = combo(windowRows_);
    connect(window_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = window_->itemData(index);
        model_->chooseWindow(id.isNull() ? std::nullopt : std::optional<std::uint32_t>(id.toUInt()));
    });
    QBoxLayout* windowLine = nullptr;
    QWidget* windowRow = row(windowRows_, tr("Window"), window_, &windowLine);
    auto* refreshWindows = smallButton(QStringLiteral("↻"), windowRow);
    refreshWindows->setToolTip(tr("Refresh the window list"));
    refreshWindows->setAccessibleName(tr("Refresh the window list"));
    refreshWindows->setObjectName(QStringLiteral("recordPanel.refreshWindows"));
    connect(refreshWindows, &QAbstractButton::clicked, model_, &RecordPanelModel::refreshWindows);
    windowLine->addWidget(refreshWindows);
    windowColumn->addWidget(windowRow);
    resize_ = combo(windowRows_);
    for (const QString& choice : WindowPicker::resizeChoices())
        resize_->addItem(choice, choice);
    connect(resize_, &QComboBox::activated, this,
            [this](int index) { model_->setResizeTo(resize_->itemData(index).toString()); });
    windowColumn->addWidget(row(windowRows_, tr("Resize to"), resize_));
    column->addWidget(windowRows_);

    areaRow_ = new QWidget(holder);
    auto* areaLine = new QHBoxLayout(areaRow_);
    areaLine->setContentsMargins(0, 0, 0, 0);
    areaLine->setSpacing(10);
    auto* selectArea = smallButton(tr("Select area…"), areaRow_);
    selectArea->setEnabled(model_->canSelectArea());
    connect(selectArea, &QAbstractButton::clicked, model_, &RecordPanelModel::selectArea);
    areaLine->addWidget(selectArea);
    areaLabel_ = new PanelText(QString(), 13, VColor::muted, areaRow_);
    areaLabel_->setObjectName(QStringLiteral("recordPanel.areaLabel"));
    areaLine->addWidget(areaLabel_, 1);
    column->addWidget(areaRow_);

    phoneRows_ = new QWidget(holder);
    auto* phoneColumn = new QVBoxLayout(phoneRows_);
    phoneColumn->setContentsMargins(0, 0, 0, 0);
    phoneColumn->setSpacing(8);
    phone_ = combo(phoneRows_);
    connect(phone_, &QComboBox::activated, this,
            [this](int index) { model_->choosePhone(phone_->itemData(index).toString()); });
    phoneColumn->addWidget(row(phoneRows_, tr("Device"), phone_));
    phoneHint_ =
        new PanelText(tr("Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears here "
                         "after a few seconds."),
                      13, VColor::muted, phoneRows_);
    phoneColumn->addWidget(phoneHint_);
    auto* refreshPhones = smallButton(tr("Refresh devices"), phoneRows_);
    connect(refreshPhones, &QAbstractButton::clicked, model_, &RecordPanelModel::refreshPhones);
    phoneColumn->addWidget(refreshPhones, 0, Qt::AlignLeft);
    column->addWidget(phoneRows_);
    return holder;
}

QWidget* RecordPanel::buildOptions() {
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("recordPanel.optionsGroup"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    RecordingController& recorder = model_->recorder();

    frameRate_ = combo(group);
    frameRate_->addItem(tr("30 fps"), 30);
    frameRate_->addItem(tr("60 fps"), 60);
    connect(frameRate_, &QComboBox::activated, this, [this, r = &recorder](int index) {
        r->options.frameRate = frameRate_->itemData(index).toInt();
    });
    column->addWidget(row(group, tr("Frame rate"), frameRate_));

    countdown_ = combo(group);
    countdown_->addItem(tr("None"), 0);
    countdown_->addItem(tr("3 seconds"), 3);
    countdown_->addItem(tr("5 seconds"), 5);
    connect(countdown_, &QComboBox::activated, this,
            [this, r = &recorder](int index) { r->countdownSeconds = countdown_->itemData(index).toInt(); });
    column->addWidget(row(group, tr("Countdown"), countdown_));

    limit_ = combo(group);
    for (const std::optional<double>& limit : takeLimits())
        limit_->addItem(takeLimitLabel(limit), limit ? QVariant(*limit) : QVariant());
    connect(limit_, &QComboBox::activated, this, [this, r = &recorder](int index) {
        const QVariant limit = limit_->itemData(index);
        r->takeLimit = limit.isNull() ? std::nullopt : std::optional<double>(limit.toDouble());
    });
    column->addWidget(row(group, tr("Stop after"), limit_));

    const auto toggle = [&](const QString& title, std::function<void(bool)> write) {
        VToggle* control = toggleRow(group, column, title);
        connect(control, &QAbstractButton::toggled, this, [this, write = std::move(write)](bool on) {
            if (!filling_) write(on);
        });
        return control;
    };
    hideIcons_ =
        toggle(tr("Hide desktop icons"), [r = &recorder](bool on) { r->options.hideDesktopIcons = on; });
    hideNotifications_ =
        toggle(tr("Hide notifications"), [r = &recorder](bool on) { r->options.hideNotifications = on; });
    h264_ = toggle(tr("Use H.264 instead of HEVC"), [r = &recorder](bool on) {
        r->options.codec = on ? RecordingWriter::VideoCodec::h264 : RecordingWriter::VideoCodec::hevc;
    });
    if (services_.teleprompter) {
        showTeleprompter_ = toggle(tr("Show teleprompter"), [this, r = &recorder](bool on) {
            r->showTeleprompter = on;
            refresh();
        });
        auto* edit = smallButton(tr("Edit script…"), group);
        connect(edit, &QAbstractButton::clicked, this, &RecordPanel::editScript);
        editScript_ = edit;
        column->addWidget(edit, 0, Qt::AlignLeft);
    }
    return group;
}

QWidget* RecordPanel::buildLive() {
    auto* live = new QWidget(this);
    auto* column = new QVBoxLayout(live);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowSpacing);
    auto* status = new QHBoxLayout;
    status->setSpacing(12);
    auto* dot = new StatusDot(live);
    dot_ = dot;
    status->addWidget(dot, 0, Qt::AlignVCenter);
    status_ = new VLabel(QString(), uiFont(15, QFont::DemiBold), VColor::text, live);
    status_->setObjectName(QStringLiteral("recordPanel.status"));
    status->addWidget(status_, 0, Qt::AlignVCenter);
    status->addStretch();
    elapsed_ = new VLabel(QString(), uiFont(24, QFont::Medium), VColor::text, live);
    elapsed_->setObjectName(QStringLiteral("recordPanel.elapsed"));
    status->addWidget(elapsed_, 0, Qt::AlignVCenter);
    column->addLayout(status);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* pause = new VButton(tr("Pause"), VButton::Kind::ghost, live);
    pause->setFullWidth(true);
    connect(pause, &QAbstractButton::clicked, model_, &RecordPanelModel::pauseOrResume);
    pause_ = pause;
    buttons->addWidget(pause, 1);
    auto* stop = new VButton(tr("Stop"), VButton::Kind::record, live);
    stop->setFullWidth(true);
    connect(stop, &QAbstractButton::clicked, model_, &RecordPanelModel::stop);
    stop_ = stop;
    buttons->addWidget(stop, 1);
    column->addLayout(buttons);
    return live;
}

void RecordPanel::reload() {
    model_->refreshWindows();
    fillPresets();
    fillDisplays();
    fillDevices();
    refresh();
}

void RecordPanel::fillPresets() {
    preset_->showCurrent();
}

void RecordPanel::fillDisplays() {
    const QSignalBlocker block(display_);
    display_->clear();
    for (const ScreenDisplay& display : model_->displays())
        display_->addItem(RecordPanelModel::displayLabel(display), display.id);
}

void RecordPanel::fillWindows() {
    const QSignalBlocker block(window_);
    window_->clear();
    window_->addItem(tr("Choose a window…"), QVariant());
    for (const WindowPicker::Item& item : model_->windows())
        window_->addItem(item.label(), item.id);
    refresh();
}

void RecordPanel::fillDevices() {
    const auto fill = [](QComboBox* box, const std::vector<CaptureDeviceInfo>& devices) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(tr("None"), QVariant());
        for (const CaptureDeviceInfo& device : devices)
            box->addItem(device.name, device.id);
    };
    fill(microphone_, model_->microphones());
    fill(camera_, model_->cameras());
}

void RecordPanel::refresh() {
    const RecordingController& recorder = model_->recorder();
    const RecordingController::State state = recorder.state();
    const bool idle = state.phase == RecordingController::Phase::idle;
    filling_ = true;

    notice_->setVisible(recorder.needsScreenPermission());
    setup_->setVisible(idle);
    live_->setVisible(!idle);
    // Back to the set-up: a recorder without a preset gets the default, and the row shows it.
    if (idle && !wasIdle_) preset_->showCurrent();
    wasIdle_ = idle;
    const std::optional<QString>& error = recorder.lastError();
    errorRow_->setVisible(error.has_value());
    error_->setText(error.value_or(QString()));

    const RecordPanelModel::Mode mode = model_->mode();
    modes_->setSelection(int(mode));
    displayRow_->setVisible(mode == RecordPanelModel::Mode::display);
    windowRows_->setVisible(mode == RecordPanelModel::Mode::window);
    areaRow_->setVisible(mode == RecordPanelModel::Mode::area);
    phoneRows_->setVisible(mode == RecordPanelModel::Mode::phone);
    if (const std::optional<std::uint32_t> shown = model_->shownDisplay()) selectData(display_, *shown);
    const std::optional<std::uint32_t> window = model_->selectedWindow();
    selectData(window_, window ? QVariant(*window) : QVariant());
    selectData(resize_, model_->resizeTo());
    areaLabel_->setText(model_->areaLabel().value_or(QString()));
    {
        const QSignalBlocker block(phone_);
        phone_->clear();
        for (const DeviceScreens::Device& device : model_->phones())
            phone_->addItem(device.name, device.id);
        if (const std::optional<QString>& phone = model_->selectedPhone()) selectData(phone_, *phone);
    }
    const bool noPhones = model_->phones().empty();
    phone_->parentWidget()->setVisible(!noPhones);
    phoneHint_->setVisible(noPhones);

    const CaptureOptions& options = recorder.options;
    selectData(microphone_, options.microphoneID ? QVariant(*options.microphoneID) : QVariant());
    selectData(camera_, options.cameraID ? QVariant(*options.cameraID) : QVariant());
    systemAudio_->setChecked(options.systemAudio);
    if (options_) {
        selectData(frameRate_, options.frameRate);
        selectData(countdown_, recorder.countdownSeconds);
        selectData(limit_, recorder.takeLimit ? QVariant(*recorder.takeLimit) : QVariant());
        hideIcons_->setChecked(options.hideDesktopIcons);
        hideNotifications_->setChecked(options.hideNotifications);
        h264_->setChecked(options.codec == RecordingWriter::VideoCodec::h264);
        if (showTeleprompter_) {
            showTeleprompter_->setChecked(recorder.showTeleprompter);
            editScript_->setVisible(recorder.showTeleprompter);
        }
    }
    start_->setEnabled(model_->canStart());
    refreshMicRow();

    static_cast<StatusDot*>(dot_)->setPaused(state.phase == RecordingController::Phase::paused);
    status_->setText(statusText());
    elapsed_->setText(elapsedText());
    pause_->setText(state.phase == RecordingController::Phase::paused ? tr("Resume") : tr("Pause"));
    pause_->setEnabled(state.phase == RecordingController::Phase::recording ||
                        state.phase == RecordingController::Phase::paused);
    stop_->setEnabled(state.phase != RecordingController::Phase::preparing &&
                       state.phase != RecordingController::Phase::finishing);
    filling_ = false;
    adjustSize();
}

void RecordPanel::refreshMicRow() {
    const bool chosen = model_->recorder().options.microphoneID.has_value();
    micRow_->setVisible(chosen);
    if (!chosen) return;
    const bool testing = micLevel_->isActive();
    const bool reachable = testing || !services_.microphoneAvailable || services_.microphoneAvailable();
    micUnavailable_->setVisible(!reachable);
    micTesting_->setVisible(reachable && testing);
    testMic_->setVisible(reachable && !testing);
}

void RecordPanel::startMicTest() {
    micLevel_->start(model_->recorder().options.microphoneID);
    refreshMicRow();
}

void RecordPanel::editScript() {
    if (!services_.teleprompter) return;
    if (!scriptEditor_) {
        scriptEditor_ = new ScriptEditor(*services_.teleprompter, this);
        scriptEditor_->setWindowModality(Qt::WindowModal);
        scriptEditor_->setAttribute(Qt::WA_DeleteOnClose);
    }
    scriptEditor_->show();
    scriptEditor_->raise();
    scriptEditor_->activateWindow();
}

void RecordPanel::hideEvent(QHideEvent* event) {
    micLevel_->stop();
    QWidget::hideEvent(event);
}

QString RecordPanel::statusText() const {
    return RecordPanelModel::statusText(model_->recorder().state());
}
QString RecordPanel::elapsedText() const {
    return RecordPanelModel::elapsedText(model_->recorder().elapsed());
}
QString RecordPanel::errorText() const {
    return errorRow_->isVisible() ? error_->text() : QString();
}
QString RecordPanel::captionText() const {
    return caption_->text();
}
ScriptEditor* RecordPanel::scriptEditor() const {
    return scriptEditor_.data();
}

} // namespace vistrel
