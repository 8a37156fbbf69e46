/*
 * Rebuilds the vouchers of purchase invoices and transfer-in documents over a range of dates. For
 * each chosen series the headers are walked by date, each document's stock lines and return notes
 * go into a tax system, and the result, with the header's amounts, goes to post_purchase_document.
 * The two entry functions either open a re-posting window or fill a request and run it at once,
 * while repost_command picks between them by letter. All documents of a run share one RunScope,
 * whose count of refused vouchers decides the closing message of a windowed run.
 */
#include "accounts/purchaseposting.h"

#include <algorithm>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/noteposting.h"
#include "accounts/purchasevoucher.h"
#include "accounts/repostperiod.h"
#include "accounts/serieslist.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/discounts.h"
#include "trade/names.cls.h"
#include "trade/purchase.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;

namespace purchaseposting_cpp {

rt::Ref<DBFSERVER> open_pp_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}
// Day number of a date, 0 for a value that is not a date, so that it sorts before every real day
// in the range test.
int32_t pp_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double pp_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string pp_text(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }

// A direct run goes up to the current company's end date (the financial
// year's end when no company is open).
Value default_upto(const Value& from) {
    // A company whose end date is not a date or is empty (0) counts as having none, and the
    // financial year's end is used.
    const Value end = util::setting_of(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ENDDT(), Value());
    return end.is_date() && end.date_value() != 0
               ? end
               : util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), from);
}

}  // namespace purchaseposting_cpp

using namespace purchaseposting_cpp;

namespace accounts {

Value default_repost_upto(const Value& from) { return default_upto(from); }


// Runs one request. It returns true also when the user declines or nothing is posted, so the
// result does not tell whether vouchers were written.
bool repost_purchases(PurchaseReposting& req) {
    const Value window = req.owner;
    // References into the request: series added below stay in the caller's arrays after the run.
    rt::Array& MSRARRAY = req.series;
    rt::Array& MSRRNGARRAY = req.series_ranges;
    const std::string& MSR = req.letter;
    const Value IDATE = req.from, LDATE = req.to;
    // With editable purchase vouchers a re-posting would overwrite amounts changed by hand. A
    // request with edit_voucher set therefore ends here without posting, and any other one needs a
    // yes from the user.
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTPIVOUCHER())) {
        if (rt::is_true(req.edit_voucher)) return true;
        if (!core::ui().yes_no_box(GOMAINWINDOW, "Warning",
                                   "This Will be Change Your Purchase Amount .Do You Want to Continue ?"))
            return true;
    }
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()) && window.is_object()) {
        accounts::pick_series(MSRARRAY, MSRRNGARRAY, window, MSR);
    } else {
        // Without a window, or with MULTISERIES on, the default series is appended to whatever the
        // request already lists. A direct run thus covers its own series and the default one.
        const std::string def = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR());
        MSRARRAY.add(Value(rt::Array{Value(def)}));
        MSRRNGARRAY.add(Value(
            rt::Array{Value(def), Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()))}));
    }
    // Only "P" reads the purchase headers; any other letter reads the transfer headers. Both are
    // ordered by date, which the range walk needs, and both are read through the same
    // PINVHDRSERVER field names.
    const bool purchase = MSR == "P";
    // A write that fails on the way (a full disk, answered so that the run
    // goes on) keeps the run from saying it is complete.
    const unsigned long errors = rt::errors_handled();
    // Taken before the tables are opened, so that errors handled while opening them count too.
    long refused = 0;
    auto headers =
        open_pp_table(purchase ? names::tables_kn_documents::cls::PIHDR() : names::tables_kn_documents::cls::TIHDR(),
                      purchase ? names::PIHDR::Tag::PI_DT() : names::TIHDR::Tag::TI_DT());
    auto note_headers = open_pp_table(names::tables_kn_stock::cls::CR2HDR(), {});
    auto note_lines = open_pp_table(names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Tag::CD2_SINO());
    auto stock = open_pp_table(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
    auto taxes = open_pp_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto types = open_pp_table(names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());
    auto batches = open_pp_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    auto suppliers = open_pp_table(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    // These three are required for posting. Purchase types, return lines and suppliers are tested
    // where they are read, and a document is posted without them.
    if (headers->used() && stock->used() && taxes->used()) {
        accounts::RunScope run;
        for (const Value& r : MSRRNGARRAY) {
            // A range entry is {series, chosen, location}, read from 1; entries not marked as
            // chosen are passed over.
            if (!r.is_array() || !rt::is_true(r.array_value().get(2))) continue;
            const std::string s = rt::string_or_empty(r.array_value().get(1));
            auto ts = rt::ref_cast<PITAXSYSTEM>(rt::create(names::trade::cls::PITAXSYSTEM(), {Value(taxes)}));
            // The soft seek lands on the first header on or after the start date, so a start day
            // without documents still works. Date order lets the walk stop at the first header
            // past the end date.
            for (headers->seek(Value(rt::dtos(pp_day(IDATE))), true);
                 !headers->eof() && pp_day(headers->get(names::PINVHDRSERVER::Fld::PIDATE())) <= pp_day(LDATE);
                 headers->skip(1)) {
                // The date order mixes all series, so the range is walked once per chosen series
                // and the others are skipped here.
                if (pp_text(*headers, names::PINVHDRSERVER::Fld::PISERIES()) != s) continue;
                const double no = pp_num(*headers, names::PINVHDRSERVER::Fld::PISEQNO());
                const std::string shown = "Posting " +
                                          std::string(purchase ? "Purchase Invoice" : "Transfer in Document") +
                                          " No. " + s + rt::padl(std::to_string(static_cast<long>(no)), 6);
                core::ui().status_text(shown);
                // One tax system serves the whole series; without this reset the lines of the
                // previous document would be added to this one.
                ts->INITWITHZERO();
                Value info = types->used() ? rt::send(*types, names::PURMAS::Msg::GETPMINFO(),
                                                      {headers->get(names::PINVHDRSERVER::Fld::PIPMNAME())})
                                           : Value(rt::create(names::tables_kn_documents::cls::PMINFO()));
                // From here info is always an object, a blank PMINFO where no type was found, so
                // MTDFLAG can be read without a test.
                if (!info.is_object()) info = Value(rt::create(names::tables_kn_documents::cls::PMINFO()));
                const bool undivided = rt::string_or_empty(rt::access(info, names::PMINFO::Msg::MTDFLAG())) == "A";
                // Letter, series and number padded with zeros to six digits: "P", "A" and 12 give
                // "PA000012".
                const std::string key = MSR + s + rt::padl(std::to_string(static_cast<long>(no)), 6, '0');
                // The soft seek may land on another document when this one has no lines, so the
                // loop compares letter, number and series itself and then feeds nothing.
                for (stock->seek(Value(key), true);
                     !stock->eof() && pp_text(*stock, names::STOCK::Fld::STSR()) == MSR &&
                     pp_num(*stock, names::STOCK::Fld::STSEQNO()) == no &&
                     pp_text(*stock, names::STOCK::Fld::STSERIES()) == s;
                     stock->skip(1)) {
                    // Lines with no STOSEQNO take the header's date. A row that cannot be locked
                    // keeps its old date but is still fed to the tax system below.
                    if (pp_num(*stock, names::STOCK::Fld::STOSEQNO()) == 0 && stock->RECLOCK(Value())) {
                        stock->put(names::STOCK::Fld::STDATE(), headers->get(names::PINVHDRSERVER::Fld::PIDATE()));
                        stock->COMMITANDUNLOCK();
                    }
                    // At least 1, so an empty box size never divides by zero: a rate of 120 with
                    // box size 10 gives 12, with box size 0 it stays 120.
                    const double box = std::max(1.0, pp_num(*stock, names::STOCK::Fld::STBOXSIZE()));
                    const Value line(stock.get());
                    // PCALCAMTTX takes its arguments by position; the slots not filled here stay
                    // nil.
                    std::vector<Value> a(34);
                    a[0] = Value(taxes), a[1] = Value(batches), a[2] = stock->get(names::STOCK::Fld::STTXSEQNO());
                    a[3] = stock->get(names::STOCK::Fld::STQTYIN()), a[4] = stock->get(names::STOCK::Fld::STFREEQTY());
                    a[5] = Value(pp_num(*stock, names::STOCK::Fld::STRATE()) / box);
                    // With MTDFLAG "A" this amount is passed whole, while rate and STDISCTPR are
                    // still divided by the box size.
                    a[6] = Value(pp_num(*stock, names::STOCK::Fld::STEXTDON()) / (undivided ? 1 : box));
                    a[7] = stock->get(names::STOCK::Fld::STDISCOUNT());
                    a[8] = Value(trade::GETDISCTYPE(line)), a[9] = Value(trade::GETSCHDISC(line));
                    a[10] = Value(trade::GETSDISCTYPE(line)), a[11] = Value(trade::GETLOTDISC(line));
                    a[18] = Value(pp_num(*stock, names::STOCK::Fld::STDISCTPR()) / box);
                    a[28] = stock->get(names::STOCK::Fld::STPDCODE()), a[29] = stock->get(names::STOCK::Fld::STBHNO());
                    a[32] = info, a[33] = Value(1);
                    ts->PCALCAMTTX(rt::Args(a));
                }
                rt::Array rows;
                // Letter "I" has no return notes fed. For the others the notes go into the same
                // tax system after the stock lines, and rows travels on to the voucher as
                // note_rows.
                if (MSR != "I")
                    if (auto* notes = dynamic_cast<CRDRDTLSERVER*>(note_lines.get()); notes && notes->used())
                        notes->tax_feed({Value(ts), Value(note_headers), Value(taxes), Value(batches), Value(MSR),
                                         Value(no), info, Value(6), Value(), Value(s)},
                                        rows);
                // Stays empty when the supplier is not found or the table is not open; the
                // document is handed on all the same.
                std::string supplier;
                if (suppliers->used() && suppliers->seek(headers->get(names::PINVHDRSERVER::Fld::PISPCD()), false))
                    supplier = pp_text(*suppliers, names::SUPPLIER::Fld::SUACISNO());
                accounts::PurchaseDocument d;
                d.taxes = Value(taxes), d.purchase_type = info;
                d.letter = MSR, d.series = s, d.supplier = supplier;
                d.number = static_cast<long>(no), d.date = headers->get(names::PINVHDRSERVER::Fld::PIDATE());
                d.cash = rt::is_true(headers->get(names::PINVHDRSERVER::Fld::PICASH()));
                // Purchases are always marked for posting, transfers only when their header says
                // so.
                d.posting = purchase || rt::is_true(headers->get(names::PINVHDRSERVER::Fld::PIPOSTING()));
                d.bill_no = pp_text(*headers, names::PINVHDRSERVER::Fld::PIINVNO()),
                d.bill_date = headers->get(names::PINVHDRSERVER::Fld::PIINVDATE());
                d.net = pp_num(*headers, names::PINVHDRSERVER::Fld::PINETAMT()),
                d.tax = pp_num(*headers, names::PINVHDRSERVER::Fld::PITAXAMT());
                d.header_discount = pp_num(*headers, names::PINVHDRSERVER::Fld::PIDISCOUNT()),
                d.due_date = headers->get(names::PINVHDRSERVER::Fld::PIDUEDATE());
                d.freight = pp_num(*headers, names::PINVHDRSERVER::Fld::PIFREIGHT()),
                d.other = pp_num(*headers, names::PINVHDRSERVER::Fld::PIOTHADJ());
                d.note_rows = rows;
                accounts::post_purchase_document(*ts, d);
            }
        }
        // Read while the run's session still exists; it ends with this block.
        refused = run.session().refused();
    }
    for (auto* t : {&headers, &note_headers, &note_lines, &stock, &taxes, &types, &batches, &suppliers})
        if (*t && (*t)->used()) (*t)->CLOSE();
    // Direct runs show no closing message. For the others an empty text from run_not_whole means
    // that neither errors nor refusals were found.
    if (!req.direct) {
        if (const std::string short_of = accounts::run_not_whole("re-posting", errors, refused); !short_of.empty())
            core::ui().error_box(GOMAINWINDOW, short_of);
        else
            core::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    }
    core::ui().status_text("");
    return true;
}

}  // namespace accounts

// A nil second argument means a direct run. The arguments are letter, direct, from, to, edit flag
// and series; missing dates become the first open day and the default end.
Value PURCHASEPOST(rt::Args a) {
    const bool direct = a[1].is_nil() || rt::is_true(a[1]);
    if (!direct) return accounts::show_reposting_window(accounts::RepostKind::Purchases, a[0]);
    accounts::PurchaseReposting r{.letter = rt::string_or_empty(a[0])};
    r.from = a[2].is_date() ? a[2] : accounts::first_open_day();
    r.to = a[3].is_date() ? a[3] : default_upto(r.from);
    // Nil counts as true, so where purchase vouchers are editable a direct run posts nothing
    // unless the caller passes false.
    r.edit_voucher = a[4].is_nil() ? Value(true) : a[4];
    r.series.add(Value(rt::Array{a[5]}));
    r.series_ranges.add(
        Value(rt::Array{a[5], Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()))}));
    accounts::repost_purchases(r);
    return Value();
}

// Same pattern as PURCHASEPOST, but there is no edit flag, so the series is the fifth argument,
// and the result of the run is returned.
Value CRDRREPOST(rt::Args a) {
    const bool direct = a[1].is_nil() || rt::is_true(a[1]);
    // The note re-posting window, where the program has it.
    if (!direct) return accounts::show_reposting_window(accounts::RepostKind::Notes, a[0]);
    accounts::NoteReposting r{.letter = rt::string_or_empty(a[0])};
    r.from = a[2].is_date() ? a[2] : accounts::first_open_day();
    r.to = a[3].is_date() ? a[3] : default_upto(r.from);
    r.series.add(Value(rt::Array{a[4]}));
    r.series_ranges.add(
        Value(rt::Array{a[4], Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()))}));
    return Value(accounts::repost_notes(r));
}

bool repost_command(const std::string& letter) {
    // Letter "t" is held back by editable vouchers like "P" and "I", though below it goes to the
    // notes window.
    const bool purchase_kind = letter == "P" || letter == "I" || letter == "t";
    if (purchase_kind && tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTPIVOUCHER())) {
        core::ui().info_box(GOMAINWINDOW, "Repost Purchase Invoice",
                            "RePosting Not Available, Purchase Voucher Is Editable");
        return true;
    }
    // The false asks for the window instead of a direct run.
    if (letter == "P" || letter == "I")
        PURCHASEPOST({Value(letter), Value(false)});
    else
        CRDRREPOST({Value(letter), Value(false)});
    return true;
}
