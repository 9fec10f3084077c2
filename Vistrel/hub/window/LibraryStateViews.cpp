#include "Vistrel/hub/window/LibraryStateViews.h"

#include "Vistrel/design/art/VBrandMark.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "Vistrel/hub/window/ProblemArea.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "Vistrel/services/AppState.h"
#include "VistrelCore/project/ProjectStore.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vistrel {

namespace {

VLabel* centred(VLabel* label) {
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

BrokenProjectCard::BrokenProjectCard(BrokenLibraryItem item, HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : VCard(VCardLook{.radius = 12}, parent), item_(std::move(item)), hub_(hub) {
    setObjectName(QStringLiteral("hub.project.broken"));
    setAccessibleName(tr("Can't open %1").arg(projectName(item_)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto* problem = new ProblemArea(ProjectThumbnailView::kHeight, this);
    auto* inside = new QVBoxLayout(problem);
    inside->setContentsMargins(10, 10, 10, 10);
    inside->setSpacing(6);
    inside->addStretch();
    inside->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 20, VColor::gold, problem), 0,
                      Qt::AlignHCenter);
    inside->addWidget(centred(new VLabel(tr("Can't open"), {.size = 14, .weight = QFont::DemiBold}, problem)));
    auto* error = centred(new VLabel(item_.error, {.size = 11.5, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, problem));
    error->setObjectName(QStringLiteral("hub.project.broken.error"));
    // At most three lines; the unavailable view and the Studio show the whole text.
    error->setMaximumHeight(3 * QFontMetrics(error->currentFont()).lineSpacing());
    inside->addWidget(error);
    inside->addStretch();
    column->addWidget(problem);

    column->addWidget(new VLabel(projectName(item_), {.size = 13, .weight = QFont::DemiBold}, this));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto* reveal = new VButton(tr("Reveal"), VButton::Kind::ghost, this);
    reveal->setCompact(true);
    connect(reveal, &QAbstractButton::clicked, this, [this, &dialogs] { dialogs.reveal(item_.package.url); });
    buttons->addWidget(reveal);
    auto* open = new VButton(tr("Open…"), VButton::Kind::ghost, this);
    open->setObjectName(QStringLiteral("hub.project.broken.open"));
    open->setCompact(true);
    open->setToolTip(openHelp(item_));
    connect(open, &QAbstractButton::clicked, this, [this] { hub_.actions().open(item_.package.url); });
    buttons->addWidget(open);
    buttons->addStretch();
    column->addLayout(buttons);
    // A row of its own: a card is too narrow for all three.
    auto* trashRow = new QHBoxLayout;
    trashRow->addStretch();
    auto* trash = new VButton(tr("Move to Trash"), VButton::Kind::ghost, this);
    trash->setObjectName(QStringLiteral("hub.project.broken.trash"));
    trash->setCompact(true);
    connect(trash, &QAbstractButton::clicked, this, [this] { hub_.actions().moveToTrash(item_.package.url); });
    trashRow->addWidget(trash);
    column->addLayout(trashRow);
}

QString BrokenProjectCard::projectName(const BrokenLibraryItem& item) {
    return QFileInfo(item.package.url).completeBaseName();
}

QString BrokenProjectCard::openHelp(const BrokenLibraryItem& item) {
    return item.package.hasBackup() ? tr("Shows the problem and offers to restore the previous version")
                                    : tr("Shows the problem");
}

void BrokenProjectCard::mouseDoubleClickEvent(QMouseEvent*) { hub_.actions().open(item_.package.url); }

LibraryEmptyView::LibraryEmptyView(HubModel& hub, const QString& recordShortcut, QWidget* parent)
    : VCard(VCardLook{.radius = 12, .dashed = true}, parent) {
    setObjectName(QStringLiteral("hub.empty"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(12);
    auto* mark = new VBrandMark(this);
    mark->setFixedSize(56, 56);
    column->addWidget(mark, 0, Qt::AlignHCenter);
    auto* heading = centred(new VLabel(tr("Record your first take"), {.size = 18, .weight = QFont::DemiBold}, this));
    heading->setHeading(true);
    column->addWidget(heading);
    column->addWidget(centred(new VLabel(
        tr("Vistrel zooms into every click automatically, then turns the same recording\ninto a polished video, a "
           "step-by-step guide and captions."),
        {.color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this)));
    auto* record = new VButton(tr("Record screen"), VButton::Kind::record, this);
    record->setObjectName(QStringLiteral("hub.empty.record"));
    connect(record, &QAbstractButton::clicked, this, &LibraryEmptyView::newRecordingRequested);
    column->addWidget(record, 0, Qt::AlignHCenter);
    // Without a bound shortcut ("—") the line would tell the user to press nothing.
    if (!recordShortcut.isEmpty() && recordShortcut != QStringLiteral("—"))
        column->addWidget(centred(
            new VLabel(tr("or press %1 anywhere").arg(recordShortcut), {.size = 12, .color = VColor::faint}, this)));
    auto* sample = new VLinkButton(tr("Explore a sample project"), this);
    sample->setObjectName(QStringLiteral("library.exploreSample"));
    connect(sample, &QAbstractButton::clicked, &hub.state(), &AppState::openSampleProject);
    column->addWidget(sample, 0, Qt::AlignHCenter);
}

LibraryUnavailableView::LibraryUnavailableView(HubModel& hub, const QString& error, QWidget* parent)
    : VCard(VCardLook{.radius = 12}, parent) {
    setObjectName(QStringLiteral("hub.unavailable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(12);
    column->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 40, VColor::gold, this), 0,
                      Qt::AlignHCenter);
    auto* heading = centred(new VLabel(tr("Library folder unavailable"), {.size = 18, .weight = QFont::DemiBold}, this));
    heading->setHeading(true);
    column->addWidget(heading);
    auto* path = centred(new VLabel(ProjectStore::projectsRoot(),
                                    {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap,
                                     .family = ThemeFonts::Family::mono},
                                    this));
    path->setObjectName(QStringLiteral("library.unavailable.path"));
    column->addWidget(path);
    column->addWidget(centred(new VLabel(error, {.color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this)));
    column->addWidget(centred(new VLabel(tr("If it's on an external drive, connect the drive and try again."),
                                         {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this)));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* retry = new VButton(tr("Try again"), VButton::Kind::primary, this);
    retry->setObjectName(QStringLiteral("library.unavailable.retry"));
    connect(retry, &QAbstractButton::clicked, &hub.state(), &AppState::libraryChanged);
    buttons->addWidget(retry);
    auto* fallback = new VButton(tr("Use the default folder"), VButton::Kind::ghost, this);
    fallback->setObjectName(QStringLiteral("library.unavailable.default"));
    connect(fallback, &QAbstractButton::clicked, &hub.state(), [&hub] {
        ProjectStore::setProjectsRoot(std::nullopt);
        hub.state().libraryChanged();
    });
    buttons->addWidget(fallback);
    buttons->addStretch();
    column->addLayout(buttons);
}

} // namespace vistrel
