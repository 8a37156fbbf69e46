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
#include <vector>

#include "platform/ado/ado.h"
#include "platform/ado/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "transfer/obrixsales.h"
#include "transfer/retailfiles.h"
#include "transfer/retailrow.h"
#include "transfer/rural.h"
#include "transfer/vrqoutput.h"
#include "util/context.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

// A number of the procedure with the decimals its column carries.
Num obrixretail_num(const Value& v) { return v.is_number() ? Num{v.number_value(), v.decimals()} : Num{0, 0}; }

// The procedure's date parameter: yyyy.mm.dd.
std::string obrixretail_day(int32_t day) {
    // Zero padding keeps month and day at two digits, so 5 March 2024 gives "2024.03.05": ten
    // characters and the end mark, within the 16 of buf.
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

// The left join keeps a product that has no marketing group: its MAlias and GroupName come back
// NULL from the join, and isNull turns them into a blank.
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

// Builds both line queries from one text, so that the sales and the purchase rows answer to the
// same column names, except for the party, which is Customer in one and Vendor in the other. The
// text holds two parameter marks, both from kPeriod: the first day, then the last. kPeriod takes
// both sides of each comparison through a day-only text and back, so an entry made at any hour of
// the last day still falls in the period. An invoice without detail lines still gives one row,
// with zero figures and blank texts.
std::string invoice_query(bool sales) {
    // The leading std::string makes each plus that follows join strings; two bare literals could
    // not be added.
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

// A number cell as plain text. A text value passes through trimmed, and anything that is neither
// text nor number, NULL included, becomes "0". A long is written without decimals, other numbers
// with the decimals the value itself carries: 12.5 with two decimals gives "12.50".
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

// A cell's text as a field's: its separators and line breaks blanked (as
// no_commas), its outer blanks trimmed. The text itself where nothing inside
// it is blanked, else the blanked copy kept in `keep`.
std::string_view rr_text(std::string_view t, std::string& keep) {
    // The comma and the bar count as separators here, whichever of them a given file uses.
    auto blanked = [](char c) { return c == ',' || c == '|' || c == '\r' || c == '\n'; };
    // Both ends shrink past blanks and separators mixed in any order. With " ,AB|C, " the view
    // becomes "AB|C", and the bar inside is left for the copy below. A text of nothing but blanks
    // and separators ends empty, as from stops at to.
    size_t from = 0, to = t.size();
    while (from < to && (t[from] == ' ' || blanked(t[from]))) ++from;
    while (to > from && (t[to - 1] == ' ' || blanked(t[to - 1]))) --to;
    t = t.substr(from, to - from);
    bool inner = false;
    for (char c : t) inner |= blanked(c);
    // The usual case costs no copy: the view still points into the caller's text, and keep stays
    // as it was.
    if (!inner) return t;
    keep.assign(t);
    // Each separator is replaced by one blank, so the length does not change: "AB|C" becomes "AB
    // C".
    for (char& c : keep)
        if (blanked(c)) c = ' ';
    return keep;
}

// A row's cell as a field's text (see above); NULL is the empty text. The
// view holds until the row is read again, or `keep` changes.
std::string_view rr_text(const ado::CellText& cell, std::string& keep) {
    return cell.null ? std::string_view() : rr_text(cell.text, keep);
}

// What a line makes of one column's cells (RetailByText): the made text,
// and that text fitted to its field's width.
struct RrMade {
    std::string text;    // as made
    std::string fitted;  // as the line's field holds it (rural_fitted)
};
using RrByText = RetailByText<RrMade>;
// Makes the memo for one column of the transaction lines. The making function and the width are
// captured by value, so the memo does not depend on this call's arguments. Both the plain and the
// fitted text are made once for a distinct cell text, and later rows with that text take them
// ready. The held argument caps how many distinct texts are kept before the memo starts again.
RrByText rr_by_text(size_t column, std::string (*make)(const Value&), int width, size_t held = RrByText::kHeld) {
    return RrByText(
        column,
        [make, width](const Value& v) {
            RrMade m{make(v), {}};
            m.fitted = rural_fitted(m.text, width);
            return m;
        },
        held);
}

}  // namespace ruralretail_detail

// rural() runs the same texts itself and does not go through this list, so a change of order or of
// a parameter there has to be made here too. The flag is true for the two queries that carry
// parameter marks.
std::vector<RetailRuralStatement> retail_rural_statements() {
    return {{ruralretail_detail::kCustomers, false, "Customer"},
            {ruralretail_detail::kProducts, false, "Product"},
            {ruralretail_detail::invoice_query(true), true, "Batch"},
            {ruralretail_detail::invoice_query(false), true, "Batch"}};
}

// Only builds the call and touches no connection, so it can be looked at without a database. The
// time-out given here, 12000, replaces the struct's default of 30.
RetailProcedureCall retail_obrix_sales_call(int32_t from, int32_t upto) {
    return {"uspSalesAndStkStatementRptForOBRIX", rt::Array{Value(obrixretail_day(from)), Value(obrixretail_day(upto))},
            4, 12000};
}

// Collects one T1 line for each row of the procedure in memory, closes the connection, and only
// then has the file written and zipped. The answer is that of the writing step, or false when a
// date is missing.
bool RetailObrixExport::sales() {
    // A date value of 0 is an empty date. The check comes before the connection is opened, so a
    // refusal leaves the database untouched.
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::error_box("Enter Export Date From and Export Date Upto");
        return false;
    }
    connection.open();
    const RetailProcedureCall call = retail_obrix_sales_call(from.date_value(), upto.date_value());
    Value rs = connection.execute(call.name, call.parameters, call.type, call.timeout);
    SalesFile file;
    file.stockist = stockist;
    file.from = from.date_value();
    file.upto = upto.date_value();
    long serial = 0;
    // The columns are looked up only when there is a row. An empty record set leaves file.t1 empty
    // and still goes on to the writing step.
    if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        // row below keeps a reference to cells, so cells must be declared first and live as long.
        RetailRow cells(rs);
        // A product's cells, read in one call a row.
        enum : size_t {
            kMarketing,
            kAlias,
            kName,
            kConv,
            kUnit,
            kSaleRate,
            kTradeRate,
            kMrp,
            kOpening,
            kSales,
            kSalesFree,
            kSalesReturn,
            kSalesReturnExpiry,
            kPurchase,
            kPurchaseReturn,
            kPurchaseReturnExpiry,
            kShortage,
            kClosing
        };
        // The names stand in the order of the enumerators above, which are used as indexes into
        // them. A column added to one list must be added at the same place in the other, or every
        // later field reads its neighbour's cell.
        RetailTexts row(cells, {"MARKETINGCO", "PRODALIAS", "NAMETODISPLAY", "PRODPRODCONV1", "UNIT2", "PRODSALERATE",
                                "PRODTRADERATE", "PRODMRP", "OPSTOCK", "SALESQTY", "SALESFREEQTY", "SALESRETURNQTY",
                                "SALESRETURNQTYEXP", "PURCHASEQTY", "PURCHASERETURNQTY", "PURCHASERETURNQTYEXP",
                                "SHORTAGESTOCK", "CLOSINGSTOCK"});
        // The fields made of a column's value once for each text it holds:
        // the products share a few makers, units, rates and quantities.
        struct Maker {
            std::string short_name, name;
        };
        // One lookup gives both maker fields, cut from the same cell to widths 10 and 30.
        RetailByText<Maker> maker(kMarketing, [](const Value& v) {
            return Maker{sales_text(v, 10), sales_text(v, 30)};
        });
        // A whole number loses its decimals, others keep those of the column: 10.00 gives "10" and
        // 2.50 gives "2.50". A value that is not a number gives the empty text.
        RetailByText<std::string> conv(kConv, [](const Value& v) {
            if (!v.is_number()) return std::string();
            const double c = v.number_value();
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.*f", c == std::floor(c) ? 0 : v.decimals(), c);
            return std::string(buf);
        });
        RetailByText<std::string> unit(kUnit, [](const Value& v) { return rt::string_or_empty(v); });
        struct Number {
            size_t column;
            int width;
        };
        // The order here is the order of the fields on the line, and each width belongs to its
        // field. The loop that writes the line also looks for kSalesReturnExpiry in this table to
        // place three extra fields, so moving that entry moves them too.
        static constexpr Number kNumbers[] = {{kSaleRate, 12},
                                              {kTradeRate, 12},
                                              {kMrp, 12},
                                              {kOpening, 9},
                                              {kSales, 9},
                                              {kSalesFree, 9},
                                              {kSalesReturn, 8},
                                              {kSalesReturnExpiry, 8},
                                              {kPurchase, 7},
                                              {kPurchaseReturn, 7},
                                              {kPurchaseReturnExpiry, 7},
                                              {kShortage, 7},
                                              {kClosing, 7}};
        // Runs parallel to kNumbers: the memo at k serves the entry at k, and the line loop relies
        // on that.
        std::vector<RetailByText<std::string>> numbers;
        for (const Number& n : kNumbers)
            numbers.emplace_back(n.column,
                                 [width = n.width](const Value& v) { return sales_number(obrixretail_num(v), width); });
        // A text column's value is its cell's text; NULL is NIL.
        auto text_value = [&](size_t k) { return row[k].null ? Value() : Value(row[k].text); };
        // zeros is three fields in one text, with the two bars between them already in it; the
        // loop adds only the bar in front.
        const std::string blank = sales_raw(" ", 16),
                          zeros = rt::padr("0", 8) + "|" + rt::padr("0", 12) + "|" + rt::padr("0", 8);
        while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            // Reads the cells of the current row. It must come before the memos and row[k] are
            // used, since they look at the cells last read.
            row.read();
            // The reference stays good until maker is called again, which is on the next row; the
            // other memos are separate objects and do not disturb it.
            const Maker& made = maker(row);
            std::string line = "T1|";
            line.reserve(320);
            // Counted up before use, so the first product has serial 1.
            line += sales_serial(++serial);
            line += '|';
            line += made.short_name;
            line += '|';
            line += made.name;
            line += '|';
            // The cell's text is a view that the next read replaces, so it is copied into a string
            // before trimming. NULL gives an empty code.
            line += sales_raw(row[kAlias].null ? std::string() : rt::alltrim(std::string(row[kAlias].text)), 10);
            line += '|';
            line += sales_text(text_value(kName), 40);
            line += '|';
            // Conversion and unit share one field of width 10: "10" and "TAB" make "10 TAB". The
            // blank between them is there even when one of the two is empty.
            line += sales_text(Value(conv(row) + " " + unit(row)), 10);
            line += '|';
            line += blank;
            // Eight fields stand before this loop. It adds the thirteen of kNumbers and the three
            // of zeros, 24 in all.
            for (size_t k = 0; k < numbers.size(); ++k) {
                line += '|';
                line += numbers[k](row);
                // The three columns the retail database has no figure for.
                if (kNumbers[k].column == kSalesReturnExpiry) {
                    line += '|';
                    line += zeros;
                }
            }
            file.t1.push_back(std::move(line));
            // The loop's end test looks at the record set itself, so each pass has to move it on.
            rt::send(rs, names::ADORECORDSET::Msg::MOVENEXT());
        }
    }
    // The lines are all in file by now, so the connection is not held during writing and zipping.
    connection.close();
    util::ui().status_text("Please Wait.....");
    return write_and_zip_sales_file(file, folder);
}

// Writes three files one after the other: customers, products, and one transaction file that holds
// the sales lines followed by the purchase lines. Each row goes to its file as it is read, unlike
// in sales(), so a run that stops can leave part of a file behind, and cleanup deals with that.
bool RetailObrixExport::rural() {
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::error_box("Enter Export Date From and Export Date Upto");
        return false;
    }
    RuralPeriod p = rural_period(folder, from.date_value(), upto.date_value());
    // The period's folders, files and archive are this station's until the
    // run ends.
    OutputClaim claim;
    // Taken before any folder is made and before cleanup exists, so a run that is refused here
    // returns without removing files that belong to the run holding the claim.
    if (!claim.take({p.archive})) return false;
    if (!make_rural_folders(p)) return false;
    // Should the run stop half-way (the server, a query), its files go with it.
    struct Cleanup {
        // A reference is enough, as p is declared earlier and so outlives cleanup. claim is
        // declared earlier too, and locals are destroyed in reverse order, so the files are
        // removed while the claim is still held.
        const RuralPeriod& p;
        bool armed = true;
        ~Cleanup() {
            if (armed) remove_rural_files(p);
        }
    } cleanup{p};
    connection.open();
    const std::string code = rt::alltrim(stockist);
    // Falls to false when one of the files fails and stays so; the later files are still written,
    // and finish_rural_files is told at the end.
    bool written = true;
    RuralWritten files;
    // The queries all go through here as statement text, type 1, with a time-out of 30.
    auto run = [&](const std::string& query, const rt::Array& params) {
        Value rs = connection.execute(query, params, 1, 30);
        // Set after each query and before its cells are read. The transaction lines test EntryDate
        // and ExpiryDate with is_date, and a value that fails the test leaves its field empty.
        ado::set_datetime_as_date(true);
        return rs;
    };
    // The blanked copies of a line's texts (see rr_text).
    std::string keep[6];
    {
        RuralFile f(p.customer_file, &files);
        // The header line comes before the query, so it does not depend on there being any
        // customers.
        f.line(customer_header());
        Value rs = run(ruralretail_detail::kCustomers, {});
        if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            rt::send(rs, names::ADORECORDSET::Msg::MOVEFIRST());
            RetailRow cells(rs);
            // This order need not follow the query's, since columns are found by name; it has to
            // match the list of names given to row.
            enum : size_t { kAlias, kCustomer, kAddress, kStation, kLocality, kPinCode, kPhone1, kPhone2 };
            RetailTexts row(cells,
                            {"Alias", "Customer", "Address", "Station", "Locality", "PinCode", "Phone1", "Phone2"});
            while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
                row.read();
                util::ui().status_text("Generate Data For Customer " + rt::string_or_text(row.value(kAlias)));
                const std::string_view station = rt::trim_view(row[kStation].text);
                // All the fields of a line are alive together until the call returns, so each
                // blanked text needs a slot of keep to itself; with a shared slot an earlier field
                // would show the later text. The text rr_number returns is a temporary that lasts
                // to the end of this statement.
                f.line({{code, 15},
                        {ruralretail_detail::rr_text(row[kAlias], keep[0]), 9},
                        {ruralretail_detail::rr_text(row[kCustomer], keep[1]), 30},
                        {ruralretail_detail::rr_text(row[kAddress], keep[2]), 30},
                        {"", 30},
                        {"", 30},
                        {station, 15},
                        {ruralretail_detail::rr_text(row[kLocality], keep[3]), 20},
                        {ruralretail_detail::rr_number(row.value(kPinCode)), 7},
                        {ruralretail_detail::rr_text(row[kPhone1], keep[4]), 20},
                        {ruralretail_detail::rr_text(row[kPhone2], keep[5]), 50},
                        {"R", 10},
                        {p.from_text, 10},
                        {p.to_text, 10}});
                rt::send(rs, names::ADORECORDSET::Msg::MOVENEXT());
            }
            f.finish();
            rt::send(rs, dbf::msg::CLOSE());
        }
        // The former result stands first, so a failure is carried on and never overwritten by a
        // later success.
        written = written && f.ok();
    }
    {
        RuralFile f(p.product_file, &files);
        f.line(product_header());
        Value rs = run(ruralretail_detail::kProducts, {});
        if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            rt::send(rs, names::ADORECORDSET::Msg::MOVEFIRST());
            RetailRow cells(rs);
            enum : size_t { kPAlias, kMAlias, kGroupName, kProduct, kStrength };
            RetailTexts row(cells, {"PAlias", "MAlias", "GroupName", "Product", "Strength"});
            while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
                row.read();
                util::ui().status_text("Generate Data For Product " + rt::string_or_text(row.value(kPAlias)));
                // The slots of keep are used again from 0: the customer line they served is long
                // written. Here too each field of the line has its own.
                f.line({{code, 15},
                        {ruralretail_detail::rr_text(row[kMAlias], keep[0]), 9},
                        {ruralretail_detail::rr_text(row[kGroupName], keep[1]), 30},
                        {ruralretail_detail::rr_text(row[kPAlias], keep[2]), 12},
                        {"", 16},
                        {ruralretail_detail::rr_text(row[kProduct], keep[3]), 12},
                        {ruralretail_detail::rr_text(row[kStrength], keep[4]), 10},
                        {p.from_text, 10},
                        {p.to_text, 10}});
                rt::send(rs, names::ADORECORDSET::Msg::MOVENEXT());
            }
            f.finish();
            rt::send(rs, dbf::msg::CLOSE());
        }
        written = written && f.ok();
    }
    {
        // One file and one header serve both passes of the loop below, so the file is finished
        // after the loop and not inside it.
        RuralFile f(p.transaction_file, &files);
        std::vector<Field> header = transaction_header();
        f.line(header);
        // The batch is the eighth field of the line, index 7 of the header. Taking its width from
        // there keeps the two in step when the header's width changes.
        const int batch_width = header[7].width;
        // The day texts fitted as a line holds them; the stockist, the type
        // and the period's days fitted once.
        const std::string code_text = rural_fitted(code, 15), from_text = rural_fitted(p.from_text, 10),
                          to_text = rural_fitted(p.to_text, 10);
        for (bool sales : {true, false}) {
            // The two days fill the query's marks in order, first day and then last.
            Value rs = run(ruralretail_detail::invoice_query(sales), rt::Array{from, upto});
            // Goes on to the next pass and does not leave the block, so a period without sales
            // still gets its purchase lines.
            if (rt::is_true(rt::access(rs, dbf::msg::EOF_()))) continue;
            rt::send(rs, names::ADORECORDSET::Msg::MOVEFIRST());
            RetailRow cells(rs);
            // A line's cells, read in one call a row.
            enum : size_t {
                kEntryNo,
                kEntryDate,
                kQty,
                kFreeQty,
                kDisc,
                kRate,
                kTax,
                kParty,
                kPAlias,
                kProduct,
                kStrength,
                kBatch,
                kExpiry
            };
            // The eighth name follows the query of this pass, so kParty reads the customer on a
            // sales line and the vendor on a purchase line.
            RetailTexts row(cells,
                            {"EntryNo", "EntryDate", "Qty", "FreeQty", "TradeDisc", "Rate", "TaxAmt",
                             sales ? "Customer" : "Vendor", "PAlias", "Product", "Strength", "Batch", "ExpiryDate"});
            // Each column's texts made once a record set: the lines carry the
            // same few numbers, days and entries over and over.
            using ruralretail_detail::rr_by_text;
            using ruralretail_detail::RrByText;
            // Held to kDocuments, the smaller cap, as an entry number is rarely met again once its
            // lines are past. The row loop uses both texts: the plain one for the status line, the
            // fitted one for the field.
            auto entry_number = rr_by_text(kEntryNo, ruralretail_detail::rr_number, 20, RrByText::kDocuments);
            auto entry_day = rr_by_text(
                kEntryDate,
                [](const Value& v) {
                    return v.is_date() ? rural_fitted(rt::dtoc(v.date_value(), "DD/MM/YYYY"), 10) : std::string();
                },
                10);
            // An expiry can be NULL, or a date of value 0, and both give an empty field. Otherwise
            // the first two characters of ddmmyyyy's text, the day, are dropped.
            auto expiry_day = rr_by_text(
                kExpiry,
                [](const Value& v) {
                    return v.is_date() && v.date_value() ? rural_fitted(ddmmyyyy(v.date_value()).substr(2), 8)
                                                         : std::string();
                },
                8);
            auto qty = rr_by_text(kQty, ruralretail_detail::rr_number, 15),
                 free_qty = rr_by_text(kFreeQty, ruralretail_detail::rr_number, 10),
                 disc = rr_by_text(kDisc, ruralretail_detail::rr_number, 10),
                 rate = rr_by_text(kRate, ruralretail_detail::rr_number, 10),
                 tax = rr_by_text(kTax, ruralretail_detail::rr_number, 10);
            // Both are declared inside the loop over sales and purchases, so a first purchase
            // entry with the number of the last sales entry is still told. told_any makes sure the
            // first entry is told even when its text is empty, which would equal the starting
            // value of told.
            std::string told;
            bool told_any = false;
            while (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
                row.read();
                // Holds until entry_number is called for the next row. The memos used further down
                // for the same line are other objects.
                const ruralretail_detail::RrMade& entry = entry_number(row);
                // Told once for each entry's run of lines.
                if (entry.text != told || !told_any) {
                    // Entries 7, 7, 8 update the window twice and not three times.
                    util::ui().status_text(std::string("Generate Data For ") + (sales ? "Sales " : "Purchase ") +
                                           entry.text);
                    told = entry.text;
                    told_any = true;
                }
                // The party's first nine characters, trimmed.
                const std::string_view party = rt::trim_view(row[kParty].text.substr(0, 9));
                // The texts rr_text gives have no outer blanks, separators or
                // line breaks: fitted as they stand.
                f.line({{code_text, 15, true},
                        {party, 9},
                        {ruralretail_detail::rr_text(row[kPAlias], keep[2]), 12, true},
                        {ruralretail_detail::rr_text(row[kProduct], keep[3]), 12, true},
                        {ruralretail_detail::rr_text(row[kStrength], keep[4]), 10, true},
                        {entry_day(row).fitted, 10, true},
                        {entry.fitted, 20, true},
                        {ruralretail_detail::rr_text(row[kBatch], keep[5]), batch_width, true},
                        {expiry_day(row).fitted, 8, true},
                        {qty(row).fitted, 15, true},
                        {free_qty(row).fitted, 10, true},
                        {disc(row).fitted, 10, true},
                        {rate(row).fitted, 10, true},
                        {tax(row).fitted, 10, true},
                        {sales ? "S" : "P", 10, true},
                        {from_text, 10, true},
                        {to_text, 10, true}});
                rt::send(rs, names::ADORECORDSET::Msg::MOVENEXT());
            }
            rt::send(rs, dbf::msg::CLOSE());
        }
        // Finished only now, when the lines of both passes are in; ok() is asked after it.
        f.finish();
        written = written && f.ok();
    }
    connection.close();
    // Disarmed once the three files have been gone through. From here finish_rural_files is given
    // the result and the list of written files, and a return no longer removes them through
    // cleanup.
    cleanup.armed = false;
    return finish_rural_files(p, written, &files);
}

}  // namespace transfer
