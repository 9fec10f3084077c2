// A remote-control link of the "vistrel" scheme, as another program or a web page sends it.

#include "FuzzSupport.h"

#include "VistrelCore/inputs/HubIntent.h"
#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/inputs/RemoteControl.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QUrlQuery>

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = [] {
        installSharedSettingsSuite(std::make_shared<InMemorySettingsSuite>());
        return true;
    }();
    (void)installed;
    const QUrl url(QString::fromUtf8(fuzz::bytes(data, size)));
    RemoteControl::isAuthorized(url);
    RemoteControl::caller(url);
    const QUrlQuery query(url);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        RemoteControl::sanitizedCaller(value, RemoteControl::kCallerMaxLength);
        HubIntent::parse(value, {});
    }
    return 0;
}
