#include "Vistrel/studio/tools/CardsCard.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/PanelParts.h"

#include <QVBoxLayout>

namespace vistrel {

CardsCard::CardsCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = PanelParts::column(this, 10);
    column->addWidget(PanelParts::toggleRow(tr("Title card"), tr("Opens the video with its title"), title_, this));
    title_->setObjectName(QStringLiteral("brand.titleCard"));
    column->addWidget(PanelParts::toggleRow(tr("Chapter cards"), tr("A card at the start of each chapter"), chapters_, this));
    chapters_->setObjectName(QStringLiteral("brand.chapterCards"));
    chaptersHint_ = PanelParts::hint(tr("This video has no chapters yet: add them in the Project tool."), this);
    column->addWidget(chaptersHint_);
    column->addWidget(PanelParts::toggleRow(tr("End card"), tr("Closes the video with a thank-you and your handle"), end_, this));
    end_->setObjectName(QStringLiteral("brand.endCard"));

    connect(title_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editCards(on ? tr("Add title card") : tr("Remove title card"),
                                 [on](VideoCards& cards) { cards.title.enabled = on; });
    });
    connect(chapters_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editCards(on ? tr("Add chapter cards") : tr("Remove chapter cards"),
                                 [on](VideoCards& cards) { cards.chapters.enabled = on; });
    });
    connect(end_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editCards(on ? tr("Add end card") : tr("Remove end card"),
                                 [on](VideoCards& cards) { cards.end.enabled = on; });
    });
    PanelParts::follow(this, model_, [this] { refresh(); });
}

void CardsCard::refresh() {
    const Project& project = model_.document().project();
    const VideoCards cards = project.cards.value_or(VideoCards::defaults());
    title_->setChecked(cards.title.enabled);
    chapters_->setChecked(cards.chapters.enabled);
    end_->setChecked(cards.end.enabled);
    chaptersHint_->setVisible(cards.chapters.enabled && project.meta.chapters.empty());
}

} // namespace vistrel
