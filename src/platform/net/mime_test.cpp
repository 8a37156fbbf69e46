// Addresses, receiver lists and header texts of mail messages.
#include "platform/net/mime.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "platform/net/test_servers.h"

namespace {

TEST(Mime, Addresses) {
    struct Case {
        const char* text;
        bool ok;
    };
    // A domain needs no dot ("a@b" passes), both sides of the "@" must hold something and a second
    // "@" is refused. A line break is refused in the middle and at the very end alike, since
    // either would end the header line the address is written to.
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
    // The 13 bytes become 20 base64 characters, 32 with the frame around them. RFC 2047 allows 75
    // for one encoded word, so a single unfolded word is expected.
    EXPECT_EQ(e, "=?UTF-8?B?" + net::base64("a\r\nBcc: x@y.z", false) + "?=");
    // Long texts are folded between whole characters.
    const std::string rupees(40, 'x');
    // These 49 bytes would take 68 base64 characters and 80 with the frame, over the 75 of one
    // word. 45 bytes would fit, but 40 letters and one rupee sign make 43 and a second sign 46, so
    // the limit falls inside a three-byte character.
    const std::string long_text = rupees + "\xE2\x82\xB9\xE2\x82\xB9\xE2\x82\xB9";
    const std::string folded = net::encode_header_text(long_text);
    EXPECT_NE(folded.find("?=\r\n =?UTF-8?B?"), std::string::npos);
}

TEST(Mime, AMessageWithoutReceiversOrWithABadOneIsNotWritten) {
    net::MailMessage m;
    std::string err;
    // The message has no sender either, yet the error names the receivers: they are checked first.
    // The bad address below relies on the same order, as the sender is still empty there.
    EXPECT_TRUE(net::build_message(m, "d", "<i@d>", &err).empty());
    EXPECT_EQ(err, "No receiver");
    m.to = {"ok@b.c", "bad address"};
    EXPECT_TRUE(net::build_message(m, "d", "<i@d>", &err).empty());
    EXPECT_EQ(err, "Invalid e-mail address: bad address");
}

// No header line of a message is longer than the mail standard's 998
// characters, whatever its subject, sender's name or receivers: long ones
// are folded, and a mail parser we did not write reads them back whole.
TEST(Mime, LongHeadersAreFoldedAndReadBackWhole) {
    std::string words;
    while (words.size() < 20000) words += "Outstanding of M01 ";
    // The plain text must not end in a blank, which a header line could lose. The rupee text keeps
    // its own, because it is not ASCII and travels in encoded words.
    words.pop_back();
    const std::string unbroken(20000, 'x');
    std::string rupees;
    while (rupees.size() < 6000) rupees += "\xE2\x82\xB9 ";
    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i) many.push_back("receiver" + std::to_string(i) + "@example.test");
    char tmpl[] = "/tmp/vrq-mime-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    for (const std::string& subject : {words, unbroken, rupees, std::string("Short subject")}) {
        net::MailMessage m;
        m.from_address = "sender@example.test";
        m.from_name = subject.size() > 100 ? std::string(1200, 'N') : "Ravi";
        m.to = many;
        m.cc = {"boss@example.test"};
        m.subject = subject;
        m.body = "Please find attached.";
        std::string err;
        const std::string raw = net::build_message(m, "Mon, 12 May 2014 10:00:00 +0000", "<1@example.test>", &err);
        ASSERT_FALSE(raw.empty()) << err;
        // The 2 keeps the CR LF of the last header line, so the loop below finds an end for each
        // line. Without it the last find would give npos, and end + 2 would wrap round to 1 and
        // start the walk again.
        const std::string head = raw.substr(0, raw.find("\r\n\r\n") + 2);
        size_t longest = 0;
        for (size_t at = 0; at < head.size();) {
            const size_t end = head.find("\r\n", at);
            longest = std::max(longest, end - at);
            at = end + 2;
        }
        EXPECT_LE(longest, 998u) << subject.substr(0, 20);
        if (subject.size() < 100) {
            EXPECT_NE(head.find("\r\nSubject: Short subject\r\n"), std::string::npos);
        }
        const std::string parsed = nettest::parse_mail(raw, dir);
        EXPECT_NE(parsed.find("\nSubject: " + subject + "\n"), std::string::npos) << parsed.substr(0, 300);
        std::string to = "To: ";
        for (const std::string& a : many) to += (to.size() > 4 ? ", " : "") + a;
        EXPECT_NE(parsed.find("\n" + to + "\n"), std::string::npos);
        // Python's parser shows a blank between the encoded words of a
        // name, which the standard says to leave out.
        const size_t from = parsed.find("From: ");
        ASSERT_NE(from, std::string::npos);
        // The name starts 6 characters after "From: " begins and runs up to the blank before the
        // address: "Ravi" gives a length of 4. Neither name used here holds a blank, so erasing
        // them all loses nothing.
        std::string name = parsed.substr(from + 6, parsed.find(" <sender@example.test>\n", from) - from - 6);
        std::erase(name, ' ');
        EXPECT_EQ(name, m.from_name);
    }
    std::filesystem::remove_all(dir);
}

// An attachment's name too long for one header line, plain or not, goes in
// the continuations of the mail standard: no line of the message passes 998
// characters and a mail parser we did not write reads each name back whole.
TEST(Mime, LongAttachmentNamesAreContinuedAndReadBackWhole) {
    std::string rupees;
    while (rupees.size() < 6000) rupees += "\xE2\x82\xB9 M01";
    char tmpl[] = "/tmp/vrq-mime-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    // Long and short names, each with and without other characters than ASCII. The fourth has 895
    // + 2 + 4 = 901 bytes: it is below 998 by itself, but comes close to the limit once its
    // two-byte character is escaped and the rest of the header line is added.
    const std::string names[] = {rupees + ".ZIP", std::string(3000, 'x') + ".ZIP", "Stock \xE2\x82\xB9.ZIP",
                                 std::string(895, 'y') + "\xC3\xA9.ZIP", "M01.ZIP"};
    for (const std::string& name : names) {
        net::MailMessage m;
        m.from_address = "sender@example.test";
        m.to = {"receiver@example.test"};
        m.subject = "Files";
        m.body = "Please find attached.";
        m.attachments = {{name, "PK data"}};
        std::string err;
        const std::string raw = net::build_message(m, "Mon, 12 May 2014 10:00:00 +0000", "<1@example.test>", &err);
        ASSERT_FALSE(raw.empty()) << err;
        size_t longest = 0;
        for (size_t at = 0; at < raw.size();) {
            size_t end = raw.find("\r\n", at);
            // This walk covers the body and the attachment too, where the last line may have no CR
            // LF. Its end is then the end of the text, and at passes raw.size() to leave the loop.
            if (end == std::string::npos) end = raw.size();
            longest = std::max(longest, end - at);
            at = end + 2;
        }
        EXPECT_LE(longest, 998u) << name.substr(0, 20);
        const std::string parsed = nettest::parse_mail(raw, dir);
        EXPECT_NE(parsed.find("\nAttachment: " + name + " " + nettest::hex("PK data") + "\n"), std::string::npos)
            << name.substr(0, 20) << "\n"
            << parsed.substr(0, 400);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
