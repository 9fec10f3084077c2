#include "tests/support/WaylandPointer.h"

#include "tests/support/SyntheticInput.h"
#include "tests/support/WaylandRig.h"

#include <QThread>

#include <stdexcept>
#include <string_view>

#include <linux/input-event-codes.h>
#include <wayland-client.h>

namespace vistrel {
namespace {

// The compositor's virtual pointer protocol (wlr-virtual-pointer-unstable-v1, version 1), written
// out here: no package of this system ships its description.
const wl_interface* kNoTypes[8] = {};
extern const wl_interface virtualPointerInterface;
const wl_interface* kCreateTypes[] = {&wl_seat_interface, &virtualPointerInterface};

const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},        {"motion_absolute", "uuuuu", kNoTypes},
    {"button", "uuu", kNoTypes},        {"axis", "uuf", kNoTypes},
    {"frame", "", kNoTypes},            {"axis_source", "u", kNoTypes},
    {"axis_stop", "uu", kNoTypes},      {"axis_discrete", "uufi", kNoTypes},
    {"destroy", "", kNoTypes},
};
enum PointerRequest : uint32_t { motionAbsolute = 1, button = 2, frame = 4, destroyPointer = 8 };
const wl_interface virtualPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, kPointerRequests, 0, nullptr};

const wl_message kManagerRequests[] = {
    {"create_virtual_pointer", "?on", kCreateTypes},
    {"destroy", "", kNoTypes},
};
enum ManagerRequest : uint32_t { createPointer = 0, destroyManager = 1 };
const wl_interface managerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, kManagerRequests, 0, nullptr};

// Time for the client under the pointer to hear one move before the next.
constexpr int kStepMs = 16;

} // namespace

struct WaylandPointer::State {
    QSize output;
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
    wl_proxy* pointer = nullptr;
    uint32_t time = 1;
    QPoint at;
    std::unique_ptr<SyntheticInput> x; // under weston

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
        auto* state = static_cast<State*>(data);
        if (std::string_view(interface) == wl_seat_interface.name && !state->seat)
            state->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (std::string_view(interface) == managerInterface.name)
            state->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, 1));
    }
    static void globalRemoved(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener listener{global, globalRemoved};

    // Sends what was asked and waits until the compositor has handled it.
    void send() {
        wl_proxy_marshal_flags(pointer, frame, nullptr, 1, 0);
        wl_display_roundtrip(display);
    }
    void button(bool pressed) {
        if (x) {
            pressed ? x->press() : x->release();
            QThread::msleep(kStepMs);
            return;
        }
        wl_proxy_marshal_flags(pointer, PointerRequest::button, nullptr, 1, 0, time++, uint32_t(BTN_LEFT),
                               uint32_t(pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED));
        send();
        QThread::msleep(kStepMs);
    }
    void disconnect() {
        if (pointer) wl_proxy_marshal_flags(pointer, destroyPointer, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
        if (manager) wl_proxy_marshal_flags(manager, destroyManager, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
        if (seat) wl_seat_destroy(seat);
        if (registry) wl_registry_destroy(registry);
        if (display) {
            wl_display_roundtrip(display);
            wl_display_disconnect(display);
        }
    }
};

WaylandPointer::WaylandPointer(const WaylandRig& rig) : state_(std::make_unique<State>()) {
    state_->output = QSize(WaylandRig::kWidth, WaylandRig::kHeight);
    if (rig.compositor() == WaylandRig::Compositor::weston) {
        state_->x = std::make_unique<SyntheticInput>(rig.xDisplay());
        // Off weston's window, beside it on the X screen: weston follows the pointer's moves from
        // where it enters the window, so a pointer that entered it nowhere would be off by where it was.
        state_->x->moveTo(QPoint(WaylandRig::kWidth, WaylandRig::kHeight) + QPoint(8, 8));
        return;
    }
    const QString display = rig.runtimeDir() + u'/' + rig.environment().value(QStringLiteral("WAYLAND_DISPLAY"));
    state_->display = wl_display_connect(display.toUtf8().constData());
    if (!state_->display) throw std::runtime_error("wayland pointer: no compositor at " + display.toStdString());
    state_->registry = wl_display_get_registry(state_->display);
    wl_registry_add_listener(state_->registry, &State::listener, state_.get());
    wl_display_roundtrip(state_->display);
    if (!state_->seat || !state_->manager) {
        state_->disconnect();
        throw std::runtime_error("wayland pointer: the compositor offers no seat or no virtual pointer");
    }
    state_->pointer = wl_proxy_marshal_flags(state_->manager, createPointer, &virtualPointerInterface, 1, 0,
                                             state_->seat, nullptr);
    wl_display_roundtrip(state_->display);
}

WaylandPointer::~WaylandPointer() { state_->disconnect(); }

void WaylandPointer::moveTo(QPoint point) {
    state_->at = point;
    if (state_->x) {
        state_->x->moveTo(point);
        QThread::msleep(kStepMs);
        return;
    }
    wl_proxy_marshal_flags(state_->pointer, motionAbsolute, nullptr, 1, 0, state_->time++, uint32_t(point.x()),
                           uint32_t(point.y()), uint32_t(state_->output.width()), uint32_t(state_->output.height()));
    state_->send();
    QThread::msleep(kStepMs);
}

void WaylandPointer::press() { state_->button(true); }

void WaylandPointer::release() { state_->button(false); }

void WaylandPointer::click(QPoint point) {
    moveTo(point);
    press();
    release();
}

void WaylandPointer::doubleClick(QPoint point) {
    click(point);
    press();
    release();
}

void WaylandPointer::drag(QPoint from, QPoint to) {
    moveTo(from);
    press();
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) moveTo(from + (to - from) * step / kSteps);
    release();
}

} // namespace vistrel
