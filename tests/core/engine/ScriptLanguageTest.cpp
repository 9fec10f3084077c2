#include "VistrelCore/engine/ScriptLanguage.h"

#include "VistrelCore/engine/PromptScript.h"

#include <gtest/gtest.h>

using namespace vistrel;

TEST(ScriptLanguage, ToldByTheLettersAndTheCommonestWords) {
    const struct {
        const char* script;
        QLocale::Language language;
    } cases[] = {
        {"Welcome to the quarterly update. First we open the dashboard.", QLocale::English},
        {"Open Settings. Click Export.", QLocale::English}, // Latin letters and no common word
        {"Bienvenue dans la mise à jour : nous ouvrons le tableau de bord.", QLocale::French},
        {"Willkommen zum Update. Wir öffnen das Dashboard und die Projekte.", QLocale::German},
        {"Bienvenidos a la actualización: abrimos el panel y los proyectos.", QLocale::Spanish},
        {"今日はダッシュボードを開きます。", QLocale::Japanese},
        {"今日は Vistrel で録画します。", QLocale::Japanese}, // a name in Latin letters among them
        {"今天我们打开仪表板。", QLocale::Chinese},
        {"今天我們打開儀表板。", QLocale::Chinese},
        {"오늘은 대시보드를 엽니다.", QLocale::Korean},
        {"Сегодня мы открываем панель.", QLocale::Russian},
        {"[pause] — …", QLocale::AnyLanguage},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptLanguage::of(PromptScript(QString::fromUtf8(c.script)).words), c.language) << c.script;
    EXPECT_EQ(ScriptLanguage::name(QLocale::Japanese), QStringLiteral("日本語"));
}
