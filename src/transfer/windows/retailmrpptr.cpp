#include "transfer/windows/retailmrpptr.h"

#include <memory>

#include "core/dbfserver.h"
#include "platform/ado/ado.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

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

// A column of the record set; NIL when null.
Value column(const Value& rs, const char* name) { return rt::send(rs, dbf::msg::FIELDGET(), {Value(name)}); }
Value number_of(const Value& v) { return v.is_number() ? v : Value(0); }
Value date_of(const Value& v) { return v.is_date() ? v : Value::empty_date(); }

}  // namespace

std::string retail_mrp_ptr_statement() {
    return std::string("Select ") + "Trn.EntryDate,Trn.EntryNo,Trn.GrNo,Trn.GrDate," +
           "isNull(Dtl.Batch,' ') as Batch,isNull(Dtl.Qty,0) as Qty,isNull(Dtl.FreeQty,0) as FreeQty,"
           "isNull(Dtl.TradeDisc,0) as TradeDisc,isNull(Dtl.Rate,0) as Rate," +
           "Prod.PKProdId as Alias,isNull(Prod.Product,' ') AS ProdName,isNull(Prod.Strength,' ') as Strength," +
           "isNull(Mkt.Alias,' ') AS MktAlias,isNull(Mkt.GroupName,' ') as GroupName," + "Ser.Series," +
           "Lot.ExpiryDate,Lot.SaleRate,Lot.PurchaseRate,Lot.MRP,isNull(Lot.LT_Extra,0) as LTExtra," +
           "isNull(Tax.TaxRate,0) as TaxRate " + " From tblPurchaseInv_Trn Trn " +
           "Left Join tblPurchaseInv_Dtl Dtl On Trn.PkID=Dtl.FKID " +
           "Left Join tblTax_Mas Tax On Tax.PKTaxId=Dtl.FKTaxID " +
           "Left Join tblProd_Mas Prod On Prod.PKProdId=Dtl.FKProdID " +
           "Left Join tblMktGroup_Mas Mkt On Mkt.PKMktGroupId=Prod.FKMktGroupID " +
           "Left Join tblSeries_Mas Ser On Ser.PKSeriesId=Trn.FKSeriesID " +
           "Left Join tblProdLot_Dtl Lot On Prod.PKProdId=Lot.FKProdId and Lot.PKLotID =Dtl.FKLotId " +
           "Where CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME)<= CAST(Convert(VARCHAR(Max),? ,101) AS "
           "DATETIME) And CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME) >= "
           "CAST(Convert(VARCHAR(Max),? ,101) AS DATETIME) " +
           "Order by Trn.EntryDate ";
}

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
    if (option == "T" && rt::is_class("VIEWFILEWINDOWSEP"_sym)) {
        rt::Ref<rt::Object> v = rt::create("VIEWFILEWINDOWSEP"_sym, {GOMAINWINDOW});
        rt::send(*v, gui::msg::SHOW(),
                 {Value("M"), Value("MRP/PTR Data File"), Value(folder()), Value(MSTKCODE), Value("R")});
    } else if (option == "F" && rt::is_class("TRANSFERFILESSEP"_sym)) {
        rt::Ref<rt::Object> t = rt::create("TRANSFERFILESSEP"_sym);
        rt::send(*t, gui::msg::SHOW(),
                 {GOMAINWINDOW, Value(false), Value(false), Value(folder()), Value(MSTKCODE), Value("R")});
    }
    return Value();
}

namespace VRQLARKSPINDLEMRPPTR_decl {
thread_local OutputTable* creating = nullptr;
}  // namespace VRQLARKSPINDLEMRPPTR_decl

bool VRQLARKSPINDLEMRPPTR::CREATEFILES(const Value& file) {
    OutputTable* out = VRQLARKSPINDLEMRPPTR_decl::creating;
    if (!out) {
        // Called on its own: the empty table under its final name.
        OutputTable t("VRQPRICE"_sym, rt::string_or_empty(file), folder(), false);
        if (!t.create() || !t.open()) return false;
        return t.finish();
    }
    return out->create();
}

Value VRQLARKSPINDLEMRPPTR::EXPORTMRPPTR() {
    ProgressSteps steps;
    steps.step(1, "Please Wait", "Creating Files...");
    OPENCONNECTION();
    Value upto = rt::access(control_of(*this, "ODCMDATEUPTO"), gui::msg::VALUE());
    Value from = rt::access(control_of(*this, "ODCMDATEFROM"), gui::msg::VALUE());
    if (!upto.is_date() || upto.date_value() == 0 || !from.is_date() || from.date_value() == 0) {
        CLOSECONNECTION();
        steps.close();
        util::error_box("Enter Date From and Date Upto");
        return Value(false);
    }
    const std::string name = "M" + vrq_name(MSTKCODE, upto.date_value());
    OutputTable out("VRQPRICE"_sym, name, folder(), false);
    VRQLARKSPINDLEMRPPTR_decl::creating = &out;
    bool created = CREATEFILES(Value(name));
    VRQLARKSPINDLEMRPPTR_decl::creating = nullptr;
    if (!created) {
        CLOSECONNECTION();
        return Value(false);
    }
    steps.step(2, "Please Wait", "Adding Data in Transaction and Master File...");
    rt::Ref<DBFSERVER> table = out.open();
    if (!table) {
        CLOSECONNECTION();
        util::error_box("Can not Create " + out.folder() + name);
        return Value(false);
    }
    // The dates go to the server as parameters, Date Upto first.
    Value rs = execute(retail_mrp_ptr_statement(), rt::Array{upto, from});
    ado::set_datetime_as_date(true);
    steps.step(3, "Please Wait", "Appending Data from Purchase Invoice...");
    Value width = util::setting_of(GOGLOBALCONST, "PDCDWIDTH"_sym, Value(12));
    const long pd_width = width.is_number() ? width.as_long() : 12;
    bool appended = true;  // a row that cannot be added (a full disk) ends the run
    if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        rt::send(rs, "MOVEFIRST"_sym);
        while (appended && !rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            appended = table->APPEND(Value());
            if (appended) {
                Value alias = column(rs, "Alias");
                std::string code =
                    alias.is_number() ? std::to_string(alias.as_long()) : rt::alltrim(rt::string_or_empty(alias));
                const double tax = number_of(column(rs, "TaxRate")).number_value();
                table->put("STK_CODE"_sym, Value(MSTKCODE));
                table->put("INV_NO"_sym, Value(rt::string_or_empty(column(rs, "GrNo"))));
                table->put("INV_DATE"_sym, date_of(column(rs, "GrDate")));
                table->put("PROD_CODE"_sym, Value(rt::padr(code, pd_width)));
                table->put("PROD_NAME"_sym, Value(rt::string_or_empty(column(rs, "ProdName"))));
                table->put("PACK_SIZE"_sym, Value(rt::string_or_empty(column(rs, "Strength"))));
                table->put("COMP_NAME"_sym, Value(rt::string_or_empty(column(rs, "GroupName"))));
                table->put("COMP_CODE"_sym, Value(rt::string_or_empty(column(rs, "MktAlias"))));
                table->put("BATCHNUM"_sym, Value(rt::string_or_empty(column(rs, "Batch"))));
                table->put("EXPDATE"_sym, date_of(column(rs, "ExpiryDate")));
                table->put("PTS"_sym, number_of(column(rs, "PurchaseRate")));
                table->put("PTRS"_sym, number_of(column(rs, "SaleRate")));
                table->put("MRP"_sym, number_of(column(rs, "MRP")));
                table->put("MRP_INCVAT"_sym, Value(number_of(column(rs, "LTExtra")).number_value() > 0 ? "Y" : "N"));
                table->put("PTR_INCVAT"_sym, Value(tax > 0 ? "N" : "Y"));
                table->put("VAT_VALUE"_sym, Value(tax));
            }
            rt::send(rs, "MOVENEXT"_sym);
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    table = nullptr;
    bool done = appended && out.finish();
    CLOSECONNECTION();
    if (done) steps.step(5, "Purchase Export Transaction Detail", "Completed !");
    steps.close();
    if (!appended) util::error_box("Can not Write " + out.folder() + name + ". " + name + " was not written.");
    if (done) util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    return Value(done);
}

const rt::Class& VRQLARKSPINDLEMRPPTR::static_class() {
    using W = VRQLARKSPINDLEMRPPTR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = ui::window_class<W>("VRQLARKSPINDLEMRPPTR", ui::TBDATAWINDOW::static_class(),
                                       VRQLARKSPINDLEMRPPTR_decl::kWindow);
        retail_members(def);
        return def.method("INIT", &W::INIT)
            .method("SHOW", &W::SHOW)
            .method("PBOK", &W::PBOK)
            .method("EXPORTMRPPTR", &W::EXPORTMRPPTR)
            .method("CREATEFILES", &W::CREATEFILES)
            .build();
    }();
    return c;
}

}  // namespace transfer
