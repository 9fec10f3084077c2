#include "Vistrel/studio/tools/ChapterList.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/ChapterRow.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

ChapterList::ChapterList(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 6);
    empty_ = PanelParts::hint(
        tr("No chapters yet. Add one at the playhead, or ask Nilo to “add chapter cards”."), this);
    column->addWidget(empty_);
    rowList_ = PanelParts::column(nullptr, 6);
    column->addLayout(rowList_);
    add_ = new VButton(tr("Add chapter at playhead"), VButton::panel(), this);
    add_->setObjectName(QStringLiteral("studio.cards.addChapter"));
    column->addWidget(add_, 0, Qt::AlignLeft);
    connect(add_, &QAbstractButton::clicked, this,
            [this] { model_.edits().addChapter(model_.playback().playhead()); });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &ChapterList::refresh);
    refresh();
}

void ChapterList::refresh() {
    std::vector<Chapter> chapters = model_.document().project().meta.chapters;
    // A start that is no number (from a damaged or hand-edited file) sorts as the beginning:
    // comparing it would leave the order undefined.
    const auto key = [](const Chapter& chapter) { return std::isnan(chapter.start) ? 0.0 : chapter.start; };
    std::stable_sort(chapters.begin(), chapters.end(),
                     [&key](const Chapter& a, const Chapter& b) { return key(a) < key(b); });
    ChapterRow::showAll(model_, chapters, ChapterRow::CardBox::shown, rowList_, rows_, this);
    empty_->setVisible(chapters.empty());
}

} // namespace vistrel
