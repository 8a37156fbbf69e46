/*
 * Posts the notes of one letter and a range of days to the ledger again, one series at a time. The
 * letter decides which header, line and party tables are read; the headers are then walked by
 * date, and each note either has its voucher deleted or is filled into a document for post_note.
 * The walk and post_note work on the same header table, so the record and the order are put back
 * after every note. Handled errors and refused vouchers are counted over the run and decide which
 * closing message is shown.
 */
#include "accounts/noteposting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/notevoucher.h"
#include "accounts/serieslist.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "util/context.h"

using rt::Value;

namespace noteposting_cpp {

// Opens a table by its class symbol with the order already chosen. The result still has to be
// asked used() before it is read.
rt::Ref<DBFSERVER> open_note_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}
// A value that is not a date counts as day 0, so a header with an empty date can be compared
// without a type error.
int32_t np_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

// The tables and the party of a note letter.
struct NoteKind {
    // Passed on to post_note, and also tested after posting: notes of kind 4 never get their net
    // amount rewritten.
    int kind;
    rt::Symbol headers;
    // Two orders of the same header table: by_date drives the walk over the range, by_number is
    // set while one note is being posted.
    core::Order by_date, by_number;
    rt::Symbol lines;
    core::Order line_order;
    rt::Symbol parties;
    core::Order party_order;
    rt::Symbol party_account;
};
NoteKind kind_of(const std::string& letter) {
    // "o" gives 1, "m" gives 3 and any other letter gives 4. Only "t" selects the supplier tables
    // below, so kind 4 alone doesn't tell which tables are in use.
    const int kind = letter == "o" ? 1 : letter == "m" ? 3 : 4;
    namespace stock = names::tables_kn_stock::cls;
    namespace common = names::tables_common::cls;
    if (letter == "t")
        return {kind,
                stock::CR2HDR(),
                names::CR2HDR::Tag::Ch2_dt(),
                names::CR2HDR::Tag::Ch2_no(),
                stock::CR2DTL(),
                names::CR2DTL::Tag::CD2_NO(),
                common::SUPPLIER(),
                names::SUPPLIER::Tag::SU_CD(),
                names::SUPPLIER::Fld::SUACISNO()};
    // The walk reads these headers with the field names of CR2HDR as well, so both header tables
    // must keep the same names for the fields used there.
    return {kind,
            stock::CRDRHDR(),
            names::CRDRHDR::Tag::CH_DT(),
            names::CRDRHDR::Tag::CH_NO(),
            stock::CRDRDTL(),
            names::CRDRDTL::Tag::CD_NO(),
            common::CUSTOMER(),
            names::CUSTOMER::Tag::CU_CD(),
            names::CUSTOMER::Fld::CUACISNO()};
}

}  // namespace noteposting_cpp

using namespace noteposting_cpp;

namespace accounts {

bool repost_notes(NoteReposting& req) {
    const Value window = req.owner;
    // These are references into the request, so the series chosen below, and a letter filled in by
    // default, are seen by the caller afterwards.
    rt::Array& MSRARRAY = req.series;
    rt::Array& MSRRNGARRAY = req.series_ranges;
    std::string& MSR = req.letter;
    const Value IDATE = req.from, LDATE = req.to;
    auto progress = [&](const Value&, const std::string& text) {
        if (req.progress)
            req.progress(text);
        else
            core::ui().status_text(text);
    };
    const Value blank_type(rt::create(names::tables_kn_documents::cls::PMINFO()));
    // Only a run with a window can ask for the series. Any other run appends the default series as
    // a row of series, chosen flag and location, the shape the loop below reads.
    if (window.is_object() && tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES())) {
        accounts::pick_series(MSRARRAY, MSRRNGARRAY, window);
    } else {
        const std::string def = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR());
        MSRARRAY.add(Value(rt::Array{Value(def)}));
        MSRRNGARRAY.add(Value(
            rt::Array{Value(def), Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()))}));
    }
    // Returns to suppliers keep the vouchers the user edited by hand.
    if (MSR == "t" && tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTPIVOUCHER())) return false;
    if (MSR.empty()) MSR = "o";
    const NoteKind k = kind_of(MSR);
    // A write that fails on the way (a full disk, answered so that the run
    // goes on) keeps the run from saying it is complete.
    const unsigned long errors = rt::errors_handled();
    long refused = 0;
    auto headers = open_note_table(k.headers, k.by_date);
    auto lines = open_note_table(k.lines, k.line_order);
    auto parties = open_note_table(k.parties, k.party_order);
    auto taxes = open_note_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto batches = open_note_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    const double eps = util::epsilon();
    // The party and batch tables are not required here: without parties, the code in the note
    // header serves as the account.
    if (headers->used() && lines->used() && taxes->used()) {
        accounts::RunScope run;
        std::vector<std::string> done;
        for (const Value& r : MSRRNGARRAY) {
            // Array positions count from 1: element 2 is the chosen flag and element 1 the series.
            if (!r.is_array() || !rt::is_true(r.array_value().get(2))) continue;
            const std::string s = rt::string_or_empty(r.array_value().get(1));
            // A direct run's series is also the default one as a rule: it
            // is walked once.
            if (std::find(done.begin(), done.end(), s) != done.end()) continue;
            done.push_back(s);
            // The soft seek lands on the first note on or after IDATE, and both ends of the range
            // are included. With notes on the 4th, 6th and 8th and a range from the 5th to the
            // 7th, it starts at the 6th and stops at the 8th.
            for (headers->seek(Value(rt::dtos(np_day(IDATE))), true);
                 !headers->eof() && np_day(headers->get(names::CR2HDR::Fld::CHDATE())) <= np_day(LDATE);
                 headers->skip(1)) {
                // The seek key holds only the date, so notes of other letters and series turn up
                // in the walk and are passed over here.
                if (tables::field_text(*headers, names::CR2HDR::Fld::CHSERIES()) != MSR ||
                    tables::field_text(*headers, names::CR2HDR::Fld::CHSSR()) != s)
                    continue;
                const double no = tables::num(headers->get(names::CR2HDR::Fld::CHSEQNO()));
                // A note not marked for posting must not keep an earlier voucher, so its voucher
                // is deleted and nothing is posted.
                if (!rt::is_true(headers->get(names::CR2HDR::Fld::CHPOSTING()))) {
                    progress(window, "Deleting From Ledger");
                    DELETEGLVOUCHER(Value(accounts::note_voucher_series(MSR, s)),
                                    Value(tables::six_digits(Value(static_cast<long>(no)))));
                    continue;
                }
                progress(window, "Posting  No. " + s + rt::padl(tables::number_text(Value(no)), 6));
                // The party's ledger account replaces its code only when the party is found and
                // the account is not blank.
                Value party = headers->get(names::CR2HDR::Fld::CHSTOCKIST());
                if (parties->used() && parties->seek(party, false) &&
                    !tables::trimmed(*parties, k.party_account).empty())
                    party = parties->get(k.party_account);
                // post_note is handed this same table in number order and may leave it on another
                // record, so the place in the walk is remembered first.
                const long record = headers->recno();
                headers->lib_setorder(Value(k.by_number));
                accounts::NoteDocument d;
                d.lines = Value(lines), d.headers = Value(headers), d.taxes = Value(taxes), d.batches = Value(batches);
                d.purchase_type = blank_type;
                d.kind = k.kind, d.letter = MSR, d.series = s;
                d.number = static_cast<long>(no);
                d.date = headers->get(names::CR2HDR::Fld::CHDATE());
                d.party = party;
                d.net = tables::num(headers->get(names::CR2HDR::Fld::CHNETAMT()));
                d.type_name = tables::field_text(*headers, names::CR2HDR::Fld::CHPMNAME());
                d.ref_no = tables::field_text(*headers, names::CR2HDR::Fld::CHREFNO());
                d.ref_date = headers->get(names::CR2HDR::Fld::CHREFDATE());
                accounts::NoteVoucher v;
                const accounts::NotePosting p = accounts::post_note(d, v, false);
                // Back to this note before anything is written, or the net could be stored in
                // another note's header.
                headers->go_to(record);
                // A refused voucher leaves the note as it stood.
                if (p.written && k.kind != 4 && std::fabs(d.net - p.net) > eps && headers->RECLOCK(Value())) {
                    headers->put(names::CR2HDR::Fld::CHNETAMT(), Value(p.net));
                    headers->COMMITANDUNLOCK();
                }
                // The date order has to return before the next skip, which would otherwise move to
                // the next number. Going to the record again sets the position within that order.
                headers->lib_setorder(k.by_date);
                headers->go_to(record);
            }
        }
        // Read here because run, and the session it holds, ends with this block.
        refused = run.session().refused();
    }
    for (auto* t : {&headers, &lines, &parties, &taxes, &batches})
        if (*t && (*t)->used()) (*t)->CLOSE();
    if (!window.is_object()) core::ui().status_text("");
    if (!req.direct) {
        const Value owner = window.is_object() ? window : GOMAINWINDOW;
        // The error count taken before the tables were opened limits the check to errors of this
        // run. An empty answer means that nothing fell short. A direct run shows neither box.
        if (const std::string short_of = accounts::run_not_whole("re-posting", errors, refused); !short_of.empty())
            core::ui().error_box(owner, short_of);
        else
            core::ui().info_box(owner, "Information", "Completed");
    }
    // True says that the run reached its end, not that every voucher was written. False comes only
    // from the early return for supplier returns.
    return true;
}

}  // namespace accounts

