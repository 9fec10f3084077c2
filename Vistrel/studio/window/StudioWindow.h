#pragma once

#include "Vistrel/editor/EditorSelection.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/studio/window/SheetPresenter.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QShortcut;
class QStackedWidget;

namespace vistrel {

class AppState;
class AudioOutput;
class FileReveal;
class CaptionTranslator;
class FolderChangeWatcher;
class HeadsUpAlert;
class EditorModel;
class Keychain;
class VistrelCloud;
class PlayerPreview;
class StudioBody;
class CaptureDevices;
class LanguageModel;
class StudioState;
class StudioToolBar;
class StudioTopBar;

// The Studio: one editor window per project package. It owns the package's editor model, its
// preview player and the window's Studio state; shows the top bar, the tool strip, the stage with
// the player, the side panel and the timeline; provides the window's keyboard shortcuts; and on
// closing commits a rename in progress before it closes the state and the model (which saves).
class StudioWindow final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize minimumContentSize{1240, 820};
    static constexpr QSize defaultSize{1440, 900};
    static inline const QString geometryKey = QStringLiteral("editor.windowGeometry");

    struct Options {
        // Where the preview's sound goes; a silent clock when none.
        std::shared_ptr<AudioOutput> audio;
        // Makes a sheet's view; none makes the Studio's own sheets.
        SheetPresenter::Factory sheets;
        // Makes what the window shows in place of the editor while the project cannot be read.
        std::function<QWidget*(EditorModel& model, QWidget* parent)> loadErrorView;
        // Shows files in the file manager for the load-error view and the banners; none shows nothing.
        std::shared_ptr<FileReveal> reveal;
        // Tells the editor when another program changes the package; none leaves it unwatched.
        std::shared_ptr<FolderChangeWatcher> folderWatcher;
        // Translates captions; none offers no translation.
        std::shared_ptr<CaptionTranslator> captionTranslator;
        // The current bindings of the global hot keys, for the shortcuts sheet.
        std::function<QString(HotKeys::Action)> hotKeyLabel;
        // The application's export queue: the export sheets hand it their files and its jobs are
        // listed over the window. Without it the export sheets say they arrive later.
        QPointer<ExportQueue> exports;
        // Whether the window opens the editor tour by itself once it is first on screen; none
        // never does (tests and tools).
        std::function<bool()> tourOpensByItself;
        // The application's state: while it shows the welcome tour, the editor tour waits; a
        // take's problems show in the window's "Heads up" alert.
        QPointer<AppState> state;
        // Opens a file in the desktop's application for it (the recording log); none opens it
        // through Qt's desktop services.
        std::function<void(const QString& path)> openFile;
        // The microphones dictation listens to; none makes dictation say no microphone is there.
        std::optional<std::reference_wrapper<CaptureDevices>> devices;
        // The desktop's on-device language model for the assistant; none plans with the
        // built-in rules alone.
        std::shared_ptr<LanguageModel> languageModel;
        // Where the storage secret key is kept, for the share sheet; none: storage is never set up.
        std::shared_ptr<Keychain> keychain;
        // Opens the settings window on its Storage tab; none hides the share sheet's way there.
        std::function<void()> openStorageSettings;
        // The cloud client the share sheet's Vistrel links go through; the shared one when none.
        QPointer<VistrelCloud> cloud;
    };

    explicit StudioWindow(const QString& packagePath, Options options = {}, QWidget* parent = nullptr);
    ~StudioWindow() override;

    const QString& packagePath() const { return packagePath_; }
    // None without the application's state.
    HeadsUpAlert* headsUp() const { return headsUp_; }
    EditorModel& model() const { return *model_; }
    StudioState& studio() const { return *studio_; }
    StudioTopBar* topBar() const { return topBar_; }
    StudioToolBar* toolBar() const { return toolBar_; }
    StudioBody* body() const { return body_; }
    SheetPresenter& sheets() const { return *sheets_; }
    PlayerPreview& preview() const { return *preview_; }
    // Applies the enabled standing rules to this take once the editor is idle (a new recording).
    void runStandingRules();

    // Closing has begun: what the window holds is let go of from here on.
    bool isClosing() const { return closed_; }

signals:
    // The Hub button or its shortcut was used.
    void hubRequested();
    // The window starts to close, before it lets go of its frames and caches.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void offerFirstTour();
    void addShortcuts();
    void showLoadErrorOrEditor();
    void refresh();
    void followSelection();

    QString packagePath_;
    std::shared_ptr<PlayerPreview> preview_;
    std::shared_ptr<FileReveal> reveal_;
    std::unique_ptr<EditorModel> model_;
    StudioState* studio_;
    StudioTopBar* topBar_;
    StudioToolBar* toolBar_;
    StudioBody* body_;
    SheetPresenter* sheets_;
    QStackedWidget* pages_;
    QWidget* editor_;
    QWidget* loadError_ = nullptr;
    std::vector<QShortcut*> shortcuts_;
    std::optional<Selection> followedSelection_;
    bool closed_ = false;
    bool firstTour_ = false;
    QPointer<AppState> state_;
    HeadsUpAlert* headsUp_ = nullptr;
};

} // namespace vistrel
