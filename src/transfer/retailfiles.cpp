// The retail database's VRQ sales, purchase and MRP/PTR exports, and the
// statements run on its connection.
#include "transfer/retailfiles.h"

#include <utility>

#include "core/dbfserver.h"
#include "names/platform_ado/ADOCOMMAND.h"
#include "names/platform_ado/ADORECORDSET.h"
#include "names/platform_ado/cls.h"
#include "names/settings/setting.h"
#include "names/transfer/VRQPPD.h"
#include "names/transfer/VRQPRICE.h"
#include "names/transfer/VRQPST.h"
#include "names/transfer/VRQRMRP.h"
#include "names/transfer/VRQSCU.h"
#include "names/transfer/VRQSPD.h"
#include "names/transfer/VRQSST.h"
#include "names/transfer/cls.h"
#include "platform/ado/ado.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "util/context.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

std::function<std::string(const std::string&)>& retail_dialect() {
    static std::function<std::string(const std::string&)> f;
    return f;
}

// A column of the record set; NIL when null.
Value retail_col(const Value& rs, const char* name) { return rt::send(rs, dbf::msg::FIELDGET(), {Value(name)}); }
Value retail_num(const Value& rs, const char* name) {
    Value v = retail_col(rs, name);
    return v.is_number() ? v : Value(0);
}
std::string retail_text(const Value& rs, const char* name) {
    Value v = retail_col(rs, name);
    return v.is_nil() ? std::string() : rt::string_or_text(v);
}
Value retail_number_of(const Value& v) { return v.is_number() ? v : Value(0); }
Value retail_date_of(const Value& v) { return v.is_date() ? v : Value::empty_date(); }

}  // namespace

void set_retail_dialect(std::function<std::string(const std::string&)> rewrite) {
    retail_dialect() = std::move(rewrite);
}

Value retail_execute(const Value& connection, const std::string& statement, const rt::Array& parameters, int type,
                     int timeout) {
    Value cmd(rt::create(names::platform_ado::cls::ADOCOMMAND()));
    rt::assign(cmd, names::platform_ado::ADOCOMMAND::COMMANDTIMEOUT(), Value(timeout));
    rt::assign(cmd, names::platform_ado::ADOCOMMAND::ACTIVECONNECTION(), connection);
    rt::assign(cmd, names::platform_ado::ADOCOMMAND::COMMANDTEXT(),
               Value(retail_dialect() && type == 1 ? retail_dialect()(statement) : statement));
    rt::assign(cmd, names::platform_ado::ADOCOMMAND::COMMANDTYPE(), Value(type));
    return rt::send(cmd, names::platform_ado::ADOCOMMAND::EXECUTE(), {Value(), Value(parameters)});
}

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

Value RetailSalesExport::run() {
    if (!vrq::stockist_code_serves(stockist)) return Value(false);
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
    connection.open();
    rt::Ymd m = rt::day_to_ymd(month.date_value());
    const int32_t first = rt::ymd_to_day(m.year, m.month, 1);
    // The month's true last day (February has 29 days in leap years only).
    const int32_t last = rt::ymd_to_day(m.year, m.month, rt::days_in_month(m.year, m.month));
    const std::string base = vrq_name(stockist, first);
    steps.step(2, "Please Wait", "Creating Files...");
    OutputTable trans_out(names::transfer::cls::VRQSST(), "S" + base, folder, false);
    OutputTable prod_out(names::transfer::cls::VRQSPD(), "P" + base, folder, true);
    OutputTable cust_out(names::transfer::cls::VRQSCU(), "C" + base, folder, true);
    if (!trans_out.create() || !prod_out.create() || !cust_out.create()) {
        connection.close();
        return Value(false);
    }
    auto trans = trans_out.open();
    auto prod = prod_out.open();
    auto cust = cust_out.open();
    if (!trans || !prod || !cust) {
        connection.close();
        util::error_box("Can not Create " + trans_out.folder() + "S" + base);
        return Value(false);
    }
    prod->lib_setorder(Value("PROD_CD"));
    cust->lib_setorder(Value("CUST_CD"));
    steps.step(3, "Please Wait", "Executing Query...");
    // The month's two days go to the server as parameters, the last first.
    Value rs = connection.execute(retail_sales_statement(), rt::Array{Value::date(last), Value::date(first)}, 1, 1200);
    ado::set_datetime_as_date(true);
    long n_trans = 0, n_prod = 0, n_cust = 0;
    // A row that cannot be added (a full disk) leaves the files short: the
    // run then fails.
    bool lost = false;
    long unfit = 0;  // rows whose discount did not fit its field
    auto append = [&lost](DBFSERVER& t) { return t.APPEND(Value()) || (lost = true, false); };
    if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        rt::send(rs, names::platform_ado::ADORECORDSET::MOVEFIRST());
        steps.step(4, "Please Wait", "Appending Records...");
        while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            Value pk = retail_col(rs, "ProdAlias"), ck = retail_col(rs, "Customer");
            const std::string pd = rt::padr(pk.is_number() ? std::to_string(pk.as_long()) : std::string(), 12);
            const std::string cu =
                rt::padr(rt::left(ck.is_number() ? std::to_string(ck.as_long()) : std::string(), 7), 7);
            Value entered = retail_col(rs, "EntryDate"), expiry = retail_col(rs, "ExpiryDate");
            Value entry = retail_col(rs, "EntryNo");
            if (append(*trans)) {
                ++n_trans;
                trans->put(names::transfer::VRQPRICE::field::STK_CODE(), Value(stockist));
                trans->put(names::transfer::VRQSCU::field::CUST_CODE(), Value(cu));
                trans->put(names::transfer::VRQPRICE::field::PROD_CODE(), Value(pd));
                trans->put(names::transfer::VRQSST::field::TRAN_DATE(),
                           entered.is_date() ? entered : Value::empty_date());
                trans->put(names::transfer::VRQSST::field::INV_NUM(),
                           Value(rt::left(retail_text(rs, "Series"), 1) +
                                 rt::padl(std::to_string(entry.is_number() ? entry.as_long() : 0), 6, '0')));
                trans->put(names::transfer::VRQRMRP::field::BATCH_NUM(), Value(retail_text(rs, "Batch")));
                std::string exp(6, ' ');
                if (expiry.is_date() && expiry.date_value()) {
                    rt::Ymd e = rt::day_to_ymd(expiry.date_value());
                    exp = rt::padl(std::to_string(e.month), 2, '0') + std::to_string(e.year);
                }
                trans->put(names::transfer::VRQRMRP::field::EXP_DATE(), Value(exp));
                trans->put(names::transfer::VRQSST::field::QTY(), retail_num(rs, "Qty"));
                if (free_qty) trans->put(names::transfer::VRQSST::field::FREE_UNITS(), retail_num(rs, "FreeQty"));
                if (discount && !vrq::put_discount(*trans, retail_num(rs, "TradeDisc"))) ++unfit;
                trans->put(names::transfer::VRQSST::field::SALE_PRICE(), retail_num(rs, "Rate"));
                trans->put(names::transfer::VRQSST::field::SALE_TAX(), retail_num(rs, "TaxRate"));
                trans->put(names::transfer::VRQSST::field::TRAN_TYPE(), Value("SO"));
            }
            if (!prod->seek(Value(pd), false) && append(*prod)) {
                ++n_prod;
                prod->put(names::transfer::VRQPRICE::field::STK_CODE(), Value(stockist));
                prod->put(names::transfer::VRQPRICE::field::COMP_CODE(), Value(retail_text(rs, "MktAlias")));
                prod->put(names::transfer::VRQPRICE::field::COMP_NAME(), Value(retail_text(rs, "GroupName")));
                prod->put(names::transfer::VRQPRICE::field::PROD_CODE(), Value(pd));
                prod->put(names::transfer::VRQPRICE::field::PROD_NAME(), Value(retail_text(rs, "ProdName")));
                prod->put(names::transfer::VRQRMRP::field::PACK_NAME(), Value(retail_text(rs, "Strength")));
                prod->put(names::transfer::VRQPST::field::PRICE(), Value(0));
                prod->commit();
            }
            if (!cust->seek(Value(cu), false) && append(*cust)) {
                ++n_cust;
                cust->put(names::transfer::VRQPRICE::field::STK_CODE(), Value(stockist));
                cust->put(names::transfer::VRQSCU::field::CUST_CODE(), Value(cu));
                cust->put(names::transfer::VRQSCU::field::CUST_NAME(), Value(retail_text(rs, "CustName")));
                if (address) cust->put(names::transfer::VRQSCU::field::CUST_ADD(), Value(retail_text(rs, "Address")));
                cust->put(names::transfer::VRQSCU::field::CITY(), Value(retail_text(rs, "Station")));
                cust->put(names::transfer::VRQSCU::field::ZIP(), Value(rt::alltrim(retail_text(rs, "PinCode"))));
                if (address) cust->put(names::transfer::VRQSCU::field::TEL(), Value(retail_text(rs, "Phone1")));
                cust->commit();
            }
            rt::send(rs, names::platform_ado::ADORECORDSET::MOVENEXT());
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    steps.step(5, "Please Wait", "Appending Extra Records...");
    struct Count {
        DBFSERVER* table;
        rt::Symbol field;
        long rows;
    } counts[] = {{trans.get(), names::transfer::VRQSCU::field::CUST_CODE(), n_trans},
                  {prod.get(), names::transfer::VRQPRICE::field::PROD_CODE(), n_prod},
                  {cust.get(), names::transfer::VRQSCU::field::CUST_CODE(), n_cust}};
    for (const Count& c : counts)
        if (append(*c.table)) {
            c.table->put(names::transfer::VRQPRICE::field::STK_CODE(), Value("9999"));
            c.table->put(c.field, Value(rt::padl(std::to_string(c.rows + 1), 10)));
            c.table->commit();
        }
    trans = prod = cust = nullptr;
    vrq::SalesRequest month_asked;
    month_asked.month_day = first;
    month_asked.every_group = true;  // the retail database has no group list
    const std::string nothing = vrq::no_sales_text(month_asked);
    vrq::PeriodFiles files(trans_out.folder(), {{"S" + base, names::transfer::VRQSST::field::STK_CODE()},
                                                {"P" + base, names::transfer::VRQSPD::field::STK_CODE()},
                                                {"C" + base, names::transfer::VRQSCU::field::STK_CODE()}});
    // The three files whole before any takes its name; a month without
    // sales replaces the month's files on disk that hold rows only when the
    // user says so.
    const bool done = !lost && trans_out.written() && prod_out.written() && cust_out.written() &&
                      files.may_replace(n_trans, nothing) && trans_out.finish() && prod_out.finish() &&
                      cust_out.finish();
    if (lost) util::error_box("Can not Write " + trans_out.folder() + "S" + base + ". The files were not written.");
    steps.step(6, "Please Wait", "Closing Connection...");
    connection.close();
    steps.step(7, "Please Wait", "Conncetion Closed");
    steps.close();
    if (done) files.tell(n_trans, nothing);
    if (done && unfit) vrq::report_unfit_discounts("Information", unfit);
    return Value(done);
}

Value RetailPurchaseExport::run() {
    if (!vrq::stockist_code_serves(stockist)) return Value(false);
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
    connection.open();
    const std::string base = vrq_name(stockist, upto.date_value());
    OutputTable trans_out(names::transfer::cls::VRQPST(), "T" + base, folder, false);
    OutputTable master_out(names::transfer::cls::VRQPPD(), "D" + base, folder, true);
    if (!trans_out.create() || !master_out.create()) {
        connection.close();
        return Value(false);
    }
    steps.step(2, "Please Wait", "Adding Data in Transaction and Master File...");
    auto trans = trans_out.open();
    auto master = master_out.open();
    if (!trans || !master) {
        connection.close();
        util::error_box("Can not Create " + trans_out.folder() + "T" + base);
        return Value(false);
    }
    master->lib_setorder(Value("PD_CD"));
    Value width = util::setting_of(GOGLOBALCONST, names::settings::setting::PDCDWIDTH(), Value(12));
    const long pd_width = width.is_number() ? width.as_long() : 12;
    long n_trans = 0, n_master = 0;
    // A row that cannot be added (a full disk) leaves the files short: the
    // run then fails.
    bool lost = false;
    auto append = [&lost](DBFSERVER& t) { return t.APPEND(Value()) || (lost = true, false); };
    for (bool returns : {false, true}) {
        Value rs = connection.execute(retail_purchase_statement(returns), rt::Array{upto, from}, 1, 1200);
        ado::set_datetime_as_date(true);
        steps.step(returns ? 4 : 3, "Please Wait",
                   returns ? "Appending Data from Return To Supplier..." : "Appending Data from Purchase Invoice...");
        if (rt::is_true(rt::access(rs, dbf::msg::EOF_()))) continue;
        rt::send(rs, names::platform_ado::ADORECORDSET::MOVEFIRST());
        for (; !rt::is_true(rt::access(rs, dbf::msg::EOF_()));
             rt::send(rs, names::platform_ado::ADORECORDSET::MOVENEXT())) {
            Value alias = retail_col(rs, "Alias");
            // A document without lines brings no product: nothing to write.
            if (!alias.is_number()) continue;
            const std::string pd = rt::padr(std::to_string(alias.as_long()), pd_width);
            Value entered = retail_col(rs, "EntryDate");
            if (append(*trans)) {
                // The count row counts the rows the table holds.
                ++n_trans;
                trans->put(names::transfer::VRQPPD::field::STKCODE(), Value(stockist));
                trans->put(names::transfer::VRQPPD::field::PRODCD(), Value(pd));
                trans->put(names::transfer::VRQPST::field::TRANDATE(),
                           entered.is_date() ? entered : Value::empty_date());
                trans->put(names::transfer::VRQPST::field::BILLNO(), Value(retail_text(rs, "GrNo")));
                trans->put(names::transfer::VRQPST::field::BATCHNO(), Value(retail_text(rs, "Batch")));
                trans->put(names::transfer::VRQPST::field::TRANTYPE(), Value(returns ? "R" : "P"));
                Value qty = retail_col(rs, "Qty"), rate = retail_col(rs, "Rate");
                trans->put(names::transfer::VRQPST::field::UNITS(), qty.is_number() ? qty : Value(0));
                trans->put(names::transfer::VRQPST::field::PRICE(), rate.is_number() ? rate : Value(0));
            }
            if (!master->seek(Value(pd), false) && append(*master)) {
                ++n_master;
                master->put(names::transfer::VRQPPD::field::STKCODE(), Value(stockist));
                master->put(names::transfer::VRQPPD::field::SOURCECD(), Value(retail_text(rs, "VendName")));
                master->put(names::transfer::VRQPPD::field::PRODCD(), Value(pd));
                master->put(names::transfer::VRQPPD::PRODDESC(),
                            Value(rt::left(retail_text(rs, "ProdName"), 30) + " " + retail_text(rs, "Strength")));
                master->commit();
            }
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    for (auto [table, count] : {std::pair{trans.get(), n_trans}, std::pair{master.get(), n_master}})
        if (append(*table)) {
            table->put(names::transfer::VRQPPD::field::STKCODE(), Value("9999"));
            table->put(names::transfer::VRQPPD::field::PRODCD(), Value(rt::padl(std::to_string(count + 1), 12)));
            table->commit();
        }
    trans = nullptr;
    master = nullptr;
    const std::string nothing = vrq::no_purchases_text({stockist, from.date_value(), upto.date_value()});
    vrq::PeriodFiles files(trans_out.folder(), {{"T" + base, names::transfer::VRQPST::field::STKCODE()},
                                                {"D" + base, names::transfer::VRQPPD::field::STKCODE()}});
    // Both files whole before either takes its name; a period without
    // purchases replaces the files on disk that hold rows only when the
    // user says so.
    const bool done = !lost && master_out.written() && trans_out.written() && files.may_replace(n_trans, nothing) &&
                      master_out.finish() && trans_out.finish();
    connection.close();
    if (done) steps.step(5, "Purchase Export Transaction Detail", n_trans ? "Completed !" : nothing.c_str());
    steps.close();
    if (lost) util::error_box("Can not Write " + trans_out.folder() + "T" + base + ". The files were not written.");
    if (done) files.tell(n_trans, nothing);
    return Value(done);
}

Value RetailMrpPtrExport::run() {
    if (!vrq::stockist_code_serves(stockist)) return Value(false);
    ProgressSteps steps;
    steps.step(1, "Please Wait", "Creating Files...");
    connection.open();
    if (!upto.is_date() || upto.date_value() == 0 || !from.is_date() || from.date_value() == 0) {
        connection.close();
        steps.close();
        util::error_box("Enter Date From and Date Upto");
        return Value(false);
    }
    const std::string name = "M" + vrq_name(stockist, upto.date_value());
    OutputTable out(names::transfer::cls::VRQPRICE(), name, folder, false);
    if (!out.create()) {
        connection.close();
        return Value(false);
    }
    steps.step(2, "Please Wait", "Adding Data in Transaction and Master File...");
    rt::Ref<DBFSERVER> table = out.open();
    if (!table) {
        connection.close();
        util::error_box("Can not Create " + out.folder() + name);
        return Value(false);
    }
    // The dates go to the server as parameters, Date Upto first.
    Value rs = connection.execute(retail_mrp_ptr_statement(), rt::Array{upto, from}, 1, 1200);
    ado::set_datetime_as_date(true);
    steps.step(3, "Please Wait", "Appending Data from Purchase Invoice...");
    Value width = util::setting_of(GOGLOBALCONST, names::settings::setting::PDCDWIDTH(), Value(12));
    const long pd_width = width.is_number() ? width.as_long() : 12;
    bool appended = true;  // a row that cannot be added (a full disk) ends the run
    long rows = 0;
    if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        rt::send(rs, names::platform_ado::ADORECORDSET::MOVEFIRST());
        while (appended && !rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            appended = table->APPEND(Value());
            if (appended) {
                ++rows;
                Value alias = retail_col(rs, "Alias");
                std::string code =
                    alias.is_number() ? std::to_string(alias.as_long()) : rt::alltrim(rt::string_or_empty(alias));
                const double tax = retail_number_of(retail_col(rs, "TaxRate")).number_value();
                table->put(names::transfer::VRQPRICE::field::STK_CODE(), Value(stockist));
                table->put(names::transfer::VRQPRICE::field::INV_NO(),
                           Value(rt::string_or_empty(retail_col(rs, "GrNo"))));
                table->put(names::transfer::VRQPRICE::field::INV_DATE(), retail_date_of(retail_col(rs, "GrDate")));
                table->put(names::transfer::VRQPRICE::field::PROD_CODE(), Value(rt::padr(code, pd_width)));
                table->put(names::transfer::VRQPRICE::field::PROD_NAME(),
                           Value(rt::string_or_empty(retail_col(rs, "ProdName"))));
                table->put(names::transfer::VRQPRICE::field::PACK_SIZE(),
                           Value(rt::string_or_empty(retail_col(rs, "Strength"))));
                table->put(names::transfer::VRQPRICE::field::COMP_NAME(),
                           Value(rt::string_or_empty(retail_col(rs, "GroupName"))));
                table->put(names::transfer::VRQPRICE::field::COMP_CODE(),
                           Value(rt::string_or_empty(retail_col(rs, "MktAlias"))));
                table->put(names::transfer::VRQPRICE::field::BATCHNUM(),
                           Value(rt::string_or_empty(retail_col(rs, "Batch"))));
                table->put(names::transfer::VRQPRICE::field::EXPDATE(), retail_date_of(retail_col(rs, "ExpiryDate")));
                table->put(names::transfer::VRQPRICE::field::PTS(), retail_number_of(retail_col(rs, "PurchaseRate")));
                table->put(names::transfer::VRQPRICE::field::PTRS(), retail_number_of(retail_col(rs, "SaleRate")));
                table->put(names::transfer::VRQPRICE::field::MRP(), retail_number_of(retail_col(rs, "MRP")));
                table->put(names::transfer::VRQPRICE::field::MRP_INCVAT(),
                           Value(retail_number_of(retail_col(rs, "LTExtra")).number_value() > 0 ? "Y" : "N"));
                table->put(names::transfer::VRQPRICE::field::PTR_INCVAT(), Value(tax > 0 ? "N" : "Y"));
                table->put(names::transfer::VRQPRICE::field::VAT_VALUE(), Value(tax));
            }
            rt::send(rs, names::platform_ado::ADORECORDSET::MOVENEXT());
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    table = nullptr;
    const std::string nothing = vrq::no_purchase_lines_text(from.date_value(), upto.date_value());
    vrq::PeriodFiles files(out.folder(), {{name}});
    // A period without purchases replaces the price file on disk that holds
    // rows only when the user says so.
    const bool done = appended && out.written() && files.may_replace(rows, nothing) && out.finish();
    connection.close();
    if (done) steps.step(5, "Purchase Export Transaction Detail", rows ? "Completed !" : nothing.c_str());
    steps.close();
    if (!appended) util::error_box("Can not Write " + out.folder() + name + ". " + name + " was not written.");
    if (done) files.tell(rows, nothing);
    return Value(done);
}

}  // namespace transfer
