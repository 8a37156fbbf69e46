// The account picker by schedule: a schedule's sub-schedules at any depth,
// the accounts listed schedule by schedule and by name, and the picker's
// answer.
#include "accounts/bank/schedulepicker.h"

#include <tuple>

#include "accounts/testkit.h"

using namespace accountstest;

namespace {

// Fills SCHEDULE and ACCOUNT with a small chart before each test: a tree three levels deep, a
// separate general-ledger schedule and a two-schedule cycle. The expected strings below depend on
// these rows, so a row added here can change several of them.
class Picker : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        check("SCHEDULE");
        // Schedule 12 with 15 (which has 21) and 17; 30 a general-ledger
        // schedule of its own; 40 and 41 each other's master.
        auto s = open("SCHEDULE");
        for (auto [no, master, gl] : {std::tuple{12, 0, false},
                                      {15, 12, false},
                                      {17, 12, false},
                                      {21, 15, false},
                                      {30, 0, true},
                                      {40, 41, false},
                                      {41, 40, false}})
            add(*s, {{"SCISNO", Value(no)},
                     {"SCNAME", Value("Schedule " + std::to_string(no))},
                     {"SCMISNO", Value(master)},
                     {"SCGLFLAG", Value(gl)}});
        s->CLOSE();
        auto a = open("ACCOUNT");
        // Names run against the order of the codes, so a list in name order differs from one in
        // entry order: on schedule 12, Apex (A2) must come before Zenith (A1). The blanks added to
        // ACPNAME must be gone before the station is joined on, as in "Apex Traders,Nagpur".
        for (auto [code, name, station, sc] : {std::tuple{"A1", "Zenith Pharma", "", 12},
                                               {"A2", "Apex Traders", "Nagpur", 12},
                                               {"A3", "Mehta Medicals", "", 15},
                                               {"A4", "Bharat Agencies", "Wardha", 21},
                                               {"A5", "Kiran Stores", "", 17},
                                               {"A6", "Sagar Distributors", "", 30},
                                               {"A7", "Om Sales", "", 40}})
            add(*a, {{"ACISNO", Value(code)},
                     {"ACNAME", Value(name)},
                     {"ACPNAME", Value(std::string(name) + "  ")},
                     {"ACSTATION", Value(station)},
                     {"ACSCISNO", Value(sc)},
                     {"ACOPBAL", Value(-10.5)}});
        a->CLOSE();
    }
    // Flattens one column of a list into text for comparison: the given element of each array row,
    // or the row itself when it is a plain value. Whole numbers print without decimals and others
    // with two, so 12 gives "12" and -10.5 gives "-10.50"; logicals give T or F.
    static std::string joined(const rt::Array& rows, size_t element) {
        std::string out;
        for (size_t i = 1; i <= rows.size(); ++i) {
            const Value& r = rows.at(i);
            const Value v = r.is_array() ? r.array_value().get(element) : r;
            char num[32];
            if (v.is_number())
                std::snprintf(num, sizeof num,
                              v.number_value() == static_cast<long>(v.number_value()) ? "%.0f" : "%.2f",
                              v.number_value());
            out += (out.empty() ? "" : "|") + (v.is_number()    ? std::string(num)
                                               : v.is_logical() ? std::string(v.logical_value() ? "T" : "F")
                                                                : rt::rtrim(rt::string_or_empty(v)));
        }
        return out;
    }
};

}  // namespace

TEST_F(Picker, SubSchedulesComeBeforeTheirOwnAndTheScheduleLast) {
    rt::Array list;
    POPSCSUBSC(12, list);
    EXPECT_EQ(joined(list, 1), "15|21|17|12");
    rt::Array tagged;
    POPSCSUBSC(15, tagged, true);
    EXPECT_EQ(joined(tagged, 1) + "/" + joined(tagged, 2), "21|15/T|T");
    // A cycle of master numbers ends.
    rt::Array cycle;
    // From 40 the walk finds 41, whose only sub-schedule is 40 again; that one is already seen, so
    // 41 is listed once and 40 is added last.
    POPSCSUBSC(40, cycle);
    EXPECT_EQ(joined(cycle, 1), "41|40");
}

TEST_F(Picker, TheAccountsOfTheTreeAreListedScheduleByScheduleAndPicked) {
    rt::Array texts, flags;
    double previous = 0;
    ScheduleAccountPick how;
    how.sub_schedules = true;
    how.initial_mark = true;
    how.caption = "Select Accounts";
    // Plays the user clearing the second row, A4. The change is made through a copy of the row
    // handle and still shows in flags afterwards, as the expected "T|F|T|T|T" requires.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        rt::Array second = rows.at(2).array_value();
        second.at(2) = Value(false);
        return true;
    };
    EXPECT_TRUE(SCSUBSCARRAY(texts, flags, 12, previous, how));
    // The schedules come as 15, 21, 17, 12, so the accounts of schedule 12 itself stand last
    // although it is the root of the tree.
    EXPECT_EQ(joined(texts, 1), "Mehta Medicals|Bharat Agencies,Wardha|Kiran Stores|Apex Traders,Nagpur|Zenith Pharma");
    EXPECT_EQ(joined(flags, 1), "A3|A4|A5|A2|A1");
    EXPECT_EQ(joined(flags, 2), "T|F|T|T|T");
    EXPECT_EQ(joined(flags, 3), "-10.50|-10.50|-10.50|-10.50|-10.50");
    EXPECT_EQ(previous, 12);
    EXPECT_EQ(ui.count("select"), 1);
    ui.shown.clear();

    // Left with Exit: FALSE, for the caller to keep its selection.
    ui.on_select = [](const rt::Array&, const rt::Array&) { return false; };
    // Schedule 17 differs from the 12 now held in previous, so the lists are built again, this
    // time from the one schedule alone.
    how.sub_schedules = false;
    EXPECT_FALSE(SCSUBSCARRAY(texts, flags, 17, previous, how));
    EXPECT_EQ(joined(flags, 1), "A5");
    ui.shown.clear();
}

TEST_F(Picker, WithoutAScheduleOnlyGeneralLedgerAccountsAreListed) {
    rt::Array texts, flags;
    // A value that is no schedule here, so that the call for schedule 0 cannot be taken for a
    // repeat.
    double previous = -1;
    ScheduleAccountPick how;
    how.show = false;
    EXPECT_TRUE(SCSUBSCARRAY(texts, flags, 0, previous, how));
    EXPECT_EQ(joined(flags, 1), "A6");
    how.gl_only = false;
    previous = -1;
    EXPECT_TRUE(SCSUBSCARRAY(texts, flags, 0, previous, how));
    // All seven accounts in name order, Apex to Zenith, including A7, whose schedule belongs to
    // the cycle: this branch walks the accounts and not the tree.
    EXPECT_EQ(joined(flags, 1), "A2|A4|A5|A3|A7|A6|A1");
    // The same schedule again with lists in hand: kept as they are.
    flags = rt::Array();
    // The call before left previous at 0 and seven rows in texts, so with gl_only set again the
    // early answer applies. The emptied flags show it: a rebuild would have put A6 back and made
    // the size 1.
    how.gl_only = true;
    EXPECT_TRUE(SCSUBSCARRAY(texts, flags, 0, previous, how));
    EXPECT_EQ(flags.size(), 0u);
}
