// The VAT payment list and form, and the fringe-benefit tax heads, driven
// over a company's tables: a deposit entered with its delay, its voucher
// made (the VAT payable account added when the user agrees) and saved with
// the entry; a head's refusals, its proposed code and its accounts' grid.
#include "accounts/windows/tax/fbt.h"
#include "accounts/windows/tax/vatpayment.h"

#include "accounts/testkit.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "ui/grid/browser.h"

using namespace accountstest;

namespace taxwindows_test {

// Gives the day number that Value::date takes, so the dates below can be written as year, month,
// day.
int32_t tday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// Holds the two lists as references on the fixture, not as locals of the tests, so TearDown can
// still close a list when a failed ASSERT has left its test early.
class TaxWindows : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        // The tables both forms work on are gone through before anything opens them.
        for (const char* t : {"VHEADER", "VATPAY", "FBTMAST", "FBTAC", "VNTYPE"}) check(t);
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("INTRAC"_sym, Value("INTREST"));
        // The working date. A new deposit proposes it as its due date, which is why the first test
        // expects 20080531 before it enters any date.
        set_global("CURRENTDATE"_sym, Value::date(tday(2008, 5, 31)));
        set_global("STARTFY"_sym, Value::date(tday(2008, 4, 1)));
        // The year runs from 1 April 2008 to 31 March 2009, so the April and May dates entered
        // below all fall inside it.
        set_global("ENDFY"_sym, Value::date(tday(2009, 3, 31)));
        // VPAYAC is left out on purpose: its absence is what makes the first PBCREATEVOUCHER ask.
        // INTREST has to be here, since INTRAC above names it.
        for (const char* c : {"SBI", "INTREST", "RENT", "CAR EXP"}) account(c);
    }
    // Closes through TBEXIT a list that is still alive, then drops the references before the base
    // fixture is torn down.
    void TearDown() override {
        if (vat_list && vat_list->alive()) rt::send(*vat_list, "TBEXIT"_sym);
        if (fbt_list && fbt_list->alive()) rt::send(*fbt_list, "TBEXIT"_sym);
        vat_list = nullptr;
        fbt_list = nullptr;
        PostingFixture::TearDown();
    }
    static Value ctl(rt::Object& w, const char* m) { return rt::access(Value(&w), rt::Symbol(m)); }
    // Puts the value straight into the control. The tests then send the TBVALID_ message
    // themselves wherever the form has to work something out from it.
    static void set(rt::Object& w, const char* m, const Value& v) { rt::assign(ctl(w, m), gui::msg::VALUE(), v); }
    static Value get(rt::Object& w, const char* m) { return rt::access(ctl(w, m), gui::msg::VALUE()); }
    // A control that is no gui::Element counts as disabled, so a false answer alone does not prove
    // that the control exists.
    static bool enabled(rt::Object& w, const char* m) {
        auto* e = dynamic_cast<gui::Element*>(ctl(w, m).object_value());
        return e && e->enabled();
    }
    rt::Ref<VATPAYMENTBROWSER> vat_list;
    rt::Ref<FBTMASTBROWSER> fbt_list;
};

}  // namespace taxwindows_test

using namespace taxwindows_test;

// Follows one deposit through a single list: entered, refused its voucher, given it, saved, then
// opened again. The steps build on each other, so their order matters: the saved record is checked
// against the values the form held when TBOK was sent.
TEST_F(TaxWindows, AVatDepositIsEnteredItsVoucherMadeAndBothKept) {
    vat_list = rt::ref_cast<VATPAYMENTBROWSER>(rt::create("VATPAYMENTBROWSER"_sym));
    rt::send(*vat_list, gui::msg::SHOW());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(vat_list.get()), gui::msg::CAPTION())), "VAT Payment Information");
    rt::send(*vat_list, "TBADD"_sym);
    auto* f = dynamic_cast<VATPAYMENTWINDOW*>(vat_list->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    // The table starts empty, so the first number proposed is 1.
    EXPECT_EQ(get(*f, "ODCMENTRYNO").number_value(), 1);
    EXPECT_EQ(shown(get(*f, "ODCMDUEDATE")), "20080531");
    // The delay is worked out from the two dates and is not for typing.
    EXPECT_FALSE(enabled(*f, "ODCMDELAY"));
    // Deposited five days after the due date.
    set(*f, "ODCMFROMDATE", Value::date(tday(2008, 4, 1)));
    set(*f, "ODCMTODATE", Value::date(tday(2008, 4, 30)));
    set(*f, "ODCMDUEDATE", Value::date(tday(2008, 5, 15)));
    set(*f, "ODCMDPDATE", Value::date(tday(2008, 5, 20)));
    // From 15 May to 20 May is 5 days. Validating the deposit date is what fills the delay.
    rt::send(*f, "TBVALID_MDPDATE"_sym);
    EXPECT_EQ(get(*f, "ODCMDELAY").number_value(), 5);
    set(*f, "ODCMDPDATE", Value::date(tday(2008, 5, 10)));
    // Here the due date's check does the same work. The deposit on 10 May is 5 days early, and an
    // early deposit counts as no delay: 0, not -5.
    rt::send(*f, "TBVALID_MDUEDATE"_sym);
    EXPECT_EQ(get(*f, "ODCMDELAY").number_value(), 0);
    set(*f, "ODCMDPDATE", Value::date(tday(2008, 5, 20)));
    // Back to 20 May, so that the delay of 5 is what gets saved and is read from the table further
    // down.
    rt::send(*f, "TBVALID_MDPDATE"_sym);
    set(*f, "ODCMDPAMT", Value(50000.0));
    set(*f, "ODCMLATEFEE", Value(100.0));
    set(*f, "ODCMINTPAY", Value(250.0));
    set(*f, "ODCMACISNO", Value("SBI"));
    set(*f, "ODCMVHVTSERIES", Value("JV "));
    set(*f, "ODCMREMARK", Value("VAT of April"));
    set(*f, "ODCMCHALLANNO", Value("CH 0411"));

    // The VAT payable account is missing: No writes nothing.
    ui.yes_no_answers.push_back(false);
    EXPECT_FALSE(rt::is_true(rt::send(*f, "PBCREATEVOUCHER"_sym)));
    // One question and no other box. The count includes whatever was shown before, which is why
    // the list is cleared once the voucher is made.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "!! CAREFULL !!");
    EXPECT_EQ(ui.shown[0].text,
              "Vat Payable A/c With Code VPAYAC is not found in Account Master.Do you want to Create");
    // The refusal came before anything was posted: the ledger is still empty.
    EXPECT_EQ(ledger_text(), "");
    // Yes adds the account and makes the voucher.
    ui.yes_no_answers.push_back(true);
    EXPECT_TRUE(rt::is_true(rt::send(*f, "PBCREATEVOUCHER"_sym)));
    // Forgets the questions asked so far, so that the check after TBOK sees just what saving
    // itself shows.
    ui.shown.clear();
    EXPECT_EQ(rt::rtrim(shown(get(*f, "ODCMVTSR"))), "JV");
    EXPECT_EQ(shown(get(*f, "ODCMVTNO")), "000001");
    // With a voucher on the entry the button goes off, which keeps the deposit from being booked a
    // second time.
    EXPECT_FALSE(enabled(*f, "OCCPBCREATEVOUCHER"));
    // The bank carries the deposit with its late fee and interest: 50000 + 100 + 250 = 50350.
    // VPAYAC carries the 50000 alone, with the opposite sign.
    EXPECT_EQ(balance("SBI"), 50350);
    EXPECT_EQ(balance("VPAYAC"), -50000);
    EXPECT_EQ(ledger_faults(), "");

    rt::send(*f, "TBOK"_sym);
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    // Reads the saved record through a table opened for the purpose, not through the form's
    // controls.
    auto t = open("VATPAY");
    t->go_top();
    ASSERT_FALSE(t->eof());
    EXPECT_EQ(number(*t, "VPSEQNO"), 1);
    EXPECT_EQ(number(*t, "VPDELAY"), 5);
    EXPECT_EQ(number(*t, "VPDPAMT"), 50000);
    EXPECT_EQ(rt::rtrim(text(*t, "VPCHLNNO")), "CH 0411");
    EXPECT_EQ(rt::rtrim(text(*t, "VPBACISNO")), "SBI");
    EXPECT_EQ(rt::rtrim(text(*t, "VPVHVTSR")), "JV");
    EXPECT_EQ(text(*t, "VPVHNO"), "000001");
    t->CLOSE();
    // The next new entry shows no voucher and may make one.
    auto* next = dynamic_cast<VATPAYMENTWINDOW*>(vat_list->TBWINDOW.object_value());
    // These checks run if the list holds a visible form in append mode after the save. The number
    // is then 2, one past the entry just kept, and the blank voucher number turns the button on
    // again.
    if (next && next->visible() && next->LAPPENDMODE) {
        EXPECT_EQ(get(*next, "ODCMENTRYNO").number_value(), 2);
        EXPECT_EQ(rt::alltrim(shown(get(*next, "ODCMVTNO"))), "");
        EXPECT_TRUE(enabled(*next, "OCCPBCREATEVOUCHER"));
        rt::send(*next, "TBCANCEL"_sym);
    }
    // Opened again, an entry with its voucher cannot book it twice.
    vat_list->server();
    // TBMODIFY opens the record the list's server stands on, so the server is first moved to the
    // one saved entry.
    rt::send(vat_list->server(), "GOTOP"_sym);
    rt::send(*vat_list, "TBMODIFY"_sym);
    auto* again = dynamic_cast<VATPAYMENTWINDOW*>(vat_list->TBWINDOW.object_value());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(shown(get(*again, "ODCMVTNO")), "000001");
    // The name belongs to the account, not to what was typed: the entry was given just the code
    // SBI.
    EXPECT_EQ(rt::rtrim(shown(get(*again, "ODCMACNAME"))), "Account SBI");
    EXPECT_FALSE(enabled(*again, "OCCPBCREATEVOUCHER"));
    rt::send(*again, "TBCANCEL"_sym);
}

// Checks the form twice from one list: first as a new head that is refused step by step and
// cancelled, then as the existing head 7 with its accounts.
TEST_F(TaxWindows, AHeadNeedsCodeDescriptionAndRateAndShowsOnlyItsAccounts) {
    auto heads = open("FBTMAST");
    // The codes leave a gap on purpose. The form must propose 8, one past the highest, and not 3,
    // the first free code, or 4, the count plus one.
    for (int code : {1, 2, 7}) add(*heads, {{"FBTCODE", Value(code)}, {"FBTDESC", Value("HEAD " + std::to_string(code))},
                                            {"FBTRATE", Value(20.0)}});
    heads->CLOSE();
    auto accounts = open("FBTAC");
    // Head 7's accounts are added out of order with head 2's between them, so the grid has to both
    // pick and sort its rows.
    add(*accounts, {{"FBTCODE", Value(7)}, {"FBTACISNO", Value("RENT")}});
    add(*accounts, {{"FBTCODE", Value(2)}, {"FBTACISNO", Value("SBI")}});
    add(*accounts, {{"FBTCODE", Value(7)}, {"FBTACISNO", Value("CAR EXP")}});
    accounts->CLOSE();
    fbt_list = rt::ref_cast<FBTMASTBROWSER>(rt::create("FBTMASTBROWSER"_sym));
    rt::send(*fbt_list, gui::msg::SHOW());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(fbt_list.get()), gui::msg::CAPTION())), "FBT Information");
    rt::send(*fbt_list, "TBADD"_sym);
    auto* f = dynamic_cast<FBTMASTWINDOW*>(fbt_list->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(get(*f, "ODCFBTCODE").number_value(), 8);
    struct Case {
        double code;
        const char* desc;
        double rate;
        const char* refusal;
    } cases[] = {
        {0, "", 0, "Empty Code"},
        {8, "", 0, "Empty Description"},
        {8, "CONVEYANCE", 0, "FBT Rate should not be Zero"},
        {8, "CONVEYANCE", 20, ""},
    };
    // Each row mends what the row before was refused for, which fixes the order of the checks:
    // code, then description, then rate. The first row fails all three and is told of the code
    // alone. An empty answer means the record is accepted.
    for (const Case& c : cases) {
        set(*f, "ODCFBTCODE", Value(c.code));
        set(*f, "ODCFBTDESC", Value(c.desc));
        set(*f, "ODCFBTRATE", Value(c.rate));
        EXPECT_EQ(rt::string_or_empty(rt::send(*f, "TBVALIDATERECORD"_sym)), c.refusal) << c.code << c.desc;
    }
    rt::send(*f, "TBCANCEL"_sym);

    // Head 7's grid: its two accounts, by code, with their names.
    fbt_list->server();
    Value s = fbt_list->server();
    // The heads are sought by their code as three digits filled with zeros: 7 is "007".
    rt::send(s, "SEEK"_sym, {Value("007")});
    rt::send(*fbt_list, "TBMODIFY"_sym);
    // Fetched again from the list, since the form f pointed to has been cancelled.
    f = dynamic_cast<FBTMASTWINDOW*>(fbt_list->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(get(*f, "ODCFBTCODE").number_value(), 7);
    Value g = ctl(*f, "ODCFBTACBROWSER");
    auto* rows = dynamic_cast<DBFSERVER*>(rt::access(g, gui::msg::SERVER()).object_value());
    ASSERT_NE(rows, nullptr);
    Texts seen;
    // Walks the grid's own server from its top, so what is seen is what the grid offers, in its
    // order.
    for (rows->go_top(); !rows->eof(); rows->skip(1))
        seen.push_back(rt::rtrim(shown(rows->get("FBTACISNO"_sym))) + " " +
                       rt::rtrim(shown(rt::access(Value(rows), "FBTACNAME"_sym))));
    // CAR EXP comes before RENT although it was added after it, and SBI is absent because it
    // belongs to head 2.
    EXPECT_EQ(seen, (Texts{"CAR EXP Account CAR EXP", "RENT Account RENT"}));
    rt::send(*f, "TBCANCEL"_sym);
}
