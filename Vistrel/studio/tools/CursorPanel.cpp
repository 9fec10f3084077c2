#include "Vistrel/studio/tools/CursorPanel.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/CursorThemeChip.h"
#include "Vistrel/studio/tools/FollowEditor.h"

#include <QGridLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr int themeColumns = 5;

QList<VChipGrid::Option> responseOptions() {
    QList<VChipGrid::Option> options;
    for (CursorStyle::Response response : CursorStyle::kAllResponses)
        options.append({static_cast<int>(response), CursorStyle::displayName(response), std::nullopt});
    return options;
}

VToggle* toggleRow(const QString& title, const std::optional<QString>& help, const char* name, QWidget* parent) {
    auto* toggle = new VToggle(title, {.label = VToggle::Label::row, .help = help}, parent);
    toggle->setObjectName(QString::fromLatin1(name));
    return toggle;
}

} // namespace

CursorPanel::CursorPanel(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("studio.tool.panel.cursor"));
    auto* column = PanelParts::column(this, 10);
    show_ = new VToggle(tr("Show cursor"));
    show_->setObjectName(QStringLiteral("cursor.show"));
    column->addWidget(new VPanelHeader(tr("Cursor"), QStringLiteral("cursorarrow"), show_, this));

    auto* style = new QWidget;
    auto* styleColumn = PanelParts::column(style, 10);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(5);
    for (CursorTheme theme : CursorThemes::allCases) {
        auto* chip = new CursorThemeChip(theme, style);
        grid->addWidget(chip, static_cast<int>(themes_.size()) / themeColumns,
                        static_cast<int>(themes_.size()) % themeColumns);
        connect(chip, &QAbstractButton::clicked, this,
                [this, theme] { editLook([theme](Look& look) { look.cursor.theme = theme; }); });
        themes_.push_back(chip);
    }
    for (int c = 0; c < themeColumns; ++c)
        grid->setColumnStretch(c, 1);
    styleColumn->addLayout(grid);
    themeHint_ = PanelParts::hint({}, style);
    styleColumn->addWidget(themeHint_);
    size_ = new VSlider(tr("Size"), 1.6, 0.6, 4,
                        [](double value) { return QLocale().toString(value, 'f', 1) + QStringLiteral("×"); }, style);
    size_->setObjectName(QStringLiteral("cursor.size"));
    styleColumn->addWidget(size_);
    column->addWidget(PanelParts::card(tr("Style"), style, this));

    auto* clicks = new QWidget;
    auto* clicksColumn = PanelParts::column(clicks, 10);
    effectsPlace_ = PanelParts::column(nullptr, 0);
    clicksColumn->addLayout(effectsPlace_);
    sparkHint_ = PanelParts::hint(tr("A gold and violet burst at every click, in your brand colours when you set them."),
                                  clicks);
    clicksColumn->addWidget(sparkHint_);
    clickSound_ = toggleRow(tr("Click sound"), tr("Adds a soft click at every click in the video"), "cursor.clickSound",
                            clicks);
    clicksColumn->addWidget(clickSound_);
    column->addWidget(PanelParts::card(tr("Clicks"), clicks, this));

    auto* movement = new QWidget;
    auto* movementColumn = PanelParts::column(movement, 10);
    responses_ = new VChipGrid(responseOptions(), {}, 3, tr("Pointer response"), movement);
    responses_->setObjectName(QStringLiteral("cursor.response"));
    movementColumn->addWidget(responses_);
    smoothing_ = new VSlider(tr("Smoothing"), 0.6, 0, 1, VSlider::percent, movement);
    smoothing_->setObjectName(QStringLiteral("cursor.smoothing"));
    movementColumn->addWidget(smoothing_);
    pointerBlur_ = toggleRow(tr("Pointer motion blur"), tr("A light blur on the pointer when it moves fast"),
                             "cursor.pointerBlur", movement);
    movementColumn->addWidget(pointerBlur_);
    zoomBlur_ = toggleRow(tr("Zoom and pan blur"), tr("Subtle blur on fast zooms and pans, like a real camera"),
                          "cursor.zoomBlur", movement);
    movementColumn->addWidget(zoomBlur_);
    hideWhenStill_ = toggleRow(tr("Hide when still"), std::nullopt, "cursor.hideWhenStill", movement);
    movementColumn->addWidget(hideWhenStill_);
    hidePointer_ = toggleRow(tr("Hide pointer"), tr("Removes the pointer from the whole video"), "cursor.hide",
                             movement);
    movementColumn->addWidget(hidePointer_);
    column->addWidget(PanelParts::card(tr("Movement"), movement, this));

    connect(show_, &QAbstractButton::clicked, this,
            [this](bool on) { editLook([on](Look& look) { look.cursor.visible = on; }); });
    connect(hidePointer_, &QAbstractButton::clicked, this,
            [this](bool hidden) { editLook([hidden](Look& look) { look.cursor.visible = !hidden; }); });
    // One drag of a slider is one step.
    connect(size_, &VSlider::valueEdited, this,
            [this](double size) { editLook([size](Look& look) { look.cursor.size = size; }, Steps::mergedDrag); });
    connect(smoothing_, &VSlider::valueEdited, this,
            [this](double value) { editLook([value](Look& look) { look.cursor.smoothing = value; }, Steps::mergedDrag); });
    connect(clickSound_, &QAbstractButton::clicked, this,
            [this](bool on) { model_.edits().setCursorClickSound(on, tr("Click sounds")); });
    connect(responses_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const double smoothing = CursorStyle::responseSmoothing(static_cast<CursorStyle::Response>(value.toInt()));
        editLook([smoothing](Look& look) { look.cursor.smoothing = smoothing; });
    });
    // From the first switch on, the pointer keeps its own blur instead of following the look's.
    connect(pointerBlur_, &QAbstractButton::clicked, this,
            [this](bool on) { editLook([on](Look& look) { look.cursor.motionBlur = on; }); });
    connect(zoomBlur_, &QAbstractButton::clicked, this,
            [this](bool on) { editLook([on](Look& look) { look.motionBlur = on; }); });
    connect(hideWhenStill_, &QAbstractButton::clicked, this,
            [this](bool on) { editLook([on](Look& look) { look.cursor.hideWhenIdle = on; }); });
    followEditor(this, model_, [this] { refresh(); });
}

std::vector<CursorStyle::ClickEffect> CursorPanel::clickEffects(CursorStyle::ClickEffect current) {
    using Effect = CursorStyle::ClickEffect;
    std::vector<Effect> effects = {Effect::ripple, Effect::pulse, Effect::spark, Effect::ring, Effect::press};
    if (current == Effect::highlight) effects.push_back(Effect::highlight);
    effects.push_back(Effect::none);
    return effects;
}

void CursorPanel::editLook(const std::function<void(Look&)>& change, Steps steps) {
    model_.edits().editLook(tr("Change look"), change, steps == Steps::mergedDrag);
}

// The chips are made again only when Highlight comes or goes, so the grid has no gap.
void CursorPanel::showEffects(CursorStyle::ClickEffect current) {
    const bool highlight = current == CursorStyle::ClickEffect::highlight;
    if (!effects_ || highlight != offersHighlight_) {
        offersHighlight_ = highlight;
        PanelParts::clear(effectsPlace_);
        QList<VChipGrid::Option> options;
        for (CursorStyle::ClickEffect effect : clickEffects(current))
            options.append({static_cast<int>(effect), CatalogNames::localizedName(effect), std::nullopt});
        effects_ = new VChipGrid(options, {}, 3, tr("Click effect"));
        effects_->setObjectName(QStringLiteral("cursor.clickEffect"));
        connect(effects_, &VChipGrid::chosen, this, [this](const QVariant& value) {
            const auto effect = static_cast<CursorStyle::ClickEffect>(value.toInt());
            editLook([effect](Look& look) { look.cursor.clickEffect = effect; });
        });
        effectsPlace_->addWidget(effects_);
    }
    effects_->setSelection(static_cast<int>(current));
}

void CursorPanel::refresh() {
    const Look& look = model_.document().project().look();
    const CursorStyle& cursor = look.cursor;
    show_->setChecked(cursor.visible);
    hidePointer_->setChecked(!cursor.visible);
    for (CursorThemeChip* chip : themes_)
        chip->setSelected(chip->theme() == cursor.theme);
    themeHint_->setText(cursor.theme == CursorTheme::system
                            ? tr("System keeps the pointer as it was recorded.")
                            : tr("Restyles the pointer. Text and resize cursors stay as recorded."));
    size_->setValue(cursor.size);
    showEffects(cursor.clickEffect);
    sparkHint_->setVisible(cursor.clickEffect == CursorStyle::ClickEffect::spark);
    clickSound_->setChecked(cursor.clickSound);
    responses_->setSelection(static_cast<int>(CursorStyle::response(cursor.smoothing)));
    smoothing_->setValue(cursor.smoothing);
    pointerBlur_->setChecked(cursor.motionBlur.value_or(look.motionBlur));
    zoomBlur_->setChecked(look.motionBlur);
    hideWhenStill_->setChecked(cursor.hideWhenIdle);
}

} // namespace vistrel
