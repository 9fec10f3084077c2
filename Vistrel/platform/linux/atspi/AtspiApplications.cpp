#include "Vistrel/platform/linux/atspi/AtspiApplications.h"

namespace vistrel::AtspiApplications {

namespace {

void clear(GError*& error) {
    if (error) g_error_free(error);
    error = nullptr;
}

} // namespace

void each(const std::function<bool(AtspiSession::Ref<AtspiAccessible>, qint64)>& visit) {
    GError* error = nullptr;
    const AtspiSession::Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop) return;
    const int applications = atspi_accessible_get_child_count(desktop.get(), &error);
    clear(error);
    for (int a = 0; a < applications; ++a) {
        AtspiSession::Ref<AtspiAccessible> application(atspi_accessible_get_child_at_index(desktop.get(), a, &error));
        clear(error);
        if (!application) continue;
        const guint processID = atspi_accessible_get_process_id(application.get(), &error);
        clear(error);
        if (visit(std::move(application), qint64(processID))) return;
    }
}

AtspiSession::Ref<AtspiAccessible> of(qint64 processID) {
    AtspiSession::Ref<AtspiAccessible> found;
    each([&](AtspiSession::Ref<AtspiAccessible> application, qint64 process) {
        if (process != processID) return false;
        found = std::move(application);
        return true;
    });
    return found;
}

} // namespace vistrel::AtspiApplications
