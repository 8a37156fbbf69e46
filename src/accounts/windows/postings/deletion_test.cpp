// The second edition's "Delete Posting" window as the main window's command
// opens it: both dates on the working date and the series box on the sales
// invoices; a range that ends before it starts is refused with the window
// left open, and OK over a right range takes the series' ledger lines of
// those days off.
#include "accounts/windows/postings/deletion.h"

#include "accounts/testkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"

using namespace accountstest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

class DeletePostingWindow : public PostingFixture {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        PostingFixture::SetUp();
        // The pending register the deletion marks the sales days in, as a
        // second-edition company has it.
        check("POSTDUE");
        DELETEPOSTING::static_class();
        rt::settings().date_format = "DD/MM/YYYY";
        for (const char* c : {"C1", "SALES"}) account(c);
        set_global("CURRENTDATE"_sym, date(2024, 4, 5));
    }
    size_t lines_of(const char* series) {
        auto t = open("GRLEDGER");
        size_t n = 0;
        for (t->go_top(); !t->eof(); t->skip(1))
            if (t->get("GLVTSERIES"_sym).is_string() && t->get("GLVTSERIES"_sym).string_value() == series) ++n;
        t->CLOSE();
        return n;
    }
};

TEST_F(DeletePostingWindow, OpensOnTheSalesInvoicesAndRefusesARangeThatEndsBeforeItStarts) {
    ASSERT_TRUE(LEDGERPOST({Value("rS "), Value(1), date(2024, 4, 5), Value(rt::Array{Value("C1"), Value("SALES")}),
                            Value(rt::Array{Value(-100.0), Value(100.0)}), Value("Sale bill")}));
    ASSERT_EQ(lines_of("rS "), 2u);
    rt::Ref<rt::Object> w = rt::create("DELETEPOSTING"_sym);
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Delete Posting"), [&](Dialog& d) {
        EXPECT_EQ(rt::alltrim(d.text("MDATEFROM")), "05/04/2024");
        EXPECT_EQ(rt::alltrim(d.text("MDATEUPTO")), "05/04/2024");
        EXPECT_EQ(rt::string_or_empty(d.peek("MSR")), "rS");
        EXPECT_EQ(rt::alltrim(d.text("MSR")), "Sales Invoice");
        d.set("MDATEFROM", "06/04/2024");
        d.click("PUSHOKBUTTON");
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "Last date should be greater than From Date");
        ui.shown.clear();
        EXPECT_TRUE(d.is_open());
        EXPECT_EQ(lines_of("rS "), 2u);
        d.set("MDATEFROM", "05/04/2024");
        d.click("PUSHOKBUTTON");
    });
    rt::send(*w, gui::msg::SHOW());
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(lines_of("rS "), 0u);
}

}  // namespace
