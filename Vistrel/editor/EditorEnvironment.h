#pragma once

#include <memory>

class QThreadPool;

namespace vistrel {

class CaptionTranslator;
class EditorClock;
class EditorPreview;
class FileReveal;
class FolderChangeWatcher;
class LanguageModel;
class NarrationLevels;
class Transcriber;

// What an editor model runs with; every member has a working default.
struct EditorEnvironment {
    std::shared_ptr<EditorClock> clock;
    std::shared_ptr<EditorPreview> preview;
    std::shared_ptr<NarrationLevels> narrationLevels;
    // The speech recogniser; the system's when null (transcription fails when there is none).
    std::shared_ptr<Transcriber> transcriber;
    // Watches the package folder for changes made by other programs; unwatched when null.
    std::shared_ptr<FolderChangeWatcher> folderWatcher;
    // Translates captions; none means translation is unavailable (the captions panel says so).
    std::shared_ptr<CaptionTranslator> captionTranslator;
    // Rewords guides and drafts scripts; none keeps the built-in wording.
    std::shared_ptr<LanguageModel> languageModel;
    // Shows the package in the file manager; none hides the ways to do so.
    std::shared_ptr<FileReveal> reveal;
    QThreadPool* pool = nullptr; // the global pool when null

    // The environment with each missing member filled with its default.
    static EditorEnvironment withDefaults(EditorEnvironment environment);
    QThreadPool& threadPool() const;
};

} // namespace vistrel
