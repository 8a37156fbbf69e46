// The TDS entry list and form and the certificate list and form, driven
// over a company's tables: an entry's tax and cesses worked out as the
// amounts are left, its voucher made and kept with the entry, the entry
// read back locked; removal refused while a certificate holds the entry; a
// certificate gathering the party's free entries from the pick list and
// freeing them when it is deleted.
#include "accounts/windows/tds/tdswindows.h"

#include "accounts/testkit.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"

using namespace accountstest;

namespace tdswindows_test {

// The day number is the form that Value::date takes, so the tests write dates as year, month and
// day.
int32_t wday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// The list windows are members, not locals of a test, so TearDown can still close them after a
// failed ASSERT has left the test early.
class TdsWindows : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"VHEADER", "VNTYPE", "TDSDTL", "TFRMHDR"}) check(t);
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        // Today lies inside the financial year. The tests count on both dates: a new entry shows
        // 14 June 2008, and a new certificate runs from 1 April 2008 to that day.
        set_global("CURRENTDATE"_sym, Value::date(wday(2008, 6, 14)));
        set_global("STARTFY"_sym, Value::date(wday(2008, 4, 1)));
        set_global("ENDFY"_sym, Value::date(wday(2009, 3, 31)));
        // The form shows this account in its surcharge controls, and the record keeps it in
        // TDSSCCODE with its amount in TDSSCAMT. HECESS is therefore what the tests expect
        // wherever a name speaks of surcharge.
        set_global("HEDUCESSAC"_sym, Value("HECESS"));
        set_global("EDUCESSAC"_sym, Value("ECESS"));
        for (const char* c : {"PTY01", "TDSPAY", "HECESS", "ECESS", "SBI"}) account(c);
        // An unblocked journal type is what Create Voucher looks for. One test sets VTBLOCK to "Y"
        // to take it away again.
        auto t = open("VNTYPE");
        add(*t, {{"VTSERIES", Value("JV")}, {"VTNAME", Value("Journal Voucher")}, {"VTBLOCK", Value("")}});
        t->CLOSE();
        auto d = open("ACADDRES");
        add(*d, {{"ACISNO", Value("PTY01")}, {"ACPAN", Value("AAAPK1234C")}});
        d->CLOSE();
    }
    void TearDown() override {
        // A test may have closed its window already, so only a living one is told to exit. Both
        // references are dropped before the base fixture tears down what the windows were working
        // on.
        if (entries && entries->alive()) rt::send(*entries, "TBEXIT"_sym);
        if (certificates && certificates->alive()) rt::send(*certificates, "TBEXIT"_sym);
        entries = nullptr;
        certificates = nullptr;
        PostingFixture::TearDown();
    }
    // Gives the control itself, not its content; set and get go on from there to its VALUE.
    static Value ctl(rt::Object& w, const char* m) { return rt::access(Value(&w), rt::Symbol(m)); }
    // Only assigns the value. The tests send the TBVALID_ message themselves where they want what
    // follows on leaving the control.
    static void set(rt::Object& w, const char* m, const Value& v) { rt::assign(ctl(w, m), gui::msg::VALUE(), v); }
    static Value get(rt::Object& w, const char* m) { return rt::access(ctl(w, m), gui::msg::VALUE()); }
    static double amount(rt::Object& w, const char* m) { return get(w, m).number_value(); }
    // A member that holds no gui::Element answers false as well, just like a disabled one.
    static bool enabled(rt::Object& w, const char* m) {
        auto* e = dynamic_cast<gui::Element*>(ctl(w, m).object_value());
        return e && e->enabled();
    }
    // Writes the row straight into the table, past the form. The amount follows from the number,
    // so entry 2 carries 2000.00, and a certificate of 0 marks the entry as free.
    void entry(int no, int32_t date, const char* series, const char* number, int certificate) {
        auto t = open("TDSDTL");
        add(*t, {{"TDSSEQNO", Value(no)},
                 {"TDSDATE", Value::date(date)},
                 {"ACISNO", Value("PTY01")},
                 {"WDAMOUNT", Value(1000.0 * no)},
                 {"TDSVHVTSR", Value(series)},
                 {"TDSVHNO", Value(number)},
                 {"TFRMSEQNO", Value(certificate)}});
        t->CLOSE();
    }
    // Puts the links into one string of entry:certificate pairs, each followed by a space. Entry 1
    // in certificate 3 gives "1:3 ", and the expected texts need that last space too.
    std::string links() {
        auto t = open("TDSDTL");
        // The order fixes the sequence of the pairs, whatever order the rows were written in.
        t->lib_setorder(Value("TDS_NO"));
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out += std::to_string(static_cast<int>(number(*t, "TDSSEQNO"))) + ":" +
                   std::to_string(static_cast<int>(number(*t, "TFRMSEQNO"))) + " ";
        t->CLOSE();
        return out;
    }
    rt::Ref<TDSENTRYBROWSER> entries;
    rt::Ref<TDSHDRBROWSER> certificates;
};

}  // namespace tdswindows_test

using namespace tdswindows_test;

TEST_F(TdsWindows, AnEntryIsWorkedOutItsVoucherMadeAndTheEntryKeptLocked) {
    entries = rt::ref_cast<TDSENTRYBROWSER>(rt::create("TDSENTRYBROWSER"_sym));
    rt::send(*entries, gui::msg::SHOW());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(entries.get()), gui::msg::CAPTION())), "TDS Entry Information");
    rt::send(*entries, "TBADD"_sym);
    // The list keeps its open form in TBWINDOW. The cast gives null when there is none or it is of
    // another class, hence the ASSERT before the first use.
    auto* f = dynamic_cast<TDSENTRYWINDOW*>(entries->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(amount(*f, "ODCMENTRYNO"), 1);
    EXPECT_EQ(shown(get(*f, "ODCMDATE")), "20080614");
    EXPECT_EQ(amount(*f, "ODCMTDSPER"), 10);
    EXPECT_EQ(amount(*f, "ODCMEDUPER"), 2);
    EXPECT_EQ(amount(*f, "ODCMHEDUPER"), 1);
    // The cess accounts of the settings, with their names.
    EXPECT_EQ(rt::rtrim(shown(get(*f, "ODCMSURCHARGEAC"))), "HECESS");
    EXPECT_EQ(rt::rtrim(shown(get(*f, "ODCMSURCHARGEACNAME"))), "Account HECESS");
    EXPECT_EQ(rt::rtrim(shown(get(*f, "ODCMEDUCESSACNAME"))), "Account ECESS");
    EXPECT_FALSE(enabled(*f, "ODCMVTSR"));

    set(*f, "ODCMAMOUNT", Value(10000.0));
    // 10% of 10000 is 1000 tax. The cesses are taken on the tax, not on the amount: 2% of 1000 is
    // 20 and 1% is 10.
    rt::send(*f, "TBVALID_MAMOUNT"_sym);
    EXPECT_EQ(amount(*f, "ODCMTDSAMOUNT"), 1000);
    EXPECT_EQ(amount(*f, "ODCMEDUCESS"), 20);
    EXPECT_EQ(amount(*f, "ODCMSCHAMOUNT"), 10);
    // A tax typed over stays; leaving a cess percentage recomputes that cess alone.
    set(*f, "ODCMTDSAMOUNT", Value(1500.0));
    // 2% of the typed 1500 gives 30. The other cess keeps its 10, although 1% of 1500 would be 15.
    rt::send(*f, "TBVALID_MEDUPER"_sym);
    EXPECT_EQ(amount(*f, "ODCMEDUCESS"), 30);
    EXPECT_EQ(amount(*f, "ODCMSCHAMOUNT"), 10);
    set(*f, "ODCMTDSAMOUNT", Value(1000.0));
    set(*f, "ODCMEDUCESS", Value(20.0));
    set(*f, "ODCMPARTYAC", Value("PTY01"));
    set(*f, "ODCMTAXAC", Value("TDSPAY"));
    set(*f, "ODCMBANKAC", Value("SBI"));
    set(*f, "ODCMTRNCHLNNO", Value("CH 0607"));

    // The voucher is posted here, before the entry itself is saved by TBOK; the balances below are
    // read while the form is still open.
    EXPECT_TRUE(rt::is_true(rt::send(*f, "PBCREATEVOUCHER"_sym)));
    EXPECT_EQ(rt::rtrim(shown(get(*f, "ODCMVTSR"))), "JV");
    EXPECT_EQ(shown(get(*f, "ODCMVTNO")), "000001");
    // Once the voucher exists the button is off, so it cannot make a second one for the same
    // entry.
    EXPECT_FALSE(enabled(*f, "OCCPBCREATEVOUCHER"));
    // The party carries the tax and both cesses, 1000 + 20 + 10 = 1030, against the three accounts
    // that receive them. The four balances add up to zero.
    EXPECT_EQ(balance("PTY01"), -1030);
    EXPECT_EQ(balance("TDSPAY"), 1000);
    EXPECT_EQ(balance("HECESS"), 10);
    EXPECT_EQ(balance("ECESS"), 20);
    EXPECT_EQ(ledger_faults(), "");

    rt::send(*f, "TBOK"_sym);
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    {
        // The row is read from the table itself, so this checks what was stored and not what the
        // form still shows.
        auto t = open("TDSDTL");
        t->go_top();
        ASSERT_FALSE(t->eof());
        EXPECT_EQ(number(*t, "TDSSEQNO"), 1);
        EXPECT_EQ(number(*t, "WDAMOUNT"), 10000);
        EXPECT_EQ(number(*t, "TDSAMT"), 1000);
        EXPECT_EQ(number(*t, "TDSSCAMT"), 10);
        EXPECT_EQ(number(*t, "TDSEDUCESS"), 20);
        EXPECT_EQ(rt::rtrim(text(*t, "TDSSCCODE")), "HECESS");
        EXPECT_EQ(rt::rtrim(text(*t, "TRNCHLNNO")), "CH 0607");
        EXPECT_EQ(rt::rtrim(text(*t, "TDSVHVTSR")), "JV");
        EXPECT_EQ(text(*t, "TDSVHNO"), "000001");
        t->CLOSE();
    }
    // Opened again: the percentages show 0, nothing of the voucher can change.
    if (auto* next = dynamic_cast<TDSENTRYWINDOW*>(entries->TBWINDOW.object_value()); next && next->alive())
        rt::send(*next, "TBCANCEL"_sym);
    // Modify opens the entry the list stands on, so the list is first put on the one just saved.
    rt::send(entries->server(), "GOTOP"_sym);
    rt::send(*entries, "TBMODIFY"_sym);
    auto* g = dynamic_cast<TDSENTRYWINDOW*>(entries->TBWINDOW.object_value());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(amount(*g, "ODCMTDSPER"), 0);
    // With the percentage at 0 a fresh calculation would give no tax, so 1000 shows that the
    // stored amount is displayed as it was kept.
    EXPECT_EQ(amount(*g, "ODCMTDSAMOUNT"), 1000);
    for (const char* m : {"ODCMTDSPER", "ODCMAMOUNT", "ODCMTDSAMOUNT", "ODCMEDUCESS", "ODCMPARTYAC", "ODCMBANKACNAME",
                          "OCCPBCREATEVOUCHER"})
        EXPECT_FALSE(enabled(*g, m)) << m;
    // The remark is still open to change after the voucher has been made.
    EXPECT_TRUE(enabled(*g, "ODCMREMARK"));
    EXPECT_EQ(rt::rtrim(shown(get(*g, "ODCMPARTYACNAME"))), "Account PTY01");
    rt::send(*g, "TBCANCEL"_sym);
}

TEST_F(TdsWindows, WithoutAJournalTypeCreateVoucherSaysSoAndWritesNothing) {
    auto t = open("VNTYPE");
    t->go_top();
    // The record has to be locked before the field is put. It is committed and released before the
    // form goes looking for the type.
    ASSERT_TRUE(t->RECLOCK(Value()));
    // The row stays in the table; the block alone makes the form report the type as not found.
    t->put("VTBLOCK"_sym, Value("Y"));
    t->COMMITANDUNLOCK();
    t->CLOSE();
    entries = rt::ref_cast<TDSENTRYBROWSER>(rt::create("TDSENTRYBROWSER"_sym));
    rt::send(*entries, gui::msg::SHOW());
    rt::send(*entries, "TBADD"_sym);
    auto* f = dynamic_cast<TDSENTRYWINDOW*>(entries->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    set(*f, "ODCMAMOUNT", Value(10000.0));
    rt::send(*f, "TBVALID_MAMOUNT"_sym);
    set(*f, "ODCMPARTYAC", Value("PTY01"));
    set(*f, "ODCMTAXAC", Value("TDSPAY"));
    EXPECT_FALSE(rt::is_true(rt::send(*f, "PBCREATEVOUCHER"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text, "Journal Voucher Not found IN Voucher Type Master\r\nFirst Create the Same with Name");
    ui.shown.clear();
    // Nothing was made, so the button stays on for another try.
    EXPECT_TRUE(enabled(*f, "OCCPBCREATEVOUCHER"));
    EXPECT_EQ(ledger_text(), "");
    rt::send(*f, "TBCLOSE"_sym);
}

TEST_F(TdsWindows, AnEntryInACertificateIsNotRemoved) {
    // No certificate header is written here: the refusal rests on the certificate number in the
    // entry's own row.
    entry(1, wday(2008, 5, 1), "JV", "000001", 3);
    entries = rt::ref_cast<TDSENTRYBROWSER>(rt::create("TDSENTRYBROWSER"_sym));
    rt::send(*entries, gui::msg::SHOW());
    // The refusal comes at once, from the list, before there is any question to answer.
    EXPECT_FALSE(rt::is_true(rt::send(*entries, "TBREMOVE"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text, "TDS Form Entry Exist,First Remove Entry");
    ui.shown.clear();
    EXPECT_EQ(links(), "1:3 ");
}

TEST_F(TdsWindows, ACertificateGathersThePartysFreeEntriesAndFreesThemWhenDeleted) {
    // Entries 1 and 2 are the ones to be offered: both are free and dated between 1 April and 14
    // June 2008.
    entry(1, wday(2008, 4, 10), "JV", "000001", 0);
    entry(2, wday(2008, 5, 10), "JV", "000002", 0);
    entry(3, wday(2008, 6, 10), "JV", "000003", 5);  // another certificate's
    entry(4, wday(2008, 6, 20), "JV", "000004", 0);  // after today, the to-date
    certificates = rt::ref_cast<TDSHDRBROWSER>(rt::create("TDSHDRBROWSER"_sym));
    rt::send(*certificates, gui::msg::SHOW());
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(certificates.get()), gui::msg::CAPTION())), "TDS Window");
    rt::send(*certificates, "TBADD"_sym);
    auto* f = dynamic_cast<TDSHDRWINDOW*>(certificates->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(amount(*f, "ODCMENTRYNO"), 1);
    EXPECT_EQ(shown(get(*f, "ODCMFROMDATE")), "20080401");
    EXPECT_EQ(shown(get(*f, "ODCMTODATE")), "20080614");
    EXPECT_FALSE(enabled(*f, "ODCMPANNO"));
    set(*f, "ODCMPARTYAC", Value("PTY01"));
    // Leaving the party control fetches the PAN from the party's address row; the PAN control
    // itself is disabled.
    rt::send(*f, "TBSLEVALID_MPARTYAC"_sym);
    EXPECT_EQ(rt::rtrim(shown(get(*f, "ODCMPANNO"))), "AAAPK1234C");
    set(*f, "ODCMNATURE", Value("Commission"));
    set(*f, "ODCMFIRST", Value("ACK-Q1-001"));

    // Cancel writes nothing; OK with the second unticked links the first.
    std::vector<std::string> offered;
    // Stands in for the user at the pick list. It notes the text of each choice, which is element
    // 1 as these arrays count from 1, and answers false for Cancel.
    ui.on_select = [&](const rt::Array& choices, const rt::Array&) {
        offered.clear();
        for (const Value& c : choices) offered.push_back(rt::string_or_empty(c.array_value().get(1)));
        return false;
    };
    // The button's method answers true even after a cancel, so the links are what tell the two
    // outcomes apart.
    EXPECT_TRUE(rt::is_true(rt::send(*f, "PBCREATETDSFORM"_sym)));
    EXPECT_EQ(offered, (std::vector<std::string>{"PTY01   JV -000001    1000.00", "PTY01   JV -000002    2000.00"}));
    EXPECT_EQ(links(), "1:0 2:0 3:5 4:0 ");
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        // The array shares its elements with the row it was taken from, so clearing element 2, the
        // tick, is seen by the form when it reads the rows afterwards.
        rt::Array second = rows.get(2).array_value();
        second.at(2) = Value(false);
        return true;
    };
    EXPECT_TRUE(rt::is_true(rt::send(*f, "PBCREATETDSFORM"_sym)));
    // Entry 1 already carries the certificate's number although the certificate is only saved by
    // the TBOK below.
    EXPECT_EQ(links(), "1:1 2:0 3:5 4:0 ");
    EXPECT_TRUE(enabled(*f, "OCCPBCREATETDSFORM"));
    ui.shown.clear();
    rt::send(*f, "TBOK"_sym);
    EXPECT_TRUE(ui.shown.empty()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    {
        auto h = open("TFRMHDR");
        h->go_top();
        ASSERT_FALSE(h->eof());
        EXPECT_EQ(number(*h, "TFRMSEQNO"), 1);
        EXPECT_EQ(rt::rtrim(text(*h, "TFRMACISNO")), "PTY01");
        EXPECT_EQ(rt::rtrim(text(*h, "NATURE")), "Commission");
        EXPECT_EQ(rt::rtrim(text(*h, "FRTACKOW")), "ACK-Q1-001");
        h->CLOSE();
    }
    if (auto* next = dynamic_cast<TDSHDRWINDOW*>(certificates->TBWINDOW.object_value()); next && next->alive())
        rt::send(*next, "TBCANCEL"_sym);
    // Deleting the certificate frees its entry.
    rt::send(certificates->server(), "GOTOP"_sym);
    // Remove does not delete yet: it opens the form in delete mode, and TBDEL does the work after
    // a yes.
    rt::send(*certificates, "TBREMOVE"_sym);
    auto* d = dynamic_cast<TDSHDRWINDOW*>(certificates->TBWINDOW.object_value());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->LDELETEMODE);
    // The answer has to be queued first, as the question is asked while TBDEL is running.
    ui.yes_no_answers.push_back(true);
    rt::send(*d, "TBDEL"_sym);
    ui.shown.clear();
    // Only the links to certificate 1 are undone; entry 3 still belongs to certificate 5.
    EXPECT_EQ(links(), "1:0 2:0 3:5 4:0 ");
}

// Remove pressed on a free entry; another station takes it into a
// certificate before the removal is confirmed: the entry stays, with the
// refusal a listed certificate's entry gets.
TEST_F(TdsWindows, AnEntryTakenIntoACertificateMeanwhileIsNotRemoved) {
    entry(1, wday(2008, 5, 1), "JV", "000001", 0);
    entries = rt::ref_cast<TDSENTRYBROWSER>(rt::create("TDSENTRYBROWSER"_sym));
    rt::send(*entries, gui::msg::SHOW());
    // The entry is free at this moment, so Remove opens the delete form instead of refusing.
    rt::send(*entries, "TBREMOVE"_sym);
    auto* d = dynamic_cast<TDSENTRYWINDOW*>(entries->TBWINDOW.object_value());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->LDELETEMODE);
    // Plays the other station. It answers 1 if the row is missing or cannot be locked, so a 0 also
    // shows that the open delete form holds no lock on the entry. Waiting for it makes sure the
    // link is stored before TBDEL.
    EXPECT_EQ(testkit::wait_for(testkit::spawn([&] {
                  auto t = open("TDSDTL");
                  t->go_top();
                  if (t->eof() || !t->RECLOCK(Value())) return 1;
                  t->put("TFRMSEQNO"_sym, Value(3));
                  t->COMMITANDUNLOCK();
                  t->CLOSE();
                  return 0;
              })),
              0);
    ui.yes_no_answers.push_back(true);
    // The user says yes and the entry still stays: the certificate number has to be looked at
    // again when deleting, not just when Remove was pressed.
    rt::send(*d, "TBDEL"_sym);
    EXPECT_TRUE(ui.showed("info", "TDS Form Entry Exist,First Remove Entry"))
        << (ui.shown.empty() ? "" : ui.shown[0].kind + ": " + ui.shown[0].text);
    ui.shown.clear();
    EXPECT_EQ(links(), "1:3 ");
}
