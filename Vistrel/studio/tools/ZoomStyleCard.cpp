#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/ZoomStyleCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/engine/ZoomStyle.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace vistrel {
namespace {

QList<VChipGrid::Option> styleOptions() {
    QList<VChipGrid::Option> options;
    for (ZoomStyle style : ZoomStyles::allCases)
        options.append({static_cast<int>(style), NiloL10n::zoomStyleName(style), std::nullopt});
    return options;
}

QList<VChipGrid::Option> followOptions() {
    return {{static_cast<int>(ZoomFollow::calm), ZoomStyleCard::tr("Calm"), std::nullopt},
            {static_cast<int>(ZoomFollow::snappy), ZoomStyleCard::tr("Snappy"), std::nullopt}};
}

} // namespace

ZoomStyleCard::ZoomStyleCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    styles_ = new VChipGrid(styleOptions(), {}, 3, tr("Zoom style"), content);
    styles_->setObjectName(QStringLiteral("zoom.style"));
    column->addWidget(styles_);
    hint_ = PanelParts::hint({}, content);
    column->addWidget(hint_);

    auto* followRow = new QWidget(content);
    followRow->setToolTip(tr("Calm glides after the cursor once it nears the edge; Snappy keeps it centred"));
    auto* followLine = new QHBoxLayout(followRow);
    followLine->setContentsMargins(0, 0, 0, 0);
    followLine->addWidget(new VLabel(tr("Follow the cursor"), {.size = 13}, followRow), 1);
    followLine->addSpacing(8);
    follow_ = new VChipGrid(followOptions(), {}, 2, tr("Follow the cursor"), followRow);
    follow_->setObjectName(QStringLiteral("zoom.follow"));
    follow_->setFixedWidth(140);
    followLine->addWidget(follow_);
    column->addWidget(followRow);

    typing_ = new VToggle(tr("Zoom on typing"),
                          {.label = VToggle::Label::row, .help = tr("Zoom into the field you type in")}, content);
    typing_->setObjectName(QStringLiteral("zoom.onTyping"));
    column->addWidget(typing_);
    blur_ = new VToggle(tr("Zoom blur"),
                        {.label = VToggle::Label::row,
                         .help = tr("Blur the frame while it zooms and pans, like a real camera (also blurs fast "
                                    "cursor moves)")},
                        content);
    blur_->setObjectName(QStringLiteral("zoom.blur"));
    column->addWidget(blur_);
    hold_ = new VSlider(tr("Hold after a click"), 1.6, 0.5, 5.0,
                        [](double seconds) { return tr("%1 s").arg(QLocale().toString(seconds, 'f', 1)); }, content);
    hold_->setObjectName(QStringLiteral("zoom.hold"));
    column->addWidget(hold_);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("Zoom style"), content, this));

    connect(styles_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        if (!value.isValid()) return;
        model_.edits().setZoomStyle(static_cast<ZoomStyle>(value.toInt()), tr("Zoom style"));
        if (!model_.document().logLoaded())
            model_.session().setMessage(tr("Saved the zoom style. Auto zooms weren't rebuilt: this project's input "
                                           "log is missing or damaged."));
    });
    // The settings rebuild the automatic zooms when the input log is there; following never does.
    const auto setting = [this](const QString& name, bool rebuilds, std::function<void(AutoZoomConfig&)> change) {
        model_.edits().editZoomSettings(name, change, rebuilds && model_.document().logLoaded());
    };
    connect(follow_, &VChipGrid::chosen, this, [setting](const QVariant& value) {
        setting(tr("Follow the cursor"), false,
                [follow = static_cast<ZoomFollow>(value.toInt())](AutoZoomConfig& config) { config.follow = follow; });
    });
    connect(typing_, &QAbstractButton::clicked, this, [setting](bool on) {
        setting(tr("Auto-zoom"), true, [on](AutoZoomConfig& config) { config.zoomOnTyping = on; });
    });
    connect(hold_, &VSlider::valueEdited, this, [setting](double seconds) {
        setting(tr("Zoom hold"), true, [seconds](AutoZoomConfig& config) { config.hold = seconds; });
    });
    connect(blur_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editLook(tr("Change look"), [on](Look& look) { look.motionBlur = on; });
    });
    followEditor(this, model_, [this] { refresh(); });
}

QString ZoomStyleCard::hintText(double scale, bool styled) {
    if (styled) return tr("Roomy 1.5× holds longer, Balanced 1.8×, Tight 2.2× lets go sooner. Your own zooms are kept.");
    return tr("Custom depth: %1×. Pick a style to rebuild the auto zooms with it.").arg(QLocale().toString(scale, 'f', 1));
}

void ZoomStyleCard::refresh() {
    const Project& project = model_.document().project();
    const AutoZoomConfig& config = project.autoZoom;
    const std::optional<ZoomStyle> style = ZoomStyles::matching(config);
    styles_->setSelection(style ? QVariant(static_cast<int>(*style)) : QVariant());
    hint_->setText(hintText(config.scale, style.has_value()));
    follow_->setSelection(static_cast<int>(config.follow));
    typing_->setChecked(config.zoomOnTyping);
    blur_->setChecked(project.look().motionBlur);
    hold_->setValue(config.hold);
}

} // namespace vistrel
