#include "Vistrel/studio/stage/StageAccessibility.h"

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/editor/editing/OverlayLookup.h"
#include "Vistrel/studio/stage/OverlayHandle.h"
#include "Vistrel/studio/stage/StageEditSurface.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/support/PercentText.h"

#include "VistrelCore/look/props/PropNames.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

namespace vistrel {
namespace {

// A larger step than one press of an arrow key, as Shift gives.
constexpr int overlayStep = 10;
constexpr double cropStep = 0.02;

struct VideoItem {
    bool operator==(const VideoItem&) const = default;
};
struct CropItem {
    bool operator==(const CropItem&) const = default;
};
struct CameraItem {
    bool operator==(const CameraItem&) const = default;
};
using StageItem = std::variant<VideoItem, CropItem, CameraItem, QUuid>;

// The video's own actions, each opening what a click on that part of the picture opens.
struct VideoAction {
    const char* name;
    std::optional<StudioTool> tool; // none: play or pause
};
constexpr VideoAction videoActions[] = {{QT_TRANSLATE_NOOP("StageAccessibility", "Play or pause"), std::nullopt},
                                        {QT_TRANSLATE_NOOP("StageAccessibility", "Edit the frame"), StudioTool::frame},
                                        {QT_TRANSLATE_NOOP("StageAccessibility", "Edit the cursor"), StudioTool::cursor},
                                        {QT_TRANSLATE_NOOP("StageAccessibility", "Edit the camera"), StudioTool::camera},
                                        {QT_TRANSLATE_NOOP("StageAccessibility", "Edit the captions"), StudioTool::captions}};

struct CameraMove {
    const char* name;
    CameraStyle::Anchor anchor;
};
constexpr CameraMove cameraMoves[] = {
    {QT_TRANSLATE_NOOP("StageAccessibility", "Move to the top left"), CameraStyle::Anchor::topLeft},
    {QT_TRANSLATE_NOOP("StageAccessibility", "Move to the top right"), CameraStyle::Anchor::topRight},
    {QT_TRANSLATE_NOOP("StageAccessibility", "Move to the bottom left"), CameraStyle::Anchor::bottomLeft},
    {QT_TRANSLATE_NOOP("StageAccessibility", "Move to the bottom right"), CameraStyle::Anchor::bottomRight}};

// "%d:%02d" of whole seconds; negative and endless times read 0.
QString wholeSeconds(double seconds) { return clockText(std::isfinite(seconds) ? std::max(0.0, seconds) : 0); }

QString moveLeft() { return QCoreApplication::translate("StageAccessibility", "Move left"); }
QString moveRight() { return QCoreApplication::translate("StageAccessibility", "Move right"); }
QString moveUp() { return QCoreApplication::translate("StageAccessibility", "Move up"); }
QString moveDown() { return QCoreApplication::translate("StageAccessibility", "Move down"); }

// One thing on the stage. It finds its target afresh at every question, so it stays right as the
// playhead moves and reports itself invalid once its overlay is no longer shown.
class StageItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
    // The context the translation tools give the texts of its methods.
    Q_DECLARE_TR_FUNCTIONS(vistrel::StageItemAccessible)

public:
    StageItemAccessible(StageEditSurface* surface, StageItem item) : surface_(surface), item_(std::move(item)) {}

    bool isValid() const override {
        if (!surface_) return false;
        if (const QUuid* id = std::get_if<QUuid>(&item_)) return target(*id).has_value();
        if (std::holds_alternative<CropItem>(item_)) return model().session().cropEditing();
        if (std::holds_alternative<CameraItem>(item_))
            return !model().session().cropEditing() && surface_->camera().isActive();
        return true;
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return surface_ ? surface_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(surface_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override {
        return std::holds_alternative<CropItem>(item_) ? QAccessible::Graphic : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (const QUuid* id = std::get_if<QUuid>(&item_)) {
            s.selectable = true;
            s.focusable = true;
            s.selected = isSelected(*id);
        }
        if (!isValid()) s.invisible = true;
        return s;
    }
    QRect rect() const override {
        if (!surface_) return {};
        QRectF local = surface_->video();
        if (const QUuid* id = std::get_if<QUuid>(&item_)) {
            const auto t = target(*id);
            if (!t) return {};
            const QRectF f = t->frame;
            local = QRectF(f.x() * surface_->scale(), f.y() * surface_->scale(), f.width() * surface_->scale(),
                           f.height() * surface_->scale())
                        .translated(surface_->video().topLeft());
        } else if (std::holds_alternative<CropItem>(item_)) {
            local = surface_->crop().box(surface_->canvas(), surface_->scale()).translated(surface_->video().topLeft());
        } else if (std::holds_alternative<CameraItem>(item_)) {
            local = surface_->camera().bubble(surface_->canvas(), surface_->scale()).translated(surface_->video().topLeft());
        }
        const QRect r = local.toAlignedRect();
        return QRect(surface_->mapToGlobal(r.topLeft()), r.size());
    }
    QString text(QAccessible::Text kind) const override {
        if (!surface_) return {};
        switch (kind) {
        case QAccessible::Name:
            if (std::holds_alternative<VideoItem>(item_)) return tr("Video preview");
            if (std::holds_alternative<CropItem>(item_)) return tr("Crop box");
            if (std::holds_alternative<CameraItem>(item_)) return tr("Camera");
            return overlayName(std::get<QUuid>(item_));
        case QAccessible::Value:
            if (std::holds_alternative<VideoItem>(item_))
                return wholeSeconds(model().playback().playhead()) + tr(" of ") + wholeSeconds(duration());
            if (std::holds_alternative<CropItem>(item_))
                return CropOverlay::accessibleValue(model().document().project().look().crop);
            if (const QUuid* id = std::get_if<QUuid>(&item_)) return overlayValue(*id);
            return {};
        case QAccessible::Description:
        case QAccessible::Help:
            if (std::holds_alternative<VideoItem>(item_))
                return tr("Click the background, screen, cursor, camera or captions to edit them");
            if (std::holds_alternative<CameraItem>(item_))
                return tr("Opens the Camera tool. Use the actions to move it to a corner.");
            if (const QUuid* id = std::get_if<QUuid>(&item_)) return isSelected(*id) ? tr("Arrow keys nudge it") : tr("Selects it");
            return {};
        case AccessibleHosts::kIdentifier:
            if (std::holds_alternative<VideoItem>(item_)) return QStringLiteral("studio.stage");
            if (std::holds_alternative<CameraItem>(item_)) return QStringLiteral("studio.stage.camera");
            if (const QUuid* id = std::get_if<QUuid>(&item_)) return QStringLiteral("studio.overlay.%1").arg(targetIndex(*id));
            return {};
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (!isValid()) return {};
        if (std::holds_alternative<VideoItem>(item_)) {
            QStringList names;
            for (const VideoAction& action : videoActions) names << tr(action.name);
            return names << pressAction();
        }
        if (std::holds_alternative<CameraItem>(item_)) {
            QStringList names{pressAction()};
            for (const CameraMove& move : cameraMoves) names << tr(move.name);
            return names;
        }
        const QStringList moves{moveLeft(), moveRight(), moveUp(), moveDown()};
        if (std::holds_alternative<CropItem>(item_)) return moves + QStringList{tr("Reset"), tr("Done")};
        return QStringList{pressAction()} + moves + QStringList{tr("Delete")};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (!isValid()) return;
        const int dx = name == moveLeft() ? -1 : name == moveRight() ? 1 : 0;
        const int dy = name == moveUp() ? -1 : name == moveDown() ? 1 : 0;
        if (std::holds_alternative<VideoItem>(item_)) {
            // As a click in the middle of the video: the tool of what lies there opens.
            if (name == pressAction()) surface_->tap(QPointF(surface_->video().width() / 2, surface_->video().height() / 2));
            for (const VideoAction& action : videoActions) {
                if (name != tr(action.name)) continue;
                if (action.tool) surface_->studio().open(*action.tool);
                else model().playback().togglePlayback();
            }
            return;
        }
        if (std::holds_alternative<CameraItem>(item_)) {
            // As a click on the bubble: the Camera tool opens.
            if (name == pressAction()) surface_->studio().open(StudioTool::camera);
            for (const CameraMove& move : cameraMoves)
                if (name == tr(move.name))
                    model().edits().editLook(tr("Change look"), [anchor = move.anchor](Look& look) {
                        look.camera.anchor = anchor;
                        look.camera.customCenter.reset();
                    });
            return;
        }
        if (std::holds_alternative<CropItem>(item_)) {
            if (dx || dy) surface_->crop().nudge(dx * cropStep, dy * cropStep);
            else if (name == tr("Reset")) surface_->crop().reset();
            else if (name == tr("Done")) surface_->crop().done();
            return;
        }
        const auto t = target(std::get<QUuid>(item_));
        if (!t) return;
        model().session().setSelection(OverlayHandle::selectionOf(*t));
        if (dx || dy) {
            model().session().setStageFocus(true);
            model().overlays().nudgeOverlay(dx * overlayStep, dy * overlayStep);
        } else if (name == tr("Delete")) {
            remove(*t);
        }
    }

    const StageItem& item() const { return item_; }

private:
    EditorModel& model() const { return surface_->model(); }
    std::optional<OverlayFrame::Target> target(const QUuid& id) const {
        if (!surface_) return std::nullopt;
        const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
        if (!frame) return std::nullopt;
        for (const OverlayFrame::Target& t : frame->targets)
            if (t.id == id) return t;
        return std::nullopt;
    }
    bool isSelected(const QUuid& id) const {
        const auto t = target(id);
        return t && model().session().selection() == OverlayHandle::selectionOf(*t);
    }
    double duration() const {
        const std::optional<double> built = model().environment().preview->builtDuration();
        return built ? *built : model().document().timeMap().outputDuration();
    }
    int targetIndex(const QUuid& id) const {
        const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
        if (!frame) return -1;
        for (std::size_t i = 0; i < frame->targets.size(); ++i)
            if (frame->targets[i].id == id) return int(i);
        return -1;
    }
    QString overlayName(const QUuid& id) const {
        const auto t = target(id);
        if (!t) return {};
        const Project& project = model().document().project();
        switch (t->kind) {
        case OverlayFrame::Kind::arrow:
            return tr("Arrow");
        case OverlayFrame::Kind::box:
            return tr("Box");
        case OverlayFrame::Kind::spotlight:
            return tr("Spotlight");
        case OverlayFrame::Kind::blur:
            return tr("Blur");
        case OverlayFrame::Kind::prop: {
            const std::optional<Annotation> annotation = OverlayLookup::annotation(project, id);
            return annotation ? PropNames::label(*annotation).value_or(tr("Prop")) : tr("Prop");
        }
        case OverlayFrame::Kind::text:
            break;
        }
        const std::optional<Annotation> annotation = OverlayLookup::annotation(project, id);
        return tr("Text label “") + (annotation ? annotation->text : QString()) + tr("”");
    }
    // Where the overlay lies on the recording, in whole per cent of the picture.
    QString overlayValue(const QUuid& id) const {
        const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
        const auto t = target(id);
        if (!frame || !t) return {};
        const QRectF at = frame->contentFractions(t->frame);
        return tr("x %1, y %2").arg(fractionPercentText(at.x()), fractionPercentText(at.y()));
    }
    // Removes just this overlay, named for what it is, and lets its selection go.
    void remove(const OverlayFrame::Target& t) {
        const Selection selection = OverlayHandle::selectionOf(t);
        const QUuid id = t.id;
        if (t.kind == OverlayFrame::Kind::blur)
            model().document().edit(tr("Delete blur"), [id](Project& project) {
                std::erase_if(project.timeline.masks, [id](const PrivacyMask& mask) { return mask.id == id; });
            });
        else
            model().document().edit(tr("Delete overlay"), [id](Project& project) {
                std::erase_if(project.timeline.annotations, [id](const Annotation& annotation) { return annotation.id == id; });
            });
        if (model().session().selection() == selection) model().session().setSelection(std::nullopt);
    }

    QPointer<StageEditSurface> surface_;
    StageItem item_;
};

// The surface: its stage items first, then its own widgets (the crop toolbar).
class StageSurfaceAccessible final : public QAccessibleWidget {
public:
    explicit StageSurfaceAccessible(StageEditSurface* surface) : QAccessibleWidget(surface, QAccessible::Pane) {}
    ~StageSurfaceAccessible() override {
        for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(items().size()) + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<StageItem> shown = items();
        if (index < 0) return nullptr;
        if (index < int(shown.size())) return itemInterface(shown[std::size_t(index)]);
        return QAccessibleWidget::child(index - int(shown.size()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<StageItem> shown = items();
        if (const auto* item = dynamic_cast<const StageItemAccessible*>(child)) {
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i] == item->item()) return int(i);
            return -1;
        }
        const int index = QAccessibleWidget::indexOfChild(child);
        return index < 0 ? -1 : index + int(shown.size());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Overlays lie over the video, so the topmost (last) answers first.
        const std::vector<StageItem> shown = items();
        for (int i = int(shown.size()) - 1; i >= 0; --i) {
            QAccessibleInterface* item = itemInterface(shown[std::size_t(i)]);
            if (item->rect().contains(x, y)) return item;
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    StageEditSurface* surface() const { return static_cast<StageEditSurface*>(widget()); }
    std::vector<StageItem> items() const {
        std::vector<StageItem> shown{VideoItem{}};
        EditorModel& model = surface()->model();
        if (model.session().cropEditing()) {
            shown.emplace_back(CropItem{});
            return shown;
        }
        if (surface()->camera().isActive()) shown.emplace_back(CameraItem{});
        if (const std::optional<OverlayFrame> frame = model.overlays().overlayFrame())
            for (const OverlayFrame::Target& t : frame->targets) shown.emplace_back(t.id);
        return shown;
    }
    // One interface per item for the surface's life, so assistive technologies keep their handle.
    QAccessibleInterface* itemInterface(const StageItem& item) const {
        const QString key = std::holds_alternative<VideoItem>(item)    ? QStringLiteral("video")
                            : std::holds_alternative<CropItem>(item)   ? QStringLiteral("crop")
                            : std::holds_alternative<CameraItem>(item) ? QStringLiteral("camera")
                                                                       : std::get<QUuid>(item).toString();
        if (const auto found = ids_.constFind(key); found != ids_.constEnd()) return QAccessible::accessibleInterface(*found);
        auto* made = new StageItemAccessible(surface(), item);
        ids_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<QString, QAccessible::Id> ids_;
};

// The items the surface shows now, as a key for noticing when they change.
QString itemsKey(StageEditSurface& surface) {
    EditorModel& model = surface.model();
    if (model.session().cropEditing()) return QStringLiteral("crop");
    QString key = surface.camera().isActive() ? QStringLiteral("camera") : QString();
    if (const std::optional<OverlayFrame> frame = model.overlays().overlayFrame())
        for (const OverlayFrame::Target& t : frame->targets) key += t.id.toString(QUuid::WithoutBraces);
    return key;
}

// The player under the stage only draws the picture, which the stage's "Video" item speaks
// for; left visible, it would take every point of the video from the items over it.
class DrawnPlayerAccessible final : public QAccessibleWidget {
public:
    explicit DrawnPlayerAccessible(QWidget* player) : QAccessibleWidget(player, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    // No place of its own, so finding what lies at a point passes it by.
    QRect rect() const override { return {}; }
};

bool underAStage(const QWidget* player) {
    return player->parentWidget() && player->parentWidget()->findChild<StageEditSurface*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* stageFactory(const QString&, QObject* object) {
    if (auto* surface = qobject_cast<StageEditSurface*>(object)) return new StageSurfaceAccessible(surface);
    if (auto* player = qobject_cast<PlayerLayerView*>(object); player && underAStage(player))
        return new DrawnPlayerAccessible(player);
    return nullptr;
}

} // namespace

void announceStageItems(StageEditSurface& surface) {
    if (!QAccessible::isActive()) return;
    static const char* const shownProperty = "vistrel.stageItems";
    const QString key = itemsKey(surface);
    if (surface.property(shownProperty).toString() == key) return;
    surface.setProperty(shownProperty, key);
    QAccessibleEvent changed(&surface, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
}

void installStageAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(stageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vistrel
