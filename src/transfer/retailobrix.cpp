// The OBRIX files from the retail database: the sales file from the stored
// procedure, the rural files (the customer and product masters and the
// period's sales and purchase lines) through four queries.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/ado/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/obrixsales.h"
#include "transfer/retailfiles.h"
#include "transfer/retailrow.h"
#include "transfer/rural.h"
#include "transfer/vrqoutput.h"
#include "util/context.h"
#include "util/fieldfit.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

// A number of the procedure with the decimals its column carries.
Num obrixretail_num(const Value& v) { return v.is_number() ? Num{v.number_value(), v.decimals()} : Num{0, 0}; }

// The procedure's date parameter: yyyy.mm.dd.
std::string obrixretail_day(int32_t day) {
    rt::Ymd d = rt::day_to_ymd(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", d.year, d.month, d.day);
    return buf;
}

}  // namespace

namespace ruralretail_detail {

using rt::Value;

// The rural files' statements.
const char* kCustomers =
    "Select "
    "ISnull(Cust.Alias,' ') as Alias,Cust.Customer,isNull(Cust.Address,' ') as Address,isNull(Cust.PinCode,0) as "
    "PinCode,isNull(Cust.Phone1,' ') as Phone1,isNull(Cust.Phone2,' ') as Phone2, "
    "isNull(St.Station,' ') as Station,isNull(LC.Locality, ' ') as Locality "
    "from tblCustomer_mas Cust "
    "Left Join tblStation_Mas St ON St.PKStationID=Cust.FKStationID "
    "Left Join tblLocality_Mas LC ON LC.PKLocalityID=Cust.FKLocalityID";

const char* kProducts =
    "Select "
    "isNull(Prod.Alias,' ') as PAlias,isNull(Prod.Product,' ') as Product,isNull(Prod.Strength,' ' ) as Strength,"
    "isNull(Mkt.Alias,' ') as  MAlias,isNull(Mkt.GroupName,' ') as GroupName "
    "from tblProd_mas Prod "
    "Left Join tblMktGroup_Mas Mkt ON Mkt.PKMktGroupID=Prod.FKMktGroupID";

// The period's lines, the first and the last day bound as parameters.
const char* kPeriod =
    "Where CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME) >= CAST(Convert(VARCHAR(Max),? ,101) AS "
    "DATETIME) And CAST(Convert(VARCHAR(Max),Trn.EntryDate ,101) AS DATETIME) <= CAST(Convert(VARCHAR(Max),? ,101) "
    "AS DATETIME) ";

std::string invoice_query(bool sales) {
    return std::string("Select ") + "Trn.EntryNo,Trn.EntryDate," +
           (sales ? "isNull(Dtl.Qty,0) as Qty," : "isnull(Dtl.Qty,0) as Qty,") +
           "IsNull(Dtl.FreeQty,0) as FreeQty,isNull(Dtl.TradeDisc,0) as TradeDisc,isNull(Dtl.Rate,0) as Rate,"
           "isNull(Dtl.TaxAmt,0) as TaxAmt," +
           (sales ? "isNull(Cust.Customer,' ') as Customer," : "isNull(Vend.Vendor,' ') as Vendor,") +
           "isNull(Prod.Alias,' ') as  PAlias,isNull(Prod.Product,' ') as Product,isNull(Prod.Strength,' ') as "
           "Strength," +
           "isNull(Lot.Batch,' ') as Batch,Lot.ExpiryDate " +
           (sales ? "from tblSalesInv_Trn Trn " : "from tblPurchaseInv_Trn Trn  ") +
           // A sales line belongs to its invoice by number and series.
           (sales ? "Left Join tblSalesInv_Dtl Dtl On Trn.PkID=Dtl.FKID and Trn.FkSeriesID=Dtl.FkSeriesID "
                  : "Left Join tblPurchaseInv_Dtl Dtl On Trn.PkID=Dtl.FKID ") +
           (sales ? "Left Join tblCustomer_Mas Cust On Cust.PKCustomerID=Trn.FKCustomerId "
                  : "Left Join tblVendor_Mas Vend On Vend.PKVendorID=Trn.FKVendorId  ") +
           "Left Join tblProd_Mas Prod On Prod.PKProdId=Dtl.FKProdID " +
           "Left Join tblSeries_Mas Ser On Ser.PKSeriesId=Trn.FKSeriesID " +
           "Left Join tblProdLot_Dtl Lot On Prod.PKProdId=Lot.FKProdId and Lot.PKLotID =Dtl.FKLotId " + kPeriod +
           "Order by Trn.EntryDate ";
}

std::string rr_number(const Value& v) {
    if (v.is_string()) return rt::alltrim(v.string_value());
    if (!v.is_number()) return "0";
    char buf[64];
    if (v.is_long())
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v.as_long()));
    else
        std::snprintf(buf, sizeof buf, "%.*f", v.decimals(), v.number_value());
    return buf;
}

// The texts rr_number() makes, each made once: the lines carry the same few
// quantities, rates and discounts over and over.
class RrNumbers {
public:
    const std::string& operator()(const Value& v) {
        // A text or an empty column: kept with the others of the run (a
        // line's fields are all used together).
        if (!v.is_number()) return *others_.insert(rr_number(v)).first;
        if (v.is_long()) {
            auto [it, added] = longs_.try_emplace(v.as_long());
            if (added) it->second = rr_number(v);
            return it->second;
        }
        uint64_t bits;
        const double n = v.number_value();
        std::memcpy(&bits, &n, sizeof bits);
        const int d = v.decimals();
        auto [it, added] = numbers_.try_emplace({bits, d});
        if (added) it->second = rr_number(v);
        return it->second;
    }

private:
    struct Key {
        uint64_t bits;
        int decimals;
        bool operator==(const Key& o) const { return bits == o.bits && decimals == o.decimals; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept { return std::hash<uint64_t>{}(k.bits ^ (uint64_t(k.decimals) << 56)); }
    };
    std::unordered_map<long long, std::string> longs_;
    std::unordered_map<Key, std::string, KeyHash> numbers_;
    std::unordered_set<std::string> others_;
};

// The texts of days as a line writes them, each made once.
class RrDays {
public:
    explicit RrDays(std::string (*make)(int32_t)) : make_(make) {}
    const std::string& operator()(int32_t day) {
        auto [it, added] = texts_.try_emplace(day);
        if (added) it->second = make_(day);
        return it->second;
    }

private:
    std::string (*make_)(int32_t);
    std::unordered_map<int32_t, std::string> texts_;
};

// A cell as a field's text: its separators and line breaks blanked (as
// no_commas), its outer blanks trimmed; NIL is the empty text.
std::string rr_text(const Value& v) {
    if (v.is_string()) return rt::alltrim(util::delimited_field(v.string_value(), ",|"));
    return rt::alltrim(util::delimited_field(rt::string_or_text(v), ",|"));
}

}  // namespace ruralretail_detail

std::vector<RetailRuralStatement> retail_rural_statements() {
    return {{ruralretail_detail::kCustomers, false, "Customer"},
            {ruralretail_detail::kProducts, false, "Product"},
            {ruralretail_detail::invoice_query(true), true, "Batch"},
            {ruralretail_detail::invoice_query(false), true, "Batch"}};
}

bool RetailObrixExport::sales() {
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::error_box("Enter Export Date From and Export Date Upto");
        return false;
    }
    connection.open();
    Value rs = connection.execute(
        "uspSalesAndStkStatementRptForOBRIX",
        rt::Array{Value(obrixretail_day(from.date_value())), Value(obrixretail_day(upto.date_value()))}, 4, 12000);
    SalesFile file;
    file.stockist = stockist;
    file.from = from.date_value();
    file.upto = upto.date_value();
    long serial = 0;
    RetailRow cells(rs);
    auto col = [&](const char* name) { return cells.col(name); };
    while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        Value conv = col("PRODPRODCONV1");
        std::string conv_text;
        if (conv.is_number()) {
            double c = conv.number_value();
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*f", c == std::floor(c) ? 0 : conv.decimals(), c);
            conv_text = buf;
        }
        const std::string packing = conv_text + " " + rt::string_or_empty(col("UNIT2"));
        const Value alias = col("PRODALIAS");
        file.t1.push_back(
            "T1|" + sales_serial(++serial) + "|" + sales_text(col("MARKETINGCO"), 10) + "|" +
            sales_text(col("MARKETINGCO"), 30) + "|" +
            sales_raw(alias.is_nil() ? std::string() : rt::alltrim(rt::string_or_text(alias)), 10) + "|" +
            sales_text(col("NAMETODISPLAY"), 40) + "|" + sales_text(Value(packing), 10) + "|" + sales_raw(" ", 16) +
            "|" + sales_number(obrixretail_num(col("PRODSALERATE")), 12) + "|" +
            sales_number(obrixretail_num(col("PRODTRADERATE")), 12) + "|" +
            sales_number(obrixretail_num(col("PRODMRP")), 12) + "|" + sales_number(obrixretail_num(col("OPSTOCK")), 9) +
            "|" + sales_number(obrixretail_num(col("SALESQTY")), 9) + "|" +
            sales_number(obrixretail_num(col("SALESFREEQTY")), 9) + "|" +
            sales_number(obrixretail_num(col("SALESRETURNQTY")), 8) + "|" +
            sales_number(obrixretail_num(col("SALESRETURNQTYEXP")), 8) + "|" + rt::padr("0", 8) + "|" +
            rt::padr("0", 12) + "|" + rt::padr("0", 8) + "|" + sales_number(obrixretail_num(col("PURCHASEQTY")), 7) +
            "|" + sales_number(obrixretail_num(col("PURCHASERETURNQTY")), 7) + "|" +
            sales_number(obrixretail_num(col("PURCHASERETURNQTYEXP")), 7) + "|" +
            sales_number(obrixretail_num(col("SHORTAGESTOCK")), 7) + "|" +
            sales_number(obrixretail_num(col("CLOSINGSTOCK")), 7));
        rt::send(rs, ADORECORDSET::Msg::MOVENEXT());
    }
    connection.close();
    util::ui().status_text("Please Wait.....");
    return write_and_zip_sales_file(file, folder);
}

bool RetailObrixExport::rural() {
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::error_box("Enter Export Date From and Export Date Upto");
        return false;
    }
    RuralPeriod p = rural_period(folder, from.date_value(), upto.date_value());
    // The period's folders, files and archive are this station's until the
    // run ends.
    OutputClaim claim;
    if (!claim.take({p.archive})) return false;
    if (!make_rural_folders(p)) return false;
    // Should the run stop half-way (the server, a query), its files go with it.
    struct Cleanup {
        const RuralPeriod& p;
        bool armed = true;
        ~Cleanup() {
            if (armed) remove_rural_files(p);
        }
    } cleanup{p};
    connection.open();
    const std::string code = rt::alltrim(stockist);
    bool written = true;
    auto run = [&](const std::string& query, const rt::Array& params) {
        Value rs = connection.execute(query, params, 1, 30);
        ado::set_datetime_as_date(true);
        return rs;
    };
    auto col = [](RetailRow& rs, const char* name) { return rs.col(name); };
    {
        RuralFile f(p.customer_file);
        f.line(customer_header());
        Value rs = run(ruralretail_detail::kCustomers, {});
        if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            rt::send(rs, ADORECORDSET::Msg::MOVEFIRST());
            RetailRow cells(rs);
            while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
                util::ui().status_text("Generate Data For Customer " + rt::string_or_text(col(cells, "Alias")));
                Value station = col(cells, "Station");
                f.line({{code, 15},
                        {ruralretail_detail::rr_text(col(cells, "Alias")), 9},
                        {ruralretail_detail::rr_text(col(cells, "Customer")), 30},
                        {ruralretail_detail::rr_text(col(cells, "Address")), 30},
                        {"", 30},
                        {"", 30},
                        {station.is_nil() ? std::string() : rt::alltrim(rt::string_or_text(station)), 15},
                        {ruralretail_detail::rr_text(col(cells, "Locality")), 20},
                        {ruralretail_detail::rr_number(col(cells, "PinCode")), 7},
                        {ruralretail_detail::rr_text(col(cells, "Phone1")), 20},
                        {ruralretail_detail::rr_text(col(cells, "Phone2")), 50},
                        {"R", 10},
                        {p.from_text, 10},
                        {p.to_text, 10}});
                rt::send(rs, ADORECORDSET::Msg::MOVENEXT());
            }
            f.finish();
            rt::send(rs, dbf::msg::CLOSE());
        }
        written = written && f.ok();
    }
    {
        RuralFile f(p.product_file);
        f.line(product_header());
        Value rs = run(ruralretail_detail::kProducts, {});
        if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            rt::send(rs, ADORECORDSET::Msg::MOVEFIRST());
            RetailRow cells(rs);
            while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
                util::ui().status_text("Generate Data For Product " + rt::string_or_text(col(cells, "PAlias")));
                f.line({{code, 15},
                        {ruralretail_detail::rr_text(col(cells, "MAlias")), 9},
                        {ruralretail_detail::rr_text(col(cells, "GroupName")), 30},
                        {ruralretail_detail::rr_text(col(cells, "PAlias")), 12},
                        {"", 16},
                        {ruralretail_detail::rr_text(col(cells, "Product")), 12},
                        {ruralretail_detail::rr_text(col(cells, "Strength")), 10},
                        {p.from_text, 10},
                        {p.to_text, 10}});
                rt::send(rs, ADORECORDSET::Msg::MOVENEXT());
            }
            f.finish();
            rt::send(rs, dbf::msg::CLOSE());
        }
        written = written && f.ok();
    }
    {
        RuralFile f(p.transaction_file);
        std::vector<Field> header = transaction_header();
        f.line(header);
        const int batch_width = header[7].width;
        ruralretail_detail::RrNumbers number;
        ruralretail_detail::RrNumbers entry_number;
        // The day texts fitted as a line holds them, made once a day; the
        // stockist, the type and the period's days fitted once.
        ruralretail_detail::RrDays entry_day([](int32_t d) { return rural_fitted(rt::dtoc(d, "DD/MM/YYYY"), 10); });
        ruralretail_detail::RrDays expiry_day([](int32_t d) { return rural_fitted(ddmmyyyy(d).substr(2), 8); });
        const std::string code_text = rural_fitted(code, 15), from_text = rural_fitted(p.from_text, 10),
                          to_text = rural_fitted(p.to_text, 10);
        for (bool sales : {true, false}) {
            Value rs = run(ruralretail_detail::invoice_query(sales), rt::Array{from, upto});
            if (rt::is_true(rt::access(rs, dbf::msg::EOF_()))) continue;
            rt::send(rs, ADORECORDSET::Msg::MOVEFIRST());
            RetailRow cells(rs);
            while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
                const std::string& entry = entry_number(col(cells, "EntryNo"));
                util::ui().status_text(std::string("Generate Data For ") + (sales ? "Sales " : "Purchase ") + entry);
                Value entered = col(cells, "EntryDate");
                Value expiry = col(cells, "ExpiryDate");
                const std::string party = rt::string_or_text(col(cells, sales ? "Customer" : "Vendor"));
                f.line({{code_text, 15, true},
                        {rt::alltrim(rt::left(party, 9)), 9},
                        {ruralretail_detail::rr_text(col(cells, "PAlias")), 12},
                        {ruralretail_detail::rr_text(col(cells, "Product")), 12},
                        {ruralretail_detail::rr_text(col(cells, "Strength")), 10},
                        {entered.is_date() ? std::string_view(entry_day(entered.date_value())) : std::string_view(), 10,
                         true},
                        {entry, 20},
                        {ruralretail_detail::rr_text(col(cells, "Batch")), batch_width},
                        {expiry.is_date() && expiry.date_value() ? std::string_view(expiry_day(expiry.date_value()))
                                                                 : std::string_view(),
                         8, true},
                        {number(col(cells, "Qty")), 15},
                        {number(col(cells, "FreeQty")), 10},
                        {number(col(cells, "TradeDisc")), 10},
                        {number(col(cells, "Rate")), 10},
                        {number(col(cells, "TaxAmt")), 10},
                        {sales ? "S" : "P", 10, true},
                        {from_text, 10, true},
                        {to_text, 10, true}});
                rt::send(rs, ADORECORDSET::Msg::MOVENEXT());
            }
            rt::send(rs, dbf::msg::CLOSE());
        }
        f.finish();
        written = written && f.ok();
    }
    connection.close();
    cleanup.armed = false;
    return finish_rural_files(p, written);
}

}  // namespace transfer
