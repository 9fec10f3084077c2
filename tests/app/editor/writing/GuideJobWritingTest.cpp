// The guide job with a language model: a polish rewords the steps and says how many kept their
// wording; without an answer that fits they all keep it.

#include "Vistrel/editor/jobs/GuideJob.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "VistrelCore/guides/GuideBuilder.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(GuideJobWritingTest, APolishRewordsTheStepsWhenTheModelAnswersInFull) {
    EditorFixture fixture;
    const int steps = static_cast<int>(GuideBuilder::guide(fixture.log, fixture.project).steps.size());
    ASSERT_GT(steps, 0);
    ASSERT_LE(steps, 20) << "one prompt holds the sample's steps";
    QStringList lines;
    for (int i = 1; i <= steps; ++i) lines.append(QStringLiteral("%1. Do step %1").arg(i));
    auto writer = std::make_shared<FakeLanguageModel>();
    fixture.languageModel = writer;

    const struct {
        const char* what;
        LanguageModel::Reply reply;
        bool reworded;
        std::optional<QString> message;
    } cases[] = {
        {"a full answer", {LanguageModel::Reply::Kind::answer, lines.join(u'\n')}, true, std::nullopt},
        {"an answer a line short", {LanguageModel::Reply::Kind::answer, lines.mid(1).join(u'\n')}, false,
         "Built the guide; the steps kept their original wording."},
        {"a failure", {LanguageModel::Reply::Kind::timedOut, {}}, false,
         "Built the guide; the steps kept their original wording."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writer->reply = c.reply;
        const std::unique_ptr<EditorModel> model = fixture.open();
        model->session().setMessage(std::nullopt);
        GuideJob::start(*model, GuideJob::Wording::polished);
        ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy().has_value(); }));
        ASSERT_TRUE(model->document().project().guide);
        const std::vector<GuideStep>& built = model->document().project().guide->steps;
        ASSERT_EQ(static_cast<int>(built.size()), steps);
        EXPECT_EQ(built.back().title == QStringLiteral("Do step %1").arg(steps), c.reworded);
        EXPECT_EQ(model->session().message(), c.message);
    }
    EXPECT_EQ(writer->requests.size(), 3u);
}

} // namespace
} // namespace vistrel
