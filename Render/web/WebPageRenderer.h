#pragma once

#include "Render/web/WebPage.h"
#include "Render/web/WebRenderError.h"
#include "Render/web/WebRenderPhase.h"
#include "Render/web/WebRenderRequest.h"

#include <functional>
#include <variant>

namespace vistrel {

// Renders web pages off screen into one tall image. The engine behind it lives in a library of
// its own that is opened when the first web capture starts (WebEngineModule), so that nothing of
// it is loaded while the application starts. Used on the main thread only; one render at a time.
class WebPageRenderer {
public:
    using Result = std::variant<WebPage, WebRenderError>;
    using Progress = std::function<void(WebRenderPhase)>;
    using Done = std::function<void(Result)>;

    virtual ~WebPageRenderer() = default;

    // Starts a render; `progress` hears each phase once, in order, and `done` the result once,
    // always from the event loop (never from inside this call). A render asked for while another
    // runs ends at once as unavailable.
    virtual void render(const WebRenderRequest& request, Progress progress, Done done) = 0;
    // Stops the running render, which then ends as cancelled. Nothing when none runs.
    virtual void cancel() = 0;
};

} // namespace vistrel
