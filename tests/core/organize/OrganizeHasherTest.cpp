#include "VistrelCore/organize/OrganizeHasher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <utime.h>

namespace vistrel {
namespace {

TEST(OrganizeHasher, ContentHashesAndStamps) {
    QTemporaryDir dir;
    const QString abc = dir.filePath("abc"), empty = dir.filePath("empty");
    for (const auto& [path, bytes] : {std::pair{abc, QByteArray("abc")}, std::pair{empty, QByteArray()}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_EQ(OrganizeHasher::contentHash(abc), "6441002d76f66a38");
    EXPECT_EQ(OrganizeHasher::contentHash(empty), "07fc2807b4bd3d5d");
    EXPECT_FALSE(OrganizeHasher::contentHash(dir.filePath("missing")));

    QFile big(dir.filePath("big"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(2048, 'x'));
    big.close();
    const utimbuf times{1, 1};
    ASSERT_EQ(utime(big.fileName().toLocal8Bit().constData(), &times), 0);
    EXPECT_EQ(OrganizeHasher::stamp({big.fileName(), dir.filePath("missing")}), "2048-1000|-1-0");
}

} // namespace
} // namespace vistrel
