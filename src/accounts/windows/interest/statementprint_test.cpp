// The interest statement's parameter window on the robot: it offers 80
// columns first, and OK prints the statement exposed in the width chosen
// (the effective date, amount, rate and interest only on 132 columns, the
// rate and total interest summed up below on 80).
#include "accounts/windows/interest/statementprint.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "accounts/testkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"

using namespace accountstest;

namespace {

int32_t pday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// Prepares two statements of one customer, 7 and 8, so that a print of 7 can be checked both for
// its own lines and for the absence of the other's.
class StatementPrint : public PostingFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<INTRPRINT> face;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"IHEADER", "IDETAIL"}) check(t);
        robot = std::make_unique<gui::test::Robot>();
        // No main window: the parameter window is created below without an owner as well.
        GOMAINWINDOW = Value();
        // The period in the printed heading is expected in this form, 01/04/2012.
        rt::settings().date_format = "DD/MM/YYYY";
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"SDATE", Value::date(pday(2012, 4, 1))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTVNO", Value(true)},
                                                                  {"CURRENTDATE", Value::date(pday(2012, 7, 1))}})
            set_global(rt::Symbol(k), v);
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("RAM K")}, {"ACNAME", Value("RAM KUMAR TRADERS")}, {"ACOPBAL", Value(-6000.0)}});
        a->CLOSE();
        // The two headers differ in number and interest alone, so the statement number is what
        // tells their prints apart.
        for (int64_t no : {7, 8}) {
            auto h = open("IHEADER");
            add(*h, {{"IHNO", Value(no)},
                     {"IHDATE", Value::date(pday(2012, 7, 1))},
                     {"IHBASIS", Value("A")},
                     {"IHACISNO", Value("RAM K")},
                     {"IHDATEFROM", Value::date(pday(2012, 4, 1))},
                     {"IHDATEUPTO", Value::date(pday(2012, 6, 30))},
                     {"IHRATE", Value(18.0)},
                     {"IHINTEREST", Value(no == 7 ? -29.59 : -1.0)},
                     {"IHETYPE", Value("B")}});
            h->CLOSE();
        }
        // The balances run on within statement 7: -6000 brought forward, then -2000 more makes
        // -8000. The opening line has a ledger amount of 0, being no posting of its own.
        line(7, pday(2012, 3, 31), "Opening Balance", -6000, -6000, 10, 0);
        line(7, pday(2012, 4, 10), "Sale bill 1", -2000, -8000, 10, -2000);
        // This line lies within the same dates as the sale above; printing by period or customer
        // instead of by statement number would let it through.
        line(8, pday(2012, 4, 10), "Sale bill of the other statement", -1, -1, 10, -1);
    }
    void TearDown() override {
        // The report window is let go first, while the robot and the base fixture's set-up still
        // exist.
        face = nullptr;
        robot.reset();
        PostingFixture::TearDown();
    }
    // Adds one detail row to statement `no`. The given day serves as both the ledger date and the
    // effective date, and the table is closed after each row, so no handle stays open when the
    // report runs.
    void line(int64_t no, int32_t day, const char* part, double amount, double balance, int days, double glamount) {
        auto d = open("IDETAIL");
        add(*d, {{"IDIHNO", Value(no)},
                 {"IDGLVTSERIES", Value("SA ")},
                 {"IDGLVHNO", Value("000001")},
                 {"IDGLDATE", Value::date(day)},
                 {"IDDATE", Value::date(day)},
                 {"IDPART", Value(part)},
                 {"IDAMOUNT", Value(amount)},
                 {"IDGLAMOUNT", Value(glamount)},
                 {"IDBALANCE", Value(balance)},
                 {"IDDAYS", Value(days)},
                 {"IDRATE", Value(18.0)}});
        d->CLOSE();
    }
    // Binary mode keeps the report's bytes as written. A file that can't be opened gives an empty
    // string, which then fails the searches for expected text.
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(StatementPrint, OkPrintsTheExposedStatementInTheWidthChosen) {
    struct Case {
        const char* button;  // nullptr: the width offered
        bool wide;
    };
    // The first pass accepts the width offered, the second picks 132 columns; each writes to a
    // file of its own, so one pass can't read the other's output.
    for (const Case& c : {Case{nullptr, false}, Case{"MCOL2", true}}) {
        SCOPED_TRACE(c.wide ? "132 columns" : "80 columns");
        // A new window for each pass: the checks below expect 80 columns to be preselected both
        // times, whatever the pass before has chosen.
        face = rt::ref_cast<INTRPRINT>(rt::create("INTRPRINT"_sym, {Value(), Value(false), Value(false)}));
        rt::send(*face, "EXPOSE"_sym, {Value(7)});
        gui::test::Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
        EXPECT_EQ(dynamic_cast<gui::WINDOW&>(d.window()).caption(), "Interest Calc. Printing");
        EXPECT_TRUE(rt::is_true(d.peek("MCOL1")));
        EXPECT_FALSE(rt::is_true(d.peek("MCOL2")));
        if (c.button) d.click(c.button);
        d.click("ZZONFILE");
        const std::string file = c.wide ? "WIDE.TXT" : "NARROW.TXT";
        // The file name is queued before OK is clicked, because the question for it comes up while
        // that click is being handled.
        robot->answer_save_file(dir.win() + file);
        d.click("PUSHREPOKBUTTON");
        expect_report_written(dir.win() + file);
        EXPECT_EQ(face->IHNO, 7);
        EXPECT_EQ(face->NPGWIDTH, c.wide ? 2 : 1);
        const std::string text = read(file);
        EXPECT_NE(text.find("Interest Statement from 01/04/2012 to 30/06/2012"), std::string::npos) << text;
        EXPECT_NE(text.find("To Sale bill 1"), std::string::npos) << text;
        // Statement 8's line must not appear.
        EXPECT_EQ(text.find("other statement"), std::string::npos) << text;
        // Comparing with c.wide checks both directions: the heading must be there on 132 columns
        // and must be missing on 80. The next check is the reverse for the rate's summary.
        EXPECT_EQ(text.find("Eff.Amount") != std::string::npos, c.wide) << text;
        EXPECT_EQ(text.find("Rate of Interest :") != std::string::npos, !c.wide) << text;
        EXPECT_TRUE(ui.shown.empty());
        // OK may already have closed the dialogue, so it is closed here only if it is still open.
        if (d.is_open()) d.close();
        face = nullptr;
    }
}
