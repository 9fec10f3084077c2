#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"

#include "Vistrel/platform/linux/atspi/AtspiSession.h"

#include <QStringList>

#include <atspi/atspi.h>

namespace vistrel {

namespace {

template <typename T> using GObjectPtr = AtspiSession::Ref<T>;

std::optional<QString> text(gchar* value) {
    std::optional<QString> result;
    if (value && *value) result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

void clear(GError*& error) {
    if (error) g_error_free(error);
    error = nullptr;
}

bool contains(AtspiAccessible* accessible, QPointF point) {
    GError* error = nullptr;
    AtspiComponent* component = atspi_accessible_get_component_iface(accessible);
    if (!component) return false;
    const bool inside = atspi_component_contains(component, int(point.x()), int(point.y()), ATSPI_COORD_TYPE_SCREEN, &error);
    clear(error);
    g_object_unref(component);
    return inside;
}

// The deepest element at the point, walking down from the top-level windows of every application.
GObjectPtr<AtspiAccessible> deepestAt(QPointF point) {
    GError* error = nullptr;
    GObjectPtr<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop) return {};
    const int applications = atspi_accessible_get_child_count(desktop.get(), &error);
    clear(error);
    for (int a = 0; a < applications; ++a) {
        GObjectPtr<AtspiAccessible> application(atspi_accessible_get_child_at_index(desktop.get(), a, &error));
        clear(error);
        if (!application) continue;
        const int windows = atspi_accessible_get_child_count(application.get(), &error);
        clear(error);
        for (int w = 0; w < windows; ++w) {
            GObjectPtr<AtspiAccessible> current(atspi_accessible_get_child_at_index(application.get(), w, &error));
            clear(error);
            if (!current || !contains(current.get(), point)) continue;
            for (int depth = 0; depth < 64; ++depth) {
                AtspiComponent* component = atspi_accessible_get_component_iface(current.get());
                if (!component) break;
                GObjectPtr<AtspiAccessible> child(atspi_component_get_accessible_at_point(
                    component, int(point.x()), int(point.y()), ATSPI_COORD_TYPE_SCREEN, &error));
                clear(error);
                g_object_unref(component);
                if (!child || child.get() == current.get()) break;
                current = std::move(child);
            }
            return current;
        }
    }
    return {};
}

QString roleOf(AtspiAccessible* accessible) {
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(accessible, &error);
    clear(error);
    return AtspiElementLocator::roleWord(int(role));
}

} // namespace

QString AtspiElementLocator::roleWord(int atspiRole) {
    switch (AtspiRole(atspiRole)) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
        return QStringLiteral("AXButton");
    case ATSPI_ROLE_CHECK_BOX:
        return QStringLiteral("AXCheckBox");
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_PAGE_TAB:
        return QStringLiteral("AXRadioButton");
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC:
        return QStringLiteral("AXStaticText");
    case ATSPI_ROLE_IMAGE:
    case ATSPI_ROLE_ICON:
        return QStringLiteral("AXImage");
    case ATSPI_ROLE_LINK:
        return QStringLiteral("AXLink");
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return QStringLiteral("AXMenuItem");
    case ATSPI_ROLE_MENU:
        return QStringLiteral("AXMenu");
    case ATSPI_ROLE_MENU_BAR:
        return QStringLiteral("AXMenuBar");
    case ATSPI_ROLE_TABLE_CELL:
        return QStringLiteral("AXCell");
    case ATSPI_ROLE_TABLE_ROW:
    case ATSPI_ROLE_LIST_ITEM:
        return QStringLiteral("AXRow");
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
        return QStringLiteral("AXTextField");
    case ATSPI_ROLE_TEXT:
        return QStringLiteral("AXTextArea");
    case ATSPI_ROLE_COMBO_BOX:
        return QStringLiteral("AXComboBox");
    case ATSPI_ROLE_SLIDER:
        return QStringLiteral("AXSlider");
    case ATSPI_ROLE_LIST:
        return QStringLiteral("AXList");
    case ATSPI_ROLE_TABLE:
        return QStringLiteral("AXTable");
    case ATSPI_ROLE_TREE:
    case ATSPI_ROLE_TREE_TABLE:
        return QStringLiteral("AXOutline");
    case ATSPI_ROLE_TOOL_BAR:
        return QStringLiteral("AXToolbar");
    case ATSPI_ROLE_SCROLL_BAR:
        return QStringLiteral("AXScrollBar");
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
        return QStringLiteral("AXWindow");
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
    case ATSPI_ROLE_SECTION:
        return QStringLiteral("AXGroup");
    default:
        return QStringLiteral("AXUnknown");
    }
}

bool AtspiElementLocator::isAvailable() { return AtspiSession::enabled(); }

std::optional<ElementLocator::Element> AtspiElementLocator::elementAt(QPointF point) {
    if (!isAvailable() || !AtspiSession::ready()) return std::nullopt;
    std::lock_guard lock(AtspiSession::mutex());
    GObjectPtr<AtspiAccessible> element = deepestAt(point);
    if (!element) return std::nullopt;

    GError* error = nullptr;
    QString role = roleOf(element.get());
    if (role == QLatin1String("AXStaticText") || role == QLatin1String("AXImage")) {
        GObjectPtr<AtspiAccessible> parent(atspi_accessible_get_parent(element.get(), &error));
        clear(error);
        if (parent) {
            const QString parentRole = roleOf(parent.get());
            static const QStringList kActionRoles = {QStringLiteral("AXButton"), QStringLiteral("AXLink"),
                                                     QStringLiteral("AXMenuItem"), QStringLiteral("AXCell"),
                                                     QStringLiteral("AXRow")};
            if (kActionRoles.contains(parentRole)) {
                element = std::move(parent);
                role = parentRole;
            }
        }
    }

    Element result;
    result.role = role;
    result.label = text(atspi_accessible_get_name(element.get(), &error));
    clear(error);
    if (!result.label) {
        result.label = text(atspi_accessible_get_description(element.get(), &error));
        clear(error);
    }
    if (!result.label && (role == QLatin1String("AXStaticText") || role == QLatin1String("AXLink"))) {
        if (AtspiText* value = atspi_accessible_get_text_iface(element.get())) {
            result.label = text(atspi_text_get_text(value, 0, -1, &error));
            clear(error);
            g_object_unref(value);
        }
    }
    if (GObjectPtr<AtspiAccessible> application{atspi_accessible_get_application(element.get(), &error)}) {
        result.app = text(atspi_accessible_get_name(application.get(), &error));
    }
    clear(error);
    if (AtspiComponent* component = atspi_accessible_get_component_iface(element.get())) {
        if (AtspiRect* extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
            if (extents->width > 0 && extents->height > 0)
                result.frame = QRectF(extents->x, extents->y, extents->width, extents->height);
            g_free(extents);
        }
        clear(error);
        g_object_unref(component);
    }
    return result;
}

} // namespace vistrel
