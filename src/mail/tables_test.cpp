// The schedule's computed columns and the recipient link key.
#include "mail/tables.h"

#include "mail/testkit.h"

using namespace mailtest;
using tablestest::add;

namespace {

// Gives the test a fresh mail fixture, so the two tables it opens hold just the rows it adds.
class Tables : public MailFixture {};

TEST_F(Tables, ComputedColumnsAndLinkKeys) {
    auto sch = open("MAILSCH", Value(2));
    // The last two rows carry flags outside the four known ones: an empty or unknown TRANFLAG
    // reads as "Transaction", and a MAILFLAG other than "E" reads as "SMS".
    const char* flags[][2] = {{"A", "E"}, {"B", "S"}, {"R", ""}, {"T", "X"}, {"", "E"}, {"Z", ""}};
    for (auto& f : flags) add(*sch, {{"TRANFLAG", Value(f[0])}, {"MAILFLAG", Value(f[1])}});
    std::vector<std::string> seen;
    for (sch->go_top(); !sch->eof(); sch->skip(1))
        seen.push_back(rt::string_or_empty(rt::access(*sch, "TRANS"_sym)) + "/" +
                       rt::string_or_empty(rt::access(*sch, "EMAIL"_sym)));
    sch->CLOSE();
    EXPECT_EQ(seen, (std::vector<std::string>{"Anniversary/Email", "BirthDay/SMS", "Report/SMS", "Transaction/SMS",
                                              "Transaction/Email", "Transaction/SMS"}));
    EXPECT_EQ(mail::link_key(12, "CU", "C001"), "000012CU C001   ");
    // The key the table builds for a stored link is the same.
    auto links = open("MAILLINK", Value(2), Value("ML_NO"));
    add(*links, {{"ENTRYNO", Value(12)}, {"SENDTO", Value("CU")}, {"ACISNO", Value("C001")}});
    EXPECT_TRUE(links->seek(Value(mail::link_key(12, "CU", "C001")), false));
    // Same number and code but another kind: "000012SU C001   " differs from the stored key at its
    // seventh character, so nothing is found.
    EXPECT_FALSE(links->seek(Value(mail::link_key(12, "SU", "C001")), false));
    links->CLOSE();
}

}  // namespace
