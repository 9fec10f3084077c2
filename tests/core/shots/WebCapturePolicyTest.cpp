#include "VistrelCore/shots/WebCapturePolicy.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(WebCapturePolicy, LocalHosts) {
    const struct {
        const char* host;
        bool local;
    } cases[] = {
        {"localhost", true},       {"127.0.0.1", true},     {"10.2.3.4", true},         {"172.16.0.1", true},
        {"172.32.0.1", false},     {"192.168.1.1", true},   {"169.254.1.1", true},      {"100.64.0.1", true},
        {"100.128.0.1", false},    {"0.0.0.0", true},       {"[::1]", true},            {"0::1", true},
        {"::", true},              {"::ffff:127.0.0.1", true}, {"::ffff:8.8.8.8", false}, {"fd00::1", true},
        {"fe80::1%eth0", true},    {"2001:db8::1", false},  {"printer", true},          {"nas.local", true},
        {"app.internal", true},    {"router.home.arpa", true}, {"0177.0.0.1", true},    {"0x7f000001", true},
        {"a.0x7f.com", true},      {"example.com", false},  {"8.8.8.8", false},         {"example.com.", false},
        {"", true},                {"0:0::1", true},        {"[0000::0001]", true},     {"::127.0.0.1", true},
        {"::ffff:7f00:1", true},   {"::ffff:c0a8:101", true}, {"64:ff9b::10.0.0.1", true}, {"2002:7f00:1::", true},
        {"2002:808:808::1", false}, {"fec0::1", true},      {"fc00::", true},           {"[2606:4700::1111]", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WebCapturePolicy::isLocal(c.host), c.local) << c.host;
    EXPECT_TRUE(WebCapturePolicy::resolvesToLocal("192.168.0.7"));
    EXPECT_FALSE(WebCapturePolicy::resolvesToLocal("93.184.216.34"));
    EXPECT_TRUE(WebCapturePolicy::resolvesToLocal("not an address"));
    // A resolved address is connected to only when it is public unicast.
    for (const char* refused : {"127.0.0.1", "0::1", "::ffff:7f00:1", "fe80::1", "224.0.0.251", "255.255.255.255", "ff02::1"})
        EXPECT_TRUE(WebCapturePolicy::resolvesToLocal(refused)) << refused;
    for (const char* allowed : {"8.8.8.8", "2606:4700::1111"}) EXPECT_FALSE(WebCapturePolicy::resolvesToLocal(allowed)) << allowed;
}

TEST(WebCapturePolicy, CheckTypedAddresses) {
    using V = WebCaptureCheck::Verdict;
    using R = WebCaptureRefusal::Kind;
    const struct {
        const char* typed;
        V verdict;
        const char* url;
        R refusal;
    } cases[] = {
        {"  example.com/docs ", V::allowed, "https://example.com/docs", R::invalid},
        {"http://example.com", V::allowed, "http://example.com", R::invalid},
        {"//example.com", V::allowed, "https://example.com", R::invalid},
        {"localhost:8080/app", V::needsConfirmation, "https://localhost:8080/app", R::invalid},
        {"http://192.168.1.10", V::needsConfirmation, "http://192.168.1.10", R::invalid},
        {"", V::refused, "", R::empty},
        {"exa mple.com", V::refused, "", R::invalid},
        {"FILE:///etc/passwd", V::refused, "", R::unsupportedScheme},
        {"javascript:alert(1)", V::refused, "", R::unsupportedScheme},
        {"https://user:pw@example.com", V::refused, "", R::invalid},
        {"https://", V::refused, "", R::invalid},
    };
    for (const auto& c : cases) {
        const WebCaptureCheck check = WebCapturePolicy::check(c.typed);
        EXPECT_EQ(check.verdict, c.verdict) << c.typed;
        if (c.verdict == V::refused)
            EXPECT_EQ(check.refusal.kind, c.refusal) << c.typed;
        else
            EXPECT_EQ(check.url.toString(), c.url) << c.typed;
    }
    EXPECT_EQ(WebCapturePolicy::check("FILE:///x").refusal.scheme, "file");
    EXPECT_EQ(WebCapturePolicy::shotTitle("  Docs\nHome ", QUrl("https://a.io"), QStringLiteral("now")), "Docs Home");
    EXPECT_EQ(WebCapturePolicy::shotTitle("", QUrl("https://a.io/x"), QStringLiteral("now")), "a.io");
}

} // namespace
} // namespace vistrel
