// The interest debit list driven as a user does: the rows collected, a row
// ticked in the grid, OK making its note and marking the other row, a note
// row kept from editing and removal.
#include "accounts/windows/interest/intcrdrlist.h"

#include "accounts/interest/debitnotes.h"
#include "accounts/interest/latepay.h"
#include "accounts/testkit.h"
#include "accounts/windows/interest/intcrdrwin.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/date.h"
#include "ui/grid/browser.h"
#include "util/params.h"

using namespace accountstest;

namespace intcrdrlisttest {

int32_t day(int m, int d) { return rt::ymd_to_day(2026, m, d); }

class InterestList : public PostingFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<INTCRDRBROWSER> list;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"VHEADER", "VNTYPE", "INTCRDR"}) check(cls);
        GOMAINWINDOW = Value();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("CURRENTDATE"_sym, Value::date(day(6, 30)));
        set_global("INTRAC"_sym, Value("INTREST"));
        for (const char* code : {"C01", "C 2", "BANK1", "SALES", "INTREST"}) account(code);
        // Two bills paid 30 days late: 10000 and 5000 at 18 per cent.
        bill_and_receipt("000001", "C01", 10000);
        bill_and_receipt("000002", "C 2", 5000);
        accounts::interest::Collection c;
        c.from = day(4, 1);
        c.upto = day(6, 30);
        c.series = "Rc /";
        c.rate = 18;
        ASSERT_EQ(accounts::interest::collect(c), 2);
        list = rt::ref_cast<INTCRDRBROWSER>(rt::create("INTCRDRBROWSER"_sym));
        ASSERT_TRUE(list);
        rt::send(*list, gui::msg::SHOW(), {Value(), Value("Dn ")});
    }
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "TBEXIT"_sym);
        list = nullptr;
        PostingFixture::TearDown();
    }
    void bill_and_receipt(const char* no, const char* customer, double amount) {
        auto post = [&](const char* series, int32_t d, const char* first, double a1, const char* second) {
            accounts::PostVoucher v;
            v.series = series;
            v.number = no;
            v.date = Value::date(d);
            v.serials_given = true;
            v.lines.push_back({serial(128, 128), first, -a1, "", "", Value::date(day(4, 15)), true});
            v.lines.push_back({serial(128, 129), second, a1, "Bank SBI", "", Value(), false});
            accounts::LedgerSession s;
            ASSERT_TRUE(s.post(v));
        };
        post("S  ", day(4, 1), customer, amount, "SALES");
        post("Rc ", day(5, 15), "BANK1", amount, customer);
        auto l = open("LINK");
        add(*l, {{"LINKGLSR", Value("Rc ")},
                 {"LINKGLVN", Value(no)},
                 {"LINKGLIS", Value(serial(128, 129))},
                 {"LINKEDGLSR", Value("S  ")},
                 {"LINKEDGLVN", Value(no)},
                 {"LINKEDGLIS", Value(serial(128, 128))},
                 {"LINKAMOUNT", Value(-amount)}});
        l->CLOSE();
    }
    DBFSERVER& rows() { return *dynamic_cast<DBFSERVER*>(list->OINTCRDR.object_value()); }
    ui::TBBROWSER& grid() { return *list->grid(); }
    std::string crdrno(int entry) {
        EXPECT_TRUE(rows().seek(Value(entry), false));
        return rt::rtrim(rt::string_or_empty(rows().get("CRDRNO"_sym)));
    }
};

// The program's main window as the per-user parameter sets reach it.
class INTTESTMAIN : public rt::Object {
    RT_CLASS(INTTESTMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
    Value STATUSMESSAGE(rt::Args) { return Value(); }
};

// The collection window over the same receipts, before any row exists.
class InterestWindow : public InterestList {
protected:
    void SetUp() override {
        InterestList::SetUp();
        rt::send(*list, "TBEXIT"_sym);
        list = nullptr;
        auto r = open("INTCRDR");
        for (r->go_top(); !r->eof(); r->skip(1)) {
            ASSERT_TRUE(r->RECLOCK(Value()));
            r->delete_record();
            r->COMMITANDUNLOCK();
        }
        r->CLOSE();
        set_global("STARTFY"_sym, Value::date(day(4, 1)));
        set_global("INTRATE"_sym, Value(18));
        INTTESTMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("INTTESTMAIN"_sym));
    }
    void TearDown() override {
        for (gui::WINDOW* w : gui::model().top_windows())
            if (dynamic_cast<INTCRDRBROWSER*>(w) || dynamic_cast<INTCRDRWIN*>(w)) rt::send(Value(w), "DESTROY"_sym);
        GOMAINWINDOW = Value();
        InterestList::TearDown();
    }
    INTCRDRBROWSER* open_list() {
        for (gui::WINDOW* w : gui::model().top_windows())
            if (auto* l = dynamic_cast<INTCRDRBROWSER*>(w)) return l;
        return nullptr;
    }
};

}  // namespace intcrdrlisttest

using namespace intcrdrlisttest;

const rt::Class& INTTESTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<INTTESTMAIN>("INTTESTMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &INTTESTMAIN::GETURFILETABLE)
                                    .method("STATUSMESSAGE", &INTTESTMAIN::STATUSMESSAGE)
                                    .build();
    return c;
}

TEST_F(InterestWindow, OkCollectsTheRowsAndOpensTheListForTheNoteSeries) {
    auto w = rt::ref_cast<INTCRDRWIN>(rt::create("INTCRDRWIN"_sym));
    ASSERT_TRUE(w);
    rt::send(*w, gui::msg::SHOW());
    auto value = [&](const char* m) {
        return rt::access(rt::access(Value(w.get()), rt::Symbol(m)), gui::msg::VALUE());
    };
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(w.get()), gui::msg::CAPTION())), "Interest Debit Note");
    EXPECT_EQ(value("ODCCONDUEAMT").number_value(), 100);
    EXPECT_EQ(value("ODCMINTRATE").number_value(), 18);
    EXPECT_EQ(value("ODCMDATEFROM").date_value(), day(4, 1));
    EXPECT_EQ(value("ODCMDATEUPTO").date_value(), day(6, 30));
    w->MVTSERIES = Value("Rc /");
    rt::assign(rt::access(Value(w.get()), "ODCMVHVTSERIES"_sym), gui::msg::VALUE(), Value("Dn "));
    rt::send(*w, "PBOK"_sym);
    EXPECT_FALSE(w->alive());
    INTCRDRBROWSER* l = open_list();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(rt::string_or_empty(l->VNTYPE), "Dn ");
    auto* rows = dynamic_cast<DBFSERVER*>(l->OINTCRDR.object_value());
    ASSERT_NE(rows, nullptr);
    int n = 0;
    for (rows->go_top(); !rows->eof(); rows->skip(1)) ++n;
    EXPECT_EQ(n, 2);
    // The choices are kept for the user: a new window starts from them.
    rt::send(Value(l), "DESTROY"_sym);
    auto again = rt::ref_cast<INTCRDRWIN>(rt::create("INTCRDRWIN"_sym));
    EXPECT_EQ(rt::string_or_empty(again->MVTSERIES), "Rc /");
    EXPECT_EQ(rt::string_or_empty(again->MVTTYPE), "Dn ");
    rt::send(*again, "DESTROY"_sym);
}

TEST_F(InterestList, OkMakesTheTickedRowsNotesAndMarksTheRest) {
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(list.get()), gui::msg::CAPTION())),
              "Interest Debit Calculation List");
    const auto cols = grid().open_columns();
    ASSERT_EQ(cols.size(), 17u);
    EXPECT_EQ(ui::CAPTIONASTEXT(*cols[0]), "Entry No");
    EXPECT_EQ(ui::CAPTIONASTEXT(*cols[16]), "Cr/Dr No ");
    int editable = 0;
    for (auto* c : cols) editable += c->editable;
    EXPECT_EQ(editable, 3);
    EXPECT_EQ(grid().color_conditions->items.size(), 2u);
    EXPECT_TRUE(rt::is_true(rt::send(Value(list.get()), "TBTOOLBARISACTIVE"_sym, {Value("PBOK"_sym)})));

    // The first row ticked; OK.
    ASSERT_TRUE(rows().seek(Value(1), false));
    ASSERT_TRUE(rows().RECLOCK(Value()));
    rows().put("CREATE"_sym, Value(true));
    rows().COMMITANDUNLOCK();
    rt::send(*list, "PBOK"_sym);
    EXPECT_EQ(crdrno(1), "Dn 000001");
    EXPECT_EQ(crdrno(2), "_NO_INT");
    EXPECT_DOUBLE_EQ(balance("INTREST"), 147.95);  // 10000 x 30 days at 18 per cent
    EXPECT_DOUBLE_EQ(balance("C01"), -147.95);
    EXPECT_EQ(ledger_faults(), "");

    // The note's row is neither edited nor removed; the other row goes.
    ASSERT_TRUE(rows().seek(Value(1), false));
    EXPECT_FALSE(accounts::interest::may_edit(rows(), "INTRATE"_sym));
    rt::send(*list, "TBREMOVE"_sym);
    EXPECT_EQ(crdrno(1), "Dn 000001");
    ASSERT_TRUE(rows().seek(Value(2), false));
    rt::send(*list, "TBREMOVE"_sym);
    EXPECT_FALSE(rows().seek(Value(2), false));
}
