// The stock ledger's sums, searches, item arrays and party name: what the
// stock position, the tax engine, the postings and the exports read of it.
#include <algorithm>

#include "core/context.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/cstock.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace second_edition {

std::string disc_type(DBFSERVER& line) { return rt::string_or_empty(line.get("DISCTYPE"_sym)) == "R" ? "R" : "%"; }

Value scheme_disc(DBFSERVER& line) {
    return core::flag(GOSYSCONST, "EDITSCHDISC"_sym) ? line.get("SDISCRT"_sym) : Value(0);
}

std::string scheme_disc_type(DBFSERVER& line) {
    if (!core::flag(GOSYSCONST, "EDITSCHDISC"_sym)) return "%";
    return rt::string_or_empty(line.get("SDISCTYPE"_sym)) == "R" ? "R" : "%";
}

Value lot_disc(DBFSERVER& line) {
    return core::flag(GOSYSCONST, "EDITLOTDISC"_sym) ? line.get("LOTDISC"_sym) : Value(0);
}

Value field_of(const Value& table, rt::Symbol field) {
    if (!table.is_object()) return Value();
    if (auto* s = dynamic_cast<DBFSERVER*>(table.object_value())) return s->get(field);
    return rt::send(table, dbf::msg::FIELDGET(), {Value(field)});
}

Value seek_field(const Value& table, const Value& key, rt::Symbol field) {
    if (!table.is_object()) return Value();
    if (auto* s = dynamic_cast<DBFSERVER*>(table.object_value())) {
        s->seek(key, false);
        return s->get(field);
    }
    rt::send(table, dbf::msg::SEEK(), {key});
    return field_of(table, field);
}

bool is_patient_code(const std::string& patient) {
    return patient.size() >= 2 && static_cast<unsigned char>(patient[0]) == 255 &&
           static_cast<unsigned char>(patient[1]) == 255;
}

}  // namespace second_edition

namespace qx_stockcalc {

bool high_first(const std::string& s) { return !s.empty() && static_cast<unsigned char>(s[0]) >= 128; }


// The patient's name of a retail document found in `headers`: a typed name
// as stored, a patient code through the patient master.
std::string patient_name(const Value& headers, const Value& key, const Value& patients) {
    std::string patient = rt::string_or_empty(second_edition::seek_field(headers, key, "PATIENT"_sym));
    if (!second_edition::is_patient_code(patient)) return patient;
    return rt::string_or_empty(second_edition::seek_field(patients, Value(patient.substr(0, 5)), "PTNAME"_sym));
}

}  // namespace qx_stockcalc

bool C_STOCK::CALCQTY(const Value& product, const Value& batch, const Value& date, Value& qty1, Value& qty2) {
    return calc_qty(product, batch, date, qty1, qty2, false);
}

bool C_STOCK::calc_qty(const Value& product, const Value& batch, const Value& date, Value& qty1, Value& qty2,
                       bool exact_batch) {
    const std::string code = rt::string_or_empty(product);
    const std::string bh = rt::string_or_empty(batch);
    const bool any_batch = !exact_batch && rt::alltrim(bh).empty();
    const bool any_date = date.is_empty();
    const int32_t before = rt::date_or_zero(date);
    const int32_t start = rt::date_or_zero(core::setting(GOGLOBALCONST, "STARTFY"_sym));
    const int32_t end = rt::date_or_zero(core::setting(GOGLOBALCONST, "ENDFY"_sym));
    double s1 = 0, s2 = 0;
    seek(Value(rt::padr(rt::alltrim(code), 12)), true);
    while (!eof() && rt::string_or_empty(get("PDCD"_sym)) == code &&
           (any_date || rt::date_or_zero(get("STDATE"_sym)) < before)) {
        const std::string sr = rt::string_or_empty(get("STSR"_sym));
        const std::string sq = rt::string_or_empty(get("STISEQSR"_sym));
        const int32_t day = rt::date_or_zero(get("STDATE"_sym));
        const bool held = qx_stockcalc::high_first(rt::string_or_empty(get("STSEQSR"_sym))) && sq != "M";
        const bool counted =
            !held && day >= start && day <= end &&
            (any_batch || (exact_batch ? rt::rtrim(rt::string_or_empty(get("BHNO"_sym))) == rt::rtrim(bh)
                                       : rt::string_or_empty(get("BHNO"_sym)) == bh));
        if (counted) {
            const bool marked = qx_stockcalc::high_first(rt::string_or_empty(get("STOSEQNO"_sym)));
            const auto kind = second_edition::stock_kind(sr, sq);
            if (kind.receipt && !(sr == "P" && marked)) {
                s1 += tables::num(get("TOTQTY1"_sym));
                s2 += tables::num(get("TOTQTY2"_sym));
            } else if (kind.issue && !(sr == "I" && marked)) {
                s1 -= tables::num(get("TOTQTY1"_sym));
                s2 -= tables::num(get("TOTQTY2"_sym));
            }
        }
        skip(1);
    }
    qty1 = Value(tables::num(qty1) + s1);
    qty2 = Value(tables::num(qty2) + s2);
    return true;
}

bool C_STOCK::SEEKOSEQNO(const Value& series, const Value& number, const Value& reference) {
    const std::string sr = rt::string_or_empty(series);
    const double no = tables::num(tables::entry_number(number));
    const std::string ref = rt::string_or_empty(reference);
    seek(Value(sr + " " + tables::six_digits(number)), false);
    while (!eof() && rt::string_or_empty(get("STSR"_sym)) == sr && tables::num(get("STSEQNO"_sym)) == no) {
        if (rt::string_or_empty(get("STOSEQNO"_sym)) == ref) return true;
        skip(1);
    }
    return false;
}

rt::Array C_STOCK::PCALCARR(const Value& factor) {
    const double f = tables::num(factor);
    rt::Array a;
    a.add(get("TXCD"_sym));
    a.add(Value(f * CHARGEQTY()));
    a.add(Value(f * FREEQTY()));
    a.add(get("RATE"_sym));
    a.add(get("CONVFACTOR"_sym));
    a.add(get("DISCRT"_sym));
    a.add(get("NETDISCRT"_sym));
    a.add(Value(second_edition::disc_type(*this)));
    a.add(second_edition::scheme_disc(*this));
    a.add(Value(second_edition::scheme_disc_type(*this)));
    a.add(second_edition::lot_disc(*this));
    a.add(get("PDCD"_sym));
    a.add(get("BHNO"_sym));
    a.add(Value());
    a.add(Value());
    a.add(get("CDISCBASIS"_sym));
    a.add(get("NDISCBASIS"_sym));
    return a;
}

rt::Array C_STOCK::PRCALCARR(const Value& note_line) {
    using second_edition::field_of;
    rt::Array a;
    a.add(get("STISEQSR"_sym));
    a.add(get("TOTQTY1"_sym));
    a.add(get("TOTQTY2"_sym));
    a.add(field_of(note_line, "LOWUNIT"_sym));
    a.add(field_of(note_line, "BASEQTY"_sym));
    a.add(field_of(note_line, "FREEQTY"_sym));
    a.add(get("RATE"_sym));
    a.add(get("DISCRT"_sym));
    a.add(Value(second_edition::disc_type(*this)));
    a.add(second_edition::scheme_disc(*this));
    a.add(Value(second_edition::scheme_disc_type(*this)));
    a.add(second_edition::lot_disc(*this));
    a.add(field_of(note_line, "LESSBY"_sym));
    a.add(get("TXCD"_sym));
    a.add(get("PDCD"_sym));
    a.add(get("BHNO"_sym));
    a.add(Value());
    a.add(Value());
    a.add(get("CDISCBASIS"_sym));
    a.add(get("NDISCBASIS"_sym));
    a.add(get("NETDISCRT"_sym));
    a.add(field_of(note_line, "CDRTTYPE"_sym));
    return a;
}

rt::Array C_STOCK::SICALCARRAY(const Value& arg) {
    rt::Array a;
    a.add(get("TOTQTY1"_sym));
    a.add(get("STFREEQTY"_sym));
    a.add(ADVDIV(get("RATE"_sym), Value(std::max(tables::num(get("STBOXSIZE"_sym)), 1.0))));
    a.add(get("DISCRT"_sym));
    a.add(Value(second_edition::disc_type(*this)));
    a.add(second_edition::scheme_disc(*this));
    a.add(Value(second_edition::scheme_disc_type(*this)));
    a.add(get("PDCD"_sym));
    a.add(get("BHNO"_sym));
    a.add(get("STDATE"_sym));
    a.add(second_edition::lot_disc(*this));
    a.add(arg);
    a.add(get("STMRP"_sym));
    return a;
}

bool C_STOCK::CHECKDISC(const Value& series, const Value& entry_series, const Value& number) {
    const std::string sr = rt::string_or_empty(series), ssr = rt::string_or_empty(entry_series);
    const double no = tables::num(tables::entry_number(number));
    seek(Value(sr + ssr + tables::six_digits(number)), false);
    bool found = false;
    while (!eof() && rt::string_or_empty(get("STSR"_sym)) == sr && tables::num(get("STSEQNO"_sym)) == no &&
           rt::string_or_empty(get("STSEQSR"_sym)) == ssr && !found) {
        found = tables::num(get("NETDISCRT"_sym)) != 0;
        skip(1);
    }
    return found;
}

std::string C_STOCK::STSTOCKISTNAME() {
    using second_edition::seek_field;
    const std::string sr = rt::string_or_empty(get("STSR"_sym));
    const std::string sq = rt::string_or_empty(get("STISEQSR"_sym));
    const std::string number = tables::six_digits(get("STSEQNO"_sym));
    const std::string ssr = rt::string_or_empty(get("STSEQSR"_sym));
    const Value party = get("STSTOCKIST"_sym);
    if (second_edition::stock_kind(sr, sq).issue) {
        if (sr == "S" && (sq == "S" || sq == "x"))
            return qx_stockcalc::patient_name(SIHDRTBL, Value(ssr + number), PATTBL);
        if ((sr == "T" || sr == "t") && !tables::letter_in(sq, "MPeb")) {
            Value supplier = seek_field(CNHDRTBL, Value(sr + ssr + number), "STOCKIST"_sym);
            return rt::string_or_empty(seek_field(SUPTBL, supplier, "SUNAME"_sym));
        }
        return rt::string_or_empty(seek_field(CUSTTBL, party, "CUNAME"_sym));
    }
    if (sr == "R" || sr == "r") return qx_stockcalc::patient_name(SRHDRTBL, Value(sr + ssr + number), PATTBL);
    return rt::string_or_empty(seek_field(SUPTBL, party, "SUNAME"_sym));
}
