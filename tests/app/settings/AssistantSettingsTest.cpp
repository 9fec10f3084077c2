// The Assistant tab: the server address stays on this computer unless the user confirms another
// host, and the model picked from the server's list is stored.

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/settings/AssistantSettings.h"
#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class AssistantSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<AssistantSettings> make() {
        auto section = std::make_unique<AssistantSettings>(AssistantSettings::Services{
            .settings = settings, .model = model, .confirmRemote = [this](QWidget*, const QString& host) {
                asked.append(host);
                return agree;
            }});
        return section;
    }
    static void type(AssistantSettings& section, const QString& address) {
        section.addressField()->setText(address);
        section.commitAddress();
    }
    std::optional<QString> stored(const QString& key) const { return settings->text(key); }

    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<FakeLanguageModel> model = std::make_shared<FakeLanguageModel>();
    QStringList asked;
    bool agree = false;
};

TEST_F(AssistantSettingsTest, AnotherComputerIsUsedOnlyAfterTheUserConfirmsIt) {
    const auto section = make();
    EXPECT_EQ(section->addressField()->text(), "http://127.0.0.1:11434");

    type(*section, QStringLiteral("http://192.168.1.20:11434"));
    EXPECT_EQ(asked, QStringList{"192.168.1.20"});
    EXPECT_FALSE(stored(ModelServerAddress::serverKey)) << "refused: nothing is stored";
    EXPECT_EQ(section->addressField()->text(), "http://127.0.0.1:11434");
    EXPECT_EQ(section->status()->text(), "Requests stay on this computer.");

    agree = true;
    type(*section, QStringLiteral("http://192.168.1.20:11434/"));
    EXPECT_EQ(stored(ModelServerAddress::serverKey), "http://192.168.1.20:11434");
    EXPECT_EQ(stored(ModelServerAddress::confirmedHostKey), "192.168.1.20");
    type(*section, QStringLiteral("http://192.168.1.20:8080"));
    EXPECT_EQ(asked.size(), 2) << "the confirmed host is not asked about again";

    type(*section, QStringLiteral("http://localhost:8080"));
    EXPECT_EQ(asked.size(), 2) << "this computer needs no confirmation";
    EXPECT_EQ(stored(ModelServerAddress::serverKey), "http://localhost:8080");
    EXPECT_FALSE(stored(ModelServerAddress::confirmedHostKey)) << "going back forgets the other computer";

    type(*section, QStringLiteral("not an address"));
    EXPECT_EQ(stored(ModelServerAddress::serverKey), "http://localhost:8080");
    EXPECT_EQ(section->status()->text(), "Type an address like http://127.0.0.1:11434.");
}

TEST_F(AssistantSettingsTest, TheServersModelsAreListedWhenShownAndThePickIsStored) {
    model->list = {{"llama3.2", "qwen2.5"}, {}};
    settings->setText(ModelServerAddress::modelKey, QStringLiteral("qwen2.5"));
    const auto section = make();
    QSignalSpy listed(section.get(), &AssistantSettings::modelsListed);
    section->show();
    ASSERT_TRUE(pumpUntil([&listed] { return listed.count() == 1; }));
    EXPECT_EQ(section->modelPicker()->count(), 2);
    EXPECT_EQ(section->modelPicker()->currentText(), "qwen2.5");
    EXPECT_TRUE(section->modelPicker()->isEnabled());
    emit section->modelPicker()->activated(0);
    EXPECT_EQ(stored(ModelServerAddress::modelKey), "llama3.2");
    EXPECT_EQ(section->status()->text(), "Nilo plans with llama3.2 when its built-in rules don't understand a request.");

    model->list = {{}, QStringLiteral("No model server answers at http://127.0.0.1:11434.")};
    section->refreshModels();
    ASSERT_TRUE(pumpUntil([&listed] { return listed.count() == 2; }));
    EXPECT_FALSE(section->modelPicker()->isEnabled());
    EXPECT_EQ(section->status()->text(),
              "No model server answers at http://127.0.0.1:11434. Nilo's built-in rules plan meanwhile.");
}

} // namespace
} // namespace vistrel
