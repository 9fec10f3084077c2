#include "Vistrel/platform/NetworkModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

#include <memory>

namespace vistrel::NetworkModule {
namespace {

using Entry = HttpTransport* (*)();

QStringList candidates() {
    const QString programs = QCoreApplication::applicationDirPath();
    QStringList paths{programs + QStringLiteral("/../lib/vistrel/libvistrel_network.so")};
#ifdef VISTREL_NETWORK_MODULE_BUILT_AT
    paths << QStringLiteral(VISTREL_NETWORK_MODULE_BUILT_AT);
#endif
    return paths;
}

} // namespace

// The library stays loaded for the rest of the process once opened: its managers live on in
// the threads that used them.
HttpTransport* transport(QString* whyNot) {
    static QMutex mutex; // workers of the local model ask too
    const QMutexLocker locker(&mutex);
    static HttpTransport* opened = nullptr;
    static QString failure;
    static std::unique_ptr<QLibrary> library; // never unloaded
    if (opened || !failure.isEmpty()) {
        if (!opened && whyNot) *whyNot = failure;
        return opened;
    }
    for (const QString& path : candidates()) {
        if (!QFileInfo(path).isFile()) continue;
        auto candidate = std::make_unique<QLibrary>(QFileInfo(path).canonicalFilePath());
        if (!candidate->load()) {
            failure = candidate->errorString();
            continue;
        }
        if (const auto entry = reinterpret_cast<Entry>(candidate->resolve("vistrel_http_transport"))) {
            opened = entry();
            library = std::move(candidate);
            failure.clear();
            return opened;
        }
        failure = candidate->errorString();
        candidate->unload();
    }
    if (failure.isEmpty()) failure = QCoreApplication::translate("NetworkModule", "the network library isn't installed");
    if (whyNot) *whyNot = failure;
    return nullptr;
}

} // namespace vistrel::NetworkModule
