#pragma once

#include "Vistrel/platform/PermissionProbes.h"

#include <map>

namespace vistrel {

// Answers what a test sets; enabling accessibility grants it unless `accessibilityStaysOff`.
class FakePermissionProbes final : public PermissionProbes {
public:
    std::map<PermissionKind, bool> granted;
    bool accessibilityStaysOff = false;
    int accessibilityRequests = 0;
    int probes = 0;
    std::map<DesktopCheck, bool> passing;

    bool isGranted(PermissionKind kind) override {
        ++probes;
        const auto found = granted.find(kind);
        return found != granted.end() && found->second;
    }
    bool passes(DesktopCheck check) override {
        const auto found = passing.find(check);
        return found != passing.end() && found->second;
    }
    void enableAccessibility() override {
        ++accessibilityRequests;
        if (!accessibilityStaysOff) granted[PermissionKind::accessibility] = true;
    }
};

} // namespace vistrel
