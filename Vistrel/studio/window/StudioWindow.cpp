#include "Vistrel/studio/window/StudioWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/design/windows/WindowScreenFitter.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/exporting/ExportQueueView.h"
#include "Vistrel/exporting/ExportSheets.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/sharing/ShareSheet.h"
#include "Vistrel/studio/banners/EditorBanners.h"
#include "Vistrel/studio/banners/HeadsUpAlert.h"
#include "Vistrel/studio/banners/LoadErrorView.h"
#include "Vistrel/studio/assistant/NiloAlwaysRun.h"
#include "Vistrel/studio/shortcuts/EditorKeyMonitor.h"
#include "Vistrel/studio/sheets/FrameShot.h"
#include "Vistrel/studio/sheets/FrameShotRoutes.h"
#include "Vistrel/studio/sheets/StudioSheetViews.h"
#include "Vistrel/studio/shortcuts/KeyboardShortcutsSheet.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/topbar/AskBox.h"
#include "Vistrel/studio/topbar/EditorTitle.h"
#include "Vistrel/studio/topbar/StudioTopBar.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioToolBar.h"

#include "Render/platform/Transcriber.h"
#include "Render/playback/PacedAudioOutput.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Without a reveal from the application (widget tests), showing a file does nothing.
class NoFileReveal final : public FileReveal {
public:
    void revealItems(const QStringList&) override {}
};

} // namespace

StudioWindow::StudioWindow(const QString& packagePath, Options options, QWidget* parent)
    : QMainWindow(parent), packagePath_(packagePath) {
    setObjectName(QStringLiteral("studio.window"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(minimumContentSize);
    if (const std::optional<QByteArray> geometry = standardSettingsSuite()->data(geometryKey);
        !geometry || !restoreGeometry(*geometry))
        resize(defaultSize);
    // A size restored from a larger screen, or the default on a small one, stays on the screen.
    WindowScreenFitter::attach(this);

    std::shared_ptr<AudioOutput> audio = options.audio ? options.audio : std::make_shared<PacedAudioOutput>();
    preview_ = std::make_shared<PlayerPreview>(std::move(audio));
    EditorModel::Environment environment;
    environment.preview = preview_;
    environment.folderWatcher = std::move(options.folderWatcher);
    environment.captionTranslator = std::move(options.captionTranslator);
    environment.reveal = options.reveal;
    environment.languageModel = options.languageModel;
    model_ = std::make_unique<EditorModel>(packagePath, std::move(environment));
    reveal_ = options.reveal ? options.reveal : std::make_shared<NoFileReveal>();
    if (!options.loadErrorView)
        options.loadErrorView = [this](EditorModel& model, QWidget* parent) {
            return new LoadErrorView(model, *reveal_, parent);
        };
    studio_ = new StudioState(this);
    if (options.devices) studio_->assistant().dictation().setSources(&options.devices->get(), Transcriber::system());
    studio_->assistant().setLanguageModel(std::move(options.languageModel));

    pages_ = new QStackedWidget(this);
    auto* column = new QWidget(pages_);
    editor_ = column;
    column->setObjectName(QStringLiteral("studio.editor"));
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    topBar_ = new StudioTopBar(*model_, *studio_, column);
    connect(topBar_, &StudioTopBar::hubRequested, this, &StudioWindow::hubRequested);
    stack->addWidget(topBar_);
    toolBar_ = new StudioToolBar(*studio_, column);
    stack->addWidget(toolBar_);
    auto* banners = new EditorBanners(*model_, *reveal_, column);
    connect(banners, &EditorBanners::recordingChosen, this, [this](const QString& path) { model_->media().locateRecording(path); });
    stack->addWidget(banners);
    body_ = new StudioBody(*model_, *studio_, column);
    body_->stage()->showPreview(preview_.get());
    stack->addWidget(body_, 1);
    pages_->addWidget(column);
    if (options.loadErrorView) {
        loadError_ = options.loadErrorView(*model_, pages_);
        pages_->addWidget(loadError_);
    }
    setCentralWidget(pages_);
    // The window starts with no control focused, so no focus ring shows and single keys reach it.
    column->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(column);

    SheetPresenter::Factory sheets = std::move(options.sheets);
    if (!sheets) {
        sheets = [this, label = std::move(options.hotKeyLabel), exports = options.exports,
                  keychain = std::move(options.keychain),
                  openStorage = std::move(options.openStorageSettings),
                  cloud = options.cloud](StudioSheet sheet, QWidget* window) -> QDialog* {
            if (sheet == StudioSheet::share)
                return new ShareSheet(*model_, {.settings = {}, .keychain = keychain, .upload = {}, .render = {}, .copy = {},
                                                .cloud = cloud, .cloudWait = {}, .poster = {}},
                                      {.openStorageSettings = openStorage, .openLink = {}}, window);
            if (exports)
                if (QDialog* dialog = ExportSheets::make(sheet, *model_, *exports, reveal_, window))
                    return dialog;
            if (QDialog* dialog = StudioSheetViews::make(sheet, *model_, exports, window)) return dialog;
            if (sheet != StudioSheet::shortcuts) return nullptr;
            return new KeyboardShortcutsSheet(
                label ? label : [](HotKeys::Action) { return QString(); }, window);
        };
    }
    sheets_ = new SheetPresenter(*studio_, this, std::move(sheets));
    if (options.exports) new ExportQueueView(*options.exports, reveal_, this, ExportQueueView::editorInsets);
    EditorKeyMonitor::Actions keys;
    // Z adds a zoom at the playhead, where the monitor asks for it.
    keys.addZoom = [this](double) { model_->adding().addZoom(); };
    keys.sheetShowing = [this] { return studio_->sheet().has_value(); };
    keys.saveFrame = [this] { FrameShot::save(*model_); };
    new EditorKeyMonitor(column, *model_, std::move(keys));
    addShortcuts();
    connect(&model_->document(), &EditorDocument::projectChanged, this, &StudioWindow::refresh);
    connect(&model_->session(), &EditorSession::selectionChanged, this, &StudioWindow::refresh);
    connect(studio_, &StudioState::changed, this, &StudioWindow::showLoadErrorOrEditor);
    ThemeContext::follow(this, ThemeScope::matched);
    refresh();
    // A recording chosen to take a frame from says how; one opened from a frame shot goes to it.
    if (FrameShotRoutes::takePick(packagePath)) model_->session().setMessage(FrameShotRoutes::pickHint());
    if (const std::optional<double> time = FrameShotRoutes::takeJump(packagePath))
        FrameShotRoutes::jumpWhenBuilt(*model_, *time);
    firstTour_ = options.tourOpensByItself && options.tourOpensByItself();
    state_ = options.state;
    if (firstTour_ && state_)
        connect(state_, &AppState::showOnboardingChanged, this, &StudioWindow::offerFirstTour, Qt::QueuedConnection);
    if (state_) {
        std::function<void(const QString&)> openFile = options.openFile;
        if (!openFile) openFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
        headsUp_ = new HeadsUpAlert(*state_, packagePath_, std::move(openFile), this);
    }
}

StudioWindow::~StudioWindow() {
    // The model's last change (its closing save) must not reach a window half torn down.
    model_->document().disconnect(this);
    model_->session().disconnect(this);
    // The view goes before the player it shows.
    body_->stage()->showPreview(nullptr);
}

void StudioWindow::addShortcuts() {
    auto add = [this](const QKeySequence& keys, std::function<void()> action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
        shortcuts_.push_back(shortcut);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { model_->document().undo(); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { model_->document().redo(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { model_->sync().save(false); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Slash), [this] { studio_->setSheet(StudioSheet::shortcuts); });
    add(QKeySequence(Qt::CTRL | Qt::Key_K),
        [this] { topBar_->askBox()->field()->setFocus(Qt::ShortcutFocusReason); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
        [this] { studio_->setSheet(StudioSheet::exportAll); });
    add(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { studio_->setSheet(StudioSheet::exportVideo); });
}

void StudioWindow::refresh() {
    setWindowTitle(model_->document().displayName());
    showLoadErrorOrEditor();
    followSelection();
}

void StudioWindow::showLoadErrorOrEditor() {
    // While the project cannot be read, nothing of the editor acts: no sheet and no shortcut.
    const bool failed = loadError_ && model_->document().loadError().has_value();
    pages_->setCurrentWidget(failed ? loadError_ : editor_);
    for (QShortcut* shortcut : shortcuts_)
        shortcut->setEnabled(!failed);
    if (failed) studio_->setSheet(std::nullopt);
}

void StudioWindow::followSelection() {
    const std::optional<Selection>& selection = model_->session().selection();
    if (selection == followedSelection_) return;
    followedSelection_ = selection;
    const std::optional<Annotation> annotation = model_->props().selectedAnnotation();
    studio_->showPanel(selection, annotation && annotation->kind == Annotation::Kind::prop);
}

void StudioWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstTour_) QMetaObject::invokeMethod(this, &StudioWindow::offerFirstTour, Qt::QueuedConnection);
    // A take's problems wait for the window to be on screen.
    if (headsUp_) QMetaObject::invokeMethod(headsUp_, &HeadsUpAlert::follow, Qt::QueuedConnection);
    // No control starts focused: no focus ring shows and the single keys reach the editor.
    if (!focusWidget() || focusWidget()->focusPolicy() == Qt::TabFocus)
        editor_->setFocus(Qt::OtherFocusReason);
}

// The tour that opens by itself waits while the window is hidden or minimised (the sheet then
// opens once the window is on screen, above it as its child) and while the welcome tour shows, so
// one tour never covers another.
void StudioWindow::offerFirstTour() {
    if (!firstTour_ || !isVisible() || isMinimized()) return;
    if (state_ && state_->showOnboarding()) return;
    firstTour_ = false;
    if (!studio_->sheet()) studio_->setSheet(StudioSheet::tour);
}

bool StudioWindow::event(QEvent* event) {
    // Activation comes with the window's first exposure, or its return from being minimised; its
    // state settles after this event. Asked before the event is handled: a deferred delete ends
    // the window inside the handling.
    const bool offerTour =
        firstTour_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowStateChange);
    const bool handled = QMainWindow::event(event);
    if (offerTour) QMetaObject::invokeMethod(this, &StudioWindow::offerFirstTour, Qt::QueuedConnection);
    return handled;
}

void StudioWindow::runStandingRules() {
    NiloAlwaysRun::start(*studio_, *model_);
}

void StudioWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        emit closing();
        // A rename in progress is kept: commit it while the model still takes edits.
        topBar_->title()->commit();
        studio_->close(*model_);
        model_->close();
        standardSettingsSuite()->setData(geometryKey, saveGeometry());
    }
    QMainWindow::closeEvent(event);
}

} // namespace vistrel
