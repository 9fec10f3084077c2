#pragma once

#include "Render/web/engine/FilteringProxy.h"

#include <QString>

namespace vistrel {

// What the web page engine needs once per process: the filtering proxy, and the engine's
// command-line switches that send every request of every page through it (loopback
// included) and keep WebRTC off direct connections. The switches must be in place before the
// engine starts, which is when the first render makes its profile.
class EngineRuntime {
public:
    // The runtime, started on first use; none with the reason when the engine cannot run here.
    static EngineRuntime* instance(QString* whyNot);

    FilteringProxy& proxy() { return proxy_; }

    // One render at a time: the proxy's rules belong to the render that runs.
    bool claim();
    void release() { busy_ = false; }

private:
    EngineRuntime() = default;

    FilteringProxy proxy_;
    bool busy_ = false;
};

} // namespace vistrel
