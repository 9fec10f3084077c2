#include "Vistrel/hub/window/HubView.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VReactorButton.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/windows/WindowRest.h"
#include "Vistrel/hub/window/HubCaptureStrip.h"
#include "Vistrel/hub/window/HubHero.h"
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/HubSidebar.h"
#include "Vistrel/hub/window/NoticeBanner.h"
#include "Vistrel/hub/window/OrganizeStatusPill.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "Vistrel/hub/window/RenameSheet.h"
#include "Vistrel/hub/window/PresetsPage.h"
#include "Vistrel/hub/window/ProjectTypeEditor.h"
#include "Vistrel/hub/window/ScriptsPage.h"
#include "Vistrel/hub/window/ShotsPage.h"
#include "Vistrel/hub/window/SharedLinksPage.h"
#include "Vistrel/hub/window/TeamPage.h"
#include "Vistrel/hub/window/TrashPage.h"
#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/design/controls/DestructiveAlert.h"
#include "Vistrel/hub/HubLinks.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/shots/ShotClipboard.h"
#include "Vistrel/support/LaunchStages.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int kKeyringAfterFirstPaintMs = 1000;

void openWebLink(const QUrl& link) {
    if (cloud::isWebLink(link)) QDesktopServices::openUrl(link);
}

} // namespace

HubView::HubView(AppState& state, Options options, QWidget* parent)
    : QWidget(parent), state_(state), options_(std::move(options)), rest_(new WindowRest(this, options_.restMs)) {
    setObjectName(QStringLiteral("hub.view"));
    connect(rest_, &WindowRest::restingChanged, this, &HubView::updateMeter);
    hub_ = options_.folder ? new HubModel(state_, options_.folder, this) : new HubModel(state_, this);
    if (options_.folderWatcher) hub_->followDisk(options_.folderWatcher);
    ShotLibraryActions::Hooks shotHooks = options_.shots;
    if (!shotHooks.reveal) shotHooks.reveal = options_.dialogs.reveal;
    // Without an editor given, opening a shot shows its package.
    if (!shotHooks.open) shotHooks.open = options_.dialogs.reveal;
    if (!shotHooks.copy) shotHooks.copy = &ShotClipboard::copy;
    hub_->shotActions().setHooks(std::move(shotHooks));
    hub_->shots().setPinLookup(options_.shotPinned);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sidebar_ = new HubSidebar(*hub_, this);
    connect(sidebar_, &HubSidebar::settingsRequested, this, [this] { emit settingsRequested(); });
    row->addWidget(sidebar_);
    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("hub.divider"));
    divider->setFixedWidth(1);
    row->addWidget(divider);

    auto* detail = new QVBoxLayout;
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(0);
    detail->addWidget(makeTopBar());
    notice_ = new NoticeBanner(this);
    connect(notice_, &NoticeBanner::dismissed, &state_, [this] { state_.setNotice(std::nullopt); });
    auto* noticeRow = new QHBoxLayout;
    noticeRow->setContentsMargins(22, 0, 22, 8);
    noticeRow->addWidget(notice_);
    detail->addLayout(noticeRow);

    pages_ = new QStackedWidget(this);
    home_ = new HubHomePage(*hub_, options_.dialogs,
                            {.shortcuts = {options_.shortcuts.hud, options_.shortcuts.record},
                             .runScript = scriptRunner(),
                             .shotArea = options_.shortcuts.shotArea},
                            pages_);
    connect(home_, &HubHomePage::newRecordingRequested, this, &HubView::newRecordingRequested);
    home_->setAutoFillBackground(false);
    pages_->addWidget(home_);
    madePages_[std::size_t(HubModel::Page::hub)] = home_;
    VistrelCloud& cloud = options_.cloud ? *options_.cloud : VistrelCloud::shared();
    cloud_ = &cloud;
    links_ = new HubLinks(
        cloud, [this](const QString& text) { state_.setNotice(text); }, this);
    connect(&cloud, &VistrelCloud::meChanged, this, &HubView::showAccount);
    connect(links_, &HubLinks::changed, this, [this] {
        const std::optional<QList<cloud::Video>>& links = links_->links();
        sidebar_->setLinkCount(links ? std::optional<int>(int(links->size())) : std::nullopt);
    });
    detail->addWidget(pages_, 1);
    row->addLayout(detail, 1);

    // The sheets open on the library's and the model's changes; until the first one they are not
    // made, so the first window does not wait for them.
    connect(&hub_->library(), &LibraryModel::renamingChanged, this, [this] {
        if (hub_->library().renaming()) renameSheet();
    });
    connect(hub_, &HubModel::editingTypeChanged, this, [this] {
        if (hub_->editingType()) typeEditor();
    });
    connect(hub_, &HubModel::searchChanged, this, [this] {
        if (search_->text() == hub_->search()) return;
        searchPause_.stop(); // the search set elsewhere (the ask box, Ctrl+K) wins over typing
        search_->setText(hub_->search());
        searchPause_.stop();
        hub_->setTyping(false);
    });
    connect(hub_, &HubModel::pageChanged, this, &HubView::showPage);
    connect(hub_, &HubModel::pageChanged, this, &HubView::updateMeter);
    connect(hub_, &HubModel::searchChanged, this, &HubView::updateMeter);
    connect(hub_, &HubModel::recorderAttached, this, &HubView::updateMeter);
    connect(&state_, &AppState::noticeChanged, this, &HubView::showNotice);
    auto* ask = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    ask->setContext(Qt::WindowShortcut);
    connect(ask, &QShortcut::activated, this, &HubView::focusAsk);
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        search_->lineEdit()->setFocus(Qt::ShortcutFocusReason);
        search_->lineEdit()->selectAll();
    });
    showPage();
    showNotice();
    hub_->refresh();
    showAccount();
    // A stored sign-in loads its account, whose arrival lists the links. The keyring (a library
    // opened on first use and a D-Bus call waited for) is asked once the first screen is up, the
    // welcome tour over the Hub included, so it holds up neither.
    connect(this, &HubView::firstPainted, this, [this] {
        QTimer::singleShot(kKeyringAfterFirstPaintMs, this, [this] {
            if (!cloud_->me() && cloud_->hasToken()) cloud_->refresh();
        });
    });
}

void HubView::showAccount() {
    const std::optional<cloud::Me>& me = cloud_->me();
    std::optional<QString> workspace;
    if (me && !me->workspaces.isEmpty()) workspace = me->workspaces.front().name;
    sidebar_->setAccount(me.has_value(), workspace);
    const QString id = me ? me->id : QString();
    if (id == accountID_) return;
    accountID_ = id;
    links_->refresh();
}

RenameSheet* HubView::renameSheet() {
    if (!rename_) rename_ = RenameSheet::forProjects(*hub_, this);
    return rename_;
}

ProjectTypeEditor* HubView::typeEditor() {
    if (!typeEditor_) typeEditor_ = new ProjectTypeEditor(*hub_, this);
    return typeEditor_;
}

std::function<void(const RecordingScript&)> HubView::scriptRunner() {
    return [this](const RecordingScript& script) {
        if (runScript_)
            runScript_(script);
        else
            QApplication::beep();
    };
}

// The pages besides the home page are made on their first visit (or first look from outside):
// the first window shows only the page it opens on.
QWidget* HubView::page(HubModel::Page page) {
    QWidget*& slot = madePages_[std::size_t(page)];
    if (slot) return slot;
    switch (page) {
    case HubModel::Page::hub:
        return home_;
    case HubModel::Page::projects: {
        auto* projects = new ProjectsPage(*hub_, options_.dialogs, options_.shortcuts.record, pages_);
        connect(projects, &ProjectsPage::newRecordingRequested, this, &HubView::newRecordingRequested);
        slot = projects;
        break;
    }
    case HubModel::Page::shots:
        slot = new ShotsPage(*hub_, options_.dialogs,
                             {options_.shortcuts.shotArea, options_.shortcuts.shotScrolling}, pages_);
        break;
    case HubModel::Page::trash:
        slot = new TrashPage(*hub_, options_.dialogs, pages_);
        break;
    case HubModel::Page::presets:
        slot = new PresetsPage(*hub_, options_.dialogs, pages_);
        break;
    case HubModel::Page::scripts:
        slot = new ScriptsPage(*hub_, options_.dialogs, scriptRunner(), pages_);
        break;
    case HubModel::Page::team: {
        auto* team =
            new TeamPage(options_.cloud ? *options_.cloud : VistrelCloud::shared(), &openWebLink, pages_);
        connect(team, &TeamPage::settingsRequested, this, &HubView::settingsRequested);
        slot = team;
        break;
    }
    case HubModel::Page::shared:
        slot = new SharedLinksPage(*links_,
                                   {.confirmDelete =
                                        [this](const QString& title, const QString& message) {
                                            return askDestructive(window(), title, message, tr("Delete"));
                                        },
                                    .copy =
                                        [](const QString& text) {
                                            if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                                                clipboard->clear();
                                                clipboard->setText(text);
                                            }
                                        },
                                    .open = &openWebLink},
                                   pages_);
        break;
    }
    slot->setAutoFillBackground(false);
    pages_->addWidget(slot);
    return slot;
}

ProjectsPage* HubView::projectsPage() {
    return static_cast<ProjectsPage*>(page(HubModel::Page::projects));
}
ShotsPage* HubView::shotsPage() {
    return static_cast<ShotsPage*>(page(HubModel::Page::shots));
}
TrashPage* HubView::trashPage() {
    return static_cast<TrashPage*>(page(HubModel::Page::trash));
}
PresetsPage* HubView::presetsPage() {
    return static_cast<PresetsPage*>(page(HubModel::Page::presets));
}
ScriptsPage* HubView::scriptsPage() {
    return static_cast<ScriptsPage*>(page(HubModel::Page::scripts));
}
TeamPage* HubView::teamPage() {
    return static_cast<TeamPage*>(page(HubModel::Page::team));
}
SharedLinksPage* HubView::sharedLinksPage() {
    return static_cast<SharedLinksPage*>(page(HubModel::Page::shared));
}

QWidget* HubView::makeTopBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("hub.topBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(22, 18, 22, 12);
    row->setSpacing(10);
    search_ = new VSearchField(tr("Search shots, recordings and what's in them"), tr("Search projects"),
                               QStringLiteral("hub.search"), bar);
    search_->setFixedWidth(350); // the whole placeholder fits
    searchPause_.setSingleShot(true);
    searchPause_.setInterval(kSearchPauseMs);
    connect(&searchPause_, &QTimer::timeout, this, [this] {
        // The lists are rebuilt for the new search before they may go on filling.
        hub_->setSearch(search_->text());
        hub_->setTyping(false);
    });
    connect(search_, &VSearchField::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            searchPause_.stop();
            hub_->setSearch(text);
            hub_->setTyping(false);
        } else {
            searchPause_.start();
            hub_->setTyping(true);
        }
    });
    row->addWidget(search_);
    row->addStretch(1);
    row->addWidget(new OrganizeStatusPill(hub_->organizer(), bar), 0, Qt::AlignVCenter);

    import_ = new VButton(tr("Import video"), VButton::Kind::ghost, bar);
    import_->setObjectName(QStringLiteral("hub.import"));
    import_->setToolTip(tr("Bring in a video file or a .%1").arg(QStringLiteral("vistrelproj")));
    auto* menu = new QMenu(import_);
    menu->setObjectName(QStringLiteral("hub.import.menu"));
    menu->addAction(tr("Import video file…"), this, &HubView::chooseVideoToImport);
    menu->addAction(tr("Open project archive…"), this, &HubView::chooseArchiveToImport);
    connect(import_, &QAbstractButton::clicked, this,
            [this, menu] { menu->popup(import_->mapToGlobal(QPoint(0, import_->height()))); });
    row->addWidget(import_);

    auto* record = new VButton(tr("New recording"), VButton::Kind::primary, bar);
    record->setObjectName(QStringLiteral("hub.newRecording"));
    record->setToolTip(tr("Open the HUD to record (Ctrl+N)"));
    connect(record, &QAbstractButton::clicked, this, &HubView::newRecordingRequested);
    row->addWidget(record);
    return bar;
}

void HubView::chooseVideoToImport() {
    if (const std::optional<QString> movie = options_.dialogs.videoToImport(window()))
        hub_->actions().importVideo(*movie);
}

void HubView::chooseArchiveToImport() {
    if (const std::optional<QString> archive = options_.dialogs.archiveToImport(window()))
        hub_->actions().importArchive(*archive);
}

QWidget* HubView::currentPage() const { return pages_->currentWidget(); }

void HubView::showPage() {
    pages_->setCurrentWidget(page(hub_->page()));
}

void HubView::setScriptRunner(std::function<void(const RecordingScript&)> run) { runScript_ = std::move(run); }

void HubView::setOnScreen(bool onScreen) {
    onScreen_ = onScreen;
    updateMeter();
}

void HubView::setCover(const QRegion& cover) {
    cover_ = cover;
    updateMeter();
}

bool HubView::isResting() const { return rest_->isResting(); }

// Under interface tests the meter stays off, so no test depends on a microphone. Opening the
// microphone waits on the sound server, so the meter starts once the view has been painted.
void HubView::updateMeter() {
    const bool home = onScreen_ && hub_->page() == HubModel::Page::hub && hub_->search().isEmpty();
    const auto seen = [this](const QWidget* part) {
        const QRect area(part->mapToGlobal(QPoint(0, 0)), part->size());
        return area.isEmpty() || !QRegion(area).subtracted(cover_).isEmpty();
    };
    home_->hero()->setReactorRunning(home && !rest_->isResting() && seen(home_->hero()->reactor()));
    // A level is checked by speaking, hands off, with the Hub in front: the meter rests only
    // while another window is being used.
    const bool watched = !rest_->isResting() || isActiveWindow();
    if (HubCapture* capture = hub_->capture())
        capture->setMeterWanted(home && painted_ && watched && !state_.isUITesting() && seen(home_->captureStrip()));
}

void HubView::setShortcutLabels(const ShortcutLabels& labels) {
    // Pages made later take them from the options.
    options_.shortcuts = labels;
    home_->setShortcuts({.shortcuts = {labels.hud, labels.record}, .shotArea = labels.shotArea});
    if (QWidget* shots = madePages_[std::size_t(HubModel::Page::shots)])
        static_cast<ShotsPage*>(shots)->setShortcuts({labels.shotArea, labels.shotScrolling});
}

void HubView::focusAsk() {
    hub_->setPage(HubModel::Page::hub);
    hub_->setSearch(QString());
    home_->hero()->askField()->setFocus(Qt::ShortcutFocusReason);
}

// On the home page, with no search and no text field taking the keys, 1 to 4 act as the source
// cards do: they choose what the next take records, or take a shot in photo mode.
void HubView::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const std::optional<HubCapture::Source> source = HubCapture::sourceFromNumber(event->key() - Qt::Key_0);
    const bool typing = qobject_cast<QLineEdit*>(window()->focusWidget()) != nullptr;
    if (plain && source && !typing && hub_->page() == HubModel::Page::hub && hub_->search().isEmpty() && hub_->capture()) {
        hub_->capture()->use(*source);
        return;
    }
    QWidget::keyPressEvent(event);
}

void HubView::showNotice() {
    const std::optional<QString>& notice = state_.notice();
    notice_->setText(notice.value_or(QString()));
    notice_->setVisible(notice.has_value());
}

bool HubView::event(QEvent* event) {
    // The window's activation reaches its widgets as these.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool handled = QWidget::event(event);
        updateMeter();
        return handled;
    }
    return QWidget::event(event);
}

void HubView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ResolvedTheme& theme = ThemeContext::of(this);
    painter.fillRect(rect(), VColor::window.color(theme.palette));
    // The line between the sidebar and the pages.
    painter.fillRect(QRect(HubSidebar::kWidth, 0, 1, height()), VColor::line.color(theme.palette));
    if (!painted_) {
        painted_ = true;
        markLaunchStage("hub painting");
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Below the fold at the window's first size: not on the way to its first paint.
                markLaunchStage("hub painted");
                home_->looks();
                updateMeter();
                emit firstPainted();
            },
            Qt::QueuedConnection);
    }
}

} // namespace vistrel
