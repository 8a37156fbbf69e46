// The first edition's "Edit" page: which invoice and note fields may be
// edited during entry, invoice rounding, the hold-quantity message, the
// first bar-code number and the purchase-rate decimals.
#include <algorithm>

#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/pages/knpages.h"
#include "settings/pages/knpages.names.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.fn.h"
#include "ui/controls/names.cls.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace SYSCONSTEDITCONTROLTAB_decl {
using gui::ControlKind;
// Each entry holds a control's number, member name, class, kind, text and place as left, top,
// width, height. The member name must be spelled as in the page's Ctl names, since INIT looks the
// controls up by this text while the bindings go through the accessors. The invoice ticks stand in
// columns at 10, 130 and 250 and in rows 14 apart; the last row starts at 98 and ends at 98 + 10 =
// 108, inside the group box that ends at 2 + 112 = 114. A further row would need a taller box and
// everything below it moved.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMEDTPRICE", &uic::TBCHECKBOX, ControlKind::CheckBox, "Price ", {10, 14, 112, 10}, 0, "Price "},
    {101, "ODCMEDTBATCH", &uic::TBCHECKBOX, ControlKind::CheckBox, "Batch No", {130, 14, 112, 10}, 0, "Batch No"},
    {102,
     "ODCMEDTSCHDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Scheme Discount(Sale)",
     {250, 14, 112, 10},
     0,
     "Scheme Discount(Sale)"},
    {103,
     "ODCMEDTSCHDISCP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Scheme Discount(Purchase)",
     {10, 28, 112, 10},
     0,
     "Scheme Discount(Purchase)"},
    {104,
     "ODCMEDTBILLINGRATE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Billing Rate",
     {130, 28, 112, 10},
     0,
     "Billing Rate"},
    {105, "ODCMEDTFREEQTY", &uic::TBCHECKBOX, ControlKind::CheckBox, "Free Qty", {250, 28, 112, 10}, 0, "Free Qty"},
    {106,
     "ODCMEDTEXDUTY",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Excise Duty In Pur.Invoice",
     {10, 42, 112, 10},
     0,
     "Excise Duty In Pur.Invoice"},
    {107, "ODCMEDTTAXTYPE", &uic::TBCHECKBOX, ControlKind::CheckBox, "Tax Type", {130, 42, 112, 10}, 0, "Tax Type"},
    {108, "ODCMEDTREPLQTY", &uic::TBCHECKBOX, ControlKind::CheckBox, "Repl. Qty", {250, 42, 112, 10}, 0, "Repl. Qty"},
    {109,
     "ODCEDTCDISC",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Cash Discount",
     {10, 56, 112, 10},
     0,
     "Cash Discount"},
    {110,
     "ODCMEDTCASHRECD",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Cash Received",
     {130, 56, 112, 10},
     0,
     "Cash Received"},
    {111,
     "ODCMEDTDISCTYPE",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Discount Type",
     {250, 56, 112, 10},
     0,
     "Discount Type"},
    {112,
     "ODCEDTCDISCON",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Amount For Cash Discount",
     {10, 70, 112, 10},
     0,
     "Amount For Cash Discount"},
    {113, "ODCMEDTDISCOUNT", &uic::TBCHECKBOX, ControlKind::CheckBox, "Discount", {130, 70, 112, 10}, 0, "Discount"},
    {114,
     "ODCMEDTLOTDISC",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Lot Discount(Sale)",
     {250, 70, 112, 10},
     0,
     "Lot Discount(Sale)"},
    {115,
     "ODCMEDTLOTDISCP",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Lot Discount(Purchase)",
     {10, 84, 112, 10},
     0,
     "Lot Discount(Purchase)"},
    {116,
     "ODCEDTDDINFO",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Advance Cheque/DD Info",
     {130, 84, 112, 10},
     0,
     "Advance Cheque/DD Info"},
    {117,
     "ODCMEDTHDRDISC",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Header Discount In Invoice",
     {250, 84, 112, 10},
     0,
     "Header Discount In Invoice"},
    {118,
     "ODCMEDTPDOPSTK",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Product Opening Stock",
     {10, 98, 112, 10},
     0,
     "Product Opening Stock"},
    {119,
     "ODCMEDTOTHADJ",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Other Adjustments",
     {130, 98, 112, 10},
     0,
     "Other Adjustments"},
    {120,
     "ODCGROUPBOX1",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Edit Following In Invoice",
     {4, 2, 364, 112},
     0,
     "Edit Following In Invoice"},
    {121, "ODCMEDTCDPRICE", &uic::TBCHECKBOX, ControlKind::CheckBox, "Price ", {10, 130, 80, 10}, 0, "Price "},
    {122,
     "ODCEDITCRNOTE",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Edit Following In Cr Dr Note",
     {4, 118, 364, 28},
     0,
     "Edit Following In Cr Dr Note"},
    {123,
     "ODCMROUNDIT",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Round Invoice Amount",
     {10, 154, 110, 10},
     0,
     "Round Invoice Amount"},
    {124, "ODCMROUNDDT", &uic::TBDATESLE, ControlKind::Edit, "", {190, 152, 53, 12}, 0, ""},
    {125,
     "ODCFIXEDTEXT1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Rounding From ",
     {128, 154, 60, 10},
     0,
     "Rounding From "},
    {127,
     "ODCFIXEDTEXT2",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Rounding From ",
     {200, 130, 60, 10},
     0,
     "Rounding From "},
    {128, "ODCMROUNDDTCR", &uic::TBDATESLE, ControlKind::Edit, "", {262, 128, 53, 12}, 0, ""},
    {129,
     "ODCMROUNDITCR",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Round Amount",
     {120, 130, 70, 10},
     0,
     "Round Amount"},
    {130,
     "ODCMSHOWHOLDMSG",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Message for Hold Quantity",
     {10, 170, 130, 10},
     0,
     "Message for Hold Quantity"},
    {131,
     "ODCSC_FIRSTLOTNO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "First Bar Code :",
     {10, 188, 70, 10},
     0,
     "First Bar Code :"},
    {132, "ODCMPR3DECIMAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {140, 202, 20, 12}, 0, ""},
    {133,
     "ODCMSHOWDISCPD",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Discontinue Product",
     {10, 230, 110, 10},
     0,
     "Show Discontinue Product"},
    {134,
     "ODCMSHOWDISCCU",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Discoutinue Customer",
     {10, 242, 110, 10},
     0,
     "Show Discoutinue Customer"},
    {135,
     "ODCMSHOWDISCSU",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Show Discountinue Supplier",
     {10, 254, 110, 10},
     0,
     "Show Discountinue Supplier"},
    {136,
     "ODCTXTPDCODEWIDTH",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Purchase Rate Decimal Width",
     {10, 204, 120, 10},
     0,
     "Purchase Rate Decimal Width"},
    {137, "ODCMFIRSTLOTNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {84, 186, 80, 12}, 0, ""},
};
// WS_CHILD makes the page a child window, so it needs a parent to stand in. The lowest control
// starts at 254 and is 10 high, ending at 264 of the 268 available, so a control added below it
// needs a greater height here.
constexpr ui::WindowDecl kWindow{"SysConstEditControlTab",
                                 {0, 0, 372, 268},
                                 "Dialog Caption",
                                 {"MS Shell Dlg", 8},
                                 kControls,
                                 nullptr,
                                 gui::WS_CHILD};

// In the order of the group's rows.
constexpr Binding kBindings[] = {
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDDT, "ROUNDDT"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDIT, "ROUNDIT"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDDTCR, "ROUNDDTCR"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDITCR, "ROUNDITCR"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTDISCTYPE, "EDTDISCTYPE"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTREPLQTY, "EDTREPLQTY"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTFREEQTY, "EDTFREEQTY"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTBATCH, "EDTBATCH"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTDISCOUNT, "EDTDISCOUNT"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTCASHRECD, "EDTCASHRECD"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTTAXTYPE, "EDTTAXTYPE"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTPRICE, "EDTPRICE"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTBILLINGRATE, "EDTBILLINGRATE"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTLOTDISC, "EDTLOTDISC"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTSCHDISC, "EDTSCHDISC"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTEXDUTY, "EDTEXDUTY"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCEDTCDISC, "EDTCDISC"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCEDTCDISCON, "EDTCDISCON"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCEDTDDINFO, "EDTDDINFO"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTCDPRICE, "EDTCDPRICE"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTHDRDISC, "EDTHDRDISC"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTPDOPSTK, "EDTPDOPSTK"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMSHOWHOLDMSG, "SHOWHOLDMSG"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMFIRSTLOTNO, "FIRSTLOTNO"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMSHOWDISCPD, "SHOWDISCPD"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMSHOWDISCCU, "SHOWDISCCU"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMSHOWDISCSU, "SHOWDISCSU"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMPR3DECIMAL, "PR3DECIMAL"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTLOTDISCP, "PEDTLOTDISC"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTSCHDISCP, "PEDTSCHDISCP"},
    {&names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMEDTOTHADJ, "EDTOTHADJ"},
};
// The group name goes to settings::declared_row with each row name, so a misspelled group or row
// raises the SETTINGBINDING error when the page loads or saves. Every tick and entry field of
// kControls has a binding, while captions and group boxes have none. Row names are the control
// names without ODCM or ODC, except for two purchase discounts: ODCMEDTLOTDISCP goes with
// PEDTLOTDISC and ODCMEDTSCHDISCP with PEDTSCHDISCP.
constexpr GroupBindings kSettings{"EDITKNTABARRAY", kBindings};
}  // namespace SYSCONSTEDITCONTROLTAB_decl

namespace {
namespace EC = SYSCONSTEDITCONTROLTAB_decl;
}

// Sets up the controls between begin() and finish(): fonts, entry limits and the hidden ones. No
// setting is read here; the stored values arrive in POSTINIT.
rt::Value SYSCONSTEDITCONTROLTAB::INIT(rt::Args a) {
    begin(EC::kWindow, a);
    // One bold font value is fetched before the loop and shared by all the controls that take it.
    rt::Value bold = bold_font();
    // Ticks and captions turn bold, while entry fields and group boxes keep their font. The test
    // uses the kind and not the class, so the ticks made from the plain CHECKBOX class are treated
    // like the TBCHECKBOX ones.
    for (const ui::ControlDecl& c : EC::kControls)
        if (c.kind == gui::ControlKind::CheckBox || c.kind == gui::ControlKind::Text)
            set_font(ui::control(*this, rt::Symbol(c.member)), bold);
    // Ten characters take a date with a four-digit year: 2 + 1 + 2 + 1 + 4. The second field is
    // limited too, although it is hidden further down.
    for (const rt::Symbol& d : {names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDDT(),
                                names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDDTCR()})
        set_limit(ctl(d), 10);
    // The two-character limit only restricts typing, so 99 can still be entered; EDITFOCUSCHANGE
    // brings the number into the range 2 to 3 when the field loses the focus.
    rt::Value decimals = ctl(names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMPR3DECIMAL());
    set_limit(decimals, 2);
    // try_create may give nothing, and then the field simply goes without a field specification
    // instead of failing the page.
    if (rt::Ref<rt::Object> fs = rt::try_create(names::core::cls::NUMERIC2()))
        rt::assign(decimals, dbf::msg::FIELDSPEC(), rt::Value(fs.get()));
    // The limit of 15, the fifteen nines of the picture and the width 15 used in POSTINIT describe
    // the same field. Change them together, or the padded number no longer fits the entry.
    rt::Value lot = ctl(names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMFIRSTLOTNO());
    set_limit(lot, 15);
    set_picture(lot, "999999999999999");
    // Hiding does not unbind. These controls still receive their rows in load() and are written
    // back by save(), so a stored value passes through the page although the user cannot see or
    // change it. Taking one out of kControls would also mean taking its row out of kBindings,
    // since both steps look up every bound control.
    for (const rt::Symbol& hidden : {names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDDTCR(),
                                     names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCFIXEDTEXT2(),
                                     names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMROUNDITCR(),
                                     names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMSHOWDISCPD(),
                                     names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMSHOWDISCCU(),
                                     names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMSHOWDISCSU()})
        hide(ctl(hidden));
    // Takes the same declaration as begin() above. The caption repeats the one in kWindow, so the
    // two texts have to be changed together.
    finish(EC::kWindow, names::settings_pages::cls::SYSCONSTEDITCONTROLTAB(), "Dialog Caption", a);
    // Answers the page itself, so that the caller of INIT gets the object.
    return rt::Value(this);
}

// Fills the page once its controls are set up. The base class runs first with the first two
// arguments, then the stored rows go into the controls, and last the bar-code number is realigned,
// which has to follow load() because load() would overwrite it.
rt::Value SYSCONSTEDITCONTROLTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    // The group is named twice, as the routine to call and as the text inside kSettings. Both must
    // mean the same group, or the rows fetched would not be those that the bindings look for.
    // Passing true asks for the rows to be written as well as read, so opening the page already
    // goes through the store.
    load(kn_group_rows(names::settings_pages::fn::EDITKNTABARRAY(), true), EC::kSettings);
    // The first bar-code number stands right-aligned in its fifteen places.
    rt::Value lot = ctl(names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMFIRSTLOTNO());
    // Only a numeric value is padded: 123 becomes twelve blanks followed by 123, fifteen
    // characters in all. A value that is not a number stays as load() left it.
    rt::Value n = value_of(lot);
    if (n.is_number()) set_value(lot, rt::Value(rt::padl(rt::str(n, 15, 0), 15)));
    return rt::Value();
}

// The controls go into the settings first and the group's routine runs afterwards, so that the
// rows it hands over for storing can reflect what the user has just entered. In the opposite order
// the rows would be gathered before the settings changed. The answer is true whenever no error is
// raised; the returned rows are not needed here.
rt::Value SYSCONSTEDITCONTROLTAB::SCSAVETAB() {
    save(EC::kSettings);
    kn_group_rows(names::settings_pages::fn::EDITKNTABARRAY(), true);
    return rt::Value(true);
}

// Corrects the purchase-rate decimals when the user leaves that field. The base class handles the
// event first and its answer is returned unchanged, whether or not a correction was made.
rt::Value SYSCONSTEDITCONTROLTAB::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::EDITFOCUSCHANGE(e);
    // Gives null for a null event or one of another type, and the condition below then skips the
    // correction.
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    rt::Value decimals = ctl(names::settings_pages::SYSCONSTEDITCONTROLTAB::Ctl::ODCMPR3DECIMAL());
    // Reacts to losing the focus only, so the number is not altered while the user is still
    // typing. is_object() is tested before the object pointers are compared, which keeps the
    // correction to this one field.
    if (f && !f->gotfocus && decimals.is_object() && f->control.object_value() == decimals.object_value()) {
        rt::Value v = value_of(decimals);
        // The field may hold a number or text. An empty text counts as 0 and therefore ends up as
        // 2.
        double d = v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
        // The clamp comes before the cut to a whole number: 0 becomes 2, 5 becomes 3, and 2.7
        // stays within the range and is then cut to 2. The field is left with either 2 or 3.
        set_value(decimals, rt::Value(static_cast<int64_t>(std::clamp(d, 2.0, 3.0))));
    }
    return r;
}

// Describes the class to the runtime: its name, its parent class and the window declaration that
// INIT also uses.
const rt::Class& SYSCONSTEDITCONTROLTAB::static_class() {
    using W = SYSCONSTEDITCONTROLTAB;
    // Built on the first call and kept for the rest of the run, so later calls answer the same
    // object. Asking for the parent's static_class() here makes the parent available before this
    // class is built.
    static const rt::Class& c =
        ui::window_class<W>("SYSCONSTEDITCONTROLTAB", gui::DIALOGWINDOW::static_class(), EC::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
