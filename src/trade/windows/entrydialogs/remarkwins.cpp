/*
 * Builds and runs two dialogs from constant tables, one for a line of text and one that lists
 * batches in a grid. Each INIT hands the table's layout to its base class and then creates the
 * controls from the same table, with PREINIT before and POSTINIT after. The batch dialog's
 * POSTINIT creates the array server and attaches it to the browser, so SHOW, which loads the rows
 * into that server, has to follow INIT. In both dialogs BUTTONCLICK leads Ok to PBOK, which
 * destroys the window; the text dialog first copies its edit into REMARK.
 */
#include "trade/windows/entrydialogs/remarkwins.h"

#include <string>

#include "core/arraydecl.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "trade/windows/entrydialogs/remarkwins.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace REMARKWINDOW_decl {

using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMREMARKS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {4, 6, 312, 12}, gui::ES_AUTOHSCROLL, "Remark"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {137, 24, 46, 14}, 0, "&Ok"},
};
constexpr ui::WindowDecl kWindow{"RemarkWindow", {0, 0, 320, 44}, "Enter Remark ", {"MS Shell Dlg", 8}, kControls};

}  // namespace REMARKWINDOW_decl

namespace AUTOBATCHSELECTIONWINDOW_decl {

using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "Ok", {196, 150, 46, 14}, 0, "Ok"},
    {101,
     "ODCAUTOBATCHSELECTIONBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 4, 430, 140},
     gui::WS_BORDER,
     "AutoBatchSelectionBrowser"},
};
constexpr ui::WindowDecl kWindow{
    "AutoBatchSelectionWindow", {0, 0, 438, 168}, "Auto Selected Batch List", {"MS Shell Dlg", 8}, kControls};

// The rows of the batch grid: each batch chosen, its stock and what the line
// takes of it; the batch number as wide as the settings make it.
constexpr core::ArrayFieldDecl kFields[] = {
    {"PDCODE", "C", 12, 0},    {"BHNO", "C", 10, 0},    {"BHCURQTY", "N", 10, 1},  {"BHCURFRQTY", "N", 10, 1},
    {"BHQTY", "N", 10, 1},     {"BHFRQTY", "N", 10, 1}, {"BHREPLQTY", "N", 10, 1}, {"BHORDER", "N", 3, 0},
    {"BHPRICE", "N", 10, 2},   {"BHBOXSIZE", "N", 5, 0},
};

}  // namespace AUTOBATCHSELECTIONWINDOW_decl

namespace remarkwins_cpp {

// True for Escape pressed alone; a null event gives false. The modifier keys are read from the GUI
// model at the time of the call, not from the event.
bool rw_plain_escape(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    return e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
           !m.key_down(gui::VK_MENU);
}

// An event that is null or not a control event gives a default Symbol, so callers can compare the
// result without a check of their own.
rt::Symbol rw_clicked(gui::EVENT* e) {
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    return c ? c->NAMESYM() : rt::Symbol();
}

// The width is cut to a whole number and must be positive: 12.7 gives 12, while 0, 0.5, -3 or a
// setting that is no number gives 10.
int rw_batch_width() {
    const Value v = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(10));
    const int w = v.is_number() ? static_cast<int>(v.number_value()) : 10;
    return w > 0 ? w : 10;
}

// The batch term as the settings store it, padded to its stored width.
std::string rw_batch_term() {
    const Value v = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::BTNAME(), Value("Batch"));
    return v.is_string() ? std::string(v.string_value()) : std::string("Batch");
}

// One column description for the browser; the order caption, field, width, alignment is fixed by
// position.
rt::Array rw_column(const std::string& caption, const rt::Symbol& field, int width, int align) {
    return rt::Array{Value(caption), Value(field), Value(width), Value(align)};
}

}  // namespace remarkwins_cpp

using namespace remarkwins_cpp;

// ---- REMARKWINDOW -------------------------------------------------------------------------

Value REMARKWINDOW::INIT(rt::Args a) {
    using namespace REMARKWINDOW_decl;
    PREINIT({a[0], a[1]});
    gui::DIALOGWINDOW::INIT({a[0], Value(kWindow.layout), Value(true)});
    ui::create_controls(*this, kWindow);
    // The edit must exist before it can take a field spec, so this follows create_controls.
    rt::assign(ui::control(*this, ::names::REMARKWINDOW::Ctl::ODCMREMARKS()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::core::cls::CHARACTER80()));
    set_caption(kWindow.caption);
    POSTINIT({a[0], a[1]});
    return Value();
}

// The text is kept before DESTROY because the edit goes with the window.
Value REMARKWINDOW::PBOK() {
    KEEPTEXT();
    DESTROY({});
    return Value(true);
}

// The base handler runs first and may close the window. The reference keeps the object valid until
// the return, and alive() stops a second DESTROY.
Value REMARKWINDOW::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<REMARKWINDOW> keep(this);
    Value r = gui::DIALOGWINDOW::KEYUP(e);
    if (alive() && rw_plain_escape(e)) {
        KEEPTEXT();
        DESTROY({});
    }
    return r;
}

const rt::Class& REMARKWINDOW::static_class() {
    using W = REMARKWINDOW;
    // Built on the first call and shared by later ones, since the local is static.
    static const rt::Class& c =
        ui::window_class<W>("REMARKWINDOW", gui::DIALOGWINDOW::static_class(), REMARKWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// The library's dialogs run no method named by a button: Ok is wired here.
Value REMARKWINDOW::BUTTONCLICK(gui::EVENT* e) {
    rt::Ref<REMARKWINDOW> keep(this);
    Value r = gui::DIALOGWINDOW::BUTTONCLICK(e);
    // The symbol is taken from the other dialog's names, but both scopes give the same PBOK
    // symbol.
    if (alive() && rw_clicked(e) == ::names::AUTOBATCHSELECTIONWINDOW::Msg::PBOK()) PBOK();
    return r;
}

// The opener reads the edit once the dialog is gone: its text is kept as
// its value and as the dialog's REMARK.
void REMARKWINDOW::KEEPTEXT() {
    const Value edit = ui::control(*this, ::names::REMARKWINDOW::Ctl::ODCMREMARKS());
    // Only trailing blanks go: "  abc  " is kept as "  abc".
    REMARK = rt::rtrim(rt::string_or_empty(rt::access(edit, gui::msg::TEXTVALUE())));
    rt::assign(edit, gui::msg::VALUE(), Value(REMARK));
}

// ---- AUTOBATCHSELECTIONWINDOW -------------------------------------------------------------

Value AUTOBATCHSELECTIONWINDOW::INIT(rt::Args a) {
    using namespace AUTOBATCHSELECTIONWINDOW_decl;
    PREINIT({a[0], a[1], a[2], a[3]});
    gui::DATADIALOG::INIT({a[0], Value(kWindow.layout), a[1]});
    ui::create_controls(*this, kWindow);
    rt::assign(ui::control(*this, ::names::AUTOBATCHSELECTIONWINDOW::Ctl::OCCPBOK()), gui::msg::FONT(),
               ui::bold_font());
    set_caption(kWindow.caption);
    // A data server is optional; an argument that is no object leaves the dialog without one. The
    // grid does not depend on it, as it gets its own server in POSTINIT.
    if (a[2].is_object()) USE({a[2]});
    POSTINIT({a[0], a[1], a[2], a[3]});
    return Value();
}

// INIT calls this last, when the browser control exists. It prepares an empty grid, which SHOW
// fills later.
Value AUTOBATCHSELECTIONWINDOW::POSTINIT(rt::Args a) {
    const int bw = rw_batch_width();
    using F = ::names::AUTOBATCHSELECTIONWINDOW::Fld;
    // The batch width replaces the declared 10 for BHNO. With a setting of 15, both this field and
    // its column below become 15 wide, so the two must use the same bw.
    const rt::Array structure = core::array_structure(AUTOBATCHSELECTIONWINDOW_decl::kFields, {{F::BHNO(), bw}});
    OSERVER = Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rt::Array())}));
    // Eight of the ten fields get a column. PDCODE and BHORDER stay in the structure because each
    // row passed to SHOW carries them by position.
    const rt::Array columns{
        Value(rw_column(rw_batch_term(), F::BHNO(), bw, 1)),
        Value(rw_column("Cur Qty", F::BHCURQTY(), 13, 2)),
        Value(rw_column("Cur Fr Qty", F::BHCURFRQTY(), 13, 2)),
        Value(rw_column("Sold Qty", F::BHQTY(), 13, 2)),
        Value(rw_column("Sold Fr Qty", F::BHFRQTY(), 13, 2)),
        Value(rw_column("Sold Repl Qty", F::BHREPLQTY(), 13, 2)),
        Value(rw_column("Price", F::BHPRICE(), 13, 2)),
        Value(rw_column("Boxsize", F::BHBOXSIZE(), 5, 2)),
    };
    rt::send(ui::control(*this, ::names::AUTOBATCHSELECTIONWINDOW::Ctl::ODCAUTOBATCHSELECTIONBROWSER()),
             names::ui::TBBROWSER::Msg::USEWITHFS(), {OSERVER, Value(), Value(), Value(), Value(columns)});
    return gui::DATADIALOG::POSTINIT(a);
}

// Rows that are not an array count as an empty list, so an earlier list does not stay in the grid.
// Only the show state goes on to the base class.
Value AUTOBATCHSELECTIONWINDOW::SHOW(rt::Args a) {
    rt::Ref<AUTOBATCHSELECTIONWINDOW> keep(this);
    const Value rows = a[1].is_array() ? a[1] : Value(rt::Array());
    rt::send(OSERVER, gui::msg::USE(), {rows});
    // The server moves to its first row before the browser is refreshed, so the redraw starts from
    // there.
    rt::send(OSERVER, dbf::msg::GOTOP());
    rt::send(ui::control(*this, ::names::AUTOBATCHSELECTIONWINDOW::Ctl::ODCAUTOBATCHSELECTIONBROWSER()),
             gui::msg::REFRESH());
    return gui::DATADIALOG::SHOW({a[0]});
}

Value AUTOBATCHSELECTIONWINDOW::BUTTONCLICK(gui::EVENT* e) {
    // The same guard as in the text dialog: the base handler may destroy the window before PBOK is
    // tried.
    rt::Ref<AUTOBATCHSELECTIONWINDOW> keep(this);
    Value r = gui::DATADIALOG::BUTTONCLICK(e);
    if (alive() && rw_clicked(e) == ::names::AUTOBATCHSELECTIONWINDOW::Msg::PBOK()) PBOK();
    return r;
}

// Nothing is read back from the grid, so closing is all that Ok does.
Value AUTOBATCHSELECTIONWINDOW::PBOK() {
    DESTROY({});
    return Value(true);
}

const rt::Class& AUTOBATCHSELECTIONWINDOW::static_class() {
    using W = AUTOBATCHSELECTIONWINDOW;
    static const rt::Class& c = ui::window_class<W>("AUTOBATCHSELECTIONWINDOW", gui::DATADIALOG::static_class(),
                                                    AUTOBATCHSELECTIONWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
