/*
 * Builds the "Ombrel Registration" window, where the account, store options and service intervals
 * are edited. Three tables drive it: the control declarations lay the window out, the bindings tie
 * controls to settings rows, and the minimums say which intervals are too short. INIT creates and
 * prepares the controls, POSTINIT fills them from the settings, and PBOK checks and saves them. A
 * new setting therefore needs a control and a binding, and a minimum only if short intervals must
 * be refused.
 */
#include "app/eregistration.h"

#include "app/eregistration.names.h"
#include "app/names.control.h"
#include "app/online.h"
#include "app/openhooks.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "settings/pages/onlinepage.names.h"
#include "settings/pages/pagekit.h"
#include "settings/rezu.h"
#include "settings/sysconst.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace EREGISTRATIONWIN_decl {

using gui::ControlKind;
// Text longer than the field scrolls sideways; the password field adds its own style to this one.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kList = 0x0003;  // a drop-down list

// Each row gives the number, member name, class, kind, caption, place as x, y, width and height,
// then optionally style and description. The numbers carry meaning: INIT picks the numeric fields
// by their range, so renumbering a control can change its field type. Some places overlap, such as
// ODCMOBRIXDEVID at height 90 and ODCMSTOREID at 82; this works because INIT hides the former.
// Showing a hidden control again means finding it a new place.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Registration", {4, 2, 168, 62}},
    {101, "ODCMOBRIXDEVID", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 90, 94, 12}, kEdit, "OBRIX Code"},
    {102, "ODCMOBRIXCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 16, 94, 12}, kEdit, "User Code"},
    {103,
     "ODCMOBRIXPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {70, 32, 94, 12},
     kEdit | gui::ES_PASSWORD,
     "Password"},
    {104, "ODCMOBRIXISSUEDT", &uic::TBDATESLE, ControlKind::Edit, "", {70, 106, 53, 12}, kEdit, "Issue Date"},
    {105,
     "ODCMAUTOPRODUPC",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {300, 14, 48, 12},
     kEdit,
     "Auto Update Product UPC"},
    {106, "ODCMSTOCKTIMER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {300, 30, 48, 12}, kEdit, "Stock Upload"},
    {107,
     "ODCMORDERDOWNLOAD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {300, 46, 48, 12},
     kEdit,
     "Download /Upload Orders"},
    {108,
     "ODCMINVOICEUPLOADTIMER",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {300, 62, 48, 12},
     kEdit,
     "Download/Upload Invoices"},
    {109,
     "ODCMDOWNLOADPURCHCSVTIMER",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {300, 78, 48, 12},
     kEdit,
     "Download Purchase Csv"},
    {110, "ODCMPRICETIMER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {300, 94, 48, 12}, kEdit, "Upload Price"},
    {111, "ODCMSCHEMETIMER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {300, 110, 48, 12}, kEdit, "Upload Scheme"},
    {112,
     "ODCMPARTNERCATTIMER",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {300, 126, 48, 12},
     kEdit,
     "Party Mapping"},
    {113, "ODCMEMAILSMS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {300, 142, 48, 12}, kEdit, "EMail/SMS"},
    {114, "ODCMSTOREID", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 82, 94, 12}, kEdit, "Store ID"},
    {115, "ODCMSTORENAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 98, 94, 12}, kEdit, "Store Name"},
    {116, "ODCMCMBQTY", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {70, 114, 94, 40}, kList, "Qty Format"},
    {117,
     "ODCMONLYMASTER",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Upload Master Data",
     {8, 130, 110, 11},
     0,
     "Upload Master Data"},
    {118,
     "ODCMDOWNLOADPELLUCOR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {130, 146, 34, 12},
     kEdit,
     "Download Data Time(in Minute)"},
    {119, "ODCMOBRIXUSERNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 122, 94, 12}, kEdit, "User Name"},
    {120, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Save", {122, 200, 50, 14}, 0, "&Save"},
    {121, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {184, 200, 50, 14}, 0, "E&xit"},
    {122,
     "OCCPBREGISTER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Register Dll",
     {4, 200, 56, 14},
     0,
     "Register Dll"},
    {123,
     "OCCPBUNREGISTER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Un Register Dll",
     {62, 200, 56, 14},
     0,
     "Un Register Dll"},
    {124,
     "ODCMSTARTTIMER",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Auto Start Net Services",
     {8, 50, 120, 11},
     0,
     "Auto Start Net Services"},
    {125,
     "ODCGROUPBOX2",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Schedule The Time In Minute(Set 0 to Stop)",
     {176, 2, 176, 160}},
    {126, "ODCTXTCOMMODITY", &uic::TBFIXEDTEXT, ControlKind::Text, "User Code", {8, 18, 60, 10}},
    {127, "ODCTXTCOMMODITY1", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name", {8, 124, 60, 10}},
    {128, "ODCTXTCOMMODITY2", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {8, 34, 60, 10}},
    {129, "ODCTXTIDATE", &guic::FIXEDTEXT, ControlKind::Text, "Issue Date", {8, 108, 60, 10}},
    {130, "ODCTXTCOMMODITY7", &uic::TBFIXEDTEXT, ControlKind::Text, "OBRIX Code", {8, 92, 60, 10}},
    {131,
     "ODCMOMBRELTEST",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Use Production Server",
     {8, 140, 110, 11},
     0,
     "Use Production Server"},
    {132, "ODCTXTCOMMODITY8", &uic::TBFIXEDTEXT, ControlKind::Text, "Stock Upload", {180, 32, 118, 10}},
    {133, "ODCTXTCOMMODITY9", &uic::TBFIXEDTEXT, ControlKind::Text, "Upload Price", {180, 96, 118, 10}},
    {134, "ODCTXTCOMMODITY10", &uic::TBFIXEDTEXT, ControlKind::Text, "Upload Scheme", {180, 112, 118, 10}},
    {135, "ODCTXTCOMMODITY11", &uic::TBFIXEDTEXT, ControlKind::Text, "Download /Upload Orders", {180, 48, 118, 10}},
    {136, "ODCTXTCOMMODITY12", &uic::TBFIXEDTEXT, ControlKind::Text, "Download/Upload Invoices", {180, 64, 118, 10}},
    {137, "ODCTXTCOMMODITY13", &uic::TBFIXEDTEXT, ControlKind::Text, "Party Mapping", {180, 128, 118, 10}},
    {138, "ODCTXTCOMMODITY14", &uic::TBFIXEDTEXT, ControlKind::Text, "EMail/SMS", {180, 144, 118, 10}},
    {139, "ODCTXTCOMMODITY15", &uic::TBFIXEDTEXT, ControlKind::Text, "Download Purchase Csv", {180, 80, 118, 10}},
    {140,
     "ODCTXTCOMMODITY16",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Download Data Time(in Minute)",
     {8, 148, 120, 10}},
    {141, "ODCSC_BHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Store ID", {8, 84, 60, 10}},
    {142, "ODCGROUPBOX3", &uic::TBGROUPBOX, ControlKind::GroupBox, "Pellucor Options", {4, 70, 168, 92}},
    {143, "ODCTXTCOMMODITY17", &uic::TBFIXEDTEXT, ControlKind::Text, "Auto Update Product UPC", {180, 16, 118, 10}},
    {144, "ODCSC_BHNO1", &uic::TBFIXEDTEXT, ControlKind::Text, "Store Name", {8, 100, 60, 10}},
    {145, "ODCTXTOPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Qty Format", {8, 116, 60, 10}},
};
// The controls are part of this declaration, so INIT and static_class, which both use it, work
// from the same list. The right-hand group box ends at 176 + 176 = 352, just inside the width of
// 356.
constexpr ui::WindowDecl kWindow{
    "ERegistrationWin", {0, 0, 356, 224}, "Ombrel Registration", {"MS Shell Dlg", 8}, kControls};

// The settings rows the controls show; the intervals are kept in seconds
// and shown in minutes.
constexpr settings_pages::RezuBinding kBindings[] = {
    {&names::EREGISTRATIONWIN::Ctl::ODCMOBRIXCODE, "OBRIXCODE"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMOBRIXDEVID, "OBRIXDEVID"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMOBRIXUSERNAME, "OBRIXUSERNAME"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMOBRIXPASSWORD, "OBRIXPASSWORD"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMOBRIXISSUEDT, "OBRIXISSUEDT"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMOMBRELTEST, "OMBRELTEST"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMSTARTTIMER, "STARTTIMER"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMAUTOPRODUPC, "AUTOPRODUPC", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMSTOCKTIMER, "STOCKTIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMORDERDOWNLOAD, "ORDERDOWNLOADTIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMINVOICEUPLOADTIMER, "INVOICEUPLOADTIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMDOWNLOADPURCHCSVTIMER, "DOWNLOADPURCHCSVTIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMPRICETIMER, "PRICELISTTIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMSCHEMETIMER, "SCHEMETIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMPARTNERCATTIMER, "PARTNERCATTIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMEMAILSMS, "EMAILSMSTIMER", settings_pages::Shown::Minutes},
    {&names::EREGISTRATIONWIN::Ctl::ODCMSTOREID, "STOREID"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMSTORENAME, "STORENAME"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMCMBQTY, "QTYFMT"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMONLYMASTER, "MEDONLYMAST"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMDOWNLOADPELLUCOR, "DOWNLOADPELLUCORCSVTIMER", settings_pages::Shown::Minutes},
};

// One lower limit for an interval, in minutes as the user types it, not in the seconds that are
// stored. Zero is exempt, because it switches the service off.
struct Minimum {
    rt::NameConstant member;
    int minutes;
    // When true, the limit holds only in the package "KN"; in any other, PBOK skips the row.
    bool first_edition_only;
    const char* message;
};
// The order decides which message appears when several intervals are too short, since PBOK stops
// at the first. A limit is repeated in its message text, so both must be changed together.
// ODCMEMAILSMS and ODCMDOWNLOADPELLUCOR have no row and are saved without a lower limit.
constexpr Minimum kMinimums[] = {
    {&names::EREGISTRATIONWIN::Ctl::ODCMAUTOPRODUPC, 300, false,
     "Spacity Time 0 for not auto updated or >=300 in Auto Update Product UPC"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMORDERDOWNLOAD, 5, false,
     "Spacity Time 0 for not auto updated or >=5 in Order Upload"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMPARTNERCATTIMER, 5, false,
     "Spacity Time 0 for not auto updated or >=5 in Supplier Mapping"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMDOWNLOADPURCHCSVTIMER, 15, false,
     "Spacity Time 0 for not auto updated or >=15 in Purchase download"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMSTOCKTIMER, 300, true,
     "Spacity Time 0 for not auto updated or >=300 in Stock Uploads"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMSCHEMETIMER, 5, true,
     "Spacity Time 0 for not auto updated or >=5 in Upload Scheme Details"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMINVOICEUPLOADTIMER, 5, true,
     "Spacity Time 0 for not auto updated or >=5 in Invoices Uploads"},
    {&names::EREGISTRATIONWIN::Ctl::ODCMPRICETIMER, 5, true,
     "Spacity Time 0 for not auto updated or >=5 in Upload Price List"},
};

// Reads a control's value whether it arrives as a number or as text. Text without a leading number
// gives 0, so an empty field passes the check in PBOK as "switched off", while "7x" counts as 7.
double number_in(const Value& v) {
    if (v.is_number()) return v.number_value();
    return std::atof(rt::string_or_empty(v).c_str());
}

}  // namespace EREGISTRATIONWIN_decl

using namespace EREGISTRATIONWIN_decl;
using namespace settings_pages;

// Creates the window and prepares its controls, but loads no values; that waits for POSTINIT. The
// work lies between begin and finish because the controls must exist before they can be looked up
// by name.
Value EREGISTRATIONWIN::INIT(rt::Args a) {
    begin(kWindow, a);
    const Value bold = bold_font();
    for (const ui::ControlDecl& c : kControls) {
        Value ctl = ui::control(*this, rt::Symbol(c.member));
        if (c.kind != ControlKind::PushButton) set_font(ctl, bold);
        // The range covers the interval fields. Numbers 114 and 115 are the store's id and name
        // and stay text, while 116 and 117 drop out because they are not edit fields. That leaves
        // 105 to 113 and 118 with the numeric specification.
        if (c.kind == ControlKind::Edit && c.id >= 105 && c.id <= 118 && c.id != 114 && c.id != 115)
            rt::assign(ctl, dbf::msg::FIELDSPEC(), core::make_field_spec(names::core::cls::NUMERIC10()));
    }
    // The list stores a code of one character, "C" or "Q" as filled in POSTINIT, so a field of one
    // character is enough.
    rt::assign(ui::control(*this, Ctl::ODCMCMBQTY()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::core::cls::CHARACTER1()));
    rt::assign(ui::control(*this, Ctl::ODCMONLYMASTER()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::core::cls::LOGICALFS()));
    enable(ui::control(*this, Ctl::ODCMOBRIXDEVID()), false);
    // Ten characters hold a date with a four-digit year: eight digits and two separators.
    set_limit(ui::control(*this, Ctl::ODCMOBRIXISSUEDT()), 10);
    set_picture(ui::control(*this, Ctl::ODCMOBRIXISSUEDT()), "@D");
    // Hidden controls are still created, and the four fields among them that have a binding stay
    // in kBindings. They therefore take part in loading and saving although the user can't see or
    // change them. Their labels are hidden with them, so that no text is left without a field.
    for (const rt::Symbol* hidden : {&Ctl::ODCMOBRIXDEVID(), &Ctl::ODCMOBRIXISSUEDT(), &Ctl::ODCMOBRIXUSERNAME(),
                                     &Ctl::OCCPBREGISTER(), &Ctl::OCCPBUNREGISTER(), &Ctl::ODCMOMBRELTEST(),
                                     &Ctl::ODCTXTCOMMODITY1(), &Ctl::ODCTXTIDATE(), &Ctl::ODCTXTCOMMODITY7()})
        hide(ui::control(*this, *hidden));
    finish(kWindow, a);
    return Value();
}

// Fills the window once the base class has done its own part. The base call comes first, so that
// the values set here are the last ones written.
Value EREGISTRATIONWIN::POSTINIT(rt::Args a) {
    ui::TBDATAWINDOW::POSTINIT(a);
    auto c = [this](const rt::Symbol& m) { return ui::control(*this, m); };
    // Each pair is the text shown and the code behind it. The list must be filled before the
    // bindings are loaded, so that a stored "C" or "Q" finds its entry.
    rt::send(c(Ctl::ODCMCMBQTY()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{Value("Cur.Qty"), Value("C")}),
                              Value(rt::Array{Value("Qty Yes/No"), Value("Q")})})});
    // The current parameter table goes straight into the loader, which hands each bound control
    // its row. PBOK makes the same call with true after saving.
    load_rezu_bindings(*this, UPDATEFASTPARAMETERS(FASTTABARRAY(), false), kBindings);
    return Value();
}

// The window is centred before the base class shows it, so it does not appear in one place and
// then jump to another.
Value EREGISTRATIONWIN::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Closes the window without saving or asking, so edits are dropped. PBOK also ends here, but after
// it has saved.
Value EREGISTRATIONWIN::PBEXIT() {
    ENDWINDOW({});
    return Value(true);
}

// Checks the intervals, asks for confirmation, saves, registers again and closes. A false result
// means that nothing was saved and the window stays open with what the user typed.
Value EREGISTRATIONWIN::PBOK() {
    auto c = [this](const rt::Symbol& m) { return ui::control(*this, m); };
    const bool first = rt::string_or_empty(rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "KN";
    for (const Minimum& m : kMinimums) {
        if (m.first_edition_only && !first) continue;
        const double minutes = number_in(value_of(c(m.member())));
        // Zero passes, and any other value below the limit is refused. For order download with a
        // limit of 5, the value 3 fails, 5 passes, and a negative number fails as well.
        if (minutes != 0 && minutes < m.minutes) {
            util::ui().info_box(Value(this), "Error", m.message);
            // The focus moves after the message is dismissed, so the user lands in the field that
            // needs correcting. Only one field is reported per attempt.
            rt::try_send(c(m.member()), gui::msg::SETFOCUS());
            return Value(false);
        }
    }
    // The question comes after all checks, so the user is never asked to confirm values that would
    // then be refused.
    if (!util::ui().yes_no_box(Value(this), "Registration", "Do you want to save new values ?")) return Value(false);
    save_rezu_bindings(*this, kBindings);
    // The parameters are refreshed only after the rows are saved, and REGISTEREDXHUB follows the
    // refresh. Keep this order, so that the later steps come after the new values are stored.
    UPDATEFASTPARAMETERS(FASTTABARRAY(), true);
    app::REGISTEREDXHUB();
    util::ui().info_box(GOMAINWINDOW, "Information", "Please Close the Program and Run Again for Apply Changes.");
    PBEXIT();
    return Value(true);
}

// The two buttons share RUNDLLS and differ only in its flag: false registers, true unregisters.
// INIT hides both buttons, so these handlers are not reached by a click in the window as it is set
// up here.
Value EREGISTRATIONWIN::PBREGISTER() { return Value(app::RUNDLLS(false)); }

Value EREGISTRATIONWIN::PBUNREGISTER() { return Value(app::RUNDLLS(true)); }

// The class description is built on the first call and kept for the life of the program; later
// calls return the same object. Its parent is TBDATAWINDOW, the class whose POSTINIT and SHOW the
// methods above call.
const rt::Class& EREGISTRATIONWIN::static_class() {
    using W = EREGISTRATIONWIN;
    static const rt::Class& c =
        ui::window_class<W>("EREGISTRATIONWIN", ui::TBDATAWINDOW::static_class(), kWindow).declared().build();
    return c;
}
