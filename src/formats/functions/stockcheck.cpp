// The stock check of one item line of an outgoing first-edition document
// (sale invoice, packing slip, order) while it is entered: the quantity the
// user typed, with the line's other quantities, against the open quantity
// of the customer order it fills, the batch, the location and the product,
// with the automatic batch allocation list of the entry window, the stock
// location transfer, the case-lot batch change and the minimum-level
// warning.
//
// It writes no table. The list it gives the entry window says what each
// batch holds now; the quantities taken from a batch (elements 5 to 7 of a
// row) start at 0 and are the window's to fill. A case-lot batch change
// moves the line only to a batch that holds the line's whole quantity.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/opentable.h"
#include "core/tableof.h"
#include "formats/functions/stockfunctions.h"
#include "formats/names.msg.h"
#include "formats/names.var.h"
#include "formats/print/callables.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/salesorder.names.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace formats {

namespace stockcheck_cpp {

using rt::Value;

constexpr size_t kCodeWidth = 12;  // product codes in the keys of batches and locations
constexpr size_t kLocWidth = 2;    // location codes

// A number in a message: STR in seven places, trimmed.
std::string n7(double x) { return rt::alltrim(rt::str(Value(x), 7)); }

double num(const Value& v) { return tables::num(v); }

// Two codes are the same apart from blanks at either end.
bool same_trimmed(const Value& a, const Value& b) {
    return rt::alltrim(rt::string_or_empty(a)) == rt::alltrim(rt::string_or_empty(b));
}

// Two keys or numbers are the same: numbers by value, texts apart from
// trailing blanks, a number and a text by the text's number.
bool same_value(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) return a.number_value() == b.number_value();
    if (a.is_number() && b.is_string()) return a.number_value() == rt::val(b.string_value()).number_value();
    if (a.is_string() && b.is_number()) return same_value(b, a);
    if (a.is_string() && b.is_string()) return rt::rtrim(a.string_value()) == rt::rtrim(b.string_value());
    return a.is_nil() && b.is_nil();
}

DBFSERVER& table_arg(const Value& v, const char* role) {
    DBFSERVER* t = tables::table_of(v);
    if (!t) throw rt::Error::arg("VALIDQTY", {v}, std::string("Argument error: an open ") + role + " table expected");
    return *t;
}

// The order and record of a caller's table, put back when the search ends
// (also when it ends in an error).
class KeepPlace {
public:
    explicit KeepPlace(DBFSERVER& t) : t_(t), order_(Value(t.indexord())), recno_(t.recno()) {}
    ~KeepPlace() {
        t_.lib_setorder(order_);
        if (keep_record_) t_.go_to(recno_);
    }
    KeepPlace(const KeepPlace&) = delete;
    KeepPlace& operator=(const KeepPlace&) = delete;
    // The order goes back, the record stays where the search left it.
    void leave_record() { keep_record_ = false; }
    long recno() const { return recno_; }

private:
    DBFSERVER& t_;
    Value order_;
    long recno_;
    bool keep_record_ = true;
};

// The stock per location, opened for one check and closed on every path.
class Locations {
public:
    Locations() : t_(core::open_table(names::tables_kn_stock::cls::STKLOC())) {
        if (t_) t_->lib_setorder(names::STKLOC::Tag::STK_LC());
    }
    ~Locations() { close(); }
    Locations(const Locations&) = delete;
    Locations& operator=(const Locations&) = delete;

    void close() {
        tables::close_table(t_);
        t_ = {};
    }

    bool open() const { return static_cast<bool>(t_); }
    // On the row of the batch at the location; the quantity there (0 when
    // the location holds no row of the batch).
    double seek_batch(const std::string& location, const Value& code, const Value& batch_no) {
        if (!t_) return 0;
        core::TableOf<STKLOC>& t = *t_;
        t.seek(
            Value(prefix(location, code) + rt::padl(rt::alltrim(rt::string_or_empty(batch_no)), tables::bhno_width())),
            false);
        return t.eof() ? 0 : num(t.get(names::STKLOC::Fld::CURQTY()));
    }
    // Each row of the product at the location, in batch-number order.
    template <class Body>
    void each_row(const std::string& location, const Value& code, Body&& body) {
        if (!t_) return;
        core::TableOf<STKLOC>& t = *t_;
        t.seek(Value(prefix(location, code)), true);
        while (!t.eof() &&
               rt::rtrim(rt::string_or_empty(t.get(names::STKLOC::Fld::LCLOCCODE()))) == rt::rtrim(location) &&
               same_trimmed(t.get(names::STKLOC::Fld::LCPDCODE()), code)) {
            body(t);
            t.skip(1);
        }
    }

private:
    static std::string prefix(const std::string& location, const Value& code) {
        return rt::padr(location, kLocWidth) + rt::padr(rt::string_or_empty(code), kCodeWidth);
    }
    rt::Ref<DBFSERVER> t_;
};

// A batch may still be sold: expiry dates are not in use, or it has none,
// or it lies after the working date.
bool usable_expiry(const Value& expiry) {
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY())) return true;
    const int32_t day = rt::date_or_zero(expiry);
    return day == 0 || day > util::current_date();
}

// The stock held back on hold lines ("D") of the product.
Value hold_stock(const Value& code) {
    Value hold(int64_t{0});
    rt::Ref<DBFSERVER> st = core::open_table(names::tables_kn_stock::cls::STOCK());
    if (!st) return hold;
    struct Close {
        rt::Ref<DBFSERVER>& t;
        ~Close() { tables::close_table(t); }
    } close{st};
    st->lib_setorder(names::STOCK::Tag::St_no());
    st->seek(Value("D"), false);
    while (!st->eof() && rt::string_or_empty(st->get(names::STOCK::Fld::STSR())) == "D") {
        if (rt::rtrim(rt::string_or_empty(st->get(names::STOCK::Fld::STPDCODE()))) ==
            rt::rtrim(rt::string_or_empty(code)))
            hold = rt::add(hold, st->get(names::STOCK::Fld::STQTYIN()));
        st->skip(1);
    }
    return hold;
}

// The kind of window a line's owner is, as the windows answer it.
stock_owner_kind owner_kind = nullptr;

StockOwner kind_of(const Value& owner) {
    return owner_kind && owner.is_object() ? owner_kind(owner) : StockOwner::other;
}

// What the stock location transfer dialog gave.
transfer_dialog transfer_window = nullptr;

struct Transfer {
    bool shown = false;
    bool cancelled = false;
    double stock = 0;  // the quantity now at the location
};

// Offers the dialog that moves stock of the product from the other
// locations to this one; shown only when there is stock elsewhere.
Transfer offer_transfer(const Value& owner, const Value& code, const Value& batch_no, const std::string& location,
                        double wanted) {
    Transfer out;
    const rt::Array params{code,
                           batch_no,
                           Value(location),
                           Value(""),
                           Value(int64_t{1}),
                           Value::date(util::current_date()),
                           Value(int64_t{1}),
                           owner,
                           Value(false),
                           Value(true)};
    rt::Ref<rt::Object> dialog = transfer_window ? transfer_window(params) : rt::Ref<rt::Object>();
    if (!dialog) return out;
    struct Destroy {
        rt::Object& d;
        bool done = false;
        void now() {
            done = true;
            rt::send(d, gui::msg::DESTROY());
        }
        ~Destroy() {
            if (done) return;
            try {
                rt::send(d, gui::msg::DESTROY());
            } catch (...) {
                // The error that ended the check goes on to the caller.
            }
        }
    } destroy{*dialog};
    rt::assign(*dialog, names::formats::var::TRNQTY(), Value(wanted));
    const Value rows = rt::access(*dialog, names::formats::var::OARRSERVER());
    if (rows.is_object() && num(rt::access(rows, dbf::msg::RECCOUNT())) > 0) {
        rt::send(*dialog, gui::msg::SHOW());
        out.shown = true;
        out.stock = num(rt::access(*dialog, names::formats::var::MPDCURQTY()));
        out.cancelled = rt::is_true(rt::access(*dialog, names::formats::var::LCANCEL()));
    }
    destroy.now();
    return out;
}

// The quantities of the line, the one the user typed first.
struct Quantities {
    double this_new, this_prev, first_new, first_prev, second_new, second_prev;
};

Quantities quantities_of(const std::string& kind, rt::Args a) {
    // Zero-based places of the new quantities (the previous ones follow
    // three places later).
    size_t t = 14, f = 12, s = 13;
    if (kind == "C")
        t = 12, f = 13, s = 14;
    else if (kind == "F")
        t = 13, f = 12, s = 14;
    else if (kind != "R")
        s = 14;  // anything else: the replacement quantity in both places
    return {num(a[t]), num(a[t + 3]), num(a[f]), num(a[f + 3]), num(a[s]), num(a[s + 3])};
}

rt::Value check_line(rt::Args a);

// Where the caller's tables stood, for a check that ends in an error.
struct Place {
    DBFSERVER* t;
    rt::Value order;
    long recno;
};

}  // namespace stockcheck_cpp

transfer_dialog set_transfer_dialog(transfer_dialog d) {
    const transfer_dialog prev = stockcheck_cpp::transfer_window;
    stockcheck_cpp::transfer_window = d;
    return prev;
}

stock_owner_kind set_stock_owner_kind(stock_owner_kind f) {
    const stock_owner_kind prev = stockcheck_cpp::owner_kind;
    stockcheck_cpp::owner_kind = f;
    return prev;
}

rt::Value VALIDQTY(rt::Args a) {
    using namespace stockcheck_cpp;
    std::vector<Place> places;
    for (size_t i : {22, 23, 24})
        if (DBFSERVER* t = tables::table_of(a[i])) places.push_back({t, Value(t->indexord()), t->recno()});
    try {
        return check_line(a);
    } catch (...) {
        // A check that cannot finish leaves the caller's tables as they were.
        for (const Place& p : places) {
            p.t->lib_setorder(p.order);
            p.t->go_to(p.recno);
        }
        throw;
    }
}

rt::Value stockcheck_cpp::check_line(rt::Args a) {
    using namespace stockcheck_cpp;
    using rt::Value;
    const Value owner = a[0];
    const std::string kind = rt::string_or_empty(a[1]);
    const Value code = a[9];
    const Value doc_series_code =
        a[27].is_nil() ? Value("S" + rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR()))) : a[27];

    const std::string control = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL(), "1"));
    if (control == "3" || control == "4" || tables::sys_flag(names::SYSCONSTCLASS::Msg::STFALLOW())) return Value(true);

    const std::string location = a[26].is_nil() ? std::string("01") : rt::string_or_empty(a[26]);
    const bool report_short = rt::is_true(a[2]);
    const std::string series_letter = a[7].is_nil() ? std::string("S") : rt::string_or_empty(a[7]);
    const bool by_batch = tables::sys_flag(names::SYSCONSTCLASS::Msg::STOCKBYBATCH());
    const bool multi = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN());
    const std::string batch_word = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME()));

    std::string hold_part;
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::SHOWHOLDMSG())) {
        const Value hold = hold_stock(code);
        if (num(hold) > 0) hold_part = " Hold Stock is " + rt::alltrim(rt::str(hold));
    }

    Locations locations;
    double line_loc_qty = locations.seek_batch(location, code, a[10]);

    const Quantities q = quantities_of(kind, a);
    const bool same_batch = rt::exact_equal(a[10], a[11]);
    const double full_adjustment = q.first_new + q.second_new - q.first_prev - q.second_prev - q.this_prev;
    const double adjustment = same_batch ? full_adjustment : q.first_new + q.second_new;

    bool result = true;
    bool order_failed = false;

    // The open quantity of the customer order the line fills.
    core::TableOf<PORDER>* orders = tables::table_of(a[24]);
    if (!a[19].is_empty() && orders) {
        KeepPlace keep(*orders);
        orders->lib_setorder(names::PORDER::Tag::PO_IN());
        if (orders->seek(a[19], false) && !same_value(orders->get(names::PORDER::Fld::POINVNO()), a[21]) &&
            !same_value(orders->get(names::PORDER::Fld::POINVSR()), doc_series_code)) {
            const double needed = q.this_new - (same_value(a[19], a[20]) ? q.this_prev : 0);
            const double due = num(orders->get(names::PORDER::Fld::PODUEQTY()));
            if (needed > due) {
                util::error_box("Only " + n7(due + q.this_prev) + " Units available on this order.");
                result = false;
                order_failed = true;
            }
        }
    }

    // The quantity asked of the stock: on the same batch only what the edit
    // adds (the first other kind by its whole part), on a new batch all.
    const double wanted = same_batch ? q.this_new + std::trunc(q.first_new) + q.second_new - q.this_prev -
                                           std::trunc(q.first_prev) - q.second_prev
                                     : q.this_new + q.first_new + q.second_new;

    core::TableOf<BATCH>& batches = table_arg(a[23], "batch");
    const Value products_value = a[22];
    DBFSERVER* products = tables::table_of(products_value);
    // Codes shorter than their field find their batch all the same.
    rt::send(batches, names::BATCH::Msg::SEEKBATCH(),
             {Value(rt::padr(rt::string_or_empty(code), kCodeWidth)), a[10], products_value});
    auto product_field = [&](rt::Symbol f) { return products && !products->eof() ? products->get(f) : Value(); };
    const double case_lot = std::trunc(num(product_field(names::PRODUCT::Fld::PDCASELOT())));

    const bool auto_alloc = control == "1" && tables::sys_flag(names::SYSCONSTCLASS::Msg::AUTOBATCHSEL()) &&
                            kind_of(owner) != StockOwner::other &&
                            rt::is_true(rt::send(owner, names::formats::msg::ISAPPENDMODE()));

    double stock = 0, free_stock = 0;
    bool dialog_shown = false;
    rt::Array list;
    if (!auto_alloc) {
        stock = num(product_field(names::PRODUCT::Fld::PDCURQTY()));
        free_stock = num(product_field(names::PRODUCT::Fld::PDCURFRQTY()));
    } else {
        const Value held = rt::access(owner, names::formats::var::AUTOBHARRAY());
        if (held.is_array()) list = held.array_value();
        bool location_short = false;
        if (multi && locations.open()) {
            locations.each_row(location, code, [&](core::TableOf<STKLOC>& row) {
                if (num(row.get(names::STKLOC::Fld::CURQTY())) > 0 &&
                    usable_expiry(row.get(names::STKLOC::Fld::LCBHEXPIRY())))
                    stock += num(row.get(names::STKLOC::Fld::CURQTY()));
            });
            location_short = wanted > stock;
        }
        const Value first = list.empty() ? Value() : list.get(1);
        const bool rebuild =
            list.empty() || !first.is_array() || !same_trimmed(first.array_value().get(1), code) || location_short;
        if (rebuild) {
            // A new list: the old one stays the owner's until the check ends.
            rt::Array rows;
            KeepPlace keep(batches);
            batches.lib_setorder(names::BATCH::Tag::BH_PX());
            batches.seek(Value(rt::padr(rt::string_or_empty(code), kCodeWidth)), true);
            int64_t n = 0;
            if (!multi) {
                stock = free_stock = 0;
                while (!batches.eof() && same_trimmed(batches.get(names::BATCH::Fld::BHPDCODE()), code)) {
                    const Value cur = batches.get(names::BATCH::Fld::BHCURQTY());
                    if (num(cur) > 0 && usable_expiry(batches.get(names::BATCH::Fld::BHEXPIRY()))) {
                        const Value cur_free = batches.get(names::BATCH::Fld::BHCURFRQTY());
                        const Value price =
                            rt::send(batches, names::BATCH::Msg::GETBHPRICE(), {a[8], Value(), Value(true)});
                        rows.add(Value(rt::Array{code, batches.get(names::BATCH::Fld::BHNO()), cur, cur_free,
                                                 Value(int64_t{0}), Value(int64_t{0}), Value(int64_t{0}), Value(++n),
                                                 price, batches.get(names::BATCH::Fld::BHBOXSIZE())}));
                        stock += num(cur);
                        free_stock += num(cur_free);
                    }
                    batches.skip(1);
                }
            } else {
                if (wanted > stock && control == "1") {
                    const Value first_batch =
                        !batches.eof() && same_trimmed(batches.get(names::BATCH::Fld::BHPDCODE()), code)
                            ? batches.get(names::BATCH::Fld::BHNO())
                            : Value("");
                    const Transfer t = offer_transfer(owner, code, first_batch, location, wanted);
                    if (t.shown) {
                        dialog_shown = true;
                        stock = t.stock;
                        result = !order_failed && !t.cancelled && wanted <= stock;
                    }
                }
                locations.each_row(location, code, [&](core::TableOf<STKLOC>& row) {
                    const Value cur = row.get(names::STKLOC::Fld::CURQTY());
                    if (num(cur) > 0 && usable_expiry(row.get(names::STKLOC::Fld::LCBHEXPIRY())))
                        rows.add(Value(rt::Array{code, row.get(names::STKLOC::Fld::LCBHNO()), cur, Value(int64_t{0}),
                                                 Value(int64_t{0}), Value(int64_t{0}), Value(int64_t{0}), Value(++n),
                                                 row.get(names::STKLOC::Fld::LCBHMRP()),
                                                 row.get(names::STKLOC::Fld::LCBBOXSIZE())}));
                });
            }
            list = rows;
        } else if (!multi) {
            for (const Value& row : list) {
                if (!row.is_array()) continue;
                stock += num(row.array_value().get(3));
                free_stock += num(row.array_value().get(4));
            }
        }
    }

    // With stock kept per location and no allocation list, a line its
    // location cannot serve is moved there first; the user enters it again.
    if (!auto_alloc && multi && control == "1") {
        line_loc_qty = locations.seek_batch(location, code, a[10]);
        if (wanted > line_loc_qty || wanted > stock) {
            const Transfer t = offer_transfer(owner, code, a[10], location, wanted);
            if (t.shown) {
                dialog_shown = true;
                stock = t.stock;
                result = false;
            }
        }
    }

    bool batch_short = false;
    bool warn_minimum = false;
    double batch_qty = 0, batch_free = 0;
    if (!dialog_shown && control == "1") {
        batch_qty = num(batches.get(names::BATCH::Fld::BHCURQTY()));
        batch_free = num(batches.get(names::BATCH::Fld::BHCURFRQTY()));
        line_loc_qty = locations.seek_batch(location, code, a[10]);
        batch_short = (!auto_alloc && (multi ? wanted > line_loc_qty : wanted > batch_qty)) || wanted > stock;
        if (batch_short) {
            std::string msg = multi ? "Not enough Stock in Location, Only " + n7(line_loc_qty - adjustment) + " Units "
                                    : "Not enough Stock, Only " + n7(batch_qty - adjustment) + " Units ";
            if (by_batch) msg += "of this " + batch_word + " Product Stock is " + n7(stock - adjustment) + " Units.";
            util::error_box(msg + "\r\n" + hold_part);
            if (wanted > stock && report_short && owner.is_object() && kind_of(owner) != StockOwner::packing)
                rt::send(owner, names::formats::msg::SHORTITEMS(), {Value(wanted)});
            result = false;

            if (wanted <= stock && by_batch) {
                bool changed = false;
                std::optional<long> before;
                const double line_holds = multi ? line_loc_qty : batch_qty;
                if (case_lot > 0 && wanted >= case_lot && line_holds < case_lot && !same_batch) {
                    // The first batch that holds a case lot and the whole
                    // line takes the line.
                    KeepPlace keep(batches);
                    keep.leave_record();
                    before = keep.recno();
                    batches.lib_setorder(names::BATCH::Tag::BH_PX());
                    batches.seek(Value(rt::padr(rt::string_or_empty(code), kCodeWidth)), true);
                    while (!batches.eof() && same_trimmed(batches.get(names::BATCH::Fld::BHPDCODE()), code)) {
                        const Value batch_no = batches.get(names::BATCH::Fld::BHNO());
                        const double holds = multi ? locations.seek_batch(location, code, batch_no)
                                                   : num(batches.get(names::BATCH::Fld::BHCURQTY()));
                        if (holds >= case_lot && holds >= wanted) {
                            const Value rate =
                                rt::send(batches, names::BATCH::Msg::GETBHPRICE(), {a[8], Value(), Value(false)});
                            rt::store(a, 10, batch_no);
                            rt::store(a, 4, rate);
                            rt::store(a, 3, Value(rt::round_half_away(num(rate) * num(a[18]), 2)));
                            result = !order_failed;
                            changed = true;
                            break;
                        }
                        tables::let_window_events_run();
                        batches.skip(1);
                    }
                }
                if (!changed) {
                    rt::store(a, 5, Value(int64_t{0}));
                    rt::store(a, 6, Value(int64_t{0}));
                    if (before) batches.go_to(*before);
                }
            }
        }
    }

    if (!dialog_shown && (control != "1" || !batch_short)) {
        const double minimum = num(product_field(names::PRODUCT::Fld::PDMINSTOCK()));
        if (control == "2" && wanted > stock) {
            util::error_box("Not enough Stock. Product Stock is " + n7(stock - full_adjustment) + " Units.\r\n" +
                            hold_part);
            result = false;
        } else if ((control == "1" || control == "2") && stock - wanted < minimum && minimum > 0 &&
                   rt::is_true(a[25])) {
            warn_minimum = true;
        }
    }

    // Charged and free quantities each against their own stock.
    if (!dialog_shown && result && tables::sys_int(names::SYSCONSTCLASS::Msg::BOTHSTKCTRL(), 0) == 1 &&
        (series_letter == "S" || series_letter == "K")) {
        const double free_new = num(a[13]), free_prev = num(a[16]);
        const double new_free = free_new - (same_batch ? free_prev : 0);
        const double others = q.second_new - (same_batch ? q.second_prev + q.this_prev : 0);
        const double own_prev = same_batch ? q.this_prev : 0;
        if (kind == "F") {
            const double charged = wanted - new_free;
            if (control == "1") {
                if ((!auto_alloc && (multi ? charged > line_loc_qty : charged > batch_qty - batch_free)) ||
                    charged > stock - free_stock) {
                    std::string msg = "Not enough Charged Qty, Only " +
                                      n7(multi ? line_loc_qty - others : batch_qty - batch_free - others) + " Units ";
                    if (by_batch)
                        msg +=
                            "of this " + batch_word + "Product Stock is " + n7(stock - free_stock - others) + " Units.";
                    util::error_box(msg + "\r\n" + hold_part);
                    result = false;
                }
            } else if (control == "2" && charged > stock - free_stock) {
                util::error_box("Not enough Charged Qty,Product Stock is " + n7(stock - free_stock - others) +
                                " Units\r\n" + hold_part);
                result = false;
            }
        } else if (control == "1") {
            if ((!auto_alloc && new_free > batch_free) || new_free > free_stock) {
                std::string msg = "Not enough Free Qty, Only " + n7(batch_free + own_prev) + " Units ";
                if (by_batch)
                    msg += "of this " + batch_word + "Product Free Stock is " + n7(free_stock + own_prev) + " Units.";
                util::error_box(msg + "\r\n" + hold_part);
                result = false;
            }
        } else if (control == "2" && new_free > free_stock) {
            util::error_box("Not enough Free Qty,Product Free Stock is " + n7(free_stock + own_prev) + " Units.\r\n" +
                            hold_part);
            result = false;
        }
    }

    locations.close();
    if (result && warn_minimum)
        util::ui().info_box(
            owner.is_object() ? owner : GOMAINWINDOW, "Warning",
            "Stock is Below Minimum Level Only " + n7(stock - adjustment) + " Units available.\r\n" + hold_part);
    if (auto_alloc) rt::assign(owner, names::formats::var::AUTOBHARRAY(), Value(list));
    return Value(result);
}

}  // namespace formats
