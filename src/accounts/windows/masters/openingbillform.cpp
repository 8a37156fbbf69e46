/*
 * Runs the form on which one opening bill of an account is entered, checked, saved and deleted as
 * a line of GRLEDGER. TBINIT fills it for a new bill, while TBREAD shows a stored one and
 * remembers its key, record number, account and amount, which later tell whether the row is still
 * the same bill. The key is eleven characters: series (3), number (6) and item (2). Amounts are
 * stored with debits negative but shown without sign beside a Cr/Dr choice. Saving and deleting
 * also bring narration, opening balance and the totals of the list into line.
 */
#include "accounts/windows/masters/openingbillform.h"

#include <cmath>

#include "accounts/ledgerpost.h"
#include "accounts/masters/openingbills.h"
#include "accounts/names.var.h"
#include "accounts/windows/masters/openingbillform.names.h"
#include "accounts/windows/masters/openingbills.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace BILLBYBILLOPBALWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Only the series edit uses this: series are compared in capitals throughout.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;

// The number edit shows only the last five characters of GLVHNO. The first has no control:
// FIRSTCHAROFGLVHNO carries it from TBREAD to the save, so it is not lost when a bill is changed.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMGLVTSERIES", &lkc::EVNTYPECODESLE, ControlKind::Edit, "", {2, 10, 25, 12}, kCaps, "Bill Series"},
    {101, "ODCMGLVHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {28, 10, 44, 12}, kEdit, "Bill No."},
    {102, "ODCMGLDATE", &uic::TBDATESLE, ControlKind::Edit, "", {74, 10, 45, 12}, kEdit, "Bill Date"},
    {103, "ODCMGLAMOUNT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {121, 10, 53, 12}, kEdit, "Bill Amount"},
    {104,
     "ODCMCRDRFLAG",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "",
     {176, 6, 54, 16},
     gui::WS_GROUP,
     "Cr/Dr"},
    {105, "OCCMCRDRFLAGCR", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Cr", {179, 11, 24, 10}, 0, "Cr"},
    {106, "OCCMCRDRFLAGDR", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Dr", {204, 11, 24, 10}, 0, "Dr"},
    {107, "ODCMGLDUEDATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {232, 10, 54, 12}, kEdit, "Due Date"},
    {108, "ODCMGLREFVNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {288, 10, 63, 12}, kEdit, "Ref.Voucher No."},
    {114, "ODCMVDTLPART", &lkc::ESTDPARTSLE, ControlKind::Edit, "", {38, 23, 330, 11}, kEdit, "Narration"},
    {109, "ODCSC_GLVTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Bill No.", {2, 0, 70, 9}},
    {110, "ODCSC_GLDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Bill Date", {74, 0, 45, 9}},
    {112, "ODCSC_GLAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Bill Amount", {121, 0, 53, 9}},
    {113, "ODCSC_GLDUEDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Due Date", {232, 0, 54, 9}},
    {115, "ODCSC_REFVNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref.Voucher No.", {288, 0, 63, 9}},
    {111, "ODCSC_GLNARRATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration", {2, 24, 36, 9}},
};
constexpr ui::WindowDecl kWindow{
    "BillByBillOpBalWindow", {0, 0, 370, 34}, "Opening Balance Window", {"MS Shell Dlg", 8}, kControls};

// ODCMGLDATE is the one entry without kOwnValue, and the one edit TBREAD leaves to read_fields.
// The others are converted by hand in TBREAD and again in TBUPDATE, so a change to one of them
// belongs in both places.
constexpr ui::FieldBinding kBindings[] = {
    {&names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES, &names::GRLEDGER::Fld::GLVTSERIES, ui::kOwnValue},
    // The digits of GLVHNO after its first character.
    {&names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO, nullptr, ui::kOwnValue, &fsc::NUMERIC5},
    {&names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDATE, &names::GRLEDGER::Fld::GLDATE},
    // The absolute amount; its side is the radio group's.
    {&names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLAMOUNT, &names::GRLEDGER::Fld::GLAMOUNT, ui::kOwnValue},
    // Any date, or none: the bill date then.
    {&names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDUEDATE, &names::GRLEDGER::Fld::GLDUEDATE, ui::kOwnValue},
    // Ten of the field's twelve characters are typed.
    {&names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLREFVNO, &names::GRLEDGER::Fld::GLREFVNO, ui::kOwnValue,
     &fsc::CHARACTER10},
    {&names::BILLBYBILLOPBALWINDOW::Ctl::ODCMVDTLPART, nullptr, ui::kOwnValue, &fsc::CHARACTER255},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::GRLEDGER, kBindings};

}  // namespace BILLBYBILLOPBALWINDOW_decl

namespace openingbillform_cpp {

// Takes a number or text and drops the sign: 42 gives "00042" and -7 gives "00007". Blank text
// gives "00000". The fixed width is what lets numbers be compared as text and keeps the parts of
// the key in place.
std::string five_digits(const Value& v) {
    const long n = v.is_number() ? static_cast<long>(v.as_long()) : std::atol(rt::string_or_empty(v).c_str());
    return rt::padl(std::to_string(n < 0 ? -n : n), 5, '0').substr(0, 5);
}

// Blank text gives 0, which the callers take as no number; "00042" gives 42.
long whole_number(const Value& v) {
    return v.is_number() ? static_cast<long>(v.as_long()) : std::atol(rt::alltrim(rt::string_or_empty(v)).c_str());
}

// A separate ledger lets number_taken seek without moving the form's row, and lets it see the
// bills of other accounts, which the list's ledger does not show.
rt::Ref<DBFSERVER> own_ledger() {
    return core::create_table(names::tables_accounts::cls::GRLEDGER(), {.order = names::GRLEDGER::Tag::GL_SR()});
}

}  // namespace openingbillform_cpp

using namespace openingbillform_cpp;

Value BILLBYBILLOPBALWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// Gives null when the form was not opened from this kind of list. Callers then leave out the
// totals and the refresh.
BILLBYBILLOPBALBROWSER* BILLBYBILLOPBALWINDOW::list() {
    return TBMASTERBROWSER.is_object() ? dynamic_cast<BILLBYBILLOPBALBROWSER*>(TBMASTERBROWSER.object_value())
                                       : nullptr;
}

Value BILLBYBILLOPBALWINDOW::INIT(rt::Args a) {
    begin(BILLBYBILLOPBALWINDOW_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& m :
         {names::BILLBYBILLOPBALWINDOW::Ctl::ODCSC_GLVTSERIES(), names::BILLBYBILLOPBALWINDOW::Ctl::ODCSC_GLDATE(),
          names::BILLBYBILLOPBALWINDOW::Ctl::ODCSC_GLAMOUNT(), names::BILLBYBILLOPBALWINDOW::Ctl::ODCSC_GLDUEDATE(),
          names::BILLBYBILLOPBALWINDOW::Ctl::ODCSC_REFVNO(), names::BILLBYBILLOPBALWINDOW::Ctl::ODCSC_GLNARRATION(),
          names::BILLBYBILLOPBALWINDOW::Ctl::OCCMCRDRFLAGCR(), names::BILLBYBILLOPBALWINDOW::Ctl::OCCMCRDRFLAGDR()})
        rt::assign(ctl(m), gui::msg::FONT(), bold);
    // Ties each button to the text the group's VALUE takes. The checks and the save compare that
    // text with "Dr", so the strings here and there must agree.
    rt::send(
        ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMCRDRFLAG()), gui::msg::FILLUSING(),
        {Value(rt::Array{Value(rt::Array{ctl(names::BILLBYBILLOPBALWINDOW::Ctl::OCCMCRDRFLAGCR()), Value("Cr")}),
                         Value(rt::Array{ctl(names::BILLBYBILLOPBALWINDOW::Ctl::OCCMCRDRFLAGDR()), Value("Dr")})})});
    ui::give_field_specs(*this, BILLBYBILLOPBALWINDOW_decl::kFields);
    // Five digits at most, to fit the width five_digits builds.
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO()), names::gui::EDIT::Msg::PICTURE(), Value("99999"));
    // The server only when one is given: the list's ledger.
    finish(BILLBYBILLOPBALWINDOW_decl::kWindow, a);
    return Value();
}

Value BILLBYBILLOPBALWINDOW::POSTINIT(rt::Args a) {
    // The base POSTINIT runs first, so that nothing it does can replace the date limits set below.
    Value r = ui::TBFORM::POSTINIT(a);
    // Opening bills lie before the financial year, and no lock date holds.
    DSTARTFY = Value::date(rt::stod("19010101"));
    // A last day of 0 means none is known: the upper limit is then an empty date, and
    // TBVALIDATERECORD likewise skips its comparison.
    const int32_t last = accounts::last_opening_day();
    DENDFY = last ? Value::date(last) : Value::empty_date();
    DLOCKDATE = Value::empty_date();
    // The pick lists, when the program has them.
    for (const rt::Symbol& m :
         {names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES(), names::BILLBYBILLOPBALWINDOW::Ctl::ODCMVDTLPART()}) {
        const Value edit = ctl(m);
        auto* lookup = edit.is_object() ? dynamic_cast<ui::TBTABLESLE*>(edit.object_value()) : nullptr;
        // TBTABLESYM is tested to be a symbol before it is read as one, and an edit whose list
        // class is absent stays a plain edit.
        if (lookup && lookup->TBTABLESYM.is_symbol() && rt::is_class(lookup->TBTABLESYM.symbol_value()))
            rt::send(edit, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(false)});
    }
    const Value series_edit = ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES());
    auto* series = series_edit.is_object() ? dynamic_cast<ui::TBTABLESLE*>(series_edit.object_value()) : nullptr;
    // The filter needs the list made by the loop above, so it is set only when OTABLE exists. The
    // blank in 'CB ' counts: series are three characters wide. TBVALIDATERECORD refuses this
    // series as well, so the rule does not rest on the filter alone.
    if (series && series->OTABLE.is_object())
        rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()), names::ui::TBBROWSER::Msg::TBFILTER(),
                   Value("VTSERIES!='CB '"));
    return r;
}

Value BILLBYBILLOPBALWINDOW::TBINIT(rt::Args) {
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()), gui::msg::VALUE(), Value("   "));
    // A new bill's number starts with a blank, so 42 becomes " 00042".
    FIRSTCHAROFGLVHNO = " ";
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO()), gui::msg::VALUE(), Value(0));
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLAMOUNT()), gui::msg::VALUE(), Value(0.0));
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMCRDRFLAG()), gui::msg::VALUE(), Value("Dr"));
    // The suggested bill date is the day before SDATE: for an SDATE of 1 April it is 31 March.
    // Without a usable date the edit starts empty, and one must be typed before the bill can be
    // saved.
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDATE()), gui::msg::VALUE(),
               start.is_date() && start.date_value() > 0 ? Value::date(start.date_value() - 1) : Value::empty_date());
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDUEDATE()), gui::msg::VALUE(), Value::empty_date());
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMVDTLPART()), gui::msg::VALUE(), Value(""));
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLREFVNO()), gui::msg::VALUE(), Value(std::string(10, ' ')));
    MGLISNO = accounts::first_opening_item();
    // An empty key and record 0 mark that no stored bill is on the form, so values left from an
    // earlier one cannot be mistaken for it.
    read_key_.clear();
    read_record_ = 0;
    return Value();
}

Value BILLBYBILLOPBALWINDOW::TBREAD(rt::Args) {
    Value s = server_value();
    auto* bill = dynamic_cast<GRLEDGER*>(s.is_object() ? s.object_value() : nullptr);
    // Without a GRLEDGER behind the form, the controls and the remembered values stay as they are.
    if (!bill) return Value();
    const std::string series = tables::field_text(*bill, names::GRLEDGER::Fld::GLVTSERIES());
    // Padding to six keeps the split below within the text when the field is short, and keeps the
    // item number at position 9 of the key. " 00042" splits into a blank and 42.
    const std::string number = rt::padr(tables::field_text(*bill, names::GRLEDGER::Fld::GLVHNO()), 6);
    const double amount = tables::num(bill->get(names::GRLEDGER::Fld::GLAMOUNT()));
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()), gui::msg::VALUE(), Value(series));
    FIRSTCHAROFGLVHNO = number.substr(0, 1);
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO()), gui::msg::VALUE(),
               Value(static_cast<int32_t>(openingbillform_cpp::whole_number(Value(number.substr(1))))));
    // The sign goes to the radio group and the edit shows the size alone: -500 appears as 500.
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLAMOUNT()), gui::msg::VALUE(), Value(std::fabs(amount)));
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMCRDRFLAG()), gui::msg::VALUE(),
               Value(ACCRDRPROMPT(Value(amount))));
    ui::read_fields(*this, BILLBYBILLOPBALWINDOW_decl::kFields, s);
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDUEDATE()), gui::msg::VALUE(),
               bill->get(names::GRLEDGER::Fld::GLDUEDATE()));
    // The narration is fetched through a method of the ledger, not from a field bound in
    // kBindings.
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMVDTLPART()), gui::msg::VALUE(), Value(bill->GLNARRATION()));
    rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLREFVNO()), gui::msg::VALUE(),
               Value(rt::padr(tables::field_text(*bill, names::GRLEDGER::Fld::GLREFVNO()), 10).substr(0, 10)));
    MGLISNO = tables::field_text(*bill, names::GRLEDGER::Fld::GLISNO());
    // Series and number fill positions 0 to 8 and the item number 9 and 10. TBVALID_MGLVHNO cuts
    // the key at these places, so the order and widths must not change.
    read_key_ = series + number + MGLISNO;
    read_record_ = static_cast<long>(rt::send(s, dbf::msg::RECNO()).as_long());
    read_account_ = tables::field_text(*bill, names::GRLEDGER::Fld::GLACISNO());
    // The signed amount is kept, so a change from debit to credit is noticed as well as a change
    // of size.
    read_amount_ = amount;
    return Value();
}

// Tells whether the server still stands on the bill TBREAD showed. The record number alone is not
// enough, as the row may have been given other contents; key, account and amount must agree too.
bool BILLBYBILLOPBALWINDOW::still_as_read() {
    Value s = server_value();
    auto* bill = dynamic_cast<GRLEDGER*>(s.is_object() ? s.object_value() : nullptr);
    if (!bill || bill->eof() || bill->recno() != read_record_ || bill->deleted()) return false;
    const std::string key = tables::field_text(*bill, names::GRLEDGER::Fld::GLVTSERIES()) +
                            rt::padr(tables::field_text(*bill, names::GRLEDGER::Fld::GLVHNO()), 6) +
                            tables::field_text(*bill, names::GRLEDGER::Fld::GLISNO());
    // Amounts are compared with a margin of half a hundredth, so rounding in the stored value does
    // not count as a change, while 100.00 against 100.01 does.
    return key == read_key_ && tables::accounts::same(tables::field_text(*bill, names::GRLEDGER::Fld::GLACISNO()),
                                                      read_account_) &&
           std::fabs(tables::num(bill->get(names::GRLEDGER::Fld::GLAMOUNT())) - read_amount_) < 0.005;
}

Value BILLBYBILLOPBALWINDOW::TBFORMAT(rt::Args) {
    // The series is remembered on entry so that TBSLEVALID_MGLVTSERIES can tell a real change from
    // the cursor merely passing through the edit.
    PGLVTSERIES = series();
    rt::send(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()), gui::msg::SETFOCUS());
    return Value();
}

// Always three characters in capitals: "s" gives "S" and two blanks. Comparisons with "CB " and
// with the start of the key depend on this.
std::string BILLBYBILLOPBALWINDOW::series() {
    return rt::padr(rt::upper(rt::string_or_empty(
                        rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()), gui::msg::VALUE()))),
                    3)
        .substr(0, 3);
}

// Six characters: the carried first character, or a blank when there is none, and five digits.
std::string BILLBYBILLOPBALWINDOW::voucher_number() {
    return (FIRSTCHAROFGLVHNO.empty() ? std::string(" ") : FIRSTCHAROFGLVHNO) +
           five_digits(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO()), gui::msg::VALUE()));
}

// Accepts a series only when the lookup's list stands on the row of that very series. No seek is
// made, so a list left on another row or at its end refuses the value.
bool BILLBYBILLOPBALWINDOW::TBSLEVALID_MGLVTSERIES(rt::Args a) {
    const std::string value = rt::padr(rt::upper(rt::string_or_empty(a[0])), 3).substr(0, 3);
    const Value edit = ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES());
    const Value types = rt::access(edit, names::accounts::var::TBSERVER());
    core::TableOf<VNTYPE>* t = dynamic_cast<DBFSERVER*>(types.is_object() ? types.object_value() : nullptr);
    // The table is tested for null before its row is read. A blank series and "CB " are refused
    // even if the list has a matching row.
    if (rt::alltrim(value).empty() || value == "CB " || !t || t->eof() ||
        tables::field_text(*t, names::VNTYPE::Fld::VTSERIES()) != value) {
        util::ui().error_box(Value(this), "Empty Bill Series");
        return false;
    }
    // The voucher type's standard narration is offered only where the edit is blank, so text
    // already typed is kept.
    if (rt::alltrim(
            rt::string_or_empty(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMVDTLPART()), gui::msg::VALUE())))
            .empty())
        rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMVDTLPART()), gui::msg::VALUE(),
                   Value(rt::rtrim(tables::field_text(*t, names::VNTYPE::Fld::VTSTDPART()))));
    // A number belongs to its series, so another series sets it back to 0 and a new one must be
    // typed. Leaving the edit with the same series keeps the number.
    if (value != PGLVTSERIES)
        rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO()), gui::msg::VALUE(), Value(0));
    PGLVTSERIES = value;
    return true;
}

// Looks through the bills of all accounts. When the ledger cannot be opened the answer is false;
// make_bill_key_unique still looks at a new key when the bill is saved.
bool BILLBYBILLOPBALWINDOW::number_taken(const std::string& s, const std::string& number) {
    auto ledger = own_ledger();
    if (!ledger || !ledger->used()) return false;
    bool taken = false;
    ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
    // The seek may stop on a later key when there is no match. The loop compares series and number
    // itself, so such a row ends it at once.
    ledger->seek(Value(s + number), true);
    // Several lines can share a series and number under different item numbers, so the search goes
    // on past the bill being changed. In append mode there is no such bill, and the first match is
    // enough.
    for (; !ledger->eof() && tables::field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) == s &&
           tables::field_text(*ledger, names::GRLEDGER::Fld::GLVHNO()) == number;
         ledger->skip(1))
        if (LAPPENDMODE || ledger->recno() != read_record_) {
            taken = true;
            break;
        }
    // Reached whether or not a match was found, so the ledger opened above is closed either way.
    ledger->CLOSE();
    return taken;
}

// Does not refuse a number: one already in use brings a notice and another item number, and the
// result is still true. The choice made here reaches the record through MGLISNO.
bool BILLBYBILLOPBALWINDOW::TBVALID_MGLVHNO(rt::Args a) {
    const std::string s = series();
    // Built from the value being checked, where voucher_number would read the control.
    const std::string number = (FIRSTCHAROFGLVHNO.empty() ? std::string(" ") : FIRSTCHAROFGLVHNO) + five_digits(a[0]);
    // A bill changed under the series and number it was read with keeps
    // its item number; a number taken otherwise gives the next one.
    const bool own = !LAPPENDMODE && !read_key_.empty() && read_key_.substr(0, 9) == s + number;
    // A number of 0 is not looked up, since it stands for no number yet; TBVALIDATERECORD refuses
    // it at the save.
    if (!own && openingbillform_cpp::whole_number(a[0]) != 0 && number_taken(s, number)) {
        util::ui().info_box(Value(this), "Bill No.", "Bill No. Already Exist");
        MGLISNO = GETNEXTGLISNO(Value(s), Value(number));
    } else if (own) {
        // Going back to the number the bill was read with also brings back its item number, even
        // after another number was tried in between.
        MGLISNO = read_key_.substr(9, 2);
    } else {
        MGLISNO = accounts::first_opening_item();
    }
    if (rt::alltrim(
            rt::string_or_empty(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLREFVNO()), gui::msg::VALUE())))
            .empty())
        rt::assign(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLREFVNO()), gui::msg::VALUE(),
                   Value(rt::padr(rt::alltrim(s) + "0" + five_digits(a[0]), 10).substr(0, 10)));
    return true;
}

// Returns "" when the bill may be saved, otherwise the message that stops it. It repeats the
// checks of the single edits because a save can be reached without passing through them.
Value BILLBYBILLOPBALWINDOW::TBVALIDATERECORD(rt::Args) {
    const std::string s = series();
    const long number = openingbillform_cpp::whole_number(
        rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO()), gui::msg::VALUE()));
    if (rt::alltrim(s).empty() || number == 0) {
        // The focus goes to the series when that is blank, otherwise to the number.
        rt::send(ctl(rt::alltrim(s).empty() ? names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()
                                            : names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVHNO()),
                 gui::msg::SETFOCUS());
        return Value("Empty Voucher/Bill No");
    }
    // The series must be a voucher type's, never the cash book's, also when
    // its lookup was passed over.
    if (s == "CB ") {
        rt::send(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()), gui::msg::SETFOCUS());
        return Value("Empty Bill Series");
    }
    // Looks the series up in a table of its own, whatever row the pick list stands on. If the
    // table cannot be opened this check is passed over.
    if (auto types = core::create_table(names::tables_accounts::cls::VNTYPE(), {.order = names::VNTYPE::Tag::VT_SR()});
        types && types->used()) {
        types->lib_setorder(names::VNTYPE::Tag::VT_SR());
        const bool known = types->seek(Value(s), false);
        // Closed before the result is tested, so the early return leaves no table open.
        types->CLOSE();
        if (!known) {
            rt::send(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLVTSERIES()), gui::msg::SETFOCUS());
            return Value("Empty Bill Series");
        }
    }
    const double amount =
        std::fabs(tables::num(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLAMOUNT()), gui::msg::VALUE())));
    // The sign was dropped above, so only the size matters here: an amount too small to count is
    // treated as none.
    if (amount < tables::accounts::epsilon()) {
        rt::send(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLAMOUNT()), gui::msg::SETFOCUS());
        return Value("Empty Amount");
    }
    const int32_t day =
        rt::date_or_zero(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDATE()), gui::msg::VALUE()));
    const int32_t last = accounts::last_opening_day();
    // A date is required, and it may not lie after the last opening day when one is known.
    if (day == 0 || (last && day > last)) return Value("Invalid date");
    // A bill that links settle keeps its key, and its amount covers them.
    if (!LAPPENDMODE) {
        Value sv = server_value();
        core::TableOf<GRLEDGER>* bill = dynamic_cast<DBFSERVER*>(sv.is_object() ? sv.object_value() : nullptr);
        // The sum of both link fields has the opposite sign to the bill it settles: a debit of
        // 500, stored as -500, with 300 settled has +300 here.
        const double linked = bill ? tables::num(bill->get(names::GRLEDGER::Fld::GLLINK())) +
                                         tables::num(bill->get(names::GRLEDGER::Fld::GLLINKED()))
                                   : 0;
        if (std::fabs(linked) >= tables::accounts::epsilon()) {
            // Links find their bill by its key, so no part of it, item number included, may change
            // while they exist.
            if (s + voucher_number() + MGLISNO != read_key_)
                return Value("Bill Already Adjusted, Bill No. can not be changed");
            const bool debit = rt::string_or_empty(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMCRDRFLAG()),
                                                              gui::msg::VALUE())) == "Dr";
            // What would stay open after the change. For a debit with 300 settled, an amount of
            // 500 leaves -200 and passes; 200 would leave +100, past zero, and is refused. Exactly
            // 300 leaves 0, and the half epsilon below keeps rounding from refusing it.
            const double open = (debit ? -amount : amount) + linked;
            if ((debit && open > tables::accounts::epsilon() / 2) ||
                (!debit && open < -tables::accounts::epsilon() / 2))
                return Value("Bill Already Adjusted for " +
                             rt::alltrim(rt::transform(Value(std::fabs(linked)), "999999999.99")) +
                             ", Amount can not be less");
        }
    }
    return Value("");
}

// The order matters: check the row, take the old amount from the totals, remove a narration under
// the old key, fill and store the fields, settle the key, then store narration and balance.
Value BILLBYBILLOPBALWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    auto* bill = dynamic_cast<GRLEDGER*>(s.is_object() ? s.object_value() : nullptr);
    BILLBYBILLOPBALBROWSER* l = list();
    if (!bill) return ui::TBFORM::TBUPDATE(a);
    // Nothing is written over a bill another station changed or removed
    // meanwhile, nor under its key, which another bill may hold by now.
    if (!LAPPENDMODE && !still_as_read())
        throw rt::Error::make(rt::EG_ARG, "", "The bill was changed or removed at another station: it was not saved.");
    // The old amount must be read while the field still holds it. Changing a debit of 500 to 300
    // takes -500 out here and adds -300 at the end.
    if (!LAPPENDMODE && l) l->take_out(tables::num(bill->get(names::GRLEDGER::Fld::GLAMOUNT())));
    const bool debit = rt::string_or_empty(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMCRDRFLAG()),
                                                      gui::msg::VALUE())) == "Dr";
    const double amount = tables::accounts::round2(
        std::fabs(tables::num(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLAMOUNT()), gui::msg::VALUE()))));
    // Debits are stored negative, credits positive; TBREAD turns this back into size and side.
    const double signed_amount = debit ? -amount : amount;
    const std::string sr = series(), number = voucher_number();
    const Value bill_date = rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDATE()), gui::msg::VALUE());
    const Value due = rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLDUEDATE()), gui::msg::VALUE());
    // The account is the one the list is open for. Without a list the bill keeps the account
    // already in its record.
    const std::string code = l ? l->account_code() : tables::field_text(*bill, names::GRLEDGER::Fld::GLACISNO());
    // A bill given another series or number leaves no narration under its
    // old key, where another bill could find it.
    if (!LAPPENDMODE && !read_key_.empty() && sr + number + MGLISNO != read_key_) bill->DELETEPART(Value(false));
    // From here the record carries the new key. The narration under the old one had to be removed
    // before this, while the record still led to it.
    bill->put(names::GRLEDGER::Fld::GLVTSERIES(), Value(sr));
    bill->put(names::GRLEDGER::Fld::GLVHNO(), Value(number));
    bill->put(names::GRLEDGER::Fld::GLAMOUNT(), Value(signed_amount));
    bill->put(names::GRLEDGER::Fld::GLDATE(), bill_date);
    // A blank due date is stored as the bill date, so a bill with a date always has a due date
    // too.
    bill->put(names::GRLEDGER::Fld::GLDUEDATE(), rt::date_or_zero(due) ? due : bill_date);
    bill->put(names::GRLEDGER::Fld::GLACISNO(), Value(code));
    bill->put(names::GRLEDGER::Fld::GLISNO(), Value(MGLISNO));
    bill->put(names::GRLEDGER::Fld::GLREFVNO(),
              Value(rt::rtrim(rt::string_or_empty(
                  rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMGLREFVNO()), gui::msg::VALUE())))));
    // The record is stored before its key is made unique, since make_bill_key_unique works on it
    // by its record number.
    Value r = ui::TBFORM::TBUPDATE(a);
    // Another station may have stored a bill under the same item number
    // meanwhile: the later of the two moves on. The narration follows
    // under the key the bill keeps.
    const long record = bill->recno();
    // A bill saved under the key it was read with already owns it, so only new bills and changed
    // keys are checked.
    if (LAPPENDMODE || sr + number + MGLISNO != read_key_) {
        const std::string item = accounts::make_bill_key_unique(record);
        // An empty result leaves the item number as it was; otherwise the form takes over the new
        // one, so the key remembered below is the stored one.
        if (!item.empty()) MGLISNO = item;
        // Brings the form's server back to this bill before the narration is set through it.
        rt::send(s, dbf::msg::GOTO(), {Value(static_cast<int32_t>(record))});
    }
    // Comes after the item number is final: stored earlier, the narration could end up under a key
    // the bill no longer has.
    bill->SET_GLNARRATION(Value(rt::rtrim(
        rt::string_or_empty(rt::access(ctl(names::BILLBYBILLOPBALWINDOW::Ctl::ODCMVDTLPART()), gui::msg::VALUE())))));
    // The account's opening balance follows its bills at once.
    accounts::settle_opening_balance(code);
    // The remembered values now describe the bill as saved, so a second save or a delete from the
    // same form does not take this change for another station's.
    read_key_ = sr + number + MGLISNO;
    read_record_ = record;
    read_account_ = code;
    read_amount_ = signed_amount;
    if (l) {
        // Completes what take_out began; for a new bill nothing was taken out and the amount is
        // simply added.
        l->add_in(signed_amount);
        l->UPDATEFOOTER();
        l->show_account(code);
    }
    return r;
}

Value BILLBYBILLOPBALWINDOW::TBDELETE(rt::Args a) {
    // Holds a reference to the form until the method ends, because its members are still used
    // after the base class has deleted the row.
    rt::Ref<BILLBYBILLOPBALWINDOW> keep(this);
    Value s = server_value();
    auto* bill = dynamic_cast<GRLEDGER*>(s.is_object() ? s.object_value() : nullptr);
    if (!bill || bill->eof()) return ui::TBFORM::TBDELETE(a);
    // Neither the bill nor the links and narration of its key go when the
    // row is no longer the bill read: another bill may hold that key now.
    if (!still_as_read()) {
        util::ui().error_box(Value(this), "The bill was changed or removed at another station: it was not deleted.");
        // False leaves the bill, its links and its narration untouched.
        return Value(false);
    }
    // The two link fields are tested one by one, so that amounts of opposite sign cannot cancel
    // out and hide that the bill is settled.
    const bool adjusted = std::fabs(tables::num(bill->get(names::GRLEDGER::Fld::GLLINK()))) >= 0.005 ||
                          std::fabs(tables::num(bill->get(names::GRLEDGER::Fld::GLLINKED()))) >= 0.005;
    if (adjusted && !util::ui().yes_no_box(Value(this), "Voucher Already Adjusted", "!!!  Delete This Entry  !!!"))
        return Value(false);
    // Key, account and amount are read now, because the steps below still need them once the row
    // is deleted or the server has moved.
    const Value series = bill->get(names::GRLEDGER::Fld::GLVTSERIES()),
                number = bill->get(names::GRLEDGER::Fld::GLVHNO()), item = bill->get(names::GRLEDGER::Fld::GLISNO());
    const std::string code = tables::field_text(*bill, names::GRLEDGER::Fld::GLACISNO());
    const double amount = tables::num(bill->get(names::GRLEDGER::Fld::GLAMOUNT()));
    const long record = bill->recno();
    // The links that settle the bill go with it, their amounts given back
    // to the lines that made them (on a ledger of its own: the list's shows
    // the account's bills only).
    if (adjusted) DELETEGLLINKS(series, number, item);
    // The narration goes while the row still exists, as it is found through the bill.
    bill->DELETEPART(Value(false));
    // The base class deletes the row the server stands on, so the server is put back on the bill
    // in case the steps before moved it.
    rt::send(s, dbf::msg::GOTO(), {Value(static_cast<int32_t>(record))});
    Value r = ui::TBFORM::TBDELETE(a);
    // Runs after the deletion, so that the balance is worked out without this bill.
    accounts::settle_opening_balance(code);
    if (BILLBYBILLOPBALBROWSER* l = list()) {
        // The signed amount saved above is taken out: deleting a debit of 500 removes -500 from
        // the list's totals before the footer is drawn again.
        l->take_out(amount);
        l->UPDATEFOOTER();
        l->show_account(code);
    }
    return r;
}

const rt::Class& BILLBYBILLOPBALWINDOW::static_class() {
    using W = BILLBYBILLOPBALWINDOW;
    // Built on the first call and kept for later ones; asking for the base class here makes sure
    // it is built first.
    static const rt::Class& c =
        ui::window_class<W>("BILLBYBILLOPBALWINDOW", ui::TBFORM::static_class(), BILLBYBILLOPBALWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
