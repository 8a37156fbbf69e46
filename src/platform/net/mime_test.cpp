// Addresses, receiver lists and header texts of mail messages.
#include "platform/net/mime.h"

#include <gtest/gtest.h>

namespace {

TEST(Mime, Addresses) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"a@b.c", true},        {"first.last+tag@mail.example.test", true},
        {"a@b", true},          {"", false},
        {"@b.c", false},        {"a@", false},
        {"a b@c.d", false},     {"a@b.c\r\nBcc: x@y.z", false},
        {"a@b@c", false},       {"<a@b.c>", false},
        {"a@b.c,d@e.f", false}, {"r\xC3\xA9@b.c", false},
        {"\"q\"@b.c", false},   {"a@b.c\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(net::valid_address(c.text), c.ok) << c.text;
}

TEST(Mime, ReceiverListsSplitOnCommasAndSemicolons) {
    EXPECT_EQ(net::split_addresses(" a@b.c ,d@e.f; ;g@h.i ,"), (std::vector<std::string>{"a@b.c", "d@e.f", "g@h.i"}));
    EXPECT_TRUE(net::split_addresses("   ").empty());
}

TEST(Mime, HeaderTextsWithLineBreaksOrOtherCharactersAreEncodedWords) {
    EXPECT_EQ(net::encode_header_text("Plain subject"), "Plain subject");
    const std::string e = net::encode_header_text("a\r\nBcc: x@y.z");
    EXPECT_EQ(e.find('\r'), std::string::npos);
    EXPECT_EQ(e, "=?UTF-8?B?" + net::base64("a\r\nBcc: x@y.z", false) + "?=");
    // Long texts are folded between whole characters.
    const std::string rupees(40, 'x');
    const std::string long_text = rupees + "\xE2\x82\xB9\xE2\x82\xB9\xE2\x82\xB9";
    const std::string folded = net::encode_header_text(long_text);
    EXPECT_NE(folded.find("?=\r\n =?UTF-8?B?"), std::string::npos);
}

TEST(Mime, AMessageWithoutReceiversOrWithABadOneIsNotWritten) {
    net::MailMessage m;
    std::string err;
    EXPECT_TRUE(net::build_message(m, "d", "<i@d>", &err).empty());
    EXPECT_EQ(err, "No receiver");
    m.to = {"ok@b.c", "bad address"};
    EXPECT_TRUE(net::build_message(m, "d", "<i@d>", &err).empty());
    EXPECT_EQ(err, "Invalid e-mail address: bad address");
}

}  // namespace
