#include "Vistrel/hub/HubAsk.h"

#include "Vistrel/editor/writing/AIWriter.h"
#include "Vistrel/editor/writing/ModelProbe.h"
#include "Vistrel/recording/PresetChoices.h"
#include "VistrelCore/search/SearchQuery.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>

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
    draftNote_.reset();
    // The model server is asked about once the user first asks for something, never at start.
    if (!modelProbed_) {
        modelProbed_ = true;
        probeLanguageModel(s_.languageModel, this, [this](bool answers) {
            if (answers == modelAnswers_) return;
            modelAnswers_ = answers;
            emit changed();
        });
    }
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

void HubAsk::draftScript() {
    if (!modelAnswers_ || drafting_ || !s_.languageModel) return;
    const QString text = ask_.trimmed();
    if (text.isEmpty()) return;
    drafting_ = true;
    emit changed();
    QPointer<HubAsk> self(this);
    QThreadPool::globalInstance()->start([self, bullets = QStringLiteral("- ") + text, model = s_.languageModel] {
        std::optional<QString> drafted = AIWriter::script(bullets, model.get());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, drafted] {
                if (self) self->finishDraft(drafted);
            },
            Qt::QueuedConnection);
    });
}

void HubAsk::finishDraft(const std::optional<QString>& script) {
    drafting_ = false;
    if (script && !script->trimmed().isEmpty()) {
        if (s_.createScript) s_.createScript(*script);
        capture_.recorder().showTeleprompter = true;
        draftNote_ = tr("Drafted a %1-line script in Notes.").arg(scriptLines(*script));
    } else {
        draftNote_ = tr("Couldn't draft a script this time.");
    }
    emit changed();
}

int HubAsk::scriptLines(const QString& script) {
    static const QRegularExpression breaks(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]"));
    static const QRegularExpression blank(QStringLiteral("^[ \\t]*$"));
    int lines = 0;
    for (const QString& piece : script.split(breaks, Qt::SkipEmptyParts))
        if (!blank.match(piece).hasMatch()) ++lines;
    return lines;
}

} // namespace vistrel
