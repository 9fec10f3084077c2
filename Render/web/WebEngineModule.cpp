#include "Render/web/WebEngineModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <memory>

namespace vistrel::WebEngineModule {
namespace {

using MakeRenderer = WebPageRenderer* (*)();

QStringList candidates() {
    const QString programs = QCoreApplication::applicationDirPath();
    QStringList paths{programs + QStringLiteral("/../lib/vistrel/libvistrel_web.so")};
#ifdef VISTREL_WEB_MODULE_BUILT_AT
    paths << QStringLiteral(VISTREL_WEB_MODULE_BUILT_AT);
#endif
    return paths;
}

// The library stays loaded for the rest of the process once opened: the engine it starts cannot
// be shut down and started again.
MakeRenderer factory(QString* whyNot) {
    static MakeRenderer make = nullptr;
    static QString failure;
    static std::unique_ptr<QLibrary> opened; // never unloaded; held so that it is not counted as lost
    if (make || !failure.isEmpty()) {
        if (!make && whyNot) *whyNot = failure;
        return make;
    }
    for (const QString& path : candidates()) {
        if (!QFileInfo(path).isFile()) continue;
        auto* library = new QLibrary(QFileInfo(path).canonicalFilePath());
        if (!library->load()) {
            failure = library->errorString();
            delete library;
            continue;
        }
        make = reinterpret_cast<MakeRenderer>(library->resolve("vistrel_make_web_page_renderer"));
        if (make) {
            opened.reset(library);
            return make;
        }
        failure = library->errorString();
        library->unload();
        delete library;
    }
    if (failure.isEmpty())
        failure = QCoreApplication::translate("WebEngineModule", "the web page engine isn't installed");
    if (whyNot) *whyNot = failure;
    return nullptr;
}

} // namespace

std::unique_ptr<WebPageRenderer> makeRenderer(QString* whyNot) {
    const MakeRenderer make = factory(whyNot);
    return make ? std::unique_ptr<WebPageRenderer>(make()) : nullptr;
}

} // namespace vistrel::WebEngineModule
