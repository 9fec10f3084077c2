// An application's desktop entry from the desktop's folders: its keys, and the command its Exec
// line starts, with and without an address to open.

#include "FuzzSupport.h"

#include "Vistrel/platform/linux/DesktopEntryFiles.h"
#include "Vistrel/platform/linux/XdgApplicationLauncher.h"

#include <QUrl>

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QHash<QString, QString> keys = DesktopEntryFiles::parse(fuzz::bytes(data, size));
    const QString exec = keys.value(QStringLiteral("Exec"));
    XdgApplicationLauncher::command(exec, std::nullopt);
    XdgApplicationLauncher::command(exec, QUrl(QStringLiteral("https://example.com/a b")));
    return 0;
}
