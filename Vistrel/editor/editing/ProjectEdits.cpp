#include "Vistrel/editor/editing/ProjectEdits.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/engine/ZoomEngine.h"
#include "VistrelCore/library/RecordingPreset.h"

#include <algorithm>

namespace vistrel {

void ProjectEdits::editLook(const QString& name, const std::function<void(Look&)>& change, bool coalesce) {
    document().edit(name, coalesce ? EditorDocument::coalescing : EditorDocument::noFlags,
                    [&change](Project& project) {
                        Look look = project.look();
                        change(look);
                        project.setLook(look);
                    });
}

void ProjectEdits::setCursorClickSound(bool on, const QString& name) {
    document().edit(name, EditorDocument::retime, [on](Project& project) {
        Look look = project.look();
        look.cursor.clickSound = on;
        project.setLook(look);
    });
}

void ProjectEdits::editAudio(const QString& name, const std::function<void(AudioSettings&)>& change) {
    document().edit(name, EditorDocument::retime | EditorDocument::coalescing,
                    [&change](Project& project) { change(project.audio); });
}

void ProjectEdits::turnOffEdgeToEdge(const QString& name) {
    editLook(name, [](Look& look) { look.edgeToEdge = false; });
}

void ProjectEdits::editCards(const QString& name, const std::function<void(VideoCards&)>& change,
                             bool coalesce) {
    const bool merges = coalesce || name == QStringLiteral("Card colour");
    document().edit(name, merges ? EditorDocument::coalescing : EditorDocument::noFlags,
                    [&change](Project& project) { project.editCards(change); });
}

void ProjectEdits::editAngles(const QString& name, const std::function<void(ZoomAngle&)>& change,
                              AngleEditing::Target target, bool coalesce) {
    document().edit(
        name, coalesce ? EditorDocument::coalescing : EditorDocument::noFlags,
        [&change, target](Project& project) { AngleEditing::applyLookAngle(project, change, target); });
}

void ProjectEdits::editVaryAngles(bool vary) {
    document().edit(vary ? tr("Vary zoom angles") : tr("Same angle for every zoom"),
                    [vary](Project& project) { AngleEditing::setVaryAngles(project, vary); });
}

void ProjectEdits::editZoomSettings(const QString& name, const std::function<void(AutoZoomConfig&)>& change,
                                    bool rebuild) {
    document().edit(name, EditorDocument::coalescing, [this, &change, rebuild](Project& project) {
        change(project.autoZoom);
        if (rebuild) ZoomEngine::rebuild(project, document().log());
    });
}

void ProjectEdits::setZoomStyle(ZoomStyle style, const QString& name) {
    document().edit(name, [this, style](Project& project) {
        model().timeline().applyZoomStyle(project, style, document().logLoaded());
    });
}

void ProjectEdits::setZoomsPaused(bool paused) {
    document().edit(paused ? tr("Pause zooms") : tr("Resume zooms"), [paused](Project& project) {
        // Only true is ever kept: resuming removes the flag.
        project.zoomsPaused = paused ? std::optional<bool>(true) : std::nullopt;
    });
}

void ProjectEdits::editGuide(const QString& name, const std::function<void(Guide&)>& change, bool coalesce) {
    document().edit(name, coalesce ? EditorDocument::coalescing : EditorDocument::noFlags,
                    [&change](Project& project) {
                        Guide guide;
                        if (project.guide)
                            guide = *project.guide;
                        else
                            guide.title = project.meta.title.isEmpty() ? project.name : project.meta.title;
                        change(guide);
                        project.guide = std::move(guide);
                    });
}

void ProjectEdits::editCaptionLanguage(const QString& languageCode) {
    document().edit(tr("Caption language"), [&languageCode](Project& project) {
        project.captions.displayLanguage =
            languageCode.isEmpty() ? std::nullopt : std::optional(languageCode);
    });
}

bool ProjectEdits::editCaptionTranslation(const QString& language,
                                          const std::vector<CaptionTranslation::Line>& lines) {
    return document().edit(tr("Translate captions"), [&](Project& project) {
        std::vector<CaptionTranslation> translations =
            project.captionTranslations.value_or(std::vector<CaptionTranslation>{});
        std::erase_if(translations, [&language](const CaptionTranslation& t) { return t.language == language; });
        translations.push_back(CaptionTranslation{language, lines});
        project.captionTranslations = std::move(translations);
        project.captions.displayLanguage = language;
    });
}

void ProjectEdits::editChapters(double sourceStart, const QString& title) {
    document().edit(tr("Add chapter"), [sourceStart, &title](Project& project) {
        std::vector<Chapter>& chapters = project.meta.chapters;
        chapters.emplace_back(sourceStart, title);
        std::stable_sort(chapters.begin(), chapters.end(),
                         [](const Chapter& a, const Chapter& b) { return a.start < b.start; });
    });
}

void ProjectEdits::addChapter(double outputTime) {
    editChapters(document().sourceTime(outputTime), tr("New scene"));
}

void ProjectEdits::editTranscript(const QString& name, const QSet<QUuid>& wordIDs, bool deleted) {
    document().edit(name, EditorDocument::retime, [&wordIDs, deleted](Project& project) {
        TranscriptEditing::setWordsDeleted(project, deleted, wordIDs);
    });
}

void ProjectEdits::editTimeline(const QString& name, const std::function<void(Timeline&)>& change) {
    document().edit(name, EditorDocument::retime, [&change](Project& project) { change(project.timeline); });
}

void ProjectEdits::appendAnnotations(const std::vector<Annotation>& annotations, const QString& name) {
    document().edit(name, [&annotations](Project& project) {
        project.timeline.annotations.insert(project.timeline.annotations.end(), annotations.begin(),
                                            annotations.end());
    });
}

void ProjectEdits::setTrimStart(double sourceSeconds) {
    document().edit(tr("Trim start"), EditorDocument::retime,
                    [sourceSeconds](Project& project) { project.timeline.trimStart = sourceSeconds; });
}

void ProjectEdits::setTrimEnd(double sourceSeconds) {
    document().edit(tr("Trim end"), EditorDocument::retime,
                    [sourceSeconds](Project& project) { project.timeline.trimEnd = sourceSeconds; });
}

void ProjectEdits::resetTrim() {
    document().edit(tr("Reset trim"), EditorDocument::retime, [](Project& project) {
        project.timeline.trimStart = 0;
        project.timeline.trimEnd.reset();
    });
}

void ProjectEdits::restoreCuts(const QString& name) {
    document().edit(name, EditorDocument::retime, [](Project& project) {
        project.timeline.cuts.clear();
        if (project.transcript)
            for (Transcript::Word& word : project.transcript->words)
                word.deleted = false;
    });
}

void ProjectEdits::restoreCut(const Cut& cut) {
    QSet<QUuid> words;
    const std::optional<Transcript>& transcript = document().project().transcript;
    if ((cut.reason == Cut::Reason::transcript || cut.reason == Cut::Reason::filler) && transcript)
        for (const Transcript::Word& word : transcript->words) {
            const double middle = (word.start + word.end) / 2;
            if (word.deleted && cut.range.start <= middle && middle < cut.range.end) words.insert(word.id);
        }
    if (!words.isEmpty()) return editTranscript(tr("Edit transcript"), words, false);
    document().edit(tr("Restore cut"), EditorDocument::retime, [&cut](Project& project) {
        std::erase_if(project.timeline.cuts, [&cut](const Cut& c) { return c.id == cut.id; });
    });
}

void ProjectEdits::setProjectName(const QString& name, const QString& undoName) {
    document().edit(undoName, [&name](Project& project) { project.name = name; });
}

void ProjectEdits::setName(const QString& text) {
    const QString name = text.trimmed();
    if (!name.isEmpty()) setProjectName(name);
}

void ProjectEdits::rename(const QString& text) {
    const QString newName = text.trimmed();
    if (newName.isEmpty() || newName == document().displayName()) return;
    document().edit(tr("Rename"), [&newName](Project& project) { project.rename(newName); });
}

void ProjectEdits::deleteSelection() {
    if (!session().storySelection().isEmpty()) {
        editTranscript(tr("Edit transcript"), session().storySelection(), true);
        session().setStorySelection({});
        return;
    }
    if (session().rangeSelection() && session().rangeSelection()->duration() > 0.05) {
        const TimeRange range = *session().rangeSelection();
        const double start = document().sourceTime(range.start);
        const double end = std::max(start, document().sourceTime(range.end));
        document().edit(tr("Delete range"), EditorDocument::retime, [start, end](Project& project) {
            project.timeline.cuts.emplace_back(TimeRange(start, end), Cut::Reason::manual);
        });
        session().setRangeSelection(std::nullopt);
        // The material after the cut now begins where the range began.
        playback().seek(range.start);
        return;
    }
    if (!session().selection()) return;
    const Selection selected = *session().selection();
    const bool timing = selected.kind == Selection::Kind::cut || selected.kind == Selection::Kind::speed;
    document().edit(tr("Delete"), timing ? EditorDocument::retime : EditorDocument::noFlags,
                    [&selected](Project& project) {
                        Timeline& t = project.timeline;
                        const auto removeID = [&selected](auto& items) {
                            std::erase_if(items,
                                          [&selected](const auto& item) { return item.id == selected.id; });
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
    session().setSelection(std::nullopt);
}

void ProjectEdits::regenerateZooms() {
    if (!document().logLoaded()) {
        session().setMessage(
            tr("Auto zooms weren't regenerated: this project's input log (%1) is missing or damaged, so "
               "your existing zooms were kept.")
                .arg(document().project().media.inputLog));
        return;
    }
    document().edit(tr("Regenerate zooms"),
                    [this](Project& project) { ZoomEngine::rebuild(project, document().log()); });
}

void ProjectEdits::removeFillers() {
    if (!document().project().transcript) {
        session().setMessage(tr("Transcribe first to find filler words."));
        return;
    }
    if (refusedWhileBlocked()) return;
    int removed = 0;
    document().edit(tr("Remove fillers"), EditorDocument::retime, [&removed](Project& project) {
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
    session().setMessage(removed > 0 ? tr("%n filler words removed", nullptr, int(removed))
                                     : tr("No filler words found."));
}

bool ProjectEdits::applyPreset(const RecordingPreset& preset) {
    if (refusedWhileBlocked()) return false;
    const bool applied =
        document().edit(tr("Apply preset \u201C%1\u201D").arg(CatalogNames::localizedName(preset)),
                        [&preset](Project& project) { preset.apply(project); });
    // The preset's automatic-zoom settings take effect as a step of their own.
    if (applied) regenerateZooms();
    return applied;
}

void ProjectEdits::setJoinTransition(Project& project, JoinPoint::Transition transition, const QUuid& id) {
    for (JoinPoint& join : project.timeline.joins) {
        if (join.id == id) {
            join.transition = transition;
            return;
        }
    }
}

void ProjectEdits::setJoinTransition(JoinPoint::Transition transition, const QUuid& id) {
    document().edit(tr("Join transition"),
                    [transition, &id](Project& project) { setJoinTransition(project, transition, id); });
}

} // namespace vistrel
