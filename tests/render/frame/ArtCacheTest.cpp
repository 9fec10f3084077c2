#include "Render/frame/ArtCache.h"
#include "Render/frame/Artwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using namespace vistrel;

namespace {

QImage imageOf(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

} // namespace

TEST(ArtKey, FieldsNeverRunTogether) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        ArtKey a, b;
        bool equal;
    };
    const Case cases[] = {
        {"separator inside a text", ArtKey("pill", {ArtKey::text("a|b"), ArtKey::text("c")}),
         ArtKey("pill", {ArtKey::text("a"), ArtKey::text("b|c")}), false},
        {"family and first field", ArtKey("pill|x", {}), ArtKey("pill", {ArtKey::text("x")}), false},
        {"number and integer", ArtKey("f", {ArtKey::number(12)}), ArtKey("f", {ArtKey::integer(12)}), false},
        {"empty text and false", ArtKey("f", {ArtKey::text("")}), ArtKey("f", {ArtKey::flag(false)}), false},
        {"field count", ArtKey("f", {ArtKey::text("")}), ArtKey("f", {}), false},
        {"negative zero", ArtKey("f", {ArtKey::number(-0.0)}), ArtKey("f", {ArtKey::number(0.0)}), true},
        {"NaN", ArtKey("f", {ArtKey::number(nan)}), ArtKey("f", {ArtKey::number(-nan)}), true},
        {"colour below one level", ArtKey("f", {ArtKey::color({0.5, 0.2, 0.1, 1})}),
         ArtKey("f", {ArtKey::color({0.5001, 0.2, 0.1, 1})}), true},
        {"colour alpha", ArtKey("f", {ArtKey::color({0.5, 0.2, 0.1, 1})}),
         ArtKey("f", {ArtKey::color({0.5, 0.2, 0.1, 0.5})}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        if (c.equal) {
            EXPECT_EQ(c.a.hash(), c.b.hash()) << c.what;
        }
    }
}

TEST(BoundedCache, EvictsLeastRecentlyUsedByCountAndCost) {
    BoundedCache<int, int> cache({.maxCost = 10, .maxCount = 3});
    cache.insert(1, 1, 2);
    cache.insert(2, 2, 2);
    cache.insert(3, 3, 2);
    ASSERT_TRUE(cache.find(1)); // 1 is now the most recent
    cache.insert(4, 4, 2);      // over the count: 2 goes
    EXPECT_FALSE(cache.find(2));
    EXPECT_TRUE(cache.find(1));
    cache.insert(5, 5, 7); // over the cost: the oldest go until it fits
    EXPECT_LE(cache.totalCost(), 10);
    EXPECT_TRUE(cache.find(5));
    EXPECT_TRUE(cache.find(1)); // used last, so kept
    EXPECT_FALSE(cache.find(3));
    EXPECT_FALSE(cache.find(4));

    // Replacing a key replaces its cost; a value larger than the whole limit is refused.
    cache.insert(5, 50, 1);
    EXPECT_EQ(cache.find(5), 50);
    EXPECT_FALSE(cache.insert(6, 6, 11));
    EXPECT_FALSE(cache.insert(7, 7, -1));
    EXPECT_FALSE(cache.find(6));
    EXPECT_EQ(cache.totalCost(), 1 + 2);
}

TEST(ArtCache, CostIsPixelBytesAndNullDrawingsAreNotStored) {
    ArtCache cache({.maxCost = 1000});
    const ArtKey key("t", {ArtKey::integer(1)});
    EXPECT_FALSE(cache.findOrDraw(key, [] { return QImage(); }));
    EXPECT_EQ(cache.count(), 0);
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        return imageOf(10, 5);
    };
    ASSERT_TRUE(cache.findOrDraw(key, draw));
    ASSERT_TRUE(cache.findOrDraw(key, draw));
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(cache.totalCost(), 10 * 5 * 4);
    // Too large for the whole budget: drawn and returned, not kept.
    EXPECT_TRUE(cache.findOrDraw(ArtKey("t", {ArtKey::integer(2)}), [] { return imageOf(20, 20); }));
    EXPECT_EQ(cache.count(), 1);
}

TEST(Artwork, CacheStaysUnderItsByteLimitUnderLargeRequests) {
    Artwork art; // the shared limits, in an instance of its own
    const qint64 limit = art.cache().limits().maxCost;
    EXPECT_EQ(limit, 64 * 1024 * 1024);
    for (int i = 0; i < 24; ++i) {
        // Rings of about 1500 pixels: 9 MB each, so only seven fit.
        ASSERT_TRUE(art.ring(i % 2 == 0, 1500 + i, RGBAColor::white));
        ASSERT_LE(art.cache().totalCost(), limit);
    }
    EXPECT_GE(art.cache().count(), 6);
    EXPECT_LE(art.cache().count(), 7);
}

TEST(Artwork, CacheStaysUnderItsLimitsAcrossThreads) {
    Artwork art(ArtCache::Limits{.maxCost = 24 * 1024 * 1024, .maxCount = 40});
    std::atomic<bool> overLimit = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 60; ++i) {
                // Shared and private keys mixed: some draws race on the same key.
                art.ring(true, 400 + (i * 7 + t * (i % 3)) % 90 * 10, RGBAColor::coral());
                art.spark((i % 24) / 24.0, RGBAColor::white, RGBAColor::ink());
                if (art.cache().totalCost() > 24 * 1024 * 1024 || art.cache().count() > 40) overLimit = true;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_FALSE(overLimit);
}
