// The bank covering letter's template: written with the 46 lines of the
// default text at the first use (its blanks kept), and left as the user
// changed it afterwards.
#include "exchange/mailing/letters/bankletter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Works in the fixture's own folder, where the template does not exist until the test makes it.
class BankLetter : public TablesFixture {
protected:
    std::string read() {
        // Binary mode keeps CR LF as two characters; the split and the comparisons below count on
        // that.
        std::ifstream in(dir.file("WBankLT.DBF"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(BankLetter, TheDefaultTextIsWrittenOnceAndTheUsersTextKept) {
    ASSERT_TRUE(mailing::letters::EDITBANKLETTER());
    const std::string text = read();
    std::vector<std::string> lines;
    // Text after the last CR LF would not reach the list, so the ending is checked separately
    // below.
    for (size_t from = 0, at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "&_EXP &mname &_cEXP_OFF");
    EXPECT_EQ(lines[4], std::string(79, '_'));
    EXPECT_EQ(lines[7], "Letter No. :&_INVNO");
    EXPECT_EQ(lines[11], "    The Manager                    Ref. & Subject : Despatch of goods.");
    EXPECT_EQ(lines[18], std::string(35, ' ') + "Drawn On M/s &_CUNAME");
    EXPECT_EQ(lines[19], std::string(44, ' ') + "&_CUADD1");
    EXPECT_EQ(lines[27].back(), ' ');
    EXPECT_EQ(lines[45], "Note : It is very important to make payment on due date");

    // The unnamed stream closes at the end of this statement, so the user's text is on disk before
    // the second call looks for the file.
    std::ofstream(dir.file("WBankLT.DBF"), std::ios::binary) << "Dear Manager,\r\n";
    ASSERT_TRUE(mailing::letters::EDITBANKLETTER());
    // Equality of the whole text shows that nothing was replaced or appended.
    EXPECT_EQ(read(), "Dear Manager,\r\n");
}
