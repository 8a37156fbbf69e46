#include "transfer/windows/retailpurchase.h"

#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace transfer {

namespace VRQLARKSPINDLEPURCHASE_decl {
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
     {4, 130, 180, 62},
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
     "OCCVIEWPURCHASEMASTERFILE",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "View Master File",
     {10, 165, 150, 10},
     0,
     "View Master File"},
    {121,
     "OCCTRANSFERPURCHASEFILES",
     "TBRADIOBUTTON",
     ControlKind::RadioButton,
     "Transfer Files To VRQ",
     {10, 177, 150, 10},
     0,
     "Transfer Files To VRQ"},
    {122, "OCCPBOK", "TBPUSHBUTTON", ControlKind::PushButton, "OK", {192, 150, 56, 14}, 0, "OK"},
    {123, "OCCPBEXIT", "TBPUSHBUTTON", ControlKind::PushButton, "E&xit", {192, 172, 56, 14}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{
    "VrqLarkspindlePurchase", {0, 0, 259, 202}, "VRQ For Larkspindle Purchase", {"MS Shell Dlg", 8}, kControls};
}  // namespace VRQLARKSPINDLEPURCHASE_decl

namespace {

using rt::Value;

Value purchase_control(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }

}  // namespace

Value VRQLARKSPINDLEPURCHASE::INIT(rt::Args a) {
    begin(VRQLARKSPINDLEPURCHASE_decl::kWindow, a);
    gui::FontSpec spec;
    spec.face = "Microsoft Sans Serif";
    spec.point_size = 8;
    spec.bold = true;
    Value bold = gui::make_font(spec);
    for (const char* m : {"ODCODBCFRAME", "OCCVRQEXPORTPURCHASEFILES", "OCCVIEWPURCHASETRANSFILE",
                          "OCCVIEWPURCHASEMASTERFILE", "OCCTRANSFERPURCHASEFILES"})
        rt::assign(purchase_control(*this, m), gui::msg::FONT(), bold);
    rt::Array options;
    const std::pair<const char*, const char*> kOptions[] = {{"OCCVRQEXPORTPURCHASEFILES", "E"},
                                                            {"OCCVIEWPURCHASETRANSFILE", "T"},
                                                            {"OCCVIEWPURCHASEMASTERFILE", "P"},
                                                            {"OCCTRANSFERPURCHASEFILES", "F"}};
    for (auto [member, value] : kOptions) options.add(Value(rt::Array{purchase_control(*this, member), Value(value)}));
    rt::send(purchase_control(*this, "ODCMOPTION"), gui::msg::FILLUSING(), {Value(options)});
    finish(VRQLARKSPINDLEPURCHASE_decl::kWindow, a);
    return Value();
}

Value VRQLARKSPINDLEPURCHASE::SHOW(rt::Args a) {
    rt::assign(purchase_control(*this, "OCCVRQEXPORTPURCHASEFILES"), gui::msg::VALUE(), Value(true));
    return RetailWindow::SHOW(a);
}

Value VRQLARKSPINDLEPURCHASE::PBOK() {
    const std::string option =
        rt::string_or_empty(rt::access(purchase_control(*this, "ODCMOPTION"), gui::msg::VALUE()));
    if (option == "E") return EXPORTDATATOVRQ();
    if (option == "T") view_file("T", "Purchase Transaction File");
    if (option == "P") view_file("D", "Purchase Master File");
    if (option == "F") transfer_files(false, true);
    return Value();
}

Value VRQLARKSPINDLEPURCHASE::EXPORTDATATOVRQ() {
    RetailPurchaseExport run;
    run.stockist = MSTKCODE;
    run.from = rt::access(purchase_control(*this, "ODCMDATEFROM"), gui::msg::VALUE());
    run.upto = rt::access(purchase_control(*this, "ODCMDATEUPTO"), gui::msg::VALUE());
    run.folder = folder();
    run.connection = connection();
    return run.run();
}

const rt::Class& VRQLARKSPINDLEPURCHASE::static_class() {
    using W = VRQLARKSPINDLEPURCHASE;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = ui::window_class<W>("VRQLARKSPINDLEPURCHASE", ui::TBDATAWINDOW::static_class(),
                                       VRQLARKSPINDLEPURCHASE_decl::kWindow);
        retail_members(def);
        return def.method("INIT", &W::INIT)
            .declared()
            .build();
    }();
    return c;
}

}  // namespace transfer
