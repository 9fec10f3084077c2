#include "VistrelCore/inputs/RecordingScript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>

#include <gtest/gtest.h>

using namespace vistrel;
using Step = RecordingScript::Step;

namespace {

// What parse makes of a document: the user-facing description of a ScriptError, a marked
// description of any other error, or "read" when the script reads.
QString outcome(const QByteArray& json) {
    try {
        RecordingScript::parse(json);
        return QStringLiteral("read");
    } catch (const RecordingScript::ScriptError& error) {
        return error.description();
    } catch (const StrictJsonReader::Error& error) {
        return QStringLiteral("passed on: ") + error.description();
    }
}

// Sets the default locale for one test and puts the previous one back.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

} // namespace

TEST(RecordingScript, MissingOptionalKeysTakeTheirDefaults) {
    for (const char* json : {R"({"steps": [{"wait": 2}]})",
                             R"({"name": null, "preset": null, "app": null, "padding": null, "steps": [{"wait": 2}]})"}) {
        const RecordingScript script = RecordingScript::parse(json);
        EXPECT_EQ(script, (RecordingScript{"Scripted recording", std::nullopt, std::nullopt, {Step::wait(2)}, 1.0})) << json;
    }
}

TEST(RecordingScript, ReadsEveryStepAsWrittenAndWritesItBack) {
    const QByteArray json = R"({
        "name": "Save a note", "preset": "tutorial", "app": "Notes", "padding": 0.25, "comment": "ignored",
        "steps": [
            {"open": "Notes", "note": "keys the reader does not know are ignored"},
            {"wait": 0}, {"wait": 60},
            {"click": "Save"}, {"click": {"x": 0.5, "y": 0.25, "z": 9}}, {"click": {"x": 0, "y": 1}},
            {"hover": ""}, {"type": "héllo “you”"}, {"key": "Return"}, {"key": "Cmd+Shift+S"},
            {"scroll": -3}, {"scroll": 2.0}
        ]})";
    const RecordingScript expected{
        "Save a note", "tutorial", "Notes",
        {Step::open("Notes"), Step::wait(0), Step::wait(60), Step::click("Save"), Step::clickAt(0.5, 0.25),
         Step::clickAt(0, 1), Step::hover(""), Step::type("héllo “you”"), Step::key("Return"),
         Step::key("Cmd+Shift+S"), Step::scroll(-3), Step::scroll(2)},
        0.25};
    const RecordingScript script = RecordingScript::parse(json);
    EXPECT_EQ(script, expected);

    const QJsonObject written = script.toJson();
    EXPECT_EQ(written.value("steps").toArray().at(4).toObject(), QJsonDocument::fromJson(R"({"click": {"x": 0.5, "y": 0.25}})").object());
    EXPECT_EQ(RecordingScript::parse(QJsonDocument(written).toJson()), expected);

    const QJsonObject bare = RecordingScript{"Bare", std::nullopt, std::nullopt, {Step::scroll(1)}, 1.0}.toJson();
    EXPECT_EQ(bare, QJsonDocument::fromJson(R"({"name": "Bare", "steps": [{"scroll": 1}], "padding": 1})").object());
}

TEST(RecordingScript, RefusesABadScriptWithOneMessageNamingTheFault) {
    const QString oneAction =
        QStringLiteral("Invalid script: Each step needs exactly one action: open, wait, click, hover, type, key or scroll");
    const struct {
        const char* json;
        QString expected;
    } cases[] = {
        {R"({"steps": []})", "Invalid script: The script has no steps."},
        {R"({})", "Invalid script: Missing “steps”."},
        {R"({"steps": [{"open": "Notes", "wait": 1}]})", oneAction},
        {R"({"steps": [{}]})", oneAction},
        {R"({"steps": [{"note": "x"}]})", oneAction},
        {R"({"steps": [{"click": {"x": 0.5}}]})", "Invalid script: Missing “y”."},
        {R"({"steps": [{"wait": 1}, {"key": "cmd+s"}, {"wait": 61}, {"key": "nope"}]})",
         "Invalid script: Step 3: waits must be 0–60 s."},
        {R"({"steps": [{"wait": -0.5}]})", "Invalid script: Step 1: waits must be 0–60 s."},
        {R"({"padding": 1000000, "steps": [{"wait": 1}]})", "Invalid script: Padding must be 0–60 s."},
        {R"({"padding": -1, "steps": [{"wait": 1}]})", "Invalid script: Padding must be 0–60 s."},
        {R"({"steps": [{"wait": 1}, {"key": "hyper+k"}]})", "Invalid script: Step 2: unknown key “hyper+k”."},
        {R"({"steps": [{"key": "⌘S"}]})", "Invalid script: Step 1: unknown key “⌘S”."},
        {R"({"steps": [{"click": {"x": 1.2, "y": 0.5}}]})",
         "Invalid script: Step 1: click positions are 0–1 fractions of the screen."},
        {R"({"steps": [{"click": {"x": 0.5, "y": -0.01}}]})",
         "Invalid script: Step 1: click positions are 0–1 fractions of the screen."},
        // Values of the wrong kind, named by their path; list positions count from 1 like steps.
        {R"({"name": 5, "steps": [{"wait": 1}]})", "Invalid script: Wrong value at name"},
        {R"({"app": ["Notes"], "steps": [{"wait": 1}]})", "Invalid script: Wrong value at app"},
        {R"({"padding": "1", "steps": [{"wait": 1}]})", "Invalid script: Wrong value at padding"},
        {R"({"steps": {"wait": 1}})", "Invalid script: Wrong value at steps"},
        {R"({"steps": [{"wait": 1}, 3]})", "Invalid script: Wrong value at steps.2"},
        {R"({"steps": [{"wait": 1}, {"click": 5}]})", "Invalid script: Wrong value at steps.2.click"},
        {R"({"steps": [{"click": {"x": "left", "y": 1}}]})", "Invalid script: Wrong value at steps.1.click.x"},
        {R"({"steps": [{"wait": true}]})", "Invalid script: Wrong value at steps.1.wait"},
        {R"({"steps": [{"scroll": 2.5}]})", "Invalid script: Wrong value at steps.1.scroll"},
        {R"({"steps": [{"scroll": 1e19}]})", "Invalid script: Wrong value at steps.1.scroll"},
        {R"({"steps": [{"type": 5}]})", "Invalid script: Wrong value at steps.1.type"},
        // Every step is read before any rule is checked.
        {R"({"steps": [{"wait": 99}, {"open": 5}]})", "Invalid script: Wrong value at steps.2.open"},
        // A document that is not an object has no key to name.
        {R"([{"wait": 1}])", "Invalid script: Wrong value at "},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.json), c.expected) << c.json;
}

// The parser's English text never reaches the user: ours says where the document broke.
TEST(RecordingScript, DamagedDocumentsSayWhereTheyBreak) {
    for (const QByteArray& json : {QByteArray("{\"steps\": ["), QByteArray(""), QByteArray("{\"steps\": [{\"wait\": 1e400}]}")}) {
        QJsonParseError parseError;
        QJsonDocument::fromJson(json, &parseError);
        EXPECT_EQ(outcome(json), QStringLiteral("Invalid script: The text isn’t valid JSON (at character %1).")
                                     .arg(parseError.offset))
            << json.constData();
    }
}

TEST(RecordingScript, NullWhereAValueIsRequiredIsPassedOnUnchanged) {
    const struct {
        const char* json;
        QStringList path;
    } cases[] = {
        {R"({"steps": null})", {"steps"}},
        {R"({"steps": [{"wait": 1}, {"wait": null}]})", {"steps", "2", "wait"}},
        {R"({"steps": [{"click": null}]})", {"steps", "1", "click"}},
        {R"({"steps": [{"click": {"x": 0.5, "y": null}}]})", {"steps", "1", "click", "y"}},
    };
    for (const auto& c : cases) {
        try {
            RecordingScript::parse(c.json);
            ADD_FAILURE() << c.json << " read";
        } catch (const StrictJsonReader::Error& error) {
            EXPECT_EQ(error.kind(), StrictJsonReader::Error::Kind::missingValue) << c.json;
            EXPECT_EQ(error.path(), c.path) << c.json;
        }
    }
}

TEST(RecordingScript, StepSummaries) {
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        Step step;
        QString expected;
    } cases[] = {
        {Step::open("Notes"), "Open Notes"},
        {Step::wait(1.5), "Wait 1.5 s"},
        {Step::wait(2), "Wait 2 s"},
        {Step::click("Save"), "Click “Save”"},
        {Step::clickAt(0.5, 0.25), "Click at 0.50, 0.25"},
        {Step::clickAt(1, 1.0 / 3), "Click at 1.00, 0.33"},
        {Step::hover("File"), "Hover “File”"},
        {Step::type("hello"), "Type “hello”"},
        {Step::key("Cmd+Shift+S"), "Press Cmd+Shift+S"},
        {Step::scroll(-3), "Scroll -3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.step.summary(), c.expected);

    // Seconds follow the user's locale; the point format does not.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Step::wait(1.5).summary(), "Wait 1,5 s");
    EXPECT_EQ(Step::clickAt(0.5, 0.25).summary(), "Click at 0.50, 0.25");
}
