// The opening-balance check window over last year's company: listed rows
// all marked, the mark buttons, the update with its warning, and a window
// that closes at once when nothing differs.
#include "accounts/windows/transfer/opbaldiffwin.h"

#include <filesystem>

#include "accounts/testkit.h"
#include "admin/register.h"
#include "platform/gui/messages.h"

using namespace accountstest;

namespace opbaldiffwin_test {

// Sets up two companies whose figures disagree on purpose: last year's tables are in a folder of
// their own and hold closing balances, while the current company's accounts hold other opening
// balances. The tests open OPBALDIFFWIN over them and read the result back from the ACCOUNT table.
class OpeningCheckWindow : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        admin::register_classes();
        GOMAINWINDOW = Value();
        const std::string last = dir.file("LY2011");
        std::filesystem::create_directories(last);
        // The company row below stores just the folder name, LY2011, so the program folder must be
        // that folder's parent for the two to join into the place where the tables are written.
        set_program_folder(std::filesystem::path(last).parent_path().string());
        auto c = rt::ref_cast<DBFSERVER>(
            rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        add(*c, {{"COISNO", Value("00007")}, {"CONAME", Value("LAST YEAR")}, {"CODIR", Value("LY2011")}});
        c->CLOSE();
        // The last argument puts the table in last year's folder; the accounts made further down
        // by account() belong to the current company.
        auto in_last = [&](const char* cls) {
            return rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(),
                                                                        Value(), Value(), Value(2), Value(last)}));
        };
        auto g = in_last("SCHEDULE");
        add(*g, {{"SCISNO", Value(1)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCCODE", Value("B")}});
        g->CLOSE();
        auto a = in_last("ACCOUNT");
        // RAM K differs from this year's -1000.00 by 0.01 alone, so the tests also show that the
        // smallest difference in two decimals gets a row.
        add(*a, {{"ACISNO", Value("RAM K")},
                 {"ACNAME", Value("RAM KUMAR")},
                 {"ACSCISNO", Value(1)},
                 {"ACCURBAL", Value(-1000.01)}});
        add(*a, {{"ACISNO", Value("SHAH")},
                 {"ACNAME", Value("SHAH MEDICALS")},
                 {"ACSCISNO", Value(1)},
                 {"ACCURBAL", Value(250.0)}});
        a->CLOSE();
        account("RAM K", -1000.00);
        account("SHAH", 0);
        // Must equal the COISNO written above, as it is the window's link to last year's company.
        set_global("LASTYEARCOIS"_sym, Value("00007"));
    }
    // Turns the marks into one letter a row, in list order, from the first element of the row:
    // "YN" means the first is marked and the second is not.
    static std::string marks(OPBALDIFFWIN& w) {
        std::string out;
        for (const Value& r : w.ADIFFARRAY.array_value()) out += rt::is_true(r.array_value().get(1)) ? "Y" : "N";
        return out;
    }
    // Reads the opening balance back from the table, not from the window. The code is padded to
    // the 7 characters of the key, and -1 stands for an account that was not found, so it can't
    // pass for a balance of 0.
    double opening(const char* code) {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        const double v = a->seek(Value(rt::padr(code, 7)), false) ? number(*a, "ACOPBAL") : -1;
        a->CLOSE();
        return v;
    }
};

}  // namespace opbaldiffwin_test

using namespace opbaldiffwin_test;

TEST_F(OpeningCheckWindow, MarksChangeByTheButtonsAndUpdateCopiesTheMarkedRows) {
    auto w = rt::ref_cast<OPBALDIFFWIN>(rt::create("OPBALDIFFWIN"_sym, {Value()}));
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->closed_empty());
    rt::send(*w, gui::msg::SHOW());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(w), gui::msg::CAPTION())), "Opening Balance Diffrence");
    EXPECT_EQ(marks(*w), "YY");
    w->PBINVERTALL({});
    EXPECT_EQ(marks(*w), "NN");
    w->PBINVERTALL({});
    EXPECT_EQ(marks(*w), "YY");
    // Both marks are taken off first, so the "YN" below can come from Select alone.
    w->PBDESELECTALL({});
    // The current row is the first: Select marks it alone.
    w->PBSELECT({});
    EXPECT_EQ(marks(*w), "YN");
    w->PBOK({});
    EXPECT_FALSE(w->alive());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Warning");
    EXPECT_EQ(ui.shown[0].text,
              "Please Run Balance Validation .\r\nIf You Maintain Bill by Bill OutStanding \r\nPlease Re-Import Op. "
              "Pending Bills.");
    ui.shown.clear();
    // Only the marked row took last year's figure; SHAH keeps 0 although last year closed at 250.
    EXPECT_DOUBLE_EQ(opening("RAM K"), -1000.01);
    EXPECT_DOUBLE_EQ(opening("SHAH"), 0);
}

TEST_F(OpeningCheckWindow, UpdateWithNoRowMarkedClosesWithoutTheWarning) {
    auto w = rt::ref_cast<OPBALDIFFWIN>(rt::create("OPBALDIFFWIN"_sym, {Value()}));
    ASSERT_TRUE(w);
    w->PBDESELECTALL({});
    w->PBOK({});
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_DOUBLE_EQ(opening("SHAH"), 0);
}

// An empty code names no last year, and 00009 is not in the company table; both must end in a
// window that is closed but still created.
TEST_F(OpeningCheckWindow, NothingToListOrNoLastYearClosesAtOnce) {
    for (const char* code : {"", "00009"}) {
        set_global("LASTYEARCOIS"_sym, Value(code));
        auto w = rt::ref_cast<OPBALDIFFWIN>(rt::create("OPBALDIFFWIN"_sym, {Value()}));
        ASSERT_TRUE(w) << code;
        EXPECT_TRUE(w->closed_empty()) << code;
    }
    // Balances that agree: nothing differs.
    set_global("LASTYEARCOIS"_sym, Value("00007"));
    auto first = rt::ref_cast<OPBALDIFFWIN>(rt::create("OPBALDIFFWIN"_sym, {Value()}));
    // Rows start out marked, so this update copies both balances, -1000.01 and 250, and the next
    // window finds nothing to list.
    first->PBOK({});
    ui.shown.clear();
    auto again = rt::ref_cast<OPBALDIFFWIN>(rt::create("OPBALDIFFWIN"_sym, {Value()}));
    EXPECT_TRUE(again->closed_empty());
    EXPECT_TRUE(ui.shown.empty());
}
