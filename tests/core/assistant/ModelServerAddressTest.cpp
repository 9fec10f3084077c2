#include "VistrelCore/assistant/ModelServerAddress.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ModelServerAddressTest, ReadsBaseAddressesStrictly) {
    const struct {
        const char* typed;
        const char* read; // nullptr: refused
    } cases[] = {
        {" http://127.0.0.1:11434/ ", "http://127.0.0.1:11434"},
        {"https://localhost:8080/llm//", "https://localhost:8080/llm"},
        {"http://[::1]:8080", "http://[::1]:8080"},
        {"ftp://127.0.0.1", nullptr},
        {"127.0.0.1:11434", nullptr},
        {"http://user:pw@127.0.0.1:11434", nullptr},
        {"http://127.0.0.1:11434/?next=http://elsewhere", nullptr},
        {"http://", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QUrl> url = ModelServerAddress::parse(QString::fromUtf8(c.typed));
        if (!c.read) {
            EXPECT_FALSE(url);
            continue;
        }
        ASSERT_TRUE(url);
        EXPECT_EQ(url->toString().toStdString(), c.read);
    }
}

TEST(ModelServerAddressTest, OnlyThisComputerIsAllowedWithoutConfirmation) {
    const struct {
        const char* address;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:11434", true},     {"http://127.8.9.10", true},
        {"http://LOCALHOST:1", true},         {"http://[::1]:1", true},
        {"http://128.0.0.1", false},          {"http://127.0.0.1.nip.io", false},
        {"http://localhost.example.com", false}, {"http://192.168.1.20:11434", false},
        // Other spellings of 127.0.0.1 are read as it, which is where they lead.
        {"http://2130706433", true},          {"http://0x7f.0.0.1", true},
        {"http://[::ffff:8.8.8.8]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<QUrl> url = ModelServerAddress::parse(QString::fromUtf8(c.address));
        ASSERT_TRUE(url);
        EXPECT_EQ(ModelServerAddress::isLoopback(*url), c.loopback);
        EXPECT_EQ(ModelServerAddress::allowed(*url, {}), c.loopback);
    }
    const QUrl box = *ModelServerAddress::parse(QStringLiteral("http://gpu-box.lan:11434"));
    EXPECT_TRUE(ModelServerAddress::allowed(box, QStringLiteral("GPU-box.lan")));
    EXPECT_FALSE(ModelServerAddress::allowed(box, QStringLiteral("other.lan")));
}

} // namespace
} // namespace vistrel
