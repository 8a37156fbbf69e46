/*
 * Declares the ledger tables and implements their row logic: amounts, narrations, links between
 * lines, and the conversion of older company data. A ledger line is known by series, number and
 * line number (3, 6 and 2 characters), and narrations and links find their line by the same key.
 * Ledger and voucher header rows each hold a narration table object, opened on first use and
 * closed with them, which stores texts as numbered 40-character pieces. Open amounts are the
 * line's amount plus its two link totals, either as stored or worked out again for a date. Many
 * methods read the current row and some walks depend on the order the caller has set, so record
 * position and index order are part of the contract. The POSTCHANGE methods run after a structure
 * change and bring two-character series to three.
 */
#include "tables/accounts/ledger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/filesystem.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/drilldown.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/names.file.h"
#include "tables/accounts/names.msg.h"
#include "tables/accounts/series.h"
#include "tables/accounts/vouchers.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/oldfile.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace GRLEDGER_decl {

// GLVTSERIES, GLVHNO and GLISNO together give an 11-character key (3 + 6 + 2). The narration and
// link tables repeat these widths, and the seeks join the texts without trimming, so a width
// changed here has to change there too.
constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", &fsc::CHARACTER3, "Series"},
    {"GLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GLISNO", &fsc::CHARACTER2, "IsNo"},
    {"GLDATE", &dbfsc::DATEFS, "Date"},
    {"GLACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"GLAMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"GLREFVNO", &fsc::CHARACTER12, "Ref. Voucher No."},
    {"GLLINK", &fsc::NUMERIC13_2, "Link"},
    {"GLLINKED", &fsc::NUMERIC13_2, "Linked"},
    {"GLDUEDATE", &dbfsc::DATEFS, "Date"},
    {"GLEXPORTED", &fsc::CHARACTER1, "Exported"},
    {"GLPRTOLD", &fsc::CHARACTER1, "Part Old"},
};
// DTOS writes a date as yyyymmdd, so text order is date order. GL_AC therefore lists an account's
// lines by date, which lets the balance walks stop at the first line past their end date. GL_SR
// finds a single line by its key.
constexpr core::TagDecl kTags[] = {
    {"GL_SR", "GLVTSERIES+GLVHNO+GLISNO", "", core::kKeyBlock},
    {"GL_AC", "GLACISNO+DTOS(GLDATE)", "", core::kKeyBlock},
    {"GL_DT", "GLVTSERIES+DTOS(GLDATE)+GLVHNO", "", core::kKeyBlock},
    {"GL_DV", "DTOS(GLDATE)+GLVTSERIES+GLVHNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GRLEDGER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GRLEDGER_decl

namespace GLPART_decl {

// GPPART holds one piece of a text, and its 40 characters are the cutting length used by
// append_pieces and PUTPART. A blank GPISNO marks a text that belongs to the whole voucher and not
// to one line.
constexpr core::FieldDecl kFields[] = {
    {"GPVTSERIES", &fsc::CHARACTER3, "Series"}, {"GPVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GPISNO", &fsc::CHARACTER2, "Isno"},           {"GPSEQNO", &fsc::CHARACTER3, "Sequence No"},
    {"GPPART", &fsc::CHARACTER40, "Part"},
};
// The sequence number ends the key, so a seek on series, number and line number followed by skips
// delivers the pieces in reading order. Zero filling makes "002" sort before "010".
constexpr core::TagDecl kTags[] = {{"GP_SR", "GPVTSERIES+GPVHNO+GPISNO+GPSEQNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"GLPART.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLPART_decl

namespace VHEADER_decl {

// The reference number is 10 characters wide here and 12 in the ledger line.
constexpr core::FieldDecl kFields[] = {
    {"VHDATE", &dbfsc::DATEFS, "Date"},
    {"VHVTSERIES", &fsc::CHARACTER3, "Series"},
    {"VHNO", &fsc::CHARACTER6, "Voucher No"},
    {"VHACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"VHAMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"VHREFVNO", &fsc::CHARACTER10, "Ref. Voucher No"},
    {"VHREFDATE", &dbfsc::DATEFS, "Ref. Date"},
    {"VHPRTOLD", "VHPRTOld", &fsc::CHARACTER1, "Prt Old"},
};
constexpr core::TagDecl kTags[] = {
    {"VH_SR", "VHVTSERIES+VHNO", "", core::kKeyBlock},
    {"VH_DT", "DTOS(VHDATE)+VHVTSERIES+VHNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VHEADER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VHEADER_decl

namespace VNTYPE_decl {

constexpr core::FieldDecl kFields[] = {
    {"VTSERIES", &fsc::CHARACTER3, "Series"},
    {"VTNAME", &fsc::CHARACTER20, "Name"},
    {"VTSTDPART", &fsc::CHARACTER80, "Std Part"},
    {"VTSTDEPART", &fsc::CHARACTER80, "Std EPart"},
    {"VTACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"VTACDRCRFL", &fsc::LOGICALFS, "Dr. Cr. Flag"},
    {"VTACEDITFL", &fsc::LOGICALFS, "Edit Flag"},
    {"VTPARTCONT", &fsc::LOGICALFS, "Part Cont"},
    {"VTBKCODE", &fsc::CHARACTER2, "BK Code"},
    {"VTPRNPART", &fsc::LOGICALFS, "Prn Part"},
    {"VTPRNEPART", &fsc::LOGICALFS, "PrnE Part"},
    {"VTCREDITDY", &fsc::NUMERIC3, "Credit Days"},
    {"VTBLOCK", &fsc::CHARACTER255, "Block"},
    {"VTPRNBLOCK", &fsc::CHARACTER255, "Prn Block"},
    {"VTRVPROMPT", &fsc::CHARACTER10, "Rv Prompt"},
    {"VTRVTYPE", &fsc::CHARACTER1, "Rv Type"},
    {"VTRVDEC", &fsc::NUMERIC1, "Rv Dec"},
    {"VTTALLYID", &fsc::CHARACTER4, "Tally Id"},
    {"VTWBLOCK", &fsc::CHARACTER255, "WBlock"},
    {"VTWPRNBLOC", &fsc::CHARACTER255, "WPrnBlock"},
};
// VT_NM is built on the upper-case name, so a look-up by name has to pass upper case. VT_SR is the
// order APPENDRECORD uses to find a series.
constexpr core::TagDecl kTags[] = {
    {"VT_NM", "UPPER(VTNAME)", "", core::kKeyBlock},
    {"VT_SR", "VTSERIES", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VNTYPE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VNTYPE_decl

namespace STDPART_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPVTSERIES", &fsc::CHARACTER3, "Series"},
    {"SPACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"SPPART", &fsc::CHARACTER80, "Part"},
};
constexpr core::TagDecl kTags[] = {
    {"SP_VAP", "SPPART", "", core::kKeyBlock},
    {"SP_SR", "SPVTSERIES+SPACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"STDPART.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STDPART_decl

namespace LINK_decl {

// Each row joins two ledger lines: the LINKGL fields name the line that makes the adjustment, the
// LINKEDGL fields the line it is set against. LINKAMOUNT is signed. A blank LINKEDGLSR means that
// no voucher is on the other side, which LINKEDREFNO shows as an account.
constexpr core::FieldDecl kFields[] = {
    {"LINKGLSR", &fsc::CHARACTER3, "Series"},
    {"LINKGLVN", &fsc::CHARACTER6, "Voucher No"},
    {"LINKGLIS", &fsc::CHARACTER2, "IsNO"},
    {"LINKEDGLSR", &fsc::CHARACTER3, "LSeries"},
    {"LINKEDGLVN", &fsc::CHARACTER6, "LVoucher No"},
    {"LINKEDGLIS", &fsc::CHARACTER2, "LIsNo"},
    {"LINKAMOUNT", &fsc::NUMERIC13_2, "Amount"},
    {"LINKREMARK", &fsc::CHARACTER40, "Remark"},
};
// One order for each direction: LINK_SR gives the links a line has made, LINKD_SR the links made
// against it. The walks end when the key changes, so the order must fit the key that is sought.
constexpr core::TagDecl kTags[] = {
    {"LINK_SR", "LINKGLSR+LINKGLVN+LINKGLIS", "", core::kKeyBlock},
    {"LINKD_SR", "LINKEDGLSR+LINKEDGLVN+LINKEDGLIS", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LINK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LINK_decl

namespace GLLINK_decl {

// GLLINKDATA packs the names of the linked lines into one text, series included. Widening the
// series therefore has to touch this text as well as GLVHSR.
constexpr core::FieldDecl kFields[] = {
    {"GLVHSR", &fsc::CHARACTER3, "Series"},
    {"GLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"GLISNO", &fsc::CHARACTER2, "IsNO"},
    {"GLLINKDATA", &fsc::CHARACTER255, "Linkdata"},
};
constexpr core::TagDecl kTags[] = {{"GL_LKNO", "GLVHSR+GLVHNO+GLISNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"GLLink.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLLINK_decl

// ---- What the classes of this file share ----------------------------------------------------

namespace ledger_tables {

// Equal with trailing blanks ignored.
bool same(std::string_view a, std::string_view b) { return rt::rtrim_view(a) == rt::rtrim_view(b); }

// Whether the object held is a table open now.
bool is_open(const Value& held) {
    // A value that holds no object, or an object that is no table, gives a null pointer and so
    // counts as not open.
    auto* t = held.is_object() ? dynamic_cast<DBSERVER*>(held.object_value()) : nullptr;
    return t && t->used();
}

// A new narration object (GLPART) on the file given (NIL: its own) in the
// order given, with the owner's sharing, read-only mode, driver, principal
// prefix and folder.
Value narration_object(DBFSERVER& owner, const Value& file, const Value& order) {
    GLPART::static_class();
    // A closed owner has no work area to copy from. Sharing is then left unset and read-only is
    // false, while driver, prefix and folder still come from the owner.
    dbf::WorkArea* area = owner.used() ? owner.area() : nullptr;
    return Value(core::create_table(names::tables_accounts::cls::GLPART(),
                                    {.file = file.is_nil() ? std::string() : rt::string_or_name(file),
                                     .shared = area ? std::optional<bool>(area->shared()) : std::nullopt,
                                     .readonly = area && area->readonly(),
                                     .driver = Value(owner.driver_),
                                     .order = order,
                                     .principal = Value(owner.prefix()),
                                     .folder = owner.DBFPATH()}));
}

// Nothing held counts as closed, so callers need not test first.
Value close_held(const Value& held) {
    if (held.is_object()) return rt::send(held, dbf::msg::CLOSE());
    return Value(true);
}

// Creates the narration table when the company folder has none.
void ensure_narration_file(const std::string& caption) {
    // An existing table is left untouched, so the upgrades of the ledger and of the voucher header
    // can both call this, in either order.
    if (core::file_exists(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_accounts::cls::GLPART())))) return;
    // The class has to be registered before rt::create can find it by name.
    TBFILESYSTEM::static_class();
    rt::Array rows{Value(rt::Array{Value("GLPART"), Value("")})};
    rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
    rt::send(*runner, gui::msg::SHOW(), {Value("D"), Value(true), Value(false), Value(caption)});
}

// The running message of the upgrade's progress window, when it has one.
void running_message(const Value& progress, const std::string& text) {
    if (progress.is_object() && rt::is_assign(*progress.object_value(), names::tables_accounts::msg::RUNNINGMSG()))
        rt::assign(progress, names::tables_accounts::msg::RUNNINGMSG(), Value(text));
}

// Appends a text to the narration store in pieces of 40 characters numbered
// "001", "002", ...; a piece whose row cannot be appended is skipped.
void append_pieces(const Value& store, const std::string& series, const std::string& no, const std::string& isno,
                   const std::string& text) {
    // Nothing is written when the store is missing, is of another class or is not open.
    auto* s = store.is_object() ? dynamic_cast<DBFSERVER*>(store.object_value()) : nullptr;
    if (!s || !s->used()) return;
    int k = 1;
    // A text of 95 characters becomes three rows: 40 characters as "001", 40 as "002" and the last
    // 15 as "003". An empty text writes no row.
    for (size_t at = 0; at < text.size(); at += 40, ++k) {
        // The loop step still runs after a refused append, so the following pieces keep their own
        // numbers and a gap shows where the piece was.
        if (!s->APPEND(Value())) continue;
        s->put(names::GLPART::Fld::GPVTSERIES(), Value(series));
        s->put(names::GLPART::Fld::GPVHNO(), Value(no));
        s->put(names::GLPART::Fld::GPISNO(), Value(isno));
        s->put(names::GLPART::Fld::GPSEQNO(), Value(rt::padl(std::to_string(k), 3, '0')));
        s->put(names::GLPART::Fld::GPPART(), Value(text.substr(at, 40)));
        s->COMMITANDUNLOCK();
    }
}

// One pass over every row of the table in natural order.
template <class F>
void each_row(DBFSERVER& s, F f) {
    // Natural order matters because the callbacks rewrite key fields. In an index order a changed
    // key would move the row, and the walk could miss rows or meet one twice.
    s.SETORDER(Value(0), Value());
    s.go_top();
    while (!s.eof()) {
        f();
        s.skip(1);
    }
}

// Opens the table for an upgrade pass, in natural order.
void open_natural(DBFSERVER& s) {
    // The qualified name calls the base OPEN directly, past any override in the table's own class.
    s.DBFSERVER::OPEN({});
    s.SETORDER(Value(0), Value());
}

// The first edition's rule for a series of one row: a transaction series
// repeats its second character ("1C" becomes "1CC"); otherwise a return
// series (with the agent flag also one of the agents' fixed list) gets "A".
// Empty when the series is to stay.
std::string first_edition_series(const std::string& trimmed, const std::string& transactions,
                                 const std::string& returns, bool agent) {
    using namespace tables::series;
    // Transactions are tested first, so a series that stood in both lists would repeat its second
    // character and get no "A".
    if (in_list(trimmed, transactions)) return rt::left(trimmed, 2) + rt::substr(trimmed, 2, 1);
    if (in_list(trimmed, returns) || (agent && in_list(trimmed, kAgentSeries))) return trimmed + "A";
    return std::string();
}

}  // namespace ledger_tables

namespace lg = ledger_tables;

// ---- GRLEDGER ------------------------------------------------------------------------------

double GRLEDGER::amount(rt::Symbol field) { return tables::num(get(field)); }

// The narration table goes first. The answer is that of the ledger's own close, and the outcome
// for the narration table is not passed on.
Value GRLEDGER::CLOSE() {
    lg::close_held(GLNARTBL);
    return DBFSERVER::CLOSE();
}

// A store that is already open is kept, whatever file and order are passed. A true force replaces
// it, which is the way to move to another file. The answer tells whether the store is open
// afterwards.
bool GRLEDGER::GLNARRATIONOPEN(const Value& file, const Value& order, const Value& force) {
    if (rt::is_true(force) || GLNARTBL.is_nil() || !lg::is_open(GLNARTBL))
        GLNARTBL = lg::narration_object(*this, file, order);
    return lg::is_open(GLNARTBL);
}

double GRLEDGER::GLABSAMT() { return std::fabs(amount(::names::GRLEDGER::Fld::GLAMOUNT())); }

// Debits are stored as negative amounts and credits as positive ones. A stored -250 gives 250 here
// and 0 from GLCRAMOUNT, and an amount of zero gives 0 from both.
double GRLEDGER::GLDRAMOUNT() {
    double a = amount(::names::GRLEDGER::Fld::GLAMOUNT());
    return a < 0 ? -a : 0.0;
}

double GRLEDGER::GLCRAMOUNT() {
    double a = amount(::names::GRLEDGER::Fld::GLAMOUNT());
    return a > 0 ? a : 0.0;
}

// Takes in the links this line has made but not those made against it. GLDUEAMT adds both.
double GRLEDGER::GLAMOUNTWITHLINK() {
    return amount(::names::GRLEDGER::Fld::GLAMOUNT()) + amount(::names::GRLEDGER::Fld::GLLINK());
}

// A number passed in is used in place of the row's amount. Below zero, a debit, gives "To"; zero
// and above give "By".
std::string GRLEDGER::GLPREFIX(const Value& a) {
    double n = a.is_number() ? a.number_value() : amount(::names::GRLEDGER::Fld::GLAMOUNT());
    return n < 0 ? "To" : "By";
}

// A line without a due date counts as due on its voucher date.
Value GRLEDGER::GLPRNDUEDATE() {
    Value due = get(::names::GRLEDGER::Fld::GLDUEDATE());
    return due.is_empty() ? get(::names::GRLEDGER::Fld::GLDATE()) : due;
}

std::string GRLEDGER::GLPRNVHNO(const Value& width) {
    // The reference number is preferred, and the voucher's own number stands in only when the
    // reference is blank.
    std::string ref = tables::field_text(*this, ::names::GRLEDGER::Fld::GLREFVNO());
    std::string no = rt::alltrim(ref).empty() ? tables::field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()) : ref;
    int64_t w = width.is_number() ? width.as_int() - 3 : 0;
    return tables::field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()) + "-" + rt::padr(no, w < 0 ? 0 : w);
}

std::string GRLEDGER::GLREFVNOELSEVNO() {
    std::string ref = tables::field_text(*this, ::names::GRLEDGER::Fld::GLREFVNO());
    std::string r = rt::alltrim(ref).empty() ? tables::field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()) : ref;
    std::string series = tables::field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES());
    // A reference of more than 10 characters takes the place of the dash, so both forms come out
    // equally long: 3 + 11 and 3 + 1 + 10 characters. Columns that print this text stay aligned.
    if (rt::rtrim(r).size() > 10) return series + rt::padr(r, 11);
    return series + "-" + rt::padr(r, 10);
}

std::string GRLEDGER::GLVOUCHERNO() {
    return tables::field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()) + "-" +
           tables::field_text(*this, ::names::GRLEDGER::Fld::GLVHNO());
}

std::string GRLEDGER::VOUCHERNUMBER() {
    return tables::field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()) +
           rt::padl(tables::field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()), 6, '0');
}

// The global PRINTVNO setting chooses between the voucher's own number and its reference. The
// texts of the current row are passed in, yet the method called still reads the date and the
// narration from that same row.
std::string GRLEDGER::VOUCHERNUMBERTOPRINT() {
    return voucher_number_to_print(core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTVNO()),
                                   tables::field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()),
                                   tables::field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()),
                                   tables::field_text(*this, ::names::GRLEDGER::Fld::GLREFVNO()));
}

std::string GRLEDGER::voucher_number_to_print(bool own_number, const std::string& series, const std::string& number,
                                              const std::string& ref) {
    // Own number or reference is only the first choice. The block below can replace it for series
    // whose second character is C.
    std::string no = own_number ? number : ref;
    if (series.size() > 1 && series[1] == 'C') {
        const Value date = get(::names::GRLEDGER::Fld::GLDATE());
        // The last six characters of the yyyymmdd text, so 5 March 2024 gives "240305". A value
        // that is no date is treated as day 0.
        const std::string ymd = rt::right(rt::dtos(date.is_date() ? date.date_value() : 0), 6);
        // The narration is looked at when the reference is to be printed, or when the own number
        // is just the voucher date in the form above. Any other own number is printed as it
        // stands, which also saves reading the narration.
        if (!(own_number && no != ymd)) {
            const std::string text = GLNARRATION();
            if (text.rfind("Sales Invoice No. C", 0) == 0 ||
                rt::alltrim(text) == "Sales Invoice Dated " + DTWORDS(date) || text.rfind("Cash Sales", 0) == 0) {
                // The bill's six digits are cut out of the reference, or out of the number when
                // there is no reference. A seventh character that is not blank shows that two
                // characters stand in front: "CC000123" gives "000123" from position 3. A plain
                // "000123" is taken from position 1.
                const std::string o = rt::alltrim(ref).empty() ? rt::padr(no, 11) : rt::alltrim(ref);
                no = o.size() > 6 && o[6] != ' ' ? rt::substr(o, 3, 6) : rt::substr(o, 1, 6);
            }
        }
    }
    // A number of more than six characters is printed without the series, padded to 11.
    if (rt::alltrim(no).size() > 6) return rt::padr(no, 11);
    // The dash appears only between two texts that are both present. If series or number is blank,
    // a blank takes its place and the number stays in its column.
    const bool blank = rt::alltrim(series).empty() || rt::alltrim(no).empty();
    return series + (blank ? " " : "-") + rt::padr(rt::alltrim(no), 6);
}

std::string GRLEDGER::GLDUEAMTCRDR() {
    // Uses the link totals stored in the row, so an amount of -1000 with links of 300 and 200
    // gives -500, which ACTTRANS then formats.
    double open = amount(::names::GRLEDGER::Fld::GLAMOUNT()) + amount(::names::GRLEDGER::Fld::GLLINK()) +
                  amount(::names::GRLEDGER::Fld::GLLINKED());
    return ACTTRANS(Value(open), Value("999999999.99"));
}

// Series of two characters become three, by the rules of the edition; the
// second edition also fills the number after a reference's first character
// with zeros.
void GRLEDGER::widen_series() {
    using namespace tables::series;
    // The edition, the agent flag and the series lists are read once, before the pass, and hold
    // for every row.
    const bool second = tables::second_edition_running(), agent = agent_flag();
    const std::string transactions = transaction_list(), returns = return_list();
    lg::open_natural(*this);
    lg::each_row(*this, [&] {
        const std::string series = rt::alltrim(tables::field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()));
        if (second) {
            if (in_list(series, transactions)) {
                const std::string no = tables::field_text(*this, ::names::GRLEDGER::Fld::GLVHNO());
                // A number that starts with a capital gives that letter to the series. Series "1C"
                // with number "A12345" becomes series "1CA" with number "012345", so the number
                // keeps its six characters. Numbers without a letter get the series letter "A" and
                // are not changed.
                if (starts_with_capital(no)) {
                    put(::names::GRLEDGER::Fld::GLVTSERIES(), Value(series + no.substr(0, 1)));
                    put(::names::GRLEDGER::Fld::GLVHNO(), Value(rt::padl(rt::substr(no, 2, 5), 6, '0')));
                } else {
                    put(::names::GRLEDGER::Fld::GLVTSERIES(), Value(rt::left(series, 2) + "A"));
                }
            }
            // This applies to every row of the second edition, whether or not its series was
            // widened above. "B123" becomes "B000123".
            const std::string ref = tables::field_text(*this, ::names::GRLEDGER::Fld::GLREFVNO());
            if (!rt::alltrim(ref).empty()) {
                // A rest longer than six characters is kept whole.
                std::string rest = rt::rtrim(ref.substr(1));
                if (rest.size() < 6) rest = rt::padl(rest, 6, '0');
                put(::names::GRLEDGER::Fld::GLREFVNO(), Value(ref.substr(0, 1) + rest));
            }
            return;
        }
        if (in_list(series, transactions)) {
            const std::string widened = rt::left(series, 2) + rt::substr(series, 2, 1);
            put(::names::GRLEDGER::Fld::GLVTSERIES(), Value(widened));
            const std::string ref = rt::alltrim(tables::field_text(*this, ::names::GRLEDGER::Fld::GLREFVNO()));
            // The reference of a C series is rebuilt to name the widened series. With a number of
            // 45 it becomes "CC000045" when the series starts with 1, and "2CC000045" when it
            // starts with 2. GLREFVNO has room for this at 12 characters.
            if (widened.size() > 1 && widened[1] == 'C' && !ref.empty()) {
                const std::string principal = widened[0] == '1' ? std::string() : widened.substr(0, 1);
                put(::names::GRLEDGER::Fld::GLREFVNO(),
                    Value(principal + "CC" + rt::padl(tables::number_text_or_empty(RVAL(Value(ref))), 6, '0')));
            }
            return;
        }
        // Transaction series have returned above, so what is left here is a return series, an
        // agents' series or one that stays as it is.
        const std::string widened = lg::first_edition_series(series, transactions, returns, agent);
        if (!widened.empty()) put(::names::GRLEDGER::Fld::GLVTSERIES(), Value(widened));
    });
    tables::close_self(*this);
}

// Narrations that older files kept in the ledger row move to the narration
// store, unless the store holds the same text for the line or its voucher.
void GRLEDGER::move_narrations(const Value& progress) {
    // The table must exist before GLNARRATIONOPEN can open it.
    lg::ensure_narration_file("Appending GLPART");
    GLNARRATIONOPEN(Value(), Value(), Value());
    // The texts come from the old rows, since the present declaration has no field for them.
    tables::OldFile old(DEFAULTDIR(core::CompanyFiles::GRLEDGER_IMP));
    auto* store = GLNARTBL.is_object() ? dynamic_cast<GLPART*>(GLNARTBL.object_value()) : nullptr;
    while (store && old.next()) {
        const std::string part = old.text(names::tables_accounts::file::OLDLEDGER::GLPART());
        if (rt::alltrim(part).empty()) continue;
        // Old values are padded to the present widths of 3, 6 and 2. The seek joins them without
        // separators, so a short series would shift the number into the wrong place in the key.
        const std::string series = rt::padr(old.text(::names::GRLEDGER::Fld::GLVTSERIES()), 3),
                          no = rt::padr(old.text(::names::GRLEDGER::Fld::GLVHNO()), 6),
                          isno = rt::padr(old.text(::names::GRLEDGER::Fld::GLISNO()), 2);
        lg::running_message(
            progress, old.text(::names::GRLEDGER::Fld::GLVTSERIES()) + old.text(::names::GRLEDGER::Fld::GLVHNO()));
        // The fourth argument lets the voucher's text stand in when the line has none of its own.
        // A line that only repeats the voucher's narration is therefore not stored a second time.
        // The comparison below ignores case and outer blanks.
        const std::string existing =
            store->GETPART(rt::Args{Value(series), Value(no), Value(isno), Value(true), Value()});
        if (existing.empty() || rt::upper(rt::alltrim(existing)) != rt::upper(rt::alltrim(part)))
            lg::append_pieces(GLNARTBL, series, no, isno, part);
    }
    lg::close_held(GLNARTBL);
    old.close();
}

Value GRLEDGER::POSTCHANGE(rt::Args a) {
    // The two steps are independent, and each runs only when the old structure calls for it: a
    // series field two characters wide, or a narration field in the ledger row. A ledger that has
    // neither passes through unchanged. a[1] is the progress window.
    if (tables::old_length(a[0], ::names::GRLEDGER::Fld::GLVTSERIES()) == 2) widen_series();
    if (tables::had_field(a[0], names::tables_accounts::file::OLDLEDGER::GLPART())) move_narrations(a[1]);
    return Value(true);
}

// ---- GRLEDGER: narrations, open amounts, sums, bill lists -------------------------------

namespace GRLEDGER_decl {

using tables::accounts::field_text;
using tables::accounts::same;


// The first character of a voucher number as the walks sort it: above the
// blank an ordinary voucher, the blank an opening bill.
unsigned char first_char(const std::string& no) { return no.empty() ? ' ' : static_cast<unsigned char>(no[0]); }

// The received cheque's header key: "Rp " and the entry number in six digits.
std::string received_cheque_key(const Value& entry) { return "Rp " + tables::accounts::zero_padded(entry, 6); }

}  // namespace GRLEDGER_decl

// Reads the discount hidden in a narration behind the character 0x1A. Only the 25 characters after
// the mark are searched for a colon, and the ten after it are read as the figure. With
// "Disc:12.50" behind the mark the result is 12.5. Without a colon the first ten characters are
// read, and without the mark the result is 0.
double GETDISCAMT(std::string_view narration) {
    const size_t mark = narration.find('\x1A');
    if (mark == std::string_view::npos) return 0;
    const std::string_view hidden = narration.substr(mark + 1, 25);
    const size_t colon = hidden.find(':');
    const std::string_view figures =
        colon == std::string_view::npos ? hidden.substr(0, 10) : hidden.substr(colon + 1, 10);
    return tables::accounts::round2(rt::val(figures).number_value());
}

// Opens the store on first use, so reports that show no narrations never open it. Whatever is held
// must be a GLPART: the callers get a reference, and anything else raises an argument error here
// instead of failing later.
GLPART& GRLEDGER::narrations() {
    if (GLNARTBL.is_nil()) GLNARRATIONOPEN(Value(), Value(), Value());
    auto* store = GLNARTBL.is_object() ? dynamic_cast<GLPART*>(GLNARTBL.object_value()) : nullptr;
    if (!store) throw rt::Error::arg("GLNARTBL", {GLNARTBL}, "Argument error: object of class GLPART expected");
    return *store;
}

Value GRLEDGER::GLNARRATIONCLOSE() {
    if (lg::is_open(GLNARTBL)) return rt::send(GLNARTBL, dbf::msg::CLOSE());
    return Value(true);
}

std::string GRLEDGER::GETNARRATION(rt::Args a) { return narrations().GETPART(a); }
std::string GRLEDGER::PUTNARRATION(rt::Args a) { return narrations().PUTPART(a); }

// The voucher's own text stands in when the line has none. GLNARRATIONDTL passes false and so
// gives the line's text alone.
std::string GRLEDGER::GLNARRATION() {
    return GETNARRATION({get(::names::GRLEDGER::Fld::GLVTSERIES()), get(::names::GRLEDGER::Fld::GLVHNO()),
                         get(::names::GRLEDGER::Fld::GLISNO()), Value(true)});
}

// Writes under the key of the current row, so series, number and line number must already be in
// place. An empty text removes the stored pieces.
Value GRLEDGER::SET_GLNARRATION(const Value& text) {
    return Value(PUTNARRATION({get(::names::GRLEDGER::Fld::GLVTSERIES()), get(::names::GRLEDGER::Fld::GLVHNO()),
                               get(::names::GRLEDGER::Fld::GLISNO()), text}));
}

// Reads the texts of a voucher in one walk, for callers that go through its lines and would
// otherwise seek once for each line.
VoucherNarrations GRLEDGER::voucher_narrations(const std::string& series, const std::string& number) {
    return narrations().voucher_texts(series, number);
}

std::string GRLEDGER::GLNARRATIONDTL() {
    return GETNARRATION({get(::names::GRLEDGER::Fld::GLVTSERIES()), get(::names::GRLEDGER::Fld::GLVHNO()),
                         get(::names::GRLEDGER::Fld::GLISNO()), Value(false)});
}

// A nil voucher_too counts as true in GLPART::DELETEPART, so the voucher's text can go as well
// once no line of it has a text.
bool GRLEDGER::DELETEPART(const Value& voucher_too) {
    return narrations().DELETEPART({get(::names::GRLEDGER::Fld::GLVTSERIES()), get(::names::GRLEDGER::Fld::GLVHNO()),
                                    get(::names::GRLEDGER::Fld::GLISNO()), voucher_too});
}

Value GRLEDGER::DELETEWITHPART(const Value& voucher_too) {
    // The narration is found by the key of the current ledger row, so it is removed while the
    // table still stands on that row.
    DELETEPART(voucher_too);
    // The row is deleted under its lock (a shared ledger refuses it otherwise).
    if (!RECLOCK(Value())) return Value(false);
    Value done = library(dbf::msg::DELETE());
    COMMITANDUNLOCK();
    return done;
}

// Without a date the stored totals are used. With a date, the links made against the line are
// counted again as they stood on that day, while the links it made itself are taken as stored.
double GRLEDGER::GLDUEAMT(const Value& date, const Value& links) {
    const double base = amount(::names::GRLEDGER::Fld::GLAMOUNT()) + amount(::names::GRLEDGER::Fld::GLLINK());
    if (date.is_nil()) return base + amount(::names::GRLEDGER::Fld::GLLINKED());
    return base + GLLINKEDAMT(date, links);
}

double GRLEDGER::GLLINKEDAMT(const Value& date, const Value& links_given) {
    using namespace GRLEDGER_decl;
    // The ledger's own record and order are used for the look-ups below. Both are noted here and
    // put back at the end, so a caller can use this method inside its own walk.
    const long here = recno();
    const Value order(indexord());
    const std::string account = rt::padr(field_text(*this, ::names::GRLEDGER::Fld::GLACISNO()), 7);
    const int32_t as_of = rt::date_or_zero(date);

    // Whether the account has lines after the date: one soft seek past its
    // last key, one step back.
    lib_setorder(::names::GRLEDGER::Tag::GL_AC());
    // Adding one to the last character gives a key just past the account's lines: "A000012"
    // becomes "A000013". The soft seek stops at the first line from there on, and one step back is
    // the account's last line. The padding to 7 characters above is what makes position 6 valid.
    std::string after = account;
    if (static_cast<unsigned char>(after[6]) < 255)
        after[6] = static_cast<char>(static_cast<unsigned char>(after[6]) + 1);
    else
        after += '\xFF';
    seek(Value(after), true);
    skip(-1);
    // Lines are in date order within the account, so its last line settles the question. If
    // nothing is dated after the day asked for, no later adjustment can exist and the stored total
    // is already right.
    const bool later_lines = !bof() && same(field_text(*this, ::names::GRLEDGER::Fld::GLACISNO()), account) &&
                             rt::date_or_zero(get(::names::GRLEDGER::Fld::GLDATE())) > as_of;

    tables::accounts::BorrowedTable links(links_given, names::tables_accounts::cls::LINK(),
                                          names::LINK::Tag::LINKD_SR());
    LINK* link = dynamic_cast<LINK*>(links.get());
    // The link table may belong to the caller, so its record is noted and restored after use.
    long link_rec = link && link->used() ? link->recno() : 0;

    // The seek above moved the ledger, and the key has to be read from the line that was asked
    // about.
    go_to(here);
    const std::string series = field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()),
                      no = field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()),
                      item = field_text(*this, ::names::GRLEDGER::Fld::GLISNO());
    double linked = 0;
    if (later_lines && link && link->used()) {
        lib_setorder(::names::GRLEDGER::Tag::GL_SR());
        // LINKD_SR brings together the links made against this line. Each of them names the
        // adjusting line, whose date decides whether the link counts.
        link->seek(Value(series + no + item), false);
        for (; !link->eof() && same(field_text(*link, ::names::LINK::Fld::LINKEDGLSR()), series) &&
               same(field_text(*link, ::names::LINK::Fld::LINKEDGLVN()), no) &&
               same(field_text(*link, ::names::LINK::Fld::LINKEDGLIS()), item);
             link->skip(1)) {
            const std::string adjusting = field_text(*link, ::names::LINK::Fld::LINKGLSR()) +
                                          field_text(*link, ::names::LINK::Fld::LINKGLVN()) +
                                          field_text(*link, ::names::LINK::Fld::LINKGLIS());
            // The ledger itself moves to the adjusting line to read its date. A link whose line is
            // not in the ledger is passed over.
            if (!seek(Value(adjusting), false)) continue;
            const int32_t d = rt::date_or_zero(get(::names::GRLEDGER::Fld::GLDATE()));
            // The link row carries the opposite sign to the stored GLLINKED, hence the
            // subtraction: a row of -300 adds 300 to a bill of -1000. Lines without a date or
            // dated after the day do not count.
            if (d != 0 && d <= as_of) linked -= tables::num(link->get(::names::LINK::Fld::LINKAMOUNT()));
        }
        go_to(here);
    } else {
        // Reached when the account has no later lines, and also when no link table is open. The
        // stored total is then the best figure there is.
        linked = amount(::names::GRLEDGER::Fld::GLLINKED());
    }
    double result = linked;
    if (link && link->used()) {
        // Links made by cheque entries have no ledger line yet, so the walk above cannot date
        // them. They are added whole, whatever the date.
        result += link->pdc_amount(series, no, item, nullptr);
        link->go_to(link_rec);
    }
    // The order is put back first and the record after it, so the caller continues from its own
    // line in its own order.
    lib_setorder(order);
    go_to(here);
    return result;
}

bool GRLEDGER::ISPENDING(const Value& date, const Value& links) {
    // The absolute value makes debit and credit balances alike count as pending. Anything below
    // epsilon is rounding residue.
    return std::fabs(GLDUEAMT(date, links)) >= tables::accounts::epsilon();
}

double GRLEDGER::GETREPBAL(const Value& account, const Value& date, const Value& series_list) {
    using namespace GRLEDGER_decl;
    const std::string list = rt::string_or_empty(series_list), code = rt::string_or_empty(account);
    const int32_t end = rt::date_or_zero(date);
    double total = 0;
    tables::accounts::Quiet quiet(*this);
    // The order is not set here. The walk needs GL_AC to be current, because it stops at the first
    // line of another account or past the end date.
    seek(account, true);
    for (; !eof() && same(field_text(*this, ::names::GRLEDGER::Fld::GLACISNO()), code) &&
           rt::date_or_zero(get(::names::GRLEDGER::Fld::GLDATE())) <= end;
         skip(1)) {
        // Ordinary vouchers have a number that starts with a character above the blank, and they
        // always count. A number starting with a blank is an opening bill, which counts by its
        // series alone.
        const unsigned char first = first_char(field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()));
        bool counts = first > ' ';
        if (!counts && first == ' ') {
            const std::string series = field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES());
            // With no list only the opening balance "CB " counts. Otherwise the three-character
            // series must occur in the list text, so the list has to carry full-width entries such
            // as "CB ".
            counts = list.empty() ? series == "CB " : list.find(series) != std::string::npos;
        }
        if (counts) total += amount(::names::GRLEDGER::Fld::GLAMOUNT());
    }
    return total;
}

double GRLEDGER::GETREPBALFROM(const Value& account, const Value& to, const Value& from) {
    using namespace GRLEDGER_decl;
    const std::string code = rt::string_or_empty(account);
    const int32_t end = rt::date_or_zero(to), start = rt::date_or_zero(from);
    double total = 0;
    tables::accounts::Quiet quiet(*this);
    seek(account, true);
    // Needs GL_AC like GETREPBAL, but reads the account to its end and leaves out lines outside
    // the two dates. There is no series list, so "CB " is the one series whose blank-numbered
    // lines count.
    for (; !eof() && same(field_text(*this, ::names::GRLEDGER::Fld::GLACISNO()), code); skip(1)) {
        const int32_t d = rt::date_or_zero(get(::names::GRLEDGER::Fld::GLDATE()));
        if (d < start || d > end) continue;
        if (first_char(field_text(*this, ::names::GRLEDGER::Fld::GLVHNO())) > ' ' ||
            field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()) == "CB ")
            total += amount(::names::GRLEDGER::Fld::GLAMOUNT());
    }
    return total;
}

double GRLEDGER::GETTRANSAMT(const Value& account, const Value& from, const Value& to) {
    using namespace GRLEDGER_decl;
    const std::string code = rt::string_or_empty(account);
    const int32_t end = rt::date_or_zero(to);
    double total = 0;
    tables::accounts::Quiet quiet(*this);
    // The key joins account and date, so the walk starts at the first line on or after the from
    // date. The account must be given at its full 7 characters, or the date would land inside the
    // account part. Every line in the range counts, opening bills included.
    seek(Value(code + rt::dtos(rt::date_or_zero(from))), true);
    for (; !eof() && same(field_text(*this, ::names::GRLEDGER::Fld::GLACISNO()), code) &&
           rt::date_or_zero(get(::names::GRLEDGER::Fld::GLDATE())) <= end;
         skip(1))
        total += amount(::names::GRLEDGER::Fld::GLAMOUNT());
    return total;
}

double GRLEDGER::CALCPDCAMT(const Value& date, const Value& inclusive) {
    using namespace GRLEDGER_decl;
    const std::string series = field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()),
                      no = field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()),
                      item = field_text(*this, ::names::GRLEDGER::Fld::GLISNO());
    const int32_t as_of = rt::date_or_zero(date);
    const bool incl = rt::is_true(inclusive);
    double total = 0;
    // Opens both cheque tables for this one call and closes them below. GETPDCAMT does the similar
    // sum on tables its caller keeps open, which suits a sum made for many lines.
    rt::Ref<DBFSERVER> lines = core::open_table(names::tables_accounts::cls::PDCDTL(), {.order = Value(1)});
    rt::Ref<DBFSERVER> headers = core::open_table(names::tables_accounts::cls::PDCHDR(), {.order = Value(1)});
    if (lines && headers) {
        // Goes through all cheque lines and compares each with the ledger line, as no order by
        // bill is selected here.
        for (lines->go_top(); !lines->eof(); lines->skip(1)) {
            if (!same(field_text(*lines, names::PDCDTL::Fld::PD2BILLSR()), series) ||
                !same(field_text(*lines, names::PDCDTL::Fld::PD2GLVHNO()), no) ||
                !same(field_text(*lines, names::PDCDTL::Fld::PD2GLISNO()), item))
                continue;
            if (!headers->seek(Value(received_cheque_key(lines->get(names::PDCDTL::Fld::PD2SEQNO()))), false)) continue;
            // A presented cheque no longer counts as pending.
            if (rt::is_true(headers->get(names::PDCHDR::Fld::PDCPRESENT()))) continue;
            const int32_t d = rt::date_or_zero(headers->get(names::PDCHDR::Fld::PDCDATE()));
            // Cheques dated after the day count. One dated on the day itself counts only with the
            // inclusive flag: asked for the 10th, a cheque of the 10th is added if the flag is
            // true and left out if not.
            if (incl ? d >= as_of : d > as_of) total += tables::num(lines->get(names::PDCDTL::Fld::PD2AMTRECD()));
        }
    }
    tables::close_table(lines);
    tables::close_table(headers);
    return total;
}

// The date is not used: every cheque against the line that has not been presented counts. The
// result is 0 unless both tables are given and open.
double GRLEDGER::GETPDCAMT(const Value&, const Value& headers_given, const Value& lines_given) {
    using namespace GRLEDGER_decl;
    auto* headers = headers_given.is_object() ? dynamic_cast<DBFSERVER*>(headers_given.object_value()) : nullptr;
    auto* lines = lines_given.is_object() ? dynamic_cast<DBFSERVER*>(lines_given.object_value()) : nullptr;
    if (!headers || !lines || !headers->used() || !lines->used()) return 0;
    const std::string series = field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES()),
                      no = field_text(*this, ::names::GRLEDGER::Fld::GLVHNO()),
                      item = field_text(*this, ::names::GRLEDGER::Fld::GLISNO());
    double total = 0;
    // The tables belong to the caller, so the guards are set before their orders change.
    tables::accounts::KeepOrder keep_headers(*headers, true), keep_lines(*lines, true);
    headers->lib_setorder(Value(1));
    // PD2_SR puts the cheque lines of one bill together, so a single seek replaces the full pass
    // of CALCPDCAMT.
    lines->lib_setorder(names::PDCDTL::Tag::PD2_SR());
    lines->seek(Value(series + no + item), false);
    for (; !lines->eof() && same(field_text(*lines, names::PDCDTL::Fld::PD2BILLSR()), series) &&
           same(field_text(*lines, names::PDCDTL::Fld::PD2GLVHNO()), no) &&
           same(field_text(*lines, names::PDCDTL::Fld::PD2GLISNO()), item);
         lines->skip(1)) {
        if (headers->seek(Value(received_cheque_key(lines->get(names::PDCDTL::Fld::PD2SEQNO()))), false) &&
            !rt::is_true(headers->get(names::PDCHDR::Fld::PDCPRESENT())))
            total += tables::num(lines->get(names::PDCDTL::Fld::PD2AMTRECD()));
    }
    return total;
}

// Collects the account's open bills into the array a[0] and gives back their signed sum. The other
// arguments are the series list, the account, its name, the from and to dates, and a flag passed
// on to each row. GL_AC must be the current order. Without an array nothing is done.
double GRLEDGER::PREPBILLARRAY(rt::Args a) {
    using namespace GRLEDGER_decl;
    if (!a[0].is_array()) return 0;
    rt::Array bills = a[0].array_value();
    const std::string list = rt::string_or_empty(a[1]), code = rt::string_or_empty(a[2]);
    const Value flag = a[6].is_nil() ? Value(false) : a[6];
    const int32_t to = rt::date_or_zero(a[5]);
    // Without a from date the walk starts at the account's first line. With one, the account is
    // padded to 7 characters so that the date falls into its place in the key.
    if (rt::date_or_zero(a[4]) == 0)
        seek(a[2], true);
    else
        seek(Value(rt::padr(code, 7) + rt::dtos(rt::date_or_zero(a[4]))), true);
    Value name = a[3];
    // The name is looked up once, before the walk, and only when the caller gave none.
    if (rt::alltrim(rt::string_or_empty(name)).empty()) name = Value(ACCOUNTNAME(a[2]));
    double total = 0;
    const double eps = tables::accounts::epsilon();
    // The walk evaluates no text: it looks at a stored text's run's time
    // itself, so that a long account meets it.
    rt::StoredLoop loop;
    // A missing to date leaves the range open at its end.
    for (; !eof() && (to == 0 || rt::date_or_zero(get(::names::GRLEDGER::Fld::GLDATE())) <= to) &&
           same(field_text(*this, ::names::GRLEDGER::Fld::GLACISNO()), code);
         skip(1)) {
        loop.step();
        const std::string series = field_text(*this, ::names::GRLEDGER::Fld::GLVTSERIES());
        // The opening balance is never a bill. An empty series list lets all other series through.
        if (series == "CB ") continue;
        if (!list.empty() && list.find(series) == std::string::npos) continue;
        const double due = amount(::names::GRLEDGER::Fld::GLAMOUNT()) + amount(::names::GRLEDGER::Fld::GLLINK()) +
                           amount(::names::GRLEDGER::Fld::GLLINKED());
        // Settled lines are left out. An amount of -1000 with links of 600 and 400 comes to 0 and
        // adds no row.
        if (std::fabs(due) <= eps) continue;
        bills.add(Value(PREPRECARRAY({name, Value(due), Value(0), Value(0), Value(0), flag})));
        total += due;
    }
    return total;
}

rt::Array GRLEDGER::PREPRECARRAY(rt::Args a) {
    using namespace GRLEDGER_decl;
    const Value series = get(::names::GRLEDGER::Fld::GLVTSERIES()), no = get(::names::GRLEDGER::Fld::GLVHNO()),
                item = get(::names::GRLEDGER::Fld::GLISNO());
    const std::string ref = rt::alltrim(field_text(*this, ::names::GRLEDGER::Fld::GLREFVNO()));
    double bill = 0;
    // The bill number comes from the reference if there is one. An opening bill, whose own number
    // starts with a blank, is next tried by its narration. If both give 0, the voucher's own
    // number is used.
    if (!ref.empty()) {
        bill = tables::num(RVAL(Value(ref)));
    } else if (first_char(rt::string_or_empty(no)) == ' ') {
        const std::string text = rt::alltrim(GLNARRATION());
        if (!text.empty()) bill = tables::num(RVAL(Value(text)));
    }
    if (bill == 0) bill = tables::num(RVAL(Value(rt::alltrim(rt::string_or_empty(no)))));
    // The last argument asks for the text with its hidden tail, because GETDISCAMT below reads the
    // discount from that tail.
    const std::string whole = GETNARRATION({series, no, item, Value(true), Value(true)});
    // Readers find these 16 values by position: the open amount is the 5th, the account name the
    // 9th, the bill number the 10th, the discount the 15th and the due date the 16th. New values
    // belong at the end.
    return rt::Array{series,
                     no,
                     item,
                     get(::names::GRLEDGER::Fld::GLDATE()),
                     a[1],
                     get(::names::GRLEDGER::Fld::GLAMOUNT()),
                     get(::names::GRLEDGER::Fld::GLREFVNO()),
                     get(::names::GRLEDGER::Fld::GLACISNO()),
                     a[0],
                     Value(bill),
                     a[2],
                     a[3],
                     a[4],
                     a[5],
                     Value(GETDISCAMT(whole)),
                     get(::names::GRLEDGER::Fld::GLDUEDATE())};
}

bool GRLEDGER::UPDATERECORD(rt::Args a) {
    // Series, number and line number are written only for a new row. For an existing one the
    // caller must already stand on the right line, and its key stays as it is.
    if (rt::is_true(a[0])) {
        if (!APPEND(Value())) return true;
        put(::names::GRLEDGER::Fld::GLVTSERIES(), a[1]);
        put(::names::GRLEDGER::Fld::GLVHNO(), a[2]);
        put(::names::GRLEDGER::Fld::GLISNO(), a[3]);
    }
    if (!RECLOCK(Value())) return true;
    put(::names::GRLEDGER::Fld::GLDATE(), a[4]);
    put(::names::GRLEDGER::Fld::GLACISNO(), a[5]);
    put(::names::GRLEDGER::Fld::GLAMOUNT(), a[6]);
    // The narration is stored under the key read back from the row, so it follows the key fields.
    // A nil text is written as empty and thereby deletes the old narration.
    SET_GLNARRATION(a[7].is_nil() ? Value("") : a[7]);
    put(::names::GRLEDGER::Fld::GLREFVNO(), a[8].is_nil() ? Value("") : a[8]);
    put(::names::GRLEDGER::Fld::GLDUEDATE(), a[9].is_nil() ? Value::empty_date() : a[9]);
    COMMITANDUNLOCK();
    return true;
}

const rt::Class& GRLEDGER::static_class() {
    using G = GRLEDGER;
    // A function-level static, so the class is built once, on the first call. That first call also
    // makes the class known to look-ups by name.
    static const rt::Class& c = core::table_class<G>("GRLEDGER", DBFSERVER::static_class(), GRLEDGER_decl::kTable)
                                    .declared()
                                    .assign("GLNARRATION", &G::SET_GLNARRATION)
                                    .method("OPENBROWSER", std::function<Value(G&, rt::Args)>([](G& g, rt::Args a) {
                                                return Value(tables::open_voucher_of_line(g, a[0]));
                                            }))
                                    .build();
    return c;
}

// ---- ACGRLEDGER ----------------------------------------------------------------------------

Value ACGRLEDGER::PREINIT(rt::Args a) {
    // The name is set before the base PREINIT runs, so this subclass works on the ledger's own
    // file.
    CNAME = Value("GrLedger.dbf");
    return GRLEDGER::PREINIT(a);
}

const rt::Class& ACGRLEDGER::static_class() {
    static const rt::Class& c = rt::ClassDef<ACGRLEDGER>("ACGRLEDGER", GRLEDGER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- GLPART --------------------------------------------------------------------------------

namespace GLPART_decl {

// A field of the parts found once for a look-up: a character field's text
// read in place (valid until the table moves), any other as its value's
// text, as tables::field_text reads it.
class PartField {
public:
    PartField(DBFSERVER& t, rt::Symbol field) : table_(t), field_(field), area_(t.area()) {
        // Position 0 means that the field was not found or there is no work area. field_pos counts
        // from 1 while the field list counts from 0, hence the subtraction in the next step.
        pos_ = area_ ? t.field_pos(Value(field)) : 0;
        chars_ = pos_ && area_->table().fields()[pos_ - 1].type == 'C';
    }
    // The view points either into the row buffer or into the room given. It ends with the next
    // move of the table or the next use of the same room, so a caller that needs the text longer
    // must copy it.
    std::string_view text(std::string& room) const {
        if (chars_) return area_->field_bytes(pos_);
        room = tables::field_text(table_, field_);
        return room;
    }

private:
    DBFSERVER& table_;
    rt::Symbol field_;
    dbf::WorkArea* area_;
    size_t pos_ = 0;
    bool chars_ = false;
};

}  // namespace GLPART_decl

// Arguments are series, number, line number, then two flags: whether the voucher's text may stand
// in for a missing line text, and whether the hidden tail is kept.
std::string GLPART::GETPART(rt::Args a) {
    const std::string series = rt::string_or_empty(a[0]), no = rt::string_or_empty(a[1]),
                      isno = rt::string_or_empty(a[2]);
    using GLPART_decl::PartField;
    // The four fields are located once for the whole look-up and not again for each piece.
    const PartField series_field(*this, names::GLPART::Fld::GPVTSERIES()),
        no_field(*this, names::GLPART::Fld::GPVHNO()), item_field(*this, names::GLPART::Fld::GPISNO()),
        part_field(*this, names::GLPART::Fld::GPPART());
    std::string room;
    auto collect = [&](const std::string& item) {
        std::string out;
        // The soft seek may stop on a later key when there is no text, so the loop tests the full
        // key before it takes a piece. GP_SR order must be current for the pieces to come in
        // sequence.
        seek(Value(series + no + item), true);
        while (!eof() && lg::same(series_field.text(room), series) && lg::same(no_field.text(room), no) &&
               lg::same(item_field.text(room), item)) {
            // Pieces are joined at their full width. A blank that falls on the 40th character is
            // thereby kept and two words do not run together, while the last piece may bring
            // trailing blanks.
            out += part_field.text(room);
            skip(1);
        }
        return out;
    };
    std::string result = collect(isno);
    // Two blanks are the line number of the voucher's own text. A call that already asked for that
    // text is not repeated.
    if (rt::is_true(a[3]) && result.empty() && !rt::alltrim(isno).empty()) result = collect("  ");
    if (!rt::is_true(a[4])) {
        // The character 0x1A starts the hidden tail. With the mark after 30 characters, those 30
        // are what the caller gets.
        size_t hidden = result.find('\x1A');
        if (hidden != std::string::npos) result.resize(hidden);
    }
    return result;
}

// The pointer leads into this object and is valid only as long as the object lives unchanged. Null
// means that no piece was stored for the line, which differs from an empty text.
const std::string* VoucherNarrations::text_of(std::string_view item) const {
    const std::string_view key = rt::rtrim_view(item);
    for (const auto& [at, text] : texts_)
        if (at == key) return &text;
    return nullptr;
}

namespace GLPART_decl {

// What a narration shows: the text before the hidden tail.
std::string shown(std::string_view text) { return std::string(text.substr(0, text.find('\x1A'))); }

}  // namespace GLPART_decl

std::string VoucherNarrations::line(std::string_view item) const {
    const std::string* own = text_of(item);
    // The same fallback as in GETPART: a line without a text of its own shows the voucher's. The
    // blank line number is the voucher itself and has nothing further to fall back on.
    if ((!own || own->empty()) && !rt::rtrim_view(item).empty()) own = text_of("");
    return own ? GLPART_decl::shown(*own) : std::string();
}

std::string VoucherNarrations::voucher() const {
    const std::string* own = text_of("");
    return own ? GLPART_decl::shown(*own) : std::string();
}

VoucherNarrations GLPART::voucher_texts(const std::string& series, const std::string& number) {
    using GLPART_decl::PartField;
    const PartField series_field(*this, names::GLPART::Fld::GPVTSERIES()),
        no_field(*this, names::GLPART::Fld::GPVHNO()), item_field(*this, names::GLPART::Fld::GPISNO()),
        part_field(*this, names::GLPART::Fld::GPPART());
    VoucherNarrations out;
    std::string room;
    // The key stops after the number, so the walk covers all texts of the voucher, with the
    // voucher's own text first because its blank line number sorts lowest.
    seek(Value(series + number), true);
    while (!eof() && lg::same(series_field.text(room), series) && lg::same(no_field.text(room), number)) {
        const std::string_view item = rt::rtrim_view(item_field.text(room));
        // The index keeps the pieces of one line together, so comparing with the last entry is
        // enough. The line number is copied here, before the piece is read, because the view may
        // share its room with that piece.
        if (out.texts_.empty() || out.texts_.back().first != item) out.texts_.emplace_back(std::string(item), "");
        std::string& text = out.texts_.back().second;
        text += part_field.text(room);
        skip(1);
    }
    return out;
}

namespace GLPART_decl {

// The second edition's narrations get a "0" before the five-digit number
// that follows these openings (at fixed places, counted from 1).
std::string zero_filled(const std::string& piece, const std::string& series) {
    auto begins = [&](const char* t) { return piece.rfind(t, 0) == 0; };
    // The opening takes 14 characters, position 15 is the letter and 16 to 20 are the number:
    // "Sales Inv.No. A12345" becomes "Sales Inv.No. A012345". This matches the six-digit numbers
    // the ledger rows get.
    if (begins("Sales Inv.No. "))
        return "Sales Inv.No. " + rt::substr(piece, 15, 1) + "0" + rt::substr(piece, 16, 5) + rt::substr(piece, 21);
    // Here the letter is at position 9 and the number at 10 to 14, so "Bill No.A12345" becomes
    // "Bill No.A012345".
    if (begins("Bill No."))
        return "Bill No." + rt::substr(piece, 9, 1) + "0" + rt::substr(piece, 10, 5) + rt::substr(piece, 15);
    if (begins("Receipt No. ")) return "Receipt No. 0" + rt::substr(piece, 13, 5) + rt::substr(piece, 18);
    if (begins("Invoice No. ")) {
        // Positions 13 and 14 are rebuilt from the widened series. For series "1CA" the text
        // "Invoice No. A-12345" becomes "Invoice No. A-012345". A series that was not widened to
        // three characters gives a blank for the letter.
        const std::string last = series.size() == 3 ? series.substr(2, 1) : std::string(" ");
        return "Invoice No. " + last + "-0" + rt::substr(piece, 15, 5) + rt::substr(piece, 20);
    }
    return piece;
}

}  // namespace GLPART_decl

Value GLPART::POSTCHANGE(rt::Args a) {
    using namespace tables::series;
    lg::open_natural(*this);
    // A series field that was not two characters wide needs no conversion, and the table is just
    // closed again.
    if (tables::old_length(a[0], names::GLPART::Fld::GPVTSERIES()) == 2) {
        const bool second = tables::second_edition_running(), agent = agent_flag();
        const std::string transactions = transaction_list(), returns = return_list();
        lg::each_row(*this, [&] {
            const std::string series = rt::alltrim(tables::field_text(*this, names::GLPART::Fld::GPVTSERIES()));
            if (second) {
                // Kept outside the branch because zero_filled takes its letter from the widened
                // series, while a row of any other series goes in unchanged.
                std::string widened = series;
                if (in_list(series, transactions)) {
                    const std::string no = tables::field_text(*this, names::GLPART::Fld::GPVHNO());
                    if (starts_with_capital(no)) {
                        widened = series + no.substr(0, 1);
                        // The letter has moved to the series and a zero fills its place: "A12345"
                        // becomes "012345". The ledger rows change in the same way, so text and
                        // line still meet under one key.
                        put(names::GLPART::Fld::GPVHNO(), Value("0" + rt::substr(no, 2, 5)));
                    } else {
                        widened = series + "A";
                    }
                    put(names::GLPART::Fld::GPVTSERIES(), Value(widened));
                }
                const std::string piece = tables::field_text(*this, names::GLPART::Fld::GPPART());
                if (!rt::alltrim(piece).empty()) {
                    std::string filled = GLPART_decl::zero_filled(piece, widened);
                    // Only pieces that really change are written back.
                    if (filled != piece) put(names::GLPART::Fld::GPPART(), Value(filled));
                }
                return;
            }
            if (in_list(series, transactions)) {
                const std::string widened = rt::left(series, 2) + rt::substr(series, 2, 1);
                put(names::GLPART::Fld::GPVTSERIES(), Value(widened));
                const std::string piece = tables::field_text(*this, names::GLPART::Fld::GPPART());
                // The opening is 17 characters long, and the number is what follows up to the
                // hidden tail. "Sales Invoice No. 45" becomes "Sales Invoice No. C45 ", the very
                // opening that voucher_number_to_print looks for. The tail, where the discount may
                // stand, is put back unchanged.
                if (widened.size() > 1 && widened[1] == 'C' && piece.rfind("Sales Invoice No.", 0) == 0) {
                    const size_t hidden = piece.find('\x1A');
                    const std::string number =
                        rt::alltrim(hidden == std::string::npos ? piece.substr(17) : piece.substr(17, hidden - 17));
                    put(names::GLPART::Fld::GPPART(),
                        Value("Sales Invoice No. C" + number + " " +
                              (hidden == std::string::npos ? std::string() : piece.substr(hidden))));
                }
                return;
            }
            const std::string widened = lg::first_edition_series(series, transactions, returns, agent);
            if (!widened.empty()) put(names::GLPART::Fld::GPVTSERIES(), Value(widened));
        });
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& GLPART::static_class() {
    static const rt::Class& c = core::table_class<GLPART>("GLPART", DBFSERVER::static_class(), GLPART_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- VHEADER -------------------------------------------------------------------------------

Value VHEADER::CLOSE() {
    // As in the ledger, the narration table is closed first and only the header's own result is
    // given back.
    lg::close_held(VHNARTBL);
    return DBFSERVER::CLOSE();
}

// Follows the reuse rule of GLNARRATIONOPEN, but answers true in either case.
bool VHEADER::VHNARRATIONOPEN(const Value& file, const Value& order, const Value& force) {
    if (rt::is_true(force) || VHNARTBL.is_nil() || !lg::is_open(VHNARTBL))
        VHNARTBL = lg::narration_object(*this, file, order);
    return true;
}

// Older files kept the voucher's narration in the header row (VHPART): it
// moves, whole and unchanged, into the narration store as the voucher-level
// text.
Value VHEADER::POSTCHANGE(rt::Args a) {
    // Without the old narration field there is nothing to move, and neither the store nor the old
    // file is opened.
    if (!tables::had_field(a[0], names::tables_accounts::file::OLDVHEADER::VHPART())) return Value(true);
    lg::ensure_narration_file("Appending VHPART");
    VHNARRATIONOPEN(Value(), Value(), Value());
    tables::OldFile old(DEFAULTDIR(core::CompanyFiles::VHEADER_IMP));
    while (old.next()) {
        const std::string part = old.text(names::tables_accounts::file::OLDVHEADER::VHPART());
        if (rt::alltrim(part).empty()) continue;
        const std::string series = old.text(::names::VHEADER::Fld::VHVTSERIES()),
                          no = old.text(::names::VHEADER::Fld::VHNO());
        lg::running_message(a[1], series + no);
        // The two blanks as line number mark the text as the voucher's. GETPART falls back on it
        // for lines that have no text.
        lg::append_pieces(VHNARTBL, series, no, "  ", part);
    }
    lg::close_held(VHNARTBL);
    old.close();
    return Value(true);
}

const rt::Class& VHEADER::static_class() {
    using V = VHEADER;
    static const rt::Class& c = core::table_class<V>("VHEADER", DBFSERVER::static_class(), VHEADER_decl::kTable)
                                    .declared()
                                    .assign("VHNARRATION", &V::SET_VHNARRATION)
                                    .build();
    return c;
}

// ---- VNTYPE and STDPART --------------------------------------------------------------------

namespace VNTYPE_decl {

// The series lists of the day-book types follow their voucher types.
void widen_day_book_lists(const std::string& transactions, const std::string& returns, bool agent) {
    using namespace tables::series;
    // The day-book table opens itself on creation. If it did not open, the lists stay as they are.
    rt::Ref<DBFSERVER> books = rt::ref_cast<DBFSERVER>(rt::create(names::tables_accounts::cls::BKTYPE()));
    if (!books || !books->used()) return;
    auto write = [&](const std::string& list) {
        // A row whose lock is refused keeps its old list, and the pass goes on.
        if (!books->RECLOCK(Value())) return;
        books->put(names::BKTYPE::Fld::BKVTSERIES(), Value(list));
        books->COMMITANDUNLOCK();
    };
    lg::each_row(*books, [&] {
        // The field is read afresh at each call because the steps below may have rewritten it.
        // Each step must judge the present list and not the one the row started with.
        auto list = [&] { return rt::alltrim(tables::field_text(*books, names::BKTYPE::Fld::BKVTSERIES())); };
        auto open_ended = [&] { return !list().empty() && list().back() != '\\'; };
        // A list that already uses backslashes gets a blank before each one, which brings its
        // two-character entries to three.
        if (!list().empty() && in_list(list(), transactions)) {
            std::string spaced = tables::field_text(*books, names::BKTYPE::Fld::BKVTSERIES());
            if (spaced.find('\\') != std::string::npos) write(rt::strtran(spaced, "\\", " \\"));
        }
        // Only a list without a closing backslash is extended: "1C" becomes "1CC\". The backslash
        // written here also keeps the steps below from extending it again.
        if (open_ended() && in_list(list(), transactions)) write(list() + rt::substr(list(), 2, 1) + "\\");
        // "Rc" keeps its name and is only filled up to three characters. This has to come before
        // the next step, which would otherwise be free to add an "A".
        if (list() == "Rc") write("Rc \\");
        if (open_ended() && (in_list(list(), returns) || (agent && in_list(list(), kAgentSeries))))
            write(list() + "A\\");
    });
    books->CLOSE();
}

}  // namespace VNTYPE_decl

Value VNTYPE::POSTCHANGE(rt::Args a) {
    using namespace tables::series;
    lg::open_natural(*this);
    if (tables::old_length(a[0], names::VNTYPE::Fld::VTSERIES()) == 2) {
        const bool second = tables::second_edition_running(), agent = agent_flag();
        const std::string transactions = transaction_list(), returns = return_list();
        lg::each_row(*this, [&] {
            const std::string series = rt::alltrim(tables::field_text(*this, names::VNTYPE::Fld::VTSERIES()));
            std::string widened;
            if (second) {
                // A voucher type has no number to take a letter from, so the second edition always
                // gives it "A".
                if (in_list(series, transactions)) widened = rt::left(series, 2) + "A";
            } else if (in_list(series, returns) || (agent && in_list(series, kAgentSeries))) {
                widened = series + "A";
            } else if (in_list(series, transactions)) {
                widened = rt::left(series, 2) + rt::substr(series, 2, 1);
            }
            if (!widened.empty()) put(names::VNTYPE::Fld::VTSERIES(), Value(widened));
        });
        // The day books refer to voucher types by series, so their lists change in the same run.
        VNTYPE_decl::widen_day_book_lists(transactions, returns, agent);
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& VNTYPE::static_class() {
    static const rt::Class& c = core::table_class<VNTYPE>("VNTYPE", DBFSERVER::static_class(), VNTYPE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STDPART::static_class() {
    static const rt::Class& c =
        core::table_class<STDPART>("STDPART", DBFSERVER::static_class(), STDPART_decl::kTable).build();
    return c;
}

// ---- LINK and GLLINK -----------------------------------------------------------------------

double LINK::LINKCRAMOUNT() {
    double a = tables::num(get(::names::LINK::Fld::LINKAMOUNT()));
    return a > 0 ? a : 0.0;
}

// Links follow the sign rule of the ledger: a negative amount is a debit and is given here as a
// positive figure.
double LINK::LINKDRAMOUNT() {
    double a = tables::num(get(::names::LINK::Fld::LINKAMOUNT()));
    return a < 0 ? -a : 0.0;
}

std::string LINK::LINKEDREFNO() {
    const std::string series = tables::field_text(*this, ::names::LINK::Fld::LINKEDGLSR()),
                      no = tables::field_text(*this, ::names::LINK::Fld::LINKEDGLVN());
    // A link without a series on its other side was made against an account. The number field then
    // holds the account, and its first five characters are shown: "A/c:A0012".
    if (rt::alltrim(series).empty()) return "A/c:" + rt::left(no, 5);
    return series + "-" + no;
}

std::string LINK::LINKNO() {
    return tables::field_text(*this, ::names::LINK::Fld::LINKGLSR()) + "-" +
           tables::field_text(*this, ::names::LINK::Fld::LINKGLVN());
}

Value LINK::POSTCHANGE(rt::Args a) {
    using namespace tables::series;
    lg::open_natural(*this);
    if (tables::old_length(a[0], ::names::LINK::Fld::LINKGLSR()) == 2 ||
        tables::old_length(a[0], ::names::LINK::Fld::LINKEDGLSR()) == 2) {
        const bool second = tables::second_edition_running(), agent = agent_flag();
        const std::string transactions = transaction_list(), returns = return_list();
        // Both ends of a link name a ledger line, so each series is widened together with its own
        // number field.
        const std::pair<rt::Symbol, rt::Symbol> sides[] = {
            {::names::LINK::Fld::LINKGLSR(), ::names::LINK::Fld::LINKGLVN()},
            {::names::LINK::Fld::LINKEDGLSR(), ::names::LINK::Fld::LINKEDGLVN()}};
        lg::each_row(*this, [&] {
            for (const auto& [sr, vn] : sides) {
                const std::string series = rt::alltrim(tables::field_text(*this, sr));
                if (second) {
                    // Moves on to the other end of the link, which may still need widening.
                    if (!in_list(series, transactions)) continue;
                    const std::string no = tables::field_text(*this, vn);
                    if (starts_with_capital(no)) {
                        put(sr, Value(series + no.substr(0, 1)));
                        // Must give the same result as the ledger's own conversion, "A12345" to
                        // "012345". Otherwise the link would no longer find its line.
                        put(vn, Value("0" + rt::substr(no, 2, 5)));
                    } else {
                        put(sr, Value(rt::left(series, 2) + "A"));
                    }
                } else {
                    const std::string widened = lg::first_edition_series(series, transactions, returns, agent);
                    if (!widened.empty()) put(sr, Value(widened));
                }
            }
            // The remark is adapted only for the first edition.
            if (second) return;
            // A sale invoice's remark gets the series letter before its number.
            const std::string remark = tables::field_text(*this, ::names::LINK::Fld::LINKREMARK());
            const std::string linked = rt::alltrim(tables::field_text(*this, ::names::LINK::Fld::LINKEDGLSR()));
            if (remark.rfind("Sales Invoice No.", 0) == 0 && linked.size() > 1 && linked[1] == 'C')
                put(::names::LINK::Fld::LINKREMARK(), Value(rt::substr(remark, 1, 19) + "C" + rt::substr(remark, 20)));
        });
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& LINK::static_class() {
    using L = LINK;
    static const rt::Class& c = core::table_class<L>("LINK", DBFSERVER::static_class(), LINK_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

tables::accounts::LineLinks::LineLinks(std::string prefix) : prefix_(std::move(prefix)) {}

// Closes the table that total() opened, if it did open one.
tables::accounts::LineLinks::~LineLinks() {
    if (links_ && links_->used()) links_->CLOSE();
}

std::optional<double> tables::accounts::LineLinks::total(const std::string& line, bool reserved) {
    // The table is opened at the first question, and only once. If that fails, later lines do not
    // try again and all get the empty answer.
    if (!tried_) {
        tried_ = true;
        LINK::static_class();
        links_ = core::create_table(
            names::tables_accounts::cls::LINK(),
            {.order = ::names::LINK::Tag::LINK_SR(), .principal = prefix_.empty() ? Value() : Value(prefix_)});
    }
    // An empty answer means that the links could not be read. It must not be taken for 0, which
    // means that the line has no links.
    if (!links_ || !links_->used()) return std::nullopt;
    // Reserved totals are those of the links made against the line, so they are sought from the
    // other end of the link.
    links_->lib_setorder(reserved ? ::names::LINK::Tag::LINKD_SR() : ::names::LINK::Tag::LINK_SR());
    auto line_of = [&](rt::Symbol sr, rt::Symbol vn, rt::Symbol is) {
        return tables::field_text(*links_, sr) + tables::field_text(*links_, vn) + tables::field_text(*links_, is);
    };
    double sum = 0;
    dbf::WorkArea* a = links_->area();
    for (links_->seek(Value(line), false); !links_->eof(); links_->skip(1)) {
        const std::string key = reserved ? line_of(::names::LINK::Fld::LINKEDGLSR(), ::names::LINK::Fld::LINKEDGLVN(),
                                                   ::names::LINK::Fld::LINKEDGLIS())
                                         : line_of(::names::LINK::Fld::LINKGLSR(), ::names::LINK::Fld::LINKGLVN(),
                                                   ::names::LINK::Fld::LINKGLIS());
        // The line is compared at its full 11 characters without trimming, so the caller has to
        // pass series, number and line number at field width.
        if (key != line) break;
        // Rows marked as deleted can still turn up in the walk and must not count.
        if (a && a->deleted()) continue;
        // A link against an account, with no voucher on its other side, is not part of the line's
        // stored total.
        if (!reserved && rt::alltrim(tables::field_text(*links_, ::names::LINK::Fld::LINKEDGLSR())).empty()) continue;
        sum += tables::num(links_->get(::names::LINK::Fld::LINKAMOUNT()));
    }
    // The sign turns for the line on the receiving end. A receipt of 1000 set against a bill of
    // -1000 has a link row of -1000. The receipt's total is then -1000 and the bill's 1000, and
    // both come to 0 when added to their amounts.
    return tables::accounts::round2(reserved ? -sum : sum);
}

namespace ledger_tables {

// A ledger line's link totals as its links make them, for the recovery of
// an undo log whose writer died (core/undolog.h); the link table is opened
// once for a recovery and closed with it.
[[maybe_unused]] const bool link_totals_counted = [] {
    // Runs while the program starts, before main, and registers one counter for GLLINKED and one
    // for GLLINK.
    for (const bool reserved : {true, false})
        core::UndoLog::count_from(
            names::tables_accounts::cls::GRLEDGER(),
            reserved ? ::names::GRLEDGER::Fld::GLLINKED() : ::names::GRLEDGER::Fld::GLLINK(),
            [reserved]() -> core::UndoLog::Total {
                // The shared pointer lets all copies of the function below use one open link
                // table, which closes when the last copy goes.
                auto links = std::make_shared<std::optional<tables::accounts::LineLinks>>();
                return [links, reserved](DBFSERVER& ledger) -> std::optional<double> {
                    // Opened at the first line, because the prefix of the company's files is known
                    // only from the ledger handed in.
                    if (!*links) links->emplace(ledger.prefix());
                    const std::string line = tables::field_text(ledger, ::names::GRLEDGER::Fld::GLVTSERIES()) +
                                             tables::field_text(ledger, ::names::GRLEDGER::Fld::GLVHNO()) +
                                             tables::field_text(ledger, ::names::GRLEDGER::Fld::GLISNO());
                    return reserved ? (*links)->reserved(line) : (*links)->made(line);
                };
            });
    return true;
}();

}  // namespace ledger_tables

// The packed copies name the linked lines with their series, so both the
// series of the rows and the series inside the texts widen.
Value GLLINK::POSTCHANGE(rt::Args a) {
    using namespace tables::series;
    // Rows from a structure that already had the wider series are left alone.
    if (tables::old_length(a[0], names::GLLINK::Fld::GLVHSR()) != 2) return Value(true);
    const std::string transactions = transaction_list(), returns = return_list();
    const bool second = tables::second_edition_running(), agent = agent_flag();
    lg::open_natural(*this);
    // The rule gives the new series, or an empty text for a row that is to stay as it is.
    auto rewrite_series = [&](auto rule) {
        lg::each_row(*this, [&] {
            const std::string series = rt::alltrim(tables::field_text(*this, names::GLLINK::Fld::GLVHSR()));
            const std::string widened = rule(series);
            if (!widened.empty()) put(names::GLLINK::Fld::GLVHSR(), Value(widened));
        });
    };
    auto repeat_second = [&](const std::string& s) {
        return in_list(s, transactions) ? rt::left(s, 2) + rt::substr(s, 2, 1) : std::string();
    };
    if (second) {
        rewrite_series([&](const std::string& s) { return in_list(s, transactions) ? rt::left(s, 2) + "A" : ""; });
    } else {
        if (agent) rewrite_series([&](const std::string& s) { return in_list(s, kAgentSeries) ? s + "A" : ""; });
        rewrite_series(repeat_second);
        rewrite_series([&](const std::string& s) { return in_list(s, returns) ? s + "A" : ""; });
    }
    // Every call is a full pass over the table, and the loops below make one for each entry of the
    // lists. Only rows whose text changes are written.
    auto rewrite_texts = [&](const std::string& from, const std::string& to) {
        lg::each_row(*this, [&] {
            const std::string data = tables::field_text(*this, names::GLLINK::Fld::GLLINKDATA());
            const std::string changed = rt::strtran(data, from, to);
            if (changed != data) put(names::GLLINK::Fld::GLLINKDATA(), Value(changed));
        });
    };
    for (const std::string& e : entries(transactions))
        if (!e.empty()) rewrite_texts(e, e + rt::substr(e, 2, 1));
    for (const std::string& e : entries(returns))
        if (!e.empty()) rewrite_texts(e, rt::alltrim(e) + "A");
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& GLLINK::static_class() {
    static const rt::Class& c = core::table_class<GLLINK>("GLLINK", DBFSERVER::static_class(), GLLINK_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
// ---- ACGRLEDGER: the account of the line ---------------------------------------------------

DBFSERVER* ACGRLEDGER::account_row() {
    auto* accounts = ACCOUNT_.is_object() ? dynamic_cast<DBFSERVER*>(ACCOUNT_.object_value()) : nullptr;
    // A ledger opened without an account table gives no row, and the two callers then answer with
    // an empty text.
    if (!accounts || !accounts->used()) return nullptr;
    // The search runs in whatever order the account table has, which must be the one by account
    // number. An unknown account leaves that table at its end.
    accounts->seek(get(::names::GRLEDGER::Fld::GLACISNO()), false);
    return accounts;
}

Value ACGRLEDGER::GLACNAME() {
    core::TableOf<ACCOUNT>* accounts = account_row();
    return accounts ? accounts->get(names::ACCOUNT::Fld::ACNAME()) : Value("");
}

Value ACGRLEDGER::GLACCURBAL() {
    DBFSERVER* accounts = account_row();
    return accounts ? rt::access(*accounts, names::ACCOUNT::Msg::ACCRDRCURBAL()) : Value("");
}

// ---- GLPART: writing, deleting and moving texts ------------------------------------------

bool GLPART::key_is(const std::string& series, const std::string& no, const std::string& item) {
    using tables::accounts::field_text;
    // The end of the table is tested first. The remaining tests are needed because a soft seek
    // also stops on the next larger key.
    return !eof() && lg::same(field_text(*this, names::GLPART::Fld::GPVTSERIES()), series) &&
           lg::same(field_text(*this, names::GLPART::Fld::GPVHNO()), no) &&
           lg::same(field_text(*this, names::GLPART::Fld::GPISNO()), item);
}

// Replaces a text in three stages: rows already there are overwritten, surplus rows are deleted,
// and the rest is appended. With two old rows and a new text of 100 characters, both rows are
// reused and a third is added as "003" with the last 20.
std::string GLPART::PUTPART(rt::Args a) {
    const std::string series = rt::string_or_empty(a[0]), no = rt::string_or_empty(a[1]),
                      item = rt::string_or_empty(a[2]);
    std::string text = rt::rtrim(rt::string_or_empty(a[3]));
    // Line breaks are taken out and nothing is put in their place, so words parted only by a break
    // run together. The search resumes at the same position, which also catches a break that
    // closes up there.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 2);
    int counter = 1;
    auto piece_no = [&] { return Value(rt::padl(std::to_string(counter), 3, '0')); };
    seek(Value(series + no + item), true);
    while (key_is(series, no, item) && !text.empty()) {
        // A row whose lock is refused is passed over without using up any text, so its piece goes
        // to the next row.
        if (RECLOCK(Value())) {
            put(names::GLPART::Fld::GPPART(), Value(text.substr(0, 40)));
            put(names::GLPART::Fld::GPSEQNO(), piece_no());
            text.erase(0, std::min<size_t>(40, text.size()));
            ++counter;
            COMMITANDUNLOCK();
        }
        skip(1);
    }
    // Rows remain here when the new text is shorter than the old one. An empty text skips the loop
    // above, so all of its rows are deleted.
    while (key_is(series, no, item)) {
        if (RECLOCK(Value())) {
            delete_record();
            COMMITANDUNLOCK();
        }
        skip(1);
    }
    while (!text.empty()) {
        if (APPEND(Value())) {
            put(names::GLPART::Fld::GPVTSERIES(), a[0]);
            put(names::GLPART::Fld::GPVHNO(), a[1]);
            put(names::GLPART::Fld::GPISNO(), a[2]);
            put(names::GLPART::Fld::GPSEQNO(), piece_no());
            put(names::GLPART::Fld::GPPART(), Value(text.substr(0, 40)));
            COMMITANDUNLOCK();
        }
        // The text is shortened even when the append was refused. The loop could otherwise stay on
        // the same piece for ever.
        text.erase(0, std::min<size_t>(40, text.size()));
        ++counter;
    }
    return text;
}

bool GLPART::DELETEPART(rt::Args a) {
    const std::string series = rt::string_or_empty(a[0]), no = rt::string_or_empty(a[1]),
                      item = rt::string_or_empty(a[2]);
    // A missing fourth argument means yes.
    const bool voucher_too = a[3].is_nil() || rt::is_true(a[3]);
    auto delete_key = [&](const std::string& it) {
        seek(Value(series + no + it), true);
        while (key_is(series, no, it)) {
            if (RECLOCK(Value())) {
                delete_record();
                COMMITANDUNLOCK();
            }
            skip(1);
        }
    };
    delete_key(item);
    if (voucher_too) {
        bool line_text_left = false;
        seek(Value(series + no), true);
        for (; !eof() && lg::same(tables::accounts::field_text(*this, names::GLPART::Fld::GPVTSERIES()), series) &&
               lg::same(tables::accounts::field_text(*this, names::GLPART::Fld::GPVHNO()), no);
             skip(1)) {
            // The line number is compared at its field width of two characters, where two blanks
            // mean the voucher itself.
            if (tables::accounts::field_text(*this, names::GLPART::Fld::GPISNO()) != "  ") {
                line_text_left = true;
                break;
            }
        }
        if (!line_text_left) delete_key("  ");
    }
    return true;
}

bool GLPART::CHANGEVOUCHERNO(const Value& series_v, const Value& old_v, const Value& new_v) {
    const std::string series = rt::string_or_empty(series_v), old_no = rt::string_or_empty(old_v);
    // A row whose lock is refused is found again by the next seek: the
    // move ends there rather than asking for the same row for ever.
    long refused = -1;
    seek(Value(series + old_no), true);
    while (!eof() && lg::same(tables::accounts::field_text(*this, names::GLPART::Fld::GPVTSERIES()), series) &&
           lg::same(tables::accounts::field_text(*this, names::GLPART::Fld::GPVHNO()), old_no)) {
        if (!RECLOCK(Value())) {
            // A refused row gets one more try. A second refusal in a row on the same record ends
            // the move.
            if (refused == recno()) break;
            refused = recno();
        } else {
            put(names::GLPART::Fld::GPVHNO(), new_v);
            COMMITANDUNLOCK();
        }
        // The new number has moved the row to another place in the index, so skipping from there
        // would leave the group. Each round looks for the first row still under the old number,
        // and the work is done when none is left.
        seek(Value(series + old_no), true);
    }
    return true;
}

// ---- VHEADER: the voucher-level narration -------------------------------------------------

GLPART& VHEADER::narrations() {
    // Opened on first use as in the ledger, and checked the same way before a reference is given
    // out.
    if (VHNARTBL.is_nil()) VHNARRATIONOPEN(Value(), Value(), Value());
    auto* store = VHNARTBL.is_object() ? dynamic_cast<GLPART*>(VHNARTBL.object_value()) : nullptr;
    if (!store) throw rt::Error::arg("VHNARTBL", {VHNARTBL}, "Argument error: object of class GLPART expected");
    return *store;
}

std::string VHEADER::GETNARRATION(const Value& series, const Value& no) {
    // A header deals only with the voucher's own text, so the line number is two blanks and no
    // fallback is asked for.
    return narrations().GETPART({series, no, Value("  "), Value(false)});
}

std::string VHEADER::PUTNARRATION(const Value& series, const Value& no, const Value& text) {
    return narrations().PUTPART({series, no, Value("  "), text});
}

std::string VHEADER::VHNARRATION() {
    // The key comes from the current header row, so the table must stand on the voucher whose text
    // is wanted.
    return GETNARRATION(get(::names::VHEADER::Fld::VHVTSERIES()), get(::names::VHEADER::Fld::VHNO()));
}

Value VHEADER::SET_VHNARRATION(const Value& text) {
    return Value(PUTNARRATION(get(::names::VHEADER::Fld::VHVTSERIES()), get(::names::VHEADER::Fld::VHNO()), text));
}

bool VHEADER::DELETEPART() {
    // The blank line number already names the voucher's text. The last argument is false so that
    // no further rule applies and the texts of the lines are left alone.
    return narrations().DELETEPART(
        {get(::names::VHEADER::Fld::VHVTSERIES()), get(::names::VHEADER::Fld::VHNO()), Value("  "), Value(false)});
}

bool VHEADER::UPDATERECORD(rt::Args a) {
    if (rt::is_true(a[0]) && !APPEND(Value())) return true;
    if (!RECLOCK(Value())) return true;
    // Unlike in the ledger, series and number are written for an existing row as well, so this can
    // also rename a header.
    put(::names::VHEADER::Fld::VHVTSERIES(), a[1]);
    put(::names::VHEADER::Fld::VHNO(), a[2]);
    put(::names::VHEADER::Fld::VHDATE(), a[3]);
    put(::names::VHEADER::Fld::VHREFVNO(), a[4]);
    put(::names::VHEADER::Fld::VHREFDATE(), a[5]);
    put(::names::VHEADER::Fld::VHAMOUNT(), a[6]);
    put(::names::VHEADER::Fld::VHACISNO(), a[7]);
    // A missing narration leaves the stored text as it is, while an empty one deletes it. The call
    // follows the key fields because it reads series and number back from the row.
    if (!a[8].is_nil()) SET_VHNARRATION(a[8]);
    COMMITANDUNLOCK();
    return true;
}

// ---- VNTYPE: seeding a voucher type ----------------------------------------------------------

bool VNTYPE::APPENDRECORD(rt::Args a) {
    tables::accounts::KeepOrder keep(*this);
    lib_setorder(names::VNTYPE::Tag::VT_SR());
    // The answer tells whether the series was already there: true for a row that was found, false
    // after a new one was added.
    const bool found = seek(a[0], false);
    auto empty = [this](rt::Symbol f) { return rt::alltrim(rt::string_or_empty(get(f))).empty(); };
    if (found) {
        if (RECLOCK(Value())) {
            // An existing type keeps what the user has set. The block is filled in only when it is
            // blank, and the name is replaced only together with it.
            if (empty(names::VNTYPE::Fld::VTBLOCK())) {
                put(names::VNTYPE::Fld::VTBLOCK(), a[6]);
                put(names::VNTYPE::Fld::VTNAME(), a[1]);
            }
            if (empty(names::VNTYPE::Fld::VTWBLOCK()) && !a[18].is_nil()) put(names::VNTYPE::Fld::VTWBLOCK(), a[18]);
        }
        return true;
    }
    if (!APPEND(Value())) return false;
    // Only nil takes the default. A false that was passed on purpose stays false.
    auto or_default = [](const Value& v, const Value& d) { return v.is_nil() ? d : v; };
    put(names::VNTYPE::Fld::VTSERIES(), a[0]);
    put(names::VNTYPE::Fld::VTNAME(), a[1]);
    put(names::VNTYPE::Fld::VTACDRCRFL(), or_default(a[2], Value(true)));
    put(names::VNTYPE::Fld::VTACEDITFL(), or_default(a[3], Value(true)));
    put(names::VNTYPE::Fld::VTPARTCONT(), or_default(a[4], Value(true)));
    put(names::VNTYPE::Fld::VTPRNPART(), or_default(a[5], Value(true)));
    put(names::VNTYPE::Fld::VTRVPROMPT(), or_default(a[7], Value("Ref.V.No.")));
    put(names::VNTYPE::Fld::VTRVTYPE(), or_default(a[8], Value("C")));
    // The optional values, each written only when given, in this order.
    const std::pair<int, rt::Symbol> optional[] = {
        {9, names::VNTYPE::Fld::VTTALLYID()},   {11, names::VNTYPE::Fld::VTACISNO()},
        {12, names::VNTYPE::Fld::VTBKCODE()},   {13, names::VNTYPE::Fld::VTCREDITDY()},
        {6, names::VNTYPE::Fld::VTBLOCK()},     {14, names::VNTYPE::Fld::VTPRNBLOCK()},
        {15, names::VNTYPE::Fld::VTPRNEPART()}, {10, names::VNTYPE::Fld::VTRVDEC()},
        {16, names::VNTYPE::Fld::VTSTDEPART()}, {17, names::VNTYPE::Fld::VTSTDPART()},
        {18, names::VNTYPE::Fld::VTWBLOCK()},   {19, names::VNTYPE::Fld::VTWPRNBLOC()}};
    for (const auto& [k, f] : optional)
        if (!a[static_cast<size_t>(k)].is_nil()) put(f, a[static_cast<size_t>(k)]);
    return false;
}

// ---- LINK: adjusted amounts and cheque links ----------------------------------------------

double LINK::FILLADJUSTAMT(const Value& series_v, const Value& no_v, const Value& item_v) {
    using tables::accounts::field_text;
    const std::string series = rt::string_or_empty(series_v), no = rt::string_or_empty(no_v);
    // Without a line number a fixed two-character text stands in, and only links stored under
    // exactly that text are added up.
    const std::string item = item_v.is_nil() ? std::string("\x80\x81") : rt::string_or_empty(item_v);
    tables::accounts::Quiet quiet(*this);
    tables::accounts::KeepOrder keep(*this);
    lib_setorder(::names::LINK::Tag::LINK_SR());
    seek(Value(series + no + item), false);
    double total = 0;
    for (; !eof() && lg::same(field_text(*this, ::names::LINK::Fld::LINKGLSR()), series) &&
           lg::same(field_text(*this, ::names::LINK::Fld::LINKGLVN()), no) &&
           field_text(*this, ::names::LINK::Fld::LINKGLIS()) == item;
         skip(1)) {
        const double amt = tables::num(get(::names::LINK::Fld::LINKAMOUNT()));
        // Links against vouchers are turned to the opposite sign, while those against an account,
        // with a blank series, count as stored. Rows of -300 and -200 against bills and 50 against
        // an account give 550. Rounding at each step keeps small errors from building up.
        total = tables::accounts::round2(
            total + (rt::alltrim(field_text(*this, ::names::LINK::Fld::LINKEDGLSR())).empty() ? amt : -amt));
    }
    return total;
}

double LINK::pdc_amount(const std::string& series, const std::string& no, const std::string& item, rt::Array* rows) {
    using tables::accounts::field_text;
    tables::accounts::KeepOrder keep(*this, true);
    lib_setorder(::names::LINK::Tag::LINKD_SR());
    seek(Value(series + no + item), false);
    double total = 0;
    // The three texts are compared exactly, so the caller must pass them at field width. A trimmed
    // line number would end the walk at once.
    for (; !eof() && field_text(*this, ::names::LINK::Fld::LINKEDGLSR()) == series &&
           field_text(*this, ::names::LINK::Fld::LINKEDGLVN()) == no &&
           field_text(*this, ::names::LINK::Fld::LINKEDGLIS()) == item;
         skip(1)) {
        const std::string kind = field_text(*this, ::names::LINK::Fld::LINKGLSR());
        // Only links made by the two cheque series count. All others are adjustments by ordinary
        // vouchers, which have their own line in the ledger.
        if (kind != "Rp " && kind != "Ip ") continue;
        const double amt = tables::num(get(::names::LINK::Fld::LINKAMOUNT()));
        total += amt;
        // The rows are wanted only by callers that list the cheques. For an "Rp " entry the amount
        // in the row has the opposite sign, while the total keeps the sign as stored.
        if (rows)
            rows->add(Value(rt::Array{get(::names::LINK::Fld::LINKGLSR()), get(::names::LINK::Fld::LINKGLVN()),
                                      get(::names::LINK::Fld::LINKGLIS()), Value(kind == "Rp " ? -amt : amt),
                                      get(::names::LINK::Fld::LINKREMARK())}));
    }
    return total;
}

double LINK::GETPDCAMT(const Value& series, const Value& no, const Value& item, const Value& rows) {
    rt::Array* out = nullptr;
    rt::Array given;
    // The array given is emptied first, so it holds this line's cheques alone. Anything that is
    // not an array means that only the total is wanted.
    if (rows.is_array()) {
        given = rows.array_value();
        given.clear();
        out = &given;
    }
    return pdc_amount(rt::string_or_empty(series), rt::string_or_empty(no), rt::string_or_empty(item), out);
}

bool LINK::SEEKWITHLINKED(rt::Args a) {
    using tables::accounts::field_text;
    const std::string s = rt::string_or_empty(a[0]), n = rt::string_or_empty(a[1]), i = rt::string_or_empty(a[2]);
    const std::string ls = rt::string_or_empty(a[3]), ln = rt::string_or_empty(a[4]), li = rt::string_or_empty(a[5]);
    // Needs LINK_SR to be the current order. After true the table stands on the link found, ready
    // to be read or changed. After false it stands past the links of the line.
    seek(Value(s + n + i), false);
    for (; !eof() && field_text(*this, ::names::LINK::Fld::LINKGLSR()) == s &&
           field_text(*this, ::names::LINK::Fld::LINKGLVN()) == n &&
           field_text(*this, ::names::LINK::Fld::LINKGLIS()) == i;
         skip(1)) {
        if (field_text(*this, ::names::LINK::Fld::LINKEDGLSR()) == ls &&
            field_text(*this, ::names::LINK::Fld::LINKEDGLVN()) == ln &&
            field_text(*this, ::names::LINK::Fld::LINKEDGLIS()) == li)
            return true;
    }
    return false;
}

bool LINK::UPDATERECORD(rt::Args a) {
    if (rt::is_true(a[0]) && !APPEND(Value())) return true;
    if (!RECLOCK(Value())) return true;
    // The order matches arguments 1 to 7. The remark is not among them, so an existing remark
    // stays.
    const rt::Symbol fields[] = {::names::LINK::Fld::LINKGLSR(),   ::names::LINK::Fld::LINKGLVN(),
                                 ::names::LINK::Fld::LINKGLIS(),   ::names::LINK::Fld::LINKEDGLSR(),
                                 ::names::LINK::Fld::LINKEDGLVN(), ::names::LINK::Fld::LINKEDGLIS(),
                                 ::names::LINK::Fld::LINKAMOUNT()};
    for (size_t k = 0; k < 7; ++k) put(fields[k], a[k + 1]);
    COMMITANDUNLOCK();
    return true;
}
