#include "transfer/windows/retailsales.h"

#include <memory>

#include "core/dbfserver.h"
#include "platform/ado/ado.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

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
Value rs_col(const Value& rs, const char* name) { return rt::send(rs, dbf::msg::FIELDGET(), {Value(name)}); }
Value rs_num(const Value& rs, const char* name) {
    Value v = rs_col(rs, name);
    return v.is_number() ? v : Value(0);
}
std::string rs_text(const Value& rs, const char* name) {
    Value v = rs_col(rs, name);
    return v.is_nil() ? std::string() : rt::string_or_text(v);
}

}  // namespace

std::string retail_sales_statement() {
    return std::string("Select ") + "Trn.EntryDate,Trn.EntryNo," +
           "isNull(Dtl.Batch,' ') as Batch,isNull(Dtl.Qty,0) as Qty,isNull(Dtl.FreeQty,0) as FreeQty,"
           "isNull(Dtl.TradeDisc,0) as TradeDisc,isNull(Dtl.Rate,0) as Rate," +
           "Prod.PKProdId as ProdAlias,isNull(Prod.Product,' ') AS ProdName,isNull(Prod.Strength,' ') as Strength," +
           "Cust.PKCustomerID as Customer,isNull(Cust.Customer,' ') as CustName,isNull(Cust.Address,' ') as "
           "Address,isNull(Cust.Phone1,' ') as Phone1,isNull(Cust.PinCode,' ') as PinCode," +
           "isNull(Mkt.Alias,' ') AS MktAlias,isNull(Mkt.GroupName,' ') as GroupName," +
           "Ser.Series,isNull(St.Station,' ') as Station," + "Lot.ExpiryDate," + "isNull(Tax.TaxRate,0) as TaxRate " +
           " From tblSalesInv_Trn Trn " +
           "Inner Join tblSalesInv_Dtl Dtl On Trn.PkID=Dtl.FKID and Trn.FkSeriesID=Dtl.FkSeriesID " +
           "Left Join tblCustomer_Mas Cust On Cust.PKCustomerID=Trn.FKCustomerId " +
           "Left Join tblStation_Mas St ON St.PKStationID=Cust.FKStationID " +
           "Left Join tblTax_Mas Tax On Tax.PKTaxId=Dtl.FKTaxID " +
           "Left Join tblProd_Mas Prod On Prod.PKProdId=Dtl.FKProdID " +
           "Left Join tblMktGroup_Mas Mkt On Mkt.PKMktGroupId=Prod.FKMktGroupID " +
           "Left Join tblSeries_Mas Ser On Ser.PKSeriesId=Trn.FKSeriesID " +
           "Left Join tblProdLot_Dtl Lot On Dtl.FKProdId=Lot.FKProdId and Lot.PKLotID =Dtl.FKLotId " +
           "Where CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME)<= CAST(Convert(VARCHAR(Max),? ,101) AS "
           "DATETIME) And CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME) >= "
           "CAST(Convert(VARCHAR(Max),? ,101) AS DATETIME) " +
           "Order by Trn.EntryDate ";
}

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
        if (option == v.option && rt::is_class("VIEWFILEWINDOWSEP"_sym)) {
            rt::Ref<rt::Object> w = rt::create("VIEWFILEWINDOWSEP"_sym, {GOMAINWINDOW});
            rt::send(*w, gui::msg::SHOW(),
                     {Value(v.letter), Value(v.caption), Value(folder()), Value(MSTKCODE), Value("R")});
        }
    if (option == "F" && rt::is_class("TRANSFERFILESSEP"_sym)) {
        rt::Ref<rt::Object> t = rt::create("TRANSFERFILESSEP"_sym);
        rt::send(*t, gui::msg::SHOW(),
                 {GOMAINWINDOW, Value(true), Value(false), Value(folder()), Value(MSTKCODE), Value("R")});
    }
    return Value();
}

Value VRQLARKSPINDLE::EXPORTDATATOVRQ() {
    Value month = rt::access(sales_control(*this, "ODCMDATEFROM"), gui::msg::VALUE());
    if (!month.is_date() || month.date_value() == 0) {
        util::error_box("Enter Transaction Month/Year");
        return Value(false);
    }
    for (const char* cls : {"VRQSST", "VRQSPD", "VRQSCU"})
        if (!rt::is_class(rt::Symbol(cls))) {
            util::error_box(std::string("The VRQ sales files cannot be made: the table ") + cls +
                            " is not part of this program");
            return Value(false);
        }
    ProgressSteps steps(7);
    steps.step(1, "Please Wait", "Connection Opening...");
    OPENCONNECTION();
    rt::Ymd m = rt::day_to_ymd(month.date_value());
    const int32_t first = rt::ymd_to_day(m.year, m.month, 1);
    // The month's true last day (February has 29 days in leap years only).
    const int32_t last = rt::ymd_to_day(m.year, m.month, rt::days_in_month(m.year, m.month));
    const std::string base = vrq_name(MSTKCODE, first);
    steps.step(2, "Please Wait", "Creating Files...");
    OutputTable trans_out("VRQSST"_sym, "S" + base, folder(), false);
    OutputTable prod_out("VRQSPD"_sym, "P" + base, folder(), true);
    OutputTable cust_out("VRQSCU"_sym, "C" + base, folder(), true);
    if (!trans_out.create() || !prod_out.create() || !cust_out.create()) {
        CLOSECONNECTION();
        return Value(false);
    }
    auto trans = trans_out.open();
    auto prod = prod_out.open();
    auto cust = cust_out.open();
    if (!trans || !prod || !cust) {
        CLOSECONNECTION();
        util::error_box("Can not Create " + trans_out.folder() + "S" + base);
        return Value(false);
    }
    prod->lib_setorder(Value("PROD_CD"));
    cust->lib_setorder(Value("CUST_CD"));
    steps.step(3, "Please Wait", "Executing Query...");
    // The month's two days go to the server as parameters, the last first.
    Value rs = execute(retail_sales_statement(), rt::Array{Value::date(last), Value::date(first)});
    ado::set_datetime_as_date(true);
    const bool free_qty = ticked(*this, "ODCTRANSFRQTY"), disc = ticked(*this, "ODCTRANSDISC"),
               address = ticked(*this, "ODCTRANSADDR");
    long n_trans = 0, n_prod = 0, n_cust = 0;
    // A row that cannot be added (a full disk) leaves the files short: the
    // run then fails.
    bool lost = false;
    long unfit = 0;  // rows whose discount did not fit its field
    auto append = [&lost](DBFSERVER& t) { return t.APPEND(Value()) || (lost = true, false); };
    if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        rt::send(rs, "MOVEFIRST"_sym);
        steps.step(4, "Please Wait", "Appending Records...");
        while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            Value pk = rs_col(rs, "ProdAlias"), ck = rs_col(rs, "Customer");
            const std::string pd = rt::padr(pk.is_number() ? std::to_string(pk.as_long()) : std::string(), 12);
            const std::string cu =
                rt::padr(rt::left(ck.is_number() ? std::to_string(ck.as_long()) : std::string(), 7), 7);
            Value entered = rs_col(rs, "EntryDate"), expiry = rs_col(rs, "ExpiryDate");
            Value entry = rs_col(rs, "EntryNo");
            if (append(*trans)) {
                ++n_trans;
                trans->put("STK_CODE"_sym, Value(MSTKCODE));
                trans->put("CUST_CODE"_sym, Value(cu));
                trans->put("PROD_CODE"_sym, Value(pd));
                trans->put("TRAN_DATE"_sym, entered.is_date() ? entered : Value::empty_date());
                trans->put("INV_NUM"_sym,
                           Value(rt::left(rs_text(rs, "Series"), 1) +
                                 rt::padl(std::to_string(entry.is_number() ? entry.as_long() : 0), 6, '0')));
                trans->put("BATCH_NUM"_sym, Value(rs_text(rs, "Batch")));
                std::string exp(6, ' ');
                if (expiry.is_date() && expiry.date_value()) {
                    rt::Ymd e = rt::day_to_ymd(expiry.date_value());
                    exp = rt::padl(std::to_string(e.month), 2, '0') + std::to_string(e.year);
                }
                trans->put("EXP_DATE"_sym, Value(exp));
                trans->put("QTY"_sym, rs_num(rs, "Qty"));
                if (free_qty) trans->put("FREE_UNITS"_sym, rs_num(rs, "FreeQty"));
                if (disc && !vrq::put_discount(*trans, rs_num(rs, "TradeDisc"))) ++unfit;
                trans->put("SALE_PRICE"_sym, rs_num(rs, "Rate"));
                trans->put("SALE_TAX"_sym, rs_num(rs, "TaxRate"));
                trans->put("TRAN_TYPE"_sym, Value("SO"));
            }
            if (!prod->seek(Value(pd), false) && append(*prod)) {
                ++n_prod;
                prod->put("STK_CODE"_sym, Value(MSTKCODE));
                prod->put("COMP_CODE"_sym, Value(rs_text(rs, "MktAlias")));
                prod->put("COMP_NAME"_sym, Value(rs_text(rs, "GroupName")));
                prod->put("PROD_CODE"_sym, Value(pd));
                prod->put("PROD_NAME"_sym, Value(rs_text(rs, "ProdName")));
                prod->put("PACK_NAME"_sym, Value(rs_text(rs, "Strength")));
                prod->put("PRICE"_sym, Value(0));
                prod->commit();
            }
            if (!cust->seek(Value(cu), false) && append(*cust)) {
                ++n_cust;
                cust->put("STK_CODE"_sym, Value(MSTKCODE));
                cust->put("CUST_CODE"_sym, Value(cu));
                cust->put("CUST_NAME"_sym, Value(rs_text(rs, "CustName")));
                if (address) cust->put("CUST_ADD"_sym, Value(rs_text(rs, "Address")));
                cust->put("CITY"_sym, Value(rs_text(rs, "Station")));
                cust->put("ZIP"_sym, Value(rt::alltrim(rs_text(rs, "PinCode"))));
                if (address) cust->put("TEL"_sym, Value(rs_text(rs, "Phone1")));
                cust->commit();
            }
            rt::send(rs, "MOVENEXT"_sym);
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    steps.step(5, "Please Wait", "Appending Extra Records...");
    struct Count {
        DBFSERVER* table;
        rt::Symbol field;
        long rows;
    } counts[] = {{trans.get(), "CUST_CODE"_sym, n_trans},
                  {prod.get(), "PROD_CODE"_sym, n_prod},
                  {cust.get(), "CUST_CODE"_sym, n_cust}};
    for (const Count& c : counts)
        if (append(*c.table)) {
            c.table->put("STK_CODE"_sym, Value("9999"));
            c.table->put(c.field, Value(rt::padl(std::to_string(c.rows + 1), 10)));
            c.table->commit();
        }
    trans = prod = cust = nullptr;
    // The three files whole before any takes its name.
    const bool done = !lost && trans_out.written() && prod_out.written() && cust_out.written() &&
                      trans_out.finish() && prod_out.finish() && cust_out.finish();
    if (lost) util::error_box("Can not Write " + trans_out.folder() + "S" + base + ". The files were not written.");
    steps.step(6, "Please Wait", "Closing Connection...");
    CLOSECONNECTION();
    steps.step(7, "Please Wait", "Conncetion Closed");
    steps.close();
    if (done && unfit)
        vrq::report_unfit_discounts("Information", unfit);
    else if (done)
        util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    return Value(done);
}

const rt::Class& VRQLARKSPINDLE::static_class() {
    using W = VRQLARKSPINDLE;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def =
            ui::window_class<W>("VRQLARKSPINDLE", ui::TBDATAWINDOW::static_class(), VRQLARKSPINDLE_decl::kWindow);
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
