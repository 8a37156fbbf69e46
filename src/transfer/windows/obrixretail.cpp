#include "transfer/windows/obrixretail.h"

#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/windows/obrixretail.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

namespace transfer {

namespace OBRIXLARKSPINDLE_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCODBCFRAME",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "Define Data Source",
     {4, 2, 250, 88},
     0,
     "Define Data Source"},
    {101,
     "ODCSC_SOURCE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Data Sever Name",
     {10, 15, 72, 10},
     0,
     "Data Sever Name"},
    {102, "ODCODBCDATASOURCE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {85, 14, 110, 12}, 0, "Data Sever Name"},
    {103,
     "ODCSC_DATANAME",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "DataBase Name",
     {10, 29, 72, 10},
     0,
     "DataBase Name"},
    {104, "ODCODBCDATANAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {85, 28, 110, 12}, 0, "DataBase Name"},
    {105, "ODCSC_DATANAME1", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name", {10, 43, 72, 10}, 0, "User Name"},
    {106, "ODCMUSERNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {85, 42, 110, 12}, 0, "User Name"},
    {107, "ODCSC_DATANAME2", &uic::TBFIXEDTEXT, ControlKind::Text, "Passward", {10, 57, 72, 10}, 0, "Passward"},
    {108,
     "ODCMPASSWARD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {85, 56, 110, 12},
     gui::ES_PASSWORD,
     "Passward"},
    {109,
     "ODCSC_SOURCE1",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Export File Path",
     {10, 71, 72, 10},
     0,
     "Export File Path"},
    {110, "ODCMPATH", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {85, 70, 110, 12}, 0, "Export File Path"},
    {111, "OCCPBSAVE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Save", {200, 70, 48, 12}, 0, "Save"},
    {112,
     "ODCMDATEFROMFX",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Export Date From:",
     {6, 97, 64, 10},
     0,
     "Export Date From:"},
    {113, "ODCMDATEFROM", &uic::TBDATESLE, ControlKind::Edit, "", {72, 96, 55, 12}, 0, "Export Date From:"},
    {114,
     "ODCMDATEUPTOFX",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Export Date Upto:",
     {132, 97, 64, 10},
     0,
     "Export Date Upto:"},
    {115, "ODCMDATEUPTO", &uic::TBDATESLE, ControlKind::Edit, "", {198, 96, 55, 12}, 0, "Export Date Upto:"},
    {116, "OCCPBEXPORT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Export", {142, 118, 52, 14}, 0, "Export"},
    {117, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {200, 118, 52, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{
    "ObrixLarkspindle", {0, 0, 258, 140}, "Export OBRIX Data From Larkspindle", {"MS Shell Dlg", 8}, kControls};
}  // namespace OBRIXLARKSPINDLE_decl

using rt::Value;

Value OBRIXLARKSPINDLE::INIT(rt::Args a) {
    integrated_login = true;
    begin(OBRIXLARKSPINDLE_decl::kWindow, a);
    gui::FontSpec spec;
    spec.face = "Microsoft Sans Serif";
    spec.point_size = 8;
    spec.bold = true;
    Value bold = gui::make_font(spec);
    for (const rt::Symbol* m :
         {&Ctl::ODCODBCFRAME(), &Ctl::ODCSC_SOURCE(), &Ctl::ODCSC_DATANAME(), &Ctl::ODCSC_DATANAME1(),
          &Ctl::ODCSC_DATANAME2(), &Ctl::ODCSC_SOURCE1(), &Ctl::ODCMDATEFROMFX(), &Ctl::ODCMDATEUPTOFX()})
        rt::assign(ui::control(*this, *m), gui::msg::FONT(), bold);
    finish(OBRIXLARKSPINDLE_decl::kWindow, a);
    return Value();
}

Value OBRIXLARKSPINDLE::POSTINIT(rt::Args a) {
    restore_settings();
    if (a[1].is_array()) {
        rt::Array kind = a[1].array_value();
        STKCODE = rt::string_or_empty(kind.get(1));
        LRURAL = rt::is_true(kind.get(2));
    }
    MSTKCODE = STKCODE;
    return TBDATAWINDOW::POSTINIT(a);
}

Value OBRIXLARKSPINDLE::PBEXPORT() { return Value(LRURAL ? EXPORTSALESRURAL() : EXPORTSALES()); }

RetailObrixExport OBRIXLARKSPINDLE::run() {
    RetailObrixExport r;
    r.stockist = STKCODE;
    r.from = rt::access(ui::control(*this, names::transfer::OBRIXLARKSPINDLE::Ctl::ODCMDATEFROM()), gui::msg::VALUE());
    r.upto = rt::access(ui::control(*this, names::transfer::OBRIXLARKSPINDLE::Ctl::ODCMDATEUPTO()), gui::msg::VALUE());
    r.folder = folder();
    r.connection = connection();
    return r;
}

bool OBRIXLARKSPINDLE::EXPORTSALES() { return run().sales(); }

bool OBRIXLARKSPINDLE::EXPORTSALESRURAL() { return run().rural(); }

const rt::Class& OBRIXLARKSPINDLE::static_class() {
    using W = OBRIXLARKSPINDLE;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def =
            ui::window_class<W>("OBRIXLARKSPINDLE", ui::TBDATAWINDOW::static_class(), OBRIXLARKSPINDLE_decl::kWindow);
        retail_members(def);
        return def.declared().build();
    }();
    return c;
}

}  // namespace transfer
