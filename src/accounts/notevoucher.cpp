/*
 * Works out the ledger lines of one note and then answers them, compares them with the stored
 * voucher or posts them. The two functions at the end unpack positional arguments and hand over to
 * the functions in the namespace above. A built voucher is three parallel arrays counted from 1,
 * with the party in slot 1. The order of building matters: value the note's lines, round each
 * account's amount, take the round-off, settle a supplier return against its net, then fill the
 * party slot. The installed reviewer is the one state kept between calls.
 */
#include "accounts/notevoucher.h"

#include <cmath>
#include <utility>

#include "accounts/ledgerpost.h"
#include "accounts/purchasevoucher.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-stock/names.var.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "trade/taxline.h"
#include "trade/taxline.names.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;
using tables::accounts::round2;

namespace accounts {

namespace notevoucher_cpp {

// Null until set_voucher_reviewer installs one; meanwhile review_voucher answers false and leaves
// the voucher as worked out.
voucher_reviewer reviewer = nullptr;

// A value that is not a string reads as blank, so an account that was never set simply fails
// nv_has and needs no check of its own.
std::string nv_text(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }
bool nv_has(const Value& v) { return !rt::alltrim(nv_text(v)).empty(); }

// The amount onto the line of its account (which keeps the narration of its
// first contribution), or a new line; nought neither adds nor appends.
void nv_add(NoteVoucher& v, const Value& account, double amount, const std::string& narration) {
    if (amount == 0) return;
    // Codes are compared without trailing blanks, so "S01" and "S01    " share one line, which
    // keeps the code as first given.
    const std::string code = rt::rtrim(nv_text(account));
    for (size_t i = 1; i <= v.codes.size(); ++i)
        if (rt::rtrim(nv_text(v.codes.get(i))) == code) {
            v.amounts.at(i) = Value(tables::num(v.amounts.get(i)) + amount);
            return;
        }
    v.codes.add(account);
    v.amounts.add(Value(amount));
    v.narrations.add(Value(narration));
}

// The title and number of the note as every line's narration tells it.
std::string note_narration(const NoteDocument& d) {
    // A net of exactly zero is titled "Dr.", since "Cr." needs a net above zero.
    std::string title = d.letter == "t" ? "Ret.to Sup." : d.net > 0 ? "Cr." : "Dr.";
    std::string n = title + " Note No. " + GETPCODE(Value(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP()))) +
                    d.series + tables::six_digits(Value(d.number));
    if (!rt::alltrim(d.ref_no).empty())
        n += " REF.No." + d.ref_no + " dt." + rt::dtoc(d.ref_date.is_date() ? d.ref_date.date_value() : 0);
    return n;
}

// A valuation that is not an object counts as zero in each amount, and nv_add drops zeros, so such
// a note line leaves nothing in the voucher.
double nv_info(const Value& info, rt::Symbol member) {
    return info.is_object() ? tables::num(rt::access(info, member)) : 0.0;
}

// The part of a return's difference `d` that line amount `a` takes.
double share_of_difference(double a, double d, bool party_credited) {
    // The caller subtracts the share from the line. With a positive party the lines are normally
    // negative: a = -100 and d = -150 give -100, which brings the line to 0 and leaves -50 for the
    // next, while d = -0.50 is taken whole and leaves -99.50.
    if (party_credited) return std::max(a, d);
    // A line larger than the difference takes it whole in either direction: a = 100 and d = 0.40
    // leave 99.60.
    if (a > std::fabs(d)) return d;
    // Here a is at most -d, so the result is d itself: a = 10 and d = -40 give -40, and the line
    // grows to 50. Raising a line needs no limit, lowering it does.
    if (d < 0) return -std::max(a, -d);
    // A debit line cannot give up a positive difference: it is passed over.
    return a < 0 ? 0 : std::min(a, d);
}

}  // namespace notevoucher_cpp

using namespace notevoucher_cpp;

std::string note_voucher_series(const std::string& letter, const std::string& series) {
    // Padded and then cut, so the result has three characters whatever the parts hold: "X", "t"
    // and an empty series give "Xt ".
    return rt::padr(rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP())) + letter + series, 3).substr(0, 3);
}

double note_voucher_lines(const NoteDocument& d, NoteVoucher& v, bool build) {
    v.codes.clear();
    v.amounts.clear();
    v.narrations.clear();
    // Rebuilding would give the worked-out lines, not those a hand review left in the ledger, so
    // the stored voucher is read only where such a review can happen.
    if (d.kind != 4 || !tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTPIVOUCHER())) build = true;
    if (!build) {
        rt::Array c, m;
        stored_voucher(note_voucher_series(d.letter, d.series), Value(d.number), c, m);
        // Added item by item so that arrays the caller handed in through arrays_of are themselves
        // filled. Narrations stay empty on this path.
        for (const Value& x : c) v.codes.add(x);
        for (const Value& x : m) v.amounts.add(x);
        return d.net;
    }
    const double eps = util::epsilon();
    // Stays unset when the note has no type name, the table cannot be used or the type gives no
    // info; a supplier return's difference is then spread over the lines.
    Value diff_ac;
    if (!rt::alltrim(d.type_name).empty()) {
        auto types =
            core::make_table(names::tables_kn_documents::cls::PURMAS(), {.order = names::PURMAS::Tag::PM_NM()});
        if (types->used()) {
            Value info = rt::send(*types, names::PURMAS::Msg::GETPMINFO(), {Value(d.type_name)});
            if (info.is_object()) diff_ac = rt::access(info, names::PMINFO::Msg::MDIFFAC());
            types->CLOSE();
        }
    }
    const std::string narration = note_narration(d);
    // Added directly because nv_add would drop the zero amount. The party must hold slot 1: the
    // adjusting loops below start at 2 and the result is written to 1.
    v.codes.add(d.party);
    v.amounts.add(Value(0.0));
    v.narrations.add(Value(""));

    // A supplier return posts its lines positive and the party negative; the other kinds are the
    // reverse. A line worth 95 is posted as 95 for kind 4 and as -95 for kind 1.
    const double sign = d.kind == 4 ? 1 : -1;
    const Value disc_ac(tables::sys_text(names::SYSCONSTCLASS::Msg::DISC_AC()));
    // Without an 'L' in this setting, lines flagged MRPTOMRPFLAG are left out of the voucher
    // altogether.
    const bool repl_adjusted = tables::sys_text(names::SYSCONSTCLASS::Msg::REPLADJSR()).find('L') != std::string::npos;
    const bool only_tp = tables::sys_int(names::SYSCONSTCLASS::Msg::ONLYTPDISC(), 0) == 1;
    core::TableOf<CRDRDTLSERVER>* lines = tables::table_of(d.lines);
    core::TableOf<TAXTYPE>* taxes = tables::table_of(d.taxes);
    const std::string key = d.letter + d.series + tables::six_digits(Value(d.number));
    // The loop stops at the first row of another note, so the table must be ordered by letter,
    // series and number, or later rows of this note would be missed.
    if (lines) lines->seek(Value(key), true);
    for (; lines && !lines->eof(); lines->skip(1)) {
        if (tables::field_text(*lines, names::CRDRDTLSERVER::Fld::CDSERIES()) != d.letter ||
            tables::num(lines->get(names::CRDRDTLSERVER::Fld::CDSEQNO())) != static_cast<double>(d.number) ||
            tables::field_text(*lines, names::CRDRDTLSERVER::Fld::CDSSR()) != d.series)
            break;
        const Value info =
            tables::CALCCDRECAMT({d.lines, d.headers, d.taxes, d.batches, Value(static_cast<double>(d.kind)), Value(),
                                  d.purchase_type, Value()});
        // Positioned after the valuation, which is handed the same table; the taxes reads below
        // all depend on this row.
        if (taxes) taxes->seek(lines->get(names::CRDRDTLSERVER::Fld::CDTXSEQNO()), false);
        const bool mrp_to_mrp =
            info.is_object() && rt::is_true(rt::access(info, names::tables_kn_stock::var::MRPTOMRPFLAG()));
        if (mrp_to_mrp && !repl_adjusted) continue;
        const std::string type = tables::field_text(*lines, names::CRDRDTLSERVER::Fld::CDTYPE());
        const bool account_line = type == "C" || type == "D";
        const std::string remarks = tables::trimmed(*lines, names::CRDRDTLSERVER::Fld::CDREMARKS());
        const std::string line_narration = account_line && !remarks.empty() ? remarks : narration;
        const bool tax_method = tables::field_text(*lines, names::CRDRDTLSERVER::Fld::CDTXMETHOD()) == "T";
        Value account, tax_ac(std::string(7, ' '));
        // A "C" or "D" line names its own account. Otherwise the tax type supplies it, and under
        // method "T" also a separate account for the tax.
        if (account_line) {
            account = lines->get(names::CRDRDTLSERVER::Fld::CDPOSTAC());
        } else if (tax_method) {
            account = taxes ? taxes->get(names::TAXTYPE::Fld::TXPOSTAC()) : Value("");
            tax_ac = taxes ? taxes->get(names::TAXTYPE::Fld::TXTAXAC()) : Value("");
        } else {
            account = taxes ? rt::send(*taxes, names::TAXTYPE::Msg::CDPOSTAC(), {Value(type), Value("R")}) : Value("");
        }
        const double amt = nv_info(info, names::tables_kn_stock::var::MAMT()),
                     tax = nv_info(info, names::CDAMTINFO::Msg::MTAXAMT()),
                     sc = nv_info(info, names::CDAMTINFO::Msg::MSCAMT()),
                     adsc = nv_info(info, names::CDAMTINFO::Msg::MADSCAMT());
        const double discounts = nv_info(info, names::CDAMTINFO::Msg::MDISC()) +
                                 nv_info(info, names::CDAMTINFO::Msg::MSDISC()) +
                                 nv_info(info, names::CDAMTINFO::Msg::MLOTDISC());
        // Under method "T" tax and surcharges get lines of their own below, so adding them here
        // would count them twice. With amt 100, discounts 10 and tax 5, the account takes 95, or
        // 90 with 5 on the tax account.
        const double carried = tax_method ? 0 : tax + sc + adsc;
        // Discount gets its own line only outside supplier returns, with a discount account set
        // and a tax type marked TXBEFOREDS; only_tp further excludes types with a nonzero
        // TXRSTRATE.
        const bool separate_discount = d.kind != 4 && !mrp_to_mrp && nv_has(disc_ac) && taxes &&
                                       rt::is_true(taxes->get(names::TAXTYPE::Fld::TXBEFOREDS())) &&
                                       !(only_tp && tables::num(taxes->get(names::TAXTYPE::Fld::TXRSTRATE())) != 0);
        if (separate_discount) {
            // The split leaves the sum unchanged: for kind 1 with amt 100, carried 5 and discounts
            // 10, -105 and +10 make the same -95 as the single line.
            nv_add(v, account, sign * (amt + carried), line_narration);
            nv_add(v, disc_ac, -sign * discounts, line_narration);
        } else {
            nv_add(v, account, sign * (amt - discounts + carried), line_narration);
        }
        if (tax_method && !mrp_to_mrp) {
            nv_add(v, tax_ac, sign * tax, line_narration);
            const Value sc_ac = taxes ? taxes->get(names::TAXTYPE::Fld::TXSCHAC()) : Value();
            const Value adsc_ac = taxes ? taxes->get(names::TAXTYPE::Fld::TXADSCHAC()) : Value();
            // A surcharge falls back to the tax account when its own account is blank.
            nv_add(v, nv_has(sc_ac) && std::fabs(sc) > 0 ? sc_ac : tax_ac, sign * sc, narration);
            nv_add(v, nv_has(adsc_ac) && std::fabs(adsc) > 0 ? adsc_ac : tax_ac, sign * adsc, narration);
        }
    }

    double total = 0;
    // Each amount is rounded before it is summed, so the party matches the lines as posted: three
    // accounts at 0.334 become 0.33 each and total 0.99, not 1.00.
    for (size_t i = 1; i <= v.amounts.size(); ++i) {
        const double a = round2(tables::num(v.amounts.get(i)));
        v.amounts.at(i) = Value(a);
        total = round2(total + a);
    }
    double party = -total;

    const Value round_from = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDDT(), Value::empty_date());
    // A note without a date counts as day 0, so it is rounded only if no starting date is set
    // either.
    const int32_t day = d.date.is_date() ? d.date.date_value() : 0;
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDIT()) &&
        day >= (round_from.is_date() ? round_from.date_value() : 0)) {
        // If round0 takes a party of -1000.40 to -1000, r is -0.40; lines totalling 1000.40 plus r
        // then come to 1000 and still offset the party.
        const double r = round2(party - tables::accounts::round0(party));
        if (std::fabs(r) >= eps) {
            party = tables::accounts::round0(party);
            const Value round_ac(tables::sys_text(names::SYSCONSTCLASS::Msg::ROUND_AC()));
            if (nv_has(round_ac)) {
                nv_add(v, round_ac, r, "R/o Diff. for " + narration);
            } else {
                // With no round-off account, the first nonzero line after the party absorbs r.
                for (size_t i = 2; i <= v.amounts.size(); ++i)
                    if (tables::num(v.amounts.get(i)) != 0) {
                        v.amounts.at(i) = Value(round2(tables::num(v.amounts.get(i)) + r));
                        break;
                    }
            }
        }
    }

    double result = party;
    if (d.kind == 4) {
        // Lines totalling 1000.40 against a stored net of 1000 give 0.40. It is taken off the
        // lines, or posted as -0.40 to the difference account, so that they meet the party's
        // -1000.
        double diff = round2(-(d.net + party));
        if (nv_has(diff_ac)) {
            nv_add(v, diff_ac, -diff, narration);
        } else {
            // Spread over the lines from the second on; whatever the lines
            // before it could not take, the last one takes whole, so the
            // voucher still balances.
            for (size_t i = 2; i <= v.amounts.size() && std::fabs(diff) >= eps; ++i) {
                // With a negative party, a difference of 50 over lines of 30 and 100 brings the
                // first to 0, and the last takes the remaining 20 and becomes 80.
                const double a = tables::num(v.amounts.get(i));
                const double m = i == v.amounts.size() ? diff : share_of_difference(a, diff, party > 0);
                v.amounts.at(i) = Value(round2(a - m));
                diff = round2(diff - m);
            }
        }
        result = -d.net;
    }
    // Written last because both the round-off and the supplier's net can change the party's
    // figure.
    v.amounts.at(1) = Value(result);
    v.narrations.at(1) = Value(narration);
    return result;
}

voucher_reviewer set_voucher_reviewer(voucher_reviewer r) {
    const voucher_reviewer prev = notevoucher_cpp::reviewer;
    notevoucher_cpp::reviewer = r;
    return prev;
}

// The items are copied before asking because the reviewer gets the caller's own arrays by
// reference and may alter them even when it answers false. Narrations are not passed, so they can
// fall behind the codes.
bool review_voucher(const std::string& series, const Value& number, const Value& date, rt::Array& codes,
                    rt::Array& amounts, bool show_stored) {
    // The dialog belongs to the windows: it is reached through the reviewer
    // they installed.
    const rt::Array computed_codes(std::as_const(codes).items()), computed_amounts(std::as_const(amounts).items());
    if (notevoucher_cpp::reviewer &&
        notevoucher_cpp::reviewer(
            {.series = series, .number = number, .date = date, .codes = codes, .amounts = amounts, .show_stored = show_stored}))
        return true;
    // Left without OK: the dialog hands back the amounts posted earlier,
    // but what is written is the voucher as worked out.
    codes.clear();
    amounts.clear();
    for (const Value& c : computed_codes) codes.add(c);
    for (const Value& m : computed_amounts) amounts.add(m);
    return false;
}

NotePosting post_note(const NoteDocument& d, NoteVoucher& v, bool show_stored) {
    NotePosting p;
    // The net is fixed here, before the review, so amounts changed by hand do not alter what is
    // answered.
    p.net = note_voucher_lines(d, v, true);
    const std::string series = note_voucher_series(d.letter, d.series);
    const Value number(d.number);
    // The review's answer can be ignored: either way the arrays hold what is to be written.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTPIVOUCHER()) && d.kind == 4)
        review_voucher(series, number, d.date, v.codes, v.amounts, show_stored);
    // Lines added in the review have no narration of their own.
    while (v.narrations.size() < v.codes.size()) v.narrations.add(Value("Return to Supplier"));
    p.written = LEDGERPOST({Value(series), number, d.date, Value(v.codes), Value(v.amounts), Value(), Value(""),
                            Value(), Value(v.narrations)});
    return p;
}

// The lines are built before the kind is checked, since callers receive the filled arrays for
// other kinds too.
bool note_voucher_differs(const NoteDocument& d, NoteVoucher& v) {
    note_voucher_lines(d, v, true);
    if (d.kind != 4) return false;
    rt::Array codes, amounts;
    stored_voucher(note_voucher_series(d.letter, d.series), Value(d.number), codes, amounts);
    if (codes.size() != v.codes.size()) return true;
    // Compared slot by slot, so the same lines in another order count as different.
    for (size_t i = 1; i <= codes.size(); ++i)
        if (rt::rtrim(nv_text(codes.get(i))) != rt::rtrim(nv_text(v.codes.get(i))) ||
            std::fabs(tables::num(amounts.get(i)) - tables::num(v.amounts.get(i))) >= util::epsilon())
            return true;
    return false;
}

}  // namespace accounts

namespace notevoucher_args {

using accounts::notevoucher_cpp::nv_text;

// The series position is a parameter because CRDRDPUT has one more flag ahead of it than
// CRDRCODEARRAY: 20 against 19.
accounts::NoteDocument note_of(rt::Args a, size_t series_at) {
    accounts::NoteDocument d;
    d.lines = a[0], d.headers = a[1], d.taxes = a[2], d.batches = a[3];
    d.purchase_type = a[4].is_object() ? a[4] : Value(rt::create(names::tables_kn_documents::cls::PMINFO()));
    d.kind = static_cast<int>(tables::num(a[5]));
    d.letter = nv_text(a[6]);
    d.number = static_cast<long>(tables::num(a[8]));
    d.date = a[9];
    d.party = a[10];
    d.net = tables::num(a[11]);
    d.type_name = nv_text(a[12]);
    d.ref_no = nv_text(a[13]);
    d.ref_date = a[14];
    d.series = nv_text(a[series_at]);
    return d;
}

// The caller's arrays, filled in place, or arrays of our own.
accounts::NoteVoucher arrays_of(rt::Args a) {
    accounts::NoteVoucher v;
    if (a[15].is_array()) v.codes = a[15].array_value();
    if (a[16].is_array()) v.amounts = a[16].array_value();
    if (a[17].is_array()) v.narrations = a[17].array_value();
    return v;
}

}  // namespace notevoucher_args

double CRDRCODEARRAY(rt::Args a) {
    accounts::NoteVoucher v = notevoucher_args::arrays_of(a);
    return accounts::note_voucher_lines(notevoucher_args::note_of(a, 19), v, rt::is_true(a[18]));
}

Value CRDRDPUT(rt::Args a) {
    const accounts::NoteDocument d = notevoucher_args::note_of(a, 20);
    accounts::NoteVoucher v = notevoucher_args::arrays_of(a);
    // Argument 18 means compare here but build in CRDRCODEARRAY. It is tested first, so compare
    // mode never reaches the posting.
    if (rt::is_true(a[18])) return Value(accounts::note_voucher_differs(d, v));
    return Value(accounts::post_note(d, v, rt::is_true(a[19])).net);
}
