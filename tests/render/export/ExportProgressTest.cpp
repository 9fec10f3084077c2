#include "Render/export/ExportProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

using namespace vistrel;

TEST(ExportProgress, RisesStaysBelowOneUntilFinishedAndThenFallsSilent) {
    std::vector<double> seen;
    ExportProgress progress([&](double fraction) { seen.push_back(fraction); });
    for (const double fraction : {0.0, 0.0, 0.5, 0.4, std::nan(""), -1.0, 1.2, 0.995})
        progress.report(fraction);
    progress.finish();
    progress.report(0.3);
    progress.finish();
    EXPECT_EQ(seen, (std::vector<double>{0.0, 0.5, 0.99, 1.0}));
}

TEST(ExportProgress, FinishWithoutReportsAndWithoutCallback) {
    std::vector<double> seen;
    ExportProgress progress([&](double fraction) { seen.push_back(fraction); });
    progress.finish();
    EXPECT_EQ(seen, std::vector<double>{1.0});

    ExportProgress silent;
    silent.report(0.5);
    silent.finish();
}

TEST(ExportProgress, ReportsFromSeveralThreadsArriveInOrder) {
    std::mutex seenLock;
    std::vector<double> seen;
    ExportProgress progress([&](double fraction) {
        const std::lock_guard lock(seenLock);
        seen.push_back(fraction);
    });
    {
        std::vector<std::jthread> reporters;
        for (int t = 0; t < 4; ++t)
            reporters.emplace_back([&, t] {
                for (int i = 0; i < 2000; ++i)
                    progress.report((i * 4 + t) / 8000.0);
            });
    }
    progress.finish();
    ASSERT_GE(seen.size(), 2u);
    for (size_t i = 1; i < seen.size(); ++i)
        ASSERT_LT(seen[i - 1], seen[i]) << "at " << i;
    EXPECT_EQ(seen.back(), 1.0);
    EXPECT_LE(seen[seen.size() - 2], 0.99);
}
