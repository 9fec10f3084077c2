#include "SheetTestSupport.h"

#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/StudioScreens.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace vistrel::SheetTestSupport {

bool saveInTwoThemes(QWidget* sheet, const QString& name, int width) {
    bool saved = true;
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        const QImage image = StudioScreens::render(sheet, theme, width);
        saved = image.save(QDir(studioScreenshotFolder()).filePath(name + u'-' + look + QStringLiteral(".png"))) && saved;
    }
    return saved;
}

std::optional<Run> runIfInstalled(const QStringList& names, const QStringList& arguments, int timeoutMs) {
    for (const QString& name : names) {
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty()) continue;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return Run{-1, QStringLiteral("timed out")};
        }
        return Run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   QString::fromUtf8(process.readAll())};
    }
    return std::nullopt;
}

} // namespace vistrel::SheetTestSupport
