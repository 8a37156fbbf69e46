#include "tables/accounts/ledger.h"

#include <cmath>

#include "core/filesystem.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/series.h"
#include "tables/tablekit.h"
#include "util/files.h"
#include "util/words.h"

using rt::Value;

namespace GRLEDGER_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVTSERIES", "GLVTSERIES", "CHARACTER3", "Series"},
    {"GLVHNO", "GLVHNO", "CHARACTER6", "Voucher No"},
    {"GLISNO", "GLISNO", "CHARACTER2", "IsNo"},
    {"GLDATE", "GLDATE", "DATEFS", "Date"},
    {"GLACISNO", "GLACISNO", "CHARACTER7", "AcIsNo"},
    {"GLAMOUNT", "GLAMOUNT", "NUMERIC13_2", "Amount"},
    {"GLREFVNO", "GLREFVNO", "CHARACTER12", "Ref. Voucher No."},
    {"GLLINK", "GLLINK", "NUMERIC13_2", "Link"},
    {"GLLINKED", "GLLINKED", "NUMERIC13_2", "Linked"},
    {"GLDUEDATE", "GLDUEDATE", "DATEFS", "Date"},
    {"GLEXPORTED", "GLEXPORTED", "CHARACTER1", "Exported"},
    {"GLPRTOLD", "GLPRTOLD", "CHARACTER1", "Part Old"},
};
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

constexpr core::FieldDecl kFields[] = {
    {"GPVTSERIES", "GPVTSERIES", "CHARACTER3", "Series"}, {"GPVHNO", "GPVHNO", "CHARACTER6", "Voucher No"},
    {"GPISNO", "GPISNO", "CHARACTER2", "Isno"},           {"GPSEQNO", "GPSEQNO", "CHARACTER3", "Sequence No"},
    {"GPPART", "GPPART", "CHARACTER40", "Part"},
};
constexpr core::TagDecl kTags[] = {{"GP_SR", "GPVTSERIES+GPVHNO+GPISNO+GPSEQNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"GLPART.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLPART_decl

namespace VHEADER_decl {

constexpr core::FieldDecl kFields[] = {
    {"VHDATE", "VHDATE", "DATEFS", "Date"},
    {"VHVTSERIES", "VHVTSERIES", "CHARACTER3", "Series"},
    {"VHNO", "VHNO", "CHARACTER6", "Voucher No"},
    {"VHACISNO", "VHACISNO", "CHARACTER7", "AcIsNo"},
    {"VHAMOUNT", "VHAMOUNT", "NUMERIC13_2", "Amount"},
    {"VHREFVNO", "VHREFVNO", "CHARACTER10", "Ref. Voucher No"},
    {"VHREFDATE", "VHREFDATE", "DATEFS", "Ref. Date"},
    {"VHPRTOLD", "VHPRTOld", "CHARACTER1", "Prt Old"},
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
    {"VTSERIES", "VTSERIES", "CHARACTER3", "Series"},
    {"VTNAME", "VTNAME", "CHARACTER20", "Name"},
    {"VTSTDPART", "VTSTDPART", "CHARACTER80", "Std Part"},
    {"VTSTDEPART", "VTSTDEPART", "CHARACTER80", "Std EPart"},
    {"VTACISNO", "VTACISNO", "CHARACTER7", "AcIsNo"},
    {"VTACDRCRFL", "VTACDRCRFL", "LOGICALFS", "Dr. Cr. Flag"},
    {"VTACEDITFL", "VTACEDITFL", "LOGICALFS", "Edit Flag"},
    {"VTPARTCONT", "VTPARTCONT", "LOGICALFS", "Part Cont"},
    {"VTBKCODE", "VTBKCODE", "CHARACTER2", "BK Code"},
    {"VTPRNPART", "VTPRNPART", "LOGICALFS", "Prn Part"},
    {"VTPRNEPART", "VTPRNEPART", "LOGICALFS", "PrnE Part"},
    {"VTCREDITDY", "VTCREDITDY", "NUMERIC3", "Credit Days"},
    {"VTBLOCK", "VTBLOCK", "CHARACTER255", "Block"},
    {"VTPRNBLOCK", "VTPRNBLOCK", "CHARACTER255", "Prn Block"},
    {"VTRVPROMPT", "VTRVPROMPT", "CHARACTER10", "Rv Prompt"},
    {"VTRVTYPE", "VTRVTYPE", "CHARACTER1", "Rv Type"},
    {"VTRVDEC", "VTRVDEC", "NUMERIC1", "Rv Dec"},
    {"VTTALLYID", "VTTALLYID", "CHARACTER4", "Tally Id"},
    {"VTWBLOCK", "VTWBLOCK", "CHARACTER255", "WBlock"},
    {"VTWPRNBLOC", "VTWPRNBLOC", "CHARACTER255", "WPrnBlock"},
};
constexpr core::TagDecl kTags[] = {
    {"VT_NM", "UPPER(VTNAME)", "", core::kKeyBlock},
    {"VT_SR", "VTSERIES", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VNTYPE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VNTYPE_decl

namespace STDPART_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPVTSERIES", "SPVTSERIES", "CHARACTER3", "Series"},
    {"SPACISNO", "SPACISNO", "CHARACTER7", "AcIsNo"},
    {"SPPART", "SPPART", "CHARACTER80", "Part"},
};
constexpr core::TagDecl kTags[] = {
    {"SP_VAP", "SPPART", "", core::kKeyBlock},
    {"SP_SR", "SPVTSERIES+SPACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"STDPART.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STDPART_decl

namespace LINK_decl {

constexpr core::FieldDecl kFields[] = {
    {"LINKGLSR", "LINKGLSR", "CHARACTER3", "Series"},
    {"LINKGLVN", "LINKGLVN", "CHARACTER6", "Voucher No"},
    {"LINKGLIS", "LINKGLIS", "CHARACTER2", "IsNO"},
    {"LINKEDGLSR", "LINKEDGLSR", "CHARACTER3", "LSeries"},
    {"LINKEDGLVN", "LINKEDGLVN", "CHARACTER6", "LVoucher No"},
    {"LINKEDGLIS", "LINKEDGLIS", "CHARACTER2", "LIsNo"},
    {"LINKAMOUNT", "LINKAMOUNT", "NUMERIC13_2", "Amount"},
    {"LINKREMARK", "LINKREMARK", "CHARACTER40", "Remark"},
};
constexpr core::TagDecl kTags[] = {
    {"LINK_SR", "LINKGLSR+LINKGLVN+LINKGLIS", "", core::kKeyBlock},
    {"LINKD_SR", "LINKEDGLSR+LINKEDGLVN+LINKEDGLIS", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LINK.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LINK_decl

namespace GLLINK_decl {

constexpr core::FieldDecl kFields[] = {
    {"GLVHSR", "GLVHSR", "CHARACTER3", "Series"},
    {"GLVHNO", "GLVHNO", "CHARACTER6", "Voucher No"},
    {"GLISNO", "GLISNO", "CHARACTER2", "IsNO"},
    {"GLLINKDATA", "GLLINKDATA", "CHARACTER255", "Linkdata"},
};
constexpr core::TagDecl kTags[] = {{"GL_LKNO", "GLVHSR+GLVHNO+GLISNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"GLLink.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GLLINK_decl

// ---- What the classes of this file share ----------------------------------------------------

namespace ledger_tables {

// Equal with trailing blanks ignored.
bool same(std::string_view a, std::string_view b) { return rt::rtrim(a) == rt::rtrim(b); }

// Whether the object held is a table open now.
bool is_open(const Value& held) {
    auto* t = held.is_object() ? dynamic_cast<DBSERVER*>(held.object_value()) : nullptr;
    return t && t->used();
}

// A new narration object (GLPART) on the file given (NIL: its own) in the
// order given, with the owner's sharing, read-only mode, driver, principal
// prefix and folder.
Value narration_object(DBFSERVER& owner, const Value& file, const Value& order) {
    GLPART::static_class();
    dbf::WorkArea* area = owner.used() ? owner.area() : nullptr;
    Value shared = area ? Value(area->shared()) : Value();
    Value readonly = area ? Value(area->readonly()) : Value();
    return Value(rt::create("GLPART"_sym, {file, shared, readonly, Value(owner.driver_), order, Value(owner.prefix()),
                                           Value(), Value(true), Value(owner.DBFPATH())}));
}

Value close_held(const Value& held) {
    if (held.is_object()) return rt::send(held, "CLOSE"_sym);
    return Value(true);
}

// Creates the narration table when the company folder has none.
void ensure_narration_file(const std::string& caption) {
    if (core::file_exists(DEFAULTDIR(Value("GLPART.DBF")))) return;
    TBFILESYSTEM::static_class();
    rt::Array rows{Value(rt::Array{Value("GLPART"), Value("")})};
    rt::Ref<rt::Object> runner = rt::create("TBFILESYSTEM"_sym, {Value(rows)});
    rt::send(*runner, "SHOW"_sym, {Value("D"), Value(true), Value(false), Value(caption)});
}

// The running message of the upgrade's progress window, when it has one.
void running_message(const Value& progress, const std::string& text) {
    if (progress.is_object() && rt::is_assign(*progress.object_value(), "RUNNINGMSG"_sym))
        rt::assign(progress, "RUNNINGMSG"_sym, Value(text));
}

// Appends a text to the narration store in pieces of 40 characters numbered
// "001", "002", ...; a piece whose row cannot be appended is skipped.
void append_pieces(const Value& store, const std::string& series, const std::string& no, const std::string& isno,
                   const std::string& text) {
    auto* s = store.is_object() ? dynamic_cast<DBFSERVER*>(store.object_value()) : nullptr;
    if (!s || !s->used()) return;
    int k = 1;
    for (size_t at = 0; at < text.size(); at += 40, ++k) {
        if (!s->APPEND(Value())) continue;
        s->put("GPVTSERIES"_sym, Value(series));
        s->put("GPVHNO"_sym, Value(no));
        s->put("GPISNO"_sym, Value(isno));
        s->put("GPSEQNO"_sym, Value(rt::padl(std::to_string(k), 3, '0')));
        s->put("GPPART"_sym, Value(text.substr(at, 40)));
        s->COMMITANDUNLOCK();
    }
}

// One pass over every row of the table in natural order.
template <class F>
void each_row(DBFSERVER& s, F f) {
    s.SETORDER(Value(0), Value());
    s.go_top();
    while (!s.eof()) {
        f();
        s.skip(1);
    }
}

// Opens the table for an upgrade pass, in natural order.
void open_natural(DBFSERVER& s) {
    s.OPEN({});
    s.SETORDER(Value(0), Value());
}

// The first edition's rule for a series of one row: a transaction series
// repeats its second character ("1C" becomes "1CC"); otherwise a return
// series (with the agent flag also one of the agents' fixed list) gets "A".
// Empty when the series is to stay.
std::string first_edition_series(const std::string& trimmed, const std::string& transactions,
                                 const std::string& returns, bool agent) {
    using namespace tables::series;
    if (in_list(trimmed, transactions)) return rt::left(trimmed, 2) + rt::substr(trimmed, 2, 1);
    if (in_list(trimmed, returns) || (agent && in_list(trimmed, kAgentSeries))) return trimmed + "A";
    return std::string();
}

}  // namespace ledger_tables

namespace lg = ledger_tables;

// ---- GRLEDGER ------------------------------------------------------------------------------

double GRLEDGER::amount(rt::Symbol field) { return tables::num(get(field)); }

Value GRLEDGER::CLOSE() {
    lg::close_held(GLNARTBL);
    return DBFSERVER::CLOSE();
}

bool GRLEDGER::GLNARRATIONOPEN(const Value& file, const Value& order, const Value& force) {
    if (rt::is_true(force) || GLNARTBL.is_nil() || !lg::is_open(GLNARTBL))
        GLNARTBL = lg::narration_object(*this, file, order);
    return lg::is_open(GLNARTBL);
}

double GRLEDGER::GLABSAMT() { return std::fabs(amount("GLAMOUNT"_sym)); }

double GRLEDGER::GLDRAMOUNT() {
    double a = amount("GLAMOUNT"_sym);
    return a < 0 ? -a : 0.0;
}

double GRLEDGER::GLCRAMOUNT() {
    double a = amount("GLAMOUNT"_sym);
    return a > 0 ? a : 0.0;
}

double GRLEDGER::GLAMOUNTWITHLINK() { return amount("GLAMOUNT"_sym) + amount("GLLINK"_sym); }

std::string GRLEDGER::GLPREFIX(const Value& a) {
    double n = a.is_number() ? a.number_value() : amount("GLAMOUNT"_sym);
    return n < 0 ? "To" : "By";
}

Value GRLEDGER::GLPRNDUEDATE() {
    Value due = get("GLDUEDATE"_sym);
    return due.is_empty() ? get("GLDATE"_sym) : due;
}

std::string GRLEDGER::GLPRNVHNO(const Value& width) {
    std::string ref = tables::text_of(*this, "GLREFVNO"_sym);
    std::string no = rt::alltrim(ref).empty() ? tables::text_of(*this, "GLVHNO"_sym) : ref;
    int64_t w = width.is_number() ? width.as_int() - 3 : 0;
    return tables::text_of(*this, "GLVTSERIES"_sym) + "-" + rt::padr(no, w < 0 ? 0 : w);
}

std::string GRLEDGER::GLREFVNOELSEVNO() {
    std::string ref = tables::text_of(*this, "GLREFVNO"_sym);
    std::string r = rt::alltrim(ref).empty() ? tables::text_of(*this, "GLVHNO"_sym) : ref;
    std::string series = tables::text_of(*this, "GLVTSERIES"_sym);
    if (rt::rtrim(r).size() > 10) return series + rt::padr(r, 11);
    return series + "-" + rt::padr(r, 10);
}

std::string GRLEDGER::GLVOUCHERNO() {
    return tables::text_of(*this, "GLVTSERIES"_sym) + "-" + tables::text_of(*this, "GLVHNO"_sym);
}

std::string GRLEDGER::VOUCHERNUMBER() {
    return tables::text_of(*this, "GLVTSERIES"_sym) + rt::padl(tables::text_of(*this, "GLVHNO"_sym), 6, '0');
}

std::string GRLEDGER::GLDUEAMTCRDR() {
    double open = amount("GLAMOUNT"_sym) + amount("GLLINK"_sym) + amount("GLLINKED"_sym);
    return ACTTRANS(Value(open), Value("999999999.99"));
}

// Series of two characters become three, by the rules of the edition; the
// second edition also fills the number after a reference's first character
// with zeros.
void GRLEDGER::widen_series() {
    using namespace tables::series;
    const bool second = tables::second_edition_running(), agent = agent_flag();
    const std::string transactions = transaction_list(), returns = return_list();
    lg::open_natural(*this);
    lg::each_row(*this, [&] {
        const std::string series = rt::alltrim(tables::text_of(*this, "GLVTSERIES"_sym));
        if (second) {
            if (in_list(series, transactions)) {
                const std::string no = tables::text_of(*this, "GLVHNO"_sym);
                if (starts_with_capital(no)) {
                    put("GLVTSERIES"_sym, Value(series + no.substr(0, 1)));
                    put("GLVHNO"_sym, Value(rt::padl(rt::substr(no, 2, 5), 6, '0')));
                } else {
                    put("GLVTSERIES"_sym, Value(rt::left(series, 2) + "A"));
                }
            }
            const std::string ref = tables::text_of(*this, "GLREFVNO"_sym);
            if (!rt::alltrim(ref).empty()) {
                // A rest longer than six characters is kept whole.
                std::string rest = rt::rtrim(ref.substr(1));
                if (rest.size() < 6) rest = rt::padl(rest, 6, '0');
                put("GLREFVNO"_sym, Value(ref.substr(0, 1) + rest));
            }
            return;
        }
        if (in_list(series, transactions)) {
            const std::string widened = rt::left(series, 2) + rt::substr(series, 2, 1);
            put("GLVTSERIES"_sym, Value(widened));
            const std::string ref = rt::alltrim(tables::text_of(*this, "GLREFVNO"_sym));
            if (widened.size() > 1 && widened[1] == 'C' && !ref.empty()) {
                const std::string principal = widened[0] == '1' ? std::string() : widened.substr(0, 1);
                put("GLREFVNO"_sym,
                    Value(principal + "CC" + rt::padl(tables::number_text_or_empty(RVAL(Value(ref))), 6, '0')));
            }
            return;
        }
        const std::string widened = lg::first_edition_series(series, transactions, returns, agent);
        if (!widened.empty()) put("GLVTSERIES"_sym, Value(widened));
    });
    tables::close_self(*this);
}

// Narrations that older files kept in the ledger row move to the narration
// store, unless the store holds the same text for the line or its voucher.
void GRLEDGER::move_narrations(const Value& progress) {
    lg::ensure_narration_file("Appending GLPART");
    GLNARRATIONOPEN(Value(), Value(), Value());
    tables::OldFile old(DEFAULTDIR(Value("GRLEDGER.IMP")));
    auto* store = GLNARTBL.is_object() ? dynamic_cast<GLPART*>(GLNARTBL.object_value()) : nullptr;
    while (store && old.next()) {
        const std::string part = old.text("GLPART");
        if (rt::alltrim(part).empty()) continue;
        const std::string series = rt::padr(old.text("GLVTSERIES"), 3), no = rt::padr(old.text("GLVHNO"), 6),
                          isno = rt::padr(old.text("GLISNO"), 2);
        lg::running_message(progress, old.text("GLVTSERIES") + old.text("GLVHNO"));
        const std::string existing =
            store->GETPART(rt::Args{Value(series), Value(no), Value(isno), Value(true), Value()});
        if (existing.empty() || rt::upper(rt::alltrim(existing)) != rt::upper(rt::alltrim(part)))
            lg::append_pieces(GLNARTBL, series, no, isno, part);
    }
    lg::close_held(GLNARTBL);
    old.close();
}

Value GRLEDGER::POSTCHANGE(rt::Args a) {
    if (tables::old_length(a[0], "GLVTSERIES") == 2) widen_series();
    if (tables::had_field(a[0], "GLPART")) move_narrations(a[1]);
    return Value(true);
}

const rt::Class& GRLEDGER::static_class() {
    using G = GRLEDGER;
    static const rt::Class& c = core::table_class<G>("GRLEDGER", DBFSERVER::static_class(), GRLEDGER_decl::kTable)
                                    .ivar("GLNARTBL", &G::GLNARTBL)
                                    .method("CLOSE", &G::CLOSE)
                                    .method("GLNARRATIONOPEN", &G::GLNARRATIONOPEN)
                                    .method("POSTCHANGE", &G::POSTCHANGE)
                                    .access("GLABSAMT", &G::GLABSAMT)
                                    .access("GLDRAMOUNT", &G::GLDRAMOUNT)
                                    .access("GLCRAMOUNT", &G::GLCRAMOUNT)
                                    .method("GLAMOUNTWITHLINK", &G::GLAMOUNTWITHLINK)
                                    .method("GLPREFIX", &G::GLPREFIX)
                                    .method("GLPRNDUEDATE", &G::GLPRNDUEDATE)
                                    .method("GLPRNVHNO", &G::GLPRNVHNO)
                                    .access("GLREFVNOELSEVNO", &G::GLREFVNOELSEVNO)
                                    .access("GLVOUCHERNO", &G::GLVOUCHERNO)
                                    .access("VOUCHERNUMBER", &G::VOUCHERNUMBER)
                                    .access("GLDUEAMTCRDR", &G::GLDUEAMTCRDR)
                                    .build();
    return c;
}

// ---- ACGRLEDGER ----------------------------------------------------------------------------

Value ACGRLEDGER::PREINIT(rt::Args a) {
    CNAME = Value("GrLedger.dbf");
    return GRLEDGER::PREINIT(a);
}

const rt::Class& ACGRLEDGER::static_class() {
    static const rt::Class& c = rt::ClassDef<ACGRLEDGER>("ACGRLEDGER", GRLEDGER::static_class())
                                    .creatable()
                                    .ivar("ACCOUNT", &ACGRLEDGER::ACCOUNT_)
                                    .method("PREINIT", &ACGRLEDGER::PREINIT)
                                    .build();
    return c;
}

// ---- GLPART --------------------------------------------------------------------------------

std::string GLPART::GETPART(rt::Args a) {
    const std::string series = rt::string_or_empty(a[0]), no = rt::string_or_empty(a[1]),
                      isno = rt::string_or_empty(a[2]);
    auto collect = [&](const std::string& item) {
        std::string out;
        seek(Value(series + no + item), true);
        while (!eof() && lg::same(tables::text_of(*this, "GPVTSERIES"_sym), series) &&
               lg::same(tables::text_of(*this, "GPVHNO"_sym), no) &&
               lg::same(tables::text_of(*this, "GPISNO"_sym), item)) {
            out += tables::text_of(*this, "GPPART"_sym);
            skip(1);
        }
        return out;
    };
    std::string result = collect(isno);
    if (rt::is_true(a[3]) && result.empty() && !rt::alltrim(isno).empty()) result = collect("  ");
    if (!rt::is_true(a[4])) {
        size_t hidden = result.find('\x1A');
        if (hidden != std::string::npos) result.resize(hidden);
    }
    return result;
}

namespace GLPART_decl {

// The second edition's narrations get a "0" before the five-digit number
// that follows these openings (at fixed places, counted from 1).
std::string zero_filled(const std::string& piece, const std::string& series) {
    auto begins = [&](const char* t) { return piece.rfind(t, 0) == 0; };
    if (begins("Sales Inv.No. "))
        return "Sales Inv.No. " + rt::substr(piece, 15, 1) + "0" + rt::substr(piece, 16, 5) + rt::substr(piece, 21);
    if (begins("Bill No."))
        return "Bill No." + rt::substr(piece, 9, 1) + "0" + rt::substr(piece, 10, 5) + rt::substr(piece, 15);
    if (begins("Receipt No. ")) return "Receipt No. 0" + rt::substr(piece, 13, 5) + rt::substr(piece, 18);
    if (begins("Invoice No. ")) {
        const std::string last = series.size() == 3 ? series.substr(2, 1) : std::string(" ");
        return "Invoice No. " + last + "-0" + rt::substr(piece, 15, 5) + rt::substr(piece, 20);
    }
    return piece;
}

}  // namespace GLPART_decl

Value GLPART::POSTCHANGE(rt::Args a) {
    using namespace tables::series;
    lg::open_natural(*this);
    if (tables::old_length(a[0], "GPVTSERIES") == 2) {
        const bool second = tables::second_edition_running(), agent = agent_flag();
        const std::string transactions = transaction_list(), returns = return_list();
        lg::each_row(*this, [&] {
            const std::string series = rt::alltrim(tables::text_of(*this, "GPVTSERIES"_sym));
            if (second) {
                std::string widened = series;
                if (in_list(series, transactions)) {
                    const std::string no = tables::text_of(*this, "GPVHNO"_sym);
                    if (starts_with_capital(no)) {
                        widened = series + no.substr(0, 1);
                        put("GPVHNO"_sym, Value("0" + rt::substr(no, 2, 5)));
                    } else {
                        widened = series + "A";
                    }
                    put("GPVTSERIES"_sym, Value(widened));
                }
                const std::string piece = tables::text_of(*this, "GPPART"_sym);
                if (!rt::alltrim(piece).empty()) {
                    std::string filled = GLPART_decl::zero_filled(piece, widened);
                    if (filled != piece) put("GPPART"_sym, Value(filled));
                }
                return;
            }
            if (in_list(series, transactions)) {
                const std::string widened = rt::left(series, 2) + rt::substr(series, 2, 1);
                put("GPVTSERIES"_sym, Value(widened));
                const std::string piece = tables::text_of(*this, "GPPART"_sym);
                if (widened.size() > 1 && widened[1] == 'C' && piece.rfind("Sales Invoice No.", 0) == 0) {
                    const size_t hidden = piece.find('\x1A');
                    const std::string number =
                        rt::alltrim(hidden == std::string::npos ? piece.substr(17) : piece.substr(17, hidden - 17));
                    put("GPPART"_sym, Value("Sales Invoice No. C" + number + " " +
                                            (hidden == std::string::npos ? std::string() : piece.substr(hidden))));
                }
                return;
            }
            const std::string widened = lg::first_edition_series(series, transactions, returns, agent);
            if (!widened.empty()) put("GPVTSERIES"_sym, Value(widened));
        });
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& GLPART::static_class() {
    static const rt::Class& c = core::table_class<GLPART>("GLPART", DBFSERVER::static_class(), GLPART_decl::kTable)
                                    .method("GETPART", &GLPART::GETPART)
                                    .method("POSTCHANGE", &GLPART::POSTCHANGE)
                                    .build();
    return c;
}

// ---- VHEADER -------------------------------------------------------------------------------

Value VHEADER::CLOSE() {
    lg::close_held(VHNARTBL);
    return DBFSERVER::CLOSE();
}

bool VHEADER::VHNARRATIONOPEN(const Value& file, const Value& order, const Value& force) {
    if (rt::is_true(force) || VHNARTBL.is_nil() || !lg::is_open(VHNARTBL))
        VHNARTBL = lg::narration_object(*this, file, order);
    return true;
}

// Older files kept the voucher's narration in the header row (VHPART): it
// moves, whole and unchanged, into the narration store as the voucher-level
// text.
Value VHEADER::POSTCHANGE(rt::Args a) {
    if (!tables::had_field(a[0], "VHPART")) return Value(true);
    lg::ensure_narration_file("Appending VHPART");
    VHNARRATIONOPEN(Value(), Value(), Value());
    tables::OldFile old(DEFAULTDIR(Value("VHEADER.IMP")));
    while (old.next()) {
        const std::string part = old.text("VHPART");
        if (rt::alltrim(part).empty()) continue;
        const std::string series = old.text("VHVTSERIES"), no = old.text("VHNO");
        lg::running_message(a[1], series + no);
        lg::append_pieces(VHNARTBL, series, no, "  ", part);
    }
    lg::close_held(VHNARTBL);
    old.close();
    return Value(true);
}

const rt::Class& VHEADER::static_class() {
    using V = VHEADER;
    static const rt::Class& c = core::table_class<V>("VHEADER", DBFSERVER::static_class(), VHEADER_decl::kTable)
                                    .ivar("VHNARTBL", &V::VHNARTBL)
                                    .method("CLOSE", &V::CLOSE)
                                    .method("VHNARRATIONOPEN", &V::VHNARRATIONOPEN)
                                    .method("POSTCHANGE", &V::POSTCHANGE)
                                    .build();
    return c;
}

// ---- VNTYPE and STDPART --------------------------------------------------------------------

namespace VNTYPE_decl {

// The series lists of the day-book types follow their voucher types.
void widen_day_book_lists(const std::string& transactions, const std::string& returns, bool agent) {
    using namespace tables::series;
    rt::Ref<DBFSERVER> books = rt::ref_cast<DBFSERVER>(rt::create("BKTYPE"_sym));
    if (!books || !books->used()) return;
    auto write = [&](const std::string& list) {
        if (!books->RECLOCK(Value())) return;
        books->put("BKVTSERIES"_sym, Value(list));
        books->COMMITANDUNLOCK();
    };
    lg::each_row(*books, [&] {
        auto list = [&] { return rt::alltrim(tables::text_of(*books, "BKVTSERIES"_sym)); };
        auto open_ended = [&] { return !list().empty() && list().back() != '\\'; };
        if (!list().empty() && in_list(list(), transactions)) {
            std::string spaced = tables::text_of(*books, "BKVTSERIES"_sym);
            if (spaced.find('\\') != std::string::npos) write(rt::strtran(spaced, "\\", " \\"));
        }
        if (open_ended() && in_list(list(), transactions)) write(list() + rt::substr(list(), 2, 1) + "\\");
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
    if (tables::old_length(a[0], "VTSERIES") == 2) {
        const bool second = tables::second_edition_running(), agent = agent_flag();
        const std::string transactions = transaction_list(), returns = return_list();
        lg::each_row(*this, [&] {
            const std::string series = rt::alltrim(tables::text_of(*this, "VTSERIES"_sym));
            std::string widened;
            if (second) {
                if (in_list(series, transactions)) widened = rt::left(series, 2) + "A";
            } else if (in_list(series, returns) || (agent && in_list(series, kAgentSeries))) {
                widened = series + "A";
            } else if (in_list(series, transactions)) {
                widened = rt::left(series, 2) + rt::substr(series, 2, 1);
            }
            if (!widened.empty()) put("VTSERIES"_sym, Value(widened));
        });
        VNTYPE_decl::widen_day_book_lists(transactions, returns, agent);
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& VNTYPE::static_class() {
    static const rt::Class& c = core::table_class<VNTYPE>("VNTYPE", DBFSERVER::static_class(), VNTYPE_decl::kTable)
                                    .method("POSTCHANGE", &VNTYPE::POSTCHANGE)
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
    double a = tables::num(get("LINKAMOUNT"_sym));
    return a > 0 ? a : 0.0;
}

double LINK::LINKDRAMOUNT() {
    double a = tables::num(get("LINKAMOUNT"_sym));
    return a < 0 ? -a : 0.0;
}

std::string LINK::LINKEDREFNO() {
    const std::string series = tables::text_of(*this, "LINKEDGLSR"_sym), no = tables::text_of(*this, "LINKEDGLVN"_sym);
    if (rt::alltrim(series).empty()) return "A/c:" + rt::left(no, 5);
    return series + "-" + no;
}

std::string LINK::LINKNO() {
    return tables::text_of(*this, "LINKGLSR"_sym) + "-" + tables::text_of(*this, "LINKGLVN"_sym);
}

Value LINK::POSTCHANGE(rt::Args a) {
    using namespace tables::series;
    lg::open_natural(*this);
    if (tables::old_length(a[0], "LINKGLSR") == 2 || tables::old_length(a[0], "LINKEDGLSR") == 2) {
        const bool second = tables::second_edition_running(), agent = agent_flag();
        const std::string transactions = transaction_list(), returns = return_list();
        const std::pair<rt::Symbol, rt::Symbol> sides[] = {{"LINKGLSR"_sym, "LINKGLVN"_sym},
                                                           {"LINKEDGLSR"_sym, "LINKEDGLVN"_sym}};
        lg::each_row(*this, [&] {
            for (const auto& [sr, vn] : sides) {
                const std::string series = rt::alltrim(tables::text_of(*this, sr));
                if (second) {
                    if (!in_list(series, transactions)) continue;
                    const std::string no = tables::text_of(*this, vn);
                    if (starts_with_capital(no)) {
                        put(sr, Value(series + no.substr(0, 1)));
                        put(vn, Value("0" + rt::substr(no, 2, 5)));
                    } else {
                        put(sr, Value(rt::left(series, 2) + "A"));
                    }
                } else {
                    const std::string widened = lg::first_edition_series(series, transactions, returns, agent);
                    if (!widened.empty()) put(sr, Value(widened));
                }
            }
            if (second) return;
            // A sale invoice's remark gets the series letter before its number.
            const std::string remark = tables::text_of(*this, "LINKREMARK"_sym);
            const std::string linked = rt::alltrim(tables::text_of(*this, "LINKEDGLSR"_sym));
            if (remark.rfind("Sales Invoice No.", 0) == 0 && linked.size() > 1 && linked[1] == 'C')
                put("LINKREMARK"_sym, Value(rt::substr(remark, 1, 19) + "C" + rt::substr(remark, 20)));
        });
    }
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& LINK::static_class() {
    using L = LINK;
    static const rt::Class& c = core::table_class<L>("LINK", DBFSERVER::static_class(), LINK_decl::kTable)
                                    .access("LINKCRAMOUNT", &L::LINKCRAMOUNT)
                                    .access("LINKDRAMOUNT", &L::LINKDRAMOUNT)
                                    .access("LINKEDREFNO", &L::LINKEDREFNO)
                                    .access("LINKNO", &L::LINKNO)
                                    .method("POSTCHANGE", &L::POSTCHANGE)
                                    .build();
    return c;
}

// The packed copies name the linked lines with their series, so both the
// series of the rows and the series inside the texts widen.
Value GLLINK::POSTCHANGE(rt::Args a) {
    using namespace tables::series;
    if (tables::old_length(a[0], "GLVHSR") != 2) return Value(true);
    const std::string transactions = transaction_list(), returns = return_list();
    const bool second = tables::second_edition_running(), agent = agent_flag();
    lg::open_natural(*this);
    auto rewrite_series = [&](auto rule) {
        lg::each_row(*this, [&] {
            const std::string series = rt::alltrim(tables::text_of(*this, "GLVHSR"_sym));
            const std::string widened = rule(series);
            if (!widened.empty()) put("GLVHSR"_sym, Value(widened));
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
    auto rewrite_texts = [&](const std::string& from, const std::string& to) {
        lg::each_row(*this, [&] {
            const std::string data = tables::text_of(*this, "GLLINKDATA"_sym);
            const std::string changed = rt::strtran(data, from, to);
            if (changed != data) put("GLLINKDATA"_sym, Value(changed));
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
                                    .method("POSTCHANGE", &GLLINK::POSTCHANGE)
                                    .build();
    return c;
}
