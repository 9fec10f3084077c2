#include "Vistrel/studio/tools/ChaptersCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ChapterRow.h"

#include "VistrelCore/guides/MetaGenerator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {

ChaptersCard::ChaptersCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 8);
    empty_ = PanelParts::hint(tr("No chapters yet. They become the Scenes lane on the timeline."), this);
    column->addWidget(empty_);
    rowList_ = PanelParts::column(nullptr, 6);
    column->addLayout(rowList_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    add_ = new VButton(tr("Add at playhead"), VButton::panel(), this);
    add_->setObjectName(QStringLiteral("studio.project.addChapter"));
    copy_ = new VButton(tr("Copy for YouTube"), VButton::panel(), this);
    copy_->setObjectName(QStringLiteral("studio.project.copyChapters"));
    buttons->addWidget(add_);
    buttons->addWidget(copy_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    connect(add_, &QAbstractButton::clicked, this,
            [this] { model_.edits().addChapter(model_.playback().playhead()); });
    connect(copy_, &QAbstractButton::clicked, this, &ChaptersCard::copyChapters);
    connect(&model_.document(), &EditorDocument::projectChanged, this, &ChaptersCard::refresh);
    refresh();
}

void ChaptersCard::refresh() {
    const std::vector<Chapter>& chapters = model_.document().project().meta.chapters;
    ChapterRow::showAll(model_, chapters, ChapterRow::CardBox::hidden, rowList_, rows_, this);
    empty_->setVisible(chapters.empty());
}

// With no chapters the clipboard keeps what it holds: emptying it would lose the user's text
// for nothing.
void ChaptersCard::copyChapters() {
    const std::vector<Chapter>& chapters = model_.document().project().meta.chapters;
    if (chapters.empty()) {
        model_.session().setMessage(tr("No chapters to copy."));
        return;
    }
    QGuiApplication::clipboard()->setText(MetaGenerator::chapterLines(chapters, model_.document().timeMap()));
    model_.session().setMessage(tr("Chapters copied."));
}

} // namespace vistrel
