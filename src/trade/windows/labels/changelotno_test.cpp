// The "Change Bar Code" window on the robot: a product without a bar code of
// its own changes one batch and its stock lines, a product with one changes
// with all its batches after the question, a number another product's batch
// carries is refused, and Esc closes the window (Alt or Ctrl with it does not).
#include "trade/windows/labels/changelotno.h"

#include <set>

#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "tables/kit/values.h"
#include "trade/labels/lotnumbers_testkit.h"
#include "trade/windows/testkit.h"
#include "ui/picklists/register.h"

using namespace tradewintest;

namespace changelotno_test {

class ChangeLotNo : public TradeWindowFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TradeWindowFixture::SetUp();
        ui::register_picklist_classes();
        auto products = open("PRODUCT");
        auto stock = make_server("C_STOCK", Value(2), Value("ST_PB"));
        lottest::company(*products, *batches, *stock);
        products->CLOSE();
        stock->CLOSE();
        make_server("C_SCHMST", Value(2))->CLOSE();  // the batch list reads the schemes
        batches->CLOSE();
        taxes->CLOSE();
    }
    // LOTNO of every row of a class whose code and batch columns match.
    std::multiset<double> lots(const char* cls, const char* code_field, const char* code, const char* batch_field,
                               const char* batch) {
        auto t = open(cls);
        std::multiset<double> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            if (tables::trimmed(*t, rt::Symbol(code_field)) == code &&
                (!batch_field || tables::trimmed(*t, rt::Symbol(batch_field)) == batch))
                out.insert(tables::num(t->get("LOTNO"_sym)));
        t->CLOSE();
        return out;
    }
    static std::string text(Dialog& d, const char* name) { return rt::string_or_text(d.peek(name)); }
    // Types into a lookup; when its list opens on the typing, the row the
    // list found is taken with Enter.
    void pick(Dialog& d, rt::Object& w, const char* name, const char* typed) {
        d.set(name, typed);
        robot->run_until_idle();
        const Value list = rt::access(ui::control(w, rt::Symbol(std::string("ODC") + name)), "TBTABLE"_sym);
        auto* table = list.is_object() ? dynamic_cast<gui::WINDOW*>(list.object_value()) : nullptr;
        if (table && table->visible()) {
            robot->driver(*table).type("\r");
        } else {
            d.type("\t");
        }
        robot->run_until_idle();
    }
};

}  // namespace changelotno_test

using namespace changelotno_test;

TEST_F(ChangeLotNo, OneBatchThenAProductWithAllItsBatches) {
    set_sys("BHPRMPT"_sym, Value("Batch No."));
    auto w = make<CHANGELOTNOWINDOW>("CHANGELOTNOWINDOW", {GOMAINWINDOW});
    rt::send(*w, "SHOW"_sym);
    robot->run_until_idle();
    EXPECT_EQ(w->caption(), "Change Bar Code");
    robot->answer_box(Match::cls("TBERRORBOX").text("Empty Batch No."), "&Ok");
    robot->answer_box(Match::cls("TBERRORBOX").text("Bar Code Already Exist"), "&Ok");
    robot->answer_box(Match::cls("TBYESNOBOX").text("Changes Bar Code of All Batches"), "&Yes");
    Dialog d = robot->driver(*w);

    // P1 has no bar code of its own: its batch B 2 alone.
    pick(d, *w, "MPDNAME", "PARACIP 500");
    EXPECT_EQ(rt::alltrim(text(d, "MPDCD")), "P1");
    EXPECT_EQ(d.focus_name(), "MBHNO");
    d.set("MNEWLOTNO", "88001");
    d.click("PBCHANGE");  // no batch chosen
    EXPECT_EQ(d.focus_name(), "MBHNO");
    pick(d, *w, "MBHNO", "B 2");
    EXPECT_EQ(text(d, "MOLDLOTNO"), "        1000002");
    d.set("MNEWLOTNO", "88001");
    d.click("PBCHANGE");
    robot->run_until_idle();
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "P1", "BHNO", "B 2"), std::multiset<double>{88001});
    EXPECT_EQ(lots("C_STOCK", "PDCD", "P1", "BHNO", "B 2"), (std::multiset<double>{88001, 88001}));
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "P1", "BHNO", "B1"), std::multiset<double>{1000001});
    EXPECT_EQ(lots("PRODUCT", "PDCODE", "P1", nullptr, nullptr), std::multiset<double>{0});
    // The window is cleared for the next change.
    EXPECT_EQ(rt::alltrim(text(d, "MPDCD")), "");
    EXPECT_EQ(rt::alltrim(text(d, "MNEWLOTNO")), "");
    EXPECT_EQ(d.focus_name(), "MPDNAME");

    // AB 2 carries 500: its number shown, the focus on the new number.
    pick(d, *w, "MPDNAME", "CROCIN  ADV");
    EXPECT_EQ(rt::alltrim(text(d, "MOLDLOTNO")), "500");
    EXPECT_EQ(d.focus_name(), "MNEWLOTNO");
    d.set("MNEWLOTNO", "4711");  // D4's batch has it
    d.click("PBCHANGE");
    robot->run_until_idle();
    EXPECT_EQ(lots("PRODUCT", "PDCODE", "AB 2", nullptr, nullptr), std::multiset<double>{500});
    d.set("MNEWLOTNO", "9100");
    d.click("PBCHANGE");
    robot->run_until_idle();
    EXPECT_EQ(lots("PRODUCT", "PDCODE", "AB 2", nullptr, nullptr), std::multiset<double>{9100});
    EXPECT_EQ(lots("BATCH", "BHPDCODE", "AB 2", nullptr, nullptr), (std::multiset<double>{9100, 9100, 9100}));
    EXPECT_EQ(lots("C_STOCK", "PDCD", "AB 2", nullptr, nullptr),
              (std::multiset<double>{9100, 9100, 9100, 9100, 9100, 9100}));

    // Esc with Ctrl or Alt held leaves it open; Esc alone closes it.
    d.key(gui::VK_ESCAPE, gui::test::kCtrl);
    robot->run_until_idle();
    EXPECT_TRUE(w->alive());
    d.key(gui::VK_ESCAPE, gui::test::kAlt);
    robot->run_until_idle();
    EXPECT_TRUE(w->alive());
    d.key(gui::VK_ESCAPE);
    robot->run_until_idle();
    EXPECT_FALSE(w->alive());
}
