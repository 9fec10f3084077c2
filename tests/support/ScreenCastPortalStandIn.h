#pragma once

// The screen-cast portal's side, on the session bus in place of the desktop's, for a test process
// or an application it launches: every request is answered through its Request object's Response
// signal, Start hands out one stream (the node given) and, while `tokens` lasts, the next restore
// token, and OpenPipeWireRemote a connection of its own to the PipeWire socket given. It answers on
// a thread of its own, as a portal process would: a client's calls block. Any other call is
// answered with an error, as a portal without that interface does.
//
//     PipeWireFrameSource source(size, 30);
//     ScreenCastPortalStandIn portal(source.nodeID(), rig.runtimeDir() + "/pipewire-0");  // throws

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <vector>

namespace vistrel {

class ScreenCastPortalStandIn {
public:
    struct Seen {
        std::vector<QVariantMap> selections; // the options of each SelectSources
        int remotesOpened = 0;
        int sessionsClosed = 0;
    };

    ScreenCastPortalStandIn(std::uint32_t node, QString pipewireSocket, QStringList tokens = {});
    ~ScreenCastPortalStandIn();
    ScreenCastPortalStandIn(const ScreenCastPortalStandIn&) = delete;
    ScreenCastPortalStandIn& operator=(const ScreenCastPortalStandIn&) = delete;

    Seen seen() const;

private:
    void stop();

    class Handler;
    std::unique_ptr<Handler> handler_;
    struct Service;
    std::unique_ptr<Service> service_;
};

} // namespace vistrel
