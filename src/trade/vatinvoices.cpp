/*
 * Splits an invoice's amount into a VAT and an MRP part by the tax codes of its lines, and keeps
 * both, with a number per series for each, in one VINVHDR row. UPDVIHTBL does this for one invoice
 * with tables the caller has open; UPDALLVIHTBL opens the tables itself and walks four kinds of
 * invoice day by day under a journal. Both go through update_invoice. Looking up numbers moves the
 * order and record of VINVHDR, so update_invoice sets them again before it writes.
 */
#include "trade/vatinvoices.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/quietsharing.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/existingtable.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/vinvhdr.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/rowjournal.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "util/context.h"

using rt::Value;

namespace vatinvoices_cpp {

std::string without_blanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

std::string upper_without_blanks(const Value& v) { return rt::upper(without_blanks(rt::string_or_empty(v))); }

// A tax code belongs to a "/"-separated list of codes.
bool in_list(const std::string& list, const Value& code) {
    // The slashes on both sides keep "SV1" from matching inside "/SV10/", so the list must begin
    // and end with one, as "/SV1/SV7/". A blank code is looked for as "//".
    return list.find("/" + without_blanks(rt::string_or_empty(code)) + "/") != std::string::npos;
}

std::string principal() { return rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP(), "1")); }

// The row of the series that holds the highest number under the order
// (VIH_VNO or VIH_MNO); FALSE when the series has none.
bool last_of_series(core::TableOf<VINVHDR>& t, const core::Order& order, const std::string& series) {
    t.lib_setorder(order);
    std::string after = series.empty() ? std::string(" ") : series;
    // Raising the last character gives a key past the series: for "A" the seek goes to "B" or the
    // next key after it, and one step back gives the row before. An empty series is taken as a
    // blank and seeks "!".
    after.back() = static_cast<char>(static_cast<unsigned char>(after.back()) + 1);
    t.seek(Value(after), true);
    if (t.eof())
        t.go_bottom();
    else
        t.skip(-1);
    // An empty table or a row of another series ends as FALSE here. The order and the record stay
    // where the search left them, which callers use to read the row found and must undo
    // afterwards.
    return !t.eof() && !t.bof() &&
           rt::rtrim(tables::field_text(t, names::VINVHDR::Fld::VIHVTSSR())) == rt::rtrim(series);
}

// What one invoice's update did.
struct Outcome {
    bool written = true;    // FALSE: a row could not be added or locked
    bool negative = false;  // the negative-amount message was shown
};

// A number for an invoice that needs one: the one the last-numbered row of
// the series gave up (its amount 0), else the next.
double next_number(DBFSERVER& t, const core::Order& order, const std::string& series, rt::Symbol number_field,
                   rt::Symbol amount_field) {
    if (!last_of_series(t, order, series)) return 1;
    const double last = tables::num(t.get(number_field));
    // With 57 as the last number, an amount of 0 lets 57 be used again, while any other amount
    // gives 58. A last number of 0 means that no row of the series has one yet, and the result is
    // 1.
    if (tables::num(t.get(amount_field)) == 0 && last != 0) {
        // Taken over only while that row can be locked, so that the number
        // never stands on two rows; otherwise a new one.
        if (t.RECLOCK(Value())) {
            t.put(number_field, Value(0));
            t.COMMITANDUNLOCK();
            return last;
        }
    }
    return last + 1;
}

// Either remove or a FALSE posted leads to taking the invoice out. With ask FALSE neither the
// question about the tax codes nor the negative-amount message is shown, as a run over many
// invoices needs.
struct Invoice {
    std::string type, series;
    Value number;
    double amount = 0;
    bool posted = true, remove = false, ask = true;
};

// The stock and note lines must stand under orders that begin with type, series and number, since
// they are sought by that key and read until it changes; UPDALLVIHTBL opens them so. The order of
// vih is put back on both ways out, but its record is not.
Outcome update_invoice(core::TableOf<TAXTYPE>& taxes, core::TableOf<BATCH>& batches,
                       core::TableOf<CRDRHDR>& note_headers, core::TableOf<CRDRDTL>& note_lines,
                       core::TableOf<STOCK>& stock, SITAXSYSTEM& ts, core::TableOf<VINVHDR>& vih, const Invoice& inv) {
    Outcome out;
    const Value info = rt::is_class(names::tables_kn_documents::cls::PMINFO())
                           ? Value(rt::create(names::tables_kn_documents::cls::PMINFO()))
                           : Value();
    std::string list = tables::sys_text(names::SYSCONSTCLASS::Msg::VATINVTXSEQNO());
    // The row's key starts with the principal and the type, "1S" for principal 1 and type S,
    // whereas the stock and note lines are sought by the type alone.
    const std::string sr = principal() + inv.type;
    const std::string n6 = tables::six_digits(inv.number);
    const double n = tables::num(inv.number);
    const Value order = Value(vih.indexord());

    vih.lib_setorder(names::VINVHDR::Tag::VIH_NO());
    vih.seek(Value(sr + inv.series + n6), false);
    // Record 0 means that the invoice has no row yet. The numbers of a row that exists are
    // remembered here and used again below, so updating an invoice does not renumber it.
    long record = 0;
    double vat_no = 0, mrp_no = 0;
    if (!vih.eof() && tables::field_text(vih, names::VINVHDR::Fld::VIHVTSR()) == sr &&
        tables::num(vih.get(names::VINVHDR::Fld::VIHVHNO())) == n &&
        tables::field_text(vih, names::VINVHDR::Fld::VIHVTSSR()) == inv.series) {
        record = vih.recno();
        vat_no = tables::num(vih.get(names::VINVHDR::Fld::VIHVATNO()));
        mrp_no = tables::num(vih.get(names::VINVHDR::Fld::VIHMRPNO()));
    }

    if (inv.remove || !inv.posted) {
        if (record != 0) {
            // When last_of_series answers TRUE the table stands on the last-numbered row, so the
            // number read after it is that row's and not this invoice's.
            const bool last_vat = last_of_series(vih, names::VINVHDR::Tag::VIH_VNO(), inv.series) &&
                                  tables::num(vih.get(names::VINVHDR::Fld::VIHVATNO())) == vat_no;
            const bool last_mrp = last_of_series(vih, names::VINVHDR::Tag::VIH_MNO(), inv.series) &&
                                  tables::num(vih.get(names::VINVHDR::Fld::VIHMRPNO())) == mrp_no;
            // Both searches moved the table, so the invoice's own row must be found again before
            // it is locked.
            vih.lib_setorder(names::VINVHDR::Tag::VIH_NO());
            vih.go_to(record);
            if (!vih.RECLOCK(Value())) {
                out.written = false;
            } else {
                // The row goes only if it holds the last number on both sides, as deleting it then
                // leaves no gap. Otherwise it keeps its numbers with amounts of 0: if its VAT
                // number 12 is the last but its MRP number 7 is not, the row stays, and
                // next_number can later hand out 12 again.
                if (last_vat && last_mrp) {
                    vih.delete_record();
                } else {
                    vih.put(names::VINVHDR::Fld::VIHVATAMT(), Value(0));
                    vih.put(names::VINVHDR::Fld::VIHMRPAMT(), Value(0));
                }
                vih.COMMITANDUNLOCK();
            }
        }
        vih.lib_setorder(order);
        return out;
    }

    // A row keeps the list of codes it was split by. If that differs from the system's list, apart
    // from blanks and case, answering No keeps the row's own list; with ask FALSE the system's
    // list is taken without a question.
    if (record != 0 && inv.ask) {
        const Value own = vih.get(names::VINVHDR::Fld::VIHTXSEQNO());
        if (upper_without_blanks(own) != upper_without_blanks(Value(list)) &&
            !core::ui().yes_no_box(GOMAINWINDOW, "Taxtype for VAT/Composition Invoice Diff. than System Parameter",
                                   "Update It ?"))
            list = rt::string_or_empty(own);
    }

    // The same tax object serves one invoice after another in UPDALLVIHTBL, so its sums must start
    // again at zero here.
    ts.INITWITHZERO();
    bool vat_items = false, mrp_items = false;
    stock.seek(Value(inv.type + inv.series + n6), false);
    for (; !stock.eof(); stock.skip(1)) {
        if (tables::field_text(stock, names::STOCK::Fld::STSR()) != inv.type ||
            tables::num(stock.get(names::STOCK::Fld::STSEQNO())) != n ||
            tables::field_text(stock, names::STOCK::Fld::STSERIES()) != inv.series)
            break;
        const Value code = stock.get(names::STOCK::Fld::STTXSEQNO());
        if (in_list(list, code)) {
            // Only lines whose code is in the list go into the tax sums. For the others it is
            // enough to know that there are some, as their amount is worked out as a remainder.
            ts.add_line(Value(&taxes), Value(&batches), code,
                        rt::send(stock, names::STOCK::Msg::SICALCARRAY(), {Value(1)}));
            vat_items = true;
        } else {
            mrp_items = true;
        }
    }
    note_lines.seek(Value(inv.type + inv.series + n6), false);
    for (; !note_lines.eof(); note_lines.skip(1)) {
        if (tables::field_text(note_lines, names::CRDRDTL::Fld::CDSICMSR()) != inv.type ||
            tables::num(note_lines.get(names::CRDRDTL::Fld::CDSICMNO())) != n ||
            tables::field_text(note_lines, names::CRDRDTL::Fld::CDSICMSERI()) != inv.series)
            break;
        const std::string kind = tables::field_text(note_lines, names::CRDRDTL::Fld::CDTYPE());
        // Note lines of these two kinds count for neither side, so they cannot make an invoice a
        // mixed one.
        if (kind == "C" || kind == "D") continue;
        if (in_list(list, note_lines.get(names::CRDRDTL::Fld::CDTXSEQNO()))) {
            tables::CALCCDRECAMT({Value(&note_lines), Value(&note_headers), Value(&taxes), Value(&batches), Value(2),
                                  Value(&ts), info, Value()});
            vat_items = true;
        } else {
            mrp_items = true;
        }
    }

    double vat_amount = 0, mrp_amount = 0;
    // A mixed invoice has its VAT part calculated and the rest becomes MRP, so the two add up to
    // the invoice: of 1000 with a VAT part of 400 and tax of 20, 420 is VAT and 580 MRP. An
    // invoice with one sort of line gives its whole amount to that side without calculation, and
    // one without lines leaves both at 0.
    if (vat_items && mrp_items) {
        const SaleDocumentTotals d = ts.finish(0);
        vat_amount = trade::round2(d.after_discount + d.tax + d.surcharge + d.additional);
        mrp_amount = inv.amount - vat_amount;
    } else if (vat_items) {
        vat_amount = inv.amount;
    } else if (mrp_items) {
        mrp_amount = inv.amount;
    }

    // A number is taken only for a side that has lines and no number yet. A side that has lost its
    // lines keeps its number with an amount of 0, which is what next_number looks for when it
    // reuses one.
    if (vat_no == 0 && vat_items)
        vat_no = next_number(vih, names::VINVHDR::Tag::VIH_VNO(), inv.series, names::VINVHDR::Fld::VIHVATNO(),
                             names::VINVHDR::Fld::VIHVATAMT());
    if (mrp_no == 0 && mrp_items)
        mrp_no = next_number(vih, names::VINVHDR::Tag::VIH_MNO(), inv.series, names::VINVHDR::Fld::VIHMRPNO(),
                             names::VINVHDR::Fld::VIHMRPAMT());
    // next_number may have left the table under another order and on another row, so the order is
    // set again here and an existing row is reached by its record number.
    vih.lib_setorder(names::VINVHDR::Tag::VIH_NO());

    bool ready = false;
    if (record == 0) {
        ready = vih.APPEND(Value());
    } else {
        vih.go_to(record);
        ready = vih.RECLOCK(Value());
    }
    if (ready) {
        vih.put(names::VINVHDR::Fld::VIHVTSR(), Value(sr));
        vih.put(names::VINVHDR::Fld::VIHVTSSR(), Value(inv.series));
        vih.put(names::VINVHDR::Fld::VIHVHNO(), Value(n));
        vih.put(names::VINVHDR::Fld::VIHVATNO(), Value(vat_no));
        vih.put(names::VINVHDR::Fld::VIHVATAMT(), Value(vat_amount));
        vih.put(names::VINVHDR::Fld::VIHMRPNO(), Value(mrp_no));
        vih.put(names::VINVHDR::Fld::VIHMRPAMT(), Value(mrp_amount));
        vih.put(names::VINVHDR::Fld::VIHTXSEQNO(), Value(list));
        // A commit that fails counts as not written too, which makes UPDALLVIHTBL stop and roll
        // back.
        ready = vih.COMMITANDUNLOCK();
    }
    out.written = ready;
    vih.lib_setorder(order);

    // The row is already written at this point; the message does not hold it back. A mixed invoice
    // of 100 with a VAT part of 120 has an MRP part of -20 and is named here for its MRP amount.
    if ((vat_amount < 0 || mrp_amount < 0) && inv.ask) {
        core::ui().info_box(GOMAINWINDOW, "Information",
                            std::string("Negative ") + (vat_amount < 0 ? "Vat Invoice Amount" : "Mrp Invoice Amount") +
                                "\r\n" + (vat_amount < 0 && mrp_amount < 0 ? "& Mrp Invoice Amount" : "") + "\r\n" +
                                "In Invoice No." + sr + n6 + " Not Allowed");
        out.negative = true;
    }
    return out;
}

}  // namespace vatinvoices_cpp

namespace trade {

// The arguments are the five tables read, the tax object, VINVHDR, then type, number, amount,
// posted, remove, ask and series. The result tells whether the negative-amount message stayed
// away, not whether the row was written.
bool UPDVIHTBL(rt::Args a) {
    using namespace vatinvoices_cpp;
    DBFSERVER* taxes = tables::table_of(a[0]);
    DBFSERVER* batches = tables::table_of(a[1]);
    DBFSERVER* headers = tables::table_of(a[2]);
    DBFSERVER* lines = tables::table_of(a[3]);
    DBFSERVER* stock = tables::table_of(a[4]);
    DBFSERVER* vih = tables::table_of(a[6]);
    // Without one of the tables nothing is done, and the answer is TRUE as for an invoice with
    // nothing to report.
    if (!taxes || !batches || !headers || !lines || !stock || !vih) return true;
    rt::Ref<SITAXSYSTEM> own;
    auto* ts = a[5].is_object() ? dynamic_cast<SITAXSYSTEM*>(a[5].object_value()) : nullptr;
    if (!ts) {
        // A caller without a tax object gets one made for this call; own holds it until the update
        // is over.
        own = rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {a[0]}));
        ts = own.get();
    }
    // The values follow the order of Invoice's members, so the series, which comes last in the
    // arguments, stands second here. A NIL for ask means that the user is asked.
    Invoice inv{
        rt::string_or_empty(a[7]), rt::string_or_empty(a[13]),          a[8], tables::num(a[9]), rt::is_true(a[10]),
        rt::is_true(a[11]),        a[12].is_nil() || rt::is_true(a[12])};
    return !update_invoice(*taxes, *batches, *headers, *lines, *stock, *ts, *vih, inv).negative;
}

// Invoices that have no number yet get one in the order of this walk: by day, within a day by
// kind, and within a kind as its date order gives them. FALSE means that a table did not open,
// VINVHDR was in use or a row could not be written.
bool UPDALLVIHTBL() {
    using namespace vatinvoices_cpp;
    struct Need {
        rt::Symbol cls;
        core::Order order;
        rt::Ref<DBFSERVER> table;
    };
    // The four invoice kinds first, in the order they are numbered within a day.
    Need need[] = {{names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_DT(), {}},
                   {names::tables_kn_documents::cls::SIHDR(), names::SIHDR::Tag::SI_DT(), {}},
                   {names::tables_kn_documents::cls::SI2HDR(), names::SI2HDR::Tag::S2_DT(), {}},
                   {names::tables_kn_documents::cls::TOHDR(), names::TOHDR::Tag::TO_DT(), {}},
                   {names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO(), {}},
                   {names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), {}},
                   {names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_NO(), {}},
                   {names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_SINO(), {}},
                   {names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no(), {}}};
    rt::Ref<DBFSERVER> vih;
    bool suspended = false;
    auto close_all = [&] {
        for (size_t i = 0; i < std::size(need); ++i) {
            // Until suspended is set some of the handles may still be empty, so notifications are
            // reset only after it. The index 4 must match the loop that suspends them, which
            // leaves out the invoice headers.
            if (suspended && i >= 4) need[i].table->RESETNOTIFICATION({});
            tables::close_table(need[i].table);
        }
        if (suspended) vih->RESETNOTIFICATION({});
        tables::close_table(vih);
    };
    for (Need& n : need) {
        std::string file;
        n.table = tables::open_as_it_stands(n.cls, n.order, file);
        if (!n.table) {
            core::ui().error_box(GOMAINWINDOW,
                                 "VAT and MRP invoice numbers were not updated: " + file + " could not be opened.");
            close_all();
            return false;
        }
    }
    vih = tables::open_checked(names::tables_kn_documents::cls::VINVHDR(), names::VINVHDR::Tag::VIH_NO());
    if (!vih) {
        core::ui().error_box(GOMAINWINDOW,
                             "VAT and MRP invoice numbers were not updated: VINVHDR.DBF could not be opened.");
        close_all();
        return false;
    }
    for (size_t i = 4; i < std::size(need); ++i) need[i].table->SUSPENDNOTIFICATION({});
    vih->SUSPENDNOTIFICATION({});
    suspended = true;

    // The tables are reached by their place in need from here on, so a change in that list must be
    // followed in these indexes and in kTypes.
    core::TableOf<TAXTYPE>& taxes = *need[4].table;
    auto ts = rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {Value(need[4].table)}));
    const Value start = rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY()),
                end = rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    // The walk reaches 365 days beyond the year on both sides: for 1 April 2026 to 31 March 2027
    // it runs from 1 April 2025 to 30 March 2028.
    const int32_t first = (start.is_date() ? start.date_value() : 0) - 365;
    const int32_t last = (end.is_date() ? end.date_value() : 0) + 365;
    const char* kTypes[] = {"C", "S", "A", "O"};

    bool ok = false;
    // These are the eight fields update_invoice writes. A further field written there must be
    // listed here as well, or a roll-back would not cover it.
    tables::RowJournal journal(
        *vih, {names::VINVHDR::Fld::VIHVTSR(), names::VINVHDR::Fld::VIHVTSSR(), names::VINVHDR::Fld::VIHVHNO(),
               names::VINVHDR::Fld::VIHVATNO(), names::VINVHDR::Fld::VIHVATAMT(), names::VINVHDR::Fld::VIHMRPNO(),
               names::VINVHDR::Fld::VIHMRPAMT(), names::VINVHDR::Fld::VIHTXSEQNO()});
    if (!journal.locked()) {
        core::ui().error_box(GOMAINWINDOW,
                             "VAT and MRP invoice numbers were not updated: " + vih->pcomp_file("VINVHDR.DBF") +
                                 " is in use on another computer. Please try again when it is free.");
    } else {
        try {
            core::ui().run_progress(GOMAINWINDOW, "Generating Data For Invoice No ", false, [&](util::Progress& p) {
                auto day_of = [](DBFSERVER& h) {
                    const Value v = h.get(names::INVHDRSERVER::Fld::SIDATE());
                    return v.is_date() ? v.date_value() : 0;
                };
                auto dtos = [](int32_t day) { return rt::dtos(day); };
                for (size_t i = 0; i < 4; ++i) need[i].table->seek(Value(dtos(first)), true);
                long done = 0;
                // It is FALSE until the walk starts, so a journal that got no lock ends in FALSE
                // too.
                ok = true;
                while (ok) {
                    // The next day is the earliest one on which any of the four headers stands.
                    // The start value, one past the range, remains when they are at their end or
                    // beyond the range, and that ends the walk.
                    int32_t d = last + 1;
                    for (size_t i = 0; i < 4; ++i) {
                        core::TableOf<INVHDRSERVER>& h = *need[i].table;
                        if (!h.eof()) d = std::min(d, day_of(h));
                    }
                    if (d > last) break;
                    for (size_t i = 0; ok && i < 4; ++i) {
                        core::TableOf<INVHDRSERVER>& h = *need[i].table;
                        // The seek is a soft one: a kind without invoices on this day stops at a
                        // later one or at the end, and its loop does not run. Afterwards the four
                        // tables stand past the day, so the next round finds a later one.
                        h.seek(Value(dtos(d)), true);
                        for (; ok && !h.eof() && day_of(h) == d; h.skip(1)) {
                            // The posting flag is looked at for the fourth kind alone; the other
                            // three count as posted. An invoice of type O that is not posted thus
                            // has its row taken out or its amounts set to 0.
                            Invoice inv{kTypes[i],
                                        tables::field_text(h, names::INVHDRSERVER::Fld::SISERIES()),
                                        h.get(names::INVHDRSERVER::Fld::SINO()),
                                        tables::num(h.get(names::INVHDRSERVER::Fld::SINETAMT())) +
                                            tables::num(h.get(names::INVHDRSERVER::Fld::SIOTHADJ())),
                                        i == 3 ? rt::is_true(h.get(names::INVHDRSERVER::Fld::SIPOSTING())) : true,
                                        false,
                                        false};
                            ok = update_invoice(taxes, *need[5].table, *need[6].table, *need[7].table, *need[8].table,
                                                *ts, *vih, inv)
                                     .written;
                            const std::string text = "Generating Data For Invoice No " + inv.type +
                                                     rt::padl(tables::number_text(inv.number), 6, '0');
                            p.update(++done, 0, text, true);
                            tables::status_message(text);
                        }
                    }
                }
            });
        } catch (...) {
            // The rows are put back while the table is still open, and the error then goes on to
            // the caller.
            journal.roll_back();
            close_all();
            tables::status_message("");
            throw;
        }
        if (ok) {
            journal.commit();
        } else {
            journal.roll_back();
            core::ui().error_box(GOMAINWINDOW, "VAT and MRP invoice numbers were not updated: a row of " +
                                                   vih->pcomp_file("VINVHDR.DBF") +
                                                   " could not be written. The invoices are as they were before.");
        }
    }
    close_all();
    tables::status_message("");
    return ok;
}

}  // namespace trade
