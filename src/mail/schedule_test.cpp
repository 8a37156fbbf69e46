// The mail schedule: its choice lists by edition and the picking of a
// rule's recipients through the picker hook.
#include "mail/schedule.h"

#include "mail/testkit.h"

using namespace mailtest;
using tablestest::add;

namespace {

std::vector<std::string> shown_texts(const rt::Array& rows) {
    std::vector<std::string> out;
    for (const Value& r : rows) out.push_back(rt::string_or_empty(r.array_value().get(1)));
    return out;
}

class Schedule : public MailFixture {};

TEST_F(Schedule, ChoiceListsOfTheFirstEdition) {
    set_sys("PKINVNAME"_sym, Value("   "));
    EXPECT_EQ(mail::CREATEKNARRAY().size(), 12u);
    const rt::Array reports = mail::report_list();
    EXPECT_EQ(rt::string_or_empty(reports.get(1).array_value().get(1)),
              rt::string_or_empty(rt::access(GOSYSCONST, "MSRPRMPT"_sym)) + " wise Outstanding");
    set_global("COMDATAKNQX"_sym, Value(true));
    const rt::Array both = mail::transaction_list();
    EXPECT_EQ(both.size(), 18u);
    EXPECT_EQ(rt::string_or_empty(both.get(13).array_value().get(1)), "Sales Invoice(QX)          ");
    EXPECT_EQ(shown_texts(mail::send_list()).back(), "Owner");
}

// What the picker was shown, and the tick it gives the first row.
struct Shown {
    int calls = 0;
    std::string caption, owner;
    std::vector<std::string> rows, ticks;
} shown_to_picker;

void tick_the_first(const Value& owner, const rt::Array& rows, const rt::Array& picks, const std::string& caption) {
    Shown& s = shown_to_picker;
    ++s.calls;
    s.caption = caption;
    s.owner = rt::string_or_empty(owner);
    for (const Value& r : rows) s.rows.push_back(rt::string_or_empty(r.array_value().get(1)));
    for (const Value& p : picks) {
        const rt::Array& a = p.array_value();
        s.ticks.push_back(rt::string_or_empty(a.get(1)) + (rt::is_true(a.get(2)) ? "+" : "-"));
    }
    rt::Array first = picks.get(1).array_value();  // the window ticks in place
    first.at(2) = Value(true);
}

std::vector<std::string> picked(const rt::Array& selection) {
    std::vector<std::string> out;
    for (const Value& p : selection) {
        const rt::Array& a = p.array_value();
        out.push_back(rt::string_or_empty(a.get(1)) + (rt::is_true(a.get(2)) ? "+" : "-"));
    }
    return out;
}

// The parties in name order, ticked where the rule links them; the
// picker's ticks come back in the selection. Without a picker nothing is
// asked and the rule's links stand; a kind without parties asks nothing.
TEST_F(Schedule, RecipientsArePickedThroughThePickerOrKeepTheRuleLinks) {
    auto cu = open("CUSTOMER", Value(2));
    add(*cu, {{"CUCODE", Value("C001")}, {"CUNAME", Value("BETA STORES")}});
    add(*cu, {{"CUCODE", Value("C002")}, {"CUNAME", Value("ALPHA MEDICALS")}});
    cu->CLOSE();
    auto links = open("MAILLINK", Value(2));
    add(*links, {{"ENTRYNO", Value(2)}, {"SENDTO", Value("CU")}, {"ACISNO", Value("C001")}});
    add(*links, {{"ENTRYNO", Value(3)}, {"SENDTO", Value("CU")}, {"ACISNO", Value("C002")}});
    links->CLOSE();

    rt::Array shown, selection;
    mail::set_recipient_picker(nullptr);
    EXPECT_TRUE(mail::pick_recipients(" cu ", shown, selection, 2, Value()));
    EXPECT_EQ(picked(selection), (std::vector<std::string>{"C002   -", "C001   +"}));
    EXPECT_EQ(shown.size(), 2u);

    shown_to_picker = {};
    mail::set_recipient_picker(&tick_the_first);
    EXPECT_TRUE(mail::pick_recipients("CU", shown, selection, 2, Value("the form")));
    mail::set_recipient_picker(nullptr);
    EXPECT_EQ(shown_to_picker.calls, 1);
    EXPECT_EQ(shown_to_picker.caption, "Customer List");
    EXPECT_EQ(shown_to_picker.owner, "the form");
    // Name and code as the fields hold them.
    const std::string alpha = rt::padr("ALPHA MEDICALS", 40) + " C002   ",
                      beta = rt::padr("BETA STORES", 40) + " C001   ";
    EXPECT_EQ(shown_to_picker.rows, (std::vector<std::string>{alpha, beta}));
    EXPECT_EQ(shown_to_picker.ticks, (std::vector<std::string>{"C002   -", "C001   +"}));
    EXPECT_EQ(picked(selection), (std::vector<std::string>{"C002   +", "C001   +"}));
    EXPECT_EQ(rt::string_or_empty(shown.get(1).array_value().get(1)), alpha);

    // No suppliers: nothing to pick, the lists come back empty.
    mail::set_recipient_picker(&tick_the_first);
    EXPECT_TRUE(mail::pick_recipients("SU", shown, selection, 2, Value()));
    mail::set_recipient_picker(nullptr);
    EXPECT_EQ(shown_to_picker.calls, 1);
    EXPECT_EQ(shown.size(), 0u);
    EXPECT_EQ(selection.size(), 0u);
}

}  // namespace
