// Nilo on the open shot: planning a request with the built-in rules, the text and privacy
// readings a plan needs first, the proposal previewed on a copy, and applying it as one step.
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Vistrel/support/BackgroundTask.h"

#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/planner/ShotRuleBasedPlanner.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/shottools/ShotNiloTools.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QFileInfo>

namespace vistrel {

namespace {
constexpr int kImageWaits = 80; // 0.1 s apart
constexpr double kWaitSeconds = 0.1;
constexpr qsizetype kStepNameRequestLength = 40;
} // namespace

QString ShotEditorModel::niloStepName(const QString& request) {
    const QString shown =
        request.size() > kStepNameRequestLength ? request.left(kStepNameRequestLength - 1) + u'…' : request;
    return QStringLiteral("Nilo: ") + shown;
}

void ShotEditorModel::clearNiloApplied() {
    if (!niloApplied_) return;
    niloApplied_.reset();
    emit changed();
}

void ShotEditorModel::setNiloProposal(std::optional<NiloProposal> proposal) {
    const bool had = niloProposal_.has_value();
    niloProposal_ = std::move(proposal);
    emit changed();
    if (had || niloProposal_) renderPreview();
}

ShotNiloContext ShotEditorModel::niloContext() const {
    ShotNiloContext context(shot_);
    if (original_) context.pixelSize = {double(original_->width()), double(original_->height())};
    if (privacy_) {
        std::vector<ShotPrivateItem> items;
        for (const PrivacyFinding& finding : *privacy_) items.push_back({finding.kind, finding.text, finding.rect});
        context.findings = std::move(items);
    }
    context.text = niloText_;
    return context;
}

void ShotEditorModel::askNilo(const QString& text) {
    const QString request = text.trimmed();
    if (request.isEmpty() || closed_) return;
    setTab(Tab::nilo);
    if (RuleBasedPlanner::isUndoRequest(request)) {
        undo();
        niloApplied_.reset();
        emit changed();
        return;
    }
    ++niloGeneration_;
    niloReply_.reset();
    niloApplied_.reset();
    if (const std::optional<QString> reason = readOnlyReason()) {
        niloBusy_.reset();
        niloReply_ = reason;
        setNiloProposal(std::nullopt);
        return;
    }
    niloBusy_ = tr("Planning…");
    setNiloProposal(std::nullopt);
    planNilo(request, niloGeneration_, 0);
}

void ShotEditorModel::planNilo(const QString& request, qint64 generation, int waits) {
    if (closed_ || generation != niloGeneration_) return;
    if (!original_) {
        // The picture is still being read: a window opened with a request waits for it.
        if (!loadError_ && waits < kImageWaits) {
            services_.clock->after(kWaitSeconds, [this, alive = std::weak_ptr(alive_), request, generation, waits] {
                if (alive.lock()) planNilo(request, generation, waits + 1);
            });
            return;
        }
        niloBusy_.reset();
        niloReply_ = loadError_.value_or(tr("The shot is still loading."));
        emit changed();
        return;
    }
    const ShotNiloContext context = niloContext();
    const NiloPlan plan = ShotRuleBasedPlanner::plan(request, shot_, context);
    if (!plan.understood || plan.steps.empty()) {
        niloBusy_.reset();
        niloReply_ = plan.reply.value_or(ShotRuleBasedPlanner::helpText());
        emit changed();
        return;
    }
    continueNilo(plan, context, generation);
}

// Runs the readings the plan still needs, one at a time on a worker thread, then previews it.
void ShotEditorModel::continueNilo(const NiloPlan& plan, ShotNiloContext context, qint64 generation) {
    if (closed_ || generation != niloGeneration_) return;
    const std::vector<ShotNiloService> needed = ShotNiloTools::neededServices(plan, context);
    const QImage image = *original_;
    if (!needed.empty() && needed.front() == ShotNiloService::readText && services_.readTextLines) {
        niloBusy_ = tr("Reading the text on the shot…");
        emit changed();
        const auto read = services_.readTextLines;
        runInBackground<std::vector<ShotTextLine>>(
            this, [read, image] { return read(image); },
            [this, plan, context, generation](std::vector<ShotTextLine> lines) mutable {
                niloText_ = lines;
                context.text = std::move(lines);
                continueNilo(plan, std::move(context), generation);
            });
        return;
    }
    if (!needed.empty() && needed.front() == ShotNiloService::privacyScan && services_.findPrivateData) {
        niloBusy_ = tr("Checking the shot for anything private…");
        emit changed();
        PIIDetector::Kinds kinds = ShotNiloTools::privacyKinds(plan);
        kinds.erase(PIIDetector::Kind::ip);
        const auto find = services_.findPrivateData;
        runInBackground<std::vector<ImageFinding>>(
            this, [find, image, kinds] { return find(image, kinds); },
            [this, plan, context, generation](std::vector<ImageFinding> found) mutable {
                std::vector<ShotPrivateItem> items;
                for (const ImageFinding& item : found) items.push_back({item.kind, item.text, item.rect});
                context.findings = std::move(items);
                continueNilo(plan, std::move(context), generation);
            });
        return;
    }
    // A reading that cannot run here leaves its steps to say what they need.
    ShotNiloPreview preview(plan, shot_, context);
    niloBusy_.reset();
    setNiloProposal(NiloProposal{plan, std::move(preview), shot_});
}

void ShotEditorModel::cancelNiloProposal() {
    ++niloGeneration_;
    niloBusy_.reset();
    setNiloProposal(std::nullopt);
}

void ShotEditorModel::applyNiloProposal() {
    if (!niloProposal_ || refuse()) return;
    NiloProposal proposal = *niloProposal_;
    // The shot changed since the plan was previewed: the plan runs again on the shot as it is.
    if (proposal.base != shot_) proposal.preview = ShotNiloPreview(proposal.plan, shot_, niloContext());
    setNiloProposal(std::nullopt);
    QStringList reports;
    const bool changes = proposal.preview.shot != shot_;
    if (changes) {
        const Shot result = proposal.preview.shot;
        stepWithoutMerging(niloStepName(proposal.plan.request), [&result](Shot& shot) { shot = result; });
        niloApplied_ = tr("Applied. One Undo reverses it.");
    }
    if (!proposal.preview.newShots.empty() && original_) {
        const std::optional<QByteArray> png = ShotImaging::encode(*original_, ShotImaging::Format::png, 1);
        const QString folder = QFileInfo(package_.url).absolutePath();
        QString failure;
        if (!png) failure = tr("the picture couldn't be encoded");
        for (std::size_t i = 0; failure.isEmpty() && i < proposal.preview.newShots.size(); ++i) {
            try {
                ShotStore::create(*png, proposal.preview.newShots[i], folder);
            } catch (const UserFacingError& error) {
                failure = error.description();
            }
        }
        reports.append(failure.isEmpty() ? tr("Added %n shots to Shots.", nullptr, int(proposal.preview.newShots.size()))
                                         : tr("Couldn't make the new shots: %1").arg(failure));
    }
    if (proposal.preview.copiedText && services_.copyPlainText) {
        services_.copyPlainText(*proposal.preview.copiedText);
        const int words = int(proposal.preview.copiedText->split(u' ', Qt::SkipEmptyParts).size());
        reports.append(tr("Copied %n words as text.", nullptr, words));
    }
    if (!changes && reports.isEmpty()) niloReply_ = tr("Nothing to change.");
    if (!reports.isEmpty()) setMessage(reports.join(u' '));
    emit changed();
}

} // namespace vistrel
