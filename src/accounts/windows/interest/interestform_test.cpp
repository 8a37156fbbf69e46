// The interest statement form driven as a user does from its list: a new
// statement refused before its lines exist, its lines built and calculated
// by Refresh against figures worked out by hand, the effective dates of one
// series moved through the "Date ±" dialog, a line entered by hand, the
// lines cleared by Recreate, and the form's and the line form's refusals.
#include "accounts/windows/interest/interestform.h"

#include "accounts/testkit.h"
#include "accounts/windows/interest/interestlist.h"
#include "platform/gui/robot.h"
#include "platform/runtime/date.h"
#include "tables/accounts/ledger.names.h"
#include "tables/kit/values.h"
#include "ui/grid/browser.h"

using namespace accountstest;

namespace interestform_test {

// Drives the statement form, its line form and its date dialog by messages, and checks both what
// the controls show and what the tables hold. The fixture seeds a small ledger for two parties and
// opens the statement list; a test then takes each form from the list's TBWINDOW and each line
// form from the statement's TBDETAILWINDOW. Stored rows are read back through separately opened
// tables, not through the form's own. Amounts are signed, a debit being negative, and the expected
// figures depend on the seeded dates, so changing one ledger row changes most of them.
int32_t iday(int m, int d) { return rt::ymd_to_day(2012, m, d); }
Value idate(int m, int d) { return Value::date(iday(m, d)); }

// Keeps the list open for the whole test, because the forms are reached through it. The helpers
// turn stored rows into short strings, so that a whole statement is compared at once.
class InterestForm : public PostingFixture {
protected:
    // Plays the user in modal dialogs. A handler has to be registered before the message that
    // opens the dialog, because that message returns only after the dialog has closed.
    gui::test::Robot robot;
    rt::Ref<INTERESTCALCBROWSER> list;

    // The globals and ledger rows are in place before the list is created, so the forms opened
    // from it find them. STARTFY and SDATE are both 01/04/2012, the from date that a new statement
    // is expected to propose.
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"IHEADER", "IDETAIL", "BLEDGER"}) check(t);
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("CURRENTDATE"_sym, idate(7, 1));
        set_global("STARTFY"_sym, idate(4, 1));
        set_global("ENDFY"_sym, Value::date(rt::ymd_to_day(2013, 3, 31)));
        set_global("SDATE"_sym, idate(4, 1));
        set_global("LSETRESOLUTION"_sym, Value(false));
        // A party whose code has an inner blank, with an opening debit of
        // 5000, and another party whose lines must never show.
        account("RAM K", -5000);
        account("RAM", -100);
        ledger("SA ", "000001", "RAM K", iday(4, 10), 0, -2000, "Sale bill 1");
        ledger("RC ", "000001", "RAM K", iday(4, 20), 0, 3000, "Received by cheque");
        ledger("SA ", "000002", "RAM K", iday(5, 5), iday(5, 25), -1500, "Sale bill 2");
        // RAM is the beginning of RAM K and this bill falls inside the period, so a match that
        // stopped at the blank would bring a line of -900 into the statement.
        ledger("SA ", "000003", "RAM", iday(4, 15), 0, -900, "Another party");
        list = rt::ref_cast<INTERESTCALCBROWSER>(
            rt::create("INTERESTCALCBROWSER"_sym, {Value(), Value(), Value(), Value(false)}));
        ASSERT_TRUE(list);
        rt::send(*list, "SHOW"_sym);
    }
    // The list is closed and released before the base fixture is taken down. It is null when SetUp
    // failed to create it, and no longer alive if it was closed earlier, hence both tests.
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "TBEXIT"_sym);
        list = nullptr;
        PostingFixture::TearDown();
    }
    // Appends one ledger entry, negative for a debit. A due of 0 leaves GLDUEDATE unwritten, and
    // the entry then counts from its own date. A failed append leaves only this helper, as a fatal
    // assertion returns from the function it stands in.
    void ledger(const char* series, const char* no, const char* acc, int32_t date, int32_t due, double amount,
                const char* narration) {
        auto l = open("GRLEDGER");
        ASSERT_TRUE(l->APPEND(Value()));
        l->put("GLVTSERIES"_sym, Value(series));
        l->put("GLVHNO"_sym, Value(no));
        l->put("GLISNO"_sym, Value(serial(128, 129)));
        l->put("GLACISNO"_sym, Value(acc));
        l->put("GLDATE"_sym, Value::date(date));
        if (due) l->put("GLDUEDATE"_sym, Value::date(due));
        l->put("GLAMOUNT"_sym, Value(amount));
        l->put("GLREFVNO"_sym, Value(std::string("R") + no));
        // The narration is assigned as a member of the table object, whereas the values above are
        // put into fields by name.
        rt::assign(*l, names::GRLEDGER::Msg::GLNARRATION(), Value(narration));
        l->COMMITANDUNLOCK();
        l->CLOSE();
    }
    // Finds a control by its name at run time, so a misspelling here is not caught by the compiler
    // as it would be with the names in Ctl.
    static Value ctl(rt::Object& w, const char* m) { return ui::control(w, rt::Symbol(m)); }
    // Assigns the value directly. Where a test needs a field's validation it sends that message
    // itself.
    static void set(rt::Object& w, const char* m, const Value& v) { rt::assign(ctl(w, m), "VALUE"_sym, v); }
    static Value get(rt::Object& w, const char* m) { return rt::access(ctl(w, m), "VALUE"_sym); }
    // Trims the text, so that the width a control pads its value to does not matter in the
    // comparisons.
    static std::string shown_text(rt::Object& w, const char* m) { return rt::alltrim(rt::string_or_text(get(w, m))); }

    // Opens a new statement as the list's Add does. The pointer does not own the form, and it is
    // null if TBWINDOW holds something else; EXPECT cannot end a function that returns a value, so
    // callers assert on the result.
    INTERESTCALCWINDOW* add_statement() {
        rt::send(*list, "TBADD"_sym);
        auto* f = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
        EXPECT_NE(f, nullptr);
        return f;
    }
    // A statement of RAM K from April to June at 18 per cent a year.
    void fill(INTERESTCALCWINDOW& f) {
        set(f, "ODCMIHACISNO", Value("RAM K  "));
        set(f, "ODCMIHDATEFROM", idate(4, 1));
        set(f, "ODCMIHDATEUPTO", idate(6, 30));
        set(f, "ODCMIHRATE", Value(18.0));
        set(f, "ODCMIHBASIS", Value("A"));
        // The edits were filled by assignment and not by a user leaving them one after another, so
        // the flag is set by hand. The tests set it again before a later OK.
        rt::assign(Value(&f), "LASTCONTROLOK"_sym, Value(true));
    }
    // The statement's lines in order: "eff. date|amount|balance|days|rate|series".
    std::string lines_of(int64_t number) {
        auto d = open("IDETAIL");
        d->lib_setorder(Value("ID_SR"));
        std::string out;
        // The loop tests the statement number itself, so a seek that lands on another statement's
        // line or at the end of the table gives an empty string.
        for (d->seek(Value(accounts::interest::line_key(number)), true);
             !d->eof() && tables::num(d->get("IDIHNO"_sym)) == number; d->skip(1)) {
            char buf[160];
            // A value that is no date is written as day 0, because date_value() is asked only of a
            // date.
            const Value eff = d->get("IDDATE"_sym);
            std::snprintf(buf, sizeof buf, "%s|%.2f|%.2f|%.0f|%.2f|%s\n",
                          rt::dtos(eff.is_date() ? eff.date_value() : 0).c_str(), tables::num(d->get("IDAMOUNT"_sym)),
                          tables::num(d->get("IDBALANCE"_sym)), tables::num(d->get("IDDAYS"_sym)),
                          tables::num(d->get("IDRATE"_sym)),
                          rt::rtrim(tables::field_text(*d, "IDGLSERIES"_sym)).c_str());
            out += buf;
        }
        d->CLOSE();
        return out;
    }
    // The stored header: "product|interest".
    std::string header_of(int64_t number) {
        auto h = open("IHEADER");
        h->lib_setorder(Value("IH_SR"));
        // Tells a missing header from a stored one whose totals are still zero, which reads
        // 0.00|0.00.
        std::string out = "none";
        if (h->seek(Value(static_cast<double>(number)), false)) {
            char buf[80];
            std::snprintf(buf, sizeof buf, "%.2f|%.2f", tables::num(h->get("IHPRODUCT"_sym)),
                          tables::num(h->get("IHINTEREST"_sym)));
            out = buf;
        }
        h->CLOSE();
        return out;
    }
};

}  // namespace interestform_test

using namespace interestform_test;

// Follows one statement from its refusal through Refresh to OK, and so fixes when each thing is
// stored: nothing at the refusal, header and lines at Refresh, the totals at OK.
TEST_F(InterestForm, RefreshBuildsAndCalculatesTheLinesAsWorkedOutByHand) {
    INTERESTCALCWINDOW* f = add_statement();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), "Interest Calculation Statement");
    EXPECT_EQ(get(*f, "ODCMIHNO").number_value(), 1);
    EXPECT_EQ(rt::dtos(get(*f, "ODCMIHDATEFROM").date_value()), "20120401");
    // The type stays as proposed, since fill() does not touch it, while the basis M is replaced by
    // A.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(get(*f, "ODCMIHETYPE"))), "B");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(get(*f, "ODCMIHBASIS"))), "M");
    fill(*f);
    // OK before any Refresh: the statement has no lines.
    rt::send(*f, "TBOK"_sym);
    EXPECT_TRUE(ui.showed("info", "No Detail Record Exist"));
    // Cleared so that the loop after the accepted OK reports new messages only.
    ui.shown.clear();
    EXPECT_EQ(header_of(1), "none");

    // The opening line is dated the day before the from date, so 1 April counts as a full day. The
    // days 10 + 10 + 35 + 36 make 91, the length of April to June.
    rt::send(*f, "INTEREST_REFRESH"_sym);
    // Opening -5000 from 31/03 for 10 days, then -7000 for 10, -4000 for 35
    // (the second bill counts from its due date) and -5500 for 36 days.
    EXPECT_EQ(lines_of(1),
              "20120331|-5000.00|-5000.00|10|18.00|\n"
              "20120410|-2000.00|-7000.00|10|18.00|SA\n"
              "20120420|3000.00|-4000.00|35|18.00|RC\n"
              "20120525|-1500.00|-5500.00|36|18.00|SA\n");
    // Products -50000, -70000, -140000, -198000; interest at 18/365 per
    // cent a day: 24.66 + 34.52 + 69.04 + 97.64.
    EXPECT_EQ(shown_text(*f, "ODCTIHPRODUCT"), "458000.00 Dr");
    // Each line is rounded to the cent before adding: 50000 x 18 / 36500 is 24.6575 and counts as
    // 24.66.
    EXPECT_EQ(shown_text(*f, "ODCTIHINTEREST"), "225.86 Dr");
    // The header row was stored before the lines; its totals come with OK.
    EXPECT_EQ(header_of(1), "0.00|0.00");
    // The grid stands on the last line: its product and interest.
    EXPECT_EQ(shown_text(*f, "ODCIDPRODUCT"), "-198000");
    EXPECT_EQ(shown_text(*f, "ODCIDINTEREST"), "-97.64");
    // On the monthly basis the same line shows 5500 x 36 / 30 months at 18 %.
    set(*f, "ODCMIHBASIS", Value("M"));
    // The new basis reaches the line's figures with this message. On M the rate counts by the
    // month: 5500 x 1.2 months is 6600, and 18 per cent of that is 1188.00. The basis goes back to
    // A afterwards, as the totals expected below are annual ones.
    rt::send(*f, "TBSHOW"_sym);
    EXPECT_EQ(shown_text(*f, "ODCIDPRODUCT"), "-6600");
    EXPECT_EQ(shown_text(*f, "ODCIDINTEREST"), "-1188.00");
    set(*f, "ODCMIHBASIS", Value("A"));

    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    rt::send(*f, "TBOK"_sym);
    // Any message at this point is a failure, and its text is printed to show what the form
    // objected to.
    for (auto& s : ui.shown) ADD_FAILURE() << s.kind << ": " << s.text;
    ui.shown.clear();
    // The stored totals keep the sign that the form shows as Dr.
    EXPECT_EQ(header_of(1), "-458000.00|-225.86");
    // After OK in add mode the list may already hold a form for the next statement. It is
    // cancelled so that it does not stay open into the teardown.
    auto* next = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
    if (next && next->visible() && next->LAPPENDMODE) {
        EXPECT_EQ(get(*next, "ODCMIHNO").number_value(), 2);
        rt::send(*next, "TBCANCEL"_sym);
    }
}

// Works on one statement throughout, so each step relies on the lines the previous one left.
TEST_F(InterestForm, DateShiftMovesOneSeriesAndALineIsEnteredByHand) {
    INTERESTCALCWINDOW* f = add_statement();
    ASSERT_NE(f, nullptr);
    fill(*f);
    rt::send(*f, "INTEREST_REFRESH"_sym);
    // Counts the handler's runs. Without it a dialog that never opened would go unnoticed, as the
    // checks inside the handler would simply not run.
    int asked = 0;
    robot.on_modal(gui::test::Match::cls("INTERESTDATEWINDOW"), [&](gui::test::Dialog& d) {
        ++asked;
        EXPECT_EQ(d.window().caption(), "Interest Calculation Date \u00b1");
        // Typed in small letters on purpose: the SA lines have to move all the same.
        rt::assign(ctl(d.window(), "ODCMIHSERIES"), "VALUE"_sym, Value("sa "));
        rt::assign(ctl(d.window(), "ODCMIHDAYS"), "VALUE"_sym, Value(10));
        // With 10 days, 10/04 becomes 20/04 and 25/05 becomes 04/06.
        d.click("PBOK");
    });
    rt::send(*f, "INTEREST_CHANGEDATE"_sym);
    EXPECT_EQ(asked, 1);
    // Only the two "SA" lines moved; the balances wait for the next Refresh.
    EXPECT_EQ(lines_of(1),
              "20120331|-5000.00|-5000.00|10|18.00|\n"
              "20120420|-2000.00|-7000.00|10|18.00|SA\n"
              "20120420|3000.00|-4000.00|35|18.00|RC\n"
              "20120604|-1500.00|-5500.00|36|18.00|SA\n");
    // Exit changes nothing.
    robot.on_modal(gui::test::Match::cls("INTERESTDATEWINDOW"), [&](gui::test::Dialog& d) {
        rt::assign(ctl(d.window(), "ODCMIHSERIES"), "VALUE"_sym, Value("RC "));
        rt::assign(ctl(d.window(), "ODCMIHDAYS"), "VALUE"_sym, Value(5));
        d.click("PBEXIT");
    });
    rt::send(*f, "INTEREST_CHANGEDATE"_sym);
    // Had the 5 days been applied, the receipt would stand at 25/04.
    EXPECT_NE(lines_of(1).find("20120420|3000.00"), std::string::npos);

    // A credit of 1000 entered by hand on 15/06: its date and rate proposed.
    rt::send(*f, "TBADD"_sym);
    auto* line = dynamic_cast<INTERESTCALCDETAILWINDOW*>(f->TBDETAILWINDOW.object_value());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->caption(), "EDIT DETAIL INFORMATION");
    // This is the last line's date after the shift, so the proposal follows the moved line and not
    // the ledger's 25/05.
    EXPECT_EQ(rt::dtos(get(*line, "ODCMIDDATE").date_value()), "20120604");
    EXPECT_EQ(get(*line, "ODCMIDRATE").number_value(), 18);
    // Each refused row lacks one thing only, so its message can have one cause. An empty refusal
    // means the record is accepted.
    struct Case {
        Value date;
        const char* ref;
        double amount;
        const char* refusal;
    } cases[] = {
        {Value::empty_date(), "ADJ 1", 1000, "Empty Date"},
        {idate(6, 15), "", 1000, "Empty Ref.V.NO."},
        {idate(6, 15), "ADJ 1", 0, "Empty Amount"},
        {idate(6, 15), "ADJ 1", 1000, ""},
    };
    // All three edits are set on each pass, so nothing is left over from the row before. The
    // accepted row comes last because its values are the ones that OK then stores.
    for (const Case& c : cases) {
        set(*line, "ODCMIDDATE", c.date);
        set(*line, "ODCMIDREFVNO", Value(c.ref));
        set(*line, "ODCMIDAMOUNT", Value(c.amount));
        EXPECT_EQ(rt::string_or_empty(rt::send(*line, "TBVALIDATERECORD"_sym)), c.refusal) << c.refusal;
    }
    set(*line, "ODCMIDPART", Value("Rate difference allowed"));
    rt::assign(Value(line), "LASTCONTROLOK"_sym, Value(true));
    rt::send(*line, "TBOK"_sym);
    // The line form may have closed itself after OK or may still be open; only an open one is
    // cancelled.
    if (line->alive() && line->visible()) rt::send(*line, "TBCANCEL"_sym);
    for (auto& s : ui.shown) ADD_FAILURE() << s.kind << ": " << s.text;
    ui.shown.clear();
    {
        auto d = open("IDETAIL");
        d->lib_setorder(Value("ID_SR"));
        bool found = false;
        // Goes through the whole table, so the check does not depend on where the new line was
        // sorted.
        for (d->go_top(); !d->eof(); d->skip(1))
            if (rt::rtrim(tables::field_text(*d, "IDREFVNO"_sym)) == "ADJ 1") {
                found = true;
                EXPECT_EQ(tables::num(d->get("IDIHNO"_sym)), 1);
                EXPECT_EQ(rt::dtos(d->get("IDGLDATE"_sym).date_value()), "20120615");
                // A line entered by hand has neither a ledger amount nor a series, so in lines_of
                // its last column is empty like that of the opening line.
                EXPECT_EQ(tables::num(d->get("IDGLAMOUNT"_sym)), 0);
                EXPECT_EQ(rt::rtrim(tables::field_text(*d, "IDGLSERIES"_sym)), "");
            }
        d->CLOSE();
        // Without this the checks in the loop would pass unseen if the line had not been stored.
        EXPECT_TRUE(found);
    }
    // The same line edited: the credit was 2000.
    rt::send(f->IDETAIL, "GOBOTTOM"_sym);
    rt::send(*f, "TBMODIFY"_sym);
    line = dynamic_cast<INTERESTCALCDETAILWINDOW*>(f->TBDETAILWINDOW.object_value());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(rt::rtrim(rt::string_or_text(get(*line, "ODCMIDREFVNO"))), "ADJ 1");
    EXPECT_EQ(get(*line, "ODCMIDAMOUNT").number_value(), 1000);
    set(*line, "ODCMIDAMOUNT", Value(2000.0));
    rt::assign(Value(line), "LASTCONTROLOK"_sym, Value(true));
    rt::send(*line, "TBOK"_sym);
    if (line->alive() && line->visible()) rt::send(*line, "TBCANCEL"_sym);
    for (auto& s : ui.shown) ADD_FAILURE() << s.kind << ": " << s.text;
    ui.shown.clear();
    // Refresh keeps the lines as they stand and recalculates them:
    // -5000 for 20 days, -7000 for 0, -4000 for 45, -5500 for 11, -3500 for 15.
    rt::send(*f, "INTEREST_REFRESH"_sym);
    // The days still make 91: 20 + 0 + 45 + 11 + 15. The moved bill shares 20/04 with the receipt
    // and stays ahead of it, so its balance of -7000 lasts 0 days and adds no product.
    EXPECT_EQ(lines_of(1),
              "20120331|-5000.00|-5000.00|20|18.00|\n"
              "20120420|-2000.00|-7000.00|0|18.00|SA\n"
              "20120420|3000.00|-4000.00|45|18.00|RC\n"
              "20120604|-1500.00|-5500.00|11|18.00|SA\n"
              "20120615|2000.00|-3500.00|15|18.00|\n");
    // 100000 + 0 + 180000 + 60500 + 52500; 49.32 + 88.77 + 29.84 + 25.89.
    EXPECT_EQ(shown_text(*f, "ODCTIHPRODUCT"), "393000.00 Dr");
    // The rounding by line can be seen here: the rounded figures add up to 193.82, while 393000 x
    // 18 / 36500 in one step would give 193.81.
    EXPECT_EQ(shown_text(*f, "ODCTIHINTEREST"), "193.82 Dr");

    // Recreate clears them; the next Refresh builds them afresh.
    rt::send(*f, "INTEREST_RECREATE"_sym);
    EXPECT_EQ(lines_of(1), "");
    // A total of zero is shown on the credit side.
    EXPECT_EQ(shown_text(*f, "ODCTIHPRODUCT"), "0.00 Cr");
    rt::send(*f, "INTEREST_REFRESH"_sym);
    // The same total as from an untouched ledger, so neither the date shift nor the credit entered
    // by hand has survived Recreate.
    EXPECT_EQ(shown_text(*f, "ODCTIHINTEREST"), "225.86 Dr");
    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    rt::send(*f, "TBOK"_sym);
    for (auto& s : ui.shown) ADD_FAILURE() << s.kind << ": " << s.text;
    ui.shown.clear();
    auto* next = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
    if (next && next->visible() && next->LAPPENDMODE) rt::send(*next, "TBCANCEL"_sym);
}

// Checks the refusals first, then stores a statement with a schedule and opens it again to see
// what is read back.
TEST_F(InterestForm, RefusalsAndAStoredStatementOpenedAgain) {
    auto s = open("SCHEDULE");
    add(*s, {{"SCISNO", Value(4)}, {"SCNAME", Value("SUNDRY DEBTORS")}});
    s->CLOSE();
    {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        // The code is padded to seven characters, as it is in the refusal cases below.
        ASSERT_TRUE(a->seek(Value("RAM K  "), false));
        // The record is locked before its fields are written, and the commit releases it.
        ASSERT_TRUE(a->RECLOCK(Value()));
        a->put("ACSTATION"_sym, Value("PUNE"));
        a->put("ACSCISNO"_sym, Value(4));
        a->COMMITANDUNLOCK();
        a->CLOSE();
    }
    INTERESTCALCWINDOW* f = add_statement();
    ASSERT_NE(f, nullptr);
    // RAMK differs from the seeded account only by the inner blank, so it must not be taken for
    // RAM K.
    struct Case {
        const char* code;
        double rate;
        const char* refusal;
    } cases[] = {
        {"       ", 18, "Empty Account"},
        {"RAMK   ", 18, "Invalid Account"},
        {"RAM K  ", 0, "Empty Interest Rate"},
        {"RAM K  ", 18, ""},
    };
    for (const Case& c : cases) {
        set(*f, "ODCMIHACISNO", Value(c.code));
        set(*f, "ODCMIHRATE", Value(c.rate));
        EXPECT_EQ(rt::string_or_empty(rt::send(*f, "TBVALIDATERECORD"_sym)), c.refusal) << c.code;
    }
    // A schedule that does not exist clears both schedule fields.
    set(*f, "ODCMIHSCISNO", Value(9));
    // The validation is sent by hand, with the code also set in the edit, so that the clearing of
    // both fields can be seen.
    rt::send(*f, "TBVALID_MIHSCISNO"_sym, {Value(9)});
    EXPECT_TRUE(ui.showed("error", "Schedule Code Doesn't Exist"));
    ui.shown.clear();
    EXPECT_EQ(get(*f, "ODCMIHSCISNO").number_value(), 0);
    EXPECT_EQ(shown_text(*f, "ODCMIHSCNAME"), "");
    set(*f, "ODCMIHSCISNO", Value(4));
    rt::send(*f, "TBVALID_MIHSCISNO"_sym, {Value(4)});
    EXPECT_EQ(shown_text(*f, "ODCMIHSCNAME"), "SUNDRY DEBTORS");
    // fill() leaves the schedule alone, so code 4 is stored with the statement and can be checked
    // when it is opened again.
    fill(*f);
    rt::send(*f, "INTEREST_REFRESH"_sym);
    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    rt::send(*f, "TBOK"_sym);
    for (auto& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
    ui.shown.clear();
    auto* next = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
    if (next && next->visible() && next->LAPPENDMODE) rt::send(*next, "TBCANCEL"_sym);

    // Opened again: schedule with its name, account with name and station,
    // the stored totals; the number may not be changed.
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBMODIFY"_sym);
    f = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->LAPPENDMODE);
    EXPECT_EQ(get(*f, "ODCMIHSCISNO").number_value(), 4);
    EXPECT_EQ(shown_text(*f, "ODCMIHSCNAME"), "SUNDRY DEBTORS");
    EXPECT_EQ(shown_text(*f, "ODCMIHACNAME"), "Account RAM K");
    EXPECT_EQ(shown_text(*f, "ODCMPLACE"), "PUNE");
    // No Refresh was sent to this form, so the total has to appear on opening.
    EXPECT_EQ(shown_text(*f, "ODCTIHINTEREST"), "225.86 Dr");
    auto* number = dynamic_cast<gui::Element*>(ctl(*f, "ODCMIHNO").object_value());
    ASSERT_NE(number, nullptr);
    // The lines refer to their statement by this number, so changing it would part them from the
    // header.
    EXPECT_FALSE(number->enabled());
    rt::send(*f, "TBCANCEL"_sym);
}

// Stores a statement, then deletes it through the same form opened in delete mode, and checks both
// tables.
TEST_F(InterestForm, DeletingAStatementTakesItsLinesWithIt) {
    INTERESTCALCWINDOW* f = add_statement();
    ASSERT_NE(f, nullptr);
    fill(*f);
    rt::send(*f, "INTEREST_REFRESH"_sym);
    rt::assign(Value(f), "LASTCONTROLOK"_sym, Value(true));
    rt::send(*f, "TBOK"_sym);
    if (auto* next = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
        next && next->visible() && next->LAPPENDMODE)
        rt::send(*next, "TBCANCEL"_sym);
    // Makes sure that there are lines to delete; otherwise the empty result at the end would prove
    // nothing.
    ASSERT_NE(lines_of(1), "");
    rt::send(list->server(), "GOTOP"_sym);
    // This only opens the form in delete mode; the deletion itself waits for TBDEL.
    rt::send(*list, "TBREMOVE"_sym);
    f = dynamic_cast<INTERESTCALCWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->LDELETEMODE);
    // The answer is queued first, because the question is asked while TBDEL runs.
    ui.yes_no_answers.push_back(true);
    rt::send(*f, "TBDEL"_sym);
    ui.shown.clear();
    EXPECT_EQ(lines_of(1), "");
    EXPECT_EQ(header_of(1), "none");
}
