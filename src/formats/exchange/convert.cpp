/*
 * Reads a DOS print format, rewrites its text by a list of {old, new} pairs, writes the result
 * beside it as a ".Win" file and loads that file's lines. Control enters at GETWINFMTARRAY and
 * passes to convert_file, which empties the shared MREPLSTRARR and MDATA, fills MDATA from the
 * file and lets the pair builders append their rows. Only then does STRTRAN run, once per row in
 * list order, so each pair works on what the earlier ones left. Several pairs exist just to mend
 * the result of an earlier pair, and moving a row can therefore change the output. The field and
 * rename builders each choose their set by second_edition().
 */
#include "formats/exchange/convert.h"

#include <initializer_list>

#include "core/ui.h"
#include "formats/exchange/blocklists.h"
#include "names/core.h"
#include "names/formats.h"
#include "names/formats_exchange.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/settings.h"
#include "util/context.h"
#include "util/files.h"
#include "util/fmtload.h"

using rt::Value;

namespace convert_cpp {

using rt::Value;

// One table of the field pairs: its class, then each old prefix with the
// table variable of its new text.
struct Prefix {
    const char* old_prefix;
    const char* variable;
};
// The initializer_list does not own its rows, so a FieldTable may be used only while the braced
// list it was written in still lives.
struct FieldTable {
    const char* table;
    std::initializer_list<Prefix> prefixes;
};

// Leaves the quote open on purpose: GETFIELDSARRAYOFSERVER adds the field name and then the
// closing quote and parenthesis. HDRTBL gives FV(HDRTBL," here.
std::string fv_prefix(const std::string& variable) { return "FV(" + variable + ",\""; }

// The repair of a quoted field name that a shorter field's pair cut short:
// '<variable>,"<short>")<tail>' becomes '<variable>,"<short><tail>")'.
std::string quoted(const std::string& variable, const std::string& field) {
    // With an empty variable only the quoted name is given, so one repair serves the field
    // whatever table variable stands before it.
    return (variable.empty() ? "" : variable + ",") + "\"" + field + "\")";
}

}  // namespace convert_cpp

const rt::Class& FORMATCONVERTWINDOW::static_class() {
    using W = FORMATCONVERTWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("FORMATCONVERTWINDOW")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Sets no state: MREPLSTRARR and MDATA are emptied by convert_file at the start of each
// conversion.
Value FORMATCONVERTWINDOW::INIT(rt::Args) { return Value(this); }

// Appends at the end without looking for duplicates. The position in the list is the order of
// replacement, so a repair must be added after the pair it mends.
void FORMATCONVERTWINDOW::pair(const std::string& old_text, const std::string& new_text) {
    using namespace convert_cpp;
    MREPLSTRARR.add(Value(rt::Array{Value(old_text), Value(new_text)}));
}

// Searches a capital copy and changes both copies alike, so text that no pair touches keeps its
// own letter case. The search is for plain text and does not look at the neighbouring characters,
// so a short old text is also found inside a longer name; the repair pairs build on that.
std::string FORMATCONVERTWINDOW::STRTRAN(const Value& text, const Value& old_text, const Value& new_text) {
    using namespace convert_cpp;
    std::string s = rt::string_or_empty(text);
    const std::string old_upper = rt::upper(rt::string_or_empty(old_text));
    const std::string put = rt::upper(rt::string_or_empty(new_text));
    // An empty old text would be found at every position and the loop would not end.
    if (old_upper.empty()) return s;
    std::string upper = rt::upper(s);
    size_t from = 0;
    for (;;) {
        size_t at = upper.find(old_upper, from);
        if (at == std::string::npos) break;
        s.replace(at, old_upper.size(), put);
        // The same change in the capital copy keeps its positions equal to those in s; without it
        // the next hit would point to the wrong place.
        upper.replace(at, old_upper.size(), put);
        // Goes on after the text put in, since that may contain the old text. With "a" into "aa",
        // "a+a" becomes "AA+a", the search resumes at 2, finds the letter at 3 and ends with
        // "AA+AA".
        from = at + put.size();
    }
    return s;
}

// Adds a pair for each field the table describes, the name being the second element of its row.
// With the prefixes &HDRTBL-> and FV(HDRTBL," the field PISEQNO gives &HDRTBL->PISEQNO into
// FV(HDRTBL,"PISEQNO"). A table without a description array adds nothing and still answers TRUE.
Value FORMATCONVERTWINDOW::GETFIELDSARRAYOFSERVER(const Value& table, const Value& old_prefix,
                                                  const Value& new_prefix) {
    using namespace convert_cpp;
    const std::string old_p = rt::string_or_empty(old_prefix);
    const std::string new_p = rt::string_or_empty(new_prefix);
    Value desc = rt::access(table, names::core::msg::FIELDDESC());
    if (!desc.is_array()) return Value(true);
    for (const Value& r : desc.array_value()) {
        if (!r.is_array()) continue;
        const std::string field = rt::alltrim(rt::string_or_name(r.array_value().get(2)));
        pair(old_p + field, new_p + field + "\")");
    }
    return Value(true);
}

// Each repair stands after the fields_of call whose result it mends. Where a shorter field's pair
// has cut a longer name, the closing quote and parenthesis stand in its middle, and the repair
// moves them to its end.
bool FORMATCONVERTWINDOW::GETFIELDSARRAY() {
    using namespace convert_cpp;
    auto fields_of = [this](const char* cls, std::initializer_list<Prefix> prefixes) {
        // The class's declared fields are what the pairs need; the table
        // itself is not opened.
        Value table(
            rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
        // One table object serves all its prefixes, so two aliases of a table get the same set of
        // fields.
        for (const Prefix& p : prefixes)
            GETFIELDSARRAYOFSERVER(table, Value(p.old_prefix), Value(fv_prefix(p.variable)));
        rt::send(table, dbf::msg::CLOSE());
    };
    if (formats::exchange::second_edition()) {
        for (const FieldTable& t : std::initializer_list<FieldTable>{
                 {"C_SIHDR", {{"SH->", "SHTBL"}}},
                 {"C_SRHDR", {{"SR->", "SRTBL"}}},
                 {"C_STOCK", {{"ST->", "STOCKTBL"}}},
                 {"C_PDMST", {{"PD->", "PD1MSTTBL"}}},
                 {"PRODUCT", {{"PD1->", "PD1MSTTBL"}}},
                 {"BATCH", {{"BH->", "BATCHTBL"}}},
                 {"C_PATMST", {{"PT->", "PATMSTTBL"}}},
                 {"C_DOCTOR", {{"DT->", "DOCTORTBL"}}},
                 {"C_FHHDR", {{"FH->", "FHTBL"}}},
                 {"C_FDDTL", {{"FD->", "FDTBL"}}},
                 {"ACCOUNT", {{"ACCOUNT->", "ACCOUNTTBL"}}},
                 {"GROUP", {{"GP->", "GROUPTBL"}}},
                 {"C_NOTE", {{"NT->", "NOTETBL "}}},
                 {"TAXTYPE", {{"TX->", "TAXMSTTBL "}}},
             })
            fields_of(t.table, t.prefixes);
        // A seek has a parenthesis after the arrow where a field has its name, so the field pairs
        // pass it by. SH->(DBSEEK(cKey)) becomes (_DBSEEK(SHTBL,cKey)).
        for (auto [old_text, new_text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"SH->(DBSEEK(", "(_DBSEEK(SHTBL,"},
                 {"SR->(DBSEEK(", "(_DBSEEK(SRTBL,"},
                 {"ST->(DBSEEK(", "(_DBSEEK(STOCKTBL,"},
                 {"PD->(DBSEEK(", "(_DBSEEK(PD1MSTTBL,"},
                 {"PD1->(DBSEEK(", "(_DBSEEK(PD1MStTBL,"},
                 {"BH->(DBSEEK(", "(_DBSEEK(BATCHTBL,"},
                 {"FH->(DBSEEK(", "(_DBSEEK(FHTBL,"},
                 {"FD->(DBSEEK(", "(_DBSEEK(FDTBL,"},
                 {"ACCOUNT->(DBSEEK(", "(_DBSEEK(ACCOUNTTBL,"},
                 {"GP->(DBSEEK(", "(_DBSEEK(GROUPTBL,"},
                 {"NT->(DBSEEK(", "(_DBSEEK(NOTETBL,"},
                 {"TX->(DBSEEK(", "(_DBSEEK(TAXMSTTBL,"},
             })
            pair(old_text, new_text);
        pair("\"LT\")RT", quoted("", "LTRT"));
        return true;
    }

    const std::string p = GETPCODE(Value(rt::alltrim(tables::kn_text(names::core::DBFSERVER::PCOMP()))));
    // Kept in named strings because Prefix holds only the pointer from c_str(), which must stay
    // valid through the fields_of calls below.
    const std::string crdrhdr = p + "CRDRHDR->";
    const std::string crdrdtl = p + "CRDRDTL->";
    fields_of("CMHDR", {{"&CMHTBL->", "CMHTBL"}});
    // Must come before the SIHDR pairs, which share the prefixes &HDRTBL-> and &SALEHTBL-> and
    // could otherwise turn SICRDRNO into an FV call first.
    for (const char* old_text : {"&CMHTBL->CMCRDRNO", "&HDRTBL->CMCRDRNO", "&SALEHTBL->SICRDRNO", "&HDRTBL->SICRDRNO"})
        pair(old_text, "cCRDRNO");
    // Also ahead of the SIHDR pairs: &HDRTBL->&HDRS.DRAFTDAT becomes &HDRTBL->SIDRAFTDAT, which
    // they can then find.
    pair("&HDRS.", "SI");
    // Works on the FV calls the CMHDR pairs have produced, so it has to follow them.
    pair("CMHTBL,\"CM", "CMHTBL,\"SI");
    fields_of("CUSTOMER", {{"&CUSTTBL->", "CUSTTBL"}});
    // &CUSTTBL->CUDLNO1 can be caught by the pair of CUDLNO, leaving FV(CUSTTBL,"CUDLNO")1; this
    // makes it FV(CUSTTBL,"CUDLNO1").
    pair("CUSTTBL,\"CUDLNO\")1", quoted("CUSTTBL", "CUDLNO1"));
    fields_of("PRODUCT", {{"&PRODTBL->", "PRODTBL"}});
    fields_of("STOCK", {{"&STOCKTBL->", "STOCKTBL"}});
    fields_of("NOTE", {{"&NTTBL->", "NTTBL"}});
    pair("NTTBL,\"NTNO\")te", quoted("NTTBL", "NTNOTE"));
    fields_of("SIHDR", {{"&HDRTBL->", "HDRTBL"}, {"&SALEHTBL->", "HDRTBL"}});
    // Unlike the other repairs this one drops the tail: SIDRAFTDATE ends as the ten-character
    // field SIDRAFTDAT.
    pair("HDRTBL,\"SIDRAFTDAT\")e", quoted("HDRTBL", "SIDRAFTDAT"));
    fields_of("PKHDR", {{"&PHTBL->", "PHTBL"}});
    fields_of("PACKING", {{"&PACKTBL->", "PACKTBL"}});
    fields_of("PIHDR", {{"&HDRTBL->", "HDRTBL"}});
    fields_of("BATCH", {{"&BATCHTBL->", "BATCHTBL"}});
    pair("\"BHMFG\")CD", quoted("", "BHMFGCD"));
    fields_of("FRFMHDR", {{"&FHTBL->", "FHTBL"}});
    fields_of("FRFMDTL", {{"&FDTBL->", "FDTBL"}});
    fields_of("ACCOUNT", {{"ACCOUNT->", "ACCOUNTTBL"}});
    fields_of("GROUP", {{"&GROUPTBL->", "GROUPTBL"}});
    // The "&" keeps the first two prefixes apart: &HTBL-> is not found within &CHTBL->, though
    // HTBL-> would be.
    fields_of("CRDRHDR", {{"&HTBL->", "HTBL"}, {"&CHTBL->", "CHTBL"}, {crdrhdr.c_str(), "CHTBL"}});
    fields_of("CRDRDTL", {{"&DTBL->", "DTBL"}, {"&CDTBL->", "CDTBL"}, {crdrdtl.c_str(), "CDTBL"}});
    fields_of("TAXTYPE", {{"&TAXTBL->", "TAXTBL"}});
    fields_of("PURMAS", {{"&PMTBL->", "PMTBL"}, {"PURMAS->", "PMTBL"}});
    fields_of("PRODDTL", {{"&PDDTL->", "PDDTL"}});
    return true;
}

bool FORMATCONVERTWINDOW::GETEXTRAARRAY() {
    using namespace convert_cpp;
    if (formats::exchange::second_edition()) {
        pair("_RSTPRMPT", "RSTPRMPT");
        pair("_PTPRMPT", "PTPRMPT");
        pair("_DTPRMPT", "DTPRMPT");
        pair("Start", "lStart");
        // Mends the pair before it: SrStart has become SrlStart by then and, letter case aside,
        // gets its own name back.
        pair("SrlStart", "SrStart");
        return true;
    }
    pair("Start", "NewStart");
    pair("_INTRATE", "INTRATE");
    // The field pairs cannot reach this sum, since a parenthesis and not a field name follows the
    // arrow, so the whole expression is replaced at once.
    pair("&HDRTBL->(sidiscount+sidisc1+sidisc2)",
         "(FV(HDRTBL,'SIDISCOUNT')+FV(HDRTBL,'SIDISC1')+FV(HDRTBL,'SIDISC2'))");
    pair("&HDRTBL->(sifreight+sioctroi)", "(FV(HDRTBL,'SIFREIGHT')+FV(HDRTBL,'SIOCTROI'))");
    // MDATA must still be the text as read from the file: once the pairs have run, the aliases
    // looked for here are gone. Capitals make the test blind to letter case.
    const std::string data = rt::upper(MDATA);
    if (data.find("&HDRTBL->PISEQNO") != std::string::npos) {
        pair("Header", "PiHeader");
        pair("Footer", "PiFooter");
        pair("CNFFLAG", ".F.");
        pair("BEZFLAG", ".F.");
        // The leading "+" limits this to the bare name in a sum; a name already quoted inside an
        // FV call has a quote before it.
        pair("+STTXSEQNO", "+FV(STOCKTBL,'STTXSEQNO')");
    }
    if (data.find("&FHTBL->") != std::string::npos) {
        // Renames every Header, also within longer names, and the next three rows undo that for
        // HeaderLine, SubHeader and PageHeader. Footer follows the same pattern, so the general
        // row has to stay ahead of its repairs.
        pair("Header", "FFHeader");
        pair("FFHeaderLine", "HeaderLine");
        pair("SubFFHeader", "SubHeader");
        pair("PageFFHeader", "PageHeader");
        pair("Footer", "FFfooter");
        pair("PageFFFooter", "PageFooter");
        pair("FFFooterLine", "FooterLine");
        pair("x==", "CurLine==");
    }
    return true;
}

// FALSE means an empty name and nothing else. A ".Win" file that cannot be made or written whole
// is reported in a box, and the answer is still true with no lines loaded.
bool FORMATCONVERTWINDOW::convert_file(const Value& file, rt::Array& lines) {
    using namespace convert_cpp;
    const std::string name = rt::alltrim(rt::string_or_empty(file));
    if (name.empty()) {
        core::ui().error_box(Value(), "Empty Dos Format File Name");
        return false;
    }
    MREPLSTRARR = rt::Array();
    MDATA.clear();
    const std::string path = DEFAULTDIR(Value(name), Value(), Value("DBF"));
    int h = rt::file_open(path, rt::FO_READ | rt::FO_SHARED);
    if (h >= 0) {
        std::string chunk;
        // Appends just the n bytes reported for this read; the loop ends at zero or at a negative
        // result.
        for (int64_t n; (n = rt::file_read(h, chunk, 65536)) > 0;) MDATA.append(chunk, 0, static_cast<size_t>(n));
        rt::file_close(h);
    }
    // The pair builders in their order; those of fonts, bar lines, commands
    // and the rest run when the converter has them.
    for (rt::Symbol builder :
         {names::formats_exchange::FORMATCONVERTWINDOW::GETFIELDSARRAY(), names::formats::msg::GETFONTARRAY(),
          names::formats::msg::GETBARARRAY(), names::formats::msg::GETCOMMANARRAY(),
          names::formats_exchange::FORMATCONVERTWINDOW::GETEXTRAARRAY(), names::formats::msg::GETOTHERARRAY()})
        rt::try_send(*this, builder);
    std::string text = MDATA;
    for (const Value& p : MREPLSTRARR) {
        if (!p.is_array()) continue;
        text = STRTRAN(Value(text), p.array_value().get(1), p.array_value().get(2));
    }
    MDATA = text;
    rt::try_send(*this, names::formats::msg::SEEKTRAN());
    // Beside the DOS file, under its name with ".Win" in place of its
    // extension (the point of the file's own name, not of a folder's).
    const size_t slash = name.find_last_of("\\/");
    // Looks only after the last folder separator, so the point in A.B\SALE is passed over.
    // DOSFMT.FMT gives DOSFMT.Win; without a point, substr takes the whole name.
    const size_t point = name.find('.', slash == std::string::npos ? 0 : slash + 1);
    const std::string win = DEFAULTDIR(Value(name.substr(0, point) + ".Win"));
    int out = rt::file_create(win);
    if (out < 0) {
        core::ui().error_box(GOMAINWINDOW, "Can not create file " + win);
        return true;
    }
    // A short write counts as a failure too, so a file cut off in the middle is not loaded.
    const bool whole = rt::file_write(out, MDATA) == static_cast<int64_t>(MDATA.size());
    // Closed before either outcome, so that LOADFORMAT does not open the file while it is still
    // held for writing.
    rt::file_close(out);
    if (!whole) {
        core::ui().error_box(GOMAINWINDOW, "Can not create file " + win);
        return true;
    }
    LOADFORMAT(Value(win), Value(lines), GOMAINWINDOW, Value(false));
    return true;
}

// The second argument is passed by reference. If it holds no array a new one is used, and it is
// stored back even when the conversion answers false.
Value FORMATCONVERTWINDOW::GETWINFMTARRAY(rt::Args a) {
    using namespace convert_cpp;
    rt::Array lines = a[1].is_array() ? a[1].array_value() : rt::Array();
    const bool done = convert_file(a[0], lines);
    rt::store(a, 1, Value(lines));
    return Value(done);
}
