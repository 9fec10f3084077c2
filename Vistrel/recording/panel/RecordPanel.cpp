#include "Vistrel/recording/panel/RecordPanel.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/controls/VButton.h"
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
        m_paused = paused;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_paused ? kWarning : QColor(0xE5, 0x39, 0x35));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    bool m_paused = false;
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
    return minutes == 1 ? tr("1 minute") : tr("%1 minutes").arg(minutes);
}

RecordPanel::RecordPanel(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_model(new RecordPanelModel(m_services.model, this)),
      m_micLevel(new MicLevelMonitor(m_services.model.devices, this)) {
    setObjectName(QStringLiteral("recordPanel"));
    setFixedWidth(kWidth);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(kRowSpacing);

    m_notice = new ScreenPermissionNotice(m_services.relaunch, this);
    stack->addWidget(m_notice);
    m_setup = buildSetup();
    stack->addWidget(m_setup);
    m_live = buildLive();
    stack->addWidget(m_live);

    m_errorRow = new QWidget(this);
    auto* errorLine = new QHBoxLayout(m_errorRow);
    errorLine->setContentsMargins(0, 0, 0, 0);
    errorLine->setSpacing(6);
    auto* sign = new PanelText(QStringLiteral("⚠"), 13, VColor::text, m_errorRow);
    sign->setFixedColor(kWarning);
    sign->setAlignment(Qt::AlignTop);
    errorLine->addWidget(sign, 0, Qt::AlignTop);
    m_error = new PanelText(QString(), 13, VColor::text, m_errorRow);
    m_error->setFixedColor(kWarning);
    m_error->setObjectName(QStringLiteral("recordPanel.error"));
    errorLine->addWidget(m_error, 1);
    stack->addWidget(m_errorRow);
    stack->addStretch();

    RecordingController& recorder = m_model->recorder();
    connect(m_model, &RecordPanelModel::changed, this, &RecordPanel::refresh);
    connect(m_model, &RecordPanelModel::windowsChanged, this, &RecordPanel::fillWindows);
    connect(&recorder, &RecordingController::elapsedChanged, this,
            [this] { m_elapsed->setText(elapsedText()); });
    // Any change of the take's state ends a microphone test.
    connect(&recorder, &RecordingController::stateChanged, m_micLevel, &MicLevelMonitor::stop);
    connect(m_micLevel, &MicLevelMonitor::levelChanged, m_meter, &MicMeter::setLevel);
    connect(m_micLevel, &MicLevelMonitor::activeChanged, this, &RecordPanel::refreshMicRow);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) m_micLevel->stop();
    });

    reload();
}

RecordPanel::~RecordPanel() {
    // The running test stops as the monitor goes; its news must not reach a panel half destroyed.
    m_micLevel->disconnect(this);
    delete m_micLevel;
}

QWidget* RecordPanel::buildSetup() {
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRowSpacing);

    m_preset = combo(form);
    connect(m_preset, &QComboBox::activated, this, [this](int index) {
        if (!m_services.presets) return;
        const QString id = m_preset->itemData(index).toString();
        for (const RecordingPreset& preset : m_services.presets())
            if (preset.id == id) return m_model->applyPreset(preset);
    });
    column->addWidget(row(form, tr("Preset"), m_preset));

    if (m_services.openHUD) {
        auto* hud = smallButton(tr("Open HUD"), form);
        hud->setFullWidth(true);
        hud->setToolTip(
            tr("Open the floating recorder HUD (%1)").arg(shortcut(m_services, HotKeys::Action::showHUD)));
        connect(hud, &QAbstractButton::clicked, this, [this] { m_services.openHUD(); });
        column->addWidget(hud);
    }

    QList<VChipGroup::Option> modes;
    for (const RecordPanelModel::Mode mode : RecordPanelModel::allModes)
        modes.push_back({int(mode), RecordPanelModel::label(mode)});
    m_modes = new VChipGroup(
        modes, int(m_model->mode()),
        [](const QVariant& value) {
            return QStringLiteral("recordPanel.mode.") +
                   RecordPanelModel::label(RecordPanelModel::Mode(value.toInt()));
        },
        form);
    m_modes->setAccessibleName(tr("Record"));
    connect(m_modes, &VChipGroup::selectionChanged, this,
            [this](const QVariant& value) { m_model->setMode(RecordPanelModel::Mode(value.toInt())); });
    column->addWidget(m_modes);
    column->addWidget(buildTargetRows());
    column->addWidget(divider(form));

    m_microphone = combo(form);
    connect(m_microphone, &QComboBox::activated, this, [this](int index) {
        const QVariant id = m_microphone->itemData(index);
        m_model->setMicrophone(id.isNull() ? std::nullopt : std::optional<QString>(id.toString()));
        // A running test follows the chosen microphone; "None" ends it.
        if (m_micLevel->isActive()) {
            if (id.isNull())
                m_micLevel->stop();
            else
                m_micLevel->start(id.toString());
        }
    });
    // The test and its notices sit close under the picker they belong to.
    auto* microphoneGroup = new QVBoxLayout;
    microphoneGroup->setSpacing(6);
    microphoneGroup->addWidget(row(form, tr("Microphone"), m_microphone));
    column->addLayout(microphoneGroup);

    m_micRow = new QWidget(form);
    auto* micColumn = new QVBoxLayout(m_micRow);
    micColumn->setContentsMargins(kLabelWidth + 8, 0, 0, 0);
    micColumn->setSpacing(6);
    m_micUnavailable = new QWidget(m_micRow);
    auto* unavailable = new QHBoxLayout(m_micUnavailable);
    unavailable->setContentsMargins(0, 0, 0, 0);
    auto* unreachable =
        new PanelText(tr("The microphone can't be reached."), 12, VColor::text, m_micUnavailable);
    unreachable->setFixedColor(kWarning);
    unavailable->addWidget(unreachable, 1);
    auto* checkAgain = smallButton(tr("Check again"), m_micUnavailable);
    connect(checkAgain, &QAbstractButton::clicked, this, &RecordPanel::refreshMicRow);
    unavailable->addWidget(checkAgain);
    micColumn->addWidget(m_micUnavailable);
    m_micTesting = new QWidget(m_micRow);
    auto* testing = new QHBoxLayout(m_micTesting);
    testing->setContentsMargins(0, 0, 0, 0);
    testing->setSpacing(8);
    m_meter = new MicMeter(m_micTesting);
    testing->addWidget(m_meter, 1);
    auto* done = smallButton(tr("Done"), m_micTesting);
    connect(done, &QAbstractButton::clicked, m_micLevel, &MicLevelMonitor::stop);
    testing->addWidget(done);
    micColumn->addWidget(m_micTesting);
    auto* test = smallButton(tr("Test mic"), m_micRow);
    test->setToolTip(tr("Shows a live level for 15 seconds"));
    connect(test, &QAbstractButton::clicked, this, &RecordPanel::startMicTest);
    m_testMic = test;
    micColumn->addWidget(test, 0, Qt::AlignLeft);
    microphoneGroup->addWidget(m_micRow);

    m_camera = combo(form);
    connect(m_camera, &QComboBox::activated, this, [this](int index) {
        const QVariant id = m_camera->itemData(index);
        m_model->setCamera(id.isNull() ? std::nullopt : std::optional<QString>(id.toString()));
    });
    column->addWidget(row(form, tr("Camera"), m_camera));

    m_systemAudio = toggleRow(form, column, tr("System audio"));
    connect(m_systemAudio, &QAbstractButton::toggled, this, [this](bool on) {
        if (m_filling) return;
        m_model->recorder().options.systemAudio = on;
    });

    if (!m_services.compact) {
        auto* toggle = new VLinkButton(tr("Options"), form);
        toggle->setCheckable(true);
        toggle->setObjectName(QStringLiteral("recordPanel.options"));
        m_optionsToggle = toggle;
        column->addWidget(toggle, 0, Qt::AlignLeft);
        m_options = buildOptions();
        m_options->setVisible(false);
        connect(toggle, &QAbstractButton::toggled, this, [this](bool open) {
            m_optionsToggle->setText(open ? tr("Options ▾") : tr("Options ▸"));
            m_options->setVisible(open);
            adjustSize();
            if (window()) window()->adjustSize();
        });
        toggle->setText(tr("Options ▸"));
        column->addWidget(m_options);
    }

    auto* start = new VButton(tr("Start recording"), VButton::Kind::record, form);
    start->setFullWidth(true);
    start->setObjectName(QStringLiteral("recordPanel.start"));
    connect(start, &QAbstractButton::clicked, this, [this] { m_model->startRecording(); });
    m_start = start;
    column->addSpacing(4);
    column->addWidget(start);
    column->addSpacing(4);

    m_caption = new PanelText(tr("Start/stop anywhere with %1 · pause with %2")
                                  .arg(shortcut(m_services, HotKeys::Action::toggleRecording),
                                       shortcut(m_services, HotKeys::Action::togglePause)),
                              12, VColor::muted, form);
    column->addWidget(m_caption);
    return form;
}

QWidget* RecordPanel::buildTargetRows() {
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_display = combo(holder);
    connect(m_display, &QComboBox::activated, this,
            [this](int index) { m_model->chooseDisplay(m_display->itemData(index).toUInt()); });
    m_displayRow = row(holder, tr("Display"), m_display);
    column->addWidget(m_displayRow);

    m_windowRows = new QWidget(holder);
    auto* windowColumn = new QVBoxLayout(m_windowRows);
    windowColumn->setContentsMargins(0, 0, 0, 0);
    windowColumn->setSpacing(8);
    m_window = combo(m_windowRows);
    connect(m_window, &QComboBox::activated, this, [this](int index) {
        const QVariant id = m_window->itemData(index);
        m_model->chooseWindow(id.isNull() ? std::nullopt : std::optional<std::uint32_t>(id.toUInt()));
    });
    QBoxLayout* windowLine = nullptr;
    QWidget* windowRow = row(m_windowRows, tr("Window"), m_window, &windowLine);
    auto* refreshWindows = smallButton(QStringLiteral("↻"), windowRow);
    refreshWindows->setToolTip(tr("Refresh the window list"));
    refreshWindows->setAccessibleName(tr("Refresh the window list"));
    refreshWindows->setObjectName(QStringLiteral("recordPanel.refreshWindows"));
    connect(refreshWindows, &QAbstractButton::clicked, m_model, &RecordPanelModel::refreshWindows);
    windowLine->addWidget(refreshWindows);
    windowColumn->addWidget(windowRow);
    m_resize = combo(m_windowRows);
    for (const QString& choice : WindowPicker::resizeChoices())
        m_resize->addItem(choice, choice);
    connect(m_resize, &QComboBox::activated, this,
            [this](int index) { m_model->setResizeTo(m_resize->itemData(index).toString()); });
    windowColumn->addWidget(row(m_windowRows, tr("Resize to"), m_resize));
    column->addWidget(m_windowRows);

    m_areaRow = new QWidget(holder);
    auto* areaLine = new QHBoxLayout(m_areaRow);
    areaLine->setContentsMargins(0, 0, 0, 0);
    areaLine->setSpacing(10);
    auto* selectArea = smallButton(tr("Select area…"), m_areaRow);
    selectArea->setEnabled(m_model->canSelectArea());
    connect(selectArea, &QAbstractButton::clicked, m_model, &RecordPanelModel::selectArea);
    areaLine->addWidget(selectArea);
    m_areaLabel = new PanelText(QString(), 13, VColor::muted, m_areaRow);
    m_areaLabel->setObjectName(QStringLiteral("recordPanel.areaLabel"));
    areaLine->addWidget(m_areaLabel, 1);
    column->addWidget(m_areaRow);

    m_phoneRows = new QWidget(holder);
    auto* phoneColumn = new QVBoxLayout(m_phoneRows);
    phoneColumn->setContentsMargins(0, 0, 0, 0);
    phoneColumn->setSpacing(8);
    m_phone = combo(m_phoneRows);
    connect(m_phone, &QComboBox::activated, this,
            [this](int index) { m_model->choosePhone(m_phone->itemData(index).toString()); });
    phoneColumn->addWidget(row(m_phoneRows, tr("Device"), m_phone));
    m_phoneHint =
        new PanelText(tr("Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears here "
                         "after a few seconds."),
                      13, VColor::muted, m_phoneRows);
    phoneColumn->addWidget(m_phoneHint);
    auto* refreshPhones = smallButton(tr("Refresh devices"), m_phoneRows);
    connect(refreshPhones, &QAbstractButton::clicked, m_model, &RecordPanelModel::refreshPhones);
    phoneColumn->addWidget(refreshPhones, 0, Qt::AlignLeft);
    column->addWidget(m_phoneRows);
    return holder;
}

QWidget* RecordPanel::buildOptions() {
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("recordPanel.optionsGroup"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    RecordingController& recorder = m_model->recorder();

    m_frameRate = combo(group);
    m_frameRate->addItem(tr("30 fps"), 30);
    m_frameRate->addItem(tr("60 fps"), 60);
    connect(m_frameRate, &QComboBox::activated, this, [this, r = &recorder](int index) {
        r->options.frameRate = m_frameRate->itemData(index).toInt();
    });
    column->addWidget(row(group, tr("Frame rate"), m_frameRate));

    m_countdown = combo(group);
    m_countdown->addItem(tr("None"), 0);
    m_countdown->addItem(tr("3 seconds"), 3);
    m_countdown->addItem(tr("5 seconds"), 5);
    connect(m_countdown, &QComboBox::activated, this,
            [this, r = &recorder](int index) { r->countdownSeconds = m_countdown->itemData(index).toInt(); });
    column->addWidget(row(group, tr("Countdown"), m_countdown));

    m_limit = combo(group);
    for (const std::optional<double>& limit : takeLimits())
        m_limit->addItem(takeLimitLabel(limit), limit ? QVariant(*limit) : QVariant());
    connect(m_limit, &QComboBox::activated, this, [this, r = &recorder](int index) {
        const QVariant limit = m_limit->itemData(index);
        r->takeLimit = limit.isNull() ? std::nullopt : std::optional<double>(limit.toDouble());
    });
    column->addWidget(row(group, tr("Stop after"), m_limit));

    const auto toggle = [&](const QString& title, std::function<void(bool)> write) {
        VToggle* control = toggleRow(group, column, title);
        connect(control, &QAbstractButton::toggled, this, [this, write = std::move(write)](bool on) {
            if (!m_filling) write(on);
        });
        return control;
    };
    m_hideIcons =
        toggle(tr("Hide desktop icons"), [r = &recorder](bool on) { r->options.hideDesktopIcons = on; });
    m_hideNotifications =
        toggle(tr("Hide notifications"), [r = &recorder](bool on) { r->options.hideNotifications = on; });
    m_h264 = toggle(tr("Use H.264 instead of HEVC"), [r = &recorder](bool on) {
        r->options.codec = on ? RecordingWriter::VideoCodec::h264 : RecordingWriter::VideoCodec::hevc;
    });
    if (m_services.teleprompter) {
        m_showTeleprompter = toggle(tr("Show teleprompter"), [this, r = &recorder](bool on) {
            r->showTeleprompter = on;
            refresh();
        });
        auto* edit = smallButton(tr("Edit script…"), group);
        connect(edit, &QAbstractButton::clicked, this, &RecordPanel::editScript);
        m_editScript = edit;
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
    m_dot = dot;
    status->addWidget(dot, 0, Qt::AlignVCenter);
    m_status = new VLabel(QString(), uiFont(15, QFont::DemiBold), VColor::text, live);
    m_status->setObjectName(QStringLiteral("recordPanel.status"));
    status->addWidget(m_status, 0, Qt::AlignVCenter);
    status->addStretch();
    m_elapsed = new VLabel(QString(), uiFont(24, QFont::Medium), VColor::text, live);
    m_elapsed->setObjectName(QStringLiteral("recordPanel.elapsed"));
    status->addWidget(m_elapsed, 0, Qt::AlignVCenter);
    column->addLayout(status);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* pause = new VButton(tr("Pause"), VButton::Kind::ghost, live);
    pause->setFullWidth(true);
    connect(pause, &QAbstractButton::clicked, m_model, &RecordPanelModel::pauseOrResume);
    m_pause = pause;
    buttons->addWidget(pause, 1);
    auto* stop = new VButton(tr("Stop"), VButton::Kind::record, live);
    stop->setFullWidth(true);
    connect(stop, &QAbstractButton::clicked, m_model, &RecordPanelModel::stop);
    m_stop = stop;
    buttons->addWidget(stop, 1);
    column->addLayout(buttons);
    return live;
}

void RecordPanel::reload() {
    m_model->refreshWindows();
    fillPresets();
    fillDisplays();
    fillDevices();
    refresh();
}

void RecordPanel::fillPresets() {
    const QSignalBlocker block(m_preset);
    m_preset->clear();
    const std::vector<RecordingPreset> presets =
        m_services.presets ? m_services.presets() : std::vector<RecordingPreset>{};
    for (const RecordingPreset& preset : presets)
        m_preset->addItem(preset.name, preset.id);
    m_preset->setEnabled(!presets.empty());
}

void RecordPanel::fillDisplays() {
    const QSignalBlocker block(m_display);
    m_display->clear();
    for (const ScreenDisplay& display : m_model->displays())
        m_display->addItem(RecordPanelModel::displayLabel(display), display.id);
}

void RecordPanel::fillWindows() {
    const QSignalBlocker block(m_window);
    m_window->clear();
    m_window->addItem(tr("Choose a window…"), QVariant());
    for (const WindowPicker::Item& item : m_model->windows())
        m_window->addItem(item.label(), item.id);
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
    fill(m_microphone, m_model->microphones());
    fill(m_camera, m_model->cameras());
}

void RecordPanel::refresh() {
    const RecordingController& recorder = m_model->recorder();
    const RecordingController::State state = recorder.state();
    const bool idle = state.phase == RecordingController::Phase::idle;
    m_filling = true;

    m_notice->setVisible(recorder.needsScreenPermission());
    m_setup->setVisible(idle);
    m_live->setVisible(!idle);
    const std::optional<QString>& error = recorder.lastError();
    m_errorRow->setVisible(error.has_value());
    m_error->setText(error.value_or(QString()));

    const RecordPanelModel::Mode mode = m_model->mode();
    m_modes->setSelection(int(mode));
    m_displayRow->setVisible(mode == RecordPanelModel::Mode::display);
    m_windowRows->setVisible(mode == RecordPanelModel::Mode::window);
    m_areaRow->setVisible(mode == RecordPanelModel::Mode::area);
    m_phoneRows->setVisible(mode == RecordPanelModel::Mode::phone);
    if (const std::optional<std::uint32_t> shown = m_model->shownDisplay()) selectData(m_display, *shown);
    const std::optional<std::uint32_t> window = m_model->selectedWindow();
    selectData(m_window, window ? QVariant(*window) : QVariant());
    selectData(m_resize, m_model->resizeTo());
    m_areaLabel->setText(m_model->areaLabel().value_or(QString()));
    {
        const QSignalBlocker block(m_phone);
        m_phone->clear();
        for (const DeviceScreens::Device& device : m_model->phones())
            m_phone->addItem(device.name, device.id);
        if (const std::optional<QString>& phone = m_model->selectedPhone()) selectData(m_phone, *phone);
    }
    const bool noPhones = m_model->phones().empty();
    m_phone->parentWidget()->setVisible(!noPhones);
    m_phoneHint->setVisible(noPhones);

    const CaptureOptions& options = recorder.options;
    if (const int index = m_preset->findData(recorder.presetID); index >= 0) m_preset->setCurrentIndex(index);
    selectData(m_microphone, options.microphoneID ? QVariant(*options.microphoneID) : QVariant());
    selectData(m_camera, options.cameraID ? QVariant(*options.cameraID) : QVariant());
    m_systemAudio->setChecked(options.systemAudio);
    if (m_options) {
        selectData(m_frameRate, options.frameRate);
        selectData(m_countdown, recorder.countdownSeconds);
        selectData(m_limit, recorder.takeLimit ? QVariant(*recorder.takeLimit) : QVariant());
        m_hideIcons->setChecked(options.hideDesktopIcons);
        m_hideNotifications->setChecked(options.hideNotifications);
        m_h264->setChecked(options.codec == RecordingWriter::VideoCodec::h264);
        if (m_showTeleprompter) {
            m_showTeleprompter->setChecked(recorder.showTeleprompter);
            m_editScript->setVisible(recorder.showTeleprompter);
        }
    }
    m_start->setEnabled(m_model->canStart());
    refreshMicRow();

    static_cast<StatusDot*>(m_dot)->setPaused(state.phase == RecordingController::Phase::paused);
    m_status->setText(statusText());
    m_elapsed->setText(elapsedText());
    m_pause->setText(state.phase == RecordingController::Phase::paused ? tr("Resume") : tr("Pause"));
    m_pause->setEnabled(state.phase == RecordingController::Phase::recording ||
                        state.phase == RecordingController::Phase::paused);
    m_stop->setEnabled(state.phase != RecordingController::Phase::preparing &&
                       state.phase != RecordingController::Phase::finishing);
    m_filling = false;
    adjustSize();
}

void RecordPanel::refreshMicRow() {
    const bool chosen = m_model->recorder().options.microphoneID.has_value();
    m_micRow->setVisible(chosen);
    if (!chosen) return;
    const bool testing = m_micLevel->isActive();
    const bool reachable = testing || !m_services.microphoneAvailable || m_services.microphoneAvailable();
    m_micUnavailable->setVisible(!reachable);
    m_micTesting->setVisible(reachable && testing);
    m_testMic->setVisible(reachable && !testing);
}

void RecordPanel::startMicTest() {
    m_micLevel->start(m_model->recorder().options.microphoneID);
    refreshMicRow();
}

void RecordPanel::editScript() {
    if (!m_services.teleprompter) return;
    if (!m_scriptEditor) {
        m_scriptEditor = new ScriptEditor(*m_services.teleprompter, this);
        m_scriptEditor->setWindowModality(Qt::WindowModal);
        m_scriptEditor->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_scriptEditor->show();
    m_scriptEditor->raise();
    m_scriptEditor->activateWindow();
}

void RecordPanel::hideEvent(QHideEvent* event) {
    m_micLevel->stop();
    QWidget::hideEvent(event);
}

QString RecordPanel::statusText() const {
    return RecordPanelModel::statusText(m_model->recorder().state());
}
QString RecordPanel::elapsedText() const {
    return RecordPanelModel::elapsedText(m_model->recorder().elapsed());
}
QString RecordPanel::errorText() const {
    return m_errorRow->isVisible() ? m_error->text() : QString();
}
QString RecordPanel::captionText() const {
    return m_caption->text();
}
ScriptEditor* RecordPanel::scriptEditor() const {
    return m_scriptEditor.data();
}

} // namespace vistrel
