// A product's lines to a period's end read once, against the ledgers' own
// walks: the period's lines handed over are those a walk of the period by
// date meets, and every balance is the very number STOCKASON and CALCQTY
// give, over periods that start after they end, reach past every line or
// hold none, codes padded or not, blanks before a code or a batch, hold
// rows and replacements, lines outside the year, and quantities with
// fractions that add up differently in another order.
#include "transfer/productlines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/testkit.h"

namespace productlines_test {

using rt::Value;
using tablestest::add;
using tablestest::date;
using transfer::Num;

struct Period {
    int32_t from, upto;
};

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// The periods each ledger is read over: a month, one day, a start after
// the end, every line before it, none before or in it, one past the year.
std::vector<Period> periods() {
    return {{day(2014, 6, 1), day(2014, 6, 30)}, {day(2014, 5, 4), day(2014, 5, 4)},
            {day(2014, 6, 10), day(2014, 6, 5)}, {day(2015, 3, 1), day(2015, 3, 31)},
            {day(2014, 4, 1), day(2014, 4, 5)},  {day(2014, 4, 1), day(2015, 6, 30)}};
}

// The records a walk of the period by date meets: sought from the code and
// the period's first day, while the code is the same and the day within.
std::vector<long> period_records(DBFSERVER& t, rt::Symbol code_field, rt::Symbol date_field, const std::string& pd,
                                 int32_t from, int32_t upto, bool before = false, int32_t year_from = 0) {
    std::vector<long> out;
    t.seek(Value(pd + rt::dtos(before ? year_from : from)), true);
    for (core::Walk w(t, false); w.on(); w.next()) {
        if (rt::string_or_empty(t.get(code_field)) != pd) break;
        const int32_t d = rt::date_or_zero(t.get(date_field));
        if (before ? d >= from : d > upto) break;
        out.push_back(t.recno());
    }
    return out;
}

class ProductLines : public tablestest::TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
    }

    // The first edition's lines of P1 and its neighbours.
    void kn_ledger(DBFSERVER& st) {
        auto line = [&](const char* pd, const char* sr, const Value& d, const char* bh, double in, double free = 0,
                        double repl = 0) {
            add(st, {{"STSR", Value(sr)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(1)},
                     {"STDATE", d},
                     {"STPDCODE", Value(pd)},
                     {"STBHNO", Value(bh)},
                     {"STQTYIN", Value(in)},
                     {"STFREEQTY", Value(free)},
                     {"STREPLQTY", Value(repl)}});
        };
        line("P0", "P", date(2014, 6, 2), "B1", 9);
        line("P1", "P", Value::date(0), "B1", 5);  // no date
        line("P1", "P", date(2014, 4, 10), "B1", 30);
        line("P1", "C", date(2014, 5, 1), "B1", 4, 1.5);
        line("P1", "D", date(2014, 5, 2), "B1", 1);  // a hold row: never counted
        line("P1", "N", date(2014, 5, 3), "B2", 2);  // a plain replacement received: never counted
        line("P1", "P", date(2014, 5, 4), "B2", 7, 0, 1);
        line("P1", "S", date(2014, 5, 5), "", 3);
        line("P1", "C", date(2014, 5, 6), " B1", 1);  // a blank before the batch number
        line("P1", "R", date(2014, 6, 1), "B1", 2);
        line("P1", "C", date(2014, 6, 15), "B2", 3, 2.5);
        line("P1", "I", date(2014, 6, 20), "B9", 1);
        line("P1", "C", date(2014, 6, 20), "B1", 6);
        line("P1", "P", date(2014, 6, 7), "B2", 5);  // between the end and the start of a period turned round
        line("P1", "C", date(2014, 7, 1), "B1", 1);  // after most periods
        line("P1", "C", date(2014, 6, 3), "B1", 50);
        ASSERT_TRUE(st.RECLOCK(Value()));
        st.delete_record();  // a cancelled line
        st.COMMITANDUNLOCK();
        line("P1", "P", date(2014, 3, 31), "B2", 4);  // before the year, entered later
        line("P2", "C", date(2014, 6, 2), "B1", 8);
        line(" P3", "P", date(2014, 5, 1), "B1", 11);  // a blank before the code
        line(" P3", "C", date(2014, 6, 1), "B1", 2);
    }

    // Every figure of a product over a period against the ledger's own;
    // the lines before the period read first for the products `read` names.
    void expect_as_the_ledger(STOCK& st, const std::string& pd, const Period& p,
                              const std::vector<std::string>& read = {}) {
        SCOPED_TRACE("product '" + pd + "' " + rt::dtos(p.from) + " to " + rt::dtos(p.upto) +
                     (read.empty() ? "" : ", the lines before read first"));
        transfer::KnProductLines year(st, p.from, p.upto);
        if (!read.empty()) year.read_before(read);
        std::vector<long> met;
        Num opening{0.5, 1}, closing{-1, 0}, closing_at_first{-1, 0};
        year.walk(pd, opening, closing, [&] {
            if (met.empty()) closing_at_first = closing;
            met.push_back(st.recno());
        });
        EXPECT_EQ(met,
                  period_records(st, names::STOCK::Fld::STPDCODE(), names::STOCK::Fld::STDATE(), pd, p.from, p.upto));
        const double before = st.STOCKASON(Value(pd), Value(), Value::date(p.from - 1));
        EXPECT_EQ(year.opening(), before);
        EXPECT_EQ(opening.value, 0.5 + before);
        EXPECT_EQ(closing.value, opening.value);
        if (!met.empty()) {
            EXPECT_EQ(closing_at_first.value, opening.value);
        }
        for (const char* bh : {"B1", "B2", "", " B1", "B9", "ZZ", "B12345"}) {
            const double balance = year.batch_balance(Value(bh));
            EXPECT_EQ(balance, st.STOCKASON(Value(pd), Value(bh), Value::date(p.upto))) << "batch '" << bh << "'";
        }
    }
};

TEST_F(ProductLines, FirstEditionFiguresAreTheLedgersOwn) {
    auto st = open("STOCK", Value(2));
    kn_ledger(*st);
    st->lib_setorder(names::STOCK::Tag::St_dt());
    auto& ledger = dynamic_cast<STOCK&>(*st);
    std::vector<std::string> codes;
    for (const char* pd : {"P1", "P0", " P3", "P9", "P2"}) codes.push_back(rt::padr(pd, 12));
    for (const Period& p : periods())
        for (const char* pd : {"P1", "P0", " P3", "P9"}) {
            expect_as_the_ledger(ledger, rt::padr(pd, 12), p);
            expect_as_the_ledger(ledger, rt::padr(pd, 12), p, codes);
            expect_as_the_ledger(ledger, pd, p);  // a code of another width
            expect_as_the_ledger(ledger, pd, p, {pd});
        }
    // A batch number longer than the settings' width is sought cut short.
    set_global("BHNOWIDTH"_sym, Value(4));
    expect_as_the_ledger(ledger, rt::padr("P1", 12), periods()[0]);
    st->CLOSE();
}

// Fractions of a batch's lines add up to another number in the batch
// order (by letter) than in the date order: the batch's balance is the
// batch order's.
TEST_F(ProductLines, FirstEditionFractionsAddUpInTheBatchOrder) {
    // Written through the file layer: the class's field spec would round
    // the quantities to its whole numbers.
    auto line = [&](const char* sr, int d, double in) {
        return tablestest::Row{{"STSR", Value(sr)},
                               {"STDATE", date(2014, 5, d)},
                               {"STPDCODE", Value("P1")},
                               {"STBHNO", Value("B1")},
                               {"STQTYIN", Value(in)}};
    };
    old_file("STOCK.DBF", tablestest::layout("STOCK", {{"STQTYIN", 'N', 9, 2}}),
             {line("S", 1, 0.1), line("P", 2, 0.2), line("C", 3, 1.1), line("C", 20, 0.3)});
    open("STOCK", Value(false))->CREATEALLINDEX({Value("")});
    auto st = open("STOCK");
    st->lib_setorder(names::STOCK::Tag::St_dt());
    auto& ledger = dynamic_cast<STOCK&>(*st);
    // The orders' sums differ, or the case shows nothing.
    ASSERT_NE((((0 - 0.1) + 0.2) - 1.1) - 0.3, (((0 - 1.1) - 0.3) + 0.2) - 0.1);
    for (const Period& p : periods()) {
        expect_as_the_ledger(ledger, rt::padr("P1", 12), p);
        expect_as_the_ledger(ledger, rt::padr("P1", 12), p, {rt::padr("P1", 12)});
    }
    st->CLOSE();
}

// The second edition: the lines of the period, the year's movements before
// it added to the opening, and what CALCQTY adds for each batch, for a run
// that counts the year's movements and for one that does not.
TEST_F(ProductLines, SecondEditionFiguresAreTheLedgersOwn) {
    auto st = open("C_STOCK", Value(2));
    auto line = [&](const char* pd, const char* sr, const Value& d, const char* bh, double q1, double q2 = 0,
                    const char* sub = "", const char* entry = "A", const char* made_from = "") {
        add(*st, {{"STSR", Value(sr)},
                  {"STSEQSR", Value(entry)},
                  {"STISEQSR", Value(sub)},
                  {"STOSEQNO", Value(made_from)},
                  {"STSEQNO", Value(1)},
                  {"STDATE", d},
                  {"PDCD", Value(pd)},
                  {"BHNO", Value(bh)},
                  {"TOTQTY1", Value(q1)},
                  {"TOTQTY2", Value(q2)},
                  {"CONVFACTOR", Value(10)}});
    };
    const std::string high(1, static_cast<char>(200));
    line("P0", "P", date(2014, 6, 2), "B1", 9);
    line("P1", "P", Value::date(0), "B1", 5);
    line("P1", "P", date(2014, 3, 31), "B1", 6);  // before the financial year: not counted
    line("P1", "P", date(2014, 4, 10), "B1", 30, 20);
    line("P1", "I", date(2014, 5, 1), "B1", 4, 10);
    line("P1", "D", date(2014, 5, 2), "B2", 1);
    line("P1", "P", date(2014, 5, 4), "B2", 7);
    line("P1", "S", date(2014, 5, 5), "", 3, 0, "S");
    line("P1", "I", date(2014, 5, 6), "B1", 2, 0, "", high.c_str());       // an internal entry: not counted
    line("P1", "P", date(2014, 5, 7), "B2", 3, 0, "", "A", high.c_str());  // made from a challan: not counted
    line("P1", "R", date(2014, 6, 1), "B1", 2);
    line("P1", "I", date(2014, 6, 15), "B2", 3, 5);
    line("P1", "C", date(2014, 6, 20), "B9", 1);
    line("P1", "P", date(2014, 6, 7), "B2", 5);
    line("P1", "I", date(2014, 7, 1), "B1", 1);
    line("P2", "I", date(2014, 6, 2), "B1", 8);
    // Fractions of packs before the period, entered out of their dates'
    // order: their sum in the date order is another than in the file's.
    line("P4", "P", date(2014, 5, 3), "B1", 0, 2);
    line("P4", "I", date(2014, 5, 2), "B1", 2, 2);
    line("P4", "P", date(2014, 5, 1), "B1", 1, 1);
    line("P4", "I", date(2014, 6, 2), "B1", 1, 1);
    line(" P3", "P", date(2014, 5, 1), "B1", 11);
    line(" P3", "I", date(2014, 6, 1), "B1", 2);
    st->lib_setorder(names::C_STOCK::Tag::St_dt());
    auto& ledger = dynamic_cast<C_STOCK&>(*st);
    // The year's movements before the period as the export adds them to
    // the opening: in the date order, receipts up and issues down by the
    // ledger's kinds, the sub-units over the factor.
    auto moved = [&](const std::string& pd, const Period& p, int32_t year_from, Num opening) {
        if (!year_from) return opening;
        ledger.seek(Value(pd + rt::dtos(year_from)), true);
        for (core::Walk w(ledger, false); w.on(); w.next()) {
            if (rt::string_or_empty(ledger.get(names::C_STOCK::Fld::PDCD())) != pd) break;
            if (rt::date_or_zero(ledger.get(names::C_STOCK::Fld::STDATE())) >= p.from) break;
            const std::string sr = rt::string_or_empty(ledger.get(names::C_STOCK::Fld::STSR()));
            const Value sub = ledger.get(names::C_STOCK::Fld::STISEQSR());
            const double factor = ledger.get(names::C_STOCK::Fld::CONVFACTOR()).number_value();
            const double qty = ledger.get(names::C_STOCK::Fld::TOTQTY1()).number_value() +
                               (factor != 0 ? ledger.get(names::C_STOCK::Fld::TOTQTY2()).number_value() / factor : 0);
            if (sr != "D" && sr != "N")
                opening.add(ledger.ISRECEIPTSR(Value(sr), sub) ? qty : -qty, factor != 0 ? 2 : 0);
        }
        return opening;
    };
    std::vector<std::string> codes;
    for (const char* code : {"P1", "P0", " P3", "P9", "P2", "P4"}) codes.push_back(rt::padr(code, 12));
    for (const Period& p : periods())
        for (const int32_t year_from : {day(2014, 4, 1), 0})
            for (const bool read : {false, true})
                for (const Num start : {Num{0, 0}, Num{0.3, 1}})
                    for (const char* code : {"P1", "P0", " P3", "P9", "P4"}) {
                        const std::string pd = rt::padr(code, 12);
                        SCOPED_TRACE("product '" + pd + "' " + rt::dtos(p.from) + " to " + rt::dtos(p.upto) +
                                     (year_from ? " with the year" : "") +
                                     (read ? ", the lines before read first" : "") + ", opening " +
                                     std::to_string(start.value));
                        transfer::QxProductLines year(ledger, p.from, p.upto, year_from);
                        if (read) year.read_before(codes);
                        std::vector<long> met;
                        Num opening = start, closing{-1, 0}, closing_at_first{-1, 0};
                        year.walk(pd, opening, closing, [&] {
                            if (met.empty()) closing_at_first = closing;
                            met.push_back(ledger.recno());
                        });
                        EXPECT_EQ(closing.value, opening.value);
                        if (!met.empty()) {
                            EXPECT_EQ(closing_at_first.value, opening.value);
                        }
                        EXPECT_EQ(met, period_records(ledger, names::C_STOCK::Fld::PDCD(),
                                                      names::C_STOCK::Fld::STDATE(), pd, p.from, p.upto));
                        const Num expected = moved(pd, p, year_from, start);
                        EXPECT_EQ(opening.value, expected.value);
                        EXPECT_EQ(opening.decimals, expected.decimals);
                        for (const char* bh : {"B1", "B2", "", "B9", "ZZ"}) {
                            const std::string no = rt::padr(bh, 10);
                            double q1 = -1, q2 = -1;
                            const bool known = year.batch_sums(no, q1, q2);
                            Value c1(0.0), c2(0.0);
                            ledger.CALCQTY(Value(pd), Value(no), Value::date(p.upto + 1), c1, c2);
                            // A code the ledger seeks trimmed is left to it.
                            EXPECT_EQ(known, std::string(code) != " P3") << "batch '" << bh << "'";
                            if (!known) continue;
                            EXPECT_EQ(q1, c1.number_value()) << "batch '" << bh << "'";
                            EXPECT_EQ(q2, c2.number_value()) << "batch '" << bh << "'";
                        }
                    }
    st->CLOSE();
}

}  // namespace productlines_test
