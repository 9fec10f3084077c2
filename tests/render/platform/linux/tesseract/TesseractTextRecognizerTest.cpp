#include "Render/platform/linux/tesseract/TesseractTextRecognizer.h"
#include "Render/shotimaging/ShotSampleImage.h"

#include <gtest/gtest.h>

#include <QDir>

#include <thread>

namespace vistrel {
namespace {

qsizetype threadCount() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// A recognition runs on its caller's thread alone: the threads an OpenMP team would start stay
// with the thread that started it until that thread ends, so they are counted from inside it.
TEST(TesseractTextRecognizer, ReadsOnTheCallersThreadAlone) {
    const std::shared_ptr<TesseractTextRecognizer> recognizer = TesseractTextRecognizer::make();
    ASSERT_TRUE(recognizer) << "Tesseract with English data is needed";
    const QImage page = ShotSampleImage::make();
    qsizetype before = 0, after = 0;
    std::size_t lines = 0;
    std::thread caller([&] {
        before = threadCount();
        lines = recognizer->recognize(page).size();
        after = threadCount();
    });
    caller.join();
    EXPECT_GT(lines, 0u);
    EXPECT_LE(after, before); // another part of the process may end a thread meanwhile, none may start
}

// Readers at the same time share one engine; once none holds it, its model's memory goes (it
// is made again on the next call), so a batch of readings does not hold it for good.
TEST(TesseractTextRecognizer, TheSystemsEngineIsSharedWhileHeldAndLetGoAfter) {
    std::shared_ptr<TextRecognizer> first = TextRecognizer::system();
    ASSERT_TRUE(first) << "Tesseract with English data is needed";
    EXPECT_EQ(TextRecognizer::system(), first);
    const std::weak_ptr<TextRecognizer> watched = first;
    first.reset();
    EXPECT_TRUE(watched.expired());
    const std::shared_ptr<TextRecognizer> again = TextRecognizer::system();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->recognize(ShotSampleImage::make()).empty());
}

} // namespace
} // namespace vistrel
