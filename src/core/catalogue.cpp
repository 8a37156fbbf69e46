// The data-file catalogue: every table class of both editions that the file
// maintenance handles, with the principal prefix of its files, in the order
// in which a maintenance run handles them.
#include <string_view>

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/filesystem.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/names.setting.h"

namespace {

using rt::Value;

// A run of rows: the class names and whether they carry the prefix.
struct Run {
    // True gives the run's rows the prefix handed to append(); false gives them an empty text.
    bool prefixed;
    // An initializer_list does not own its elements. The tables below stand at namespace scope, so
    // the arrays behind their lists last as long as the program.
    std::initializer_list<const char*> names;
};

constexpr bool P = true;   // kept once per principal
constexpr bool E = false;  // kept once per company

const Run kAccounts[] = {
    {E, {"VNTYPE",   "BKTYPE",   "BKDETAIL", "SCHEDULE", "ACCOUNT",  "VHEADER",  "GRLEDGER", "GLPART",
         "STDPART",  "VATSUM",   "IHEADER",  "IDETAIL",  "LINK",     "BLEDGER",  "ACADDRES", "STATION",
         "AREA",     "REGION",   "LOCALITY", "PDCHDR",   "PDCDTL",   "GLHDR",    "GLDTL",    "VATHDR",
         "VATDTL",   "FBTMAST",  "FBTAC",    "INTCRDR",  "CLDTL",    "CHQISSUE", "TDSDTL",   "TFRMHDR",
         "VATPAY",   "ITCDTL",   "DLYEXHDR", "DLYEXDTL", "MAILSCH",  "MRWLMAIL", "MRWLSMS",  "MAILLINK",
         "INV_DTL",  "GLLINK",   "DXIHDR",   "DXIDTL",   "DEPHDR",   "DEPDTL",   "QUERYHDR", "QUERYDTL",
         "PAYINFO",  "OMUPDDT",  "EORDER",   "EREQUEST", "OMREF",    "MACADDR",  "EPOHDR",   "EPODTL",
         "EUPC",     "PROBMAS",  "PROBACT",  "CARDMAS"}},
};

// The user tables are not kept per principal: their files never carry a
// prefix, so no row of this list does.
const Run kSystem[] = {
    {E, {"USER", "URMENU", "URFILE", "VERINFO", "COMPANY", "TRNLOG", "LOGDTL", "LOGHIS", "GLBMSG"}},
};

// Runs with and without the prefix alternate because append() keeps the order written here;
// gathering them into two runs would move rows in the catalogue. Of the 115 names, 61 carry the
// prefix.
const Run kFirstEdition[] = {
    {P, {"PRODUCT", "BATCH",   "FREE",    "PRODDTL", "GROUP",   "MSGROUP", "EXBATCH", "SCHMAS",  "MSR",
         "DM",      "MS",      "MP",      "POSTDUE", "SIHDR",   "SI2HDR",  "TOHDR",   "CMHDR",   "NOTE",
         "FRFMHDR", "FRFMDTL", "SVHDR",   "SVDTL1",  "SVDTL2",  "CHLNHDR", "CHLNDTL", "CRDRHDR", "CRDRDTL",
         "CR2HDR",  "CR2DTL",  "ADJHDR",  "PIHDR",   "TIHDR",   "DISCMAS", "DISCSUP", "TAXTYPE", "PKHDR",
         "STOCK",   "STHIST",  "PACKING", "POHDR",   "PORDER",  "TGOOD",   "ITEMRT",  "STPART",  "ATLIST",
         "ATTRIBS", "CURATES"}},
    {E, {"PCOMPANY", "CUSTOMER", "CUDLTBL", "SUPPLIER", "PURMAS", "BANKLET", "SPMAS", "RCHDR", "RCDTL1", "RCDTL2",
         "REPOHDR", "REPODTL", "SHORTSTK", "BANKMAS", "TRANMAS"}},
    {P, {"PDLINK"}},
    {E, {"DOCEXPO", "FORMAT"}},
    {P, {"VINVHDR"}},
    {E, {"FORMHDR", "FORMDTL", "TCSINFO", "CASHREG", "CASHDTL"}},
    {P, {"HISTORY", "CSVMSG", "SPOSDTL"}},
    {E, {"LOCATION"}},
    {P, {"STTFHDR", "STTFDTL", "STKLOC"}},
    {E, {"CATMST", "C_FDDTL", "REMIND", "SMTHDR", "SMTDTL", "KNPARAM"}},
    {P, {"MSGINFO"}},
    {E, {"SERIES", "IMCSVHDR", "IMCSVDTL"}},
    {P, {"LOCKDTL"}},
    {E, {"SSALEDTL", "CMEXPORT", "SIEXPORT", "S2EXPORT", "TOEXPORT", "STEXPORT", "CHEXPORT", "CDEXPORT",
         "PDEXPORT", "BHEXPORT", "CUEXPORT", "EXBHEXPO", "CH2EXPORT", "CD2EXPORT", "PEXPORT", "TIEXPORT", "SUEXPORT",
         "BRAND", "UPC", "GENMAST", "SHDMAS", "C_UNIT"}},
    {P, {"SALESTK", "PDOPBAL", "GSRVFRQ", "ILOG"}},
};

// Added only when the caller asks for the extra rows. FILELIST does not, so the whole catalogue
// lacks these two.
const Run kFirstEditionExtra[] = {
    {P, {"PRODMAS", "LOG"}},
};

const Run kDesigners[] = {
    {E, {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE", "QRYMAST", "QRYDTL", "QRYFILES", "QRYPARAM",
         "QRYNOTE"}},
};

const Run kMailing[] = {
    {E, {"NAMEEXT", "NAME", "PLACE", "PROF", "LETHDR", "LETDTL", "LETMAST"}},
};

// FORMAT and KNPARAM stand in the first edition's list as well, and nothing removes repeats, so
// the whole catalogue holds each of them twice, with an empty prefix both times.
const Run kSecondEdition[] = {
    {E, {"C_PDMST",  "EXPDMST",  "PRODREL", "C_PDDTL",  "C_DOCTOR", "C_PATMST", "C_CATHDR", "C_CATDTL",
         "C_SIHDR",  "C_SRHDR",  "C_NOTE",  "C_PIHDR",  "EXPIHDR",  "C_CNHDR",  "C_CNDTL",  "C_STOCK",
         "EXSTOCK",  "C_STOCK1", "C_SCHMST", "C_DISMST", "C_RCHDR", "C_RCDTL",  "C_LOC",    "C_SRTSTK",
         "C_ADJHDR", "C_PKHDR",  "C_PKDTL", "C_FHHDR",  "C_SVHDR",  "C_SVDTL1", "C_SVDTL2", "C_SPMAS",
         "REODATA",  "C_PERHDR", "PERDTL",  "C_OPSTK",  "C_TXVAT",  "COLLINK",  "PRODCONV", "C_NCHDR",
         "C_NCDTL",  "PANMST",   "FORMAT",  "CASHDTLC", "C_PATREM", "C_PATCAT", "C_COUNT",  "LPEXPO",
         "PIHDRLP",  "STOCKLP",  "CNDTLLP", "CCASHDTL", "KNPARAM",  "ACSUM",    "TXSUM",    "LOCDIR",
         "ACCMAST",  "SCHMAST",  "TAXMAST", "P1",       "R1"}},
};

// Adds one row {name, prefix} for each name, at the end of the list. With prefix "2", PRODUCT
// gives {"PRODUCT", "2"} and CUSTOMER gives {"CUSTOMER", ""}. N is deduced from the table, so a
// run can be added without keeping a count.
template <size_t N>
void append(rt::Array& list, const Run (&runs)[N], const Value& prefix) {
    for (const Run& run : runs)
        for (const char* name : run.names)
            list.add(Value(rt::Array{Value(name), run.prefixed ? prefix : Value("")}));
}

// An array given by the caller is the one that grows, since rt::Array shares its rows between
// copies. Anything else, such as an omitted argument, starts a new empty list.
rt::Array list_arg(const Value& v) { return v.is_array() ? v.array_value() : rt::Array(); }

// A value that is not text counts as blank too, so an omitted code leads to the current principal.
bool blank(const Value& v) { return !v.is_string() || rt::alltrim(v.string_value()).empty(); }

}  // namespace

namespace core {

// Turns a principal's code into the prefix of its files. With several principals kept, "3" gives
// "3", a blank code gives the current principal's, and "1", the main one, gives an empty text.
Value principal_prefix(const Value& code) {
    // With a single principal no file has a prefix, so even a code passed by the caller is dropped
    // here.
    if (!flag(GOSYSCONST, ::names::util::setting::MULTIPCOMP())) return Value("");
    Value p = code;
    if (blank(p)) {
        Value current = setting(GOKNCONST, names::DBFSERVER::Msg::PCOMP(), Value(""));
        // The current code is trimmed because it goes into the prefix: " 2 " in the settings gives
        // "2". When it is not text the prefix is empty.
        p = Value(current.is_string() ? rt::alltrim(current.string_value()) : std::string());
    }
    // Trimming here serves the comparison alone; a code from the caller is returned with the
    // spaces it came with.
    if (!p.is_string() || rt::alltrim(p.string_value()) == "1") return Value("");
    return p;
}

}  // namespace core

// The first edition's lists come first, with accounts and mailing lists but without the extra
// rows, and the second edition's rows follow in the same array.
Value TBFILESYSTEM::FILELIST(const Value& pcomp, const Value& list) {
    Value l = FILELISTOFKESTRUNE(pcomp, list, Value(true), Value(false), Value(true));
    return FILELISTOFBRASK(pcomp, l, Value(true));
}

// Builds the list in a fixed order: accounts with the system tables, the first edition, its extra
// rows, the designers' tables, the mailing lists. The tests check rows by position, so a block
// moved here shifts the ones after it.
Value TBFILESYSTEM::FILELISTOFKESTRUNE(const Value& pcomp, const Value& list, const Value& accounts,
                                       const Value& extra, const Value& mailing) {
    // The methods called below append to this same array through Value(l), which is why their
    // return values can be ignored.
    rt::Array l = list_arg(list);
    Value p = core::principal_prefix(pcomp);
    // Only a logical value overrides the default. Left out, accounts and mailing are on and extra
    // is off.
    auto on = [](const Value& v, bool dflt) { return v.is_logical() ? v.logical_value() : dflt; };
    if (on(accounts, true)) FILELISTOFACCOUNT(p, Value(l), Value(), Value());
    append(l, kFirstEdition, p);
    if (on(extra, false)) append(l, kFirstEditionExtra, p);
    FILELISTOFUTILITY(p, Value(l));
    if (on(mailing, true)) FILELISTOFPA(Value(l), p, Value(false));
    return Value(l);
}

// The code is not used: the second edition's rows have no prefix, whichever principal is asked
// for.
Value TBFILESYSTEM::FILELISTOFBRASK(const Value&, const Value& list, const Value&) {
    rt::Array l = list_arg(list);
    append(l, kSecondEdition, Value(""));
    return Value(l);
}

Value TBFILESYSTEM::FILELISTOFACCOUNT(const Value& pcomp, const Value& list, const Value&, const Value&) {
    rt::Array l = list_arg(list);
    append(l, kAccounts, Value(""));
    // The system tables come only through the accounts list, so a caller who switches accounts off
    // in FILELISTOFKESTRUNE loses these nine rows as well as the sixty.
    FILELISTOFWINSYSTEM(pcomp, Value(l));
    return Value(l);
}

Value TBFILESYSTEM::FILELISTOFWINSYSTEM(const Value&, const Value& list) {
    rt::Array l = list_arg(list);
    append(l, kSystem, Value(""));
    return Value(l);
}

Value TBFILESYSTEM::FILELISTOFUTILITY(const Value&, const Value& list) {
    rt::Array l = list_arg(list);
    append(l, kDesigners, Value(""));
    return Value(l);
}

// Takes the list first and the code second, the reverse of its sister methods; both are plain
// Values, so a swapped call would still compile.
Value TBFILESYSTEM::FILELISTOFPA(const Value& list, const Value&, const Value&) {
    rt::Array l = list_arg(list);
    append(l, kMailing, Value(""));
    return Value(l);
}
