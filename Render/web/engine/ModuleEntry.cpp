// The web page engine library's one entry point, looked up by WebEngineModule when the library
// is opened.

#include "Render/web/engine/EngineRenderer.h"
#include "Render/web/engine/EngineRuntime.h"

extern "C" __attribute__((visibility("default"))) vistrel::WebPageRenderer* vistrel_make_web_page_renderer() {
    QString whyNot;
    vistrel::EngineRuntime* runtime = vistrel::EngineRuntime::instance(&whyNot);
    return new vistrel::EngineRenderer(runtime, whyNot);
}
