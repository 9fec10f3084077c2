#pragma once

// The welcome tour's second step: the six capabilities Vistrel uses, what each is for, and one
// button each to ask for it. Only screen capture is required. Linux has no privacy panes to
// open, so a capability still missing after its button was pressed shows how to make it
// available, with a button to check again. The statuses are read again every second while the
// step shows, and each capability that becomes available is announced once.

#include "Vistrel/services/Permissions.h"

#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vistrel {

class OnboardingPermissions final : public QWidget {
    Q_OBJECT
public:
    // The display order, which is not the order of the kinds.
    static constexpr std::array<PermissionKind, 6> kinds = {PermissionKind::screen,     PermissionKind::accessibility,
                                                            PermissionKind::microphone, PermissionKind::camera,
                                                            PermissionKind::inputMonitoring, PermissionKind::speech};

    OnboardingPermissions(Permissions& permissions, std::function<void(const QString&)> announce,
                          QWidget* parent = nullptr);
    ~OnboardingPermissions() override;

    // Asks for a capability, as its row's button does.
    void grant(PermissionKind kind);
    bool wasAsked(PermissionKind kind) const { return asked_.contains(kind); }

signals:
    // The user asked for screen capture.
    void screenRequested();

private:
    struct Row;
    void showStatuses();
    void greetNewlyGranted();

    Permissions& permissions_;
    std::function<void(const QString&)> announce_;
    std::map<PermissionKind, bool> known_;
    QSet<PermissionKind> asked_;
    std::vector<std::unique_ptr<Row>> rows_;
    QTimer watch_;
};

} // namespace vistrel
