#include "Vistrel/studio/assistant/NiloServiceRun.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/NarrationLevels.h"
#include "Vistrel/editor/writing/AIWriter.h"

#include "Render/audio/NarrationTranscription.h"
#include "Render/platform/Transcriber.h"
#include "Render/vision/ScreenTextFinder.h"
#include "Render/vision/VideoPrivacyScan.h"
#include "VistrelCore/assistant/NiloElementMatcher.h"
#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QCoreApplication>
#include <QPointer>

namespace vistrel::NiloServiceRun {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::NiloServiceRun::Run", text);
}

// One run over the list of services; it keeps itself alive through the callbacks it hands out.
class Run : public std::enable_shared_from_this<Run> {
public:
    Run(NiloPlan plan, EditorModel& model, std::shared_ptr<NiloContext> context, Done done)
        : plan_(std::move(plan)), model_(&model), context_(std::move(context)), done_(std::move(done)) {}

    void start() {
        services_ = plan_.neededServices(model_->document().project(), *context_);
        next();
    }

private:
    void next() {
        if (!model_) return finish(tr("Closed."));
        if (index_ >= services_.size()) return finish(std::nullopt);
        const NiloService service = services_[index_++];
        switch (service) {
        case NiloService::transcribe: return transcribe();
        case NiloService::audioLevels: return audioLevels();
        case NiloService::privacyScan: return privacyScan();
        case NiloService::findOnScreen:
            targets_ = screenSearchTargets(plan_, model_->document().project(), *context_);
            return findOnScreen();
        case NiloService::writeTitle: return writeTitle();
        case NiloService::polishGuide: return polishGuide();
        case NiloService::voiceover:
        case NiloService::shortClips: return delivered();
        }
    }

    void delivered() {
        if (model_) model_->session().setMessage(std::nullopt);
        next();
    }

    // A job that delivered nothing: the editor's own message says why, else the stop text.
    void stopped(const QString& stopText) {
        const std::optional<QString> message = model_ ? model_->session().message() : std::nullopt;
        finish(message.value_or(stopText));
    }

    void finish(std::optional<QString> reason) {
        if (done_) std::exchange(done_, {})(std::move(reason));
    }

    template <typename T>
    void job(const QString& title, std::function<T(const JobControl&)> work, std::function<void(T)> store,
             const QString& stopText, std::function<void()> then) {
        auto self = shared_from_this();
        model_->jobs().runJob<T>(title, std::move(work),
                                 [self, store = std::move(store), stopText, then = std::move(then)](std::optional<T> value) {
                                     if (!value) return self->stopped(stopText);
                                     store(std::move(*value));
                                     then();
                                 });
    }

    void transcribe() {
        std::shared_ptr<Transcriber> transcriber = model_->environment().transcriber;
        const QString narration = model_->document().narrationURL();
        auto context = context_;
        job<Transcript>(
            tr("Transcribing on this computer…"),
            [transcriber, narration](const JobControl& control) {
                if (!transcriber) throw Transcriber::Failure::unavailable();
                return NarrationTranscription::transcribe(
                    *transcriber, narration, QLocale(), [&control](double f) { control.reportProgress(f); },
                    control.stopToken());
            },
            [context](Transcript transcript) { context->transcript = std::move(transcript); },
            tr("Transcription stopped."), [self = shared_from_this()] { self->delivered(); });
    }

    void audioLevels() {
        // The narration's levels (the microphone when there is one), not the screen's sound.
        const QString path = model_->document().narrationURL();
        auto self = shared_from_this();
        model_->environment().narrationLevels->levels(path, [self](std::optional<AudioLevels> levels) {
            self->context_->levels = levels;
            if (!levels) return self->finish(tr("This recording has no narration to find pauses in."));
            self->delivered();
        });
    }

    void privacyScan() {
        const Project project = model_->document().project();
        const QString folder = model_->document().package().url;
        const std::set<PIIDetector::Kind> kinds = plan_.privacyKinds();
        auto context = context_;
        job<std::vector<PIIFinding>>(
            tr("Scanning the screen for private info…"),
            [project, folder, kinds](const JobControl& control) {
                return VideoPrivacyScan::scan(
                    project, folder, kinds, 1.0, [&control](double f) { control.reportProgress(f); },
                    [&control] { return control.isCancelled(); });
            },
            [context](std::vector<PIIFinding> findings) { context->findings = std::move(findings); },
            tr("The privacy scan stopped."), [self = shared_from_this()] { self->delivered(); });
    }

    // One job per target, in order.
    void findOnScreen() {
        if (targets_.isEmpty()) return delivered();
        const QString target = targets_.takeFirst();
        const Project project = model_->document().project();
        const QString folder = model_->document().package().url;
        const std::vector<ClickEvent> clicks = model_->document().log().clicks;
        auto context = context_;
        job<std::vector<NiloElementMatcher::Match>>(
            tr("Looking for “%1” on screen…").arg(NiloTools::cleanTarget(target)),
            [target, project, folder, clicks](const JobControl& control) {
                return ScreenTextFinder::find(
                    target, project, folder, clicks, [&control](double f) { control.reportProgress(f); },
                    [&control] { return control.isCancelled(); });
            },
            [context, target](std::vector<NiloElementMatcher::Match> matches) {
                context->onScreen[NiloElementMatcher::phrase(target)] = std::move(matches);
            },
            tr("The search stopped."), [self = shared_from_this()] {
                if (self->model_) self->model_->session().setMessage(std::nullopt);
                self->findOnScreen();
            });
    }

    // The language model rewords the built-in title and scenes when one answers.
    void writeTitle() {
        Project project = model_->document().project();
        if (!project.transcript) project.transcript = context_->transcript;
        const InputLog log = model_->document().log();
        auto context = context_;
        job<VideoMeta>(
            tr("Writing the title and scenes…"),
            [project, log, writer = model_->environment().languageModel](const JobControl& control) {
                VideoMeta meta = AIWriter::meta(project, log, writer.get());
                control.throwIfCancelled();
                return meta;
            },
            [context](VideoMeta meta) { context->meta = std::move(meta); }, tr("Writing stopped."),
            [self = shared_from_this()] { self->delivered(); });
    }

    // The language model rewords the steps; without one they keep the wording of the clicks.
    void polishGuide() {
        const Project project = model_->document().project();
        const InputLog log = model_->document().log();
        auto context = context_;
        job<Guide>(
            tr("Polishing the guide…"),
            [project, log, writer = model_->environment().languageModel](const JobControl& control) {
                Guide guide = GuideBuilder::guide(log, project);
                control.throwIfCancelled();
                guide = AIWriter::polish(std::move(guide), project.transcript, writer.get(),
                                         [&control] { return control.isCancelled(); })
                            .guide;
                control.throwIfCancelled();
                return guide;
            },
            [context](Guide guide) { context->guide = std::move(guide); }, tr("Polishing stopped."),
            [self = shared_from_this()] { self->delivered(); });
    }

    NiloPlan plan_;
    QPointer<EditorModel> model_;
    std::shared_ptr<NiloContext> context_;
    Done done_;
    std::vector<NiloService> services_;
    std::size_t index_ = 0;
    QStringList targets_;
};

} // namespace

void run(const NiloPlan& plan, EditorModel& model, std::shared_ptr<NiloContext> context, Done done) {
    std::make_shared<Run>(plan, model, std::move(context), std::move(done))->start();
}

QStringList screenSearchTargets(const NiloPlan& plan, const Project& project, const NiloContext& context) {
    QStringList targets;
    for (const NiloStep& step : plan.steps) {
        std::unique_ptr<NiloTool> tool;
        try {
            tool = NiloTools::makeTool(step.call);
        } catch (const std::exception&) {
            continue;
        }
        if (!tool || tool->neededService(project, context) != NiloService::findOnScreen) continue;
        if (const std::optional<QString> target = tool->screenTarget()) targets << *target;
    }
    return targets;
}

} // namespace vistrel::NiloServiceRun
