#include "Vistrel/hub/window/TrashPage.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/hub/window/HubDialogs.h"
#include "VistrelCore/project/ProjectStore.h"
#include "Vistrel/support/RelativeDateText.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

TrashPage::TrashPage(HubModel& hub, const HubDialogs& dialogs, QWidget* parent)
    : HubPage(QStringLiteral("hub.page.trash"), parent), hub_(hub), dialogs_(dialogs) {
    QWidget* content = this->content();
    QVBoxLayout* column = this->column();
    column->addWidget(new VSectionHeader(tr("Trash"), tr("Projects you moved to the Trash. Put one back to see it in Projects again."),
                                         {}, nullptr, content));
    column->addWidget(makeHelpCard());
    empty_ = new VLabel(tr("The Trash holds no projects."), {.size = 12, .color = VColor::muted}, content);
    empty_->setObjectName(QStringLiteral("hub.trash.empty"));
    column->addWidget(empty_);
    list_ = new QVBoxLayout;
    list_->setSpacing(8);
    column->addLayout(list_);
    column->addStretch(1);
    connect(&hub_.library(), &LibraryModel::totalBytesChanged, this, &TrashPage::refreshFolderLine);
    connect(&hub_.actions(), &LibraryActions::trashChanged, this, &TrashPage::refresh);
    connect(&hub_, &HubModel::pageChanged, this, [this] {
        if (hub_.page() == HubModel::Page::trash) refresh();
    });
    refresh();
}

QString TrashPage::trashFolder() {
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString base = dataHome.isEmpty() ? QDir::home().filePath(QStringLiteral(".local/share")) : QString::fromLocal8Bit(dataHome);
    return QDir(base).filePath(QStringLiteral("Trash/files"));
}

QWidget* TrashPage::makeHelpCard() {
    auto* card = new VCard(VCardLook{.radius = 12}, widget());
    card->setObjectName(QStringLiteral("hub.trash.help"));
    auto* column = new QVBoxLayout(card);
    const int shadow = VCard::shadowRoom(ThemeContext::of(this));
    column->setContentsMargins(14, 14, 14 + shadow, 14 + shadow);
    column->setSpacing(10);
    column->addWidget(new VLabel(tr("Vistrel moves deleted projects to the desktop's Trash. Put one back below, or open "
                                    "the Trash in the file manager and restore it there. It comes back to your projects "
                                    "folder and appears in Projects again."),
                                 {.color = VColor::muted, .overflow = VLabel::Overflow::wrap}, card));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* open = new VButton(tr("Open the Trash"), {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("trash")}, card);
    open->setObjectName(QStringLiteral("hub.trash.open"));
    connect(open, &QAbstractButton::clicked, this, [this] {
        const QString folder = trashFolder();
        QDir().mkpath(folder);
        if (dialogs_.openFolder) dialogs_.openFolder(folder);
    });
    buttons->addWidget(open);
    auto* show = new VButton(tr("Show Projects Folder in File Manager"),
                             {.kind = VButton::Kind::ghost, .symbol = QStringLiteral("folder")}, card);
    show->setObjectName(QStringLiteral("hub.trash.showFolder"));
    connect(show, &QAbstractButton::clicked, this, [this] {
        if (dialogs_.openFolder) dialogs_.openFolder(ProjectStore::projectsRoot());
    });
    buttons->addWidget(show);
    buttons->addStretch(1);
    column->addLayout(buttons);
    folder_ = new VLabel(QString(), {.size = 11, .color = VColor::faint, .overflow = VLabel::Overflow::wrap,
                                     .family = ThemeFonts::Family::mono},
                         card);
    folder_->setObjectName(QStringLiteral("hub.trash.folder"));
    column->addWidget(folder_);
    refreshFolderLine();
    return card;
}

void TrashPage::refreshFolderLine() {
    folder_->setText(tr("Projects folder: %1 · %2")
                         .arg(ProjectStore::projectsRoot(), LibraryTexts::byteCountText(hub_.library().totalBytes())));
}

void TrashPage::refresh() {
    entries_ = ProjectTrash::trashedPackages();
    while (QLayoutItem* item = list_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        list_->addWidget(makeRow(entries_[i], int(i)));
    empty_->setVisible(entries_.empty());
}

QWidget* TrashPage::makeRow(const ProjectTrash::Entry& entry, int index) {
    auto* card = new VCard(VCardLook{.radius = 12}, widget());
    card->setObjectName(QStringLiteral("hub.trash.row.%1").arg(index));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    row->addWidget(new SymbolView(QStringLiteral("film"), 18, VColor::muted, card));
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    const QFileInfo original(entry.originalPath);
    // The project's own title, as its card showed it; its package folder follows below.
    auto* title = new VLabel(entry.title, {.size = 13, .weight = QFont::DemiBold}, card);
    title->setObjectName(QStringLiteral("hub.trash.title"));
    text->addWidget(title);
    const QString when = entry.deletedAt.isValid()
                             ? RelativeDateText::of(entry.deletedAt, QDateTime::currentDateTime())
                             : tr("some time ago");
    auto* detail = new VLabel(tr("%1 · from %2 · trashed %3").arg(original.fileName(), original.absolutePath(), when),
                              {.size = 11.5, .color = VColor::faint}, card);
    detail->setObjectName(QStringLiteral("hub.trash.detail"));
    text->addWidget(detail);
    row->addLayout(text, 1);
    auto* restore = new VButton(tr("Put Back"), VButton::Kind::ghost, card);
    restore->setObjectName(QStringLiteral("hub.trash.restore"));
    restore->setCompact(true);
    connect(restore, &QAbstractButton::clicked, this, [this, entry] { hub_.actions().restore(entry); });
    row->addWidget(restore);
    return card;
}

} // namespace vistrel
