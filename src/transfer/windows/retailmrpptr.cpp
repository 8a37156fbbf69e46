#include "transfer/windows/retailmrpptr.h"

#include "core/dbfserver.h"
#include "names/transfer.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqoutput.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace transfer {

namespace VRQLARKSPINDLEMRPPTR_decl {
using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCODBCFRAME",
     "TBGROUPBOX",
     ControlKind::GroupBox,
     "Define Data Source",
     {4, 2, 251, 88},
     0,
     "Define Data Source"},
    {101, "", nullptr, ControlKind::Text, "Data Sever Name", {10, 15, 72, 10}},
    {102, "ODCODBCDATASOURCE", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 14, 110, 12}, 0, "Data Sever Name"},
    {103, "", nullptr, ControlKind::Text, "DataBase Name", {10, 29, 72, 10}},
    {104, "ODCODBCDATANAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 28, 110, 12}, 0, "DataBase Name"},
    {105, "", nullptr, ControlKind::Text, "User Name", {10, 43, 72, 10}},
    {106, "ODCMUSERNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 42, 110, 12}, 0, "User Name"},
    {107, "", nullptr, ControlKind::Text, "Passward", {10, 57, 72, 10}},
    {108, "ODCMPASSWARD", "TBSINGLELINEEDIT", ControlKind::Edit, "", {85, 56, 110, 12}, gui::ES_PASSWORD, "Passward"},
    {109, "", nullptr, ControlKind::Text, "Export File Path", {10, 71, 72, 10}},
    {110, "ODCMPATH", "TBFOLDERDIALOGSLE", ControlKind::Edit, "", {85, 70, 110, 12}, 0, "Export File Path"},
    {111, "OCCPBSAVE", "TBPUSHBUTTON", ControlKind::PushButton, "Save", {200, 70, 48, 12}, 0, "Save"},
    {112, "ODCMTRANSFEROPTION", "TBGROUPBOX", ControlKind::GroupBox, "Date Range", {4, 94, 251, 32}, 0, "Date Range"},
    {113, "", nullptr, ControlKind::Text, "Date From", {10, 108, 40, 10}},
    {114, "ODCMDATEFROM", "TBDATESLE", ControlKind::Edit, "", {52, 107, 60, 12}, 0, "Date From"},
    {115, "", nullptr, ControlKind::Text, "Date Upto", {130, 108, 40, 10}},
    {116, "ODCMDATEUPTO", "TBDATESLE", ControlKind::Edit, "", {172, 107, 60, 12}, 0, "Date Upto"},
    {117,
     "ODCMOPTION",
     "TBRADIOBUTTONGROUP",
     ControlKind::GroupBox,
     "Select option",
     {4, 130, 180, 50},
     gui::WS_GROUP,
     "Select option"},
    {118,
     "OCCVRQEXPORTPURCHASEFILES",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "Export Data To VRQ Files",
     {10, 141, 150, 10},
     0,
     "Export Data To VRQ Files"},
    {119,
     "OCCVIEWPURCHASETRANSFILE",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "View Transaction File",
     {10, 153, 150, 10},
     0,
     "View Transaction File"},
    {120,
     "OCCVRQEXPORTRETAILMRPPTR",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "Transfer Files To VRQ",
     {10, 165, 150, 10},
     0,
     "Transfer Files To VRQ"},
    {121, "OCCPBOK", "TBPUSHBUTTON", ControlKind::PushButton, "OK", {192, 140, 56, 14}, 0, "OK"},
    {122, "OCCPBEXIT", "TBPUSHBUTTON", ControlKind::PushButton, "E&xit", {192, 162, 56, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{
    "VrqLarkspindleMrpPtr", {0, 0, 259, 203}, "VRQ For Larkspindle MRP/PTR", {"MS Shell Dlg", 8}, kControls};
}  // namespace VRQLARKSPINDLEMRPPTR_decl

namespace {

using rt::Value;

Value control_of(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }

}  // namespace

Value VRQLARKSPINDLEMRPPTR::INIT(rt::Args a) {
    begin(VRQLARKSPINDLEMRPPTR_decl::kWindow, a);
    gui::FontSpec spec;
    spec.face = "Microsoft Sans Serif";
    spec.point_size = 8;
    spec.bold = true;
    Value bold = gui::make_font(spec);
    for (const char* m :
         {"ODCODBCFRAME", "OCCVRQEXPORTPURCHASEFILES", "OCCVIEWPURCHASETRANSFILE", "OCCVRQEXPORTRETAILMRPPTR"})
        rt::assign(control_of(*this, m), gui::msg::FONT(), bold);
    rt::send(control_of(*this, "ODCMOPTION"), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{control_of(*this, "OCCVRQEXPORTPURCHASEFILES"), Value("E")}),
                              Value(rt::Array{control_of(*this, "OCCVIEWPURCHASETRANSFILE"), Value("T")}),
                              Value(rt::Array{control_of(*this, "OCCVRQEXPORTRETAILMRPPTR"), Value("F")})})});
    finish(VRQLARKSPINDLEMRPPTR_decl::kWindow, a);
    return Value();
}

Value VRQLARKSPINDLEMRPPTR::SHOW(rt::Args a) {
    rt::assign(control_of(*this, "OCCVRQEXPORTPURCHASEFILES"), gui::msg::VALUE(), Value(true));
    return RetailWindow::SHOW(a);
}

Value VRQLARKSPINDLEMRPPTR::PBOK() {
    std::string option = rt::string_or_empty(rt::access(control_of(*this, "ODCMOPTION"), gui::msg::VALUE()));
    if (option == "E") return EXPORTMRPPTR();
    if (option == "T")
        view_file("M", "MRP/PTR Data File");
    else if (option == "F")
        transfer_files(false, false);
    return Value();
}

bool VRQLARKSPINDLEMRPPTR::CREATEFILES(const Value& file) {
    // The empty table under its final name.
    OutputTable t(names::transfer::cls::VRQPRICE(), rt::string_or_empty(file), folder(), false);
    if (!t.create() || !t.open()) return false;
    return t.finish();
}

Value VRQLARKSPINDLEMRPPTR::EXPORTMRPPTR() {
    RetailMrpPtrExport run;
    run.stockist = MSTKCODE;
    run.from = rt::access(control_of(*this, "ODCMDATEFROM"), gui::msg::VALUE());
    run.upto = rt::access(control_of(*this, "ODCMDATEUPTO"), gui::msg::VALUE());
    run.folder = folder();
    run.connection = connection();
    return run.run();
}

const rt::Class& VRQLARKSPINDLEMRPPTR::static_class() {
    using W = VRQLARKSPINDLEMRPPTR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = ui::window_class<W>("VRQLARKSPINDLEMRPPTR", ui::TBDATAWINDOW::static_class(),
                                       VRQLARKSPINDLEMRPPTR_decl::kWindow);
        retail_members(def);
        return def.method("INIT", &W::INIT)
            .declared()
            .build();
    }();
    return c;
}

}  // namespace transfer
