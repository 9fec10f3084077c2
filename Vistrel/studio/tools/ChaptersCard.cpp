#include "Vistrel/studio/tools/ChaptersCard.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ChapterRow.h"
#include "Vistrel/studio/tools/PanelParts.h"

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

// Rows are made again only when chapters come, go or move, so typing in a title keeps its field.
void ChaptersCard::refresh() {
    const std::vector<Chapter>& chapters = model_.document().project().meta.chapters;
    bool sameRows = rows_.size() == chapters.size();
    for (std::size_t i = 0; sameRows && i < chapters.size(); ++i)
        sameRows = rows_[i]->id() == chapters[i].id;
    if (!sameRows) {
        PanelParts::clear(rowList_);
        rows_.clear();
        for (const Chapter& chapter : chapters) {
            auto* row = new ChapterRow(model_, chapter, this);
            rowList_->addWidget(row);
            rows_.push_back(row);
        }
    }
    const TimeMap map = model_.document().timeMap();
    for (std::size_t i = 0; i < chapters.size(); ++i)
        rows_[i]->showChapter(chapters[i], map.chapterStart(chapters[i].id, chapters[i].start));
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
