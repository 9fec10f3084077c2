// What the script runner makes of a script's steps before it acts on them: the targets an "open"
// step resolves (never a program), the characters a "type" step types, the key chords, and the
// desktop-entry command lines it would start. Nothing is opened: the launcher only writes down.

#include "FuzzSupport.h"

#include "Vistrel/platform/linux/XdgApplicationLauncher.h"
#include "Vistrel/platform/testing/FakeApplicationLauncher.h"
#include "Vistrel/recording/scripts/ScriptMotion.h"
#include "Vistrel/recording/scripts/ScriptOpener.h"
#include "VistrelCore/inputs/KeyChord.h"
#include "VistrelCore/inputs/RecordingScript.h"
#include "VistrelCore/support/StrictJsonReader.h"

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    XdgApplicationLauncher::command(QString::fromUtf8(bytes), QUrl(QString::fromUtf8(bytes)));
    RecordingScript script;
    try {
        script = RecordingScript::parse(bytes);
    } catch (const RecordingScript::ScriptError&) {
        return 0;
    } catch (const StrictJsonReader::Error&) {
        return 0;
    }
    FakeApplicationLauncher launcher;
    launcher.installed = {{QStringLiteral("org.example.App"), QStringLiteral("App")}};
    ScriptOpener opener(launcher);
    for (const RecordingScript::Step& step : script.steps) {
        if (const auto* open = std::get_if<RecordingScript::Step::Open>(&step.action)) {
            const auto refused = opener.open(open->target, script.app);
            for (const QString& opened : launcher.opened) {
                // Whatever was handed on by path is never a program.
                if (opened.startsWith(u"default file://") &&
                    ScriptOpener::isProgram(QUrl(opened.mid(8)).toLocalFile()))
                    __builtin_trap();
            }
            launcher.opened.clear();
            (void)refused;
        } else if (const auto* type = std::get_if<RecordingScript::Step::Type>(&step.action)) {
            QString joined;
            for (const QString& character : ScriptMotion::characters(type->text))
                joined += character;
            if (joined != type->text) __builtin_trap(); // every character is typed, once, in order
        } else if (const auto* key = std::get_if<RecordingScript::Step::Key>(&step.action)) {
            if (!KeyChord::parse(key->chord)) __builtin_trap(); // the parser let only valid chords through
        }
    }
    return 0;
}
