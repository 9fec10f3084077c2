#pragma once

#include "Vistrel/editor/EditorSelection.h"
#include "Vistrel/editor/editing/EditorCommands.h"

#include "VistrelCore/project/Project.h"

#include <QString>
#include <QUuid>

#include <functional>

namespace vistrel {

// Items added at the playhead: a zoom, a privacy blur, an annotation or a layout change. Each is
// one undo step and becomes the selection.
class ItemAdding final : public EditorCommands {
    Q_DECLARE_TR_FUNCTIONS(ItemAdding)
public:
    explicit ItemAdding(EditorModel& model) : EditorCommands(model) {}

    void addZoom();
    void addBlur();
    void addAnnotation(Annotation::Kind kind);
    void addLayout(LayoutSegment::Layout layout);
    // Changes the zoom with that id and marks it as the user's own.
    static void updateZoom(Project& project, const QUuid& id,
                           const std::function<void(ZoomSegment&)>& change);

private:
    void addAndSelect(const QString& name, Selection::Kind kind, const QUuid& id,
                      const std::function<void(Timeline&)>& append);
};

} // namespace vistrel
