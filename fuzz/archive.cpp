// A project archive, unpacked into a fresh folder as opening a received archive does.

#include "FuzzSupport.h"

#include "VistrelCore/platform/ArchiveTool.h"
#include "VistrelCore/platform/linux/libzip/LibzipArchiveTool.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The zip library's tool with a small unpacking limit: a bomb is refused all the same, and
    // the run never fills the machine's memory-backed folder.
    static const bool installed = [] {
        installArchiveTool(std::make_shared<LibzipArchiveTool>(std::uint64_t{16} << 20));
        return true;
    }();
    (void)installed;
    // In memory where the machine has it: the harness writes every input to a file.
    static const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir folder(base + QStringLiteral("/vistrel-fuzz-XXXXXX"));
    if (!folder.isValid()) return 0;
    const QString archive = folder.filePath(QStringLiteral("received.zip"));
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(fuzz::bytes(data, size));
    }
    const QString destination = folder.filePath(QStringLiteral("unpacked"));
    QDir().mkdir(destination);
    try {
        archiveTool()->unpack(archive, destination);
    } catch (const UserFacingError&) {
    }
    // Nothing may have been written outside the destination.
    const QStringList entries = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (entries != QStringList({QStringLiteral("received.zip"), QStringLiteral("unpacked")})) __builtin_trap();
    return 0;
}
