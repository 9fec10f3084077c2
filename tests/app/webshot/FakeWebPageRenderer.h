#pragma once

#include "Render/web/WebPageRenderer.h"

#include <optional>
#include <vector>

namespace vistrel {

// A renderer for the web capture's tests: it keeps each request and ends it when told to.
class FakeWebPageRenderer : public WebPageRenderer {
public:
    struct Log {
        std::vector<WebRenderRequest> requests;
        Progress progress;
        Done done;
        int cancels = 0;
    };

    explicit FakeWebPageRenderer(Log& log) : log_(log) {}

    void render(const WebRenderRequest& request, Progress progress, Done done) override {
        log_.requests.push_back(request);
        log_.progress = std::move(progress);
        log_.done = std::move(done);
    }
    void cancel() override {
        ++log_.cancels;
        if (log_.done) std::exchange(log_.done, {})(WebRenderError::of(WebRenderError::Kind::cancelled));
    }

private:
    Log& log_;
};

} // namespace vistrel
