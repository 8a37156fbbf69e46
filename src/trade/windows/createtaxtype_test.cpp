// The window that creates the standard tax types: its defaults and rate
// captions, the unattended run through the function called by name, and
// Escape closing it without writing.
#include "trade/windows/createtaxtype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "trade/testkit.h"
#include "trade/windows/register.h"
#include "ui/windecl.h"

using namespace tradetest;

namespace {

// Gives each test the registered window classes, which rt::create needs to find the window by
// name, and known rates to check the captions against.
class StandardTaxTypes : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        trade_windows::register_classes();
        // 5 differs from the 4% written in the control table, so a caption that was never
        // rewritten would fail the check.
        set_global("TAXRATE4"_sym, Value(5));
        set_global("TAXRATE12"_sym, Value(12.5));
        set_sys("TAXPRMPT"_sym, Value("VAT"));
    }
    // Collects one field from all the records of a table, trimmed and sorted, so the comparisons
    // do not depend on the order of creation. A table without records gives an empty list.
    static std::vector<std::string> codes(const char* cls, const char* field) {
        auto t = make_server(cls, Value(2));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        t->CLOSE();
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace

// Follows the attended path without showing the window: creation sets ticks and captions, two
// ticks are changed, and PBOK writes what is left.
TEST_F(StandardTaxTypes, TheWindowOffersTheDefaultsWithTheRateCaptions) {
    auto w = rt::create("CREATETAXTYPE"_sym, {Value(), Value(), Value(), Value(true)});
    auto box = [&](const char* code) { return ui::control(*w, rt::Symbol(std::string("ODC") + code)); };
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(w), "CAPTION"_sym)), "Create Tax Type");
    EXPECT_TRUE(rt::is_true(rt::access(box("SV1"), "VALUE"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(box("C22"), "VALUE"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(box("SM1"), "VALUE"_sym)));
    EXPECT_EQ(rt::string_or_empty(rt::access(box("SV1"), "CAPTION"_sym)), " 5.00% (SV1)");
    EXPECT_EQ(rt::string_or_empty(rt::access(box("SV2"), "CAPTION"_sym)), "12.50%(SV2)");
    EXPECT_EQ(rt::string_or_empty(rt::access(box("C02"), "CAPTION"_sym)), "12.50% (C02)");
    // A code ending in 0 keeps the caption of the control table.
    EXPECT_EQ(rt::string_or_empty(rt::access(box("C00"), "CAPTION"_sym)), "Local 0% (C00)");
    // One box is added and one default removed, so nine codes are still expected, with SC1 in
    // place of SV0.
    rt::assign(box("SC1"), "VALUE"_sym, Value(true));
    rt::assign(box("SV0"), "VALUE"_sym, Value(false));
    EXPECT_TRUE(rt::is_true(rt::send(Value(w), "PBOK"_sym, {})));
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"),
              (std::vector<std::string>{"C20", "C21", "C22", "PV0", "PV1", "PV2", "SC1", "SV1", "SV2"}));
    // The attended run reports its end with a single message, where the unattended run below shows
    // none.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed");
}

// Inverts every box, so that the 16 codes that start unticked are created and the nine defaults
// are not. Two boxes with their codes swapped would show up in the caption check or in the final
// list.
TEST_F(StandardTaxTypes, EachBoxCarriesItsOwnCode) {
    // Every code with whether its box starts ticked.
    const std::pair<const char*, bool> boxes[] = {
        {"SV0", true},  {"SV1", true},  {"SV2", true},  {"SM1", false}, {"SM2", false}, {"SR1", false}, {"SR2", false},
        {"SC1", false}, {"SC2", false}, {"PV0", true},  {"PV1", true},  {"PV2", true},  {"PR1", false}, {"PR2", false},
        {"PC1", false}, {"PC2", false}, {"C00", false}, {"C01", false}, {"C02", false}, {"C30", false}, {"C31", false},
        {"C32", false}, {"C20", true},  {"C21", true},  {"C22", true}};
    auto w = rt::create("CREATETAXTYPE"_sym, {Value(), Value(), Value(), Value(true)});
    std::vector<std::string> flipped;
    for (const auto& [code, ticked] : boxes) {
        SCOPED_TRACE(code);
        const Value box = ui::control(*w, rt::Symbol(std::string("ODC") + code));
        const std::string caption = rt::string_or_empty(rt::access(box, "CAPTION"_sym));
        EXPECT_TRUE(caption.ends_with("(" + std::string(code) + ")")) << caption;
        EXPECT_EQ(rt::is_true(rt::access(box, "VALUE"_sym)), ticked);
        rt::assign(box, "VALUE"_sym, Value(!ticked));
        // A box that started unticked is ticked by now, so its code belongs in the expected
        // result.
        if (!ticked) flipped.push_back(code);
    }
    EXPECT_TRUE(rt::is_true(rt::send(Value(w), "PBOK"_sym, {})));
    std::sort(flipped.begin(), flipped.end());
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"), flipped);  // each box ticked its own code and no other
}

// Passes false through the function called by name, so all 25 boxes start ticked and PBOK runs at
// once.
TEST_F(StandardTaxTypes, UnattendedThroughTheFunctionTicksEverything) {
    EXPECT_TRUE(rt::is_true(rt::call_function("CREATTXTYPES"_sym, {Value(false)})));
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO").size(), 25u);
    EXPECT_TRUE(ui.shown.empty());
}

// Calls KEYUP directly with a made-up event, first with another key to show that only Escape
// closes the window.
TEST_F(StandardTaxTypes, EscapeClosesTheWindowWithoutWriting) {
    auto w = rt::ref_cast<CREATETAXTYPE>(rt::create("CREATETAXTYPE"_sym, {Value(), Value(), Value(), Value(true)}));
    auto key = rt::ref_cast<gui::KEYEVENT>(rt::create("KEYEVENT"_sym));
    key->wparam = 'A';
    w->KEYUP(key.get());
    EXPECT_FALSE(w->LCLOSING);
    key->wparam = gui::VK_ESCAPE;
    w->KEYUP(key.get());
    EXPECT_TRUE(w->LCLOSING);
    // Nine boxes were ticked when the window closed, so an empty table shows that PBOK did not
    // run.
    EXPECT_TRUE(codes("TAXTYPE", "TXSEQNO").empty());
}
