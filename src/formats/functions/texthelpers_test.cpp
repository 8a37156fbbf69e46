// The small print helpers as format lines call them: all-zero texts, left
// pads with a placeholder, amounts with Dr/Cr fitted to their picture,
// counts rounded to whole units, expiry dates in their two short forms.
#include <gtest/gtest.h>

#include <string>

#include "formats/functions/valuefunctions.h"
#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "tables/testkit.h"

namespace texthelpers_test {

using namespace tablestest;

class TextHelpers : public TablesFixture {
protected:
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        set_sys("USEEXPIRY"_sym, Value(true));
    }
    static Value eval(const std::string& line) { return rt::compile(line)->eval({}); }
    static std::string text(const std::string& line) { return rt::string_or_empty(eval(line)); }
};

TEST_F(TextHelpers, ZeroValReadsEachCharacterAsANumber) {
    const std::pair<const char*, bool> cases[] = {
        {"ZeroVal('000')", true}, {"ZeroVal('0.00')", true}, {"ZEROVAL('')", true},    {"zeroval('  ')", true},
        {"ZeroVal('A-B')", true}, {"ZeroVal('0 1')", false}, {"ZeroVal('10')", false}, {"ZeroVal('0.05')", false},
    };
    for (const auto& [line, zero] : cases) EXPECT_EQ(rt::is_true(eval(line)), zero) << line;
}

TEST_F(TextHelpers, EPadlPutsAPlaceholderForEmptyValues) {
    frame.declare("DEMPTY"_sym, Value::date(0));
    const std::pair<const char*, const char*> cases[] = {
        {"EPadl('', 5)", "    -"},      {"EPadl('   ', 3)", "  -"},          {"EPadl(0, 5, 'NIL')", "  NIL"},
        {"EPadl(NIL, 4, '*')", "   *"}, {"EPadl(dEmpty, 4)", "   -"},        {"EPadl('B 12', 6)", "  B 12"},
        {"EPadl(12.5, 6)", "  12.5"},   {"EPADL('PARACETAMOL', 4)", "PARA"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(text(line), expected) << line;
}

// The general utilities' CACTTRAN serves formats (it is the one the
// registry holds).
TEST_F(TextHelpers, CActTranFitsDrOrCrIntoThePicture) {
    const std::pair<const char*, const char*> cases[] = {
        {"CActTran(-1234.5, '9999999.99')", " 1234.50Dr"},
        {"CActTran(1234.5, '9999999.99')", " 1234.50Cr"},
        {"CActTran(0, '9999999.99')", "    0.00Cr"},
        // Too wide: the decimals give way to one more digit.
        {"CActTran(-123456.75, '9999999.99')", "  123457Dr"},
        // No decimals to give: the picture stays, the text is cut to it.
        {"CActTran(12345, '999999')", "12345C"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(text(line), expected) << line;
}

TEST_F(TextHelpers, AdvIntRoundsUpOnlyAboveOneHalf) {
    const std::pair<const char*, int64_t> cases[] = {
        {"AdvInt(2.5)", 2}, {"AdvInt(2.51)", 3},  {"AdvInt(2.49)", 2},
        {"AdvInt(7)", 7},   {"AdvInt(0.504)", 0}, {"AdvInt(0.506)", 1},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(eval(line).as_int(), expected) << line;
}

TEST_F(TextHelpers, ExpiryPrintInTheStylesWidth) {
    frame.declare("DEXP"_sym, date(2025, 3, 15));
    frame.declare("DEMPTY"_sym, Value::date(0));
    frame.declare("NSTYLE"_sym);
    EXPECT_EQ(text("ExpiryPrint(dExp)"), "Mar 25");
    EXPECT_EQ(text("ExpiryPrint(dExp, 1)"), "Mar 25");
    EXPECT_EQ(text("ExpiryPrint(dExp, 2)"), "03/25");
    // A style left out becomes 1, also in the caller's variable.
    EXPECT_EQ(text("ExpiryPrint(dExp, @nStyle)"), "Mar 25");
    EXPECT_EQ(rt::dyn::get("NSTYLE"_sym).as_int(), 1);
    EXPECT_EQ(text("ExpiryPrint(dEmpty)"), std::string(6, ' '));
    EXPECT_EQ(text("ExpiryPrint(dEmpty, 3)"), std::string(5, ' '));
    set_sys("USEEXPIRY"_sym, Value(false));
    EXPECT_EQ(text("ExpiryPrint(dExp)"), std::string(6, ' '));
    EXPECT_EQ(text("ExpiryPrint(dExp, 2)"), std::string(5, ' '));
}

}  // namespace texthelpers_test
