#include "formats/exchange/dosconversion.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <initializer_list>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/dbfserver.names.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "formats/exchange/blocklists.h"
#include "formats/exchange/names.var.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/kit/settings.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-stock/names.cls.h"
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
struct FieldTable {
    rt::NameConstant table;
    std::initializer_list<Prefix> prefixes;
};

std::string fv_prefix(const std::string& variable) { return "FV(" + variable + ",\""; }

// The repair of a quoted field name that a shorter field's pair cut short:
// '<variable>,"<short>")<tail>' becomes '<variable>,"<short><tail>")'.
std::string quoted(const std::string& variable, const std::string& field) {
    return (variable.empty() ? "" : variable + ",") + "\"" + field + "\")";
}

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the characters a and b, side by side, belong to one name (or one
// run of "#").
bool joined(char a, char b) { return (name_char(a) && name_char(b)) || (a == '#' && b == '#'); }

// Where a place of the text stands: in code, inside a quoted text, or on a
// comment line. Quoted texts and comments end with their line, so the line
// of the place is all that is read.
enum class Lex { Code, Quoted, Comment };

Lex lex_at(const std::string& s, size_t pos) {
    const size_t nl = pos == 0 ? std::string::npos : s.rfind('\n', pos - 1);
    size_t i = nl == std::string::npos ? 0 : nl + 1;
    const size_t first = s.find_first_not_of(" \t", i);
    if (first != std::string::npos && first < pos) {
        const std::string head = rt::upper(s.substr(first, 4));
        if (s[first] == '*' || head.rfind("&&", 0) == 0 || head == "NOTE") return Lex::Comment;
    }
    char quote = 0;
    for (; i < pos; ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        }
    }
    return quote ? Lex::Quoted : Lex::Code;
}

// How a pair matches. Code: whole names in code only. Quoted: whole names
// in code and in quoted texts (the user's pairs). Field: as Code, and a
// field name of ten characters, the most a table's field name has, also
// takes the name characters written after it, since the old language reads
// only the first ten of a name (&HDRTBL->SIDRAFTDATE is the field
// SIDRAFTDAT).
enum class Match { Code, Quoted, Field };

// A pair's kind as its row keeps it: no third element for Code.
Match match_of(const Value& kind) {
    const std::string k = rt::string_or_empty(kind);
    return k == "Q" ? Match::Quoted : k == "F" ? Match::Field : Match::Code;
}

// The length of the text the old text found at `at` stands for, 0 when it
// does not stand there as whole names: continued by the text before or
// after it, or (but for a Quoted pair) in a quoted text or a comment. The
// end is judged only where it lies in code, so a pair that reaches into the
// quoted field name of an FV call (the "CMHTBL,\"CM" of the first edition)
// still finds it.
size_t whole_at(const std::string& s, size_t at, const std::string& old_text, Match how) {
    const Lex where = lex_at(s, at);
    if (where == Lex::Comment || (where == Lex::Quoted && how != Match::Quoted)) return 0;
    if (at > 0 && joined(s[at - 1], old_text.front())) return 0;
    size_t end = at + old_text.size();
    if (end < s.size() && joined(old_text.back(), s[end])) {
        const Lex after = lex_at(s, end);
        if (after == Lex::Quoted && where == Lex::Code) return old_text.size();
        size_t name = old_text.size();
        while (name > 0 && name_char(old_text[name - 1])) --name;
        if (how != Match::Field || old_text.size() - name != 10) return 0;
        while (end < s.size() && name_char(s[end])) ++end;
    }
    return end - at;
}

// Every occurrence of the old text (upper case) standing as whole names,
// by the new text in capitals; the search goes on after the text put in.
std::string substitute(std::string s, const std::string& old_upper, const std::string& put, Match how) {
    if (old_upper.empty()) return s;
    std::string upper = rt::upper(s);
    size_t from = 0;
    for (;;) {
        const size_t at = upper.find(old_upper, from);
        if (at == std::string::npos) break;
        const size_t length = whole_at(s, at, old_upper, how);
        if (length == 0) {
            from = at + 1;
            continue;
        }
        s.replace(at, length, put);
        upper.replace(at, length, put);
        from = at + put.size();
    }
    return s;
}

// The rows of the fixed tables, {old text, new text}.
using Rows = std::initializer_list<std::pair<const char*, const char*>>;

// The print attributes: each old name into the DOS attribute variable the
// format printer fills with the printer's codes. Longer names come before
// the shorter ones they begin with only where it matters; whole-name
// matching keeps "_EXP" from reaching into "_EXP_OFF".
constexpr Rows kFontRows{
    {"_EXP", "DOSEXP"},
    {"_EXP_OFF", "DOSEXP_OFF"},
    {"_DS", "DOSDS"},
    {"_DS_OFF", "DOSDS_OFF"},
    {"_COMPRESS", "DOSCOMPRESS"},
    {"_COMP_OFF", "DOSCOMP_OFF"},
    {"_ELITE", "DOSELITE"},
    {"_ELITE_OFF", "DOSELITE_OFF"},
    {"_UL", "DOSUL"},
    {"_UL_OFF", "DOSUL_OFF"},
    {"_EXP_COMP", "DOSEXP_COMP"},
    {"_EXP_C_OFF", "DOSEXP_C_OFF"},
    {"_DS_EXP", "DOSDS_EXP"},
    {"_DS_EXP_OFF", "DOSDS_EXP_OFF"},
    {"_NLQ_ON", "DOSNLQ_ON"},
    {"_NLQ_OFF", "DOSNLQ_OFF"},
    {"_EMPH_DS", "DOSEMPH_DS"},
    {"_EM_DS_OFF", "DOSEM_DS_OFF"},
    {"_EL_EMPH_UL", "DOSEL_EMPH_UL"},
    {"_E_EM_U_OFF", "DOSE_EM_U_OFF"},
    {"_DS_EMPH_UL", "DOSDS_EMPH_UL"},
    {"_D_E_U_OFF", "DOSD_E_U_OFF"},
    {"_EMPH", "DOSEMPH"},
    {"_NORMAL", "DOSNORMAL"},
    {"_EMPH_OFF", "DOSEMPH_OFF"},
    // Texts an older conversion left half done.
    {"DOSEMPHDOSDS", "DOSEMPH_DS"},
    {"_EMDOSDS_OFF", "DOSEM_DS_OFF"},
};

// The box characters into the format's box-drawing variables.
constexpr Rows kBarRows{
    {"BAR", "_BAR"},
    {"TLC_BAR", "_TLCBAR"},
    {"HZ_BAR", "_HZBAR"},
    {"T_BAR", "_TBAR"},
    {"TRC_BAR", "_TRCBAR"},
    {"LMCONNECT", "_LMCONNECT"},
    {"PLUS_BAR", "_PLUSBAR"},
    {"RMCONNECT", "_RMCONNECT"},
    {"BLC_BAR", "_BLCBAR"},
    {"INVT_BAR", "_INVTBAR"},
    {"INV_TBAR", "_INVTBAR"},
    {"BRC_BAR", "_BRCBAR"},
};

// The old output commands and functions into the format functions and the
// program's own.
constexpr Rows kCommandRows{
    {"QOut(", "_Rout("},
    {"QQOut(", "_RRout("},
    {"Q_ROut(", "_RRout("},
    {"LineCount", "_UseLess"},
    {"PageWidth", "PageWidth()"},
    {"PageWidth():=", "_UseLess:="},
    {"PageCount", "PageCount()"},
    {"UNDERLINE(p)", "ROutUnderLine()"},
    {"UNDERLINE(p", "REPL(_HZBAR"},
    {"UNDERLINE()", "ROutUnderLine()"},
    {"(Company", "(mNAME"},
    {"p=1", ".f."},
    {"dtoc(", "Dtoc2("},
    {"dtoc4(", "Dtoc("},
    {"Padc(", "nPadc("},
    {"Uppe(", "Upper("},
    {"Proper(", "nProper("},
    {"MemoLine(", "nMemoLine("},
    {"Spac(", "Space("},
    {"Int(", "Integer("},
    {"Empt(", "Empty("},
    // The old not-equal operator; a run of "#" is left whole.
    {"#", "<>"},
};

// Writes the text to a passing file beside the target and puts it in place
// of the target only once whole, so that a write that breaks off leaves the
// earlier file (or none) and never a part of one.
bool convert_write_whole(const std::string& path, const std::string& text) {
    const std::string target = dbf::resolve_path(path);
    if (target.empty()) return false;
    const std::string passing = target + ".~" + std::to_string(::getpid());
    if (!os::write_file_synced(passing, text).ok()) return false;
    if (std::rename(passing.c_str(), target.c_str()) != 0) {
        std::remove(passing.c_str());
        return false;
    }
    return true;
}

}  // namespace convert_cpp

namespace formats::exchange {

using namespace convert_cpp;

void DosConversion::pair(const std::string& old_text, const std::string& new_text, const char* kind) {
    rt::Array row{Value(old_text), Value(new_text)};
    if (kind) row.add(Value(kind));
    pairs_.add(Value(std::move(row)));
}

std::string replace_names(const std::string& text, const std::string& old_text, const std::string& new_text,
                          bool in_quotes) {
    return substitute(text, rt::upper(old_text), rt::upper(new_text), in_quotes ? Match::Quoted : Match::Code);
}

void DosConversion::field_pairs_of(const Value& table, const Value& old_prefix, const Value& new_prefix) {
    const std::string old_p = rt::string_or_empty(old_prefix);
    const std::string new_p = rt::string_or_empty(new_prefix);
    Value desc = rt::access(table, names::DBFSERVER::Msg::FIELDDESC());
    if (!desc.is_array()) return;
    for (const Value& r : desc.array_value()) {
        if (!r.is_array()) continue;
        const std::string field = rt::alltrim(rt::string_or_name(r.array_value().get(2)));
        pair(old_p + field, new_p + field + "\")", "F");
    }
}

bool DosConversion::field_pairs() {
    auto fields_of = [this](const rt::Symbol& cls, std::initializer_list<Prefix> prefixes) {
        // The class's declared fields are what the pairs need; the table
        // itself is not opened.
        Value table(core::make_table(cls, {.open = core::Opening::Closed}));
        for (const Prefix& p : prefixes) field_pairs_of(table, Value(p.old_prefix), Value(fv_prefix(p.variable)));
        rt::send(table, dbf::msg::CLOSE());
    };
    if (formats::exchange::second_edition()) {
        for (const FieldTable& t : std::initializer_list<FieldTable>{
                 {names::tables_second_edition_sales::cls::C_SIHDR, {{"SH->", "SHTBL"}}},
                 {names::tables_second_edition_sales::cls::C_SRHDR, {{"SR->", "SRTBL"}}},
                 {names::tables_second_edition_stock::cls::C_STOCK, {{"ST->", "STOCKTBL"}}},
                 {names::tables_common::cls::C_PDMST, {{"PD->", "PD1MSTTBL"}}},
                 {names::tables_common::cls::PRODUCT, {{"PD1->", "PD1MSTTBL"}}},
                 {names::tables_common::cls::BATCH, {{"BH->", "BATCHTBL"}}},
                 {names::tables_qx_masters::cls::C_PATMST, {{"PT->", "PATMSTTBL"}}},
                 {names::tables_qx_masters::cls::C_DOCTOR, {{"DT->", "DOCTORTBL"}}},
                 {names::tables_second_edition_stock::cls::C_FHHDR, {{"FH->", "FHTBL"}}},
                 {names::tables_common::cls::C_FDDTL, {{"FD->", "FDTBL"}}},
                 {names::tables_accounts::cls::ACCOUNT, {{"ACCOUNT->", "ACCOUNTTBL"}}},
                 {names::tables_common::cls::GROUP, {{"GP->", "GROUPTBL"}}},
                 {names::tables_qx_masters::cls::C_NOTE, {{"NT->", "NOTETBL "}}},
                 {names::tables_common::cls::TAXTYPE, {{"TX->", "TAXMSTTBL "}}},
             })
            fields_of(t.table(), t.prefixes);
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

    const std::string p = GETPCODE(Value(rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP()))));
    const std::string crdrhdr = p + "CRDRHDR->";
    const std::string crdrdtl = p + "CRDRDTL->";
    fields_of(::names::tables_kn_documents::cls::CMHDR(), {{"&CMHTBL->", "CMHTBL"}});
    for (const char* old_text : {"&CMHTBL->CMCRDRNO", "&HDRTBL->CMCRDRNO", "&SALEHTBL->SICRDRNO", "&HDRTBL->SICRDRNO"})
        pair(old_text, "cCRDRNO");
    pair("&HDRS.", "SI");
    pair("CMHTBL,\"CM", "CMHTBL,\"SI");
    fields_of(::names::tables_common::cls::CUSTOMER(), {{"&CUSTTBL->", "CUSTTBL"}});
    pair("CUSTTBL,\"CUDLNO\")1", quoted("CUSTTBL", "CUDLNO1"));
    fields_of(::names::tables_common::cls::PRODUCT(), {{"&PRODTBL->", "PRODTBL"}});
    fields_of(::names::tables_kn_stock::cls::STOCK(), {{"&STOCKTBL->", "STOCKTBL"}});
    fields_of(::names::tables_kn_masters::cls::NOTE(), {{"&NTTBL->", "NTTBL"}});
    pair("NTTBL,\"NTNO\")te", quoted("NTTBL", "NTNOTE"));
    fields_of(::names::tables_kn_documents::cls::SIHDR(), {{"&HDRTBL->", "HDRTBL"}, {"&SALEHTBL->", "HDRTBL"}});
    pair("HDRTBL,\"SIDRAFTDAT\")e", quoted("HDRTBL", "SIDRAFTDAT"));
    fields_of(::names::tables_kn_stock::cls::PKHDR(), {{"&PHTBL->", "PHTBL"}});
    fields_of(::names::tables_kn_stock::cls::PACKING(), {{"&PACKTBL->", "PACKTBL"}});
    fields_of(::names::tables_kn_documents::cls::PIHDR(), {{"&HDRTBL->", "HDRTBL"}});
    fields_of(::names::tables_common::cls::BATCH(), {{"&BATCHTBL->", "BATCHTBL"}});
    pair("\"BHMFG\")CD", quoted("", "BHMFGCD"));
    fields_of(::names::tables_kn_documents::cls::FRFMHDR(), {{"&FHTBL->", "FHTBL"}});
    fields_of(::names::tables_kn_documents::cls::FRFMDTL(), {{"&FDTBL->", "FDTBL"}});
    fields_of(::names::tables_accounts::cls::ACCOUNT(), {{"ACCOUNT->", "ACCOUNTTBL"}});
    fields_of(::names::tables_common::cls::GROUP(), {{"&GROUPTBL->", "GROUPTBL"}});
    fields_of(::names::tables_kn_stock::cls::CRDRHDR(),
              {{"&HTBL->", "HTBL"}, {"&CHTBL->", "CHTBL"}, {crdrhdr.c_str(), "CHTBL"}});
    fields_of(::names::tables_kn_stock::cls::CRDRDTL(),
              {{"&DTBL->", "DTBL"}, {"&CDTBL->", "CDTBL"}, {crdrdtl.c_str(), "CDTBL"}});
    fields_of(::names::tables_common::cls::TAXTYPE(), {{"&TAXTBL->", "TAXTBL"}});
    fields_of(::names::tables_kn_documents::cls::PURMAS(), {{"&PMTBL->", "PMTBL"}, {"PURMAS->", "PMTBL"}});
    fields_of(::names::tables_kn_masters::cls::PRODDTL(), {{"&PDDTL->", "PDDTL"}});
    return true;
}

bool DosConversion::extra_pairs() {
    if (formats::exchange::second_edition()) {
        pair("_RSTPRMPT", "RSTPRMPT");
        pair("_PTPRMPT", "PTPRMPT");
        pair("_DTPRMPT", "DTPRMPT");
        pair("Start", "lStart");
        pair("SrlStart", "SrStart");
        return true;
    }
    pair("Start", "NewStart");
    pair("_INTRATE", "INTRATE");
    pair("&HDRTBL->(sidiscount+sidisc1+sidisc2)",
         "(FV(HDRTBL,'SIDISCOUNT')+FV(HDRTBL,'SIDISC1')+FV(HDRTBL,'SIDISC2'))");
    pair("&HDRTBL->(sifreight+sioctroi)", "(FV(HDRTBL,'SIFREIGHT')+FV(HDRTBL,'SIOCTROI'))");
    const std::string data = rt::upper(data_);
    if (data.find("&HDRTBL->PISEQNO") != std::string::npos) {
        pair("Header", "PiHeader");
        pair("Footer", "PiFooter");
        pair("CNFFLAG", ".F.");
        pair("BEZFLAG", ".F.");
        pair("+STTXSEQNO", "+FV(STOCKTBL,'STTXSEQNO')");
    }
    if (data.find("&FHTBL->") != std::string::npos) {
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

bool DosConversion::font_pairs() {
    for (auto [old_text, new_text] : kFontRows) pair(old_text, new_text);
    return true;
}

bool DosConversion::bar_pairs() {
    for (auto [old_text, new_text] : kBarRows) pair(old_text, new_text);
    return true;
}

bool DosConversion::command_pairs() {
    for (auto [old_text, new_text] : kCommandRows) pair(old_text, new_text);
    return true;
}

bool DosConversion::user_pairs(const Value& owner) {
    const rt::Symbol search(::names::formats_exchange::var::CSEARCH());
    const rt::Symbol replace(::names::formats_exchange::var::CREPLACE());
    rt::dyn::PrivateFrame frame;
    frame.declare(search, Value(std::string()));
    frame.declare(replace, Value(std::string()));
    const std::string file = DEFAULTDIR(core::CompanyFiles::FMTCONV_TXT);
    if (rt::find_file(file).empty()) return true;
    rt::Array blocks;
    // The loader compiles the lines as a stored text; a line it refuses
    // has been shown, and none of the file is used.
    if (LOADFMT(Value(file), Value(blocks), owner) <= 0) return true;
    // A line that raises as it runs is said, and none of the file is used
    // either: the user's pairs are taken whole or not at all.
    const size_t before = pairs_.size();
    // The file's lines are one run: what each sets is read within it, and
    // ends with it.
    rt::StoredRunScope run;
    for (const Value& block : blocks) {
        if (!block.is_block()) continue;
        try {
            rt::eval(block);
        } catch (const rt::Error& e) {
            pairs_.resize(before);
            core::ui().error_box(GOMAINWINDOW, "FMTCONV.TXT: " + e.text());
            return true;
        }
        const Value s = rt::dyn::get(search);
        const Value r = rt::dyn::get(replace);
        if (s.is_string() && r.is_string() && !s.as_string().empty() && !r.as_string().empty())
            pair(std::string(s.as_string()), std::string(r.as_string()), "Q");
        rt::dyn::set(search, Value(std::string()));
        rt::dyn::set(replace, Value(std::string()));
    }
    return true;
}

std::string convert_seeks(const std::string& text) {
    static const std::string seek = "->(DBSEEK(";
    std::string s = text;
    size_t from = 0;
    for (;;) {
        const size_t at = rt::upper(s).find(seek, from);
        if (at == std::string::npos) break;
        if (lex_at(s, at) != Lex::Code) {
            from = at + 1;
            continue;
        }
        size_t start = at;
        while (start > 0 && (name_char(s[start - 1]) || s[start - 1] == '&')) --start;
        std::string alias = rt::upper(s.substr(start, at - start));
        if (alias.find('&') != std::string::npos) alias.erase(0, 1);
        const std::string put = "(_DBSEEK(" + alias + ",";
        s.replace(start, at + seek.size() - start, put);
        from = start + put.size();
    }
    return s;
}

bool DosConversion::convert(const std::string& path, const Value& owner) {
    pairs_ = rt::Array();
    data_.clear();
    const auto read = os::read_file(dbf::resolve_path(path));
    if (!read.ok()) return false;
    data_ = read.value;
    // The pair builders in their order: each pair runs over the whole text
    // after those before it.
    field_pairs();
    font_pairs();
    bar_pairs();
    command_pairs();
    extra_pairs();
    user_pairs(owner);
    std::string text = data_;
    for (const Value& p : pairs_) {
        if (!p.is_array()) continue;
        const rt::Array& row = p.array_value();
        text = substitute(std::move(text), rt::upper(rt::string_or_empty(row.get(1))),
                          rt::upper(rt::string_or_empty(row.get(2))), match_of(row.get(3)));
    }
    data_ = convert_seeks(text);
    return true;
}

bool DosConversion::write_text(const std::string& path) const {
    if (convert_write_whole(path, data_)) return true;
    core::ui().error_box(GOMAINWINDOW, "Can not create file " + path);
    return false;
}

bool DosConversion::win_lines(const Value& file, rt::Array& lines) {
    const std::string name = rt::alltrim(rt::string_or_empty(file));
    if (name.empty()) {
        core::ui().error_box(GOMAINWINDOW, "Empty Dos Format File Name");
        return false;
    }
    // A file that cannot be read converts to nothing: the caller hears of no
    // lines, and an earlier ".Win" is not replaced by an empty one.
    if (!convert(DEFAULTDIR(Value(name), Value(), Value("DBF")), GOMAINWINDOW)) return true;
    // Beside the DOS file, under its name with ".Win" in place of its
    // extension (the point of the file's own name, not of a folder's); a
    // name without a point takes ".Win" after it whole.
    const size_t slash = name.find_last_of("\\/");
    const size_t point = name.find('.', slash == std::string::npos ? 0 : slash + 1);
    const std::string win = DEFAULTDIR(Value(name.substr(0, point) + ".Win"));
    if (write_text(win)) LOADFORMAT(Value(win), Value(lines), GOMAINWINDOW, Value(false));
    return true;
}

bool DosConversion::into_new_file(const std::string& dos_file, const std::string& new_file, const Value& owner) {
    const std::string dos = rt::alltrim(dos_file);
    const std::string fresh = rt::alltrim(new_file);
    auto refuse = [](const std::string& text) {
        core::ui().error_box(GOMAINWINDOW, text);
        return false;
    };
    if (dos.empty()) return refuse("Empty Dos Format File Name");
    if (fresh.empty()) return refuse("Empty New Format File Name");
    const std::string dos_path = rt::alltrim(DEFAULTDIR(Value(dos), Value(), Value("DBF")));
    const std::string new_path = rt::alltrim(DEFAULTDIR(Value(fresh), Value(), Value("DBF")));
    if (dos_path == new_path) return refuse("Format file name should be different");
    if (rt::find_file(dos_path).empty()) return refuse("Dos Format File Doesn't exist");
    if (!rt::find_file(new_path).empty()) return refuse("New Format File already exist");
    if (!convert(dos_path, owner)) return refuse("Can not read file " + dos_path);
    if (!write_text(new_path)) return false;
    if (LOADFMT(Value(new_path), Value(rt::Array()), owner) > 0)
        core::ui().info_box(GOMAINWINDOW, "Convert", "Completed...");
    else
        core::ui().error_box(GOMAINWINDOW, "Not Converted...");
    return true;
}

}  // namespace formats::exchange
