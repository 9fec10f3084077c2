#include "Vistrel/platform/linux/atspi/AtspiLabels.h"

#include <limits>

namespace vistrel::atspi {

// The name of the element labelling this one (a form's "Plan" beside its dropdown). Where its
// application did not answer, the look-up is cut short: the name it would fall back to may be
// the very entry or text the label was to tell apart.
std::optional<QString> labelledBy(AtspiAccessible* accessible) {
    GError* error = nullptr;
    GArray* relations = atspi_accessible_get_relation_set(accessible, &error);
    clearNotingUnanswered(error);
    if (!relations) return std::nullopt;
    std::optional<QString> label;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (!label && atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY &&
            atspi_relation_get_n_targets(relation) > 0) {
            GObjectPtr<AtspiAccessible> target(atspi_relation_get_target(relation, 0));
            if (target) label = nameOf(target.get());
        }
        g_object_unref(relation);
    }
    g_array_free(relations, TRUE);
    return label;
}

// The text of the first label below the element, at most two levels down: a button or a check
// box that gives no name of its own shows it there.
std::optional<QString> labelWithin(AtspiAccessible* accessible, int depth) {
    GError* error = nullptr;
    const int children = atspi_accessible_get_child_count(accessible, &error);
    clear(error);
    for (int c = 0; c < children && !outOfTime(); ++c) {
        GObjectPtr<AtspiAccessible> child(atspi_accessible_get_child_at_index(accessible, c, &error));
        clear(error);
        if (!child) continue;
        if (roleOfAccessible(child.get()) == ATSPI_ROLE_LABEL) {
            if (std::optional<QString> name = nameOf(child.get()); name && !name->trimmed().isEmpty()) return name;
        } else if (depth > 1) {
            if (std::optional<QString> name = labelWithin(child.get(), depth - 1)) return name;
        }
    }
    return std::nullopt;
}

// The label nearest before the element on its row, among its parent's children (a form's
// "Server address" beside a field that names nothing), for a field with no name of its own.
std::optional<QString> rowLabel(AtspiAccessible* accessible, const QRectF& frame) {
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(accessible, &error));
    clear(error);
    if (!parent) return std::nullopt;
    const int children = std::min(atspi_accessible_get_child_count(parent.get(), &error), 64);
    clear(error);
    std::optional<QString> label;
    double nearest = std::numeric_limits<double>::max();
    for (int c = 0; c < children; ++c) {
        GObjectPtr<AtspiAccessible> child(atspi_accessible_get_child_at_index(parent.get(), c, &error));
        clear(error);
        if (!child || roleOfAccessible(child.get()) != ATSPI_ROLE_LABEL) continue;
        const std::optional<QRectF> extents = frameOf(child.get());
        if (!extents || extents->bottom() <= frame.top() || extents->top() >= frame.bottom() ||
            extents->left() >= frame.left())
            continue;
        const double away = frame.left() - extents->right();
        if (away >= nearest) continue;
        std::optional<QString> name = text(atspi_accessible_get_name(child.get(), &error));
        clear(error);
        if (!name || name->trimmed().isEmpty()) continue;
        nearest = away;
        label = name->trimmed();
    }
    return label;
}

} // namespace vistrel::atspi
