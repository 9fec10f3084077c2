#include "Vistrel/studio/tools/CardDesignCard.h"

#include "Vistrel/brands/CardFontPicker.h"
#include "Vistrel/brands/CardStyleNames.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vistrel {
namespace {

template <typename Enum, std::size_t N>
QList<VChipGrid::Option> styleOptions(const std::array<Enum, N>& cases) {
    QList<VChipGrid::Option> options;
    for (const Enum value : cases)
        options.append({int(value), CardStyleNames::localizedName(value), std::nullopt});
    return options;
}

} // namespace

CardDesignCard::CardDesignCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.cards.design"));
    auto* column = PanelParts::column(this, 10);
    auto* colours = new QHBoxLayout;
    colours->setSpacing(10);
    primary_ = new VColorWell(tr("Primary"), this);
    secondary_ = new VColorWell(tr("Secondary"), this);
    colours->addWidget(primary_);
    colours->addWidget(secondary_);
    colours->addStretch(1);
    column->addLayout(colours);
    const auto colour = [this](bool first) {
        return [this, first](RGBAColor picked) {
            picked.a = 1;
            model_.edits().editCards(
                tr("Card colour"),
                [&](VideoCards& cards) { (first ? cards.design.primary : cards.design.secondary) = picked; },
                true);
        };
    };
    connect(primary_, &VColorWell::colorEdited, this, colour(true));
    connect(secondary_, &VColorWell::colorEdited, this, colour(false));

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(PanelParts::hint(tr("Typeface"), this), 0, Qt::AlignVCenter);
    font_ = new CardFontPicker(tr("Typeface"), this);
    fontRow->addWidget(font_, 1);
    column->addLayout(fontRow);
    connect(font_, &CardFontPicker::cardFontChosen, this, [this](const CardFont& font) {
        model_.edits().editCards(tr("Card typeface"), [&](VideoCards& cards) { cards.design.font = font; });
    });

    titleStyle_ = PanelParts::labelledChips(tr("Title and end card style"), styleOptions(kAllTitleCardStyles),
                                            3, column, this);
    connect(titleStyle_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        model_.edits().editCards(tr("Card style"), [&](VideoCards& cards) {
            cards.design.titleStyle = TitleCardStyle(value.toInt());
        });
    });
    chapterStyle_ = PanelParts::labelledChips(tr("Chapter card style"), styleOptions(kAllChapterCardStyles),
                                              3, column, this);
    connect(chapterStyle_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        model_.edits().editCards(tr("Chapter card style"), [&](VideoCards& cards) {
            cards.design.chapterStyle = ChapterCardStyle(value.toInt());
        });
    });
    column->addWidget(
        PanelParts::hint(tr("This video's own design. It starts from the brand kit you apply."), this));
    followEditor(this, model_, [this] { refresh(); });
}

void CardDesignCard::refresh() {
    const CardDesign design = model_.document().project().cards.value_or(VideoCards::defaults()).design;
    primary_->setColor(design.primary);
    secondary_->setColor(design.secondary);
    font_->setCardFont(design.font);
    titleStyle_->setSelection(int(design.titleStyle));
    chapterStyle_->setSelection(int(design.chapterStyle));
}

} // namespace vistrel
