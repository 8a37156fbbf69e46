/*
 * Prints one stored interest statement as a declared report, in a narrow or a wide layout. take
 * must come first, because the width it stores selects the column declaration used by
 * DEFINECOLUMNS and START. START opens the tables, finds the header row and builds the title;
 * produce then walks the detail lines, has DETAILLINE turn each into printed rows, and adds the
 * totals. These steps share the two table slots, and produce relies on START having left the
 * header table on the statement's row. DESTROY closes both tables.
 */
#include "accounts/interest/intrprint.h"

#include "accounts/interest/names.cls.h"
#include "accounts/interest/names.value.h"
#include "accounts/names.value.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/printcodes.names.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.value.h"
#include "reports/reportcol.names.h"
#include "reports/tbwinreport.names.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "util/helpers.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace intrprint_cpp {

using reports::ColumnKind;

// The columns of both widths; those of 132 columns only are left unprinted
// on 80 columns, where the particulars are narrower.
reports::ReportDecl declare(bool wide) {
    const ColumnKind plain = ColumnKind::Plain, drcr = ColumnKind::DrCrAmount;
    // Both layouts declare the same twelve columns in the same order, because DETAILLINE passes
    // its values by position. A column flagged with `wide` exists in either layout but prints only
    // in the wide one. Pictures starting with "@Z" print a zero as blanks. A column added or moved
    // here needs the same change in DETAILLINE.
    return reports::ReportDecl{
        "Interest Calc. Printing",
        {{&names::accounts::value::DATECOL, "Date", &fsc::DATEFSYYYY, 0, nullptr, false, plain, 1, true, nullptr,
          &names::reports::value::FONTSMALL},
         {&names::accounts::value::VHNOCOL,
          "V.No.",
          {&fsc::CHARACTERFS, "10"},
          0,
          nullptr,
          false,
          plain,
          1,
          true,
          nullptr,
          &names::reports::value::FONTSMALL},
         {&names::accounts::value::DESCCOL,
          "Particulars",
          {&fsc::CHARACTERFS, wide ? "60" : "40"},
          0,
          nullptr,
          false,
          plain,
          1,
          true,
          "Total",
          &names::reports::value::FONTSMALL},
         {&names::accounts::value::DRAMTCOL,
          "Dr.Amount",
          {&fsc::NUMERICFS, "17,2"},
          0,
          "    ##########.##",
          true,
          plain,
          2,
          true,
          nullptr,
          &names::reports::value::FONTSMALL},
         {&names::accounts::value::CRAMTCOL,
          "Cr.Amount",
          {&fsc::NUMERICFS, "17,2"},
          0,
          "    ##########.##",
          true,
          plain,
          2,
          true,
          nullptr,
          &names::reports::value::FONTSMALL},
         {&names::accounts_interest::value::BALAMTCOL,
          "Balance",
          {&fsc::NUMERICFS, "18,2"},
          0,
          nullptr,
          false,
          drcr,
          2,
          true,
          nullptr,
          &names::reports::value::FONTSMALL,
          false,
          0,
          &names::accounts_interest::cls::INTRAMTCOL},
         {&names::accounts::value::EFFDTCOL,
          "EffDt",
          {&fsc::CHARACTERFS, "5"},
          0,
          nullptr,
          false,
          plain,
          1,
          wide,
          nullptr,
          &names::reports::value::FONTSMALL,
          false,
          2},
         {&names::accounts_interest::value::EFFAMTCOL,
          "Eff.Amount",
          {&fsc::NUMERICFS, "17,2"},
          0,
          nullptr,
          true,
          drcr,
          2,
          wide,
          nullptr,
          &names::reports::value::FONTSMALL,
          false,
          2,
          &names::accounts_interest::cls::INTRAMTCOL},
         {&names::accounts::value::DAYSCOL,
          "Days",
          {&fsc::NUMERICFS, "4,0"},
          0,
          "9999",
          true,
          plain,
          2,
          true,
          nullptr,
          &names::reports::value::FONTSMALL,
          false,
          2},
         {&names::accounts::value::PRODUCTCOL,
          "Product",
          {&fsc::NUMERICFS, "13,0"},
          0,
          "@Z 9999999999999",
          true,
          plain,
          2,
          true,
          nullptr,
          &names::reports::value::FONTSMALL,
          false,
          2},
         {&names::accounts::value::RATECOL,
          "Rate",
          {&fsc::NUMERICFS, "7,4"},
          0,
          "@Z 99.9999",
          true,
          plain,
          2,
          wide,
          nullptr,
          &names::reports::value::FONTSMALL},
         {&names::accounts::value::INTRESTCOL,
          "Interest",
          {&fsc::NUMERICFS, "17,2"},
          0,
          "@Z     9999999999.99",
          true,
          plain,
          2,
          wide,
          nullptr,
          &names::reports::value::FONTSMALL}},
        false,
        false,  // the totals row is printed by the statement itself
        true,
    };
}

// Both declarations are built once and live as long as the program, so declared_report can hand
// out their addresses.
const reports::ReportDecl kNarrow = declare(false);
const reports::ReportDecl kWide = declare(true);

// Null for an empty slot or an object that is not a table; callers test the pointer instead of the
// slot.
DBFSERVER* interest_table(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }
double interest_number_of(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

// Without a font object, or with one that lacks this code, the result is an empty string and the
// text prints without control codes.
std::string font_code(TBWINREPORT& r, const rt::Symbol& code) {
    if (!r.FONT.is_object() || !rt::is_access(*r.FONT.object_value(), code)) return {};
    return rt::string_or_empty(rt::access(r.FONT, code));
}

}  // namespace intrprint_cpp

using namespace intrprint_cpp;

// CRDRPICTURE decides the form: once DEFINECOLUMNS has set it, -6000 prints as "6000.00 Dr", the
// negative sign becoming the debit mark. Values that are not numbers, and columns without that
// picture, go to the base class.
Value INTRAMTCOL::TRANSFORM(const Value& u) {
    if (u.is_number() && !CRDRPICTURE.empty()) return Value(ACTTRANS(u, Value(CRDRPICTURE)));
    return TBREPORTACAMTCOL::TRANSFORM(u);
}

// The class is registered on the first call. The column declarations refer to it by name for
// Balance and Eff.Amount, so the name given here must match theirs.
const rt::Class& INTRAMTCOL::static_class() {
    static const rt::Class& c = rt::ClassDef<INTRAMTCOL>("INTRAMTCOL", TBREPORTACAMTCOL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// The answer follows NPGWIDTH at the time of the call, so the width must not change between
// defining the columns and printing.
const reports::ReportDecl* INTRREPORT::declared_report() const { return wide() ? &kWide : &kNarrow; }

void INTRREPORT::open_tables() {
    auto open = [](Value& slot, const rt::Symbol& cls, const core::Order& order) {
        // A table that is already open is kept, so a second call neither reopens it nor loses its
        // position.
        if (interest_table(slot) && interest_table(slot)->used()) return;
        slot = Value(core::open_table(cls, {.shared = true, .readonly = true, .order = order}));
        // Sent only when the opening gave an object.
        if (slot.is_object()) rt::send(slot, dbf::msg::SUSPENDNOTIFICATION());
    };
    // The orders must suit the searches: START looks up the header by its number, and produce
    // looks up the lines by the padded number and expects those of one statement to stand
    // together.
    open(OIHEADER, names::tables_accounts::cls::IHEADER(), names::IHEADER::Tag::IH_SR());
    open(OIDETAIL, names::tables_accounts::cls::IDETAIL(), names::IDETAIL::Tag::ID_SR());
}

void INTRREPORT::close_tables() {
    // Emptying each slot lets a second call pass over it, so closing twice does nothing more.
    for (Value* slot : {&OIDETAIL, &OIHEADER})
        if (DBFSERVER* t = interest_table(*slot)) {
            if (t->used()) t->CLOSE();
            *slot = Value();
        }
}

void INTRREPORT::take(const accounts::interest::StatementPrintRequest& q) {
    IHNO = q.statement;
    // Any width other than 2 falls back to the narrow page, so wide() has just two cases.
    NPGWIDTH = q.width == 2 ? 2 : 1;
    PAGEWIDTH = wide() ? 132 : 79;
}

Value INTRREPORT::DEFINECOLUMNS(rt::Args) {
    // Set again from NPGWIDTH before the columns are defined, so the page width and the chosen
    // declaration agree.
    PAGEWIDTH = wide() ? 132 : 79;
    reports::define_columns(*this, *declared_report());
    // The amount, a blank, then "Dr" or "Cr".
    struct Picture {
        rt::NameConstant column;
        const char* picture;
    };
    // The pictures fill the declared widths exactly. For Balance, 15 characters plus a blank and
    // two letters make 18; for Eff.Amount, 14 plus three make 17. A longer picture needs a wider
    // column.
    for (const Picture& p : {Picture{&names::accounts_interest::value::BALAMTCOL, "  9999999999.99"},
                             Picture{&names::accounts_interest::value::EFFAMTCOL, " 9999999999.99"}}) {
        const Value c = GETCOLUMN(Value(p.column()));
        // Possible only after define_columns has created the columns. Without this picture,
        // TRANSFORM would use the base class's form.
        if (c.is_object()) rt::assign(c, names::TBREPORTACAMTCOL::Msg::CRDRPICTURE(), Value(p.picture));
    }
    return Value(true);
}

Value INTRREPORT::START(rt::Args) {
    open_tables();
    LPRINTLINE = false;
    core::TableOf<IHEADER>* head = interest_table(OIHEADER);
    // This search also positions the table for produce and DETAILLINE, which read the rate, basis
    // and interest without searching again.
    const bool found = head && head->seek(Value(static_cast<double>(IHNO)), false);
    const Value from = found ? head->get(names::IHEADER::Fld::IHDATEFROM()) : Value();
    const Value upto = found ? head->get(names::IHEADER::Fld::IHDATEUPTO()) : Value();
    // With no header row both dates become day 0, the empty date, and the report still starts,
    // with an empty name.
    REPONAME = "Interest Statement from " + rt::dtoc(from.is_date() ? from.date_value() : 0) + " to " +
               rt::dtoc(upto.is_date() ? upto.date_value() : 0);
    Value station;
    const std::string name =
        found ? rt::alltrim(ACCOUNTNAME(head->get(names::IHEADER::Fld::IHACISNO()), &station)) : std::string();
    // The trimmed station only decides on the comma: "RAM KUMAR TRADERS" with "PUNE" gives "RAM
    // KUMAR TRADERS,PUNE", while a blank station leaves the name alone.
    const std::string where = rt::alltrim(rt::string_or_empty(station));
    HEADLINE.add(
        Value(rt::Array{Value(rt::Array{Value(font_code(*this, names::core::FONTCONSTCLASS::Msg::EXP_COMP()) + name +
                                              (where.empty() ? "" : "," + rt::string_or_empty(station)) +
                                              font_code(*this, names::core::FONTCONSTCLASS::Msg::EXP_C_OFF())),
                                        Value(PAGEWIDTH), Value(), Value(names::reports::value::FONTLARGE())})}));
    reports::start(*this, *declared_report());
    return Value(true);
}

// Without both tables nothing is printed, not even totals. A statement that has no lines still
// gets its totals and, on the narrow page, its summary.
void INTRREPORT::produce(reports::Rows& rows) {
    core::TableOf<IHEADER>* head = interest_table(OIHEADER);
    auto* lines = dynamic_cast<IDETAIL*>(interest_table(OIDETAIL));
    if (!head || !lines) return;
    // The key is the number as five digits, so statement 7 is sought as "00007". The search may
    // stop on a later key when there is no match, which the number test in the loop catches.
    if (lines) lines->seek(Value(rt::padl(std::to_string(IHNO), 5, '0')), true);
    // Ends at the first line of another statement, at the end of the table, or when the run is no
    // longer going.
    while (lines && !lines->eof() &&
           static_cast<int64_t>(interest_number_of(lines->get(names::IDETAIL::Fld::IDIHNO()))) == IHNO &&
           rows.going()) {
        DETAILLINE(rows);
        lines->skip(1);
    }
    // Called by hand because the declaration turns the automatic totals row off; it has to follow
    // the last line and precede the summary.
    rows.totals(1);
    // The narrow page leaves out the Rate and Interest columns, so this row gives both figures
    // instead.
    if (!wide()) {
        const Value rate = head->get(names::IHEADER::Fld::IHRATE());
        // Only "A" prints as a yearly rate; any other basis, an empty one included, prints as
        // monthly.
        const bool annual = rt::string_or_empty(head->get(names::IHEADER::Fld::IHBASIS())) == "A";
        rows.text(font_code(*this, names::core::FONTCONSTCLASS::Msg::NLQ_ON()) + std::string(5, ' ') + " " +
                  "Rate of Interest :" + " " + rt::transform(rate, "99.9999%") + " " + (annual ? " p.a." : " p.m.") +
                  " " + std::string(3, ' ') + " " + "Total Interest :" + " " +
                  ACTTRANS(head->get(names::IHEADER::Fld::IHINTEREST()), Value("999999999.99")) +
                  font_code(*this, names::core::FONTCONSTCLASS::Msg::NLQ_OFF()));
    }
    QOUTHZLINE({});
    QOUTROW({});
}

void INTRREPORT::DETAILLINE(reports::Rows& rows) {
    auto* l = dynamic_cast<IDETAIL*>(interest_table(OIDETAIL));
    core::TableOf<IHEADER>* head = interest_table(OIHEADER);
    if (!l || !head) return;
    // The padding guarantees 80 characters, so neither cut below can start beyond the end of a
    // short text.
    const std::string part = rt::padr(rt::string_or_empty(l->get(names::IDETAIL::Fld::IDPART())), 80);
    // The two parts add up to 80 at either width, 48 + 32 or 36 + 44, so the second starts where
    // the first stops and no character is lost or repeated. Change them together.
    const size_t first = wide() ? 48 : 36, rest = wide() ? 32 : 44;
    const Value amount = l->get(names::IDETAIL::Fld::IDAMOUNT()), balance = l->get(names::IDETAIL::Fld::IDBALANCE()),
                date = l->get(names::IDETAIL::Fld::IDDATE());
    // The sign picks the amount column: -2000 prints 2000.00 under Dr. and 0.00 under Cr. The
    // first date is that of the voucher, while EffDt is cut from IDDATE to day and month, such as
    // "25/05". The balance goes in twice, once as Balance and once as Eff.Amount, and only the
    // latter is totalled.
    rows.add({l->get(names::IDETAIL::Fld::IDGLDATE()), Value(l->VOUCHERNOTOPRINT()),
              Value(l->GLPREFIX(l->get(names::IDETAIL::Fld::IDGLAMOUNT())) + " " + part.substr(0, first)),
              ABSIFNEGATIVE(amount), ABSIFPOSITIVE(amount), balance, Value(rt::left(DTOC2(date), 5)), balance,
              l->get(names::IDETAIL::Fld::IDDAYS()), Value(l->PRODUCT()), l->get(names::IDETAIL::Fld::IDRATE()),
              Value(l->INTEREST(head->get(names::IHEADER::Fld::IHBASIS())))});
    // A text that fits the first part leaves only blanks here and adds no rows.
    const std::string tail = part.substr(80 - rest);
    if (!rt::alltrim(tail).empty()) {
        rows.add({Value(), Value(), Value(tail)});
        rows.add({});
    }
}

// The tables are closed before the base class takes the report down.
Value INTRREPORT::DESTROY(rt::Args a) {
    close_tables();
    return TBWINREPORT::DESTROY(a);
}

// Registered as creatable, so the report can be made from its name alone.
const rt::Class& INTRREPORT::static_class() {
    using R = INTRREPORT;
    static const rt::Class& c =
        rt::ClassDef<R>("INTRREPORT", TBWINREPORT::static_class()).creatable().declared().build();
    return c;
}
