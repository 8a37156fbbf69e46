#include "transfer/windows/retailpurchase.h"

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
Value pr_col(const Value& rs, const char* name) { return rt::send(rs, dbf::msg::FIELDGET(), {Value(name)}); }
std::string pr_text(const Value& rs, const char* name) {
    Value v = pr_col(rs, name);
    return v.is_nil() ? std::string() : rt::string_or_text(v);
}

}  // namespace

std::string retail_purchase_statement(bool returns) {
    return std::string("Select ") + "Trn.EntryDate,Trn.EntryNo,Trn.GrNo," +
           "isNull(Dtl.Batch,' ') as Batch,isNull(Dtl.Qty,0) as Qty,isNull(Dtl.FreeQty,0) as FreeQty,"
           "isNull(Dtl.TradeDisc,0) as TradeDisc,isNull(Dtl.Rate,0) as Rate," +
           "Prod.PKProdId as Alias,isNull(Prod.Product,' ') AS ProdName,isNull(Prod.Strength,' ') as Strength," +
           "Vend.PKVendorID as Vendor,isNull(Vend.Vendor,' ') as VendName,isNull(Vend.Address,' ') as "
           "Address,isNull(Vend.Phone1,' ') as Phone1,isNull(Vend.PinCode,' ') as PinCode" +
           (returns ? " From tblPurCrNote_Trn Trn " : " From tblPurchaseInv_Trn Trn ") +
           (returns ? "Left Join tblPurCrNote_Dtl Dtl On Trn.PkID=Dtl.FKID "
                    : "Left Join tblPurchaseInv_Dtl Dtl On Trn.PkID=Dtl.FKID ") +
           "Left Join tblVendor_Mas Vend On Vend.PKVendorID=Trn.FKVendorId " +
           "Left Join tblProd_Mas Prod On Prod.PKProdId=Dtl.FKProdID " +
           "Left Join tblSeries_Mas Ser On Ser.PKSeriesId=Trn.FKSeriesID " +
           "Where CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME)<= CAST(Convert(VARCHAR(Max),? ,101) AS "
           "DATETIME) And CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME) >= "
           "CAST(Convert(VARCHAR(Max),? ,101) AS DATETIME) " +
           "Order by Trn.EntryDate,Trn.EntryNo ";
}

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
    if ((option == "T" || option == "P") && rt::is_class("VIEWFILEWINDOWSEP"_sym)) {
        rt::Ref<rt::Object> w = rt::create("VIEWFILEWINDOWSEP"_sym, {GOMAINWINDOW});
        rt::send(*w, gui::msg::SHOW(),
                 {Value(option == "T" ? "T" : "D"),
                  Value(option == "T" ? "Purchase Transaction File" : "Purchase Master File"), Value(folder()),
                  Value(MSTKCODE), Value("R")});
    }
    if (option == "F" && rt::is_class("TRANSFERFILESSEP"_sym)) {
        rt::Ref<rt::Object> t = rt::create("TRANSFERFILESSEP"_sym);
        rt::send(*t, gui::msg::SHOW(),
                 {GOMAINWINDOW, Value(false), Value(true), Value(folder()), Value(MSTKCODE), Value("R")});
    }
    return Value();
}

Value VRQLARKSPINDLEPURCHASE::EXPORTDATATOVRQ() {
    Value from = rt::access(purchase_control(*this, "ODCMDATEFROM"), gui::msg::VALUE());
    Value upto = rt::access(purchase_control(*this, "ODCMDATEUPTO"), gui::msg::VALUE());
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::error_box("Enter Date From and Date Upto");
        return Value(false);
    }
    for (const char* cls : {"VRQPST", "VRQPPD"})
        if (!rt::is_class(rt::Symbol(cls))) {
            util::error_box(std::string("The VRQ purchase files cannot be made: the table ") + cls +
                            " is not part of this program");
            return Value(false);
        }
    ProgressSteps steps(5);
    steps.step(1, "Please Wait", "Creating Files...");
    OPENCONNECTION();
    const std::string base = vrq_name(MSTKCODE, upto.date_value());
    OutputTable trans_out("VRQPST"_sym, "T" + base, folder(), false);
    OutputTable master_out("VRQPPD"_sym, "D" + base, folder(), true);
    if (!trans_out.create() || !master_out.create()) {
        CLOSECONNECTION();
        return Value(false);
    }
    steps.step(2, "Please Wait", "Adding Data in Transaction and Master File...");
    auto trans = trans_out.open();
    auto master = master_out.open();
    if (!trans || !master) {
        CLOSECONNECTION();
        util::error_box("Can not Create " + trans_out.folder() + "T" + base);
        return Value(false);
    }
    master->lib_setorder(Value("PD_CD"));
    Value width = util::setting_of(GOGLOBALCONST, "PDCDWIDTH"_sym, Value(12));
    const long pd_width = width.is_number() ? width.as_long() : 12;
    long n_trans = 0, n_master = 0;
    // A row that cannot be added (a full disk) leaves the files short: the
    // run then fails.
    bool lost = false;
    auto append = [&lost](DBFSERVER& t) { return t.APPEND(Value()) || (lost = true, false); };
    for (bool returns : {false, true}) {
        Value rs = execute(retail_purchase_statement(returns), rt::Array{upto, from});
        ado::set_datetime_as_date(true);
        steps.step(returns ? 4 : 3, "Please Wait",
                   returns ? "Appending Data from Return To Supplier..." : "Appending Data from Purchase Invoice...");
        if (rt::is_true(rt::access(rs, dbf::msg::EOF_()))) continue;
        rt::send(rs, "MOVEFIRST"_sym);
        for (; !rt::is_true(rt::access(rs, dbf::msg::EOF_())); rt::send(rs, "MOVENEXT"_sym)) {
            Value alias = pr_col(rs, "Alias");
            // A document without lines brings no product: nothing to write.
            if (!alias.is_number()) continue;
            const std::string pd = rt::padr(std::to_string(alias.as_long()), pd_width);
            Value entered = pr_col(rs, "EntryDate");
            if (append(*trans)) {
                // The count row counts the rows the table holds.
                ++n_trans;
                trans->put("STKCODE"_sym, Value(MSTKCODE));
                trans->put("PRODCD"_sym, Value(pd));
                trans->put("TRANDATE"_sym, entered.is_date() ? entered : Value::empty_date());
                trans->put("BILLNO"_sym, Value(pr_text(rs, "GrNo")));
                trans->put("BATCHNO"_sym, Value(pr_text(rs, "Batch")));
                trans->put("TRANTYPE"_sym, Value(returns ? "R" : "P"));
                Value qty = pr_col(rs, "Qty"), rate = pr_col(rs, "Rate");
                trans->put("UNITS"_sym, qty.is_number() ? qty : Value(0));
                trans->put("PRICE"_sym, rate.is_number() ? rate : Value(0));
            }
            if (!master->seek(Value(pd), false) && append(*master)) {
                ++n_master;
                master->put("STKCODE"_sym, Value(MSTKCODE));
                master->put("SOURCECD"_sym, Value(pr_text(rs, "VendName")));
                master->put("PRODCD"_sym, Value(pd));
                master->put("PRODDESC"_sym,
                            Value(rt::left(pr_text(rs, "ProdName"), 30) + " " + pr_text(rs, "Strength")));
                master->commit();
            }
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    for (auto [table, count] : {std::pair{trans.get(), n_trans}, std::pair{master.get(), n_master}})
        if (append(*table)) {
            table->put("STKCODE"_sym, Value("9999"));
            table->put("PRODCD"_sym, Value(rt::padl(std::to_string(count + 1), 12)));
            table->commit();
        }
    trans = nullptr;
    master = nullptr;
    // Both files whole before either takes its name.
    const bool done = !lost && master_out.written() && trans_out.written() && master_out.finish() && trans_out.finish();
    CLOSECONNECTION();
    if (done) steps.step(5, "Purchase Export Transaction Detail", "Completed !");
    steps.close();
    if (lost) util::error_box("Can not Write " + trans_out.folder() + "T" + base + ". The files were not written.");
    if (done) util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    return Value(done);
}

const rt::Class& VRQLARKSPINDLEPURCHASE::static_class() {
    using W = VRQLARKSPINDLEPURCHASE;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = ui::window_class<W>("VRQLARKSPINDLEPURCHASE", ui::TBDATAWINDOW::static_class(),
                                       VRQLARKSPINDLEPURCHASE_decl::kWindow);
        retail_members(def);
        return def.method("INIT", &W::INIT)
            .method("SHOW", &W::SHOW)
            .method("PBOK", &W::PBOK)
            .method("EXPORTDATATOVRQ", &W::EXPORTDATATOVRQ)
            .build();
    }();
    return c;
}

}  // namespace transfer
