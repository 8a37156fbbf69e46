// The second edition's document lists opened on a document: the invoice
// list on a series and number or on a day's first invoice (its order kept),
// its search column, its place by a calling window, the kinds this edition
// has no list for, and the two-character numbers.
#include "trade/windows/docopener.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/transform.h"
#include "tables/kit/byname.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "trade/windows/testkit.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"

namespace docopener_test {

using namespace tradewintest;

// The sales invoice list over the invoice headers in number order, as the
// opener finds it by name, for as long as the program has none of its own.
class InvoiceList : public ui::TBTABLE {
    RT_CLASS(InvoiceList)
public:
    // Holds the list that was built last, because the opener only returns TRUE and gives the test
    // no other way to reach the window it made.
    static Value& last() {
        static Value v;
        return v;
    }
    // Puts the arguments into the shape the base class takes. The resize to four makes sure places
    // 2 and 3 exist, they then receive the server and the order, and the five empty and three
    // false values bring the total to twelve.
    Value POSTINIT(rt::Args a) override {
        last() = Value(this);
        std::vector<Value> args(a.begin(), a.end());
        args.resize(4);
        args[3] = Value(rt::Array{Value(true), Value(false), Value(), Value("SH_NO")});
        // The headers are opened in SH_NO order, which the test that steps back one record relies
        // on.
        Value server(tables::open_table("C_SIHDR"_sym, {Value(), Value(), Value(), Value(), Value("SH_NO")}));
        static constexpr ui::ColumnDecl kColumns[] = {{"Sr", &names::C_SIHDR::Fld::SHSSR, 2, 0},
                                                      {"Invoice No.", &names::C_SIHDR::Fld::SHINVNO, 8, 0}};
        // The columns are set only when the window has a grid, and before the base POSTINIT runs.
        if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, kColumns);
        args[2] = server;
        for (int i = 0; i < 5; ++i) args.push_back(Value());
        for (int i = 0; i < 3; ++i) args.push_back(Value(false));
        return ui::TBTABLE::POSTINIT(rt::Args(args));
    }
};

// The name given here is the one the opener looks the class up by. The static inside the function
// registers it once, on the first call.
const rt::Class& InvoiceList::static_class() {
    static const rt::Class& c = rt::ClassDef<InvoiceList>("QZSALESINVOICEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .method("POSTINIT", &InvoiceList::POSTINIT)
                                    .build();
    return c;
}

class DocumentOpener : public TradeWindowFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TradeWindowFixture::SetUp();
        if (!rt::is_class("QZSALESINVOICEBROWSER"_sym)) InvoiceList::static_class();
        auto headers = open("C_SIHDR", Value(2));
        // Number 45 occurs in both series, so the number alone cannot tell A45 from B45. No
        // invoice falls on the 2nd, 4th or 5th, which leaves days with nothing to match exactly.
        struct Row3 {
            const char* series;
            int number;
            int day;
        } rows[] = {{"A", 44, 1}, {"A", 45, 3}, {"B", 45, 3}, {"A", 46, 6}};
        for (const Row3& r : rows)
            add(*headers, {{"SHSSR", Value(r.series)}, {"SHINVNO", Value(r.number)}, {"SHDATE", date(2024, 5, r.day)}});
        headers->CLOSE();
        // Cleared for each test, so that a kind which opens nothing leaves a value that is not an
        // object.
        InvoiceList::last() = Value();
    }
    // The list goes before the base fixture is taken down, while what it was built on is still
    // there.
    void TearDown() override {
        if (InvoiceList::last().is_object()) rt::send(InvoiceList::last(), gui::msg::DESTROY());
        InvoiceList::last() = Value();
        TradeWindowFixture::TearDown();
    }
    // Fills the arguments a test leaves out with empty values, up to the eleven the opener takes.
    // If nothing is opened, the result is whatever last() held before the call.
    static Value open_list(std::vector<Value> a) {
        a.resize(11);
        EXPECT_TRUE(rt::is_true(trade_windows::OPENQXBROWSER(rt::Args(a))));
        return InvoiceList::last();
    }
    // The list's current invoice as series + number.
    static std::string at(const Value& list) {
        // The number is turned into text with padding, so it is trimmed before it is joined:
        // series B and 45 give "B45".
        auto* t = dynamic_cast<ui::TBTABLE*>(list.object_value());
        const Value s = t->server();
        return rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value("SHSSR")})) +
               rt::alltrim(rt::str(rt::send(s, dbf::msg::FIELDGET(), {Value("SHINVNO")})));
    }
};

}  // namespace docopener_test

using namespace docopener_test;

TEST_F(DocumentOpener, InvoiceListOnItsSeriesAndNumberOrOnTheDay) {
    // A45 has the same number, so ending on B45 shows that the series is part of the search.
    const Value list = open_list({GOMAINWINDOW, Value("S"), Value("B"), Value(45)});
    ASSERT_TRUE(list.is_object());
    auto* t = dynamic_cast<ui::TBTABLE*>(list.object_value());
    EXPECT_EQ(at(list), "B45");
    EXPECT_FALSE(t->TBDIRECTADDFLAG);
    EXPECT_TRUE(rt::is_true(rt::send(list, gui::msg::ISVISIBLE())));
    rt::send(list, gui::msg::DESTROY());

    // A number given as text is padded too.
    EXPECT_EQ(at(open_list({GOMAINWINDOW, Value("S"), Value("A"), Value("44")})), "A44");
    rt::send(InvoiceList::last(), gui::msg::DESTROY());

    // No series: the first invoice of the day or after it; the list keeps
    // its number order.
    const Value by_day = open_list({GOMAINWINDOW, Value("S"), Value(""), Value(0), Value(""), date(2024, 5, 4)});
    EXPECT_EQ(at(by_day), "A46");
    const Value s = dynamic_cast<ui::TBTABLE*>(by_day.object_value())->server();
    // One record back from A46 is A45, its neighbour by series and number, so the search by date
    // has not changed the order of the list.
    rt::send(s, dbf::msg::SKIP(), {Value(-1)});
    EXPECT_EQ(at(by_day), "A45");
}

TEST_F(DocumentOpener, ProductSearchColumnAndPlacingByTheCallingWindow) {
    // Only PDCD and the two values are passed. The second column, PDNAME, is chosen by the opener
    // to go with PDCD, and the last argument becomes its value.
    const Value list = open_list({GOMAINWINDOW, Value("S"), Value("A"), Value(46), Value(), Value(), Value("PDCD"_sym),
                                  Value("P1"), Value(true), Value(), Value("PARACET")});
    auto* t = dynamic_cast<ui::TBTABLE*>(list.object_value());
    auto* column = dynamic_cast<ui::SEARCHCOLUMN*>(t->ODTLSEARCHCOLUMN.object_value());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(rt::string_or_name(column->SYMCOLUMN), "PDCD");
    EXPECT_EQ(rt::string_or_empty(column->UVALUE), "P1");
    EXPECT_TRUE(rt::is_true(column->LEXACT));
    EXPECT_EQ(rt::string_or_name(column->OPTSYMCOLUMN), "PDNAME");
    EXPECT_EQ(rt::string_or_empty(column->OPTUVALUE), "PARACET");

    // Placed by a calling window: at its origin, as wide as the wider of
    // the two, half its height but never below 250.
    auto* by = dynamic_cast<ui::TBTABLE*>(list.object_value());
    // A caller of 900 by 700 gives a list 900 wide and 700 / 2 = 350 high.
    rt::assign(list, gui::msg::SIZE(), gui::make_dimension({900, 700}));
    rt::assign(list, gui::msg::ORIGIN(), gui::make_point({40, 30}));
    const Value placed =
        open_list({GOMAINWINDOW, Value("S"), Value("A"), Value(44), Value(), Value(), Value(), Value(), Value(), list});
    auto* p = dynamic_cast<ui::TBTABLE*>(placed.object_value());
    // The opener builds a new window for the second call instead of moving the first one.
    ASSERT_NE(p, by);
    EXPECT_EQ(p->origin().x, by->origin().x);
    EXPECT_EQ(p->origin().y, by->origin().y);
    EXPECT_EQ(p->size().width, 900);
    EXPECT_EQ(p->size().height, 350);
    // Half of 300 is 150, which is under the limit, so the height becomes 250. The width is only
    // checked to be at least 100, as the list's own width may be the larger.
    rt::assign(list, gui::msg::SIZE(), gui::make_dimension({100, 300}));
    rt::send(placed, gui::msg::DESTROY());
    const Value small =
        open_list({GOMAINWINDOW, Value("S"), Value("A"), Value(44), Value(), Value(), Value(), Value(), Value(), list});
    auto* q = dynamic_cast<ui::TBTABLE*>(small.object_value());
    EXPECT_GE(q->size().width, 100);
    EXPECT_EQ(q->size().height, 250);
    rt::send(list, gui::msg::DESTROY());
}

TEST_F(DocumentOpener, KindsWithoutAListSaySo) {
    robot->answer_box(Match::cls("TBINFOBOX").text("You cannot Access this entry from here."), "&Ok");
    robot->answer_box(Match::cls("TBINFOBOX").text("The list of these documents is not available in this version"),
                      "&Ok");
    // The call inside open_list still expects TRUE: a kind without a list is reported in a box,
    // not through the result.
    open_list({GOMAINWINDOW, Value("X"), Value("A"), Value(1)});
    // The purchase challans have no list in this edition yet.
    if (!rt::is_class("PURCHASECHALLANBROWSER"_sym)) open_list({GOMAINWINDOW, Value("K"), Value("A"), Value(1)});
    EXPECT_FALSE(InvoiceList::last().is_object());
}

TEST(DocumentNumbers, TwoCharacterNumbers) {
    // Builds the stored form from the two halves, each from 0 to 127, by setting the top bit of
    // both characters.
    auto two = [](int high, int low) {
        return std::string{static_cast<char>(128 + high), static_cast<char>(128 + low)};
    };
    EXPECT_EQ(trade_windows::DECBY128(""), 0);
    // 1 x 128 + 5 = 133.
    EXPECT_EQ(trade_windows::DECBY128(two(1, 5)), 133);
    // The largest pair: 127 x 128 + 127 = 16383, the same figure that a text of three or more
    // characters gives.
    EXPECT_EQ(trade_windows::DECBY128(two(127, 127)), 16383);
    // A single character counts as the low half, so 135 - 128 = 7.
    EXPECT_EQ(trade_windows::DECBY128(std::string(1, static_cast<char>(128 + 7))), 7);
    EXPECT_EQ(trade_windows::DECBY128("abc"), 16383);
}

// The first edition's opener, with the sales invoice list (kind "S")
// standing in as above under the first edition's name of that list.
namespace docopener_test {

// POSTINIT and last() come from InvoiceList, so the lists of both editions are read back through
// the same value.
class KnInvoiceList : public InvoiceList {
    RT_CLASS(KnInvoiceList)
public:
    // Static, so that the count can be read without a list object and after the list is destroyed.
    static int& views() {
        static int n = 0;
        return n;
    }
    Value TBVIEW(rt::Args) {
        ++views();
        return Value(true);
    }
};

const rt::Class& KnInvoiceList::static_class() {
    // The registered parent is TBTABLE although the C++ base is InvoiceList, so POSTINIT has to be
    // named here again to be found.
    static const rt::Class& c = rt::ClassDef<KnInvoiceList>("DISTRIBUTIONBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .method("POSTINIT", &KnInvoiceList::POSTINIT)
                                    .method("TBVIEW", &KnInvoiceList::TBVIEW)
                                    .build();
    return c;
}

class KnDocumentOpener : public DocumentOpener {
protected:
    void SetUp() override {
        DocumentOpener::SetUp();
        if (!rt::is_class("DISTRIBUTIONBROWSER"_sym)) KnInvoiceList::static_class();
        // The count lives on between tests and has to start from zero in each.
        KnInvoiceList::views() = 0;
    }
    static Value open_kn(std::vector<Value> a) {
        a.resize(8);
        EXPECT_TRUE(rt::is_true(trade_windows::OPENKNBROWSER(rt::Args(a))));
        return InvoiceList::last();
    }
};

}  // namespace docopener_test

TEST_F(KnDocumentOpener, TheListOfTheKindOnItsDocumentShownByItsCallerOrViewedFromTheMainWindow) {
    // Called from a window: sought, given the search column, placed by the
    // window and shown.
    rt::Ref<rt::Object> caller = rt::create("TBDATAWINDOW"_sym, {GOMAINWINDOW});
    // With this size and origin the list is expected at x 20 and with a height of 600 / 2 = 300.
    rt::assign(Value(caller), gui::msg::SIZE(), gui::make_dimension({700, 600}));
    rt::assign(Value(caller), gui::msg::ORIGIN(), gui::make_point({20, 10}));
    const Value list = open_kn({GOMAINWINDOW, Value("S"), Value(45), Value(caller), Value("STPDCODE"), Value(),
                                Value(true), Value("B")});
    ASSERT_TRUE(list.is_object());
    auto* t = dynamic_cast<ui::TBTABLE*>(list.object_value());
    EXPECT_EQ(at(list), "B45");
    EXPECT_TRUE(rt::is_true(rt::send(list, gui::msg::ISVISIBLE())));
    // No view was asked for, so the list was shown as a list.
    EXPECT_EQ(KnInvoiceList::views(), 0);
    auto* column = dynamic_cast<ui::SEARCHCOLUMN*>(t->ODTLSEARCHCOLUMN.object_value());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(rt::string_or_name(column->SYMCOLUMN), "STPDCODE");
    EXPECT_EQ(t->origin().x, 20);
    EXPECT_EQ(t->size().height, 300);
    rt::send(list, gui::msg::DESTROY());

    // Without a calling window the main window calls: the document's view.
    const Value viewed = open_kn({GOMAINWINDOW, Value("s"), Value("44"), Value(), Value(), Value(), Value(), Value("A")});
    EXPECT_EQ(at(viewed), "A44");
    EXPECT_EQ(KnInvoiceList::views(), 1);
    rt::send(viewed, gui::msg::DESTROY());

    // The ZUD principal's lists take neither search column nor place.
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    const Value zud = open_kn({GOMAINWINDOW, Value("d"), Value(46), Value(caller), Value("STPDCODE"), Value(),
                               Value(true), Value("A")});
    EXPECT_FALSE(dynamic_cast<ui::TBTABLE*>(zud.object_value())->ODTLSEARCHCOLUMN.is_object());
    rt::send(zud, gui::msg::DESTROY());
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(false));
    rt::send(Value(caller), gui::msg::DESTROY());
}

TEST_F(KnDocumentOpener, KindsWithoutAListAndListsThisProgramLacksSaySo) {
    struct Case {
        const char* kind;
        const char* third_invoice;  // PKINVNAME
        const char* said;
    } cases[] = {
        {"X", "", "You cannot Access this entry from here."},
        {"", "", "You cannot Access this entry from here."},
        // The third invoice kind only while it has a name.
        {"a", "", "You cannot Access this entry from here."},
        {"a", "Cash Memo", "The list of these documents is not available in this version"},
        {"K", "", "The list of these documents is not available in this version"},
        {"PD", "", "The list of these documents is not available in this version"},
    };
    for (const Case& c : cases) {
        // Set anew in each round, because the name decides the answer for kind "a": with no name
        // the kind is refused, with "Cash Memo" it is known and only its list is lacking.
        rt::assign(GOSYSCONST, "PKINVNAME"_sym, Value(c.third_invoice));
        // Where the program has its own list of this kind, that list would open and the expected
        // box would not come, so the case is passed over.
        if (std::string(c.kind) == "K" && rt::is_class("PKHDRBROWSER"_sym)) continue;
        if (std::string(c.kind) == "PD" && rt::is_class("PRODUCTBROWSER"_sym)) continue;
        robot->answer_box(Match::cls("TBINFOBOX").text(c.said), "&Ok");
        open_kn({GOMAINWINDOW, Value(c.kind), Value(1), Value(), Value(), Value(), Value(), Value("A")});
        EXPECT_FALSE(InvoiceList::last().is_object()) << c.kind;
    }
}
