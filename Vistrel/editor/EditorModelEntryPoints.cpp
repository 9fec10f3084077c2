// The named entry points through which the panels change the project: each is the transaction
// with one kind of change, its undo name and its flags.

#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/look/LayoutTemplate.h"

#include <algorithm>

namespace vistrel {

void EditorModel::editLook(const QString& name, const std::function<void(Look&)>& change, bool coalesce) {
    edit(name, coalesce ? coalescing : noFlags, [&change](Project& project) {
        Look look = project.look();
        change(look);
        project.setLook(look);
    });
}

void EditorModel::turnOffEdgeToEdge(const QString& name) {
    editLook(name, [](Look& look) { look.edgeToEdge = false; });
}

void EditorModel::editCards(const QString& name, const std::function<void(VideoCards&)>& change,
                            bool coalesce) {
    const bool merges = coalesce || name == QStringLiteral("Card colour");
    edit(name, merges ? coalescing : noFlags, [&change](Project& project) { project.editCards(change); });
}

void EditorModel::editAngles(const QString& name, const std::function<void(ZoomAngle&)>& change,
                             AngleTarget target, bool coalesce) {
    edit(name, coalesce ? coalescing : noFlags,
         [&change, target](Project& project) { applyLookAngle(project, change, target); });
}

void EditorModel::editVaryAngles(bool vary) {
    edit(vary ? tr("Vary zoom angles") : tr("Same angle for every zoom"),
         [vary](Project& project) { setVaryAngles(project, vary); });
}

void EditorModel::editZoomSettings(const QString& name, const std::function<void(AutoZoomConfig&)>& change,
                                   bool rebuild) {
    edit(name, coalescing, [this, &change, rebuild](Project& project) {
        change(project.autoZoom);
        if (rebuild) ZoomEngine::rebuild(project, log_);
    });
}

void EditorModel::setZoomStyle(ZoomStyle style, const QString& name) {
    edit(name, [this, style](Project& project) { applyZoomStyle(project, style, logLoaded_); });
}

void EditorModel::setZoomsPaused(bool paused) {
    edit(paused ? tr("Pause zooms") : tr("Resume zooms"), [paused](Project& project) {
        // Only true is ever kept: resuming removes the flag.
        project.zoomsPaused = paused ? std::optional<bool>(true) : std::nullopt;
    });
}

void EditorModel::editGuide(const QString& name, const std::function<void(Guide&)>& change, bool coalesce) {
    edit(name, coalesce ? coalescing : noFlags, [&change](Project& project) {
        Guide guide;
        if (project.guide)
            guide = *project.guide;
        else
            guide.title = project.meta.title.isEmpty() ? project.name : project.meta.title;
        change(guide);
        project.guide = std::move(guide);
    });
}

void EditorModel::editCaptionLanguage(const QString& languageCode) {
    edit(tr("Caption language"), [&languageCode](Project& project) {
        project.captions.displayLanguage =
            languageCode.isEmpty() ? std::nullopt : std::optional(languageCode);
    });
}

void EditorModel::editCaptionTranslation(const QString& language,
                                         const std::vector<CaptionTranslation::Line>& lines) {
    edit(tr("Translate captions"), [&](Project& project) {
        std::vector<CaptionTranslation> translations =
            project.captionTranslations.value_or(std::vector<CaptionTranslation>{});
        const auto found =
            std::find_if(translations.begin(), translations.end(),
                         [&language](const CaptionTranslation& t) { return t.language == language; });
        if (found != translations.end())
            found->lines = lines;
        else
            translations.push_back(CaptionTranslation{language, lines});
        project.captionTranslations = std::move(translations);
    });
}

void EditorModel::editChapters(double sourceStart, const QString& title) {
    edit(tr("Add chapter"), [sourceStart, &title](Project& project) {
        std::vector<Chapter>& chapters = project.meta.chapters;
        chapters.emplace_back(sourceStart, title);
        std::stable_sort(chapters.begin(), chapters.end(),
                         [](const Chapter& a, const Chapter& b) { return a.start < b.start; });
    });
}

void EditorModel::addChapter(double outputTime) {
    editChapters(sourceTime(outputTime), tr("New scene"));
}

void EditorModel::editTranscript(const QString& name, const QSet<QUuid>& wordIDs, bool deleted) {
    edit(name, retime, [&wordIDs, deleted](Project& project) { setWordsDeleted(project, deleted, wordIDs); });
}

void EditorModel::editTimeline(const QString& name, const std::function<void(Timeline&)>& change) {
    edit(name, retime, [&change](Project& project) { change(project.timeline); });
}

void EditorModel::appendAnnotations(const std::vector<Annotation>& annotations, const QString& name) {
    edit(name, [&annotations](Project& project) {
        project.timeline.annotations.insert(project.timeline.annotations.end(), annotations.begin(),
                                            annotations.end());
    });
}

void EditorModel::setTrimStart(double sourceSeconds) {
    edit(tr("Trim start"), retime,
         [sourceSeconds](Project& project) { project.timeline.trimStart = sourceSeconds; });
}

void EditorModel::setTrimEnd(double sourceSeconds) {
    edit(tr("Trim end"), retime,
         [sourceSeconds](Project& project) { project.timeline.trimEnd = sourceSeconds; });
}

void EditorModel::resetTrim() {
    edit(tr("Reset trim"), retime, [](Project& project) {
        project.timeline.trimStart = 0;
        project.timeline.trimEnd.reset();
    });
}

void EditorModel::restoreCuts(const QString& name) {
    edit(name, retime, [](Project& project) {
        project.timeline.cuts.clear();
        if (project.transcript)
            for (Transcript::Word& word : project.transcript->words)
                word.deleted = false;
    });
}

void EditorModel::setProjectName(const QString& name, const QString& undoName) {
    edit(undoName, [&name](Project& project) { project.name = name; });
}

void EditorModel::setName(const QString& text) {
    const QString name = text.trimmed();
    if (!name.isEmpty()) setProjectName(name);
}

void EditorModel::rename(const QString& text) {
    const QString newName = text.trimmed();
    if (newName.isEmpty() || newName == displayName()) return;
    edit(tr("Rename"), [&newName](Project& project) {
        project.name = newName;
        if (!project.meta.title.trimmed().isEmpty()) project.meta.title = newName;
    });
}

void EditorModel::deleteSelection() {
    if (!storySelection_.isEmpty()) {
        editTranscript(tr("Edit transcript"), storySelection_, true);
        setStorySelection({});
        return;
    }
    if (rangeSelection_ && rangeSelection_->duration() > 0.05) {
        const TimeRange range = *rangeSelection_;
        const double start = sourceTime(range.start);
        const double end = std::max(start, sourceTime(range.end));
        edit(tr("Delete range"), retime, [start, end](Project& project) {
            project.timeline.cuts.emplace_back(TimeRange(start, end), Cut::Reason::manual);
        });
        rangeSelection_.reset();
        markChanged();
        // The material after the cut now begins where the range began.
        seek(range.start);
        return;
    }
    if (!selection_) return;
    const Selection selected = *selection_;
    const bool timing = selected.kind == Selection::Kind::cut || selected.kind == Selection::Kind::speed;
    edit(tr("Delete"), timing ? retime : noFlags, [&selected](Project& project) {
        Timeline& t = project.timeline;
        const auto removeID = [&selected](auto& items) {
            std::erase_if(items, [&selected](const auto& item) { return item.id == selected.id; });
        };
        switch (selected.kind) {
        case Selection::Kind::zoom:
            removeID(t.zooms);
            break;
        case Selection::Kind::mask:
            removeID(t.masks);
            break;
        case Selection::Kind::annotation:
            removeID(t.annotations);
            break;
        case Selection::Kind::layout:
            removeID(t.layouts);
            break;
        case Selection::Kind::cut:
            removeID(t.cuts);
            break;
        case Selection::Kind::speed:
            removeID(t.speeds);
            break;
        }
    });
    setSelection(std::nullopt);
}

void EditorModel::regenerateZooms() {
    if (!logLoaded_) {
        setMessage(
            tr("Auto zooms weren't regenerated: this project's input log (%1) is missing or damaged, so "
               "your existing zooms were kept.")
                .arg(project_.media.inputLog));
        return;
    }
    edit(tr("Regenerate zooms"), [this](Project& project) { ZoomEngine::rebuild(project, log_); });
}

void EditorModel::removeFillers() {
    if (!project_.transcript) {
        setMessage(tr("Transcribe first to find filler words."));
        return;
    }
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    int removed = 0;
    edit(tr("Remove fillers"), retime, [&removed](Project& project) {
        Transcript transcript = *project.transcript;
        TranscriptEditor::markFillers(transcript);
        for (Transcript::Word& word : transcript.words) {
            if (word.isFiller && !word.deleted) {
                word.deleted = true;
                ++removed;
            }
        }
        // Nothing new to cut: the word cuts (with their ids) stay, so no step is recorded.
        if (removed == 0) return;
        TranscriptEditor::applyWordCuts(transcript, project.timeline);
        project.transcript = std::move(transcript);
    });
    setMessage(removed > 0 ? tr("%1 filler words removed").arg(removed) : tr("No filler words found."));
}

void EditorModel::applyPreset(const RecordingPreset& preset) {
    const QString builtInPrefix = QStringLiteral("builtin.");
    const LayoutTemplate* layout = preset.id.startsWith(builtInPrefix)
                                       ? LayoutTemplate::builtIn(preset.id.mid(builtInPrefix.size()))
                                       : nullptr;
    const QString name = layout ? layout->name : preset.name;
    edit(tr("Apply preset \u201C%1\u201D").arg(name), [&preset](Project& project) { preset.apply(project); });
    // The preset's automatic-zoom settings take effect as a step of their own.
    regenerateZooms();
}

} // namespace vistrel
