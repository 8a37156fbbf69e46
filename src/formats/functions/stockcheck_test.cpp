// The stock check of an item line against a distributor's stock: product
// codes shorter than their field, a batch number with an inner blank, an
// expired batch, a batch without stock and a product whose code begins
// with another's. Each answer and each message is the one worked out by
// hand from the line's quantities and the stock figures below. The owner
// windows and the location transfer dialog are small stand-ins that give
// what the check asks of them (the entry windows and the dialog are built
// elsewhere); a second process holds and posts the stock while the check
// reads it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "formats/functions/stockfunctions.h"
#include "formats/register.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "tables/kit/batchkey.h"
#include "tables/testkit.h"

using rt::Value;

namespace stockcheck_test {

using namespace tablestest;

// ---- The windows the check talks to

// An entry window: append mode, the allocation list, the short items.
class TESTENTRYWIN : public rt::Object {
    RT_CLASS(TESTENTRYWIN)
public:
    Value AUTOBHARRAY;
    Value APPENDMODE{true};
    std::vector<double> shorts;
    Value ISAPPENDMODE(rt::Args) { return APPENDMODE; }
    Value SHORTITEMS(rt::Args a) {
        shorts.push_back(a[0].number_value());
        return Value();
    }
};
class STOCKWINDOW : public TESTENTRYWIN {
    RT_CLASS(STOCKWINDOW)
};
class PACKINGWINDOW : public TESTENTRYWIN {
    RT_CLASS(PACKINGWINDOW)
};

// What the transfer dialog is given and does when shown.
struct TransferScript {
    int rows = 1;  // rows of stock in other locations
    double now_at_location = 0;
    bool cancel = false;
    bool raise = false;
    std::function<void()> on_show;  // the stock it moves
    std::vector<std::string> log;
    Value params, wanted;
};
TransferScript& script() {
    static TransferScript s;
    return s;
}

class TESTROWS : public rt::Object {
    RT_CLASS(TESTROWS)
public:
    Value RECCOUNT() { return Value(int64_t{script().rows}); }
};

class STOCKTRANSFERWIN : public rt::Object {
    RT_CLASS(STOCKTRANSFERWIN)
public:
    Value TRNQTY, MPDCURQTY, LCANCEL{false}, OARRSERVER;
    Value INIT(rt::Args a) {
        script().log.push_back(a[0].is_object() ? "INIT by the main window" : "INIT");
        script().params = a[3];
        OARRSERVER = Value(rt::create("TESTROWS"_sym));
        return Value(this);
    }
    Value SHOW(rt::Args) {
        script().log.push_back("SHOW");
        script().wanted = TRNQTY;
        if (script().raise) throw rt::Error::make(rt::EG_ARG, "SHOW", "the dialog broke");
        if (script().on_show) script().on_show();
        MPDCURQTY = Value(script().now_at_location);
        LCANCEL = Value(script().cancel);
        return Value();
    }
    Value DESTROY(rt::Args) {
        script().log.push_back("DESTROY");
        return Value();
    }
};

const rt::Class& TESTENTRYWIN::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTENTRYWIN>("TESTENTRYWIN")
                                    .creatable()
                                    .ivar("AUTOBHARRAY", &TESTENTRYWIN::AUTOBHARRAY)
                                    .method("ISAPPENDMODE", &TESTENTRYWIN::ISAPPENDMODE)
                                    .method("SHORTITEMS", &TESTENTRYWIN::SHORTITEMS)
                                    .build();
    return c;
}
const rt::Class& STOCKWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<STOCKWINDOW>("STOCKWINDOW", TESTENTRYWIN::static_class()).creatable().build();
    return c;
}
const rt::Class& PACKINGWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PACKINGWINDOW>("PACKINGWINDOW", TESTENTRYWIN::static_class()).creatable().build();
    return c;
}
const rt::Class& TESTROWS::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTROWS>("TESTROWS").creatable().access("RECCOUNT", &TESTROWS::RECCOUNT).build();
    return c;
}
const rt::Class& STOCKTRANSFERWIN::static_class() {
    using W = STOCKTRANSFERWIN;
    static const rt::Class& c = rt::ClassDef<W>("STOCKTRANSFERWIN")
                                    .creatable()
                                    .ivar("TRNQTY", &W::TRNQTY)
                                    .ivar("MPDCURQTY", &W::MPDCURQTY)
                                    .ivar("LCANCEL", &W::LCANCEL)
                                    .ivar("OARRSERVER", &W::OARRSERVER)
                                    .method("INIT", &W::INIT)
                                    .method("SHOW", &W::SHOW)
                                    .method("DESTROY", &W::DESTROY)
                                    .build();
    return c;
}

// ---- One line of an entry window

struct Line {
    Value owner;
    std::string kind = "C";
    bool report_short = false;
    std::string letter = "S";
    Value batch{"B1"};
    Value prev_batch{""};
    double c = 0, f = 0, r = 0, pc = 0, pf = 0, pr = 0;
    double price_qty = 0;
    Value order_key{""}, prev_order_key{""}, doc_no{int64_t{0}};
    bool warn = false;
    Value location;  // NIL: "01"
    std::string code = "P1";
    // Given back by reference.
    Value amount{int64_t{-1}}, rate{int64_t{-1}}, v6{int64_t{99}}, v7{int64_t{99}};
};

class StockCheck : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> products, batches, orders;
    // The dialog the formats windows install, a stand-in here.
    formats::transfer_dialog kept_dialog = nullptr;
    // The windows' answer to which stock window an owner is, a stand-in
    // over the test's windows here.
    formats::stock_owner_kind kept_kind = nullptr;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        for (auto cls : {TESTENTRYWIN::static_class, STOCKWINDOW::static_class, PACKINGWINDOW::static_class,
                         TESTROWS::static_class, STOCKTRANSFERWIN::static_class})
            cls();
        kept_dialog = formats::set_transfer_dialog([](const rt::Array& params) {
            return rt::try_create("STOCKTRANSFERWIN"_sym, {GOMAINWINDOW, Value(), Value(), Value(params)});
        });
        kept_kind = formats::set_stock_owner_kind([](const Value& owner) {
            const rt::Object& o = *owner.object_value();
            return rt::is_instance_of(o, "PACKINGWINDOW"_sym) ? formats::StockOwner::packing
                   : rt::is_instance_of(o, "STOCKWINDOW"_sym) ? formats::StockOwner::stock
                                                              : formats::StockOwner::other;
        });
        script() = TransferScript();
        global->CURRENTDATE = date(2024, 6, 15);
        set_sys("STOCKCTRL"_sym, Value("1"));
        set_sys("STFALLOW"_sym, Value(false));
        set_sys("STOCKBYBATCH"_sym, Value(true));
        set_sys("USEEXPIRY"_sym, Value(true));
        set_sys("STOCKBASIS"_sym, Value(1));  // batches used by expiry date
        set_sys("AUTOBATCHSEL"_sym, Value(false));
        set_sys("MULTIGODOWN"_sym, Value(false));
        set_sys("SHOWHOLDMSG"_sym, Value(false));
        set_sys("BOTHSTKCTRL"_sym, Value(0));
        set_sys("BTNAME"_sym, Value("Batch No. "));
        set_sys("DEFAULTSSR"_sym, Value("A"));
        for (const char* t : {"PRODUCT", "BATCH", "STOCK", "STKLOC", "PORDER"}) check(t);

        products = open("PRODUCT", Value(true), Value("PD_CD"));
        product("P1", 45, 4);
        product("P10", 50, 0);
        batches = open("BATCH", Value(true), Value("BH_PB"));
        batch("P1", "B1", 10, 2, date(2025, 3, 31), 12.5);
        batch("P1", "B2", 5, 0, date(2024, 6, 15), 11);  // expires on the working date
        batch("P1", "B3", 0, 0, date(2026, 1, 31), 13);
        batch("P1", "B 4", 30, 2, Value::empty_date(), 12);
        batch("P10", "X1", 50, 0, date(2025, 1, 31), 20);
        orders = open("PORDER", Value(true), Value("PO_IN"));
    }
    void TearDown() override {
        for (auto t : {products, batches, orders})
            if (t) t->CLOSE();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        formats::set_transfer_dialog(kept_dialog);
        formats::set_stock_owner_kind(kept_kind);
        TablesFixture::TearDown();
    }

    void product(const char* code, double qty, double free, double case_lot = 0, double minimum = 0) {
        add(*products, {{"PDCODE", Value(code)},
                        {"PDNAME", Value(std::string("PRODUCT ") + code)},
                        {"PDCURQTY", Value(qty)},
                        {"PDCURFRQTY", Value(free)},
                        {"PDCASELOT", Value(case_lot)},
                        {"PDMINSTOCK", Value(minimum)}});
    }
    void batch(const char* code, const char* no, double qty, double free, const Value& expiry, double price) {
        add(*batches, {{"BHPDCODE", Value(code)},
                       {"BHNO", Value(no)},
                       {"BHCURQTY", Value(qty)},
                       {"BHCURFRQTY", Value(free)},
                       {"BHEXPIRY", expiry},
                       {"BHSPRICE", Value(price)},
                       {"BHMRP", Value(price + 5)},
                       {"BHBOXSIZE", Value(10)}});
    }
    // Changes fields of a batch row.
    void set_batch(const char* code, const char* no, const Row& row) {
        ASSERT_TRUE(batches->seek(Value(tables::batch_key(rt::padr(code, 12), Value(no))), false)) << no;
        edit(*batches, row);
    }
    void set_product(const char* code, const Row& row) {
        ASSERT_TRUE(products->seek(Value(code), false));
        edit(*products, row);
    }
    void location_row(const char* loc, const char* no, double qty, const Value& expiry = Value::empty_date()) {
        auto t = open("STKLOC");
        add(*t, {{"LCLOCCODE", Value(loc)},
                 {"LCPDCODE", Value("P1")},
                 {"LCBHNO", Value(no)},
                 {"CURQTY", Value(qty)},
                 {"LCBHMRP", Value(17.5)},
                 {"LCBBOXSIZE", Value(10)},
                 {"LCBHEXPIRY", expiry}});
        t->CLOSE();
    }

    // The line checked through the function registered by name, with its
    // by-reference arguments given back.
    bool check_line(Line& l) {
        std::vector<Value> v{l.owner,
                             Value(l.kind),
                             Value(l.report_short),
                             l.amount,
                             l.rate,
                             l.v6,
                             l.v7,
                             Value(l.letter),
                             Value("S"),
                             Value(l.code),
                             l.batch,
                             l.prev_batch,
                             Value(l.c),
                             Value(l.f),
                             Value(l.r),
                             Value(l.pc),
                             Value(l.pf),
                             Value(l.pr),
                             Value(l.price_qty),
                             l.order_key,
                             l.prev_order_key,
                             l.doc_no,
                             Value(products),
                             Value(batches),
                             Value(orders),
                             Value(l.warn),
                             l.location,
                             Value()};
        Value result;
        {
            rt::ByRefCall call(v, {3, 4, 5, 6, 10});
            result = rt::call_function("VALIDQTY"_sym, call.args());
        }
        l.amount = v[3];
        l.rate = v[4];
        l.v6 = v[5];
        l.v7 = v[6];
        l.batch = v[10];
        EXPECT_TRUE(result.is_logical());
        return rt::is_true(result);
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.kind + ":" + s.caption + ":" + s.text);
        return out;
    }
    std::string batch_here() { return rt::rtrim(text(*batches, "BHNO")); }
    static std::string order_of(DBFSERVER& t) { return rt::upper(t.area()->order_name(t.area()->order())); }
    std::string batch_order() { return order_of(*batches); }
    // A value of a list row: numbers without trailing zeros.
    static std::string cell(const Value& v) {
        if (!v.is_number()) return shown(v);
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v.number_value());
        return buf;
    }
    static std::vector<std::string> rows_of(const Value& list) {
        std::vector<std::string> out;
        if (!list.is_array()) return out;
        for (const Value& r : list.array_value()) {
            std::string s;
            for (const Value& e : r.array_value()) s += (s.empty() ? "" : "|") + cell(e);
            out.push_back(s);
        }
        return out;
    }
    Value entry_window(const char* cls) { return Value(rt::create(rt::Symbol(cls))); }
    TESTENTRYWIN& win(const Value& w) { return static_cast<TESTENTRYWIN&>(*w.object_value()); }
};

const std::string kShortB1 =
    "error:Error:Not enough Stock, Only 10 Units of this Batch No. Product Stock is 45 Units.\r\n";

// No stock control, or stock checks off: the line stands before any table
// is looked at (no batch table is even given here).
TEST_F(StockCheck, WithoutStockControlTheLineStandsUnchecked) {
    for (const auto& [control, allow] : {std::pair{"3", false}, {"4", false}, {"1", true}}) {
        set_sys("STOCKCTRL"_sym, Value(control));
        set_sys("STFALLOW"_sym, Value(allow));
        std::vector<Value> v(28);
        v[1] = Value("C");
        v[9] = Value("P1");
        v[12] = Value(500);
        EXPECT_TRUE(rt::is_true(rt::call_function("VALIDQTY"_sym, rt::Args(v)))) << control;
    }
    EXPECT_TRUE(ui.shown.empty());
}

// The quantity asked of the batch and of the product, with the messages of
// a shortage: a new batch counts every quantity, an edit on the same batch
// only what it adds (the first other kind by its whole part).
TEST_F(StockCheck, BatchAndProductShortagesWithTheirMessages) {
    struct Case {
        const char* what;
        const char* control;
        bool by_batch;
        Line line;
        bool stands;
        std::string box;
    };
    auto line = [](std::initializer_list<double> q, const char* batch, const char* prev, const char* kind = "C") {
        Line l;
        std::vector<double> n(q);
        n.resize(6);
        l.c = n[0], l.f = n[1], l.r = n[2], l.pc = n[3], l.pf = n[4], l.pr = n[5];
        l.batch = Value(batch);
        l.prev_batch = Value(prev);
        l.kind = kind;
        return l;
    };
    const std::vector<Case> cases = {
        {"a new line within the batch", "1", true, line({8, 2}, "B1", ""), true, ""},
        {"a new line above the batch", "1", true, line({12}, "B1", ""), false, kShortB1},
        // 12 + 2 (of 2.5 free) - 8 = 6 asked of B1.
        {"an edit on the same batch", "1", true, line({12, 2.5, 0, 8}, "B1", "B1"), true, ""},
        // On a new batch 12 + 2.5 are asked; the message takes the 2.5 free
        // off the batch's 10: STR in seven places rounds 7.5 up.
        {"the same quantities moved to B1", "1", true, line({12, 2.5, 0, 8}, "B1", "B 4"), false,
         "error:Error:Not enough Stock, Only 8 Units of this Batch No. Product Stock is 43 Units.\r\n"},
        {"free typed last", "1", true, line({9, 3}, "B1", "", "F"), false,
         "error:Error:Not enough Stock, Only 1 Units of this Batch No. Product Stock is 36 Units.\r\n"},
        {"no stock by batch", "1", false, line({12}, "B1", ""), false,
         "error:Error:Not enough Stock, Only 10 Units \r\n"},
        {"product level within the product", "2", true, line({40}, "B1", ""), true, ""},
        // On another batch the product check still takes the edit's own
        // previous quantity off: 45 - (0 - 5) = 50.
        {"product level above the product", "2", true, line({50, 0, 0, 5}, "B 4", "B1"), false,
         "error:Error:Not enough Stock. Product Stock is 50 Units.\r\n"},
    };
    for (Case c : cases) {
        ui.shown.clear();
        set_sys("STOCKCTRL"_sym, Value(c.control));
        set_sys("STOCKBYBATCH"_sym, Value(c.by_batch));
        EXPECT_EQ(check_line(c.line), c.stands) << c.what;
        EXPECT_EQ(boxes(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.what;
    }
    // The batch and product tables stand on the line's batch and product,
    // the batch table in the order its caller chose.
    EXPECT_EQ(batch_here(), "B 4");
    EXPECT_EQ(batch_order(), "BH_PB");
    EXPECT_EQ(rt::rtrim(text(*products, "PDCODE")), "P1");
}

// The hold stock of the product (its "D" lines only) ends every message.
TEST_F(StockCheck, HoldStockEndsTheMessage) {
    auto st = open("STOCK");
    for (const auto& [sr, code, qty] :
         {std::tuple{"D", "P1", 3.0}, {"D", "P10", 4.0}, {"D", "P1", 2.0}, {"S", "P1", 7.0}, {"C", "P1", 1.0}})
        add(*st, {{"STSR", Value(sr)}, {"STSERIES", Value("A")}, {"STPDCODE", Value(code)}, {"STQTYIN", Value(qty)}});
    st->CLOSE();
    set_sys("SHOWHOLDMSG"_sym, Value(true));
    Line l;
    l.c = 12;
    EXPECT_FALSE(check_line(l));
    EXPECT_EQ(boxes(),
              std::vector<std::string>{
                  "error:Error:Not enough Stock, Only 10 Units of this Batch No. Product Stock is 45 Units.\r\n"
                  " Hold Stock is 5"});
}

// The open quantity of the customer order the line fills.
TEST_F(StockCheck, TheOrderLineLimitsTheQuantity) {
    add(*orders, {{"POORDSR", Value("O")},
                  {"POORDSSR", Value("A")},
                  {"POSEQNO", Value(12)},
                  {"POISEQNO", Value(1)},
                  {"POPDCODE", Value("P1")},
                  {"PODUEQTY", Value(5)},
                  {"POINVSR", Value("SB")},
                  {"POINVNO", Value(77)}});
    const Value key("OA000012000001");
    struct Case {
        const char* what;
        double c, pc;
        Value prev_key, doc_no;
        bool stands;
        std::string box;
    };
    const std::vector<Case> cases = {
        {"within the due quantity", 5, 0, Value(""), Value(1), true, ""},
        {"above it", 8, 0, Value(""), Value(1), false, "error:Error:Only 5 Units available on this order."},
        // The same order line again: only the increase 8 - 4 counts; the
        // message adds the line's previous quantity back.
        {"an edit of the same order line", 8, 4, key, Value(1), true, ""},
        {"an edit above it", 10, 4, key, Value(1), false, "error:Error:Only 9 Units available on this order."},
        {"the line's own document", 8, 0, Value(""), Value(77), true, ""},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        Line l;
        l.c = c.c, l.pc = c.pc;
        l.prev_batch = Value("B1");  // the same batch: the stock allows it
        l.order_key = key;
        l.prev_order_key = c.prev_key;
        l.doc_no = c.doc_no;
        EXPECT_EQ(check_line(l), c.stands) << c.what;
        EXPECT_EQ(boxes(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.what;
    }
    // The document's own series ("S" and the default sale series "A").
    ui.shown.clear();
    edit(*orders, {{"POINVSR", Value("SA")}, {"POINVNO", Value(0)}});
    Line l;
    l.c = 8;
    l.prev_batch = Value("B1");
    l.order_key = key;
    l.doc_no = Value(1);
    EXPECT_TRUE(check_line(l));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(order_of(*orders), "PO_IN");
}

// The allocation list of an entry window in append mode: the product's
// batches in stock and not expired, in the order stock is used (by expiry
// date, a batch without one first), numbered, with their rates and boxes.
TEST_F(StockCheck, AutomaticAllocationListsTheBatchesInOrderOfUse) {
    set_sys("AUTOBATCHSEL"_sym, Value(true));
    const Value w = entry_window("STOCKWINDOW");
    Line l;
    l.owner = w;
    l.c = 12;
    // B1 alone holds 10, but the allocation spreads the line: the list holds 40.
    EXPECT_TRUE(check_line(l));
    const std::vector<std::string> listed{"P1|B 4|30|2|0|0|0|1|12|10", "P1|B1|10|2|0|0|0|2|12.5|10"};
    EXPECT_EQ(rows_of(win(w).AUTOBHARRAY), listed);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(batch_here(), "B1");
    EXPECT_EQ(batch_order(), "BH_PB");

    // A list of the same product is kept and its stock counted: 12 of 8.
    const rt::Array kept{Value(rt::Array{Value("P1"), Value("B1"), Value(6), Value(1), Value(0), Value(0), Value(0),
                                         Value(1), Value(12.5), Value(10)}),
                         Value(rt::Array{Value("P1"), Value("B 4"), Value(2), Value(0), Value(0), Value(0), Value(0),
                                         Value(2), Value(12), Value(10)})};
    win(w).AUTOBHARRAY = Value(kept);
    l.report_short = true;
    EXPECT_FALSE(check_line(l));
    EXPECT_EQ(boxes(),
              std::vector<std::string>{
                  "error:Error:Not enough Stock, Only 10 Units of this Batch No. Product Stock is 8 Units.\r\n"});
    EXPECT_EQ(win(w).shorts, std::vector<double>{12});
    EXPECT_EQ(win(w).AUTOBHARRAY.array_value().size(), 2u);

    // Another product's list is rebuilt; without expiry dates the batch
    // expiring today counts too.
    set_sys("USEEXPIRY"_sym, Value(false));
    win(w).AUTOBHARRAY = Value(rt::Array{Value(rt::Array{Value("P10"), Value("X1"), Value(50)})});
    l.report_short = false;
    EXPECT_TRUE(check_line(l));
    EXPECT_EQ(rows_of(win(w).AUTOBHARRAY),
              (std::vector<std::string>{"P1|B 4|30|2|0|0|0|1|12|10", "P1|B2|5|0|0|0|0|2|11|10",
                                        "P1|B1|10|2|0|0|0|3|12.5|10"}));

    // Not in append mode, or not an entry window: the product's own stock
    // and the line's batch decide, and the list is left alone.
    for (const char* cls : {"STOCKWINDOW", "TESTENTRYWIN"}) {
        ui.shown.clear();
        const Value other = entry_window(cls);
        win(other).APPENDMODE = Value(std::string(cls) != "STOCKWINDOW");
        l.owner = other;
        EXPECT_FALSE(check_line(l)) << cls;
        EXPECT_EQ(boxes(), std::vector<std::string>{kShortB1}) << cls;
        EXPECT_TRUE(win(other).AUTOBHARRAY.is_nil()) << cls;
    }
    // A packing slip is told no short items.
    ui.shown.clear();
    const Value slip = entry_window("PACKINGWINDOW");
    win(slip).AUTOBHARRAY = Value(kept);
    l.owner = slip;
    l.report_short = true;
    EXPECT_FALSE(check_line(l));
    EXPECT_TRUE(win(slip).shorts.empty());

    // Without windows to tell them apart, a stock window in append mode is
    // any window: no allocation, and it hears of the short items (a line
    // above the product's whole stock).
    formats::set_stock_owner_kind(nullptr);
    l.c = 50;
    for (const Value& owner : {w, slip}) {
        ui.shown.clear();
        win(owner).APPENDMODE = Value(true);
        win(owner).AUTOBHARRAY = Value();
        win(owner).shorts.clear();
        l.owner = owner;
        EXPECT_FALSE(check_line(l));
        EXPECT_EQ(boxes(), std::vector<std::string>{kShortB1});
        EXPECT_TRUE(win(owner).AUTOBHARRAY.is_nil());
        EXPECT_EQ(win(owner).shorts, std::vector<double>{50});
    }
}

// A line above its batch on a new batch moves to the first batch (in order
// of use, expired or not) that holds a case lot and the whole line; the
// shortage has been told. A batch holding a case lot but less than the line
// does not take it, and nothing is written to the tables.
TEST_F(StockCheck, ACaseLotMovesTheLineToABatchThatHoldsIt) {
    set_product("P1", {{"PDCASELOT", Value(12)}});
    set_batch("P1", "B 4", {{"BHCURQTY", Value(20)}});  // a case lot, not the 25
    set_batch("P1", "B2", {{"BHCURQTY", Value(26)}});   // expired today, holds it
    const std::vector<std::string> files{"BATCH.DBF", "PRODUCT.DBF", "STOCK.DBF", "STKLOC.DBF", "PORDER.DBF"};
    auto bytes = [&] {
        std::string all;
        for (const std::string& f : files) {
            std::ifstream in(dir.file(f), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    };

    // Through a line of stored text, in mixed case, with the results
    // given back to the text's variables.
    rt::dyn::PrivateFrame frame;
    frame.declare("PRODTBL"_sym, Value(products));
    frame.declare("BATCHTBL"_sym, Value(batches));
    const std::string before = bytes();
    const Value ok = rt::compile(
                         "{|| cBatch := 'B1', nAmt := 0, nRate := 0, n6 := 9, n7 := 9, "
                         "ValidQty(NIL, 'C', .F., @nAmt, @nRate, @n6, @n7, 'S', 'S', 'P1', @cBatch, '', "
                         "25, 0, 0, 0, 0, 0, 25, '', '', 0, PRODTBL, BATCHTBL, NIL, .F.)}")
                         ->eval({});
    EXPECT_TRUE(rt::is_true(ok));
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(rt::string_or_empty(rt::dyn::get("CBATCH"_sym)), rt::padr("B2", 10));
    EXPECT_DOUBLE_EQ(rt::dyn::get("NRATE"_sym).number_value(), 11);
    EXPECT_DOUBLE_EQ(rt::dyn::get("NAMT"_sym).number_value(), 275);
    EXPECT_DOUBLE_EQ(rt::dyn::get("N6"_sym).number_value(), 9);
    EXPECT_EQ(boxes(),
              std::vector<std::string>{
                  "error:Error:Not enough Stock, Only 10 Units of this Batch No. Product Stock is 45 Units.\r\n"});
    EXPECT_EQ(batch_here(), "B2");
    EXPECT_EQ(batch_order(), "BH_PB");

    // No batch holds the line: it stays short, the two line values are
    // reset and the batch table goes back to the line's batch.
    set_batch("P1", "B2", {{"BHCURQTY", Value(5)}});
    const std::string unchanged = bytes();
    ui.shown.clear();
    Line l;
    l.c = 25;
    l.price_qty = 25;
    EXPECT_FALSE(check_line(l));
    EXPECT_EQ(shown(l.batch), "B1");
    EXPECT_EQ(l.v6.number_value(), 0);
    EXPECT_EQ(l.v7.number_value(), 0);
    EXPECT_EQ(l.amount.number_value(), -1);
    EXPECT_EQ(batch_here(), "B1");
    EXPECT_EQ(bytes(), unchanged);
    // On the same batch, or with the case lot above the line, no batch is sought.
    for (double lot : {12.0, 30.0}) {
        set_product("P1", {{"PDCASELOT", Value(lot)}});
        set_batch("P1", "B3", {{"BHCURQTY", Value(40)}});
        Line again;
        again.c = 25;
        again.prev_batch = Value(lot == 12 ? "B1" : "");
        EXPECT_FALSE(check_line(again)) << lot;
        EXPECT_EQ(shown(again.batch), "B1") << lot;
        set_batch("P1", "B3", {{"BHCURQTY", Value(0)}});
    }
}

// Charged and free quantities each against their own stock (sales and
// packing slips only): B1 holds 10 with 2 free, the product 45 with 4.
TEST_F(StockCheck, ChargedAndFreeQuantitiesCheckedApart) {
    set_sys("BOTHSTKCTRL"_sym, Value(1));
    struct Case {
        const char* what;
        const char* kind;
        double c, f;
        const char* letter;
        const char* control;
        bool stands;
        std::string box;
    };
    const std::vector<Case> cases = {
        {"charged within the charged stock", "F", 8, 2, "S", "1", true, ""},
        {"charged above it", "F", 9, 1, "S", "1", false,
         "error:Error:Not enough Charged Qty, Only 8 Units of this Batch No.Product Stock is 41 Units.\r\n"},
        {"free above the free stock", "C", 5, 3, "K", "1", false,
         "error:Error:Not enough Free Qty, Only 2 Units of this Batch No.Product Free Stock is 4 Units.\r\n"},
        {"a document of another letter", "C", 5, 3, "A", "1", true, ""},
        {"product level, free", "C", 5, 5, "S", "2", false,
         "error:Error:Not enough Free Qty,Product Free Stock is 4 Units.\r\n"},
        {"product level, charged", "F", 42, 1, "S", "2", false,
         "error:Error:Not enough Charged Qty,Product Stock is 41 Units\r\n"},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        set_sys("STOCKCTRL"_sym, Value(c.control));
        Line l;
        l.kind = c.kind;
        l.c = c.c, l.f = c.f;
        l.letter = c.letter;
        EXPECT_EQ(check_line(l), c.stands) << c.what;
        EXPECT_EQ(boxes(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box}) << c.what;
    }
}

// The minimum level is a warning after a check that passed.
TEST_F(StockCheck, MinimumLevelWarning) {
    set_product("P1", {{"PDMINSTOCK", Value(40)}});
    Line l;
    l.c = 8;
    l.warn = true;
    EXPECT_TRUE(check_line(l));
    EXPECT_EQ(boxes(),
              std::vector<std::string>{"info:Warning:Stock is Below Minimum Level Only 45 Units available.\r\n"});
    for (bool warn : {false, true}) {
        ui.shown.clear();
        Line other;
        other.c = warn ? 12 : 8;  // 12: the batch is short
        other.warn = warn;
        EXPECT_EQ(check_line(other), !warn);
        EXPECT_EQ(ui.count("info"), 0u) << warn;
    }
}

// Stock kept per location, the allocation list of the location's batches:
// a location short of stock offers the transfer of stock from the other
// locations before the list is built again.
TEST_F(StockCheck, ALocationShortOfStockOffersTheTransfer) {
    set_sys("MULTIGODOWN"_sym, Value(true));
    set_sys("AUTOBATCHSEL"_sym, Value(true));
    location_row("01", "B1", 4);
    location_row("01", "B 4", 6);
    location_row("01", "B3", 9, date(2024, 6, 1));  // expired
    location_row("02", "B1", 20);
    location_row("02", "B 4", 1);
    auto move_ten = [] {
        auto t = make_server("STKLOC", Value(true), Value("STK_LC"));
        for (const auto& [loc, change] : {std::pair{"01", 10.0}, {"02", -10.0}}) {
            ASSERT_TRUE(t->seek(Value(std::string(loc) + tables::batch_key(rt::padr("P1", 12), Value("B1"))), false));
            edit(*t, {{"CURQTY", Value(t->get("CURQTY"_sym).number_value() + change)}});
        }
        t->CLOSE();
    };
    const Value w = entry_window("STOCKWINDOW");
    Line l;
    l.owner = w;
    l.c = 15;
    script().now_at_location = 20;
    script().on_show = move_ten;
    EXPECT_TRUE(check_line(l));
    EXPECT_EQ(script().log, (std::vector<std::string>{"INIT by the main window", "SHOW", "DESTROY"}));
    EXPECT_EQ(script().wanted.number_value(), 15);
    // The product's first batch in order of use, the location, the working date.
    EXPECT_EQ(rows_of(Value(rt::Array{script().params})), std::vector<std::string>{"P1|B 4|01||1|20240615|1|?|F|T"});
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(rows_of(win(w).AUTOBHARRAY),
              (std::vector<std::string>{"P1|B1|14|0|0|0|0|1|17.5|10", "P1|B 4|6|0|0|0|0|2|17.5|10"}));

    // Cancelled: the line fails without a further message.
    script() = TransferScript();
    script().now_at_location = 30;
    script().cancel = true;
    l.c = 25;
    EXPECT_FALSE(check_line(l));
    EXPECT_TRUE(ui.shown.empty());

    // Nothing elsewhere to move: no dialog, and the location's shortage told.
    script() = TransferScript();
    script().rows = 0;
    l.c = 21;
    EXPECT_FALSE(check_line(l));
    EXPECT_EQ(script().log, (std::vector<std::string>{"INIT by the main window", "DESTROY"}));
    EXPECT_EQ(boxes(), std::vector<std::string>{"error:Error:Not enough Stock in Location, Only 14 Units of this "
                                                "Batch No. Product Stock is 20 Units.\r\n"});
}

// Without the allocation list, a line its location cannot serve is moved
// there by the user first: the check fails without a message.
TEST_F(StockCheck, WithoutAllocationTheLocationTransferComesFirst) {
    set_sys("MULTIGODOWN"_sym, Value(true));
    location_row("02", "B1", 3);
    location_row("01", "B1", 4);
    Line l;
    l.c = 4;
    l.location = Value("01");
    EXPECT_TRUE(check_line(l));
    EXPECT_TRUE(script().log.empty());
    l.c = 6;
    script().now_at_location = 7;
    EXPECT_FALSE(check_line(l));
    EXPECT_EQ(script().log, (std::vector<std::string>{"INIT by the main window", "SHOW", "DESTROY"}));
    EXPECT_EQ(rows_of(Value(rt::Array{script().params})), std::vector<std::string>{"P1|B1|01||1|20240615|1|NIL|F|T"});
    EXPECT_TRUE(ui.shown.empty());
    // At location 02, B1 holds 3: without stock elsewhere to move, the
    // location's shortage is told.
    script() = TransferScript();
    script().rows = 0;
    l.location = Value("02");
    EXPECT_FALSE(check_line(l));
    EXPECT_EQ(boxes(), std::vector<std::string>{"error:Error:Not enough Stock in Location, Only 3 Units of this Batch "
                                                "No. Product Stock is 45 Units.\r\n"});
}

// A dialog that breaks ends the check with its error: the dialog is
// destroyed, the location table closed, the caller's batch table and the
// owner's list as they were.
TEST_F(StockCheck, AnErrorLeavesTablesAndListAsTheyWere) {
    set_sys("MULTIGODOWN"_sym, Value(true));
    set_sys("AUTOBATCHSEL"_sym, Value(true));
    location_row("01", "B1", 4);
    location_row("02", "B1", 20);
    const Value w = entry_window("STOCKWINDOW");
    const rt::Array kept{Value(rt::Array{Value("P1"), Value("B1"), Value(1)})};
    win(w).AUTOBHARRAY = Value(kept);
    batches->lib_setorder(Value("BH_NO"));
    ASSERT_TRUE(batches->seek(Value("X1"), false));
    const long here = batches->recno();
    script().raise = true;
    Line l;
    l.owner = w;
    l.c = 15;
    EXPECT_THROW(check_line(l), rt::Error);
    EXPECT_EQ(script().log, (std::vector<std::string>{"INIT by the main window", "SHOW", "DESTROY"}));
    EXPECT_EQ(batch_order(), "BH_NO");
    EXPECT_EQ(batches->recno(), here);
    EXPECT_EQ(win(w).AUTOBHARRAY.array_value().size(), 1u);
    EXPECT_EQ(win(w).AUTOBHARRAY.array_value().get(1).array_value().get(3).number_value(), 1);
    // Nobody holds the location table any more: it opens exclusively.
    auto t = dbf::Table::open(dir.file("STKLOC.DBF"), false, false);
    EXPECT_TRUE(t != nullptr);
}

// Another station posts a sale of the batch while lines are checked: it
// holds the batch and product rows locked as the posting does, then writes
// and lets them go. The check reads without locks, so it neither waits nor
// asks while the rows are held, and it answers on the stock as committed.
TEST_F(StockCheck, TwoStationsTheCheckReadsWhatTheOtherPosts) {
    int locked[2], go[2], posted[2], done[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(posted), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = testkit::spawn([&] {
        auto bt = make_server("BATCH", Value(true), Value("BH_PB"));
        auto pd = make_server("PRODUCT", Value(true), Value("PD_CD"));
        if (!bt->seek(Value(tables::batch_key(rt::padr("P1", 12), Value("B1"))), false)) return 1;
        if (!pd->seek(Value("P1"), false)) return 2;
        if (!bt->RECLOCK(Value()) || !pd->RECLOCK(Value())) return 3;
        char c = 'l';
        if (::write(locked[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) return 4;
        bt->put("BHCURQTY"_sym, Value(4));
        pd->put("PDCURQTY"_sym, Value(39));
        if (!bt->COMMITANDUNLOCK() || !pd->COMMITANDUNLOCK()) return 5;
        if (::write(posted[1], &c, 1) != 1 || ::read(done[0], &c, 1) != 1) return 6;
        bt->CLOSE();
        pd->CLOSE();
        return 0;
    });
    ASSERT_GT(other, 0);
    char c = 0;
    ASSERT_EQ(::read(locked[0], &c, 1), 1);
    Line l;
    l.c = 8;
    EXPECT_TRUE(check_line(l));  // 8 of the 10 the batch holds before the sale
    EXPECT_EQ(ui.slept_ms, 0u);
    EXPECT_TRUE(ui.shown.empty());
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ASSERT_EQ(::read(posted[0], &c, 1), 1);
    Line again;
    again.c = 8;
    EXPECT_FALSE(check_line(again));
    EXPECT_EQ(boxes(),
              std::vector<std::string>{
                  "error:Error:Not enough Stock, Only 4 Units of this Batch No. Product Stock is 39 Units.\r\n"});
    ASSERT_EQ(::write(done[1], "d", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    for (int* p : {locked, go, posted, done}) ::close(p[0]), ::close(p[1]);
}

}  // namespace stockcheck_test
