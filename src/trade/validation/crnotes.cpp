/*
 * Works through two pairs of note tables, each in two walks. The first walk goes over the note
 * lines, appending headers that are absent and clearing references whose document is not found;
 * the second goes over the headers and has STOCK bring each note's stock rows into line with its
 * note lines. The order matters, because the second walk reaches a note only through its header.
 * Both passes share one undo log and one STOCK table, and the log is committed only after the
 * second pass, so an rt::Error in either undoes both.
 */
#include "trade/validation/crnotes.h"

#include <map>

#include "core/globalconst.names.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "platform/runtime/faultstep.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/validation/recordwrite.h"
#include "trade/validation/repostkit.h"
#include "trade/validation/walkfield.h"

using trade::validation::checked_move;

using rt::Value;

namespace crnotes_cpp {

using namespace trade::repostkit;

// One pair of tables to repost and the kinds of document its lines may refer to. A line whose kind
// letter is not a key of the map keeps its reference unexamined.
struct Pass {
    rt::NameConstant header;
    core::Order header_order;
    rt::NameConstant lines;
    core::Order lines_order;
    // Adjusted-document kind letter, its table and order.
    std::map<std::string, std::pair<rt::NameConstant, core::Order>> documents;
    // Shown only once both tables are open, so a company without them sees no progress text for
    // the pass.
    const char* text;
};

// The length test is needed: find of an empty string returns 0 and would match any set, and "sa"
// would match inside "csau". Case counts too, so "M" is not in "omt".
bool one_of(const std::string& letter, const char* set) {
    return letter.size() == 1 && std::string(set).find(letter) != std::string::npos;
}

std::string number_key(const Value& v) { return tables::six_digits_of_number(v); }

// One object serves both passes. It keeps references to the log and the stock table, so both must
// outlive it.
class NoteReposting {
public:
    NoteReposting(core::UndoLog& log, STOCK& stock, int32_t year_from, int32_t year_to)
        : log_(log), stock_(stock), from_(year_from), to_(year_to) {}

    void run(const Pass& pass, const std::function<void(const std::string&)>& show) {
        std::string file;
        rt::Ref<DBFSERVER> headers = tables::open_as_it_stands(pass.header(), pass.header_order, file);
        rt::Ref<DBFSERVER> lines = tables::open_as_it_stands(pass.lines(), pass.lines_order, file);
        // A company without the pass's tables has no such notes.
        if (!headers || !lines) {
            tables::close_table(headers);
            tables::close_table(lines);
            return;
        }
        // Plain pointers by kind letter; the owning references are in opened_. A document table is
        // opened when the first considered line of its kind is met.
        std::map<std::string, DBFSERVER*> open;
        if (show) show(pass.text);
        try {
            for (checked_move(*lines, lines->go_top()); !lines->eof(); checked_move(*lines, lines->skip(1))) {
                // Done before the tests below, since a line without any reference can still need
                // its header.
                header_of_line(*headers, *lines);
                const std::string kind = tables::field_text(*lines, names::CRDRDTLSERVER::Fld::CDSICMSR());
                const auto doc = pass.documents.find(kind);
                // A reference is examined only when all of these hold. A line without a positive
                // note number passes only with note type M or T, and a line dated outside the year
                // keeps its reference even if the document is gone.
                const bool considered = (tables::num(lines->get(names::CRDRDTLSERVER::Fld::CDSEQNO())) > 0 ||
                                         one_of(tables::field_text(*lines, trade::note_type_field(*lines)), "MT")) &&
                                        !blank(*lines, names::CRDRDTLSERVER::Fld::CDSICMNO()) &&
                                        !blank(*lines, names::CRDRDTLSERVER::Fld::CDSICMSR()) &&
                                        doc != pass.documents.end() &&
                                        day_in(lines->get(names::CRDRDTLSERVER::Fld::CDDATE()), from_, to_);
                if (!considered) continue;
                auto& table = open[kind];
                if (!table) {
                    std::string name;
                    rt::Ref<DBFSERVER> t = tables::open_as_it_stands(doc->second.first(), doc->second.second, name);
                    opened_.push_back(t);
                    table = t.get();
                }
                const bool found =
                    table && table->seek(Value(tables::field_text(*lines, names::CRDRDTLSERVER::Fld::CDSICMSERI()) +
                                               number_key(lines->get(names::CRDRDTLSERVER::Fld::CDSICMNO()))),
                                         false);
                // Only series o, m and t lose a dead reference: with neither invoice present, an
                // "o" line naming S/A/77 is cleared, while a "c" line naming S/A/99 keeps it.
                if (found || !one_of(tables::field_text(*lines, names::CRDRDTLSERVER::Fld::CDSERIES()), "omt"))
                    continue;
                // The three reference fields are cleared together, through the log, so that no
                // half reference stays and a roll back can restore them.
                trade::validation::RecordWrite w(log_, *lines);
                w.value(names::CRDRDTLSERVER::Fld::CDSICMSR(), Value(" "));
                w.number(names::CRDRDTLSERVER::Fld::CDSICMNO(), 0);
                w.value(names::CRDRDTLSERVER::Fld::CDSICMSERI(), Value(" "));
                if (!w.empty() && w.write()) rt::fault_step("credit note repost");
            }
            // Written out before the second walk, which depends on the headers appended above.
            lines->commit();
            headers->commit();
            for (checked_move(*headers, headers->go_top()); !headers->eof(); checked_move(*headers, headers->skip(1))) {
                const Value series = headers->get(names::CRDRHDRSERVER::Fld::CHSERIES());
                const Value number = headers->get(names::CRDRHDRSERVER::Fld::CHSEQNO());
                const Value ssr = headers->get(names::CRDRHDRSERVER::Fld::CHSSR());
                rt::Array records;
                // Collects the note's present stock rows in records. The stock kind differs from
                // the note's series: a "p" note has its rows under "e", an "m" note under "M".
                stock_.GETSTCDREC(Value(stock_.STSRARRAYOFCDSERIES(series)), number, Value(records), ssr);
                // Counts from 1 and is moved on as rows are reused; what remains from there on is
                // surplus. With three old rows and two note lines, the first two rows are
                // rewritten and the third is deleted.
                size_t position = 1;
                stock_.update_note_rows(*lines, series, number, records, position, ssr, log_);
                stock_.delete_note_rows(Value(records), Value(static_cast<int64_t>(position)), log_);
                // Tests stop a run by this text and a number, as in "credit note repost#4", so
                // adding or moving a step changes where they stop.
                rt::fault_step("credit note repost");
            }
            stock_.commit();
        } catch (...) {
            // The tables are closed here and the error passed on, because the roll back belongs to
            // the caller, which holds the log for both passes.
            close_all(headers, lines);
            throw;
        }
        close_all(headers, lines);
    }

private:
    core::UndoLog& log_;
    STOCK& stock_;
    // The financial year as date values; either end is 0 when its setting is not a date.
    int32_t from_, to_;
    std::vector<rt::Ref<DBFSERVER>> opened_;

    void close_all(const rt::Ref<DBFSERVER>& headers, const rt::Ref<DBFSERVER>& lines) {
        for (auto& t : opened_) tables::close_table(t);
        // Emptied so that the second pass does not close the first pass's tables again.
        opened_.clear();
        tables::close_table(headers);
        tables::close_table(lines);
    }

    // A note line of a series that keeps headers has its header.
    void header_of_line(DBFSERVER& headers, DBFSERVER& lines) {
        const std::string series = tables::field_text(lines, names::CRDRDTLSERVER::Fld::CDSERIES());
        // Other series get no header here: an "o" line without one stays so, and the second walk
        // does not come to its note.
        if (!one_of(series, "csau")) return;
        // The key is series, CDSSR and number, and has to match the order the headers were opened
        // with. Later lines of the same note find the header appended for the first, so a note
        // gets one header.
        if (headers.seek(Value(series + tables::field_text(lines, names::CRDRDTLSERVER::Fld::CDSSR()) +
                               number_key(lines.get(names::CRDRDTLSERVER::Fld::CDSEQNO()))),
                         false))
            return;
        if (!log_.append(headers)) return;
        // Date and stockist are those of the first line met, so they can differ from what other
        // lines of the note say.
        log_.put_all(headers,
                     {{names::CRDRHDRSERVER::Fld::CHSERIES(), lines.get(names::CRDRDTLSERVER::Fld::CDSERIES())},
                      {names::CRDRHDRSERVER::Fld::CHSEQNO(), lines.get(names::CRDRDTLSERVER::Fld::CDSEQNO())},
                      {names::CRDRHDRSERVER::Fld::CHSSR(), lines.get(names::CRDRDTLSERVER::Fld::CDSSR())},
                      {names::CRDRHDRSERVER::Fld::CHDATE(), lines.get(names::CRDRDTLSERVER::Fld::CDDATE())},
                      {names::CRDRHDRSERVER::Fld::CHSTOCKIST(), lines.get(names::CRDRDTLSERVER::Fld::CDSTOCKIST())}});
        headers.COMMITANDUNLOCK();
        rt::fault_step("credit note repost");
    }
};

}  // namespace crnotes_cpp

namespace trade {

using namespace crnotes_cpp;

const rt::Symbol& note_type_field(const DBFSERVER& lines) {
    // Each line table declares its own CDTYPE symbol. The pointer form of the cast yields null
    // instead of throwing, so any table that is not a CR2DTL gets the symbol of CRDRDTL.
    return dynamic_cast<const CR2DTL*>(&lines) ? names::CR2DTL::Fld::CDTYPE() : names::CRDRDTL::Fld::CDTYPE();
}

bool repost_credit_notes(const std::function<void(const std::string&)>& show) {
    core::MaintenanceLock lock("Repost Cr. Notes In Stock");
    if (!lock.held_or_said()) return false;
    core::UndoLog log;
    if (!log.ok()) {
        core::ui().error_box(GOMAINWINDOW, log.refused("the credit notes were not reposted"));
        return false;
    }
    // Declared after the lock and the log, so it is destroyed before them on every way out.
    Tables tables_of_run("The credit notes were not reposted");
    auto* stock =
        dynamic_cast<STOCK*>(tables_of_run.open(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no()));
    if (!stock) return false;
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    const Value end = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY());
    NoteReposting run(log, *stock, start.is_date() ? start.date_value() : 0, end.is_date() ? end.date_value() : 0);
    try {
        // The letters are matched against CDSICMSR. Lines of the first pair can refer to four
        // kinds of document, those of the second only to "P".
        static const Pass kPasses[] = {
            {&names::tables_kn_stock::cls::CRDRHDR,
             names::CRDRHDR::Tag::CH_NO(),
             &names::tables_kn_stock::cls::CRDRDTL,
             names::CRDRDTL::Tag::CD_NO(),
             {{"S", {&names::tables_kn_documents::cls::SIHDR, names::SIHDR::Tag::SI_NO()}},
              {"C", {&names::tables_kn_documents::cls::CMHDR, names::CMHDR::Tag::CM_NO()}},
              {"A", {&names::tables_kn_documents::cls::SI2HDR, names::SI2HDR::Tag::S2_NO()}},
              {"K", {&names::tables_kn_stock::cls::PKHDR, names::PKHDR::Tag::PH_NO()}}},
             "Please Wait ... Reposting Cr. Notes"},
            {&names::tables_kn_stock::cls::CR2HDR,
             names::CR2HDR::Tag::Ch2_no(),
             &names::tables_kn_stock::cls::CR2DTL,
             names::CR2DTL::Tag::CD2_NO(),
             {{"P", {&names::tables_kn_documents::cls::PIHDR, names::PIHDR::Tag::PI_NO()}}},
             "Please Wait ... Reposting Ret. To Sup"},
        };
        for (const Pass& pass : kPasses) run.run(pass, show);
        log.commit();
    } catch (const rt::Error& e) {
        // Rolled back before the message, which tells the user that everything is as it was.
        log.roll_back();
        core::ui().error_box(GOMAINWINDOW, "The credit notes were not reposted: " + e.text() +
                                               ". The notes and the stock lines are as they were.");
        return false;
    }
    return true;
}

}  // namespace trade
