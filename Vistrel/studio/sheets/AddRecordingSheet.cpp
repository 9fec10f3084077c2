#include "Vistrel/studio/sheets/AddRecordingSheet.h"

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/sheets/MovieFileDialog.h"
#include "Vistrel/studio/sheets/SheetRows.h"
#include "Vistrel/studio/tools/ListRowButton.h"

#include "VistrelCore/project/ProjectStore.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace vistrel {
namespace {

using Placement = ProjectJoiner::Placement;
using Transition = JoinPoint::Transition;

// A section title over its control.
QWidget* titled(const QString& title, QWidget* control, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new VLabel(title, {.size = 12, .weight = QFont::DemiBold, .color = VColor::muted}, box));
    control->setParent(box);
    column->addWidget(control);
    return box;
}

} // namespace

std::optional<QString> AddRecordingSheet::chooseVideoWithDialog(QWidget* parent) {
    return chooseMovieFile(parent, tr("Choose a video to add to this recording."));
}

AddRecordingSheet::AddRecordingSheet(EditorModel& model, QWidget* parent, ChooseVideo chooseVideo)
    : QDialog(parent), model_(model), chooseVideo_(std::move(chooseVideo)) {
    setObjectName(QStringLiteral("join.sheet"));
    setWindowTitle(tr("Add recording"));
    setFixedWidth(520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);

    auto* heading = new QWidget(this);
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(8);
    auto* title = new VLabel(tr("Add recording"), {.size = 20, .weight = QFont::DemiBold}, heading);
    title->setHeading(true);
    headingRow->addWidget(new SymbolView(QStringLiteral("plus.rectangle.on.rectangle"), 18, title->color(), heading));
    headingRow->addWidget(title, 1);
    column->addWidget(heading);
    column->addWidget(new VLabel(tr("The recording is added to this project's timeline with its trim, cuts, zooms "
                                    "and blurs, and keeps this project's look. A recording of another shape is "
                                    "letterboxed."),
                                 {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));

    search_ = new VSearchField(tr("Search recordings"), tr("Search recordings"), QStringLiteral("join.search"), this);
    connect(search_, &VSearchField::textChanged, this, &AddRecordingSheet::refreshList);
    column->addWidget(search_);
    list_ = new SheetRows(200, this);
    list_->setObjectName(QStringLiteral("join.list"));
    column->addWidget(list_);

    chooseFile_ = new VButton(tr("Choose a video file…"), VButton::Kind::ghost, this);
    chooseFile_->setObjectName(QStringLiteral("join.chooseFile"));
    connect(chooseFile_, &QAbstractButton::clicked, this, [this] {
        const std::optional<QString> path = chooseVideo_(this);
        if (!path) return;
        videoName_ = QFileInfo(*path).fileName();
        choose({JoiningJob::Source::Kind::video, *path});
    });
    column->addWidget(chooseFile_);

    placement_ = new VChipGroup({{int(Placement::after), tr("After this recording")},
                                 {int(Placement::before), tr("Before this recording")}},
                                int(Placement::after), {}, this);
    placement_->setObjectName(QStringLiteral("join.placement"));
    placement_->setAccessibleName(tr("Put it"));
    column->addWidget(titled(tr("Put it"), placement_, this));
    transition_ = new VChipGroup({{int(Transition::cut), tr("Cut")}, {int(Transition::fade), tr("Fade through black")}},
                                 int(Transition::cut), {}, this);
    transition_->setObjectName(QStringLiteral("join.transition"));
    transition_->setAccessibleName(tr("Transition"));
    column->addWidget(titled(tr("Transition"), transition_, this));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto* cancel = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    add_ = new VButton(tr("Add"), VButton::Kind::primary, this);
    add_->setObjectName(QStringLiteral("join.add"));
    connect(add_, &QAbstractButton::clicked, this, &AddRecordingSheet::addChosen);
    buttons->addWidget(add_);
    column->addLayout(buttons);
    new ReturnKeyButton(this, add_);
    ThemeContext::follow(this, ThemeScope::matched);
    refreshList();

    // Every project file of the folder is read off the main thread; the list fills once.
    const QString folder = ProjectStore::projectsRoot();
    const QString open = model_.document().package().url;
    auto* watcher = new QFutureWatcher<std::vector<JoinableProject>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        projects_ = watcher->result();
        watcher->deleteLater();
        refreshList();
        emit projectsLoaded();
    });
    watcher->setFuture(QtConcurrent::run([folder, open] { return JoinableProject::list(folder, open); }));
}

void AddRecordingSheet::choose(const JoiningJob::Source& source) {
    choice_ = source;
    refreshList();
}

void AddRecordingSheet::refreshList() {
    list_->clear();
    for (const JoinableProject& project : JoinableProject::filtered(projects_, search_->text())) {
        const JoiningJob::Source source{JoiningJob::Source::Kind::project, project.url};
        auto* duration = new VLabel(clockText(project.duration),
                                    {.size = 11, .color = VColor::muted, .family = ThemeFonts::Family::mono});
        auto* row = new ListRowButton(QStringLiteral("film"), VColor::muted, project.name, choice_ == source, duration);
        row->setObjectName(QStringLiteral("join.project.") + project.name);
        connect(row, &QAbstractButton::clicked, this, [this, source] { choose(source); });
        list_->add(row);
    }
    if (videoName_ && choice_ && choice_->kind == JoiningJob::Source::Kind::video) {
        auto* row = new ListRowButton(QStringLiteral("doc.richtext"), VColor::muted, *videoName_, true);
        row->setObjectName(QStringLiteral("join.video"));
        list_->add(row);
    }
    add_->setEnabled(choice_.has_value());
}

void AddRecordingSheet::addChosen() {
    if (!choice_) return;
    const auto placement = Placement(placement_->selection().toInt());
    const auto transition = Transition(transition_->selection().toInt());
    model_.sync().save();
    JoiningJob::start(model_, *choice_, placement, transition);
    accept();
}

} // namespace vistrel
