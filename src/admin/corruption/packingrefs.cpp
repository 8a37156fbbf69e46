/*
 * Cross-checks packing-slip lines against stock lines and clears the invoice reference of those
 * that disagree. One pass over the stock table builds a map from slip-line key to invoice number,
 * and a pass over the packing table looks each line up in it. Mismatches travel as Listed rows,
 * first into the text file and then, after a Yes, into the clearing loop, which finds each line
 * again by its record number. The maintenance lock is taken before the first read and spans the
 * question, since those record numbers must still fit when the writes begin.
 */
#include "admin/corruption/packingrefs.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <tuple>
#include <vector>

#include "admin/corruption/commands.h"
#include "admin/corruption/names.msg.h"
#include "admin/corruption/repairkit.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/maintlock.h"
#include "core/order.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"

using rt::Value;

namespace corruption {

namespace packingrefs_cpp {

using namespace repairkit;

// A number as Str(n, 6) writes it in the keys: right-aligned with blanks.
std::string str6(long n) { return rt::padl(std::to_string(n), 6); }

// One mismatch: `rec` is the packing record to rewrite, `invoice_no` what the stock table says (0
// for no invoice line) and `stored_no` what the slip line says.
struct Listed {
    long rec, seqno, invoice_no, stored_no;
    std::string stockist, code, batch;
    Value qty, free;
};

// A value that is not a number gives an empty text, so its column prints blank.
std::string number_text(const Value& v) { return v.is_number() ? rt::alltrim(rt::str(v)) : std::string(); }

// Replaces an earlier list of the same name; false when the file can't be opened or a write to it
// failed.
bool write_list(const std::string& path, const std::vector<Listed>& rows) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const char* eol = "\r\n";
    out << "Following Entries Will Be Update" << eol << std::string(70, '-') << eol;
    // Right-aligns each cell to its width, with two blanks between cells and none after the last.
    auto columns = [&](const std::vector<std::pair<std::string, int>>& cells) {
        std::string line;
        for (size_t i = 0; i < cells.size(); ++i)
            line += rt::padl(cells[i].first, cells[i].second) + (i + 1 < cells.size() ? "  " : "");
        out << line << eol;
    };
    columns({{"PKSEQNO", 7},
             {"STSEQNO", 7},
             {"PKSTSEQNO", 9},
             {"PKStockist", 10},
             {"PKPDCODE", 10},
             {"PKBHNO", 20},
             {"PKQTY", 10},
             {"PKFREEQTY", 10}});
    out << std::string(69, '-') << eol;
    for (const Listed& r : rows)
        columns({{std::to_string(r.seqno), 7},
                 {std::to_string(r.invoice_no), 7},
                 {std::to_string(r.stored_no), 9},
                 {r.stockist, 10},
                 {r.code, 10},
                 {r.batch, 20},
                 {number_text(r.qty), 10},
                 {number_text(r.free), 10}});
    // Buffered text may meet a full disk only when flushed, so the stream's state is tested after
    // this.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace packingrefs_cpp

PackingRefs UPDATESTISNO() try {
    using namespace packingrefs_cpp;
    PackingRefs out;
    auto& ui = util::ui();
    // Held from the check to the last line cleared, so the list stays true.
    core::MaintenanceLock lock("Update Packing");
    if (!lock.held_or_said()) {
        out.error = lock.refusal();
        return out;
    }
    std::vector<Listed> listed;
    // The lambda can't return from the command itself, so a failed open is carried out through
    // this flag.
    bool opened = true;
    ui.run_progress(GOMAINWINDOW, "Update Packing, Please Wait....", false, [&](util::Progress&) {
        Table packing(names::tables_kn_stock::cls::PACKING(), core::natural_order),
            stock(names::tables_kn_stock::cls::STOCK(), core::natural_order);
        if (!packing.t || !stock.t) {
            opened = false;
            return;
        }
        tables::send_status("Please Wait.......", 4);
        // The first sale-invoice line of each packing-slip line, by the
        // line's series, number and line number.
        std::map<std::string, long> invoice_no;
        DBFSERVER& s = *stock.t;
        s.lib_setorder(Value(0));
        for (s.go_top(); !s.eof(); s.skip(1)) {
            const std::string sr = tables::field_text(s, names::STOCK::Fld::STSR());
            // The length test matters: find would also accept an empty series, or a run of letters
            // such as "SC". A "P" line is passed over even when it carries a slip reference.
            if (sr.size() != 1 || std::string("ASCO").find(sr) == std::string::npos) continue;
            invoice_no.emplace(tables::field_text(s, names::STOCK::Fld::STCHSERIES()) +
                                   str6(number(s, names::STOCK::Fld::STCHSEQNO())) +
                                   str6(number(s, names::STOCK::Fld::STOSEQNO())),
                               number(s, names::STOCK::Fld::STSEQNO()));
        }
        DBFSERVER& p = *packing.t;
        std::vector<std::pair<std::string, Listed>> lines;
        p.lib_setorder(Value(0));
        for (p.go_top(); !p.eof(); p.skip(1)) {
            // Must be built exactly as the stock key above, or no line would find its invoice.
            const std::string key = tables::field_text(p, names::PACKING::Fld::PKSERIES()) +
                                    str6(number(p, names::PACKING::Fld::PKSEQNO())) +
                                    str6(number(p, names::PACKING::Fld::PKISEQNO()));
            const auto found = invoice_no.find(key);
            const long stored = number(p, names::PACKING::Fld::PKSTSEQNO()),
                       invoice = found == invoice_no.end() ? 0 : found->second;
            // Stored 102 against invoice 110 is listed, and so is stored 120 with no invoice line
            // (0). A stored 0 is passed over even when an invoice line exists.
            if (stored == 0 || stored == invoice) continue;
            lines.push_back({key,
                             {p.recno(), number(p, names::PACKING::Fld::PKSEQNO()), invoice, stored,
                              rt::rtrim(tables::field_text(p, names::PACKING::Fld::PKSTOCKIST())),
                              rt::rtrim(tables::field_text(p, names::PACKING::Fld::PKPDCODE())),
                              rt::rtrim(tables::field_text(p, names::PACKING::Fld::PKBHNO())),
                              p.get(names::PACKING::Fld::PKQTY()), p.get(names::PACKING::Fld::PKFREEQTY())}});
        }
        // Orders by series, slip and line. The blank padding makes text order follow the numbers:
        // "     5" sorts before "    10". Equal keys stay in record order.
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& l : lines) listed.push_back(l.second);
    });
    tables::send_status("", 4);
    if (!opened) {
        out.error = "The packing-slip or stock table could not be opened: nothing was checked.";
        ui.error_box(GOMAINWINDOW, out.error);
        return out;
    }
    out.listed = static_cast<long>(listed.size());
    if (!listed.empty()) {
        const std::string path = DEFAULTDIR(core::CompanyFiles::PackErr_Txt);
        const std::string linux_path = os::resolve(path);
        out.list_file = linux_path.empty() ? path : linux_path;
        // Without a written list the user could not see what the question is about, so the command
        // stops before asking.
        if (!write_list(out.list_file, listed)) {
            out.error = "The list " + path + " could not be written: no packing-slip line was changed.";
            ui.error_box(GOMAINWINDOW, out.error);
            return out;
        }
        NOTEPADDISPLAY(Value(path));
        if (ui.yes_no_box(GOMAINWINDOW, "Information", "Do you Really want to Change Following Entries ?")) {
            core::UndoLog log;
            Table packing(names::tables_kn_stock::cls::PACKING(), core::natural_order);
            if (!log.ok() || !packing.t) {
                out.error = !log.ok() ? log.refused("no packing-slip line was changed")
                                      : "The packing-slip table could not be opened: no packing-slip line was changed.";
                ui.error_box(GOMAINWINDOW, out.error);
                return out;
            }
            // Errors handled during the loop need not show in rewrite's result, so the count
            // before it is kept for comparison.
            const unsigned long errors = rt::errors_handled();
            for (const Listed& l : listed) {
                // All three fields go together; the zero number also makes the next run pass over
                // this line.
                if (!rewrite(log, *packing.t, l.rec,
                             {{names::PACKING::Fld::PKSTSR(), Value("")},
                              {names::PACKING::Fld::PKSTSERIES(), Value("")},
                              {names::PACKING::Fld::PKSTSEQNO(), Value(0)}},
                             "packing reference")) {
                    out.error = "A packing-slip line is in use on another computer: no packing-slip line was changed.";
                    ui.error_box(GOMAINWINDOW, out.error);
                    return out;  // the log puts back what was written
                }
            }
            // A write that failed on the way gives every line back.
            if (rt::errors_handled() != errors) {
                log.roll_back();
                out.error = "A packing-slip line could not be written (the disk may be full): no packing-slip line "
                            "was changed.";
                ui.error_box(GOMAINWINDOW, out.error);
                return out;
            }
            log.commit();
            // Set only after the commit, so every earlier return reports 0 cleared.
            out.cleared = out.listed;
        }
    }
    // Reached after a clearing, after a No and when nothing was listed; the failures above return
    // before it.
    ui.info_box(GOMAINWINDOW, "Information", "Completed");
    return out;
} catch (const core::LogRefused&) {
    // In a function-level handler the locals of the body are already destroyed, lock and log
    // included. The result is therefore a new one, with `listed` back at 0 and no file name.
    PackingRefs out;
    out.error = core::refusal_text("no packing-slip line was changed");
    util::ui().error_box(GOMAINWINDOW, out.error);
    return out;
}

// The command answers true whatever happened; the user learns the outcome from the boxes.
void add_packing_reference_commands(const rt::Class& main_window, const rt::Class& command_class) {
    add_command(main_window, command_class, names::admin_corruption::msg::UPDPACKINGSLIP(), [](rt::Object&, rt::Args) {
        UPDATESTISNO();
        return Value(true);
    });
}

}  // namespace corruption
