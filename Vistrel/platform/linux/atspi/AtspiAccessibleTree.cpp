#include "Vistrel/platform/linux/atspi/AtspiAccessibleTree.h"

#include "Vistrel/platform/linux/atspi/AtspiApplications.h"
#include "Vistrel/platform/linux/atspi/AtspiSession.h"

#include <atspi/atspi.h>

namespace vistrel {

namespace {

using AtspiSession::Ref;

void clear(GError*& error) {
    if (error) g_error_free(error);
    error = nullptr;
}

void append(QStringList& texts, gchar* value) {
    if (value && *value) texts << QString::fromUtf8(value);
    g_free(value);
}

class AtspiNode final : public AccessibleTree::Node {
public:
    explicit AtspiNode(Ref<AtspiAccessible> element) : element_(std::move(element)) {}
    // Its last reference lets libatspi's own objects go: under the lock, as every call.
    ~AtspiNode() override {
        std::lock_guard lock(AtspiSession::mutex());
        element_ = Ref<AtspiAccessible>();
    }
    AtspiNode(const AtspiNode&) = delete;
    AtspiNode& operator=(const AtspiNode&) = delete;

    QStringList texts() override {
        std::lock_guard lock(AtspiSession::mutex());
        GError* error = nullptr;
        QStringList result;
        append(result, atspi_accessible_get_name(element_.get(), &error));
        clear(error);
        append(result, atspi_accessible_get_description(element_.get(), &error));
        clear(error);
        if (GHashTable* attributes = atspi_accessible_get_attributes(element_.get(), &error)) {
            for (const char* key : {"placeholder-text", "help-text"}) {
                if (const auto* value = static_cast<const gchar*>(g_hash_table_lookup(attributes, key)))
                    append(result, g_strdup(value));
            }
            g_hash_table_unref(attributes);
        }
        clear(error);
        const AtspiRole role = atspi_accessible_get_role(element_.get(), &error);
        clear(error);
        if (role == ATSPI_ROLE_LABEL || role == ATSPI_ROLE_STATIC) {
            if (AtspiText* text = atspi_accessible_get_text_iface(element_.get())) {
                append(result, atspi_text_get_text(text, 0, -1, &error));
                clear(error);
                g_object_unref(text);
            }
        }
        return result;
    }

    std::optional<QRectF> frame() override {
        std::lock_guard lock(AtspiSession::mutex());
        AtspiComponent* component = atspi_accessible_get_component_iface(element_.get());
        if (!component) return std::nullopt;
        GError* error = nullptr;
        std::optional<QRectF> result;
        if (AtspiRect* extents = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error)) {
            result = QRectF(extents->x, extents->y, extents->width, extents->height);
            g_free(extents);
        }
        clear(error);
        g_object_unref(component);
        return result;
    }

    std::vector<std::unique_ptr<Node>> children() override {
        std::lock_guard lock(AtspiSession::mutex());
        GError* error = nullptr;
        const int count = atspi_accessible_get_child_count(element_.get(), &error);
        clear(error);
        std::vector<std::unique_ptr<Node>> result;
        for (int i = 0; i < count; ++i) {
            Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(element_.get(), i, &error));
            clear(error);
            if (child) result.push_back(std::make_unique<AtspiNode>(std::move(child)));
        }
        return result;
    }

private:
    Ref<AtspiAccessible> element_;
};

} // namespace

bool AtspiAccessibleTree::isTrusted() {
    return AtspiSession::enabled() && AtspiSession::ready();
}

std::unique_ptr<AccessibleTree::Node> AtspiAccessibleTree::application(qint64 processID) {
    if (!isTrusted()) return nullptr;
    std::lock_guard lock(AtspiSession::mutex());
    if (Ref<AtspiAccessible> application = AtspiApplications::of(processID))
        return std::make_unique<AtspiNode>(std::move(application));
    return nullptr;
}

} // namespace vistrel
