#include "admin/corruption/renumber.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "admin/corruption/commands.h"
#include "admin/corruption/repairkit.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/undolog.h"
#include "names/admin_corruption.h"
#include "names/core.h"
#include "names/tables_exchange.h"
#include "names/tables_kn_stock.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/events.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace corruption {

namespace renumber_cpp {

constexpr int kBase = -90000;

using namespace repairkit;

struct Note {
    long rec;
    std::string series, ssr, customer, refno;
    int seqno;
    long day;
};

// The date limit: the day before 1 April of the year before the current
// financial year's start year.
long date_limit() {
    const Value start =
        GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, names::core::setting::STARTFY()) : Value();
    const int year = start.is_date() ? rt::day_to_ymd(start.date_value()).year : 0;
    return rt::ymd_to_day(year - 1, 4, 1) - 1;
}

class Renumbering {
public:
    Renumbering(DBFSERVER& hdr, DBFSERVER& dtl, DBFSERVER& stock, core::UndoLog& log)
        : hdr_(hdr), dtl_(dtl), stock_(stock), log_(log) {}

    // One series' notes dated on or before the limit, each renumbered once.
    bool pass(const std::vector<Note>& notes, const std::string& series);
    const std::string& error() const { return error_; }

private:
    bool write(DBFSERVER& t, long rec, const Fields& fields, const char* what);
    // The note's lines and stock lines under the new number.
    bool follow(const Note& n, int new_no);
    void read_lines();

    DBFSERVER& hdr_;
    DBFSERVER& dtl_;
    DBFSERVER& stock_;
    core::UndoLog& log_;
    bool read_ = false;
    // Lines by (customer, series, sub-series, number), with their remarks;
    // stock lines by (letter, sub-series, number, customer).
    std::map<std::tuple<std::string, std::string, std::string, int>, std::vector<std::pair<long, std::string>>> lines_;
    std::map<std::tuple<std::string, std::string, int, std::string>, std::vector<long>> stock_lines_;
    std::string error_;
};

void Renumbering::read_lines() {
    if (read_) return;
    read_ = true;
    dtl_.lib_setorder(Value(0));
    for (dtl_.go_top(); !dtl_.eof(); dtl_.skip(1))
        lines_[{text(dtl_, "CDSTOCKIST"), text(dtl_, "CDSERIES"), text(dtl_, "CDSSR"), number(dtl_, "CDSEQNO")}]
            .emplace_back(dtl_.recno(), text(dtl_, "CDREMARKS"));
    stock_.lib_setorder(Value(0));
    for (stock_.go_top(); !stock_.eof(); stock_.skip(1))
        stock_lines_[{text(stock_, "STSR"), text(stock_, "STSERIES"), number(stock_, "STSEQNO"),
                      text(stock_, "STSTOCKIST")}]
            .push_back(stock_.recno());
}

bool Renumbering::write(DBFSERVER& t, long rec, const Fields& fields, const char* what) {
    if (rewrite(log_, t, rec, fields, "renumbering")) return true;
    error_ = std::string("A ") + what + " is in use on another computer: no note was renumbered.";
    return false;
}

bool Renumbering::follow(const Note& n, int new_no) {
    read_lines();
    const std::string old = n.series + six(n.seqno);
    auto lines = lines_.find({n.customer, n.series, n.ssr, n.seqno});
    if (lines != lines_.end())
        for (const auto& [rec, remarks] : lines->second)
            if (!write(dtl_, rec,
                       {{names::tables_exchange::CNDTLLP::field::CDSEQNO(), Value(new_no)},
                        {names::tables_kn_stock::CR2DTL::field::CDREMARKS(), Value(old + " " + rt::alltrim(remarks))}},
                       "note line"))
                return false;
    auto stock = stock_lines_.find({n.series, n.ssr, n.seqno, n.customer});
    if (stock != stock_lines_.end())
        for (long rec : stock->second)
            if (!write(stock_, rec, {{names::tables_exchange::EXSTOCK::field::STSEQNO(), Value(new_no)}}, "stock line"))
                return false;
    return true;
}

bool Renumbering::pass(const std::vector<Note>& all, const std::string& series) {
    std::vector<Note> notes;
    for (const Note& n : all)
        if (n.series == series) notes.push_back(n);
    if (notes.empty()) return true;
    // The first new number: one below the base, or one below the last number
    // of the series in the number order when that is at or below it.
    const Note& last = *std::max_element(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return std::make_pair(a.ssr + six(a.seqno), a.rec) < std::make_pair(b.ssr + six(b.seqno), b.rec);
    });
    int new_no = last.seqno > kBase ? kBase - 1 : last.seqno - 1;
    // In date, sub-series and number order, each note once.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return std::make_tuple(a.day, a.ssr, a.seqno) < std::make_tuple(b.day, b.ssr, b.seqno);
    });
    for (const Note& n : notes) {
        if (n.seqno <= kBase) continue;
        if (new_no < -99999) {
            error_ = "The series " + series + " has more old notes than its six-digit numbers can count below " +
                     std::to_string(kBase) + ": no note was renumbered.";
            return false;
        }
        if (!follow(n, new_no)) return false;
        const std::string reference = n.series + six(n.seqno) + " " + n.series + six(new_no);
        if (!write(hdr_, n.rec,
                   {{names::tables_kn_stock::CR2HDR::field::CHREFNO(), Value(reference)},
                    {names::tables_kn_stock::CR2HDR::field::CHSEQNO(), Value(new_no)}},
                   "note"))
            return false;
        --new_no;
        tables::let_window_events_run();
    }
    return true;
}

}  // namespace renumber_cpp

bool CHKCRDRDUP(const std::string& kind) {
    using namespace renumber_cpp;
    auto& ui = util::ui();
    ui.info_box(GOMAINWINDOW, "!!! WARNING !!!", "Please take a proper backup before run this option");
    const bool notes = kind == "C";
    core::MaintenanceLock lock(notes ? "Renumber Credit Notes" : "Renumber Returns to Supplier");
    if (!lock.held_or_said()) return false;
    const long limit = date_limit();
    const std::string letters = notes ? "om" : "t";
    Table hdr(notes ? "CRDRHDR" : "CR2HDR", notes ? "CH_NO" : "CH2_NO");
    if (!hdr.t) {
        ui.error_box(GOMAINWINDOW, "The note table could not be opened: no note was renumbered.");
        return false;
    }
    std::vector<Note> old;
    DBFSERVER& h = *hdr.t;
    h.lib_setorder(Value(0));
    for (h.go_top(); !h.eof(); h.skip(1)) {
        const Value date = h.get(names::tables_kn_stock::CR2HDR::field::CHDATE());
        const std::string series = text(h, "CHSERIES");
        if (!date.is_date() || date.is_empty() || date.date_value() > limit || series.size() != 1 ||
            letters.find(series) == std::string::npos)
            continue;
        old.push_back({h.recno(), series, text(h, "CHSSR"), text(h, "CHSTOCKIST"), text(h, "CHREFNO"),
                       number(h, "CHSEQNO"), date.date_value()});
    }
    if (std::any_of(old.begin(), old.end(), [](const Note& n) { return n.seqno <= kBase; })) {
        ui.info_box(GOMAINWINDOW, "Info", "Data is corrected ,Can't Continue");
        return false;
    }
    core::UndoLog log;
    Table dtl(notes ? "CRDRDTL" : "CR2DTL", notes ? "CD_NO" : "CD2_NO"), stock("STOCK", "St_no");
    if (!log.ok() || !dtl.t || !stock.t) {
        ui.error_box(GOMAINWINDOW, "The note lines or the stock table could not be opened: no note was renumbered.");
        return false;
    }
    Renumbering r(h, *dtl.t, *stock.t, log);
    for (char letter : letters)
        if (!r.pass(old, std::string(1, letter))) {
            ui.error_box(GOMAINWINDOW, r.error());
            return false;  // the log puts back what was written
        }
    log.commit();
    return true;
}

void add_renumber_commands(const rt::Class& main_window, const rt::Class& command_class) {
    for (const auto& [name, kind] : {std::pair{names::admin_corruption::msg::CHECKDUPCRNOTE(), "C"},
                                     std::pair{names::admin_corruption::msg::CHECKDUPRETTOSUP(), "R"}})
        add_command(main_window, command_class, name, [kind = std::string(kind)](rt::Object&, rt::Args) {
            CHKCRDRDUP(kind);
            return Value(true);
        });
}

}  // namespace corruption
