// The Privacy tab says where AI writing runs: on this computer, or on the other computer the
// user confirmed for the model server.

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/settings/PrivacySettings.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QStringList texts(const QWidget& widget) {
    QStringList shown;
    for (const VLabel* label : widget.findChildren<VLabel*>()) shown << label->text();
    return shown;
}

TEST(PrivacySettingsTest, SaysWhereAIWritingRuns) {
    QTemporaryDir folder;
    Diagnostics diagnostics(folder.path(), std::make_shared<InMemorySettingsSuite>());

    const PrivacySettings here({.diagnostics = diagnostics, .revealFolder = {}, .writingEngine = {}, .writingHost = {}});
    EXPECT_TRUE(texts(here).contains(QStringLiteral("Recording, editing, transcription and AI writing run on this computer.")));
    EXPECT_TRUE(texts(here).contains(QStringLiteral("Off")));

    const PrivacySettings there({.diagnostics = diagnostics,
                                 .revealFolder = {},
                                 .writingEngine = QStringLiteral("llama3"),
                                 .writingHost = QStringLiteral("gpu.lan")});
    const QStringList shown = texts(there);
    EXPECT_FALSE(shown.contains(QStringLiteral("Recording, editing, transcription and AI writing run on this computer.")));
    EXPECT_TRUE(shown.contains(QStringLiteral(
        "Recording, editing and transcription run on this computer; AI writing is sent to gpu.lan, as you chose.")))
        << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("gpu.lan")));
}

} // namespace
} // namespace vistrel
