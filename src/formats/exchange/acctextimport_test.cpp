// Accounts text formats: the blocks of the document type taken as stored,
// a type without blocks refused, and a missing accounts format made from
// its text file through the accounts import.
#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "formats/exchange/textimport.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"

namespace acctextimport_test {

using namespace exchangetest;
namespace fx = formats::exchange;

std::vector<std::string> block_rows(const rt::Array& rows) {
    std::vector<std::string> out;
    for (const Value& r : rows) {
        const rt::Array row = r.array_value();
        out.push_back(rt::string_or_empty(row.get(1)) + " " + std::to_string(row.get(2).as_int()) + " " +
                      std::to_string(row.get(3).as_int()));
    }
    return out;
}

class AccountsTextFormats : public ExchangeFixture {};

TEST_F(AccountsTextFormats, TheStoredBlocksInTheirOrderTheLastTakingTheRest) {
    EXPECT_EQ(block_rows(fx::accounts_text_format_rows("RL", "{||Lines:=9,RemFooter:=4}", 20)),
              (Texts{"FirstLine 1 1", "Lines 2 9", "RemFooter 11 4", "ItemLines 15 6"}));
    EXPECT_EQ(block_rows(fx::accounts_text_format_rows("CH", "{||x:=1}", 5)), (Texts{"FirstLine 1 1", "Lines 2 4"}));
    // An older block name is not split: the stored names are the ones read.
    const Texts pr = block_rows(fx::accounts_text_format_rows("PR", "{||lines:=2,CrLine:=4}", 12));
    for (const std::string& r : pr) EXPECT_EQ(r.find("CrLine"), std::string::npos) << r;
    EXPECT_TRUE(fx::accounts_text_format_rows("ZZ", "{||Lines:=1}", 3).empty());
}

TEST_F(AccountsTextFormats, AFileOfATypeWithoutBlocksIsRefusedAndOneWithBlocksStored) {
    testkit::write_file(dir.file("CHQ HDFC.PRN"),
                        "* cheque of the bank\r\n{||Lines:=2}\r\n{||ROut(mName,40)}\r\n{||ROut(AMTW(100))}\r\n");
    const int32_t odd = new_format("ZZ", "ODD");
    bool stored_it = true;
    fx::import_accounts_text_format(Value("ZZ"), Value(odd), Value("CHQ HDFC.PRN"), Value(), Value(), &stored_it);
    EXPECT_FALSE(stored_it);
    EXPECT_EQ(boxes(), (Texts{"error:Error:Not Converted CHQ HDFC.PRN\r\nNo Blocks known for Format Type ZZ"}));
    EXPECT_TRUE(stored(odd).empty());
    ui.shown.clear();

    // A missing cheque format whose description names the file: imported on Yes.
    const int32_t id = new_format("CH", "CHQ HDFC");
    ui.yes_no_answers = {true};
    rt::call_function("CREATEDEFAULTFMTAC"_sym, {Value(id), Value("CH"), Value("CHQ HDFC")});
    EXPECT_EQ(boxes(), (Texts{"yesno:Import Format:Do You want to Import Format\r\n from existing Text File"}));
    EXPECT_EQ(stored(id), (std::vector<StoredLine>{{"FirstLine", 1, 1, "** cheque of the bank"},
                                                   {"FirstLine", 2, 1, "{||Lines:=2}"},
                                                   {"Lines", 1, 1, "{||ROut(mName,40)}"},
                                                   {"Lines", 2, 1, "{||ROut(AMTW(100))}"}}));
    // Lines there: the accounts import by name asks before it overwrites; No keeps them.
    ui.shown.clear();
    ui.yes_no_answers = {false};
    rt::call_function("IMPORTTEXTFORMATAC"_sym, {Value("CH"), Value(id), Value("CHQ HDFC.PRN"), Value(true)});
    EXPECT_EQ(boxes(), (Texts{"yesno:Format:Format allready exist\r\nDo you want to overwrite it"}));
    EXPECT_EQ(stored(id).size(), 4u);
}

}  // namespace acctextimport_test
