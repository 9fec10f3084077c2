#pragma once

// Input made up by a test: it calls the callbacks itself and sets where the pointer is.

#include "Vistrel/platform/InputEventSource.h"

#include <mutex>

namespace vistrel {

class FakeInputEventSource final : public InputEventSource {
public:
    Coverage coverage = Coverage::mouseAndKeyboard;
    QString notice;
    Callbacks callbacks;

    Coverage start(Callbacks given) override {
        callbacks = std::move(given);
        return coverage;
    }
    void stop() override {}
    std::optional<QPointF> pointer() override {
        std::lock_guard lock(mutex_);
        return pointer_;
    }
    QString missingPressesNotice() const override { return notice; }
    void setPointer(std::optional<QPointF> point) {
        std::lock_guard lock(mutex_);
        pointer_ = point;
    }

private:
    std::mutex mutex_;
    std::optional<QPointF> pointer_;
};

} // namespace vistrel
