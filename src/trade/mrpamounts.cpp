/*
 * Works out the amounts of a document line that rest on its MRP: the I.C. base, the MRP-taxable
 * value and the promotion amount on free goods. The line forms take their arguments by position,
 * and the first two share mrp_value. The GETR forms first split a note's quantity into charged and
 * free parts with note_line, then lay the result out as line arguments and call the matching line
 * form. Tax types and batches are read through cursors that these calls move, so a caller cannot
 * count on its old row afterwards.
 */
#include "trade/mrpamounts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/common/batch.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/values.h"
#include "trade/discounts.h"
#include "trade/taxline.h"
#include "trade/taxline.names.h"

using rt::Value;

namespace mrpamounts_cpp {

using rt::round2;

// A number argument that takes its default when missing, 0 or blank.
double number_or(const Value& v, double dflt) {
    const double n = v.is_number() ? v.number_value() : 0;
    return n == 0 ? dflt : n;
}

// Unlike number_or, a default is used only for a missing value; a false that was given stays
// false.
bool logical_or(const Value& v, bool dflt) { return v.is_nil() ? dflt : rt::is_true(v); }

// Leaves the table on the sought row for the reads that follow. Without a table it hands back
// null, which tax_flag and tax_number turn into false and 0.
core::TableOf<TAXTYPE>* seek_tax(const Value& taxes, const Value& code) {
    core::TableOf<TAXTYPE>* t = tables::table_of(taxes);
    if (t) t->seek(code, false);
    return t;
}

bool tax_flag(DBFSERVER* t, rt::Symbol field) { return t && rt::is_true(t->get(field)); }
double tax_number(DBFSERVER* t, rt::Symbol field) { return t ? tables::num(t->get(field)) : 0; }

// The batch of the line: seeks product code + padded batch number.
core::TableOf<BATCH>* seek_batch(const Value& batches, const Value& code, const Value& batch_no) {
    core::TableOf<BATCH>* b = tables::table_of(batches);
    if (b) b->seek(Value(rt::string_or_empty(code) + tables::batch_key("", batch_no)), false);
    return b;
}

double batch_unit_mrp(core::TableOf<BATCH>* b) {
    return b ? tables::num(b->get(names::BATCH::Fld::BHMRP())) /
                   tables::at_least_one(b->get(names::BATCH::Fld::BHBOXSIZE()))
             : 0;
}

// I.C. base (on = TXABTONMRP, free = TXICFQFLAG) or MRP-taxable value (on =
// TXMRPFLAG, free = TXFQTYFLAG) of a line; `sign` is the sign's position.
double mrp_value(rt::Args a, rt::Symbol on, rt::Symbol with_free_flag, size_t sign_pos, double* free_part) {
    // Set before the early return, so a type without the flag leaves 0 here and no old amount.
    if (free_part) *free_part = 0;
    const bool abate = logical_or(a[12], true);
    core::TableOf<TAXTYPE>* tax = seek_tax(a[0], a[5]);
    if (!tax_flag(tax, on)) return 0;
    // The quantity already carries the decimal part of the free quantity, so only whole free units
    // are added: 10.5 with 2.5 free gives 12.5. If free goods are not taxed, that decimal part is
    // taken off again.
    const bool with_free = tax_flag(tax, with_free_flag);
    const double qty = tables::num(a[2]), free = tables::num(a[3]);
    double taxable_qty = 0;
    if (with_free)
        taxable_qty = qty + std::trunc(free);
    else if (qty > 0)
        taxable_qty = qty - trade::decpart(free);
    // The line's own unit MRP comes first; the batch is asked only when that is 0.
    double unit_mrp = tables::num(a[9]);
    if (unit_mrp == 0) unit_mrp = batch_unit_mrp(seek_batch(a[1], a[6], a[7]));
    bool lti = false;
    // A missing flag is taken from the batch, while a false that was given is kept.
    if (a[10].is_nil()) {
        core::TableOf<BATCH>* b = seek_batch(a[1], a[6], a[7]);
        lti = b && rt::is_true(b->get(names::BATCH::Fld::BHLTI()));
    } else {
        lti = rt::is_true(a[10]);
    }
    // The batch was sought by the look-ups; the tax type row is read again.
    tax = tables::table_of(a[0]);
    // The abatement needs the caller's consent as well as the flag on the line or on the tax type;
    // an MRP of 100 with a rate of 40 leaves 60.
    if (abate && (lti || tax_flag(tax, names::TAXTYPE::Fld::TXLTEFLAG())))
        unit_mrp -= unit_mrp * tax_number(tax, names::TAXTYPE::Fld::TXABATERT()) / 100;
    const double sign = number_or(a[sign_pos], 1);
    // Filled only when the type taxes free goods, and rounded on its own, apart from the total.
    if (free_part && with_free) *free_part = round2(sign * free * unit_mrp);
    return round2(sign * taxable_qty * unit_mrp);
}

// The quantities, unit MRP and flag of a note line, handed to a line form.
struct NoteLine {
    double charged = 0, free = 0, unit_rate = 0, unit_mrp = 0;
    Value flag;
};

// Splits the note's quantity in the proportion of a[4] to a[5]: 6 against 10 and 2 gives s = 5 and
// 1 free. What decpart finds in the free part is added to the charged one, as mrp_value expects.
NoteLine note_line(rt::Args a, double rate_sign) {
    NoteLine n;
    const double q = tables::num(a[3]), b = tables::num(a[4]), f = tables::num(a[5]);
    if (b + f > 0) {
        const double s = q * b / (b + f);
        n.free = q - s;
        n.charged = s + trade::decpart(n.free);
    } else {
        // With no quantities to take a proportion from, all of it is charged.
        n.charged = q;
    }
    const double box = tables::at_least_one(a[8]);
    n.unit_rate = rate_sign * tables::num(a[6]) / box;
    const double own_mrp = tables::num(a[13]) / box;
    n.unit_mrp = own_mrp;
    // A flag that was given settles the matter: no batch is sought and the MRP stays the line's
    // own.
    if (!a[14].is_nil()) {
        n.flag = Value(rt::is_true(a[14]));
        return n;
    }
    const std::string code = rt::alltrim(rt::string_or_empty(a[10]));
    core::TableOf<BATCH>* batches = seek_batch(a[1], a[10], a[11]);
    if (!batches) {
        n.flag = Value(false);
        return n;
    }
    // The seek may have stopped elsewhere, so code and number are compared before the row is used.
    // On a match the batch's MRP replaces the line's.
    if (tables::trimmed(*batches, names::BATCH::Fld::BHPDCODE()) == code &&
        rt::rtrim(rt::string_or_empty(batches->get(names::BATCH::Fld::BHNO()))) ==
            rt::rtrim(rt::string_or_empty(a[11]))) {
        n.flag = Value(rt::is_true(batches->get(names::BATCH::Fld::BHLTI())));
        n.unit_mrp = batch_unit_mrp(batches);
        return n;
    }
    // Without that batch the flag comes from a batch of the same product, if the seek finds one;
    // the tests for end of file and code keep another product's flag out. The MRP stays the line's
    // own.
    batches->seek(a[10], true);
    n.flag = Value(!batches->eof() && tables::trimmed(*batches, names::BATCH::Fld::BHPDCODE()) == code &&
                   rt::is_true(batches->get(names::BATCH::Fld::BHLTI())));
    return n;
}

// Positions 1 to 11 of a line form from a note line.
std::vector<Value> line_args(rt::Args a, const NoteLine& n) {
    // The order must match the positions that mrp_value and GETPROMOAMT read; callers append from
    // a[11] on.
    return {a[0],  a[1],  Value(n.charged),  Value(n.free), Value(n.unit_rate), a[9], a[10],
            a[11], a[12], Value(n.unit_mrp), n.flag};
}

}  // namespace mrpamounts_cpp

namespace trade {

using namespace mrpamounts_cpp;

IcSettings GETABTRT(const Value& taxes, const Value& code) {
    IcSettings s;
    core::TableOf<TAXTYPE>* t = seek_tax(taxes, code);
    if (!t) return s;
    s.flag = t->get(names::TAXTYPE::Fld::TXABTFLAG());
    s.rate = tables::num(t->get(names::TAXTYPE::Fld::TXABTRATE()));
    s.on_mrp = rt::is_true(t->get(names::TAXTYPE::Fld::TXABTONMRP()));
    return s;
}

double GETABTTAXABLE(rt::Args a, double* free_part) {
    return mrp_value(a, names::KNTAXSYSITEM::Msg::TXABTONMRP(), names::KNTAXSYSITEM::Msg::TXICFQFLAG(), 13, free_part);
}

double GETMRPTAXABLE(rt::Args a, double* free_part) {
    // The sign is at a[14] here, not at a[13] as in GETABTTAXABLE, because a[13] holds an amount
    // to be added.
    double value =
        mrp_value(a, names::KNTAXSYSITEM::Msg::TXMRPFLAG(), names::KNTAXSYSITEM::Msg::TXFQTYFLAG(), 14, free_part);
    core::TableOf<TAXTYPE>* tax = tables::table_of(a[0]);
    // Added as given, after the rounding and without the sign, and not to free_part.
    if (tax_flag(tax, names::TAXTYPE::Fld::TXMRPFLAG()) && tax_flag(tax, names::TAXTYPE::Fld::TXMRPINCIC()))
        value += tables::num(a[13]);
    return value;
}

double GETPROMOAMT(rt::Args a) {
    const double sign = number_or(a[12], 1);
    core::TableOf<TAXTYPE>* tax = seek_tax(a[0], a[5]);
    const double rate = tax_number(tax, names::TAXTYPE::Fld::TXPROMORT()), free = tables::num(a[3]);
    if (rate == 0 || free == 0) return 0;
    double unit_mrp = tables::num(a[9]);
    if (unit_mrp == 0) unit_mrp = batch_unit_mrp(seek_batch(a[1], a[6], a[7]));
    // Rounded per unit before multiplying, which changes the result: 10% of 12.34 is 1.23, so 100
    // free units give 123.00 and not 123.40.
    const double per_unit = round2(sign * unit_mrp * rate / 100);
    return round2(free * per_unit);
}

double GETRABTTAXABLE(rt::Args a, double* free_part, Value* flag_out) {
    if (free_part) *free_part = 0;
    // For "P" the flag is not handed back either; flag_out keeps what the caller had in it.
    if (rt::string_or_empty(a[2]) == "P") return 0;
    const double sign = number_or(a[17], 1);
    const NoteLine n = note_line(a, sign);
    if (flag_out) *flag_out = n.flag;
    std::vector<Value> args = line_args(a, n);
    // Fills a[11] to a[13] of the line form: an empty place, the abatement switch and the sign.
    args.insert(args.end(), {Value(), Value(logical_or(a[16], true)), Value(sign)});
    return GETABTTAXABLE(rt::Args(args), free_part);
}

double GETRMRPTAXABLE(rt::Args a, double* free_part, Value* flag_out) {
    if (free_part) *free_part = 0;
    if (rt::string_or_empty(a[2]) == "P") return 0;
    const NoteLine n = note_line(a, 1);
    if (flag_out) *flag_out = n.flag;
    std::vector<Value> args = line_args(a, n);
    // One value more than for the I.C. base: a[17] goes to a[13] as the amount to add, and the
    // sign moves to a[14].
    args.insert(args.end(), {Value(), Value(logical_or(a[16], true)), a[17], Value(number_or(a[18], 1))});
    return GETMRPTAXABLE(rt::Args(args), free_part);
}

double GETRPROMOAMT(rt::Args a, Value* flag_out) {
    if (rt::string_or_empty(a[2]) == "P") return 0;
    const NoteLine n = note_line(a, 1);
    if (flag_out) *flag_out = n.flag;
    std::vector<Value> args = line_args(a, n);
    // GETPROMOAMT reads its sign at a[12], so only one empty place comes before it.
    args.insert(args.end(), {Value(), Value(number_or(a[15], 1))});
    return GETPROMOAMT(rt::Args(args));
}

}  // namespace trade
