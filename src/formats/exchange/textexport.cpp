/*
 * Turns the stored rows of a format back into one text in the older layout. Both layout functions
 * switch the table to the order FMT_CD, collect the first line's block, append the other blocks
 * one after another, and write each block's count into the layout line as they go. The text is put
 * together last, because the layout line stands before the blocks but is finished only after them.
 * The caller's table order is set back at the end, while the row the table stands on is not kept.
 */
#include "formats/exchange/textexport.h"

#include <initializer_list>

#include "core/dbfserver.h"
#include "core/tableof.h"
#include "formats/exchange/blocklists.h"
#include "formats/exchange/textimport.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.names.h"

namespace formats::exchange {

namespace textexport_cpp {

using rt::Value;

// One older block of a document type: the names it goes by and the stored blocks whose lines make
// it up, in writing order.
struct OldBlock {
    const char* doc_type;
    std::initializer_list<const char*> old_names;
    std::initializer_list<const char*> stored;
};

// The counterpart of split() in textimport.cpp: a block divided differently there must be changed
// here too, or an exported file no longer imports to the same rows. The old names must be in upper
// case, since they are compared with an upper-case name; the stored names may be mixed, as they
// are raised before the search.
const OldBlock kOldBlocks[] = {
    {"SI", {"CMFOOTER"}, {"BottomLine"}},
    {"SI", {"LINES"}, {"TopLine"}},
    {"SI", {"CMBLANK"}, {"blnkline"}},
    {"SI", {"SIRETURN", "CMRETURN"}, {"SiRetHLine", "SiRetDtl", "SiRetFLine"}},
    {"SI", {"REPLLINE", "CMREPL"}, {"ReplHLine", "ReplDLine"}},
    {"SI", {"DISCDTLLINE"}, {"DiscDtlItemLine", "DiscDtlFooterLine"}},
    {"SI", {"TAXLINE"}, {"TaxDLine", "TaxFLine"}},
    {"SI", {"CRLINE"}, {"CrHLine", "CrDLine", "CrFLine"}},
    {"SI", {"PORDERLINE"}, {"POrderHLine", "POrderDLine", "POrderFLine"}},
    {"SI", {"GRIDLINE"}, {"GridLine"}},
    {"PK", {"PKRTN"}, {"PKRTNHEADER", "PKRTNDETAIL"}},
    {"PR", {"CRLINE"}, {"CRHLine", "CRDLine", "CRFLine"}},
    {"SR", {"CRLINE"}, {"CRHLine", "CRDLine", "CRFLine"}},
    {"PI", {"CRLINE"}, {"CrHLine", "CrDLine", "CrFLine"}},
};

// The format number as the FMT_CD key begins with it: 7 becomes "007", and the block name follows
// directly, as in "007TOPLINE".
std::string id_key(int id) { return rt::padl(std::to_string(id), 3, '0'); }

int whole(const Value& v) { return v.is_number() ? static_cast<int>(v.as_int()) : 0; }

// Trimmed and in upper case, so that it can be compared with the names the callers have raised.
std::string block_of(core::TableOf<FORMAT>& t) {
    return rt::upper(rt::alltrim(rt::string_or_empty(t.get(names::FORMAT::Fld::FMTBLOCK()))));
}

// A comment by the format loader's rule: blank, or beginning after blanks
// with "*", "&&" or "NOTE" in any case.
bool loader_comment(const std::string& s) {
    // Only the first four characters are compared with "NOTE", so a line beginning "Notes" is a
    // comment as well.
    const size_t p = s.find_first_not_of(' ');
    if (p == std::string::npos) return true;
    const std::string head = rt::upper(s.substr(p, 4));
    return s[p] == '*' || s.compare(p, 2, "&&") == 0 || head == "NOTE";
}

// A stored line as the file holds it (see the header).
std::string file_line(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    // The "*" is dropped only when the loader would put it back: "*NOTE x" becomes "NOTE x" and
    // "** total" becomes "* total". "*Heading" keeps its star, because "Heading" alone would be
    // read as a printing line.
    if (text.size() > 1 && text[0] == '*') {
        const std::string rest = text.substr(1);
        if (rest.find_first_not_of(' ') != std::string::npos && loader_comment(rest)) return rest;
    }
    return text;
}

// The line on the current row: its pieces joined in stored order, each
// with its blanks. Leaves the table on the first row of the next line.
std::string take_line(core::TableOf<FORMAT>& t, int id, const std::string& block) {
    // The pieces of one line share its line number, so the number is taken before the loop moves
    // the table on.
    const Value number = t.get(names::FORMAT::Fld::FMTLINENO());
    std::string line;
    while (!t.eof() && whole(t.get(names::FORMAT::Fld::FMTID())) == id && block_of(t) == block &&
           whole(t.get(names::FORMAT::Fld::FMTLINENO())) == whole(number)) {
        line += rt::string_or_empty(t.get(names::FORMAT::Fld::FMTLINE()));
        t.skip(1);
    }
    return line;
}

}  // namespace textexport_cpp

rt::Array stored_blocks_of(const std::string& doc_type, const std::string& old_block) {
    using namespace textexport_cpp;
    const std::string old_upper = rt::upper(old_block);
    rt::Array out;
    for (const OldBlock& b : kOldBlocks) {
        if (doc_type != b.doc_type) continue;
        for (const char* n : b.old_names)
            if (old_upper == n) {
                for (const char* s : b.stored) out.add(Value(s));
                return out;
            }
    }
    // A block that is not in the table for this document type is stored under its own name.
    out.add(Value(old_block));
    return out;
}

void append_old_block(core::TableOf<FORMAT>& t, const std::string& doc_type, int id, const std::string& old_block,
                      std::string& text, long& count) {
    using namespace textexport_cpp;
    for (const Value& s : stored_blocks_of(doc_type, old_block)) {
        const std::string name = rt::upper(rt::string_or_empty(s));
        // The search may stop on a row of another block or format; the loop tests both again, so a
        // block without rows adds nothing.
        t.seek(Value(id_key(id) + name), true);
        while (!t.eof() && whole(t.get(names::FORMAT::Fld::FMTID())) == id && block_of(t) == name) {
            const std::string line = take_line(t, id, name);
            // The count is decided on the stored line, before file_line may take the "*" away. An
            // empty line counts, as it does for the import.
            if (line.empty() || line[0] != '*') ++count;
            text += file_line(line) + "\r\n";
        }
    }
}

void append_stored_block(core::TableOf<FORMAT>& t, int id, const std::string& block, std::string& text, long& count) {
    using namespace textexport_cpp;
    const std::string name = rt::upper(rt::alltrim(block));
    t.seek(Value(id_key(id) + name), true);
    while (!t.eof() && whole(t.get(names::FORMAT::Fld::FMTID())) == id && block_of(t) == name) {
        const std::string line = take_line(t, id, name);
        if (line.empty() || line[0] != '*') ++count;
        text += file_line(line) + "\r\n";
    }
}

std::string listed_layout_text(core::TableOf<FORMAT>& t, int id, const rt::Array& blocks) {
    using namespace textexport_cpp;
    // The searches by number and block name work only in FMT_CD, so the order in use is remembered
    // here and set back below.
    const Value order = Value(t.indexord());
    t.lib_setorder(names::FORMAT::Tag::FMT_CD());
    std::string comments;
    std::string first;
    t.seek(Value(id_key(id) + "FIRSTLINE"), true);
    while (!t.eof() && whole(t.get(names::FORMAT::Fld::FMTID())) == id && block_of(t) == "FIRSTLINE") {
        const std::string line = take_line(t, id, "FIRSTLINE");
        (!line.empty() && line[0] == '*' ? comments : first) += file_line(line) + "\r\n";
    }
    std::string body;
    // Row 1 is the first line's block, already written above.
    for (size_t i = 2; i <= blocks.size(); ++i) {
        const Value row = blocks.get(i);
        const std::string name =
            rt::upper(rt::alltrim(rt::string_or_empty(row.is_array() ? row.array_value().get(2) : row)));
        if (name.empty()) continue;
        long count = 0;
        append_stored_block(t, id, name, body, count);
        // A block whose name the layout line does not contain is still written; only its count has
        // no place to go.
        first = set_layout_value(name, first, std::to_string(count));
    }
    t.lib_setorder(order);
    return comments + "\r\n" + first + "\r\n" + body;
}

std::string old_layout_text(core::TableOf<FORMAT>& t, const std::string& doc_type, int id) {
    using namespace textexport_cpp;
    const Value order = Value(t.indexord());
    t.lib_setorder(names::FORMAT::Tag::FMT_CD());
    std::string comments;
    std::string first;
    t.seek(Value(id_key(id) + "FIRSTLINE"), true);
    while (!t.eof() && whole(t.get(names::FORMAT::Fld::FMTID())) == id && block_of(t) == "FIRSTLINE") {
        const std::string line = take_line(t, id, "FIRSTLINE");
        (!line.empty() && line[0] == '*' ? comments : first) += file_line(line) + "\r\n";
    }
    // The cash memo's footer count goes into the choice of the block list, so it is read before
    // the loop starts to overwrite counts in the layout line.
    const double cash_memo = doc_type == "SI" ? layout_value("CMFOOTER", first) : 0;
    const rt::Array list = text_format_blocks(Value(doc_type), Value(cash_memo));
    std::string body;
    for (size_t i = 2; i <= list.size(); ++i) {
        const std::string old_block = rt::upper(rt::string_or_empty(list.get(i).array_value().get(2)));
        long count = 0;
        append_old_block(t, doc_type, id, old_block, body, count);
        // The sum over the stored parts goes in under the older name: a TAXLINE with 1 line in
        // TaxDLine and 2 in TaxFLine gets 3.
        first = set_layout_value(old_block, first, std::to_string(count));
    }
    t.lib_setorder(order);
    return comments + "\r\n" + first + "\r\n" + body;
}

}  // namespace formats::exchange
