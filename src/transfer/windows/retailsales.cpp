#include "transfer/windows/retailsales.h"

#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace transfer {

namespace VRQLARKSPINDLE_decl {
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
    {112,
     "ODCMOPTION",
     "TBRADIOBUTTONGROUP",
     ControlKind::GroupBox,
     "Select option",
     {4, 94, 120, 84},
     gui::WS_GROUP,
     "Select option"},
    {113,
     "OCCVRQEXPORTSALESFILES",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "Export Data To VRQ Files",
     {8, 105, 112, 10},
     0,
     "Export Data To VRQ Files"},
    {114,
     "OCCVIEWSALESTRANSFILE",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "View Transaction File",
     {8, 119, 112, 10},
     0,
     "View Transaction File"},
    {115,
     "OCCVIEWSALESPRODFILE",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "View Product File",
     {8, 133, 112, 10},
     0,
     "View Product File"},
    {116,
     "OCCVIEWSALESCUSTFILE",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "View Customer File",
     {8, 147, 112, 10},
     0,
     "View Customer File"},
    {117,
     "OCCTRANSFERSALESFILES",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "Transfer Files To VRQ",
     {8, 161, 112, 10},
     0,
     "Transfer Files To VRQ"},
    {118,
     "ODCMTRANSFEROPTION",
     "TBGROUPBOX",
     ControlKind::GroupBox,
     "Transfer Detail",
     {128, 94, 127, 110},
     0,
     "Transfer Detail"},
    {119, "", nullptr, ControlKind::Text, "Enter Month/Year for Data Transfer", {132, 104, 120, 10}},
    {120,
     "ODCMDATEFROM",
     "TBEXPIRYSLE",
     ControlKind::Edit,
     "",
     {132, 116, 60, 12},
     0,
     "Enter Month/Year for Data Transfer"},
    {121,
     "ODCTRANSFRQTY",
     "TBCHECKBOX",
     ControlKind::CheckBox,
     "Transfer Free Scheme Detail",
     {132, 134, 120, 10},
     0,
     "Transfer Free Scheme Detail"},
    {122,
     "ODCTRANSDISC",
     "TBCHECKBOX",
     ControlKind::CheckBox,
     "Transfer Discount Detail",
     {132, 148, 120, 10},
     0,
     "Transfer Discount Detail"},
    {123,
     "ODCTRANSADDR",
     "TBCHECKBOX",
     ControlKind::CheckBox,
     "Transfer Customer Address",
     {132, 162, 120, 10},
     0,
     "Transfer Customer Address"},
    {124,
     "ODCTRANSTEL",
     "TBCHECKBOX",
     ControlKind::CheckBox,
     "Transfer Customer Tel. No.",
     {132, 176, 120, 10},
     0,
     "Transfer Customer Tel. No."},
    {125, "OCCPBOK", "TBPUSHBUTTON", ControlKind::PushButton, "OK", {140, 215, 52, 14}, 0, "OK"},
    {126, "OCCPBEXIT", "TBPUSHBUTTON", ControlKind::PushButton, "E&xit", {198, 215, 52, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{
    "VrqLarkspindle", {0, 0, 259, 245}, "VRQ For Larkspindle", {"MS Shell Dlg", 8}, kControls};
}  // namespace VRQLARKSPINDLE_decl

namespace {

using rt::Value;

Value sales_control(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }
bool ticked(rt::Object& w, const char* member) {
    return rt::is_true(rt::access(sales_control(w, member), gui::msg::VALUE()));
}

}  // namespace

Value VRQLARKSPINDLE::INIT(rt::Args a) {
    begin(VRQLARKSPINDLE_decl::kWindow, a);
    gui::FontSpec spec;
    spec.face = "Microsoft Sans Serif";
    spec.point_size = 8;
    spec.bold = true;
    Value bold = gui::make_font(spec);
    for (const char* m : {"ODCODBCFRAME", "OCCVRQEXPORTSALESFILES", "OCCVIEWSALESTRANSFILE", "OCCVIEWSALESPRODFILE",
                          "OCCVIEWSALESCUSTFILE", "OCCTRANSFERSALESFILES", "ODCTRANSFRQTY", "ODCTRANSDISC",
                          "ODCTRANSADDR", "ODCTRANSTEL"})
        rt::assign(sales_control(*this, m), gui::msg::FONT(), bold);
    rt::Array options;
    const std::pair<const char*, const char*> kOptions[] = {{"OCCVRQEXPORTSALESFILES", "E"},
                                                            {"OCCVIEWSALESTRANSFILE", "T"},
                                                            {"OCCVIEWSALESPRODFILE", "P"},
                                                            {"OCCVIEWSALESCUSTFILE", "C"},
                                                            {"OCCTRANSFERSALESFILES", "F"}};
    for (auto [member, value] : kOptions) options.add(Value(rt::Array{sales_control(*this, member), Value(value)}));
    rt::send(sales_control(*this, "ODCMOPTION"), gui::msg::FILLUSING(), {Value(options)});
    finish(VRQLARKSPINDLE_decl::kWindow, a);
    return Value();
}

Value VRQLARKSPINDLE::SHOW(rt::Args a) {
    rt::assign(sales_control(*this, "OCCVRQEXPORTSALESFILES"), gui::msg::VALUE(), Value(true));
    return RetailWindow::SHOW(a);
}

Value VRQLARKSPINDLE::BUTTONCLICK(gui::EVENT* e) {
    Value r = TBDATAWINDOW::BUTTONCLICK(e);
    const bool exporting = ticked(*this, "OCCVRQEXPORTSALESFILES");
    for (const char* m :
         {"ODCMTRANSFEROPTION", "ODCMDATEFROM", "ODCTRANSADDR", "ODCTRANSDISC", "ODCTRANSFRQTY", "ODCTRANSTEL"})
        rt::send(sales_control(*this, m), exporting ? gui::msg::ENABLE() : gui::msg::DISABLE());
    return r;
}

Value VRQLARKSPINDLE::PBOK() {
    const std::string option = rt::string_or_empty(rt::access(sales_control(*this, "ODCMOPTION"), gui::msg::VALUE()));
    if (option == "E") return EXPORTDATATOVRQ();
    struct View {
        const char* option;
        const char* letter;
        const char* caption;
    } views[] = {
        {"T", "S", "Sales Transaction File"}, {"P", "P", "Sales Product File"}, {"C", "C", "Sales Customer File"}};
    for (const View& v : views)
        if (option == v.option) view_file(v.letter, v.caption);
    if (option == "F") transfer_files(true, false);
    return Value();
}

Value VRQLARKSPINDLE::EXPORTDATATOVRQ() {
    RetailSalesExport run;
    run.stockist = MSTKCODE;
    run.month = rt::access(sales_control(*this, "ODCMDATEFROM"), gui::msg::VALUE());
    run.folder = folder();
    run.free_qty = ticked(*this, "ODCTRANSFRQTY");
    run.discount = ticked(*this, "ODCTRANSDISC");
    run.address = ticked(*this, "ODCTRANSADDR");
    run.connection = connection();
    return run.run();
}

const rt::Class& VRQLARKSPINDLE::static_class() {
    using W = VRQLARKSPINDLE;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def =
            ui::window_class<W>("VRQLARKSPINDLE", ui::TBDATAWINDOW::static_class(), VRQLARKSPINDLE_decl::kWindow);
        retail_members(def);
        return def.method("INIT", &W::INIT)
            .declared()
            .build();
    }();
    return c;
}

}  // namespace transfer
