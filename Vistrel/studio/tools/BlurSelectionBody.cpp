#include "Vistrel/studio/tools/BlurSelectionBody.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/editing/OverlayLookup.h"
#include "Vistrel/editor/jobs/BlurTrackingJob.h"
#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/RectEditor.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vistrel {
namespace {

// The style's stored name with a capital: "Blur", "Pixelate", "Solid".
QString styleTitle(PrivacyMask::Style style) {
    QString name = enumText(style);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

QList<VChipGrid::Option> styleOptions() {
    QList<VChipGrid::Option> options;
    for (const PrivacyMask::Style style : PrivacyMask::kAllStyles)
        options.append({static_cast<int>(style), styleTitle(style), std::nullopt});
    return options;
}

VButton* panelButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new VButton(text, VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                      .symbol = QStringLiteral("scope")},
                               parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

BlurSelectionBody::BlurSelectionBody(EditorModel& model, const QUuid& mask, QWidget* parent)
    : QWidget(parent), model_(model), id_(mask) {
    auto* column = PanelParts::column(this, 10);
    style_ = PanelParts::labelledChips(tr("Style"), styleOptions(), 3, column, this);
    style_->setObjectName(QStringLiteral("studio.selection.blurStyle"));
    box_ = new RectEditor({tr("X"), tr("Y"), tr("Width"), tr("Height")}, {0.02, 1.0}, this);
    box_->setObjectName(QStringLiteral("studio.selection.blurBox"));
    column->addWidget(box_);

    trackRow_ = new QStackedWidget(this);
    auto* tracked = new QWidget(trackRow_);
    auto* trackedLine = new QHBoxLayout(tracked);
    trackedLine->setContentsMargins(0, 0, 0, 0);
    trackedLine->setSpacing(6);
    trackedLine->addWidget(new SymbolView(QStringLiteral("scope"), 13, VColor::text, tracked));
    following_ = new VLabel(QString(), VLabel::Options{.size = 12, .overflow = VLabel::Overflow::wrap}, tracked);
    following_->setObjectName(QStringLiteral("studio.selection.following"));
    trackedLine->addWidget(following_, 1);
    stop_ = new VButton(tr("Stop following"), VButton::panel(), tracked);
    stop_->setObjectName(QStringLiteral("studio.selection.stopFollowing"));
    trackedLine->addWidget(stop_);
    trackRow_->addWidget(tracked);
    auto* untracked = new QWidget(trackRow_);
    auto* untrackedLine = new QHBoxLayout(untracked);
    untrackedLine->setContentsMargins(0, 0, 0, 0);
    follow_ = panelButton(tr("Follow movement"), "studio.selection.follow", untracked);
    follow_->setToolTip(tr("Keeps the blur on the content as it scrolls or moves. Place the box at the start of the "
                           "blur first."));
    untrackedLine->addWidget(follow_);
    untrackedLine->addStretch(1);
    trackRow_->addWidget(untracked);
    column->addWidget(trackRow_);

    connect(style_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto style = static_cast<PrivacyMask::Style>(value.toInt());
        edit([style](PrivacyMask& mask) { mask.style = style; });
    });
    // A box set by the numbers is where the blur stays: following the content ends.
    connect(box_, &RectEditor::edited, this, [this](const NRect& rect) {
        edit([&rect](PrivacyMask& mask) {
            mask.rect = rect;
            mask.track.reset();
        });
    });
    connect(stop_, &QAbstractButton::clicked, this, [this] { model_.blurs().stopFollowing(id_); });
    connect(follow_, &QAbstractButton::clicked, this, [this] { BlurTrackingJob::start(model_, id_); });
    connect(&model_.jobs(), &JobManager::busyChanged, this, &BlurSelectionBody::refresh);
    followEditor(this, model_, [this] { refresh(); });
}

void BlurSelectionBody::edit(const std::function<void(PrivacyMask&)>& change) {
    model_.document().edit(tr("Edit blur"), EditorDocument::coalescing,
                           [this, &change](Project& project) { OverlayEditing::updateMask(project, id_, change); });
}

void BlurSelectionBody::refresh() {
    const std::optional<PrivacyMask> mask = OverlayLookup::mask(model_.document().project(), id_);
    if (!mask) return;
    style_->setSelection(static_cast<int>(mask->style));
    box_->setRect(mask->rect);
    const bool tracked = mask->track.has_value();
    trackRow_->setCurrentIndex(tracked ? 0 : 1);
    if (tracked)
        following_->setText(tr("Following movement (%n positions)", nullptr, static_cast<int>(mask->track->size())));
    follow_->setEnabled(!model_.jobs().busy());
}

} // namespace vistrel
