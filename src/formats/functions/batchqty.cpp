// What the first edition's stock ledger STOCK says of one product or batch:
// the batch's quantity as on a date, the challan quantity its stock figures
// leave out, the quantities moved by series letter between two dates, the
// product's free quantity from the free-quantity table, and whether a batch
// is used by no stock line but the one being edited.
//
// A stock line counts its charged quantity, the whole part of its free
// quantity and its replacement quantity; its free quantity counts whole in
// the free results. The tables are the caller's: each search takes the
// order it needs and puts the caller's order and record back.
#include <cmath>
#include <string>

#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "formats/functions/stockfunctions.h"
#include "formats/print/callables.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/events.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/history.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "util/context.h"

namespace formats {

namespace batchqty_cpp {

using rt::Value;

constexpr size_t kCodeWidth = 12;

double num(const Value& v) { return tables::num(v); }

// The same code or batch number apart from trailing blanks, and apart
// from blanks at either end.
bool same_text(const Value& a, const Value& b) {
    return rt::rtrim(rt::string_or_empty(a)) == rt::rtrim(rt::string_or_empty(b));
}
bool same_trimmed(const Value& a, const Value& b) {
    return rt::alltrim(rt::string_or_empty(a)) == rt::alltrim(rt::string_or_empty(b));
}

DBFSERVER& table_arg(const char* fn, const Value& v, const char* role) {
    DBFSERVER* t = tables::table_of(v);
    if (!t) throw rt::Error::arg(fn, {v}, std::string("Argument error: an open ") + role + " table expected");
    return *t;
}

// The order and record of a caller's table, put back when the search ends
// (also when it ends in an error).
class KeepPlace {
public:
    explicit KeepPlace(DBFSERVER& t) : t_(t), order_(Value(t.indexord())), recno_(t.recno()) {}
    ~KeepPlace() {
        t_.lib_setorder(order_);
        t_.go_to(recno_);
    }
    KeepPlace(const KeepPlace&) = delete;
    KeepPlace& operator=(const KeepPlace&) = delete;
    long recno() const { return recno_; }

private:
    DBFSERVER& t_;
    Value order_;
    long recno_;
};

// The stock line's quantity: charged + whole free + replacement.
Value line_qty(core::TableOf<STOCK>& st) {
    const Value free_whole(static_cast<int64_t>(std::trunc(num(st.get(names::STOCK::Fld::STFREEQTY())))));
    return rt::add(rt::add(st.get(names::STOCK::Fld::STQTYIN()), free_whole), st.get(names::STOCK::Fld::STREPLQTY()));
}

// A number a caller's by-reference total starts from: its own, 0 for
// anything else.
Value start_total(const Value& v) { return v.is_number() ? v : Value(int64_t{0}); }

// The first day of the year the stock lines count from: the C&F agent's
// start date, else the financial year's.
int32_t year_start() {
    const rt::Symbol which = tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG())
                                 ? names::GLOBALCONSTCLASS::Msg::SDATE()
                                 : names::GLOBALCONSTCLASS::Msg::STARTFY();
    return rt::date_or_zero(util::setting_of(GOGLOBALCONST, which, Value()));
}

int32_t day_or_today(const Value& v) { return v.is_nil() ? util::current_date() : rt::date_or_zero(v); }

// The start of the product's (and batch's) lines in order "ST_PB".
Value batch_lines_key(const Value& code, const Value& batch_no) {
    return Value(rt::padr(rt::string_or_empty(code), kCodeWidth) +
                 rt::padr(rt::string_or_empty(batch_no), tables::bhno_width()));
}

struct Sums {
    Value qty{int64_t{0}};
    Value free{int64_t{0}};
};

// The challan lines of the batch: last year's sales challans and this
// year's packing slips (with the flag), none for a date after the year's start.
Sums challan_lines(core::TableOf<STOCK>& st, const Value& date, const Value& code, const Value& batch_no,
                   bool with_slips) {
    Sums s;
    const int32_t start = year_start();
    if (rt::date_or_zero(date) > start) return s;
    KeepPlace keep(st);
    st.lib_setorder(names::STOCK::Tag::St_pb());
    st.seek(batch_lines_key(code, batch_no), true);
    while (!st.eof() && same_text(st.get(names::STOCK::Fld::STPDCODE()), code) &&
           same_text(st.get(names::STOCK::Fld::STBHNO()), batch_no)) {
        const int32_t day = rt::date_or_zero(st.get(names::STOCK::Fld::STDATE()));
        const std::string sr = rt::string_or_empty(st.get(names::STOCK::Fld::STSR()));
        if ((day < start && tables::letter_in(sr, "SCAOK")) || (day >= start && sr == "K" && with_slips)) {
            s.qty = rt::add(s.qty, line_qty(st));
            s.free = rt::add(s.free, st.get(names::STOCK::Fld::STFREEQTY()));
        }
        st.skip(1);
    }
    return s;
}

// The stock table's notifications held back while it moves.
struct QuietMoves {
    DBFSERVER& t;
    explicit QuietMoves(DBFSERVER& table) : t(table) { t.SUSPENDNOTIFICATION({}); }
    ~QuietMoves() { t.RESETNOTIFICATION({}); }
    QuietMoves(const QuietMoves&) = delete;
    QuietMoves& operator=(const QuietMoves&) = delete;
};

}  // namespace batchqty_cpp

rt::Value GETCHLNQTY(rt::Args a) {
    using namespace batchqty_cpp;
    using rt::Value;
    core::TableOf<STOCK>& st = table_arg("GETCHLNQTY", a[0], "stock");
    const Sums s = challan_lines(st, a[1], a[2], a[3], rt::is_true(a[6]));
    rt::store(a, 4, s.qty);
    rt::store(a, 5, s.free);
    return Value(true);
}

rt::Value GETBHCURQTY(rt::Args a) {
    using namespace batchqty_cpp;
    using rt::Value;
    core::TableOf<BATCH>& bt = table_arg("GETBHCURQTY", a[0], "batch");
    core::TableOf<STOCK>& st = table_arg("GETBHCURQTY", a[1], "stock");
    const bool with_slips = rt::is_true(a[6]);
    const Value code = bt.get(names::BATCH::Fld::BHPDCODE());
    const Value batch_no = bt.get(names::BATCH::Fld::BHNO());
    const int32_t working = rt::date_or_zero(a[5]) ? rt::date_or_zero(a[5]) : util::current_date();
    const int32_t as_on = rt::date_or_zero(a[2]);

    const Sums challans = challan_lines(st, a[2], code, batch_no, with_slips);
    Value qty, free;
    if (as_on == 0 || as_on >= working) {
        qty = rt::add(bt.get(names::BATCH::Fld::BHCURQTY()), challans.qty);
        free = rt::add(bt.get(names::BATCH::Fld::BHCURFRQTY()), challans.free);
    } else {
        // From the opening, the year's lines up to the date.
        qty = rt::add(bt.get(names::BATCH::Fld::BHOPQTY()), challans.qty);
        free = rt::add(bt.get(names::BATCH::Fld::BHOPFRQTY()), challans.free);
        const std::string receipts = kn_stock::receipt_series() + (with_slips ? "K" : "");
        const int32_t start = year_start();
        KeepPlace keep(st);
        st.lib_setorder(names::STOCK::Tag::St_pb());
        st.seek(batch_lines_key(code, batch_no), true);
        while (!st.eof() && same_trimmed(st.get(names::STOCK::Fld::STPDCODE()), code) &&
               same_text(st.get(names::STOCK::Fld::STBHNO()), batch_no)) {
            const int32_t day = rt::date_or_zero(st.get(names::STOCK::Fld::STDATE()));
            const std::string sr = rt::string_or_empty(st.get(names::STOCK::Fld::STSR()));
            if (day <= as_on && day >= start && sr != "D" && sr != "N") {
                const Value q = line_qty(st);
                const Value f = st.get(names::STOCK::Fld::STFREEQTY());
                if (tables::letter_in(sr, receipts)) {
                    qty = rt::add(qty, q);
                    free = rt::add(free, f);
                } else {
                    qty = rt::sub(qty, q);
                    free = rt::sub(free, f);
                }
            }
            st.skip(1);
        }
    }
    rt::store(a, 3, qty);
    rt::store(a, 4, free);
    return qty;
}

rt::Value GETLASTTRANS(rt::Args a) {
    using namespace batchqty_cpp;
    using rt::Value;
    core::TableOf<STOCK>& st = table_arg("GETLASTTRANS", a[0], "stock");
    const std::string letters = rt::string_or_empty(a[1]);
    const Value code = a[2];
    const Value batch_no = a[3];
    const bool batch_given = !rt::alltrim(rt::string_or_empty(batch_no)).empty();
    const int32_t to_day = day_or_today(a[5]);
    Value second_from = a[8];
    if (second_from.is_nil()) {
        second_from = Value::date(util::current_date());
        rt::store(a, 8, second_from);
    }
    const Value sub_series(rt::string_or_empty(a[10]));
    Value issued = start_total(a[6]), received = start_total(a[7]);
    Value second_issued = start_total(a[9]), breakage = start_total(a[11]);

    static const Value kReceipts("PpTtIRUomscak");
    const Value letter_set(letters);
    {
        KeepPlace keep(st);
        st.lib_setorder(batch_given ? names::STOCK::Tag::St_pb()
                                    : names::STOCK::Tag::St_dt());  // C_STOCK declares them alike
        auto scan = [&](const std::string& letter, const Value& from, auto&& body) {
            std::string key = rt::padr(rt::string_or_empty(code), kCodeWidth);
            if (batch_given) key += rt::padr(rt::string_or_empty(batch_no), tables::bhno_width()) + letter;
            st.seek(Value(key + rt::dtos(rt::date_or_zero(from))), true);
            while (!st.eof() && same_trimmed(st.get(names::STOCK::Fld::STPDCODE()), code) &&
                   rt::date_or_zero(st.get(names::STOCK::Fld::STDATE())) <= to_day &&
                   (!batch_given || (same_text(st.get(names::STOCK::Fld::STBHNO()), batch_no) &&
                                     rt::string_or_empty(st.get(names::STOCK::Fld::STSR())) == letter))) {
                const Value sr = st.get(names::STOCK::Fld::STSR());
                body(sr, rt::contains(sr, letter_set), rt::contains(sr, kReceipts),
                     rt::contains(st.get(names::STOCK::Fld::STSERIES()), sub_series));
                st.skip(1);
            }
        };
        // One pass per letter along a batch's lines, one along the product's by date.
        const size_t passes = batch_given ? letters.size() : 1;
        for (size_t i = 0; i < passes; ++i) {
            const std::string letter = batch_given ? letters.substr(i, 1) : std::string();
            scan(letter, a[4], [&](const Value& sr, bool listed, bool receipt, bool in_sub) {
                if (listed && receipt && in_sub)
                    received = rt::add(received, line_qty(st));
                else if (listed && !receipt && in_sub)
                    issued = rt::add(issued, line_qty(st));
                else if (rt::string_or_empty(sr) == "B")
                    breakage = rt::add(breakage, line_qty(st));
            });
            scan(letter, second_from, [&](const Value&, bool listed, bool receipt, bool in_sub) {
                if (listed && !receipt && in_sub) second_issued = rt::add(second_issued, line_qty(st));
            });
        }
    }
    rt::store(a, 6, issued);
    rt::store(a, 7, received);
    rt::store(a, 9, second_issued);
    rt::store(a, 11, breakage);
    return Value(true);
}

rt::Value GETFQTY(rt::Args a) {
    using namespace batchqty_cpp;
    using rt::Value;
    core::TableOf<FREE>& ft = table_arg("GETFQTY", a[0], "free-quantity");
    const Value code = a[1];
    const int32_t day = day_or_today(a[2]);
    Value sum(int64_t{0});
    KeepPlace keep(ft);
    ft.seek(Value(rt::padr(rt::string_or_empty(code), kCodeWidth)), true);
    while (!ft.eof() && same_trimmed(ft.get(names::FREE::Fld::FRPDCODE()), code) &&
           rt::date_or_zero(ft.get(names::FREE::Fld::FRDATE())) <= day) {
        sum = rt::add(sum, ft.get(names::FREE::Fld::FRQTY()));
        tables::let_window_events_run();
        ft.skip(1);
    }
    return sum;
}

rt::Value CHECKBHSTATE(rt::Args a) {
    using namespace batchqty_cpp;
    using rt::Value;
    core::TableOf<BATCH>& bt = table_arg("CHECKBHSTATE", a[0], "batch");
    core::TableOf<STOCK>& st = table_arg("CHECKBHSTATE", a[1], "stock");
    const bool new_line = rt::is_true(a[7]);
    const Value code = a[2], batch_no = a[4];
    if (code.is_nil() || batch_no.is_nil()) return Value(true);

    const bool found = rt::is_true(rt::send(bt, names::BATCH::Msg::SEEKBATCH(),
                                            {Value(rt::padr(rt::string_or_empty(code), kCodeWidth)), batch_no}));
    if (!same_text(code, a[3]) || !same_text(batch_no, a[5])) {
        // Another batch than the line had: free unless it exists already.
        rt::store(a, 6, Value(!found));
        return Value(true);
    }
    // A batch with an opening quantity is never free.
    if (!bt.get(names::BATCH::Fld::BHOPQTY()).is_empty()) return Value(true);

    Value state = a[6];
    QuietMoves quiet(st);
    const long line = st.recno();
    {
        const Value order = Value(st.indexord());
        struct PutOrderBack {
            DBFSERVER& t;
            const Value& order;
            ~PutOrderBack() { t.lib_setorder(order); }
        } put_back{st, order};
        struct PutRecordBack {
            DBFSERVER& t;
            long recno;
            ~PutRecordBack() { t.go_to(recno); }
        } back_to_line{st, line};
        auto of_batch = [&](const Value& pd, const Value& bh) {
            return !st.eof() && same_trimmed(st.get(names::STOCK::Fld::STPDCODE()), pd) &&
                   same_text(st.get(names::STOCK::Fld::STBHNO()), bh);
        };
        st.lib_setorder(names::STOCK::Tag::St_pb());
        const Value batch_code = bt.get(names::BATCH::Fld::BHPDCODE()), batch_bhno = bt.get(names::BATCH::Fld::BHNO());
        st.seek(Value(rt::string_or_empty(batch_code) + rt::string_or_empty(batch_bhno)), false);
        if (new_line) {
            state = Value(!of_batch(batch_code, batch_bhno));
            st.skip(1);
        } else if (!st.eof() && st.recno() == line) {
            st.skip(1);
            state = Value(true);
        }
        st.lib_setorder(order);
        // Free only when no further line of the batch follows.
        if (rt::is_true(state)) state = Value(!of_batch(code, batch_no));
    }
    rt::store(a, 6, state);
    return Value(true);
}

namespace batchqty_cpp {

const Callable kStockFunctions[] = {
    {"VALIDQTY", &VALIDQTY, 28},         {"CHECKBHSTATE", &CHECKBHSTATE, 8}, {"GETFQTY", &GETFQTY, 4},
    {"GETLASTTRANS", &GETLASTTRANS, 12}, {"GETBHCURQTY", &GETBHCURQTY, 7},   {"GETCHLNQTY", &GETCHLNQTY, 7},
};

}  // namespace batchqty_cpp

void register_stock_functions() { add_callables(batchqty_cpp::kStockFunctions); }

}  // namespace formats
