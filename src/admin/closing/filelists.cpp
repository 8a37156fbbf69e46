/*
 * Builds the lists that say which files a new financial year's folder receives from the old one,
 * and carries such a list out. The list functions append rows of one shape through small helpers,
 * and transfer_files reads the name and the copy kind back out of those rows. Fixed names stand in
 * the code; GETOTHERFILESKN adds names found at run time in the settings, in the users' saved
 * print choices and in the old folder. Reading those choices switches the session's user code for
 * each user, so the walk ends by switching back. Different lists may name one table with different
 * kinds, which makes the order of transfer matter.
 */
#include "admin/closing/filelists.h"

#include <initializer_list>
#include <set>

#include "admin/closing/names.msg.h"
#include "admin/tickets.names.h"
#include "admin/users.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "formats/exchange/restparams.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/knparam.names.h"
#include "settings/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kn-masters/padbfserver.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace {

// One fixed entry, before any prefix or extension; add widens it to the five-place row that the
// lists hold.
struct Row {
    const char* name;
    int kind;
};

// Places count from 1: transfer_files takes the name from place 1 and the kind from place 5, so
// the three flags between have to stay for the places to agree. They start FALSE and are for the
// check of the list to set.
void add(rt::Array& list, const std::string& name, int kind) {
    list.add(Value(rt::Array{Value(name), Value(false), Value(false), Value(false), Value(kind)}));
}

void add_all(rt::Array& list, std::initializer_list<Row> rows, const std::string& prefix = "") {
    for (const Row& r : rows) add(list, prefix + r.name, r.kind);
}

void add_kind(rt::Array& list, std::initializer_list<const char*> names, int kind) {
    for (const char* n : names) add(list, n, kind);
}

void add_files(rt::Array& list, std::initializer_list<core::CompanyFile> files, int kind) {
    for (const core::CompanyFile& f : files) add(list, f.name(), kind);
}

// A value that is missing or not logical counts as off, so an argument left out behaves like
// FALSE.
bool on(const Value& v) { return v.is_logical() && v.logical_value(); }

// Trimmed because callers compare it exactly with "QX"; a missing setting gives "" and so takes
// the other branch.
std::string edition() {
    return rt::alltrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE(), Value(""))));
}

// The files of a folder matching a pattern, in the listing's order.
void add_matching(rt::Array& list, const std::string& folder, const char* pattern, int kind) {
    // The pattern is joined to the folder as a file name would be. Rows get the bare name, since
    // transfer_files joins it to both folders itself. A folder that cannot be listed adds no rows
    // and raises no error.
    auto found = os::list_dir(os::join_path(folder, pattern));
    if (!found) return;
    for (const os::FileInfo& f : found.value) add(list, f.name, kind);
}

// A format name read from the settings or a user's saved choice is carried
// only when it names a file of the closing company's folder itself.
bool plain_file_name(const std::string& name) {
    // The name is later joined to the old and the new folder, so a separator or drive colon would
    // make the copy read and write elsewhere. "INVU1.FMT" passes; "C:\BOOT.INI" and
    // "..\OTHER\X.FMT" do not. Two points together are refused anywhere, so "A..FMT" is dropped
    // too.
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

// The user the closing reads as, under the machine identity that user has:
// the user code padded to 15 when the installation says so, else the
// session's.
void act_as(const Value& user) {
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE(), user);
    const bool by_code =
        on(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERCODEASMACHINEID(), Value(false)));
    // With the setting on, user "U01" gets "U01" and twelve blanks as the machine identity; with
    // it off, the session's identifier stands for whichever user is current.
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID(),
               by_code ? Value(rt::padr(rt::string_or_empty(user), 15))
                       : core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SESSIONID(), Value("")));
}

// The print format each user chose: the first saved value of each print
// parameter set of the principal, read as that user.
void add_users_choices(rt::Array& list, const std::string& prefix) {
    // These are keys of saved parameter sets, not files to copy. The principal's prefix goes in
    // front, so prefix "P1" reads "P1WCINVPRN.REP".
    static const char* const kSets[] = {"WCINVPRN.REP", "WSINVPRN.REP", "WAINVPRN.REP", "WOINVPRN.REP", "WPKPRN.REP",
                                        "WOFFPRN.REP",  "WHFFPRN.REP",  "WPPIPRN.REP",  "WIPIPRN.REP",  "WOCNPRN.REP",
                                        "WMCNPRN.REP",  "WTCNPRN.REP",  "WPOPRN.REP"};
    if (!GOGLOBALCONST.is_object()) return;
    // Taken before the walk, because act_as overwrites the user code at the first row.
    const Value keep = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE(), Value(""));
    const Value users = admin::open_user_table(Value());
    auto* table = users.is_object() ? dynamic_cast<DBFSERVER*>(users.object_value()) : nullptr;
    if (table && table->used()) {
        for (table->go_top(); !table->eof(); table->skip(1)) {
            act_as(table->get(names::PROBACT::Fld::URCODE()));
            for (const char* set : kSets) {
                // One slot asks for the first saved value alone. A set whose first value is not
                // text, such as the number 3, names no format and is passed over.
                std::vector<Value> saved(1);
                if (!formats::exchange::restore_user_params(Value(prefix + set), saved) || !saved[0].is_string())
                    continue;
                const std::string name = rt::alltrim(std::string(saved[0].string_value()));
                // Kind 3, so a format that a user chose but whose file is gone causes no error at
                // the transfer. Two users with the same choice give two rows.
                if (plain_file_name(name)) add(list, name, 3);
            }
        }
        table->CLOSE();
    }
    // Runs also when the user table could not be opened. The user code comes back from keep, while
    // the machine identity is worked out again from that code or the session, not put back to the
    // value it had before.
    act_as(keep);
}

}  // namespace

// Without a list it starts from an empty one; with a list its rows go after those already there.
rt::Array GETMASTERFILESKN(const Value& list, const Value& no_constants) {
    rt::Array l = list.is_array() ? list.array_value() : rt::Array();
    add_all(l, {{"PCOMPANY", 1}, {"SPMAS", 1}, {"PURMAS", 1}, {"SHORTSTK", 2}, {"REPOHDR", 1}, {"REPODTL", 1}});
    if (!on(no_constants)) add(l, "WUCONST", 1);
    add_all(l, {{"STDPART", 1},  {"BANKMAS", 1}, {"TRANMAS", 1},  {"BANKLET", 2},  {"RCHDR", 2},    {"RCDTL1", 2},
                {"RCDTL2", 2},   {"REPMAST", 1}, {"REPDTL", 1},   {"REPFILES", 1}, {"REPPARAM", 1}, {"REPNOTE", 1},
                {"QRYMAST", 1},  {"QRYDTL", 1},  {"QRYFILES", 1}, {"QRYPARAM", 1}, {"QRYNOTE", 1},  {"VERINFO", 1},
                {"TRNLOG", 2},   {"LOGDTL", 2},  {"LOGHIS", 2},   {"GLBMSG", 2},   {"FBTMAST", 1},  {"FBTAC", 1},
                {"FORMHDR", 1},  {"FORMDTL", 2}, {"TCSINFO", 1},  {"CASHREG", 1},  {"CASHDTL", 1},  {"CLDTL", 1},
                {"LOCATION", 1}, {"C_FDDTL", 1}, {"REMIND", 1},   {"SERIES", 1}});
    return l;
}

// Kind 1 and kind 2 stand side by side here: ACCOUNT arrives with its rows, VHEADER arrives empty.
// VATPAY, ITCDTL, DLYEXHDR and DLYEXDTL are emptied by this list but copied whole by
// GETMASTERFILESQX, so the two are not interchangeable.
rt::Array GETACCOUNTSFILES(rt::Array l) {
    add_all(l, {{"ACCOUNT", 1},  {"SCHEDULE", 1}, {"VNTYPE", 1},   {"BKTYPE", 1},   {"BKDETAIL", 1}, {"VATSUM", 2},
                {"GRLEDGER", 2}, {"LINK", 2},     {"VHEADER", 2},  {"IHEADER", 2},  {"IDETAIL", 2},  {"BLEDGER", 2},
                {"GLPART", 2},   {"PDCHDR", 2},   {"PDCDTL", 2},   {"ACADDRES", 1}, {"GLHDR", 2},    {"GLDTL", 2},
                {"VATHDR", 2},   {"VATDTL", 2},   {"VATPAY", 2},   {"ITCDTL", 2},   {"DLYEXHDR", 2}, {"DLYEXDTL", 2},
                {"MAILSCH", 1},  {"MRWLMAIL", 1}, {"MRWLSMS", 1},  {"MAILLINK", 1}, {"QUERYHDR", 1}, {"QUERYDTL", 1},
                {"INV_DTL", 1},  {"STATION", 1},  {"AREA", 1},     {"REGION", 1},   {"LOCALITY", 1}, {"PAYINFO", 1},
                {"OMUPDDT", 2},  {"EREQUEST", 2}, {"EUPC", 2},     {"EORDER", 2},   {"OMREF", 2},    {"MACADDR", 2},
                {"EPOHDR", 2},   {"EPODTL", 2},   {"PROBMAS", 1},  {"PROBACT", 1},  {"CARDMAS", 1}});
    return l;
}

// The same five tables stand in GETMASTERFILESQX with the same kind; a change of kind here has to
// be weighed there too.
rt::Array GETCOMMANFILES(rt::Array l) {
    add_all(l, {{"CUSTOMER", 1}, {"CUDLTBL", 1}, {"SUPPLIER", 1}, {"IMCSVHDR", 1}, {"IMCSVDTL", 1}});
    return l;
}

rt::Array GETMASTERFILESQX(rt::Array l) {
    add_kind(l, {"CATMST", "C_PDMST", "C_PDDTL", "PRODREL", "C_DOCTOR", "SUPPLIER", "CUSTOMER", "CUDLTBL", "C_PATMST",
                 "C_CATHDR", "C_CATDTL", "GENMAST", "SHDMAS", "BRAND", "UPC", "C_DISMST", "C_SCHMST"},
             1);
    // The constants table is listed for the one edition whose PACKAGE setting is exactly "QX".
    if (edition() == "QX") add(l, "WQXCONST", 1);
    add_kind(l, {"KNPARAM",  "ACCOUNT",  "ACADDRES", "SCHEDULE", "VNTYPE",   "BKTYPE",   "BKDETAIL", "STDPART",
                 "C_LOC",    "C_UNIT",   "C_SPMAS",  "PANMST",   "CLDTL",    "STATION",  "AREA",     "REGION",
                 "LOCALITY", "VERINFO",  "REPMAST",  "REPDTL",   "REPFILES", "REPPARAM", "REPNOTE",  "QRYMAST",
                 "QRYDTL",   "QRYFILES", "QRYPARAM", "QRYNOTE",  "NAMEEXT",  "NAME",     "PLACE",    "PROF",
                 "LETHDR",   "LETDTL",   "LETMAST",  "COLLINK",  "FORMAT",   "FBTMAST",  "FBTAC",    "CASHREG",
                 "CASHDTLC", "C_PATCAT", "C_PATREM", "CHQISSUE", "ACSUM",    "TXSUM",    "ACCMAST",  "SCHMAST",
                 "TAXMAST",  "LOCDIR",   "C_COUNT",  "CCASHDTL", "VATPAY",   "ITCDTL",   "DLYEXHDR", "DLYEXDTL",
                 "MAILSCH",  "MRWLMAIL", "DLYEXHDR", "MRWLSMS",  "MAILLINK", "IMCSVHDR", "IMCSVDTL", "QUERYHDR",
                 "QUERYDTL"},
             1);
    return l;
}

// Each table here is made empty. VATPAY also stands in GETMASTERFILESQX as copied whole:
// transferred after that list, this one leaves it empty; transferred before it, the table arrives
// filled.
rt::Array GETDATAFILESQX(rt::Array l) {
    add_kind(l, {"C_SRTSTK", "C_SIHDR", "C_NCHDR", "C_NCDTL",  "C_PERHDR", "PERDTL",  "C_ADJHDR", "C_SRHDR", "C_NOTE",
                 "c_PIHDR",  "C_PKHDR", "C_PKDTL", "C_STOCK",  "C_STOCK1", "C_CNHDR", "C_CNDTL",  "C_FHHDR", "C_FDDTL",
                 "C_RCHDR",  "C_RCDTL", "VATSUM",  "GRLEDGER", "LINK",     "VHEADER", "IHEADER",  "IDETAIL", "EXPDMST",
                 "EXSTOCK",  "EXPIHDR", "REODATA", "C_SVHDR",  "C_SVDTL1", "C_SVDTL2", "C_TXVAT", "C_OPSTK", "BLEDGER",
                 "GLPART",   "PDCHDR",  "PDCDTL",  "GLHDR",    "GLDTL",    "VATHDR",  "VATDTL",   "INTCRDR", "PIHDRLP",
                 "STOCKLP",  "CNDTLLP", "LPEXPO",  "P1",       "R1",       "TDSDTL",  "TFRMHDR",  "TRNLOG",  "DOCEXPO",
                 "PRODCONV", "VATPAY",  "INV_DTL", "GLLINK",   "DXIHDR",   "DXIDTL",  "DEPHDR",   "DEPDTL",  "LOGDTL",
                 "LOGHIS",   "GLBMSG"},
             2);
    return l;
}

// The prefix goes in front of a name as it is passed, without trimming, so it has to come without
// trailing blanks. With "P1", PRODUCT becomes "P1PRODUCT" while FORMAT stays "FORMAT".
rt::Array GETDATAFILESKN(const Value& prefix, const Value& no_constants) {
    // Names that carry no principal's prefix. A new shared table has to be entered here as well as
    // in a put call, spelled the same, or it would be looked for under the prefix.
    static const std::set<std::string> unprefixed{
        "FORMAT",   "GENMAST",  "SHDMAS",   "BRAND",    "UPC",      "C_UNIT",   "DOCEXPO",  "GLHDR",    "GLDTL",
        "VATHDR",   "VATDTL",   "TDSDTL",   "TFRMHDR",  "INTCRDR",  "SSALEDTL", "CHQISSUE", "CATMST",   "GLLINK",
        "SMTHDR",   "SMTDTL",   "DXIHDR",   "DXIDTL",   "KNPARAM",  "DEPHDR",   "DEPDTL",   "CMEXPORT", "SIEXPORT",
        "S2EXPORT", "TOEXPORT", "STEXPORT", "CHEXPORT", "CDEXPORT", "PDEXPORT", "BHEXPORT", "EXBHEXPO", "CUEXPORT",
        "CH2EXPORT", "CD2EXPORT", "PEXPORT", "TIEXPORT", "SUEXPORT"};
    const std::string p = rt::string_or_empty(prefix);
    rt::Array l;
    auto put = [&](std::initializer_list<Row> rows) {
        for (const Row& r : rows) add(l, (unprefixed.count(r.name) ? std::string() : p) + r.name, r.kind);
    };
    if (!on(no_constants)) put({{"WUCONST", 1}});
    put({{"PRODUCT", 1}, {"PRODDTL", 1}, {"FORMAT", 1}, {"ATTRIBS", 1}, {"ATLIST", 1},  {"GENMAST", 1},
         {"SHDMAS", 1},  {"BRAND", 1},   {"UPC", 1},    {"C_UNIT", 1},  {"STPART", 1},  {"FREE", 2},
         {"GROUP", 1},   {"MSGROUP", 1}, {"BATCH", 1},  {"EXBATCH", 1}, {"TAXTYPE", 1}, {"DISCMAS", 1},
         {"DISCSUP", 1}, {"SCHMAS", 1},  {"MSR", 1},    {"DM", 1},      {"MS", 1},      {"MP", 1}});
    // The transactions: a later step of the closing fills them in the first
    // edition; the second edition starts them empty.
    const int tk = edition() == "QX" ? 2 : 0;
    // With kind 0 transfer_files passes these rows by, yet they stay in the list, so a check that
    // walks the list still covers them.
    put({{"SIHDR", tk},  {"SI2HDR", tk},  {"CMHDR", tk},   {"TOHDR", tk},   {"PIHDR", tk},   {"TIHDR", tk},
         {"STOCK", tk},  {"ADJHDR", tk},  {"CRDRHDR", tk}, {"CRDRDTL", tk}, {"CR2HDR", tk},  {"CR2DTL", tk},
         {"FRFMHDR", tk}, {"FRFMDTL", tk}, {"CHLNHDR", tk}, {"CHLNDTL", tk}, {"PKHDR", tk},   {"PACKING", tk}});
    put({{"VINVHDR", 2}, {"PORDER", 1},  {"POHDR", 1},   {"TGOOD", 2},   {"POSTDUE", 2}, {"NOTE", 2},
         {"SVHDR", 2},   {"SVDTL1", 2},  {"SVDTL2", 2},  {"USER", 1},    {"URMENU", 1},  {"URFILE", 1},
         {"PDLINK", 1},  {"DOCEXPO", 2}, {"ITEMRT", 1},  {"GLHDR", 2},   {"GLDTL", 2},   {"VATHDR", 2},
         {"VATDTL", 2},  {"TDSDTL", 2},  {"TFRMHDR", 2}, {"INTCRDR", 1}, {"SSALEDTL", 2}});
    // These two tables belong to the list only while the CNFFLAG setting is on.
    if (core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG())) put({{"PRODMAS", 1}, {"LOG", 2}});
    put({{"CURATES", 1}, {"HISTORY", 1},  {"CSVMSG", 2},  {"CHQISSUE", 1}, {"SPOSDTL", 2}, {"STTFHDR", 2},
         {"STTFDTL", 2}, {"STKLOC", 1},   {"STHIST", 2},  {"CATMST", 1},   {"LOCKDTL", 1}, {"GLLINK", 2},
         {"SMTHDR", 2},  {"SMTDTL", 2},   {"DXIHDR", 2},  {"DXIDTL", 2},   {"KNPARAM", 1}, {"MSGINFO", 1},
         {"DEPHDR", 2},  {"DEPDTL", 2}});
    put({{"CMEXPORT", 2}, {"SIEXPORT", 2}, {"S2EXPORT", 2},  {"TOEXPORT", 2},  {"STEXPORT", 2}, {"CHEXPORT", 2},
         {"CDEXPORT", 2}, {"PDEXPORT", 2}, {"BHEXPORT", 2},  {"EXBHEXPO", 2},  {"CUEXPORT", 2}, {"CH2EXPORT", 2},
         {"CD2EXPORT", 2}, {"PEXPORT", 2}, {"TIEXPORT", 2},  {"SUEXPORT", 2}});
    put({{"SALESTK", 1}, {"PDOPBAL", 1}, {"GSRVFRQ", 1}, {"ILOG", 1}});
    return l;
}

// Rows come in a fixed order: the settings' formats, the users' choices, the first pass's files,
// the query memos, then the XML files.
rt::Array GETOTHERFILESKN(const Value& first_pass, const Value& prefix, const Value& old_folder) {
    rt::Array l;
    using S = names::KNCONSTCLASS::Msg;
    for (const rt::Symbol& s :
         {S::CINVPLNFMT(), S::CINVPPRFMT(), S::SINVPLNFMT(), S::SINVPPRFMT(), S::TINVPLNFMT(), S::TINVPPRFMT(),
          S::TOPLNFMT(),   S::TOPPRFMT(),   S::CNPLNFMT(),   S::CNPPRFMT(),   S::PKPLNFMT(),   S::PKPPRFMT(),
          S::PRPLNFMT(),   S::PRPPRFMT(),   S::FFORDFMT(),   S::FFSCHFMT(),   S::PURCFMT(),    S::TINFMT(),
          S::CHQPLNFMT(),  S::CHQPPRFMT(),  S::LOCPLNFMT(),  S::LOCPPRFMT(),  S::SORDPLNFMT(), S::SORDPPRFMT()}) {
        // A format left blank in the settings falls out here, because plain_file_name refuses an
        // empty name.
        const std::string name = rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, s, Value(""))));
        if (plain_file_name(name)) add(l, name, 3);
    }
    // Trimmed because the prefix is joined straight to the set names: blanks left in "P1  " would
    // make a key that no longer matches the saved one.
    add_users_choices(l, rt::alltrim(rt::string_or_empty(prefix)));
    const std::string old = rt::string_or_empty(old_folder);
    // These files are not tied to one principal, so a caller going through several principals
    // lists them once.
    if (on(first_pass)) {
        using F = core::CompanyFiles;
        add_files(l,
                  {F::COVHDR_DBF, F::COVDTL_DBF, F::COVFTR_DBF, F::BANKHDR_DBF, F::BANKDTL_DBF, F::BANKFTR_DBF,
                   F::WPRNTYPE_DBF},
                  3);
        add_matching(l, old, "*.REP", 3);
        // The address book's files, as the main window's command gives them.
        const Value main = GOMAINWINDOW;
        // The window is asked whether it has the method before the message is sent; one that lacks
        // it, or no window at all, leads to the built-in list instead.
        Value pa =
            main.is_object() && rt::is_method(*main.object_value(), ::names::admin_closing::msg::PACLOSINGFILELIST())
                ? rt::send(main, ::names::admin_closing::msg::PACLOSINGFILELIST(), {Value()})
                : Value(tables::address_book_closing_list());
        // The rows go in unchanged, so they need the same five places as those made by add.
        if (pa.is_array())
            for (const Value& r : pa.array_value()) l.add(r);
    }
    const core::CompanyFile query_memos = core::CompanyFile::fpt(::names::tables_common::cls::QUERYDTL());
    // A row for a table copies its .DBF alone. The memo file of QUERYDTL therefore needs a row of
    // its own, added when the file exists in the default folder.
    if (os::is_file(DEFAULTDIR(query_memos))) add_files(l, {query_memos}, 3);
    add_matching(l, old, "*.xml", 3);
    return l;
}

bool CHKDEFCONST(const Value& code) {
    std::string c = rt::alltrim(rt::string_or_empty(code));
    // A blank or missing code stands for principal "1".
    if (c.empty()) c = "1";
    // Without the table, or when it cannot be opened, there are no rows to count and the answer is
    // TRUE.
    if (!os::is_file(DEFAULTDIR(core::CompanyFile::dbf(::names::settings::cls::KNPARAM())))) return true;
    rt::Ref<DBFSERVER> params = tables::table_by_name(::names::settings::cls::KNPARAM());
    if (!params || !params->used()) return true;
    int count = 0;
    if (params->lib_setorder(names::KNPARAM::Tag::PP_FP())) {
        // The seek may stop on a later key when the code is absent; the comparison in the loop
        // then ends the count at 0. It also ends the count at the first row of another principal,
        // which relies on the order keeping one code's rows together.
        params->seek(Value(c), true);
        for (; !params->eof() && rt::rtrim(rt::string_or_empty(params->get(names::KNPARAM::Fld::PPCODE()))) == c;
             params->skip(1))
            ++count;
    }
    params->CLOSE();
    // No row or one row gives TRUE, two or more give FALSE. If the order could not be set, the
    // count stays 0 and the answer is TRUE.
    return count < 2;
}

namespace closing {

std::string transfer_files(const rt::Array& list, const std::string& old_folder, const std::string& new_folder,
                           std::vector<std::string>* notices) {
    // The tables not made, one notice for the old folder however many lists
    // are copied from it.
    const std::string head = "Not in " + os::slash_ended(old_folder) + ", so not made empty in the new year:";
    std::string not_made;
    // Only the last notice is looked at. If it ends in ": GLHDR.DBF, GLDTL.DBF", the part after
    // the head is taken back with a comma added, so the names found now follow on in the same "
    // NAME," form.
    if (notices && !notices->empty() && notices->back().rfind(head, 0) == 0) {
        not_made = notices->back().substr(head.size()) + ",";
        notices->pop_back();
    }
    for (const Value& v : list) {
        rt::Array row = v.array_value();
        const int kind = static_cast<int>(row.get(5).as_int());
        // Kind 0 is for checking and copies nothing; a number outside 1 to 3 is passed by in the
        // same way.
        if (kind < 1 || kind > 3) continue;
        std::string name = rt::alltrim(rt::string_or_empty(row.get(1)));
        if (name.empty()) continue;
        // "SIHDR" becomes "SIHDR.DBF", while "INVU1.FMT" keeps its own extension.
        if (name.find('.') == std::string::npos) name += ".DBF";
        const std::string from = os::join_path(old_folder, name), to = os::join_path(new_folder, name);
        if (kind == 2) {
            // An empty table is made from the old one's structure: without
            // the old one there is nothing to make it from.
            if (!os::is_file(from)) {
                // The blank before and the comma after keep whole names apart: without the blank,
                // "LOG.DBF," would be found inside "P1LOG.DBF," and left out of the notice.
                if (not_made.find(" " + name + ",") == std::string::npos) not_made += " " + name + ",";
                continue;
            }
            try {
                auto source = dbf::Table::open(os::resolve(from), true, true);
                std::vector<dbf::FieldDef> fields;
                // Only the field definitions are taken from the old table; its rows are not read.
                for (const dbf::Field& f : source->fields())
                    fields.push_back({f.name, f.type, static_cast<int>(f.len), f.dec});
                source->close();
                dbf::Table::create(os::resolve(to), fields);
            } catch (const rt::Error& e) {
                return "The structure of " + name + " could not be copied into the new year: " + e.text();
            }
            continue;
        }
        // Kinds 1 and 3 are handled alike from here on: an absent source is no error, but a source
        // that is there and fails to copy ends the transfer with its message.
        if (!os::is_file(from)) continue;
        os::Status s = os::copy_file(from, to);
        if (!s.ok()) return name + " could not be copied into the new year (error " + std::to_string(s.code) + ")";
    }
    // Without a notices list the missing tables go unreported. The last comma is cut off before
    // the names are joined to the head.
    if (!not_made.empty() && notices) {
        not_made.pop_back();
        notices->push_back(head + not_made);
    }
    return "";
}

}  // namespace closing
