// The retail database's VRQ sales, purchase and MRP/PTR exports, and the
// statements run on its connection.
#include "transfer/retailfiles.h"

#include <string>
#include <unordered_set>
#include <utility>

#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/ado/ado.h"
#include "platform/ado/classes.names.h"
#include "platform/ado/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "transfer/fieldrows.h"
#include "transfer/monthpack.h"
#include "transfer/names.cls.h"
#include "transfer/retailrow.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqfiles.names.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/writefail.h"
#include "util/context.h"
#include "util/ui.h"

namespace transfer {

namespace {

using rt::Value;

// The rewrite function lives in a function-local static, built on first use and shared by every
// caller in the process. Until set_retail_dialect() fills it, it is empty and tests false, so
// retail_execute() sends its statements unchanged.
std::function<std::string(const std::string&)>& retail_dialect() {
    static std::function<std::string(const std::string&)> f;
    return f;
}

// A column of the record set; NIL when null.
Value retail_col(RetailRow& rs, const char* name) { return rs.col(name); }
// A null column reads as an empty text, so callers can cut, trim and join the result without
// testing for NIL first.
std::string retail_text(RetailRow& rs, const char* name) {
    Value v = retail_col(rs, name);
    return v.is_nil() ? std::string() : rt::string_or_text(v);
}
// The next two give a field a value of its own kind whatever the column held: a null or a
// non-number becomes 0, and a null or a non-date becomes the empty date. Neither returns NIL.
Value retail_number_of(const Value& v) { return v.is_number() ? v : Value(0); }
Value retail_date_of(const Value& v) { return v.is_date() ? v : Value::empty_date(); }

}  // namespace

// The new function replaces the one before it for all later statements, and passing an empty
// function turns rewriting off. No lock guards the exchange, so it must not run while another
// thread is executing a statement.
void set_retail_dialect(std::function<std::string(const std::string&)> rewrite) {
    retail_dialect() = std::move(rewrite);
}

// Builds a fresh ADO command for each call and returns what its Execute gives, for the exports a
// record set. The parameters are positional: the first array element fills the first ? of the
// statement, the second the next. The type is ADO's command type, where 1 is plain statement text,
// and the timeout is in seconds, so the exports' 1200 allows twenty minutes.
Value retail_execute(const Value& connection, const std::string& statement, const rt::Array& parameters, int type,
                     int timeout) {
    Value cmd(rt::create(names::platform_ado::cls::ADOCOMMAND()));
    rt::assign(cmd, names::ADOCOMMAND::Msg::COMMANDTIMEOUT(), Value(timeout));
    rt::assign(cmd, names::ADOCOMMAND::Msg::ACTIVECONNECTION(), connection);
    // Only statement text (type 1) passes through the dialect rewrite. Any other command type is
    // sent exactly as given.
    rt::assign(cmd, names::ADOCOMMAND::Msg::COMMANDTEXT(),
               Value(retail_dialect() && type == 1 ? retail_dialect()(statement) : statement));
    rt::assign(cmd, names::ADOCOMMAND::Msg::COMMANDTYPE(), Value(type));
    // Execute takes the records-affected argument first, so an empty value holds that place and
    // the parameters go second.
    return rt::send(cmd, names::ADOCOMMAND::Msg::EXECUTE(), {Value(), Value(parameters)});
}

// The first ? is the last day and the second is the first day, so callers must pass the later date
// first. Convert style 101 keeps only month, day and year, so an entry made at 18:30 on the last
// day still falls inside the range. The Inner Join drops an invoice without lines; the Left Joins
// keep a line whose customer, product, tax or lot is missing, with blanks, zeros or nulls in those
// columns. The column aliases are the names RetailSalesExport::run() reads by, so the two must
// change together.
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

// The flag changes only the header and detail tables; the column list is the same for both, which
// lets one loop read invoices and returns alike. The lines come by Left Join, so a document
// without lines still yields one row, with a null Alias that the reading loop must skip. The later
// date is again the first parameter.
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

// Reads purchase invoices only, with the rates taken from the lot that the line names. SaleRate,
// PurchaseRate, MRP and ExpiryDate have no isNull, so a line without a lot brings nulls there,
// which the reading side turns into 0 or the empty date. The later date is the first parameter.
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

// Reads one month of sales in a single pass and fills three files from it: a transaction row for
// each line, and a product and a customer row the first time each code turns up. The result is
// true only when all three files have taken their final names. Every early return after open() has
// to close the connection itself.
Value RetailSalesExport::run() {
    if (!vrq::stockist_code_serves(stockist)) return Value(false);
    // A date whose value is 0 is the empty date, so a month left blank is refused just like a
    // value that is no date.
    if (!month.is_date() || month.date_value() == 0) {
        util::error_box("Enter Transaction Month/Year");
        return Value(false);
    }
    // All the table classes are tested before the connection opens and before any file is made, so
    // a refusal here leaves nothing to undo.
    for (const rt::Symbol& cls :
         {names::transfer::cls::VRQSST(), names::transfer::cls::VRQSPD(), names::transfer::cls::VRQSCU()})
        if (!rt::is_class(cls)) {
            util::error_box(std::string("The VRQ sales files cannot be made: the table ") + cls.name() +
                            " is not part of this program");
            return Value(false);
        }
    ProgressSteps steps(7);
    steps.step(1, "Please Wait", "Connection Opening...");
    connection.open();
    // Only the year and month of the given day count: 17 February 2024 gives 1 February as first
    // and 29 February as last. The file name is built from first, so any day of the same month
    // leads to the same three names.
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
    // The three files are the run's alone: each row is made whole and added
    // in one write, the product and customer files' index tags built over
    // their rows at the end.
    auto trans = trans_out.open(true);
    auto prod = prod_out.open(true);
    auto cust = cust_out.open(true);
    if (!trans || !prod || !cust) {
        connection.close();
        util::error_box("Can not Create " + trans_out.folder() + "S" + base);
        return Value(false);
    }
    using SST = names::VRQSST::Fld;
    using SPD = names::VRQSPD::Fld;
    using SCU = names::VRQSCU::Fld;
    // Fields are looked up once here and the handles reused for each row, which keeps name lookups
    // out of the loop. The row objects work on the open tables, so they must not be written
    // through after the table references are dropped below.
    TableRows t_rows(*trans), p_rows(*prod), c_rows(*cust);
    const TableRows::Field t_stk = t_rows.field(SST::STK_CODE()), t_cust = t_rows.field(SST::CUST_CODE()),
                           t_prod = t_rows.field(SST::PROD_CODE()), t_date = t_rows.field(SST::TRAN_DATE()),
                           t_inv = t_rows.field(SST::INV_NUM()), t_batch = t_rows.field(SST::BATCH_NUM()),
                           t_exp = t_rows.field(SST::EXP_DATE()), t_qty = t_rows.field(SST::QTY()),
                           t_free = t_rows.field(SST::FREE_UNITS()), t_disc = t_rows.field(SST::DISCOUNTS()),
                           t_price = t_rows.field(SST::SALE_PRICE()), t_tax = t_rows.field(SST::SALE_TAX()),
                           t_type = t_rows.field(SST::TRAN_TYPE());
    const TableRows::Field p_stk = p_rows.field(SPD::STK_CODE()), p_comp = p_rows.field(SPD::COMP_CODE()),
                           p_cname = p_rows.field(SPD::COMP_NAME()), p_code = p_rows.field(SPD::PROD_CODE()),
                           p_name = p_rows.field(SPD::PROD_NAME()), p_pack = p_rows.field(SPD::PACK_NAME()),
                           p_price = p_rows.field(SPD::PRICE());
    const TableRows::Field c_stk = c_rows.field(SCU::STK_CODE()), c_code = c_rows.field(SCU::CUST_CODE()),
                           c_name = c_rows.field(SCU::CUST_NAME()), c_add = c_rows.field(SCU::CUST_ADD()),
                           c_city = c_rows.field(SCU::CITY()), c_zip = c_rows.field(SCU::ZIP()),
                           c_tel = c_rows.field(SCU::TEL());
    steps.step(3, "Please Wait", "Executing Query...");
    // The month's two days go to the server as parameters, the last first.
    Value rs = connection.execute(retail_sales_statement(), rt::Array{Value::date(last), Value::date(first)}, 1, 1200);
    // This has to come before any cell is read: the day and expiry converters accept only values
    // that are dates and turn everything else into the empty date.
    ado::set_datetime_as_date(true);
    long n_trans = 0, n_prod = 0, n_cust = 0;
    // A row that cannot be added (a full disk) leaves the files short: the
    // run then stops and fails.
    bool lost = false;
    long unfit = 0;  // rows whose discount did not fit its field
    // The codes the product and customer files hold, each once, with the
    // first row that named it.
    std::unordered_set<std::string> products, customers;
    const Value sold("SO"), no_price(0);
    // On a failed append the comma expression sets lost and yields false, so a caller can leave
    // its loop at once while the code after the loop still learns why it ended.
    auto append = [&lost](TableRows& t) { return t.append() || (lost = true, false); };
    // MoveFirst raises an error on an empty record set, so the end is tested first. With no rows
    // the whole block is skipped and each file gets only its closing row.
    if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        rt::send(rs, names::ADORECORDSET::Msg::MOVEFIRST());
        RetailRow cells(rs);
        // A line's cells read as texts in one call a row; what the line makes
        // of each column (a code padded, a day, a number) made once for each
        // text the column holds.
        enum : size_t { kProd, kCust, kDay, kExpiry, kEntry, kSeries, kBatch, kQty, kFree, kDisc, kRate, kTax };
        // The names must stand in the order of the enum above, because the enum values index this
        // list: kProd is 0 for ProdAlias and kTax is 11 for TaxRate. A name added to one and not
        // the other would hand the converters the wrong columns.
        RetailTexts row(cells, {"ProdAlias", "Customer", "EntryDate", "ExpiryDate", "EntryNo", "Series", "Batch", "Qty",
                                "FreeQty", "TradeDisc", "Rate", "TaxRate"});
        // The key is written as digits and filled with blanks on the right to 12 characters: 4821
        // becomes 4821 and eight blanks. A missing product gives twelve blanks, so all such lines
        // share one code.
        RetailByText<std::string> prod_code(kProd, [](const Value& pk) {
            return rt::padr(pk.is_number() ? std::to_string(pk.as_long()) : std::string(), 12);
        });
        // The customer key is cut to its first 7 digits and then filled to 7, so 52 becomes 52 and
        // five blanks. The cut comes before the duplicate test, so the customers set compares
        // codes as they are written.
        RetailByText<std::string> cust_code(kCust, [](const Value& ck) {
            return rt::padr(rt::left(ck.is_number() ? std::to_string(ck.as_long()) : std::string(), 7), 7);
        });
        RetailByText<Value> day(kDay, [](const Value& v) { return v.is_date() ? v : Value::empty_date(); });
        // Month first, then the year, without a separator: an expiry in March 2025 becomes 032025.
        // A null or empty date stays as six blanks.
        RetailByText<std::string> expiry_month(kExpiry, [](const Value& expiry) {
            std::string exp(6, ' ');
            if (expiry.is_date() && expiry.date_value()) {
                rt::Ymd e = rt::day_to_ymd(expiry.date_value());
                exp = rt::padl(std::to_string(e.month), 2, '0') + std::to_string(e.year);
            }
            return exp;
        });
        // The entry number is filled with zeros on the left to six digits, so 57 becomes 000057. A
        // null number counts as 0 and becomes 000000.
        RetailByText<std::string> entry_digits(
            kEntry,
            [](const Value& entry) {
                return rt::padl(std::to_string(entry.is_number() ? entry.as_long() : 0), 6, '0');
            },
            RetailByText<std::string>::kDocuments);
        // Only the first character of the series is kept. Series comes by a Left Join without
        // isNull, so it can be null; the letter is then empty and the invoice number is the digits
        // alone.
        RetailByText<std::string> series_letter(
            kSeries, [](const Value& v) { return rt::left(v.is_nil() ? std::string() : rt::string_or_text(v), 1); });
        RetailByText<Value> qty(kQty, retail_number_of), free(kFree, retail_number_of),
            disc_of(kDisc, retail_number_of), rate(kRate, retail_number_of), tax(kTax, retail_number_of);
        std::string invoice;
        steps.step(4, "Please Wait", "Appending Records...");
        while (!lost && !rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            row.read();
            const std::string& pd = prod_code(row);
            const std::string& cu = cust_code(row);
            t_rows.text(t_stk, stockist);
            t_rows.text(t_cust, cu);
            t_rows.text(t_prod, pd);
            t_rows.set(t_date, day(row));
            // Series A1 with entry 57 makes A000057. The string is declared outside the loop so
            // that its storage is reused from row to row.
            invoice.assign(series_letter(row));
            invoice += entry_digits(row);
            t_rows.text(t_inv, invoice);
            // The batch is a text column: its text is its value's.
            t_rows.text(t_batch, row[kBatch].text);
            t_rows.text(t_exp, expiry_month(row));
            t_rows.set(t_qty, qty(row));
            if (free_qty) t_rows.set(t_free, free(row));
            // With discount off this stays NIL and is not looked at again; both the field write
            // and the fit test below depend on the same flag.
            const Value disc = discount ? disc_of(row) : Value();
            // A discount its field cannot hold is left out (its field spec
            // refuses it and says so).
            if (discount) t_rows.set(t_disc, disc);
            t_rows.set(t_price, rate(row));
            t_rows.set(t_tax, tax(row));
            t_rows.set(t_type, sold);
            if (!append(t_rows)) break;
            ++n_trans;
            // The row just added is read back and compared with the discount rounded to a whole
            // number, half away from zero. A discount of 12.5 must read back as 13; any other
            // stored number counts the row as unfit. The row itself stays in the file and the
            // total is reported at the end.
            if (discount &&
                dbf::Table::number_of(t_rows.stored(t_disc)) != rt::round_half_away(disc.number_value(), 0))
                ++unfit;
            // insert() reports true only for a code not yet in the set, so the first line naming a
            // product supplies its name, pack and company. These cells are read straight from the
            // record set, which still stands on this row because MoveNext comes last.
            if (products.insert(pd).second) {
                p_rows.text(p_stk, stockist);
                p_rows.text(p_comp, retail_text(cells, "MktAlias"));
                p_rows.text(p_cname, retail_text(cells, "GroupName"));
                p_rows.text(p_code, pd);
                p_rows.text(p_name, retail_text(cells, "ProdName"));
                p_rows.text(p_pack, retail_text(cells, "Strength"));
                p_rows.set(p_price, no_price);
                if (!append(p_rows)) break;
                ++n_prod;
            }
            // Works as for products, keyed on the seven-character code. The address flag governs
            // both the address and the telephone; city and postal code are written either way.
            if (customers.insert(cu).second) {
                c_rows.text(c_stk, stockist);
                c_rows.text(c_code, cu);
                c_rows.text(c_name, retail_text(cells, "CustName"));
                if (address) c_rows.text(c_add, retail_text(cells, "Address"));
                c_rows.text(c_city, retail_text(cells, "Station"));
                // The statement replaces a null PinCode by a single blank, and the trim turns that
                // into an empty text.
                c_rows.text(c_zip, rt::alltrim(retail_text(cells, "PinCode")));
                if (address) c_rows.text(c_tel, retail_text(cells, "Phone1"));
                if (!append(c_rows)) break;
                ++n_cust;
            }
            rt::send(rs, names::ADORECORDSET::Msg::MOVENEXT());
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    steps.step(5, "Please Wait", "Appending Extra Records...");
    struct Count {
        TableRows* rows;
        const TableRows::Field& field;
        long counted;
    } counts[] = {{&t_rows, t_cust, n_trans}, {&p_rows, p_code, n_prod}, {&c_rows, c_code, n_cust}};
    const TableRows::Field* stk[] = {&t_stk, &p_stk, &c_stk};
    // Each file ends with a closing row that carries CLOSING_STOCKIST and the number of rows
    // including itself: after 249 rows the code field gets 250, filled with blanks on the left to
    // 10 characters. The transaction file holds the number in its customer code field, the other
    // two in their own code fields. finish() must follow the last append, and a failure in one
    // file stops the work on the rest.
    for (size_t i = 0; i < 3 && !lost; ++i) {
        const Count& c = counts[i];
        c.rows->text(*stk[i], CLOSING_STOCKIST);
        c.rows->text(c.field, rt::padl(std::to_string(c.counted + 1), 10));
        if (!append(*c.rows) || !c.rows->finish()) lost = true;
    }
    // The tables are let go before the finished files are checked and renamed below, so this must
    // stay ahead of written() and finish_together().
    trans = prod = cust = nullptr;
    vrq::SalesRequest month_asked;
    month_asked.month_day = first;
    month_asked.every_group = true;  // the retail database has no group list
    const std::string nothing = vrq::no_sales_text(month_asked);
    vrq::PeriodFiles files(trans_out.folder(), {{"S" + base, names::VRQSST::Fld::STK_CODE()},
                                                {"P" + base, names::VRQSPD::Fld::STK_CODE()},
                                                {"C" + base, names::VRQSCU::Fld::STK_CODE()}});
    // The three files whole before any takes its name; a month without
    // sales replaces the month's files on disk that hold rows only when the
    // user says so.
    const bool done = !lost && trans_out.written() && prod_out.written() && cust_out.written() &&
                      files.may_replace(n_trans, nothing) &&
                      OutputTable::finish_together({&trans_out, &prod_out, &cust_out});
    // The refusal may come without a file name; the message then names the transaction file.
    if (lost) {
        const OutputTable::Refusal r = trans_out.refused_write();
        util::error_box(with_reason("Can not Write " + (r.file.empty() ? trans_out.folder() + "S" + base : r.file) +
                                        ". The files were not written.",
                                    r.reason));
    }
    steps.step(6, "Please Wait", "Closing Connection...");
    connection.close();
    steps.step(7, "Please Wait", "Conncetion Closed");
    steps.close();
    if (done) files.tell(n_trans, nothing);
    if (done && unfit) vrq::report_unfit_discounts("Information", unfit);
    return Value(done);
}

// Fills one transaction file and one product file from two passes, first purchase invoices and
// then returns to suppliers. The counters and the set of product codes live outside the passes, so
// a product already met on an invoice is not written again for a return. The result is true only
// when both files have taken their names.
Value RetailPurchaseExport::run() {
    if (!vrq::stockist_code_serves(stockist)) return Value(false);
    if (!from.is_date() || from.date_value() == 0 || !upto.is_date() || upto.date_value() == 0) {
        util::error_box("Enter Date From and Date Upto");
        return Value(false);
    }
    for (const rt::Symbol& cls : {names::transfer::cls::VRQPST(), names::transfer::cls::VRQPPD()})
        if (!rt::is_class(cls)) {
            util::error_box(std::string("The VRQ purchase files cannot be made: the table ") + cls.name() +
                            " is not part of this program");
            return Value(false);
        }
    ProgressSteps steps(5);
    steps.step(1, "Please Wait", "Creating Files...");
    connection.open();
    // The file names depend on the last day of the period only; the first day has no part in them.
    const std::string base = vrq_name(stockist, upto.date_value());
    OutputTable trans_out(names::transfer::cls::VRQPST(), "T" + base, folder, false);
    OutputTable master_out(names::transfer::cls::VRQPPD(), "D" + base, folder, true);
    if (!trans_out.create() || !master_out.create()) {
        connection.close();
        return Value(false);
    }
    steps.step(2, "Please Wait", "Adding Data in Transaction and Master File...");
    // Both files are the run's alone: each row is made whole and added in
    // one write, the product file's index tag built over its rows at the end.
    auto trans = trans_out.open(true);
    auto master = master_out.open(true);
    if (!trans || !master) {
        connection.close();
        util::error_box("Can not Create " + trans_out.folder() + "T" + base);
        return Value(false);
    }
    using PST = names::VRQPST::Fld;
    using PPD = names::VRQPPD::Fld;
    TableRows t_rows(*trans), m_rows(*master);
    // The stockist and product columns of the transaction table are looked up by the product
    // table's field names. This relies on both tables calling these two columns the same, so
    // renaming one means changing this line.
    const TableRows::Field t_stk = t_rows.field(PPD::STKCODE()), t_prod = t_rows.field(PPD::PRODCD()),
                           t_date = t_rows.field(PST::TRANDATE()), t_bill = t_rows.field(PST::BILLNO()),
                           t_batch = t_rows.field(PST::BATCHNO()), t_type = t_rows.field(PST::TRANTYPE()),
                           t_units = t_rows.field(PST::UNITS()), t_price = t_rows.field(PST::PRICE());
    const TableRows::Field m_stk = m_rows.field(PPD::STKCODE()), m_source = m_rows.field(PPD::SOURCECD()),
                           m_prod = m_rows.field(PPD::PRODCD()), m_desc = m_rows.field(PPD::PRODDESC());
    // The width of product codes comes from the program's settings. A setting that is not a number
    // falls back to 12, the same as the default.
    Value width = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PDCDWIDTH(), Value(12));
    const long pd_width = width.is_number() ? width.as_long() : 12;
    long n_trans = 0, n_master = 0;
    // A row that cannot be added (a full disk) leaves the files short: the
    // run then stops and fails.
    bool lost = false;
    auto append = [&lost](TableRows& t) { return t.append() || (lost = true, false); };
    // The product codes the product file holds, as its field holds them.
    std::unordered_set<std::string> products;
    for (bool returns : {false, true}) {
        if (lost) break;
        // Date Upto goes first because the statement's first ? is the upper bound. Swapping the
        // two would match nothing unless both dates are equal.
        Value rs = connection.execute(retail_purchase_statement(returns), rt::Array{upto, from}, 1, 1200);
        ado::set_datetime_as_date(true);
        steps.step(returns ? 4 : 3, "Please Wait",
                   returns ? "Appending Data from Return To Supplier..." : "Appending Data from Purchase Invoice...");
        // An empty result ends only this pass: a period without invoices still goes on to its
        // returns.
        if (rt::is_true(rt::access(rs, dbf::msg::EOF_()))) continue;
        rt::send(rs, names::ADORECORDSET::Msg::MOVEFIRST());
        RetailRow cells(rs);
        const Value type(returns ? "R" : "P");
        // A line's cells read as texts in one call a row; what the line makes
        // of each column made once for each text the column holds.
        enum : size_t { kAlias, kDay, kBill, kBatch, kQty, kRate };
        RetailTexts row(cells, {"Alias", "EntryDate", "GrNo", "Batch", "Qty", "Rate"});
        // The product's code as its field holds it; none for a document
        // without lines.
        struct Code {
            bool any = false;
            std::string pd;
        };
        // With a width of 12, product 731 becomes 731 and nine blanks, with any set to true. A
        // null alias gives any as false, which keeps a document without lines apart from a real
        // product code.
        RetailByText<Code> code(kAlias, [pd_width](const Value& alias) {
            return alias.is_number() ? Code{true, rt::padr(std::to_string(alias.as_long()), pd_width)} : Code{};
        });
        RetailByText<Value> day(kDay, retail_date_of), qty(kQty, retail_number_of), rate(kRate, retail_number_of);
        RetailByText<std::string> bill(
            kBill, [](const Value& v) { return v.is_nil() ? std::string() : rt::string_or_text(v); },
            RetailByText<std::string>::kDocuments);
        // MoveNext sits in the loop's step so that the continue for a document without lines still
        // moves on; inside the body it would be skipped and the loop would never end. A break
        // after a failed append leaves without moving.
        for (; !lost && !rt::is_true(rt::access(rs, dbf::msg::EOF_()));
             rt::send(rs, names::ADORECORDSET::Msg::MOVENEXT())) {
            row.read();
            const Code& product = code(row);
            // A document without lines brings no product: nothing to write.
            if (!product.any) continue;
            const std::string& pd = product.pd;
            t_rows.text(t_stk, stockist);
            t_rows.text(t_prod, pd);
            t_rows.set(t_date, day(row));
            t_rows.text(t_bill, bill(row));
            // The batch is a text column: its text is its value's.
            t_rows.text(t_batch, row[kBatch].text);
            t_rows.set(t_type, type);
            t_rows.set(t_units, qty(row));
            t_rows.set(t_price, rate(row));
            if (!append(t_rows)) break;
            // The count row counts the rows the table holds.
            ++n_trans;
            // The set is keyed on the code as the transaction field holds it and not on pd, so two
            // codes that the field stores alike bring one product row. The explicit string gives
            // the set its own copy of the text.
            if (products.insert(std::string(t_rows.stored(t_prod))).second) {
                m_rows.text(m_stk, stockist);
                m_rows.text(m_source, retail_text(cells, "VendName"));
                m_rows.text(m_prod, pd);
                // The product name is cut to 30 characters before the strength is added, so a long
                // name cannot push the strength out of its place.
                m_rows.text(m_desc, rt::left(retail_text(cells, "ProdName"), 30) + " " + retail_text(cells, "Strength"));
                if (!append(m_rows)) break;
                ++n_master;
            }
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    // Both files close with a row holding CLOSING_STOCKIST and the row count plus one: 40 rows
    // give 41, filled with blanks on the left to 12 characters. The transaction count covers
    // invoices and returns together. Comparing the pointer picks the field handles that belong to
    // the table in hand.
    for (auto [rows, count] : {std::pair{&t_rows, n_trans}, std::pair{&m_rows, n_master}}) {
        if (lost) break;
        rows->text(rows == &t_rows ? t_stk : m_stk, CLOSING_STOCKIST);
        rows->text(rows == &t_rows ? t_prod : m_prod, rt::padl(std::to_string(count + 1), 12));
        if (!append(*rows) || !rows->finish()) lost = true;
    }
    // Both references are dropped before the files are checked and take their names.
    trans = nullptr;
    master = nullptr;
    const std::string nothing = vrq::no_purchases_text({stockist, from.date_value(), upto.date_value()});
    vrq::PeriodFiles files(trans_out.folder(),
                           {{"T" + base, names::VRQPST::Fld::STKCODE()}, {"D" + base, names::VRQPPD::Fld::STKCODE()}});
    // Both files whole before either takes its name; a period without
    // purchases replaces the files on disk that hold rows only when the
    // user says so.
    const bool done = !lost && master_out.written() && trans_out.written() && files.may_replace(n_trans, nothing) &&
                      OutputTable::finish_together({&master_out, &trans_out});
    connection.close();
    if (done) steps.step(5, "Purchase Export Transaction Detail", n_trans ? "Completed !" : nothing.c_str());
    steps.close();
    if (lost) {
        const OutputTable::Refusal r = trans_out.refused_write();
        util::error_box(with_reason("Can not Write " + (r.file.empty() ? trans_out.folder() + "T" + base : r.file) +
                                        ". The files were not written.",
                                    r.reason));
    }
    if (done) files.tell(n_trans, nothing);
    return Value(done);
}

// Writes one price row for each purchase line the statement returns, without removing repeats and
// without a closing row. The single flag appended carries any write failure through to the end,
// where it decides both the result and the error message.
Value RetailMrpPtrExport::run() {
    if (!vrq::stockist_code_serves(stockist)) return Value(false);
    ProgressSteps steps;
    steps.step(1, "Please Wait", "Creating Files...");
    connection.open();
    // The dates are tested after the connection is opened, so this refusal must close the
    // connection and the progress steps before it shows its message.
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
    // The file is the run's alone: each row is made whole and added in one
    // write.
    rt::Ref<DBFSERVER> table = out.open(true);
    if (!table) {
        connection.close();
        util::error_box("Can not Create " + out.folder() + name);
        return Value(false);
    }
    using M = names::VRQPRICE::Fld;
    TableRows m_rows(*table);
    const TableRows::Field m_stk = m_rows.field(M::STK_CODE()), m_inv = m_rows.field(M::INV_NO()),
                           m_date = m_rows.field(M::INV_DATE()), m_code = m_rows.field(M::PROD_CODE()),
                           m_name = m_rows.field(M::PROD_NAME()), m_pack = m_rows.field(M::PACK_SIZE()),
                           m_cname = m_rows.field(M::COMP_NAME()), m_comp = m_rows.field(M::COMP_CODE()),
                           m_batch = m_rows.field(M::BATCHNUM()), m_exp = m_rows.field(M::EXPDATE()),
                           m_pts = m_rows.field(M::PTS()), m_ptr = m_rows.field(M::PTRS()), m_mrp = m_rows.field(M::MRP()),
                           m_mrp_vat = m_rows.field(M::MRP_INCVAT()), m_ptr_vat = m_rows.field(M::PTR_INCVAT()),
                           m_vat = m_rows.field(M::VAT_VALUE());
    // The dates go to the server as parameters, Date Upto first.
    Value rs = connection.execute(retail_mrp_ptr_statement(), rt::Array{upto, from}, 1, 1200);
    ado::set_datetime_as_date(true);
    steps.step(3, "Please Wait", "Appending Data from Purchase Invoice...");
    Value width = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PDCDWIDTH(), Value(12));
    const long pd_width = width.is_number() ? width.as_long() : 12;
    bool appended = true;  // a row that cannot be added (a full disk) ends the run
    long rows = 0;
    const Value yes("Y"), no("N");
    if (!rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
        rt::send(rs, names::ADORECORDSET::Msg::MOVEFIRST());
        RetailRow cells(rs);
        // A line's cells read as texts in one call a row; what the line makes
        // of each column made once for each text the column holds.
        enum : size_t {
            kAlias,
            kTax,
            kBill,
            kBillDay,
            kName,
            kPack,
            kGroup,
            kComp,
            kBatch,
            kExpiry,
            kPts,
            kPtr,
            kMrp,
            kExtra
        };
        // As in the sales export, the order must follow the enum. Note the rates: kPts at 10 reads
        // PurchaseRate and kPtr at 11 reads SaleRate.
        RetailTexts row(cells, {"Alias", "TaxRate", "GrNo", "GrDate", "ProdName", "Strength", "GroupName", "MktAlias",
                                "Batch", "ExpiryDate", "PurchaseRate", "SaleRate", "MRP", "LTExtra"});
        // A numeric key is written as digits; anything else is taken as trimmed text. Both are
        // filled with blanks to the set width.
        RetailByText<std::string> code(kAlias, [pd_width](const Value& alias) {
            return rt::padr(
                alias.is_number() ? std::to_string(alias.as_long()) : rt::alltrim(rt::string_or_empty(alias)),
                pd_width);
        });
        auto text_of = [](const Value& v) { return Value(rt::string_or_empty(v)); };
        RetailByText<Value> tax_rate(kTax, retail_number_of), bill(kBill, text_of, RetailByText<Value>::kDocuments),
            bill_day(kBillDay, retail_date_of), prod_name(kName, text_of), pack(kPack, text_of), group(kGroup, text_of),
            comp(kComp, text_of), batch(kBatch, text_of), expiry(kExpiry, retail_date_of), pts(kPts, retail_number_of),
            ptr(kPtr, retail_number_of), mrp(kMrp, retail_number_of), extra(kExtra, retail_number_of);
        while (appended && !rt::is_true(rt::access(rs, dbf::msg::EOF_()))) {
            row.read();
            const double tax = tax_rate(row).number_value();
            m_rows.text(m_stk, stockist);
            m_rows.set(m_inv, bill(row));
            m_rows.set(m_date, bill_day(row));
            m_rows.text(m_code, code(row));
            m_rows.set(m_name, prod_name(row));
            m_rows.set(m_pack, pack(row));
            m_rows.set(m_cname, group(row));
            m_rows.set(m_comp, comp(row));
            m_rows.set(m_batch, batch(row));
            m_rows.set(m_exp, expiry(row));
            m_rows.set(m_pts, pts(row));
            m_rows.set(m_ptr, ptr(row));
            m_rows.set(m_mrp, mrp(row));
            // The two marks run opposite ways: MRP_INCVAT is Y when LTExtra is above 0, while
            // PTR_INCVAT is N when the tax rate is above 0. A line with tax 12 and no extra gets
            // N, N and 12; one with neither gets N, Y and 0.
            m_rows.set(m_mrp_vat, extra(row).number_value() > 0 ? yes : no);
            m_rows.set(m_ptr_vat, tax > 0 ? no : yes);
            m_rows.set(m_vat, Value(tax));
            // A failed append is not counted and ends the loop at its next test, after one more
            // MoveNext.
            appended = m_rows.append();
            if (appended) ++rows;
            rt::send(rs, names::ADORECORDSET::Msg::MOVENEXT());
        }
        rt::send(rs, dbf::msg::CLOSE());
    }
    // finish() runs only when every row went in, and its own failure counts as a lost row would.
    if (appended && !m_rows.finish()) appended = false;
    table = nullptr;
    const std::string nothing = vrq::no_purchase_lines_text(from.date_value(), upto.date_value());
    vrq::PeriodFiles files(out.folder(), {{name}});
    // A period without purchases replaces the price file on disk that holds
    // rows only when the user says so.
    const bool done = appended && out.written() && files.may_replace(rows, nothing) && out.finish();
    connection.close();
    if (done) steps.step(5, "Purchase Export Transaction Detail", rows ? "Completed !" : nothing.c_str());
    steps.close();
    // Shown for rows that could not be written. A user who declines the replacement gets false as
    // the result without this message.
    if (!appended)
        util::error_box(with_reason("Can not Write " + out.folder() + name + ". " + name + " was not written.",
                                    out.refused_write().reason));
    if (done) files.tell(rows, nothing);
    return Value(done);
}

}  // namespace transfer
