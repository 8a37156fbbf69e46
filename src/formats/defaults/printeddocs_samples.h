// The documents printed end to end beside the sales invoice, as their
// tests print them: each document's runs (how its print publishes its
// values and tables and which blocks it prints), the tables it opens, the
// sample documents of the kit's company and the pages worked out by hand
// for them. The DOS text tests and the PDF tests print the same documents
// and compare with the same pages.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "formats/defaults/names.var.h"
#include "formats/defaults/printeddocs_testkit.h"
#include "formats/names.var.h"
#include "reports/names.value.h"
#include "util/words.h"

namespace printeddocs_samples {

// The variables the runs declare: their own and the stored formats'.
namespace var = names::formats_defaults::var;
namespace format_var = names::formats::var;
namespace attribute = names::reports::value;

using namespace docprint_kit;
using namespace printeddocs_kit;
using rt::Value;

// One line of a note: its type letter, the product (blank for money
// lines) and what the print shows of it.
struct NoteLine {
    // These fields are filled by designated initializers in note_lines(), and C++20 wants those in
    // declaration order, so moving a field here breaks the samples at compile time. The quantities
    // and prices are ready-made text that the run publishes as it stands; nothing is worked out
    // from them.
    std::string type, product{}, pack{}, qty{}, batch{};
    // Left nil when a line has no expiry; note_run then stores the blank date Value::date(0) in
    // CDEXPIRY, so the column holds a date for money lines as well.
    Value expiry{};
    std::string mrp{}, price{}, amount{};
    // The two rates of a line of type P, stored in CDPRICE and CDLESSBY. In the sample they are 54
    // and 51.5, printed as old and current rate, and their difference 2.50 is what the line gives
    // as its price.
    double cd_price = 0, less_by = 0;  // price-difference lines
    std::string account{}, remarks{};  // money lines
    // Goes to the CDAMOUNT field of the row, while the text in amount is published as VAMT. Goods
    // lines leave this at 0 and money lines leave amount empty, so a line fills one of the two.
    double money = 0;
};

// The note run: the header, the goods received with their total, the
// note's footer and its foot note.
inline DocumentRun note_run(std::vector<NoteLine> lines, std::map<std::string, Value> values) {
    // The lambda holds its own copies of the lines and values, so the run can be called after the
    // caller's vector and map are gone, and more than once with the same result.
    return [lines, values](KNDOCPRINT& p, const Document&, rt::dyn::PrivateFrame& frame) {
        auto dtl = tablestest::make_server("CRDRDTL", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        // The map's keys are in mixed case, such as "mCHSEQNO", and are upper-cased to form the
        // symbol, here MCHSEQNO. Two keys that differ in case alone would therefore land on the
        // same variable.
        for (const auto& [name, v] : values) frame.declare(rt::Symbol(rt::upper(name)), v);
        // The variables that change from line to line are declared once, without a value, and the
        // loop below assigns them with set before each ItemLines block.
        for (const rt::Symbol& name : {var::MCDTYPE(), var::MPACK(), var::MQTY(), var::MQTYFONT(), var::MRP(),
                                       var::MPRICE(), var::VAMT(), var::MEXPIRY()})
            frame.declare(name);
        // The product code, batch, expiry, account and remarks of a line are not published as
        // variables. They reach the page through the current rows of these two tables, so the
        // blocks depend on DTBL and PRODTBL being declared before the first of them prints.
        frame.declare(format_var::DTBL(), Value(dtl));
        frame.declare(var::PRODTBL(), Value(product));
        p.block("lines");
        p.block("RecdHdr");
        for (const NoteLine& l : lines) {
            // The row is added just before its line prints, so the detail table stands on the line
            // in hand when ItemLines runs. Adding all rows ahead of the loop would leave it on the
            // last one unless it were also moved, as slip_run does with go_top and skip.
            tablestest::add(*dtl, {{"CDTYPE", Value(l.type)},
                                   {"CDPDCODE", Value(l.product)},
                                   {"CDBHNO", Value(l.batch)},
                                   {"CDEXPIRY", l.expiry.is_nil() ? Value::date(0) : l.expiry},
                                   {"CDPRICE", Value(l.cd_price)},
                                   {"CDLESSBY", Value(l.less_by)},
                                   {"CDPOSTAC", Value(l.account)},
                                   {"CDREMARKS", Value(l.remarks)},
                                   {"CDAMOUNT", Value(l.money)}});
            // Money lines have a blank product, so there is nothing to look up and the product
            // table is left alone. For the others the lookup supplies the name: P1 gives the
            // PARACET 500 TAB of the expected page.
            if (!l.product.empty()) InvoiceTables::find(*product, "PDCODE", l.product);
            set(var::MCDTYPE(), Value(l.type));
            set(var::MPACK(), Value(l.pack));
            set(var::MQTY(), Value(l.qty));
            set(var::MQTYFONT(), rt::dyn::get(l.type == "E" ? attribute::_COMPRESS() : attribute::_NORMAL()));
            set(var::MRP(), Value(l.mrp));
            set(var::MPRICE(), Value(l.price));
            set(var::VAMT(), Value(l.amount));
            set(var::MEXPIRY(), Value(""));
            // By now the row, the product and the variables all belong to this line. A line of
            // type E has its quantity in the compressed attribute, which is why more blanks stand
            // before its 5 on the expected page than before the quantities of its neighbours.
            // MEXPIRY is published empty; the 06/25 on the page comes from CDEXPIRY.
            p.block("ItemLines");
        }
        // The footers take their figures from the values map, not from the lines just printed, so
        // a changed line needs its totals changed in the map too.
        p.block("RecdFooter");
        p.block("CnFooter");
        p.block("CnFootNote");
        // Closed after the last block, since the frame's variables still refer to both tables
        // while the footers print.
        dtl->CLOSE();
        product->CLOSE();
    };
}

// One line of each kind: goods returned (R), expired goods (E), a price difference (P) and a money
// credit (C). The goods come to 10 x 15.00 = 150, 5 x 33.60 = 168 and 12 x 2.50 = 30, together the
// 348.00 that note_values() gives as the total. The amounts are fixed text, so a new quantity
// means a new amount, new totals and new pages.
inline std::vector<NoteLine> note_lines() {
    return {{.type = "R",
             .product = "P1",
             .pack = "10x10",
             .qty = "10",
             .batch = "B2301",
             .expiry = tablestest::date(2025, 6, 30),
             .mrp = "18.50",
             .price = "15.00",
             .amount = "150.00"},
            {.type = "E",
             .product = "VITB",
             .pack = "1x10",
             .qty = "5",
             .batch = "VB 12",
             .expiry = tablestest::date(2024, 3, 31),
             .mrp = "42.00",
             .price = "33.60",
             .amount = "168.00"},
            {.type = "P",
             .product = "CGH 12",
             .pack = "100ML",
             .qty = "12",
             .batch = "CS901",
             .expiry = tablestest::date(2026, 1, 31),
             .mrp = "65.00",
             .price = "2.50",
             .amount = "30.00",
             .cd_price = 54,
             .less_by = 51.5},
            {.type = "C", .account = "RD01", .remarks = "Rate diff. bill 118", .money = 64.5}};
}

// The totals agree with note_lines() by hand, not by calculation: goods 348.00, VAT at 5% of that
// 17.40 and the money line's 64.50 make the net 429.90, and CnTotItems is the count of the four
// lines. return_to_supplier_values() starts from this map, so a change here reaches both note
// pages.
inline std::map<std::string, Value> note_values() {
    return {{"mCHSEQNO", Value(7)},
            {"mCHSSR", Value("R")},
            {"mCHDATE", tablestest::date(2024, 5, 14)},
            {"mCHREFNO", Value("SI/118")},
            {"mCHREFDATE", tablestest::date(2024, 5, 2)},
            {"mCHREPLDATE", Value::date(0)},
            {"mCHNETAMT", Value(429.9)},
            {"mGrNo", Value("")},
            {"mGRDATE", Value::date(0)},
            {"mTransPort", Value("By hand")},
            {"mPartyname", Value("SHAH  MEDICAL STORES")},
            {"mPartySTNO", Value("")},
            {"mPartyDLNO", Value("NSK/20B/77")},
            {"mPartyAdd1", Value("Shop 4, Station Road")},
            {"mPartyAdd2", Value("Nashik Road")},
            {"mPartyStation", Value("Nashik")},
            {"mPOPhone", Value("2561234")},
            {"mPRPhone", Value("")},
            {"mPMobile", Value("98220 12345")},
            {"CnTotItems", Value(4)},
            {"totrecdadj", Value(0)},
            {"totrecdamt", Value(348.0)},
            {"mAdjDesc", Value("")},
            {"tbaseamt", Value(348.0)},
            {"tfrqtyamt", Value(0)},
            {"PrintOthAdj", Value(true)},
            {"mOthAdjDesc", Value("Rate difference")},
            {"tabtamt", Value(0)},
            {"tlessamt", Value(0)},
            {"tdiscamt", Value(0)},
            {"mothadj", Value(64.5)},
            {"totcdrtax", Value(0)},
            {"PrintTax", Value(true)},
            {"mTaxString", Value("VAT 5.00% on 348.00")},
            {"tottaxamt", Value(17.4)},
            {"totscamt", Value(0)},
            {"totadscamt", Value(0)},
            {"crdramt", Value(0)}};
}

// One receipt: its row of the receipt table and what the print adds.
struct Receipt {
    // The series and the number are printed as one, padded with zeros: R and 42 come out as
    // R-00042. Samples that leave the series out get "R".
    std::string series = "R";
    int number = 0;
    std::string customer;
    double received = 0, rebate = 0, interest = 0;
    // Whether the cheque number is empty decides if the receipt counts as one by cheque:
    // receipt_run publishes BANK as true when there is a number. The bank's name alone has no
    // effect on that.
    std::string cheque{}, bank{};
    // The blank date stands for a receipt without a cheque, so RD1CHQDT holds a date value either
    // way. The receipt's own date just below has no such default and has to be given.
    Value cheque_date = Value::date(0);
    Value date;
    std::string bills{};
};

// The receipt run: the layout line, then the receipt's one block, the
// amount received in words.
inline DocumentRun receipt_run(Receipt r) {
    // Captures the receipt by value, so a temporary such as the result of receipt_by_cheque() can
    // be passed in and the run still has its data when it is called later.
    return [r](KNDOCPRINT& p, const Document&, rt::dyn::PrivateFrame& frame) {
        auto rd1 = tablestest::make_server("RCDTL1", Value(true));
        auto customer = tablestest::make_server("CUSTOMER", Value(true));
        tablestest::add(*rd1, {{"RD1SR", Value(r.series)},
                               {"RD1RCPTNO", Value(r.number)},
                               {"RD1CUCODE", Value(r.customer)},
                               {"RD1AMTRECD", Value(r.received)},
                               {"RD1REBATE", Value(r.rebate)},
                               {"RD1INTR", Value(r.interest)},
                               {"RD1CHQNO", Value(r.cheque)},
                               {"RD1CHQDT", r.cheque_date},
                               {"RD1BANK", Value(r.bank)}});
        // The name and address on the receipt are not in the Receipt struct; they come from the
        // customer row found here, so the code must be one the customer table holds.
        InvoiceTables::find(*customer, "CUCODE", r.customer);
        // LINES and PAGELENGTH go in empty because the FirstLine block fills them, as the checks
        // below rely on. The words are made from the amount received alone: 12540.5 is spelled
        // out, while the rebate of 125 and the interest of 60.25 stay out of it. BANK is a true or
        // false flag here, not the bank's name.
        publish(frame, {{var::LINES(), Value()},
                        {var::PAGELENGTH(), Value()},
                        {var::RD1TBL(), Value(rd1)},
                        {var::CUSTTBL(), Value(customer)},
                        {var::MDATE(), r.date},
                        {var::MAMTWORDS(), Value(AMTW(Value(r.received)))},
                        {var::BANK(), Value(!r.cheque.empty())},
                        {var::MBILLNOS(), Value(r.bills)}});
        // Has to come first: it sets the layout that the two checks read and that the Lines block
        // is printed with.
        p.block("FirstLine");
        // Checks that the line count worked out by FirstLine agrees with the size the print object
        // reports for the Lines block. If a line were added to the block but not to the count,
        // this would fail even before the page is compared.
        EXPECT_EQ(rt::dyn::get(var::LINES()).as_long(), static_cast<int64_t>(p.size_of("Lines")));
        // A receipt is 36 lines long, the height of the page that kReceiptByCheque is worked out
        // for.
        EXPECT_EQ(rt::dyn::get(var::PAGELENGTH()).as_long(), 36);
        p.block("Lines");
        rd1->CLOSE();
        customer->CLOSE();
    };
}

// The cheque run: the cheque's date, payee and amount (the document's
// values MPAYEE and MCHQAMOUNT), the amount in words.
inline void cheque_run(KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
    // Unlike the other runs this is a plain function with nothing captured: the payee and amount
    // come from the document, so one run prints each leaf with its own values. The at() calls
    // throw std::out_of_range if a document lacks MCHQAMOUNT or MPAYEE.
    const Value amount = d.values.at("MCHQAMOUNT");
    // With its second argument true, AMTW puts the word Rupees after the whole amount: 4500 gives
    // "Four Thousand Five Hundred Rupees Only". The receipt run calls it without that argument,
    // and its form words already have Rupees in front.
    publish(frame, {{var::LINES(), Value()},
                    {var::MCHQDATE(), d.date},
                    {var::MPAYEE(), d.values.at("MPAYEE")},
                    {var::MAMTINWORDS(), Value(AMTW(amount, Value(true)))},
                    {var::MCHQAMOUNT(), amount}});
    // Fills LINES, published empty above, before it is compared with the size of the Lines block.
    p.block("FirstLine");
    EXPECT_EQ(rt::dyn::get(var::LINES()).as_long(), static_cast<int64_t>(p.size_of("Lines")));
    p.block("Lines");
}

// The sample fills these by position and they are all strings, so swapping two fields here, or two
// values there, still compiles and shows up as a wrong column on the page.
struct SlipLine {
    std::string product, batch, qty, pack, mrp;
};
// Mind the two similar names: remark is published as MREMARK and appears in the Remark column
// ("Damaged"), while remarks is stored in CDREMARKS and prints after the account's name on a money
// line ("Rate difference").
struct ReturnLine {
    std::string type, product{}, pack{}, batch{}, remark{}, account{}, remarks{};
    // Numbers here, where SlipLine has text: the page shows them formatted by the print, 5 as 5.00
    // and 33.6 as 33.60.
    double qty = 0, rate = 0, amount = 0;
};

// The packing slip's run: the header, an item line for each product, the
// sales-return slip, the footer of the last page.
inline DocumentRun slip_run(std::vector<SlipLine> lines, std::vector<ReturnLine> returns) {
    return [lines, returns](KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
        auto header = tablestest::make_server("PKHDR", Value(true));
        auto packing = tablestest::make_server("PACKING", Value(true));
        auto customer = tablestest::make_server("CUSTOMER", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        auto notes = tablestest::make_server("CRDRDTL", Value(true));
        // The slip's number is the one field of the header row that gets a value; the date comes
        // with the packing rows and the customer from its own table.
        tablestest::add(*header, {{"PHSEQNO", Value(d.no)}});
        // All packing rows are written before printing starts, each with the document's date, so
        // the header blocks can already read a row of the slip.
        for (const SlipLine& l : lines)
            tablestest::add(*packing, {{"PKDATE", d.date}, {"PKPDCODE", Value(l.product)}, {"PKBHNO", Value(l.batch)}});
        // Back to the first row after the adds. The item loop moves one row down per line from
        // here, and without this step its batch and product would not match the line being
        // printed.
        packing->go_top();
        InvoiceTables::find(*customer, "CUCODE", d.customer);
        // FINISHED starts false and NEWSTART true, the state of a first page still being filled.
        // The item variables are published without a value and are set line by line further down.
        publish(frame, {{var::PHTBL(), Value(header)},
                        {var::PACKTBL(), Value(packing)},
                        {var::CUSTTBL(), Value(customer)},
                        {var::PRODTBL(), Value(product)},
                        {var::CDTBL(), Value(notes)},
                        {var::PRINTDUPLICATE(), Value(false)},
                        {var::FINISHED(), Value(false)},
                        {var::NEWSTART(), Value(true)},
                        {var::MQTY(), Value()},
                        {var::MQTYFONT(), Value()},
                        {var::MPACK(), Value()},
                        {var::MRP(), Value()},
                        {var::MRATE(), Value()},
                        {var::MREMARK(), Value()}});
        // The run gives these names no value of its own. They are declared in its frame so that
        // they exist before FirstLine and the later blocks use them.
        for (const rt::Symbol& layout : {var::LINES(), var::PKFOOTER(), var::PKDETAIL(), var::PKRTN(), var::PRINTED()})
            frame.declare(layout);
        p.block("FirstLine");
        p.block("lines");
        for (const SlipLine& l : lines) {
            // The product's name comes from this row; the quantity, pack and price come from the
            // slip line itself.
            InvoiceTables::find(*product, "PDCODE", l.product);
            set(var::MQTY(), Value(l.qty));
            set(var::MQTYFONT(), rt::dyn::get(attribute::_NORMAL()));
            set(var::MPACK(), Value(l.pack));
            set(var::MRP(), Value(l.mrp));
            p.block("PKDetail");
            // Follows the block, not the other way round: PKDetail reads the batch from the
            // current packing row, and the step keeps the table level with the loop over lines.
            packing->skip(1);
        }
        // With no returns the section's heading is left out as well, and the slip goes straight
        // from its items to the footer.
        if (!returns.empty()) p.block("PKRtnHeader");
        for (const ReturnLine& r : returns) {
            // Each return becomes the current row before its detail block prints. For the money
            // credit the product is blank and the account is DS01, whose name, Discount Allowed,
            // comes from the row that slip_tables() writes.
            tablestest::add(*notes, {{"CDTYPE", Value(r.type)},
                                     {"CDPDCODE", Value(r.product)},
                                     {"CDBHNO", Value(r.batch)},
                                     {"CDQTY", Value(r.qty)},
                                     {"CDAMOUNT", Value(r.amount)},
                                     {"CDPOSTAC", Value(r.account)},
                                     {"CDREMARKS", Value(r.remarks)}});
            // Skipped for a money credit, which has no product; the table then stays on the
            // product looked up last.
            if (!r.product.empty()) InvoiceTables::find(*product, "PDCODE", r.product);
            set(var::MPACK(), Value(r.pack));
            set(var::MRATE(), Value(r.rate));
            set(var::MREMARK(), Value(r.remark));
            p.block("PKRtnDetail");
        }
        set(var::FINISHED(), Value(true));
        // FINISHED has just been set to true, so the footer prints as that of the last page.
        // Printing it before that assignment would give the footer of a page with more to come.
        p.block("PKFooter");
        // The list holds the addresses of the five handles, so the loop closes the tables through
        // the originals without copying a handle. It works because all of them have the same type;
        // it stands last because the footer may still read the rows.
        for (auto* t : {&header, &packing, &customer, &product, &notes}) (*t)->CLOSE();
    };
}

// An item of a purchase. The quantity and expiry are ready-made text, such as "200+20" and
// "06/25", while the rates and the amount are numbers that the print formats.
struct PurchaseLine {
    std::string product, batch, pack, qty;
    double rate = 0, disc = 0, sales_rate = 0, amount = 0;
    // Units to a box. The run stores rate and sales_rate multiplied by it, so both are given per
    // unit: a rate of 12.4 with a box of 10 would be stored as 124 beside a box size of 10. The
    // samples leave it at 1, where stored and given rate are the same. It must not be 0, or the
    // rates are lost.
    int box = 1;
    std::string expiry;
};

// The purchase run: the header, an item line for each product (the
// summary columns), the totals.
inline DocumentRun purchase_run(std::vector<PurchaseLine> lines, std::map<std::string, Value> header,
                                std::map<std::string, Value> values) {
    // Three captured copies with different ends: header becomes the row of PIHDR, values become
    // variables of the frame, and lines drive the item loop.
    return [lines, header, values](KNDOCPRINT& p, const Document&, rt::dyn::PrivateFrame& frame) {
        auto hdr = tablestest::make_server("PIHDR", Value(true));
        auto stock = tablestest::make_server("STOCK", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        auto batch = tablestest::make_server("BATCH", Value(true));
        tablestest::Row row;
        // The row is built from the names held by the captured map, which outlives it, so the
        // c_str() pointers stay valid until the row has been added.
        for (const auto& [field, v] : header) row.emplace_back(field.c_str(), v);
        tablestest::add(*hdr, row);
        // Stock and batch each get a single blank row that the loop overwrites for every item. The
        // tables stay on that row throughout, so no lookup or move is needed before a block reads
        // it.
        tablestest::add(*stock, {{"STBHNO", Value("")}});
        tablestest::add(*batch, {{"BHBHNO", Value("")}});
        publish(frame, values);
        publish(frame, {{var::HDRTBL(), Value(hdr)},
                        {var::STOCKTBL(), Value(stock)},
                        {var::PRODTBL(), Value(product)},
                        {var::BATCHTBL(), Value(batch)},
                        {var::MQTY1(), Value()},
                        {var::MQTY2(), Value()},
                        {var::MQTY(), Value()},
                        {var::MQTYFONT(), Value()},
                        {var::MPACK(), Value()},
                        {var::MAMT(), Value()},
                        {var::MDT(), Value()}});
        // Declared without a value, as the run itself never assigns them; they are there for the
        // blocks that start with FirstLine.
        for (const rt::Symbol& layout :
             {var::PIHEADER(), var::DTLLINE(), var::PIRETURN(), var::PIRETDTL(), var::CRLINE(), var::PIFOOTER()})
            frame.declare(layout);
        p.block("FirstLine");
        p.block("PiHeader");
        for (const PurchaseLine& l : lines) {
            InvoiceTables::find(*product, "PDCODE", l.product);
            // Overwrites the one stock row with this item's figures, and the batch row after it,
            // before DtlLine prints. All the fields that vary have to be written each time, since
            // anything left out would still hold the previous item's value.
            tablestest::edit(*stock, {{"STPDCODE", Value(l.product)},
                                      {"STBHNO", Value(l.batch)},
                                      {"STRATE", Value(l.rate * l.box)},
                                      {"STBOXSIZE", Value(l.box)},
                                      {"STDISCOUNT", Value(l.disc)}});
            // The sales rate lives in the batch table, the purchase rate in the stock table, and
            // both carry the box size next to the price for a box.
            tablestest::edit(*batch, {{"BHSPRICE", Value(l.sales_rate * l.box)}, {"BHBOXSIZE", Value(l.box)}});
            set(var::MQTY(), Value(l.qty));
            set(var::MQTYFONT(), rt::dyn::get(attribute::_NORMAL()));
            set(var::MPACK(), Value(l.pack));
            set(var::MAMT(), Value(l.amount));
            set(var::MDT(), Value(l.expiry));
            p.block("DtlLine");
        }
        // The totals come from the values map: the run does not add up the items, so totamt and
        // totmQty must agree with the lines by hand.
        p.block("PiFooter");
        for (auto* t : {&hdr, &stock, &product, &batch}) (*t)->CLOSE();
    };
}

// The supplier's bill as the header table holds it. The blank PIPACKNO and the blank date with it
// test the empty case, which prints as "  /  /". The net amount 5012.00 is repeated as mnetamt in
// purchase_values(), and the page shows it both at the top and beside the totals, so the two
// belong together.
inline std::map<std::string, Value> purchase_header() {
    return {{"PISEQNO", Value(88)},
            {"PIDATE", tablestest::date(2024, 5, 16)},
            {"PIINVNO", Value("CS/2231")},
            {"PIINVDATE", tablestest::date(2024, 5, 13)},
            {"PINETAMT", Value(5012.0)},
            {"PIORDNO", Value("OF/41")},
            {"PIORDDT", tablestest::date(2024, 5, 2)},
            {"PIGRNO", Value("77120")},
            {"PIGRDATE", tablestest::date(2024, 5, 14)},
            {"PIFREIGHT", Value(150.0)},
            {"PIOTHADJ", Value(-12.5)},
            {"PIPACKNO", Value("")},
            {"PIPACKDATE", Value::date(0)},
            {"PIPMNAME", Value("CREDIT")},
            {"PIDUEDATE", tablestest::date(2024, 6, 15)}};
}

// An ordered item. The amount is given, not calculated, because the quantity is not part of the
// struct. Cases of 0 print as blanks, as on the second and third line of kOrderForm.
struct OrderLine {
    std::string product, pack;
    int cases = 0;
    double rate = 0, amount = 0;
};

// The tables an order is read from, each under its alias, and the fields
// of its header and lines: the order form to a supplier or the sales order
// of a customer. Both carry the document's name in the header.
struct OrderSource {
    // Names the tables and fields as data, so that one order_run can fill either pair of tables.
    // An alias is kept as the function that returns the name, not as the symbol, and order_run
    // calls it when it publishes the table.
    const char* header;
    rt::NameConstant header_alias;
    const char* lines;
    rt::NameConstant lines_alias;
    // Fields of the header row. Apart from the two aliases each member of the struct is a const
    // char*, so an initializer in the wrong place compiles and writes its value into the wrong
    // field.
    const char *docname, *seqno, *date, *addr1, *addr2, *refno, *refdate;
    const char *product, *cases, *rate;
    // Stored in the header's document-name field, from where it is printed as the heading of the
    // page.
    const char* title;
};
// The order form to a supplier, and the source order_run uses when the caller names none. The
// values are given by position and follow the members of OrderSource one for one.
inline constexpr OrderSource kOrderFormSource{"FRFMHDR",   &var::FHTBL, "FRFMDTL", &var::FDTBL, "FHDOCNAME",
                                              "FHSEQNO",   "FHDATE",    "FHADDR1", "FHADDR2",   "FHREFNO",
                                              "FHREFDATE", "FDPDCODE",  "FDCASES", "FDRATE",    "PURCHASE ORDER"};
// The customer's sales order. Passing this source changes the tables, aliases, field names and
// heading, while the blocks printed and their order stay the same.
inline constexpr OrderSource kSalesOrderSource{"POHDR",    &var::POHTBL, "PORDER",  &var::PORDERTBL, "DOCNAME",
                                               "ORDSEQNO", "ORDDATE",    "ADDR1",   "ADDR2",         "REFNO",
                                               "REFDATE",  "POPDCODE",   "POCASES", "PORATE",        "SALES ORDER"};

// The order run: the header, the column captions, a line for each product,
// the footer and the footer instructions, four lines of them.
inline DocumentRun order_run(std::vector<OrderLine> lines, std::string instructions,
                             std::map<std::string, Value> values, OrderSource from = kOrderFormSource) {
    // The copy of the source holds pointers to string literals, which last as long as the program,
    // so the run can be kept safely beyond the call that made it.
    return [lines, instructions, values, from](KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
        auto hdr = tablestest::make_server(from.header, Value(true));
        auto dtl = tablestest::make_server(from.lines, Value(true));
        auto account = tablestest::make_server("ACCOUNT", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        // The header's address: the document's ADDR1 and ADDR2 when it
        // gives them, else the supplier's.
        auto given = [&d](const char* name, const char* otherwise) {
            // An entry that is present wins even if it is empty; the fallback is for a missing
            // key. sales_order() gives both lines of the address, order_form() gives neither and
            // gets Plot 7, Bhosari MIDC and Pune.
            auto it = d.values.find(name);
            return it != d.values.end() ? it->second : Value(otherwise);
        };
        // The reference number and date are the document's order_no and order_date, not those of
        // the order itself, which are no and date.
        tablestest::add(*hdr, {{from.docname, Value(from.title)},
                               {from.seqno, Value(d.no)},
                               {from.date, d.date},
                               {from.addr1, given("ADDR1", "Plot 7, Bhosari MIDC")},
                               {from.addr2, given("ADDR2", "Pune")},
                               {from.refno, Value(d.order_no)},
                               {from.refdate, d.order_date}});
        // The document's customer field holds the account code of whoever is addressed, here the
        // supplier CHEM01 as well as the customer SHAH. The name after "M/s" comes from the
        // account row found by it, which order_tables() or sales_order_tables() writes.
        InvoiceTables::find(*account, "ACISNO", d.customer);
        publish(frame, values);
        // MAMT does double duty: it carries each item's amount during the loop and the sum of them
        // for the footer. SNO and CURLINE start at 0 and are counted up from 1 by the loops below.
        publish(frame, {{from.header_alias(), Value(hdr)},
                        {from.lines_alias(), Value(dtl)},
                        {var::ACCOUNTTBL(), Value(account)},
                        {var::PRODTBL(), Value(product)},
                        {var::HINSTR(), Value("")},
                        {var::HLINES(), Value(0)},
                        {var::FINSTR(), Value(instructions)},
                        {var::CURLINE(), Value(0)},
                        {var::SNO(), Value(0)},
                        {var::MPACK(), Value()},
                        {var::MAMT(), Value()}});
        for (const rt::Symbol& layout :
             {var::FFHEADER(), var::HEADERLINE(), var::SUBHEADER(), var::PAGEFOOTER(), var::PAGEHEADER(),
              var::FFFOOTER(), var::FOOTERLINE(), var::DETAILLINE(), var::SORTEDITEMS()})
            frame.declare(layout);
        p.block("FirstLine");
        p.block("ffHeader");
        p.block("SubHeader");
        // Summed from the items, unlike the net amount, which is given as tamt. For order_lines()
        // this makes 2480 + 2424 + 1008 = 5912, and the 150 of freight in order_values() takes it
        // to the 6062 given there.
        double total = 0;
        int sno = 0;
        for (const OrderLine& l : lines) {
            // Adds the line as the current row, with the field names taken from the source, before
            // DetailLine reads its product, cases and rate. The serial number, pack and amount are
            // variables instead.
            tablestest::add(
                *dtl, {{from.product, Value(l.product)}, {from.cases, Value(l.cases)}, {from.rate, Value(l.rate)}});
            InvoiceTables::find(*product, "PDCODE", l.product);
            set(var::SNO(), Value(++sno));
            set(var::MPACK(), Value(l.pack));
            set(var::MAMT(), Value(l.amount));
            p.block("DetailLine");
            total += l.amount;
        }
        set(var::MAMT(), Value(total));
        // MAMT has just been changed from the last item's amount to the total; without that the
        // footer would show 1008.00 in place of 5912.00 for the sample order.
        p.block("ffFooter");
        // The block is run for four lines whatever the length of the instructions, with CURLINE
        // telling it which one is due. Short text leaves blank lines, so the word Partner stands
        // on the fourth line in both sample pages.
        for (int line = 1; line <= 4; ++line) {
            set(var::CURLINE(), Value(line));
            p.block("FooterLine");
        }
        for (auto* t : {&hdr, &dtl, &account, &product}) (*t)->CLOSE();
    };
}

// ---- The tables each document opens -----------------------------------------

// The note's tables: the account of its money line, the party addresses,
// the note's lines.
inline void note_tables() {
    // The code RD01 is the account of the money line in note_lines(). note_run does not publish
    // the account's name, so the "Rate Difference A/c" on the page depends on this row.
    auto accounts = tablestest::make_server("ACCOUNT", Value(2));
    tablestest::add(*accounts, {{"ACISNO", Value("RD01")}, {"ACNAME", Value("Rate Difference A/c")}});
    accounts->CLOSE();
    // Created without rows. The party's address on the note comes from the published values
    // mPartyAdd1 and mPartyAdd2.
    tablestest::make_server("ACADDRES", Value(2))->CLOSE();
    tablestest::make_server("CRDRDTL", Value(2))->CLOSE();
}
// No row is added, as receipt_run writes its own. The customer table that the run also opens is
// not set up here.
inline void receipt_tables() { tablestest::make_server("RCDTL1", Value(2))->CLOSE(); }
// The slip's tables and the account of the return's money credit.
inline void slip_tables() {
    for (const char* t : {"PKHDR", "PACKING", "CRDRDTL", "ACCOUNT", "ACADDRES"})
        tablestest::make_server(t, Value(2))->CLOSE();
    auto accounts = tablestest::make_server("ACCOUNT", Value(2));
    // DS01 is the account of the money credit in slip_returns(); the two must stay the same for
    // the name Discount Allowed to appear on the slip.
    tablestest::add(*accounts, {{"ACISNO", Value("DS01")}, {"ACNAME", Value("Discount Allowed")}});
    accounts->CLOSE();
}
inline void purchase_tables() {
    // The rows of both tables are written by purchase_run. It opens STOCK and PRODUCT too, which
    // are not set up here.
    for (const char* t : {"PIHDR", "BATCH"}) tablestest::make_server(t, Value(2))->CLOSE();
}
// The order's tables and its supplier's account.
inline void order_tables() {
    for (const char* t : {"FRFMHDR", "FRFMDTL", "ACADDRES"}) tablestest::make_server(t, Value(2))->CLOSE();
    auto accounts = tablestest::make_server("ACCOUNT", Value(2));
    // Must match the customer field of order_form(), by which order_run looks up the supplier's
    // name.
    tablestest::add(*accounts, {{"ACISNO", Value("CHEM01")}, {"ACNAME", Value("CHEMIST SUPPLY CO.")}});
    accounts->CLOSE();
}
// The sales order's tables and its customer's account, with the order
// form's tables.
inline void sales_order_tables() {
    auto accounts = tablestest::make_server("ACCOUNT", Value(2));
    // The code is that of sales_order(). The two spaces in the name are part of the data and
    // appear on the page as they are.
    tablestest::add(*accounts, {{"ACISNO", Value("SHAH")}, {"ACNAME", Value("SHAH  MEDICAL STORES")}});
    accounts->CLOSE();
    for (const char* t : {"POHDR", "PORDER"}) tablestest::make_server(t, Value(2))->CLOSE();
}

// ---- The sample documents and their pages -----------------------------------

// A credit note on plain stationery (format "SR", expiry shown), note_run
// over note_lines() and note_values(), 96 columns by 48 lines.
inline constexpr const char* kPlainCreditNote = R"~(
           SHREE GANESH DISTRIBUTORS
                              12, Main Road, Canada Corner, Nashik
LST No. : 27/1234/V                           Credit/Debit & Replacement Note             Phone:(O)2571234,(R)2579876
CST No. : 27/1234/C                           ===============================             D.L.No.:  20B-NSK-101
┌─────────────────────────────────────────────────────────┬────────────────────────────────────┐
│M/s SHAH  MEDICAL STORES           D.L.No.NSK/20B/77     │Cr/Dr Note No: GD7                  │
│    Shop 4, Station Road Nashik Road Nashik              │DATE   :May 14,2024                 │
│    (O) : 2561234,(Res) : ,Mob : 98220 12345             │GR.No :                             │
│    By hand                                              │GR.Date:                            │
│    Ref.No.: SI/118 RefDate:May  2,2024                  │                                    │
├─────────────────────────────────────────────────────────┴────────────────────────────────────┤
│Particulars                 Qty. Batch No. Expiry   Scheme     Rate    Amount                 │
└──────────────────────────────────────────────────────────────────────────────────────────────┘
DETAILS OF GOODS RECEIVED
R:PARACET 500 TAB 10x10        10 B2301      06/25     18.50   15.00    150.00
E:VIT B  COMPLEX  1x10                5 VB 12      03/24     42.00   33.60    168.00
P:COUGH SYRUP 100 100ML        12 CS901      01/26     65.00    2.50     30.00
                                          Old Rate :   54.00   Current Rate :   51.50
Rate Difference A/c:Rate diff. bill 118                                              64.50 (Cr.)
                                                                                      ----------
Total Received Items   4 Total Value of Goods Recd.                                      348.00
                                                                                      ----------
                                                                                     -----------
                                                                       Total             348.00
Rate difference                                                        Other Adj.         64.50
VAT 5.00% on 348.00                                                    Tax+SC Amount      17.40
Total Items   4                                Credit Note Total                         429.90
────────────────────────────────────────────────────────────────────────────────────────────────
            B:Breakage E:Expiry P:PriceDiff. R:SaleRtn M:Repl.Issue C:Credit D:Debit
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~";

// A receipt by cheque against two bills, with a rebate and interest
// (format "RC"), 80 columns by 36 lines.
inline Receipt receipt_by_cheque() {
    // The series is left out and so is "R". The cheque number makes this a receipt by cheque, and
    // the cheque's date differs from the receipt's, so a mix-up of the two would show on the page.
    return Receipt{.number = 42,
                   .customer = "SHAH",
                   .received = 12540.5,
                   .rebate = 125,
                   .interest = 60.25,
                   .cheque = "004512",
                   .bank = "Bank of India",
                   .cheque_date = tablestest::date(2024, 5, 12),
                   .date = tablestest::date(2024, 5, 14),
                   .bills = "A-101, A-118"};
}
// The rebate and the interest are shown beside the sum but do not change it: Rs. 12540.50 is the
// amount received. The receipt's date prints with a four-digit year and the cheque's with two,
// 14/05/2024 against 12/05/24.
inline constexpr const char* kReceiptByCheque = R"~(
       SHREE GANESH DISTRIBUTORS
                12, Main Road, Canada Corner, Nashik, Ph.2571234
                                    Receipt
                                 ==============

No. : R-00042                                          Dated : 14/05/2024

              Received with thanks from M/s SHAH  MEDICAL STORES

Shop 4, Station Road,Nashik Road,Nashik

the sum of Rupees  Twelve Thousand Five Hundred Forty and Paise Fifty Only

by Cheque  against Bill No. A-101, A-118

Cheque Detail :

Cheque No. 004512     Dated : 12/05/24 Bank : Bank of India

 Rebate       125.00                                        Interest       60.25
────────────────────                                      ──────────────────────
 Rs.     12540.50                                  For SHREE GANESH DISTRIBUTORS
────────────────────

────────────────────────────────────────────────────────────────────────────────)~";

// Two cheque leaves of one run (format "CH"), cheque_run, 80 columns by 14
// lines: short words, and long words compressed.
inline std::vector<Document> cheque_leaves() {
    // Only the fields that cheque_run reads are filled: the date, the payee and the amount. The
    // second amount has lakhs and paise, so it covers the parts of the wording that 4500 leaves
    // out.
    return {Document{.date = tablestest::date(2024, 6, 1),
                     .values = {{"MPAYEE", Value("SUN PHARMA DISTRIBUTORS")}, {"MCHQAMOUNT", Value(4500)}}},
            Document{.date = tablestest::date(2024, 6, 3),
                     .values = {{"MPAYEE", Value("CIPLA LTD")}, {"MCHQAMOUNT", Value(1234567.89)}}}};
}
inline constexpr const char* kFirstChequeLeaf = R"~(
                                                                      01/06/2024
      SUN PHARMA DISTRIBUTORS

      Four Thousand Five Hundred Rupees Only
                                                                        4500.00

                                ===============
                                 Ac/Payee Only
                                ===============)~";
// The amount in words is 91 characters long, more than the 80 columns of the page. It is printed
// compressed, so in plain text this line runs past the width the others keep to.
inline constexpr const char* kSecondChequeLeaf = R"~(
                                                                      03/06/2024
      CIPLA LTD

      Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven Rupees and Paise Eighty Nine Only
                                                                     1234567.89

                                ===============
                                 Ac/Payee Only
                                ===============)~";

// A packing slip of three products (format "PK", batch caption "Batch")
// with a sales return of a product and a money credit, 96 columns by 40
// lines.
inline Document packing_slip() {
    // The number goes into the header table and the customer code selects the row with the name
    // and address; the items and returns are passed to slip_run separately.
    return Document{.no = 315, .date = tablestest::date(2024, 5, 14), .customer = "SHAH"};
}
inline std::vector<SlipLine> slip_lines() {
    // In the order product, batch, quantity, pack, price. The third item has no batch and leaves
    // its column blank. The "10+1" is text and prints as it is, without being added up.
    return {{"P1", "B2301", "10+1", "10x10", "18.50"},
            {"CGH 12", "CS901", "24", "100ML", "65.00"},
            {"A", "", "6", "170ML", "92.00"}};
}
inline std::vector<ReturnLine> slip_returns() {
    // The first return is 5 x 33.60 = 168.00. The second has no product, which makes slip_run skip
    // the lookup, and its account must be one that slip_tables() writes.
    return {{.type = "R",
             .product = "VITB",
             .pack = "1x10",
             .batch = "VB 12",
             .remark = "Damaged",
             .qty = 5,
             .rate = 33.6,
             .amount = 168},
            {.type = "C", .account = "DS01", .remarks = "Rate difference", .amount = 42.5}};
}
// Compared as it stands, so uneven lines have to stay uneven: the phone 2579876 ends as 257987
// here and the box around No.:315 is narrower than the one below it. The parenthesis after Partner
// belongs to the raw string's delimiter, not to the page.
inline constexpr const char* kPackingSlip = R"~(
LST No: 27/1234/V    SHREE GANESH DISTRIBUTORS   Ph.:(O)  2571234,(R) 257987
CST No: 27/1234/C  12, Main Road, Canada Corner, Nashik                         D.L.No.20B-NSK-10
                                          PACKING SLIP
┌────────────────────────────────────────────────────────────────────────────┬─────────────────┐
│M/s SHAH  MEDICAL STORES                            D.L.No. NSK/20B/77      │ No.:315   │
│    Shop 4, Station Road                            LST:                    │ Date : 14/05/24 │
│    Nashik Road Nashik                                                      │                 │
└────────────────────────────────────────────────────────────────────────────┴─────────────────┘
QTY.+F/R  PACKING    CODE    PARTICULARS                                    BATCH           MRP
────────────────────────────────────────────────────────────────────────────────────────────────
10+1     10x10      P1      PARACET 500 TAB                                B2301         18.50
24       100ML      CGH 12  COUGH SYRUP 100ML                              CS901         65.00
6        170ML      A       ANTACID GEL                                                  92.00
Sales Return Slip Detail
Name                      Pack.      Qty. Batch         Rate Remark           Amount
VIT B  COMPLEX CAP        1x10       5.00 VB 12        33.60 Damaged          168.00
C:Discount Allowed:Rate difference                                             42.50
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                  For SHREE GANESH DISTRIBUTORS


                                                                                         Partner)~";

// A purchase of two products, one with free goods and a discount, with the
// summary columns (format "PI" of "Purchase", expiry shown, batch caption
// "Batch"): purchase_run over these lines, purchase_header() and these
// values, 96 columns by 30 lines.
inline std::vector<PurchaseLine> purchase_lines() {
    // The free goods are not charged: 200 x 12.40 = 2480.00, less 2% gives 2430.40. The second
    // item leaves out the discount and so has 0, printed as 0.00, and comes to 48 x 50.50 =
    // 2424.00.
    return {{.product = "P1",
             .batch = "B2301",
             .pack = "10x10",
             .qty = "200+20",
             .rate = 12.4,
             .disc = 2,
             .sales_rate = 14.8,
             .amount = 2430.4,
             .expiry = "06/25"},
            {.product = "CGH 12",
             .batch = "CS901",
             .pack = "100ML",
             .qty = "48",
             .rate = 50.5,
             .sales_rate = 58,
             .amount = 2424,
             .expiry = "01/26"}};
}
inline std::map<std::string, Value> purchase_values() {
    // The totals follow from purchase_lines(): 200 and 48 make 248 with the 20 free ones kept
    // apart as "248+20", and 2430.40 + 2424.00 = 4854.40. Nothing checks them against the lines
    // except the page itself.
    return {{"SR", Value("P")},
            {"Detailed", Value(false)},
            {"mEXFlag", Value("N")},
            {"mTDFlag", Value("R")},
            {"mTPFlag", Value(false)},
            {"msupplier", Value("CHEMIST SUPPLY CO.")},
            {"mSupStation", Value("Pune")},
            {"totmQty", Value("248+20")},
            {"totamt", Value(4854.4)},
            {"mnetamt", Value(5012.0)}};
}
// In the totals row the net amount given as a value, 5012.00, stands before the sum of the items,
// 4854.40. The blank challan date prints as bare slashes.
inline constexpr const char* kPurchaseInvoice = R"~(
LST No: 27/1234/V    SHREE GANESH DISTRIBUTORS    Ph.:O:2571234,R:2579876
CST No.:27/1234/C             12, Main Road, Canada Corner, Nashik             DL No.:20B-NSK-101
                               P U R C H A S E     I N V O I C E
────────────────────────────────────────────────────────────────────────────────────────────────
Supplier : CHEMIST SUPPLY CO.                          Entry No. :    88      DATE  : 16/05/2024
           Pune                                        Bill  No. : CS/2231    DATE  : 13/05/2024
Bill Amt.:    5012.00                                  Order No. : OF/41      DATE  : 02/05/2024
                                                       GR No:      77120      DATE  : 14/05/2024
Freight  :     150.00                                  ChallanNo :            DATE  :   /  /
Oth.Adj. :     -12.50                                  METHOD    : CREDIT     Due Dt: 15/06/2024
────────────────────────────────────────────────────────────────────────────────────────────────
PARTICULARS          PACKING Batch     QTY.+F/R  EXP.     RATE DISC%            S.RATE    AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
PARACET 500 TAB      10x10   B2301      200+20   06/25   12.40 2.00   14.80   2430.40
COUGH SYRUP 100ML    100ML   CS901        48     01/26   50.50 0.00   58.00   2424.00
────────────────────────────────────────────────────────────────────────────────────────────────
 T O T A L                                        248+20       Net Amt :      5012.00    4854.40
────────────────────────────────────────────────────────────────────────────────────────────────)~";

// An order of three products, one with cases, with an add line of freight
// (format "OF"): order_run over these lines, instructions and values, 96
// columns by 40 lines.
inline Document order_form() {
    // The customer field holds the supplier's account code. With no address among its values the
    // order gets the fallback address in order_run, so the page depends on those two literals as
    // well.
    return Document{.no = 41,
                    .date = tablestest::date(2024, 5, 2),
                    .customer = "CHEM01",
                    .order_no = "Q-118",
                    .order_date = tablestest::date(2024, 4, 29)};
}
inline std::vector<OrderLine> order_lines() {
    // In the order product, pack, cases, rate, amount. The first amount is 200 x 12.4 = 2480, a
    // quantity that appears nowhere else in the sample.
    return {{"P1", "10x10", 2, 12.4, 2480}, {"CGH 12", "100ML", 0, 50.5, 2424}, {"VITB", "1x10", 0, 33.6, 1008}};
}
// One string without line breaks; the print wraps it between words, after "will not be" on the
// expected page. Different text may wrap elsewhere and use more of the four footer lines.
inline constexpr const char* kOrderInstructions =
    "Please supply at the earliest. Goods of short expiry will not be accepted. Bill in triplicate with GR.";
// The net amount and its words are both fixed: 5912 from the items plus 150 of freight is 6062,
// and mwamt has to say the same. The second add line is blank with amount 0, and the page has no
// row for it.
inline std::map<std::string, Value> order_values() {
    return {{"PrintCompCode", Value(false)},
            {"mTotQty", Value(false)},
            {"mOrdQty1", Value(false)},
            {"mOrdQty2", Value(false)},
            {"mOrdQty3", Value(false)},
            {"tamt", Value(6062.0)},
            {"mwamt", Value("Rupees Six Thousand Sixty Two Only")},
            {"mline1", Value("Add : Freight")},
            {"mamt1", Value(150.0)},
            {"mline2", Value("")},
            {"mamt2", Value(0)}};
}
// The caption and item rows reach far beyond the right edge of the box in plain text, and the
// spacing is compared too, so they must not be lined up with it. TOTAL is the sum made by
// order_run, NET AMOUNT the tamt of order_values().
inline constexpr const char* kOrderForm = R"~(
                                         PURCHASE ORDER
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner, Nashik                                       LST      :27/1234/V              │
│PHONE : (O) 2571234 (R) 2579876                                            C.S.T.   :27/1234/C              │
│                                                                           D.L.No.  :20B-NSK-101            │
├───────────────────────────────────────────────────┬──────────────────────────────────────────┤
│M/s CHEMIST SUPPLY CO.                             │NO. : 41              DATE:02/05/2024│
│    Plot 7, Bhosari MIDC                           │                                          │
│    Pune                                           │REF.  NO. : Q-118          DATE:29/04/2024│
├───────────────────────────────────────────────────┴──────────────────────────────────────────┤
│SNO.  PARTICULARS                                                                                                     PACKING      CASES       RATE       AMOUNT│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
   1.  PARACET 500 TAB                                                                                                  10x10           2      12.40      2480.00
   2.  COUGH SYRUP 100ML                                                                                                100ML                  50.50      2424.00
   3.  VIT B  COMPLEX CAP                                                                                               1x10                   33.60      1008.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Rupees Six Thousand Sixty Two Only                                            TOTAL    5912.00│
│                                                        Add : Freight                   150.00│
│                                                                         NET AMOUNT    6062.00│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
                                                                   For SHREE GANESH DISTRIBUTORS
Please supply at the earliest. Goods of short expiry will not be
accepted. Bill in triplicate with GR.

                                                                                         Partner)~";

// A return to the supplier on pre-printed stationery that comes out as a
// debit (format "PR", expiry shown): note_run over these lines and values,
// 96 columns by 48 lines.
inline std::vector<NoteLine> return_to_supplier_lines() {
    // Works on a fresh copy, so the credit note keeps its own lines. The change of type relies on
    // the returned goods being the first line of note_lines(); a line put in front of it there
    // would be the one changed here.
    auto lines = note_lines();
    lines[0].type = "N";
    return lines;
}
inline std::map<std::string, Value> return_to_supplier_values() {
    auto v = note_values();
    // The net amount is negative, yet the page prints 429.90 without a sign. Each assignment
    // replaces a value that note_values() already has; a misspelt key would add a new variable and
    // leave the old value in force without any error.
    v["mCHNETAMT"] = Value(-429.9);
    v["mCHSSR"] = Value("N");
    v["mPartySTNO"] = Value("27/5566/V");
    v["mCHREPLDATE"] = tablestest::date(2024, 5, 20);
    return v;
}
// The blank lines are part of the page, since they bring the values down to the boxes of the
// pre-printed sheet. Captions that the credit note prints, such as "Cr/Dr Note No:", are missing
// here for the same reason. With the series N the number comes out as GDN7, where the other note
// has GD7.
inline constexpr const char* kPrePrintedReturnToSupplier = R"~(





    SHAH  MEDICAL STORES                  27/5566/V                     GDN7
Shop 4, Station Road Nashik Road Nashik                      May 14,2024
         SI/118         May  2,2024                  Repl.Dt.May 20,2024





DETAILS OF GOODS ISSUED
N:PARACET 500 TAB 10x10        10 B2301      06/25     18.50   15.00    150.00
E:VIT B  COMPLEX  1x10                5 VB 12      03/24     42.00   33.60    168.00
P:COUGH SYRUP 100 100ML        12 CS901      01/26     65.00    2.50     30.00
                                          Old Rate :   54.00   Current Rate :   51.50
Rate Difference A/c:Rate diff. bill 118                                              64.50 (Cr.)
                                                                                      ----------
Total Issued Items   4   Total Value of Goods Issued                                     348.00
                                                                                      ----------

                                                                                         348.00
Rate difference                                                                           64.50
VAT 5.00% on 348.00                                                                       17.40
   4                                                      Total                          429.90
────────────────────────────────────────────────────────────────────────────────────────────────
            B:Breakage E:Expiry P:PriceDiff. N:PurcRtn T:Repl.Recd. C:Credit D:Debit
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~";

// A transfer in from the company's own branch through the format of
// "Transfer In": purchase_run over purchase_lines(), purchase_header() and
// these values, 96 columns by 30 lines.
inline std::map<std::string, Value> transfer_in_values() {
    // Takes over the totals and the station of the purchase and replaces just the series and the
    // supplier, so a change to purchase_values() alters this page too.
    auto values = purchase_values();
    values["SR"] = Value("I");
    values["msupplier"] = Value("SHREE GANESH DISTRIBUTORS (PUNE)");
    return values;
}
// Same items and header as kPurchaseInvoice. The freight and other adjustment rows are blank on
// the left although purchase_header() gives 150.0 and -12.5, so a transfer is expected to leave
// them out.
inline constexpr const char* kTransferIn = R"~(
LST No: 27/1234/V    SHREE GANESH DISTRIBUTORS    Ph.:O:2571234,R:2579876
CST No.:27/1234/C             12, Main Road, Canada Corner, Nashik             DL No.:20B-NSK-101
                                     T R A N S F E R    I N
────────────────────────────────────────────────────────────────────────────────────────────────
Supplier : SHREE GANESH DISTRIBUTORS (PUNE)            Entry No. :    88      DATE  : 16/05/2024
           Pune                                        Bill  No. : CS/2231    DATE  : 13/05/2024
Bill Amt.:    5012.00                                  Order No. : OF/41      DATE  : 02/05/2024
                                                       GR No:      77120      DATE  : 14/05/2024
                                                       ChallanNo :            DATE  :   /  /
                                                       METHOD    : CREDIT     Due Dt: 15/06/2024
────────────────────────────────────────────────────────────────────────────────────────────────
PARTICULARS          PACKING Batch     QTY.+F/R  EXP.     RATE DISC%            S.RATE    AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
PARACET 500 TAB      10x10   B2301      200+20   06/25   12.40 2.00   14.80   2430.40
COUGH SYRUP 100ML    100ML   CS901        48     01/26   50.50 0.00   58.00   2424.00
────────────────────────────────────────────────────────────────────────────────────────────────
 T O T A L                                        248+20       Net Amt :      5012.00    4854.40
────────────────────────────────────────────────────────────────────────────────────────────────)~";

// A sales order of a customer read from the sales-order tables (format
// "OG"), a line with cases of a code shorter than its field, the blank
// reference date: order_run over these lines, kSalesOrderInstructions and
// these values from kSalesOrderSource, 96 columns by 40 lines.
inline Document sales_order() {
    // No order_no is given and the date is blank, so the reference prints as an empty number and
    // bare slashes. ADDR1 and ADDR2 override the supplier's address built into order_run.
    return Document{.no = 7,
                    .date = tablestest::date(2024, 5, 20),
                    .customer = "SHAH",
                    .order_date = Value::date(0),
                    .values = {{"ADDR1", Value("Shop 4, Station Road")}, {"ADDR2", Value("Nashik Road")}}};
}
inline std::vector<OrderLine> sales_order_lines() {
    // The amounts, 336 and 1440, add up to the 1776 of the page. The second item has 3 cases and
    // the first has 0, which prints as blanks.
    return {{"VITB", "1x10", 0, 33.6, 336}, {"A", "170ML", 3, 80, 1440}};
}
// Fits on the first footer line, which leaves the second and third blank and tests the short case
// beside the wrapped text of kOrderInstructions.
inline constexpr const char* kSalesOrderInstructions = "Deliver before 25th.";
inline std::map<std::string, Value> sales_order_values() {
    // Both add lines are blank, so the net amount is the plain total of the items, 336 + 1440 =
    // 1776, and the page has no row between TOTAL and NET AMOUNT.
    return {{"PrintCompCode", Value(false)},
            {"mTotQty", Value(false)},
            {"mOrdQty1", Value(false)},
            {"mOrdQty2", Value(false)},
            {"mOrdQty3", Value(false)},
            {"tamt", Value(1776.0)},
            {"mwamt", Value("Rupees One Thousand Seven Hundred Seventy Six Only")},
            {"mline1", Value("")},
            {"mamt1", Value(0)},
            {"mline2", Value("")},
            {"mamt2", Value(0)}};
}
inline constexpr const char* kSalesOrder = R"~(
                                          SALES ORDER
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner, Nashik                                       LST      :27/1234/V              │
│PHONE : (O) 2571234 (R) 2579876                                            C.S.T.   :27/1234/C              │
│                                                                           D.L.No.  :20B-NSK-101            │
├───────────────────────────────────────────────────┬──────────────────────────────────────────┤
│M/s SHAH  MEDICAL STORES                           │NO. : 7               DATE:20/05/2024│
│    Shop 4, Station Road                           │                                          │
│    Nashik Road                                    │REF.  NO. :                DATE:  /  /    │
├───────────────────────────────────────────────────┴──────────────────────────────────────────┤
│SNO.  PARTICULARS                                                                                                     PACKING      CASES       RATE       AMOUNT│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
   1.  VIT B  COMPLEX CAP                                                                                               1x10                   33.60       336.00
   2.  ANTACID GEL                                                                                                      170ML           3      80.00      1440.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Rupees One Thousand Seven Hundred Seventy Six Only                            TOTAL    1776.00│
│                                                                         NET AMOUNT    1776.00│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
                                                                   For SHREE GANESH DISTRIBUTORS
Deliver before 25th.


                                                                                         Partner)~";

// ---- The first edition's wholesale invoice -------------------------------------

// One item row of a wholesale invoice as its print publishes it.
struct WsLine {
    // Ready-made text for the columns printed as given. Only the discount and the value further
    // down are numbers, the value because wholesale_run adds it to the running total.
    std::string product, pack, qty, taxrate, batch, mrp, rate;
    double disc = 0, value = 0;
    // Decides what the stock row gets in STEXTDON: a figure above zero when true, 0 when false.
    // wholesale_lines() leaves it false throughout.
    bool extdon = false;
    // Printed in brackets behind the amount, as in 618.00(H); left empty, nothing follows the
    // amount.
    std::string schedule{};
};

// The invoice run: the header, the items, and the footer on the last page;
// a page that fills up ends in the footer with the total carried forward,
// and the next begins with the header and the total brought forward.
inline DocumentRun wholesale_run(std::vector<WsLine> lines, std::map<std::string, Value> values) {
    return [lines, values](KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
        InvoiceTables t;
        for (const rt::Symbol& name :
             {var::CUSTTBL(),    var::PRODTBL(),       var::STOCKTBL(), var::NTTBL(),    var::HDRTBL(),
              var::INVCUCODE(),  var::PRNINVNO(),      var::INVDATE(),  var::MQTY(),     var::MQTYFONT(),
              var::MPACK(),      var::CTAXRATE(),      var::MRP(),      var::VRATE(),    var::MDISCTPR(),
              var::MVALUE(),     var::MSHDCODE(),      var::FINISHED(), var::NEWSTART(), var::TOTAMT(),
              var::INVHEADING(), var::PRINTDUPLICATE()})
            frame.declare(name);
        // The names are declared first, then the invoice's values are published, and the tables
        // and page state are set after that. Where values held one of the names set below, the
        // later assignment would win.
        publish(frame, values);
        set(var::CUSTTBL(), Value(t.customer));
        set(var::PRODTBL(), Value(t.product));
        set(var::STOCKTBL(), Value(t.stock));
        set(var::NTTBL(), Value(t.note));
        set(var::HDRTBL(), Value(t.header));
        InvoiceTables::find(*t.customer, "CUCODE", d.customer);
        // Walks to the note whose number the document gives. With d.note at 0, or a number not in
        // the table, the loop runs to the end of the table, and that position means there is no
        // current note.
        t.note->go_top();
        while (!t.note->eof() && !(d.note != 0 && t.note->get("NTNO"_sym).as_int() == d.note)) t.note->skip(1);
        // One blank stock row, edited for each item in the loop, so the table stays in place while
        // the batch changes.
        tablestest::add(*t.stock, {{"STBHNO", Value("")}});
        set(var::INVCUCODE(), Value(rt::padr(d.customer, 7)));
        set(var::PRNINVNO(), Value(d.no));
        set(var::INVDATE(), d.date);
        set(var::INVHEADING(), Value(d.heading));
        set(var::PRINTDUPLICATE(), Value(false));
        set(var::FINISHED(), Value(false));
        set(var::NEWSTART(), Value(true));
        set(var::TOTAMT(), Value(0.0));

        // Must run before anything else, because it sets BOTTOMLINE, which is read right after it.
        p.block("FirstLine");
        // The height of the footer in lines, read once and used for each page.
        const int bottom = static_cast<int>(num(var::BOTTOMLINE()));
        p.block("TopLine");
        for (const WsLine& l : lines) {
            // An item needs its own line plus the whole footer: with a footer of 10 lines it
            // prints only if 11 are free. The test comes before the item, so a page that the last
            // item just fills goes on to its final footer and not to an empty second page.
            if (!p.room_for(1 + bottom)) {
                // FINISHED is still false and TOTAMT does not yet include the item in hand, so
                // this footer carries forward the sum of the items already printed.
                p.block("BottomLine");
                p.eject();
                set(var::NEWSTART(), Value(false));
                // NEWSTART was set to false first, which tells the header that this is a
                // continuation; TOTAMT still holds the sum to be brought forward.
                p.block("TopLine");
            }
            InvoiceTables::find(*t.product, "PDCODE", l.product);
            // Updates the stock row to this item's batch before ItemLine reads it; an empty batch
            // must be written as well, or the previous item's would remain.
            tablestest::edit(*t.stock, {{"STBHNO", Value(l.batch)}, {"STEXTDON", Value(l.extdon ? 1.5 : 0.0)}});
            set(var::MQTY(), Value(l.qty));
            set(var::MQTYFONT(), rt::dyn::get(attribute::_NORMAL()));
            set(var::MPACK(), Value(l.pack));
            set(var::CTAXRATE(), Value(l.taxrate));
            set(var::MRP(), Value(l.mrp));
            set(var::VRATE(), Value(l.rate));
            set(var::MDISCTPR(), Value(l.disc));
            set(var::MVALUE(), Value(l.value));
            set(var::MSHDCODE(), Value(l.schedule));
            // The value is added after the line is printed and rounded at each step, so binary
            // fractions do not build up: 284.00, then 902.00, then 1103.60 for the sample.
            p.block("ItemLine");
            set(var::TOTAMT(), Value(round2(num(var::TOTAMT()) + l.value)));
        }
        set(var::FINISHED(), Value(true));
        // With FINISHED true the same block prints the closing footer with discount, tax and net
        // amount in place of the total carried forward.
        p.block("BottomLine");
    };
}

// The tax type of a sale with a surcharge (the footer gets its surcharge
// row), the cash memo header and the discount settings the invoice reads.
inline void wholesale_tables() {
    auto taxes = tablestest::make_server("TAXTYPE", Value(2));
    // A sale tax type with a surcharge: the footer gets its surcharge row.
    tablestest::add(*taxes, {{"TXSEQNO", Value("V1")},
                             {"TXDESC", Value("VAT")},
                             {"TXFLAG", Value("S")},
                             {"TXRSTRATE", Value(12.5)},
                             {"TXSCHRG", Value(10)}});
    taxes->CLOSE();
    // Set up without rows, as the sample invoice brings its header values through the frame.
    tablestest::make_server("CMHDR", Value(2))->CLOSE();
    // These settings belong to a shared object and stay in force after the call, so a test that
    // needs others has to assign them itself. The surcharge rate of 10 agrees with TXSCHRG above
    // and with the 10% used in wholesale_totals().
    rt::assign(GOSYSCONST, "DISCTYPE"_sym, Value("P"));
    rt::assign(GOSYSCONST, "EDTDISCTYPE"_sym, Value(false));
    rt::assign(GOSYSCONST, "SCRATE"_sym, Value(10));
}

// An invoice to SHAH with its note (format "SI" of "Wholesale"): the
// footer's values of an invoice of a total, three items of two tax rates,
// one with a schedule and one without a batch.
inline Document wholesale_invoice() {
    // The note number 1 is what the search in wholesale_run stops at. The heading is not set here;
    // the run publishes whatever the document holds as INVHEADING.
    Document d;
    d.no = 214;
    d.date = tablestest::date(2024, 5, 14);
    d.customer = "SHAH";
    d.note = 1;
    return d;
}

// The footer's values of an invoice of that total: 2% discount, VAT
// 12.5% on what is left with its 10% surcharge (none on a VAT invoice),
// freight.
inline std::map<std::string, Value> wholesale_totals(double total, bool surcharge = true) {
    // Each part is rounded to paise before the next is worked out, so the figures on the page add
    // up. For 1103.60 the discount is 22.07, which leaves 1081.53, and the tax on that is 135.19.
    const double disc = round2(total * 0.02);
    const double tax = round2((total - disc) * 0.125);
    // Taken on the tax, not on the goods: 10% of 135.19 is 13.52. With surcharge false it is 0 and
    // the net falls from 1205 to 1192.
    const double sc = surcharge ? round2(tax * 0.10) : 0;
    // Rounded to the whole rupee: 1081.53 + 135.19 + 13.52 - 25 = 1205.24 gives 1205. The 25 taken
    // off here is the same figure as INVFreight below, which the page shows as LESS OTHER ADJ., so
    // the two must change together.
    const double net = std::round(total - disc + tax + sc - 25);
    // The words are made from the rounded net by the AMTW function, called by name, and the tax
    // caption is built from the discounted total, so both follow any total passed in and cannot
    // drift from the figures.
    return {{"mpaymode", Value("CREDIT")},  {"mamtwords", rt::call_function("AMTW"_sym, {Value(net), Value(true)})},
            {"abtamt", Value(0)},           {"ACString", Value("")},
            {"CDString", Value("Disc 2%")}, {"mDiscount", Value(disc)},
            {"mCDiscAmt", Value(0)},        {"vtaxstring", Value("VAT 12.5% on " + fixed(total - disc, 2))},
            {"INVTAXPRMPT", Value("VAT")},  {"tax", Value(tax)},
            {"mscamt", Value(sc)},          {"madscamt", Value(0)},
            {"rtaxstring", Value("")},      {"totcdamt", Value(0)},
            {"INVFreight", Value(25)},      {"INVOctroi", Value(0)},
            {"PRNNETAMT", Value(net)},      {"INVOTHADJ", Value(0)}};
}

inline std::vector<WsLine> wholesale_lines() {
    // The values are quantity times rate: 20 x 14.20 = 284.00 with the 2 free ones left out, 12 x
    // 51.50 = 618.00 and 6 x 33.60 = 201.60. The 5% discount is shown but not taken off the
    // 618.00. The tax rates are column text too; wholesale_totals() works 12.5% on the whole sum.
    return {{.product = "P1",
             .pack = "10x10",
             .qty = "20+2",
             .taxrate = "12.5",
             .batch = "B2301",
             .mrp = "18.50",
             .rate = "14.20",
             .disc = 0,
             .value = 284.0},
            {.product = "CGH 12",
             .pack = "100ML",
             .qty = "12",
             .taxrate = "12.5",
             .batch = "CS901",
             .mrp = "65.00",
             .rate = "51.50",
             .disc = 5,
             .value = 618.0,
             .schedule = "H"},
            {.product = "A",
             .pack = "170ML",
             .qty = "6",
             .taxrate = "4",
             .batch = "",
             .mrp = "42.00",
             .rate = "33.60",
             .disc = 0,
             .value = 201.6}};
}

// wholesale_run over wholesale_lines() and wholesale_totals(1103.6): on
// plain stationery ("INVOICE") 96 columns by 48 lines, pre-printed 96 by
// 40.
inline constexpr const char* kPlainWholesaleInvoice = R"~(
LST No:  27/1234/V   SHREE GANESH DISTRIBUTORS    Ph.:O:  2571234,R:  2579876
CST No.: 27/1234/C             12, Main Road, Canada Corner, Nashik             D.L.No.20B-NSK-10
                                                                    12, Main Road,Canada Corner
|
┌───────────────────────────────────────────────────────────────┬────────────┬──────────────────┐
│M/s SHAH  MEDICAL STORES                      D.L.No.NSK/20B/77│CREDIT│Inv.No.:   214    │
│    Shop 4, Station Road Nashik Road Nashik                    │   (SHAH)   │Date :  14/05/2024│
└───────────────────────────────────────────────────────────────┴────────────┴──────────────────┘
QTY.+F/R PACKING  TaxRt            PARTICULARS          BATCH NO.     MRP    RATE DISC%   AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
Goods checked and received in good condition
────────────────────────────────────────────────────────────────────────────────────────────────
 One Thousand Two Hundred Five Rupees                                                    1103.60
 Disc 2%                                                              LESS DISCOUNT        22.07
VAT 12.5% on 1081.53                                                  ADD VAT             135.19
                                                                      ADD  SURCHARGE @1    13.52
                                                                      LESS OTHER ADJ.      25.00
For SHREE GANESH DISTRIBUTORS                                         NET AMT.  1205.00
────────────────────────────────────────────────────────────────────────────────────────────────
All Subject to Nashik Jurisdiction Only.                                              E. & O. E.)~";
// The same invoice and values as the plain page, but with the captions left to the form: 135.19,
// 13.52 and 25.00 stand alone in their column. The item rows are identical on both pages, so a
// change to an item has to be made in both.
inline constexpr const char* kPrePrintedWholesaleInvoice = R"~(
|
|
|
|
|
M/s  SHAH  MEDICAL STORES                             NSK/20B/77    CREDIT               214
     Shop 4, Station Road Nashik Road Nashik                        (SHAH)    Date : 14/05/2024
|
|
|
  20+2   10x10     12.5             PARACET 500 TAB      B2301       18.50   14.20  0.00   284.00
   12    100ML     12.5             COUGH SYRUP 100ML    CS901       65.00   51.50  5.00   618.00(H)
    6    170ML     4                ANTACID GEL                      42.00   33.60  0.00   201.60
Goods checked and received in good condition
|
 One Thousand Two Hundred Five Rupees                                                    1103.60
 Disc 2%                                                              LESS DISCOUNT        22.07
VAT 12.5% on 1081.53                                                                      135.19
                                                                                           13.52
                                                                                           25.00
                                                                                1205.00)~";

}  // namespace printeddocs_samples
