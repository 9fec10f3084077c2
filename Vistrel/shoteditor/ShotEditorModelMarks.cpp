// The mark operations of ShotEditorModel: adding, deleting, duplicating, cropping, colour, step
// style, nudging, cycling the selection and the background.
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "Render/shotimaging/ShotRenderer.h"
#include "VistrelCore/shots/StepNumbering.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {
using Known = ShotAnnotation::Kind::Known;

void moveMark(ShotAnnotation& mark, double dx, double dy) {
    mark.rect.x += dx;
    mark.rect.y += dy;
    mark.from = {mark.from.x + dx, mark.from.y + dy};
    mark.to = {mark.to.x + dx, mark.to.y + dy};
}
} // namespace

QSizeF ShotEditorModel::textSize(const ShotAnnotation& mark) const {
    return normalizedSize(ShotRenderer::textSize(mark.text, mark.fontSize));
}

void ShotEditorModel::add(ShotAnnotation mark, Select select) {
    if (mark.kind == Known::step) {
        const std::vector<ShotAnnotation> steps = StepNumbering::steps(shot_.annotations);
        if (!steps.empty()) mark.stepStyle = steps.back().stepStyle;
    }
    if (mark.kind == Known::text) {
        const QSizeF size = textSize(mark);
        mark.rect.width = size.width();
        mark.rect.height = size.height();
    }
    const QUuid id = mark.id;
    stepWithoutMerging(QStringLiteral("Add ") + mark.kind.title().toLower(),
                       [&mark](Shot& shot) { shot.annotations.push_back(mark); });
    if (select == Select::yes) setSelection(id);
}

void ShotEditorModel::deleteSelection() {
    if (!selection_) return;
    const QUuid id = *selection_;
    stepWithoutMerging(tr("Delete"), [id](Shot& shot) {
        std::erase_if(shot.annotations, [id](const ShotAnnotation& mark) { return mark.id == id; });
    });
    setSelection(std::nullopt);
}

void ShotEditorModel::duplicateSelection() {
    const ShotAnnotation* found = annotation(selection_);
    if (!found) return;
    ShotAnnotation copy = *found;
    const QSizeF d = normalizedSize(QSizeF(16, 16));
    moveMark(copy, d.width(), d.height());
    copy.id = QUuid::createUuid();
    const QUuid original = found->id;
    stepWithoutMerging(tr("Duplicate"), [&copy, original](Shot& shot) {
        auto at = std::find_if(shot.annotations.begin(), shot.annotations.end(),
                               [original](const ShotAnnotation& mark) { return mark.id == original; });
        shot.annotations.insert(at == shot.annotations.end() ? at : at + 1, copy);
    });
    setSelection(copy.id);
}

void ShotEditorModel::cancelCrop() {
    cropDraft_.reset();
    setTool(ShotTool::select);
    emit changed();
}

void ShotEditorModel::commitCrop() {
    if (!cropDraft_) {
        setTool(ShotTool::select);
        return;
    }
    const NRect r = cropDraft_->clampedCrop();
    const bool whole = std::abs(r.x) < 0.001 && std::abs(r.y) < 0.001 && std::abs(r.width - 1) < 0.001 &&
                       std::abs(r.height - 1) < 0.001;
    stepWithoutMerging(tr("Crop"), [&](Shot& shot) {
        if (whole)
            shot.crop.reset();
        else
            shot.crop = ShotCrop(r);
    });
    setTool(ShotTool::select);
}

void ShotEditorModel::setColor(const RGBAColor& color) {
    color_ = color;
    emit changed();
    const ShotAnnotation* mark = annotation(selection_);
    if (!mark || mark->kind.isRedaction() || mark->kind == Known::spotlight) return;
    const QUuid id = mark->id;
    edit(tr("Colour"), Merge::allowed,
         [&](Shot& shot) { updateMark(id, shot, [&color](ShotAnnotation& m) { m.color = color; }); });
}

void ShotEditorModel::setStepStyle(ShotAnnotation::StepStyle style) {
    stepWithoutMerging(QStringLiteral("Step style"), [style](Shot& shot) {
        for (ShotAnnotation& mark : shot.annotations)
            if (mark.kind == Known::step) mark.stepStyle = style;
    });
}

void ShotEditorModel::nudgeSelection(QSizeF points) {
    if (!selection_) return;
    const QSizeF d = normalizedSize(points);
    const QUuid id = *selection_;
    edit(tr("Nudge"), Merge::allowed, [&](Shot& shot) {
        updateMark(id, shot, [&d](ShotAnnotation& mark) { moveMark(mark, d.width(), d.height()); });
    });
}

void ShotEditorModel::selectNextMark(Direction direction) {
    const auto& marks = shot_.annotations;
    if (marks.empty()) return;
    const int n = int(marks.size());
    const auto at = std::find_if(marks.begin(), marks.end(),
                                 [this](const ShotAnnotation& mark) { return selection_ && mark.id == *selection_; });
    int next = direction == Direction::backward ? n - 1 : 0;
    if (at != marks.end()) {
        const int i = int(at - marks.begin());
        next = direction == Direction::backward ? (i + n - 1) % n : (i + 1) % n;
    }
    setSelection(marks[std::size_t(next)].id);
}

void ShotEditorModel::updateMark(const QUuid& id, Shot& shot, const std::function<void(ShotAnnotation&)>& change) const {
    for (ShotAnnotation& mark : shot.annotations) {
        if (mark.id != id) continue;
        change(mark);
        if (mark.kind == Known::text) {
            const QSizeF size = textSize(mark);
            mark.rect.width = size.width();
            mark.rect.height = size.height();
        }
        return;
    }
}

void ShotEditorModel::setBackground(const Background& background) {
    const Shot::LookLookup presets = presetLooks();
    stepWithoutMerging(tr("Background"), [&background, &presets](Shot& shot) {
        ShotLook look = shot.effectiveLook(presets).value_or(ShotLook());
        const bool wasNone = look.background == Background::none();
        look.background = background;
        // A bare shot getting its first background also gets room, corners and a shadow.
        if (!(background == Background::none()) && wasNone && look.padding == 0) {
            look.padding = 0.07;
            look.cornerRadius = std::max(look.cornerRadius, 0.018);
            look.shadow = std::max(look.shadow, 0.45);
        }
        shot.look = look;
    });
}

} // namespace vistrel
