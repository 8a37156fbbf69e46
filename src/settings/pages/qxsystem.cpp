// The second edition's "System" page: inventory control, profit basis,
// reconciled quantities, rate width, bar-code item selection, expiry and
// the transaction types that are logged.
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/edconst.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/names.msg.h"
#include "settings/pages/qxpages.h"
#include "settings/pages/qxpages.names.h"
#include "settings/sysconst.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace CSYSCONSTSYSTEMTAB_decl {
using gui::ControlKind;
// The drop-down-list style lets the user pick an entry but not type one, so the value of these
// four boxes comes from the lists filled in INIT and POSTINIT or from a stored setting.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST;
// Each rectangle is left, top, width, height. A combo box's height includes its opened list, which
// is why 60 is given where the rows are only 16 apart. The three expiry radio buttons lie inside
// their group box, which spans 110 to 160 from the top; the last button ends at 154. A control
// that is moved takes its separate label entry with it only if both are edited.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMCONTROLSTOCK", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {130, 12, 110, 60}, kList, ""},
    {101, "ODCMMARGINRT", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {130, 28, 110, 60}, kList, ""},
    {102, "ODCMADJQTYOPT", &guic::COMBOBOX, ControlKind::ComboBox, "", {130, 44, 110, 60}, kList, ""},
    {103, "ODCMADJQTYPROMPT", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {130, 60, 110, 12}, 0, ""},
    {104, "ODCMSTRATEWIDTH", &guic::COMBOBOX, ControlKind::ComboBox, "", {130, 76, 40, 40}, kList, ""},
    {105,
     "ODCMITEMBYLOTNO",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Item Selection By Bar Code",
     {10, 94, 120, 10},
     0,
     "Item Selection By Bar Code"},
    {106, "ODCMFIRSTLOTNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {200, 92, 80, 12}, 0, ""},
    {107,
     "ODCMBRASKASQZ",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Simplified Interface",
     {10, 110, 120, 10},
     0,
     "Simplified Interface"},
    {108, "ODCMUSEEXPIRY", &uic::TBCHECKBOX, ControlKind::CheckBox, "Use Expiry", {10, 126, 80, 10}, 0, "Use Expiry"},
    {109, "ODCMEXPLIMIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {200, 124, 30, 12}, 0, ""},
    {110,
     "ODCMDATEFOREXP",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Date for Expiry",
     {240, 110, 150, 50},
     gui::WS_GROUP,
     "Date for Expiry"},
    {111,
     "OCCMFDATEFOREXP",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "First Date of Month",
     {246, 120, 130, 10},
     0,
     "First Date of Month"},
    {112,
     "OCCMLDATEFOREXP",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Last Date of Month",
     {246, 132, 130, 10},
     0,
     "Last Date of Month"},
    {113,
     "OCCMMDATEFOREXP",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "15'th of Month",
     {246, 144, 130, 10},
     0,
     "15'th of Month"},
    {114, "ODCMTRNLOGSERIES", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {130, 166, 200, 12}, 0, ""},
    {115, "OCCPBSERIES", &guic::PUSHBUTTON, ControlKind::PushButton, "Series...", {336, 166, 50, 12}, 0, "Series..."},
    {116,
     "ODCMHIDEMENUWINDOW",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Hide Menu Window",
     {10, 184, 150, 10},
     0,
     "Hide Menu Window"},
    {117,
     "ODCCASHCOUNTER",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Show Cash Counter",
     {10, 196, 150, 10},
     0,
     "Show Cash Counter"},
    {118,
     "ODCREMOVEPATIENTPRINT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Remove Print Option In Patient Master",
     {10, 208, 170, 10},
     0,
     "Remove Print Option In Patient Master"},
    {119, "ODCMWEBSITENAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {130, 222, 200, 12}, 0, ""},
    {120,
     "ODCALLOWADDPRODUCT",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Allow Add Product For All Users",
     {200, 184, 170, 10},
     0,
     "Allow Add Product For All Users"},
    {121,
     "ODCUSESLEBARRAY",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Allow Selected Product In Sales",
     {200, 196, 170, 10},
     0,
     "Allow Selected Product In Sales"},
    {122,
     "ODCALLOWSRATE",
     &guic::CHECKBOX,
     ControlKind::CheckBox,
     "Allow Sales Rate > MRP",
     {200, 208, 170, 10},
     0,
     "Allow Sales Rate > MRP"},
    {123,
     "ODCSC_CONTROLSTOCK",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Control Inventory ",
     {10, 13, 110, 10},
     0,
     "Control Inventory "},
    {124,
     "ODCSC_MARGINRT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Profit Calculation On",
     {10, 29, 110, 10},
     0,
     "Profit Calculation On"},
    {125,
     "ODCFIXEDTEXT10",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Consider Reconciled Qty as",
     {10, 45, 110, 10},
     0,
     "Consider Reconciled Qty as"},
    {126,
     "ODCADJSTOCKPROMPT",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Prompt for Reconciled Qty.",
     {10, 61, 110, 10},
     0,
     "Prompt for Reconciled Qty."},
    {127, "ODCSC_STRATEWIDTH", &uic::TBFIXEDTEXT, ControlKind::Text, "Rate Width", {10, 77, 110, 10}, 0, "Rate Width"},
    {128,
     "ODCSC_FIRSTLOTNO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "First Bar Code :",
     {140, 94, 58, 10},
     0,
     "First Bar Code :"},
    {129,
     "ODCFIXEDTEXT11",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Days for Expiry",
     {140, 126, 58, 10},
     0,
     "Days for Expiry"},
    {130,
     "ODCSC_TRNLOGSERIES",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Create Log Entries For",
     {10, 167, 110, 10},
     0,
     "Create Log Entries For"},
    {131,
     "ODCSC_UPLOADDATA",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Web Site for Upload Data",
     {10, 223, 110, 10},
     0,
     "Web Site for Upload Data"},
    {132, "ODCGROUPBOX4", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {4, 2, 392, 240}, 0, ""},
};
// A child window, shown inside a parent and not on its own. Its 400 by 250 area has to hold the
// frame, which ends at 396 by 242.
constexpr ui::WindowDecl kWindow{"CSysConstSystemTab", {0, 0, 400, 250}, "", {"MS Shell Dlg", 8}, kControls, nullptr,
                                 gui::WS_CHILD};

// In the order the page looks the rows up.
constexpr Binding kBindings[] = {
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMUSEEXPIRY, "USEEXPIRY"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMDATEFOREXP, "DATEFOREXP"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMEXPLIMIT, "EXPLIMIT"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMCONTROLSTOCK, "CONTROLSTOCK"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMMARGINRT, "MARGINRT"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMSTRATEWIDTH, "STRATEWIDTH"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMTRNLOGSERIES, "TRNLOGSERIES"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYOPT, "ADJQTYOPT"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYPROMPT, "ADJQTYPRMPT"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMITEMBYLOTNO, "ITEMBYLOTNO"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMFIRSTLOTNO, "FIRSTLOTNO"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMBRASKASQZ, "BRASKASQZ"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMHIDEMENUWINDOW, "HIDEMENUWINDOW"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCCASHCOUNTER, "CASHCOUNTER"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCREMOVEPATIENTPRINT, "REMOVEPATIENTPRINT"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMWEBSITENAME, "WEBSITENAME"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCALLOWADDPRODUCT, "ADDPROD"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCUSESLEBARRAY, "USESLEBARRAY"},
    {&names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCALLOWSRATE, "ALLOWSRATE"},
};
// The same table serves load in POSTINIT and save in SCSAVETAB, so a control bound here is both
// filled and written back. Keys need not match control names: ODCALLOWADDPRODUCT is kept under
// ADDPROD, and ODCMADJQTYPROMPT under ADJQTYPRMPT.
constexpr GroupBindings kSettings{"SYSTEMQXTABARRAY", kBindings};
}  // namespace CSYSCONSTSYSTEMTAB_decl

namespace {
namespace SY = CSYSCONSTSYSTEMTAB_decl;

// Takes a number as it is and sends other values through their text. The first bar code needs this
// because POSTINIT turns it into padded text: thirteen spaces and "42" still count as 42.
double sy_number(const rt::Value& v) {
    return v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
}
}  // namespace

// Builds the page between begin and finish: input limits, field specs, and the lists whose choices
// are fixed. No stored setting is put into a control here; that waits for POSTINIT.
rt::Value CSYSCONSTSYSTEMTAB::INIT(rt::Args a) {
    begin(SY::kWindow, a);
    rt::Value lot = ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMFIRSTLOTNO());
    // The limit, the picture and the padding in POSTINIT all use fifteen places, so a change of
    // width has to be made in all three.
    set_limit(lot, 15);
    set_picture(lot, "999999999999999");
    rt::Value days = ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMEXPLIMIT());
    // Three places here and in the picture, so 999 is the largest number of days that fits.
    set_limit(days, 3);
    set_picture(days, "999");
    set_limit(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYPROMPT()), 20);
    // Shown but closed to typing. PBSERIES writes this text with a slash on both sides of each
    // code and relies on that form when it reads it back.
    enable(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMTRNLOGSERIES()), false);
    // Creates a field spec by class name and gives nil when none could be made, so the page still
    // opens without it.
    auto spec = [](const rt::Symbol& name) {
        rt::Ref<rt::Object> fs = rt::try_create(name);
        return fs ? rt::Value(fs.get()) : rt::Value();
    };
    for (auto [member, fs] :
         {std::pair{names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYOPT(), names::core::cls::CHARACTER1()},
          std::pair{names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYPROMPT(),
                    names::core::cls::CHARACTER20()},
          std::pair{names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMEXPLIMIT(), names::core::cls::NUMERIC3()},
          std::pair{names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMDATEFOREXP(),
                    names::core::cls::CHARACTER1()}}) {
        rt::Value s = spec(fs);
        // A nil spec is skipped, which leaves the control with whatever it had before.
        if (!s.is_nil()) rt::assign(ctl(member), dbf::msg::FIELDSPEC(), s);
    }
    // Pairs each radio button with the letter the group stands for, so the first, last and 15th
    // day of the month become F, L and M. These letters are what DATEFOREXP holds; changing one
    // would leave stored settings without a matching button.
    rt::send(
        ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMDATEFOREXP()), gui::msg::FILLUSING(),
        {rt::Value(rt::Array{rt::Value(rt::Array{ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::OCCMFDATEFOREXP()),
                                                 rt::Value("F")}),
                             rt::Value(rt::Array{ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::OCCMLDATEFOREXP()),
                                                 rt::Value("L")}),
                             rt::Value(rt::Array{ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::OCCMMDATEFOREXP()),
                                                 rt::Value("M")})})});
    // The codes are text, not numbers, and are what gets stored; the captions are for display and
    // can be reworded freely.
    fill_list(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMCONTROLSTOCK()),
              {choice("Product & Batch Level", rt::Value("1")), choice("Product Level", rt::Value("2")),
               choice("No Control", rt::Value("3"))});
    // The letters do not follow the captions: "S. Rate" is E, while S means "MRP + TAX". Check
    // both halves of a pair before adding or changing a choice.
    fill_list(
        ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMMARGINRT()),
        {choice("Bill Rt .", rt::Value("B")), choice("Purc. Rt.", rt::Value("P")), choice("S. Rate", rt::Value("E")),
         choice("M.R.P.", rt::Value("M")), choice("MRP + TAX", rt::Value("S")), choice("NET RT.", rt::Value("N"))});
    finish(SY::kWindow, names::settings_pages::cls::CSYSCONSTSYSTEMTAB(), "", a);
    return rt::Value(this);
}

// Fills the page from the stored settings. The order matters: the remaining lists come before
// load, so that a stored value has its entry to select, and the enabling and padding at the end
// come after it.
rt::Value CSYSCONSTSYSTEMTAB::POSTINIT(rt::Args a) {
    gui::DIALOGWINDOW::POSTINIT({a[0], a[1]});
    rt::Array rows = qx_group_rows(SYSTEMQXTABARRAY, true);
    // These choices carry integers, unlike the text codes of the other lists. SCSAVETAB tells only
    // 10 apart and takes any other value as 8, so a third width would need a change there as well.
    fill_list(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMSTRATEWIDTH()),
              {choice("08", rt::Value(int64_t(8))), choice("10", rt::Value(int64_t(10)))});
    // Asks the main window for the transaction kinds if it has such a method, and otherwise calls
    // the function directly. The object test comes first because the method test dereferences the
    // window.
    rt::Value kinds = GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(),
                                                                names::settings_pages::msg::QXLOGFILEDESCARR())
                          ? rt::send(GOMAINWINDOW, names::settings_pages::msg::QXLOGFILEDESCARR())
                          : rt::Value(QXLOGFILEDESCARR());
    // Anything but an array becomes an empty list, so PBSERIES can loop over it without a further
    // check.
    TRNSRNAMEARRAY = kinds.is_array() ? kinds.array_value() : rt::Array();
    TRNSRCODEARRAY = rt::Array();
    // T is the code with an effect on this page: it opens the prompt field, both at the end of
    // this method and in LISTBOXSELECT.
    fill_list(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYOPT()),
              {choice("Opening Stock Adj.", rt::Value("O")), choice("Seprate Transaction", rt::Value("T")),
               choice("Don't Consider", rt::Value("N"))});
    // The web site field and its label are hidden, but the field stays in kBindings, so its value
    // is still loaded and saved with the others.
    hide(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMWEBSITENAME()));
    hide(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCSC_UPLOADDATA()));
    load(rows, SY::kSettings);
    // The reconciled-quantity prompt follows the setting in memory.
    enable(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYPROMPT()),
           rt::string_or_empty(GOSYSCONST.is_object() ? rt::access(GOSYSCONST, names::SYSCONSTCLASS::Msg::ADJQTYOPT())
                                                      : rt::Value()) == "T");
    // The first bar code stands right-aligned in its fifteen places.
    rt::Value lot = ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMFIRSTLOTNO());
    rt::Value n = value_of(lot);
    // A numeric bar code is replaced by text of fifteen places: 42 becomes thirteen spaces
    // followed by "42". A value that is not a number is left alone.
    if (n.is_number()) set_value(lot, rt::Value(rt::padl(rt::str(n, 15, 0), 15)));
    return rt::Value(true);
}

// Keeps the prompt field in step while the user changes the option. The base class handles the
// event first, and its result is returned unchanged.
rt::Value CSYSCONSTSYSTEMTAB::LISTBOXSELECT(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // An event that is not a control event gives a null ce, and the test stops there. Choosing T
    // enables the prompt; O or N disables it but leaves its text in place.
    if (ce && is(ce->control, names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYOPT()))
        enable(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMADJQTYPROMPT()),
               rt::string_or_empty(value_of(ce->control)) == "T");
    return r;
}

// Carries the effect of two check boxes over to the controls that depend on them, one of them
// reaching into the sales page.
rt::Value CSYSCONSTSYSTEMTAB::BUTTONCLICK(gui::EVENT* e) {
    rt::Value r = gui::DIALOGWINDOW::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    rt::Value dialog = qx_dialog();
    // Without the surrounding dialog neither branch runs, not even the expiry one, which touches
    // this page alone.
    if (!ce || dialog.is_nil()) return r;
    if (is(ce->control, names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMITEMBYLOTNO())) {
        // Only ticking has an effect. Removing the tick leaves the first bar code field and the
        // sales page as they are.
        if (ticked(ce->control)) {
            enable(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMFIRSTLOTNO()), true);
            rt::Value sales = rt::access(dialog, names::settings_pages::DEFQXCONST::Msg::OTPSYSCONSTSALESTAB());
            if (sales.is_object()) {
                // Ticking selection by bar code takes the tick off ODCMITEMBYBHNO on the sales
                // page, so that choosing one way of selecting items drops the other.
                set_value(rt::access(sales, names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMITEMBYBHNO()),
                          rt::Value(false));
                enable(rt::access(sales, names::settings_pages::SYSCONSTSALESTAB::Ctl::ODCMBHSELECTION()), true);
            }
        }
    } else if (is(ce->control, names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMUSEEXPIRY())) {
        const bool on = ticked(ce->control);
        enable(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMEXPLIMIT()), on);
        enable(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMDATEFOREXP()), on);
        // The buttons are controls of their own, and disabling the group box around them would not
        // disable them, so each is switched separately.
        for (const rt::Symbol& b : {names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::OCCMFDATEFOREXP(),
                                    names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::OCCMLDATEFOREXP(),
                                    names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::OCCMMDATEFOREXP()})
            enable(ctl(b), on);
    }
    return r;
}

// Lets the user tick the transaction kinds to log. The slash-separated text is turned into one
// mark per kind, the selection window works on the marks, and the text is then built anew from
// them.
rt::Value CSYSCONSTSYSTEMTAB::PBSERIES() {
    const std::string current =
        rt::string_or_empty(value_of(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMTRNLOGSERIES())));
    TRNSRCODEARRAY = rt::Array();
    // Adds one mark for each row, even for a row that is not an array, so that names and marks
    // stay aligned by position. Array positions count from 1, so the code is the fourth column.
    for (const rt::Value& row : TRNSRNAMEARRAY) {
        std::string code = row.is_array() ? rt::string_or_empty(row.array_value().get(4)) : std::string();
        // Searching with the slashes avoids partial matches: in "/10/20/" the code "1" is looked
        // up as "/1/" and not found, while "10" is.
        TRNSRCODEARRAY.add(
            rt::Value(rt::Array{rt::Value(code), rt::Value(current.find("/" + code + "/") != std::string::npos)}));
    }
    rt::Ref<rt::Object> win = rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {rt::Value(this)});
    // The answer of SHOW is not used. The ticks are read back from TRNSRCODEARRAY, so this relies
    // on the window changing the very array it is given and on SHOW returning only once the user
    // has finished.
    rt::send(*win, gui::msg::SHOW(),
             {rt::Value(), rt::Value(TRNSRNAMEARRAY), rt::Value(TRNSRCODEARRAY), rt::Value("LOG SERIES"),
              rt::Value(rt::Array{rt::Value(400), rt::Value(0)}), rt::Value(10), rt::Value(30)});
    // With 10 and 30 ticked the text becomes "/10/30/"; with nothing ticked it is a single "/".
    // The leading slash is needed for the first code to be found next time.
    std::string text = "/";
    for (const rt::Value& mark : TRNSRCODEARRAY)
        if (mark.is_array() && rt::is_true(mark.array_value().get(2)))
            text += rt::string_or_empty(mark.array_value().get(1)) + "/";
    // This changes the control only; the setting itself is written when SCSAVETAB runs.
    set_value(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMTRNLOGSERIES()), rt::Value(text));
    return rt::Value(true);
}

// Checks the page and writes nothing. False means that selection by bar code is ticked but the
// first bar code is blank or zero; with the box unticked the bar code is not looked at.
rt::Value CSYSCONSTSYSTEMTAB::SAVESYSTEMTAB() {
    if (ticked(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMITEMBYLOTNO())) &&
        sy_number(value_of(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMFIRSTLOTNO()))) == 0) {
        util::ui().error_box(GOMAINWINDOW, "Empty First Bar Code");
        return rt::Value(false);
    }
    return rt::Value(true);
}

// Writes the bound controls first, then brings the settings object in memory up to date, and reads
// the group again last so that it is taken after the save.
rt::Value CSYSCONSTSYSTEMTAB::SCSAVETAB() {
    save(SY::kSettings);
    if (GOSYSCONST.is_object()) {
        // The comparison goes through sy_number, so both the number 10 and the text "10" give 10.
        // A blank or any other width, such as 12, gives 8.
        const bool ten =
            sy_number(value_of(ctl(names::settings_pages::CSYSCONSTSYSTEMTAB::Ctl::ODCMSTRATEWIDTH()))) == 10;
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::STRATEWIDTH(), rt::Value(int64_t(ten ? 10 : 8)));
        // BHNOWIDTH has no control on this page; its value is taken from the settings and copied
        // along.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::BHNOWIDTH(),
                   setting(names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()));
    }
    qx_group_rows(SYSTEMQXTABARRAY, true);
    return rt::Value(true);
}

// The class is built on the first call and kept in a static, so later calls return the same
// object. The base class is obtained first, as an argument to the builder.
const rt::Class& CSYSCONSTSYSTEMTAB::static_class() {
    using W = CSYSCONSTSYSTEMTAB;
    static const rt::Class& c =
        ui::window_class<W>("CSYSCONSTSYSTEMTAB", gui::DIALOGWINDOW::static_class(), SY::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
