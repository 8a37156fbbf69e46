// The series picker driven by the robot: the rows it offers for issues,
// receipts or both (the invoice kinds under the company's captions, the
// third kind only when it has a name, the transfer caption or its
// default), the letters of the rows ticked in row order with the flag of
// all ticked, and the ticks taken as the window leaves them when it is
// cancelled; called by name from stored text.
#include "formats/windows/seriespicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/windows/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "ui/dialogs/selection.h"
#include "ui/testkit.h"

using rt::Value;

namespace seriespicker_test {

using namespace uitest;

class SeriesPicker : public UiFixture {
protected:
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        formats_windows::register_classes();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        set("DISTPRMPT", "Distribution");
        set("WSALEPRMPT", "Wholesale");
        set("PKINVNAME", rt::padr("Retail Invoice", 15));
        set("TOINVNAME", "Stock Transfer");
        for (const char* v : {"CLETTERS", "APICKS", "LALL"}) frame.declare(rt::Symbol(v), Value());
    }
    static void set(const char* name, const std::string& v) { rt::assign(GOSYSCONST, rt::Symbol(name), Value(v)); }

    // GetSeries from a format line, the window answered by the script;
    // the captions the window listed.
    std::vector<std::string> pick(const std::string& args, std::function<void(Dialog&)> script) {
        std::vector<std::string> shown;
        robot.on_modal(Match::cls("SELECTIONWINDOW").caption("Series"), [&](Dialog& d) {
            auto& g = dynamic_cast<ui::MULTISELECTIONBROWSER&>(d.control("SELECTIONLIST"));
            for (const Value& r : g.ADISPLAY.array_value())
                shown.push_back(rt::string_or_empty(r.array_value().get(1)));
            script(d);
        });
        const Value r = rt::compile("GetSeries(" + args + ", @cLetters, @aPicks, @lAll, NIL, 'Series')")->eval({});
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_TRUE(rt::is_true(r));
        return shown;
    }
    static std::string letters() { return rt::string_or_empty(rt::dyn::get("CLETTERS"_sym)); }
    static bool all() { return rt::is_true(rt::dyn::get("LALL"_sym)); }
};

TEST_F(SeriesPicker, BothSidesTickedWholeGiveEveryLetterInRowOrder) {
    const std::vector<std::string> shown = pick("NIL", [](Dialog& d) {
        d.click("PBSELECTALL");
        d.click("PBOK");
    });
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Distribution", "Wholesale", rt::padr("Retail Invoice", 15), "Packing Slip", "Stock Transfer",
                         "Shortage", "Godown Breakage", "Samples Distribution", "Hold", "Purchase Return",
                         "Repl. Against Sales Return", "Purchase Invoice", "Purchase Challan", "Transfer In", "Surplus",
                         "Sales Return", "Repl. Against Purch.Return"}));
    EXPECT_EQ(letters(), "SCAKOHBLDEeirMwdblvPpIURcsakomuNTtj");
    EXPECT_TRUE(all());
    const rt::Array picks = rt::dyn::get("APICKS"_sym).array_value();
    ASSERT_EQ(picks.size(), 17u);
    EXPECT_EQ(rt::string_or_empty(picks.get(10).array_value().get(1)), "Eei");
    EXPECT_TRUE(rt::is_true(picks.get(17).array_value().get(2)));
}

TEST_F(SeriesPicker, IssueSideWithoutAThirdKindTakesTheTicksOfACancel) {
    set("PKINVNAME", rt::space(15));
    set("TOINVNAME", "");
    const std::vector<std::string> shown = pick("'S'", [](Dialog& d) {
        d.click("PBSELECT");  // Distribution
        d.click("PBSELECT");  // Wholesale
        d.click("PBEXIT");
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"Distribution", "Wholesale", "Packing Slip", "Transfer Out", "Shortage",
                                               "Godown Breakage", "Samples Distribution", "Hold", "Purchase Return",
                                               "Repl. Against Sales Return"}));
    EXPECT_EQ(letters(), "SC");
    EXPECT_FALSE(all());
    EXPECT_EQ(rt::dyn::get("APICKS"_sym).array_value().size(), 10u);
}

TEST_F(SeriesPicker, ReceiptSideWithNothingTicked) {
    const std::vector<std::string> shown = pick("'P'", [](Dialog& d) { d.click("PBOK"); });
    EXPECT_EQ(shown, (std::vector<std::string>{"Purchase Invoice", "Purchase Challan", "Transfer In", "Surplus",
                                               "Sales Return", "Repl. Against Purch.Return"}));
    EXPECT_EQ(letters(), "");
    EXPECT_FALSE(all());
}

}  // namespace seriespicker_test
