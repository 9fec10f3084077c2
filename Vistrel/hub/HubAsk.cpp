#include "Vistrel/hub/HubAsk.h"

#include "Vistrel/recording/PresetChoices.h"
#include "VistrelCore/search/SearchQuery.h"

#include <algorithm>

namespace vistrel {

HubAsk::HubAsk(HubCapture& capture, CaptureDevices& devices, Services services, QObject* parent)
    : QObject(parent), capture_(capture), devices_(devices), s_(std::move(services)) {}

void HubAsk::setAsk(const QString& text) {
    if (ask_ == text) return;
    ask_ = text;
    emit changed();
}

void HubAsk::setSelectedTypeID(const std::optional<QString>& id) {
    if (selectedTypeID_ == id) return;
    selectedTypeID_ = id;
    emit changed();
}

void HubAsk::submit() {
    if (const std::optional<QString> query = SearchQuery::searchText(ask_)) {
        findQuery_ = query;
        reply_.reset();
    } else {
        findQuery_.reset();
        reply_ = HubIntent::parse(ask_, s_.types ? s_.types() : std::vector<ProjectType>{});
        if (reply_) selectedTypeID_ = reply_->typeID;
    }
    emit changed();
}

void HubAsk::start(const ProjectType& type, const std::optional<HubIntent>& intent) {
    RecordingController& recorder = capture_.recorder();
    if (recorder.state().phase != RecordingController::Phase::idle) {
        if (s_.beep) s_.beep();
        return;
    }
    setSelectedTypeID(type.id);
    if (s_.preset) applyPresetChoices(recorder, devices_, s_.preset(type.presetID));
    if (intent && intent->camera)
        capture_.setCamera(*intent->camera ? HubCapture::Switch::on : HubCapture::Switch::off);
    recorder.projectTypeID = type.id;
    recorder.projectTitle = intent ? intent->title : std::nullopt;
    // A display on another screen is kept: the type asks for a display, not for the main one.
    if (type.capture == ProjectType::Capture::display && capture_.source() != HubCapture::Source::display) {
        const std::vector<ScreenDisplay> screens = capture_.displays();
        const auto main = std::find_if(screens.begin(), screens.end(), [](const ScreenDisplay& d) { return d.isMain; });
        if (main != screens.end()) recorder.options.target = CaptureTarget::display(main->id);
        else if (!screens.empty()) recorder.options.target = CaptureTarget::display(screens.front().id);
    }
    recorder.saveOptions();
    recorder.showTeleprompter = type.scriptName && s_.openScript && s_.openScript(*type.scriptName);
    if (s_.openHUD) s_.openHUD();

    std::optional<HubCapture::Source> wanted;
    switch (type.capture) {
    case ProjectType::Capture::window: wanted = HubCapture::Source::window; break;
    case ProjectType::Capture::area: wanted = HubCapture::Source::area; break;
    case ProjectType::Capture::iPhone: wanted = HubCapture::Source::phone; break;
    case ProjectType::Capture::current:
    case ProjectType::Capture::display: break;
    }
    if (wanted && capture_.source() != *wanted && s_.pickInHUD) s_.pickInHUD(*wanted);
    emit changed();
    emit capture_.changed();
}

void HubAsk::openPlainHUD() {
    RecordingController& recorder = capture_.recorder();
    if (recorder.state().phase != RecordingController::Phase::idle) {
        if (s_.beep) s_.beep();
        return;
    }
    recorder.projectTypeID.reset();
    recorder.projectTitle.reset();
    if (s_.openHUD) s_.openHUD();
}

void HubAsk::usePreset(const RecordingPreset& preset) {
    RecordingController& recorder = capture_.recorder();
    if (recorder.state().phase != RecordingController::Phase::idle) {
        if (s_.beep) s_.beep();
        return;
    }
    applyPresetChoices(recorder, devices_, preset);
    recorder.saveOptions();
    emit changed();
    emit capture_.changed();
}

} // namespace vistrel
