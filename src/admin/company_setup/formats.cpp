/*
 * Rewrites field expressions inside the stored print formats, so that document numbers are padded
 * to six digits with zeros and the tax rate is read from another field. CONVERTFORMAT first
 * collects the key of each format and closes the table, then loads, edits and saves the formats
 * one at a time. STRFORMATTRAN does the text replacement for one rule on one line. The rules are
 * built so that a second run leaves converted text as it is.
 */
#include "admin/company_setup/chart.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "formats/store/loader.h"
#include "formats/store/writer.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.names.h"
#include "settings/names.cls.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

// Replaces old_form with new_form, ignoring case, and inserts the new form in capitals. Positions
// found in the upper-case copy are used on the original, so both must have the same length. With
// "ab" to "xy", "cabd" matches at 1 and becomes "cXYd".
std::string STRFORMATTRAN(const std::string& text, const std::string& old_form, const std::string& new_form) {
    const std::string old_upper = rt::upper(old_form), new_upper = rt::upper(new_form);
    // An empty form would be found at every position without moving last forward, and the loop
    // would never end.
    if (old_upper.empty()) return text;
    // One walk: the text upper case once, each occurrence sought from where
    // the last one ended, the answer weighed against a stored text's run as
    // it grows.
    const std::string up = rt::upper(text);
    std::string out;
    size_t last = 0;
    rt::StoredLoop loop;
    for (;; loop.step()) {
        const size_t at = up.find(old_upper, last);
        if (at == std::string::npos) break;
        out.append(text, last, at - last);
        // An occurrence already wrapped ends the search.
        if (out.size() >= 5 && rt::upper(std::string_view(out).substr(out.size() - 5, 4)) == "PADL") {
            last = at;
            break;
        }
        out += new_upper;
        last = at + old_upper.size();
        rt::stored_reserve(out.size() + (text.size() - last));
    }
    out.append(text, last);
    return out;
}

bool CONVERTFORMAT() {
    struct Rule {
        const char* from;
        const char* to;
    };
    // Applied in this order, each to the result of the one before. The padding rules contain their
    // own old form and depend on the PADL test above; "TXRSTRATE" does not contain "TAXRT", so the
    // last two cannot match their own output.
    static const Rule rules[] = {
        {"FV(SHTBL,\"SHINVNO\")", "PadL(FV(SHTBL,\"SHINVNO\"),6,\"0\")"},
        {"FV(FHTBL,\"FHSEQNO\")", "PadL(FV(FHTBL,\"FHSEQNO\"),6,\"0\")"},
        {"FV(RCHTBL,\"RCNO\")", "PadL(FV(RCHTBL,\"RCNO\"),6,\"0\")"},
        {"FV(ORDHTBL,\"ORDSEQNO\")", "PadL(FV(ORDHTBL,\"ORDSEQNO\"),6,\"0\")"},
        {"FV(SRTBL,\"SRNO\")", "PadL(FV(SRTBL,\"SRNO\"),6,\"0\")"},
        {"FV(TAXMSTTBL,\"TAXRT\")", "FV(TAXMSTTBL,\"TXRSTRATE\")"},
        {"TAXRT", "TXRSTRATE"},
    };
    // The formats, from their header rows in number order.
    std::vector<std::pair<Value, Value>> list;
    // A line number of -1 marks the header row, which gives one entry per format. If the table
    // does not open, the list stays empty and the function still returns true.
    if (rt::Ref<DBFSERVER> t = open_table(names::settings::cls::FORMAT(), names::FORMAT::Tag::FMT_MST())) {
        core::Walk w(*t);
        for (; w.on(); w.next())
            if (tables::num(t->get(names::FORMAT::Fld::FMTLINENO())) == -1)
                list.emplace_back(t->get(names::FORMAT::Fld::FMTSR()), t->get(names::FORMAT::Fld::FMTID()));
        // The formats read in part: none is rewritten, so that a second run
        // over the mended table finds them all as they were.
        if (w.failed()) {
            util::ui().error_box(GOMAINWINDOW, "The formats were not converted: " + core::unfit_index_text(*t) +
                                                   ". No format was changed.");
            t->CLOSE();
            return false;
        }
        t->CLOSE();
    }
    const Value line_block(rt::make_block(
        [](rt::Args b) {
            // Puts the text second, where get(2) reads it below: block arguments count from 0,
            // array elements from 1.
            return Value(rt::Array{b[1], b[0]});
        },
        "{|cLine,nLine| {nLine,cLine}}", 3));
    for (const auto& [type, id] : list) {
        rt::Array sections = formats::LOADONEFORMAT(type, id, Value(), Value(false), line_block);
        status("Updating Format " + rt::string_or_empty(type) + tables::number_text(id) + " Please Wait....", 4);
        for (const Value& section : sections) {
            if (!section.is_array() || !section.array_value().get(2).is_array()) continue;
            rt::Array lines = section.array_value().get(2).array_value();
            for (const Value& line : lines) {
                if (!line.is_array()) continue;
                rt::Array pair = line.array_value();
                std::string text = rt::string_or_empty(pair.get(2));
                for (const Rule& r : rules) {
                    const std::string candidate = STRFORMATTRAN(text, r.from, r.to);
                    // A result that differs only in outer blanks is not taken over, so the line
                    // keeps its own spacing.
                    if (rt::alltrim(candidate) != rt::alltrim(text)) text = candidate;
                }
                pair.at(2) = Value(text);
            }
        }
        formats::UPDATEFORMAT(type, id, Value(sections), Value(false));
    }
    status("", 4);
    return true;
}

}  // namespace company_setup
