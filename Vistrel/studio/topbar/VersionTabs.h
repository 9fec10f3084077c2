#pragma once

#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/OutputVersion.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

#include <QDialog>
class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;

namespace vistrel {

class EditorModel;
class StudioState;
class VButton;
class TopBarGroup;

// The project's output versions as tabs on one card: a tab per version with its shape and name
// (the current one highlighted), then a menu that adds a version of another shape. A tab's
// context menu and accessibility actions rename, duplicate or delete its version. Every change
// is one undo step of the editor model.
class VersionTabs final : public QWidget {
    Q_OBJECT
public:
    VersionTabs(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    // The shapes the add menu offers, in order (16:9 is not offered).
    static const std::vector<AspectRatio>& addableAspects();

    void switchTo(const QUuid& id);
    void add(AspectRatio aspect);
    void beginRename(const OutputVersion& version);
    void commitRename(const QString& name);
    void cancelRename();
    void duplicate(const QUuid& id);
    void remove(const QUuid& id);

    const std::vector<VButton*>& tabs() const { return tabs_; }
    VButton* addButton() const { return addButton_; }
    QMenu* addMenu() const { return addMenu_; }
    // The rename alert while it is open.
    QDialog* renameDialog() const { return renameDialog_; }
    // The context menu of a version's tab.
    QMenu* contextMenu(const OutputVersion& version, bool canDelete);

private:
    // Rename…, Duplicate and Delete (disabled for the only version), owned by `owner`.
    QList<QAction*> versionActions(const OutputVersion& version, bool canDelete, QObject* owner);
    void refresh();
    void rebuild();
    QString signature() const;

    EditorModel& model_;
    StudioState& studio_;
    TopBarGroup* group_;
    std::vector<VButton*> tabs_;
    VButton* addButton_;
    QMenu* addMenu_;
    QString shownSignature_;
    std::optional<OutputVersion> renaming_;
    QPointer<QDialog> renameDialog_;
};

} // namespace vistrel
