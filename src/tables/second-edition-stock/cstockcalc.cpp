// The stock ledger's sums, searches, item arrays and party name: what the
// stock position, the tax engine, the postings and the exports read of it.
#include <algorithm>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/party.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/statement.names.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace second_edition {

// Only a capital "R" is kept; a blank, a small "r" or anything else becomes "%", so the readers of
// the arrays meet just two values.
std::string disc_type(DBFSERVER& line) {
    return rt::string_or_empty(line.get(names::C_STOCK::Fld::DISCTYPE())) == "R" ? "R" : "%";
}

// With the setting off, a discount stored in the line is hidden as 0 and not changed. The type
// below falls back to "%" under the same setting, so the pair stays consistent.
Value scheme_disc(DBFSERVER& line) {
    return core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITSCHDISC()) ? line.get(names::C_STOCK::Fld::SDISCRT())
                                                                            : Value(0);
}

std::string scheme_disc_type(DBFSERVER& line) {
    if (!core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITSCHDISC())) return "%";
    return rt::string_or_empty(line.get(names::C_STOCK::Fld::SDISCTYPE())) == "R" ? "R" : "%";
}

Value lot_disc(DBFSERVER& line) {
    return core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITLOTDISC()) ? line.get(names::C_STOCK::Fld::LOTDISC())
                                                                            : Value(0);
}

// A table of this library is read directly, any other object through a FIELDGET message. Without
// an object the result is nil, so callers need not check whether a related table was assigned.
Value field_of(const Value& table, rt::Symbol field) {
    if (!table.is_object()) return Value();
    if (auto* s = dynamic_cast<DBFSERVER*>(table.object_value())) return s->get(field);
    return rt::send(table, dbf::msg::FIELDGET(), {Value(field)});
}

// Moves the record pointer of the related table and leaves it there. The table must already be in
// the order that the key is built for, since none is set here. The outcome of the seek is not
// reported: the field is read wherever the table then stands.
Value seek_field(const Value& table, const Value& key, rt::Symbol field) {
    if (!table.is_object()) return Value();
    if (auto* s = dynamic_cast<DBFSERVER*>(table.object_value())) {
        s->seek(key, false);
        return s->get(field);
    }
    rt::send(table, dbf::msg::SEEK(), {key});
    return field_of(table, field);
}

// Two leading bytes of 255 mark a code; other text is a typed name. The casts are needed because a
// plain char may be signed, and 255 would then compare as -1.
bool is_patient_code(const std::string& patient) {
    return patient.size() >= 2 && static_cast<unsigned char>(patient[0]) == 255 &&
           static_cast<unsigned char>(patient[1]) == 255;
}

}  // namespace second_edition

namespace qx_stockcalc {

// An empty text is not high. The cast serves signed chars, for which no value would reach 128.
bool high_first(const std::string& s) { return !s.empty() && static_cast<unsigned char>(s[0]) >= 128; }


// The patient's name of a retail document found in `headers`: a typed name
// as stored, a patient code through the patient master.
std::string patient_name(const Value& headers, const Value& key, const Value& patients) {
    // A typed name is returned from this first lookup, and the patient master is then not touched.
    std::string patient = rt::string_or_empty(second_edition::seek_field(headers, key, names::C_NCHDR::Fld::PATIENT()));
    if (!second_edition::is_patient_code(patient)) return patient;
    // The code is the two marker bytes and three characters more; cutting at five drops the rest
    // of the field, such as padding, which is not part of the master's key.
    return rt::string_or_empty(
        second_edition::seek_field(patients, Value(patient.substr(0, 5)), names::C_PATMST::Fld::PTNAME()));
}

}  // namespace qx_stockcalc

namespace second_edition {

// Gives +1, -1 or 0 as the factor for a line's quantities. The tests run in order: the document's
// entry series first, then the kind, then the reference for the two series where it matters.
int stock_sign(const std::string& sr, const std::string& entry_series, const std::string& sq,
               const std::string& made_from) {
    // A high first byte in the entry series keeps the whole line out of stock, except for sequence
    // series "M", which goes on to the normal test.
    if (qx_stockcalc::high_first(entry_series) && sq != "M") return 0;
    const bool marked = qx_stockcalc::high_first(made_from);
    const StockKind kind = stock_kind(sr, sq);
    if (kind.receipt) return sr == "P" && marked ? 0 : 1;
    if (kind.issue) return sr == "I" && marked ? 0 : -1;
    return 0;
}

}  // namespace second_edition

bool C_STOCK::CALCQTY(const Value& product, const Value& batch, const Value& date, Value& qty1, Value& qty2) {
    return calc_qty(product, batch, date, qty1, qty2, false);
}

// Walks the product's lines in date order and adds signed quantities to two local sums. The
// caller's values are increased, not replaced, and they are touched only after the walk has ended
// without failure, so an error leaves them as they were.
bool C_STOCK::calc_qty(const Value& product, const Value& batch, const Value& date, Value& qty1, Value& qty2,
                       bool exact_batch) {
    // The code is compared as passed, while the seek below pads it to 12. "P1" without its
    // trailing blanks therefore ends the loop at once and adds nothing.
    const std::string code = rt::string_or_empty(product);
    const std::string bh = rt::string_or_empty(batch);
    // A blank batch means every batch only when `exact_batch` is off; with it on, the blank is
    // itself the batch to match.
    const bool any_batch = !exact_batch && rt::alltrim(bh).empty();
    const bool any_date = date.is_empty();
    const int32_t before = rt::date_or_zero(date);
    const int32_t start = rt::date_or_zero(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()));
    const int32_t end = rt::date_or_zero(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY()));
    double s1 = 0, s2 = 0;
    seek(Value(rt::padr(rt::alltrim(code), 12)), true);
    // A move the walk cannot make (a ledger cut short, its index naming
    // rows the file no longer holds) ends it with an error naming the table
    // and Indexing: a quantity read in part is no balance.
    core::Walk w(*this, false);
    // The date may end the loop only because the order St_dt sorts each product by date. The
    // comparison is strict: a line dated on the given day is not counted.
    for (; w.on() && rt::string_or_empty(get(names::C_STOCK::Fld::PDCD())) == code &&
           (any_date || rt::date_or_zero(get(names::C_STOCK::Fld::STDATE())) < before);
         w.next()) {
        const std::string sr = rt::string_or_empty(get(names::C_STOCK::Fld::STSR()));
        const std::string sq = rt::string_or_empty(get(names::C_STOCK::Fld::STISEQSR()));
        const int32_t day = rt::date_or_zero(get(names::C_STOCK::Fld::STDATE()));
        // The year is tested here and not in the loop condition, so that lines of earlier years
        // are passed over and the walk reaches the current ones. Without `exact_batch` the batch
        // must have the field's full width, "B2" with eight blanks; with it, trailing blanks are
        // ignored on both sides.
        const bool counted =
            day >= start && day <= end &&
            (any_batch ||
             (exact_batch ? rt::rtrim(rt::string_or_empty(get(names::C_STOCK::Fld::BHNO()))) == rt::rtrim(bh)
                          : rt::string_or_empty(get(names::C_STOCK::Fld::BHNO())) == bh));
        const int sign = counted
                             ? second_edition::stock_sign(sr, rt::string_or_empty(get(names::C_STOCK::Fld::STSEQSR())),
                                                          sq, rt::string_or_empty(get(names::C_STOCK::Fld::STOSEQNO())))
                             : 0;
        if (sign) {
            // Nothing is carried between the units: 10 received, then 3 and 4 sub-units issued,
            // gives 7 and -4, not 6 and 6.
            s1 += sign * tables::num(get(names::C_STOCK::Fld::TOTQTY1()));
            s2 += sign * tables::num(get(names::C_STOCK::Fld::TOTQTY2()));
        }
    }
    // Checked before the results are written, since a failed move also ends the loop and would
    // otherwise look like a normal end.
    if (w.failed()) throw rt::Error::file(0, "", core::unfit_index_text(area(), rt::string_or_empty(CNAME)));
    qty1 = Value(tables::num(qty1) + s1);
    qty2 = Value(tables::num(qty2) + s2);
    return true;
}

// Seeks the first line of the document and reads on until the reference matches. The number may be
// given as a number or as text, as both forms pass through the same conversion.
bool C_STOCK::SEEKOSEQNO(const Value& series, const Value& number, const Value& reference) {
    const std::string sr = rt::string_or_empty(series);
    const double no = tables::num(tables::entry_number(number));
    const std::string ref = rt::string_or_empty(reference);
    seek(Value(sr + " " + tables::six_digits(number)), false);
    while (!eof() && rt::string_or_empty(get(names::C_STOCK::Fld::STSR())) == sr &&
           tables::num(get(names::C_STOCK::Fld::STSEQNO())) == no) {
        // Returns before the skip, which is what leaves the table on the matching line. After a
        // FALSE it stands past the lines read.
        if (rt::string_or_empty(get(names::C_STOCK::Fld::STOSEQNO())) == ref) return true;
        skip(1);
    }
    return false;
}

// Elements are known by position alone, so one added or dropped shifts all that follow. With a
// factor of 2, 8 units and a scheme of 3 to 1, elements 2 and 3 are 12 and 4.
rt::Array C_STOCK::PCALCARR(const Value& factor) {
    const double f = tables::num(factor);
    rt::Array a;
    a.add(get(names::C_STOCK::Fld::TXCD()));
    a.add(Value(f * CHARGEQTY()));
    a.add(Value(f * FREEQTY()));
    a.add(get(names::C_STOCK::Fld::RATE()));
    a.add(get(names::C_STOCK::Fld::CONVFACTOR()));
    a.add(get(names::C_STOCK::Fld::DISCRT()));
    a.add(get(names::C_STOCK::Fld::NETDISCRT()));
    a.add(Value(second_edition::disc_type(*this)));
    a.add(second_edition::scheme_disc(*this));
    a.add(Value(second_edition::scheme_disc_type(*this)));
    a.add(second_edition::lot_disc(*this));
    a.add(get(names::C_STOCK::Fld::PDCD()));
    a.add(get(names::C_STOCK::Fld::BHNO()));
    // Elements 14 and 15 stay nil; they hold the places that keep the discount basis at 16 and 17.
    a.add(Value());
    a.add(Value());
    a.add(get(names::C_STOCK::Fld::CDISCBASIS()));
    a.add(get(names::C_STOCK::Fld::NDISCBASIS()));
    return a;
}

// The quantities go in as stored, with no scheme split and no factor. Elements 4 to 6, 13 and 22
// come from the record on which `note_line` stands; if it is no object they are nil, and the array
// still has its 22 elements.
rt::Array C_STOCK::PRCALCARR(const Value& note_line) {
    using second_edition::field_of;
    rt::Array a;
    a.add(get(names::C_STOCK::Fld::STISEQSR()));
    a.add(get(names::C_STOCK::Fld::TOTQTY1()));
    a.add(get(names::C_STOCK::Fld::TOTQTY2()));
    a.add(field_of(note_line, names::CNDTLLP::Fld::LOWUNIT()));
    // The symbol carries just the field's name, so taking it from another table's scope still
    // reads BASEQTY of the note line.
    a.add(field_of(note_line, names::C_SVDTL1::Fld::BASEQTY()));
    a.add(field_of(note_line, names::C_SVDTL1::Fld::FREEQTY()));
    a.add(get(names::C_STOCK::Fld::RATE()));
    a.add(get(names::C_STOCK::Fld::DISCRT()));
    a.add(Value(second_edition::disc_type(*this)));
    a.add(second_edition::scheme_disc(*this));
    a.add(Value(second_edition::scheme_disc_type(*this)));
    a.add(second_edition::lot_disc(*this));
    a.add(field_of(note_line, names::CNDTLLP::Fld::LESSBY()));
    a.add(get(names::C_STOCK::Fld::TXCD()));
    a.add(get(names::C_STOCK::Fld::PDCD()));
    a.add(get(names::C_STOCK::Fld::BHNO()));
    a.add(Value());
    a.add(Value());
    a.add(get(names::C_STOCK::Fld::CDISCBASIS()));
    a.add(get(names::C_STOCK::Fld::NDISCBASIS()));
    a.add(get(names::C_STOCK::Fld::NETDISCRT()));
    a.add(field_of(note_line, names::CNDTLLP::Fld::CDRTTYPE()));
    return a;
}

rt::Array C_STOCK::SICALCARRAY(const Value& arg) {
    rt::Array a;
    a.add(get(names::C_STOCK::Fld::TOTQTY1()));
    a.add(get(names::C_STOCK::Fld::STFREEQTY()));
    // RATE is divided by the box size: 120 for a box of 10 gives 12. The lower limit of 1 makes a
    // size of 0 leave the rate at 120 and avoids dividing by zero.
    a.add(ADVDIV(get(names::C_STOCK::Fld::RATE()),
                 Value(std::max(tables::num(get(names::C_STOCK::Fld::STBOXSIZE())), 1.0))));
    a.add(get(names::C_STOCK::Fld::DISCRT()));
    a.add(Value(second_edition::disc_type(*this)));
    a.add(second_edition::scheme_disc(*this));
    a.add(Value(second_edition::scheme_disc_type(*this)));
    a.add(get(names::C_STOCK::Fld::PDCD()));
    a.add(get(names::C_STOCK::Fld::BHNO()));
    a.add(get(names::C_STOCK::Fld::STDATE()));
    a.add(second_edition::lot_disc(*this));
    a.add(arg);
    a.add(get(names::C_STOCK::Fld::STMRP()));
    return a;
}

bool C_STOCK::CHECKDISC(const Value& series, const Value& entry_series, const Value& number) {
    const std::string sr = rt::string_or_empty(series), ssr = rt::string_or_empty(entry_series);
    const double no = tables::num(tables::entry_number(number));
    seek(Value(sr + ssr + tables::six_digits(number)), false);
    bool found = false;
    // All three parts of the key are compared, so the walk cannot run into a document with the
    // same number in another entry series.
    while (!eof() && rt::string_or_empty(get(names::C_STOCK::Fld::STSR())) == sr &&
           tables::num(get(names::C_STOCK::Fld::STSEQNO())) == no &&
           rt::string_or_empty(get(names::C_STOCK::Fld::STSEQSR())) == ssr && !found) {
        found = tables::num(get(names::C_STOCK::Fld::NETDISCRT())) != 0;
        // The skip runs after a hit too, so the table ends past the line found. Do not rely on its
        // position as after SEEKOSEQNO.
        skip(1);
    }
    return found;
}

std::string C_STOCK::STSTOCKISTNAME() {
    using second_edition::seek_field;
    const std::string sr = rt::string_or_empty(get(names::C_STOCK::Fld::STSR()));
    const std::string sq = rt::string_or_empty(get(names::C_STOCK::Fld::STISEQSR()));
    const std::string number = tables::six_digits(get(names::C_STOCK::Fld::STSEQNO()));
    const std::string ssr = rt::string_or_empty(get(names::C_STOCK::Fld::STSEQSR()));
    const Value party = get(names::C_STOCK::Fld::STSTOCKIST());
    // The kind is decided first because the same letter can go both ways: "T" with "A" is an
    // issue, with "M" a receipt, and the two take their supplier from different places.
    if (second_edition::stock_kind(sr, sq).issue) {
        // The retail header key is entry series and number without the series letter; the keys of
        // the other two header tables begin with the letter.
        if (sr == "S" && (sq == "S" || sq == "x"))
            return qx_stockcalc::patient_name(SIHDRTBL, Value(ssr + number), PATTBL);
        if ((sr == "T" || sr == "t") && !tables::letter_in(sq, "MPeb")) {
            // The supplier comes from the return's header, not from the party stored in the line,
            // and the two may differ.
            Value supplier = seek_field(CNHDRTBL, Value(sr + ssr + number), names::SMTHDR::Fld::STOCKIST());
            return rt::string_or_empty(seek_field(SUPTBL, supplier, names::SUPPLIER::Fld::SUNAME()));
        }
        return rt::string_or_empty(seek_field(CUSTTBL, party, names::CUSTOMER::Fld::CUNAME()));
    }
    if (sr == "R" || sr == "r") return qx_stockcalc::patient_name(SRHDRTBL, Value(sr + ssr + number), PATTBL);
    // Whatever is neither an issue nor of series R or r ends here, lines that move no stock
    // included.
    return rt::string_or_empty(seek_field(SUPTBL, party, names::SUPPLIER::Fld::SUNAME()));
}
