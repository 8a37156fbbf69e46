/*
 * Describes the DBF tables used to consolidate branches at a head office, and turns document
 * numbers into fixed-width transfer ids. Each table's columns, index tags and files are constant
 * data in a namespace of its own, and the matching static_class() hands that data to the table
 * builder on its first call. Later calls return the same class object. The two functions at the
 * end are independent of the tables but produce text that fits their seven-character transaction
 * ids and five-character invoice numbers. A change to a column's width or order here changes the
 * record layout of the table.
 */
#include "tables/exchange/consolidation.h"

#include <cstdio>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "tables/kit/declare.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

// ---- The head office's maps and totals -------------------------------------------------------

namespace LOCDIR_decl {

// An entry gives the column name and its field type. The type is either a general class with the
// width as text, as here, or a ready-made class such as CHARACTER7 used further down. The DBF
// format limits column names to 10 characters.
constexpr core::FieldDecl kFields[] = {
    {"PREFIX", {&fsc::CHARACTERFS, "5"}},  {"LOCATION", {&fsc::CHARACTERFS, "20"}},
    {"SEQNO", {&fsc::CHARACTERFS, "2"}},    {"DATADIR", {&fsc::CHARACTERFS, "80"}},
    {"BRANCH", {&fsc::CHARACTERFS, "20"}},
};
// Two orders on the same rows let a location be looked up by its prefix or by its name.
constexpr core::TagDecl kTags[] = {
    {"LC_PF", "PREFIX", "", core::kKeyBlock},
    {"LC_NM", "LOCATION", "", core::kKeyBlock},
};
// The tags share one CDX file. The arrays have to stand in this order, columns and tags first,
// then the index, then the table, because each refers to the one before.
constexpr core::IndexDecl kIndexes[] = {{"LOCDIR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOCDIR_decl

namespace ACSUM_decl {

// The totals of an account for a branch and month, with the current codes and names first and the
// OLD ones at the end. An OLD column has the same width as its partner, so a value moves between
// them without being cut. Keep the widths of a pair equal.
constexpr core::FieldDecl kFields[] = {
    {"BRCODE", {&fsc::CHARACTERFS, "2"}},
    {"SCISNO", {&fsc::NUMERICFS, "3"}},
    {"SCNAME", {&fsc::CHARACTERFS, "40"}},
    {"ACISNO", &fsc::CHARACTER7},
    {"ACNAME", {&fsc::CHARACTERFS, "30"}},
    {"AMTCR", {&fsc::NUMERICFS, "15,2"}},
    {"AMTDR", {&fsc::NUMERICFS, "15,2"}},
    {"MONTH", {&fsc::NUMERICFS, "2"}},
    {"YEAR", {&fsc::NUMERICFS, "4"}},
    {"OLDACISNO", &fsc::CHARACTER7},
    {"OLDSCISNO", {&fsc::NUMERICFS, "3"}},
    {"OLDSCNAME", {&fsc::CHARACTERFS, "40"}},
    {"OLDACNAME", {&fsc::CHARACTERFS, "30"}},
};
// Keys that join columns rely on fixed widths: ACISNO fills 7 characters, so the branch code
// starts at the eighth. The numeric schedule is turned into three digits, so schedule 7 of branch
// 01 has the key "00701", and text order agrees with number order. A lookup by name must use
// capitals and pad the name to 30 before adding the branch.
constexpr core::TagDecl kTags[] = {
    {"AC_NM", "UPPER(ACNAME)+(BRCODE)", "", core::kKeyBlock},
    {"AC_BR", "ACISNO+(BRCODE)", "", core::kKeyBlock},
    {"SC_BR", "PadL(SCISNO,3,'0')+(BRCODE)", "", core::kKeyBlock},
    {"AC_SR", "ACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"ACSUM.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ACSUM_decl

namespace TXSUM_decl {

// A width of "15,2" counts the decimal point and both decimals, so the largest amount is
// 999999999999.99. A minus sign takes one of the digits. OLDTAXTYPE uses the same type as TAXTYPE,
// and its name fills the 10 characters allowed.
constexpr core::FieldDecl kFields[] = {
    {"BRCODE", {&fsc::CHARACTERFS, "2"}},    {"TRTYPE", {&fsc::CHARACTERFS, "2"}},
    {"TAXTYPE", &fsc::CHARACTER7},          {"POSTAMT", {&fsc::NUMERICFS, "15,2"}},
    {"MONTH", {&fsc::NUMERICFS, "2"}},        {"YEAR", {&fsc::NUMERICFS, "4"}},
    {"TAXRATE", {&fsc::NUMERICFS, "15,2"}}, {"TAXAMT", {&fsc::NUMERICFS, "15,2"}},
    {"OLDTAXTYPE", &fsc::CHARACTER7},
};
// The empty second part declares no index, so the table has no key order of its own and rows come
// in record order.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace TXSUM_decl

namespace ACCMAST_decl {

// Maps a branch's account to the head office's number: ACISNO with BRCODE identifies the branch's
// account, and ACNEWISNO and SCNEWISNO hold the new account and schedule. ACNEWNAME has 40
// characters against 30 in ACNAME, so the two names are not interchangeable. The third text of an
// entry is the column's caption.
constexpr core::FieldDecl kFields[] = {
    {"ACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"ACNAME", {&fsc::CHARACTERFS, "30"}, "Name"},
    {"ACNEWISNO", &fsc::CHARACTER7, "New Acisno"},
    {"BRCODE", {&fsc::CHARACTERFS, "2"}, "Branch Code"},
    {"ACSCISNO", {&fsc::NUMERICFS, "3"}, "Schedule Isno"},
    {"SCNAME", {&fsc::CHARACTERFS, "40"}, "Sc Name"},
    {"SCNEWISNO", {&fsc::NUMERICFS, "3"}, "New Scisno"},
    {"ACNEWNAME", {&fsc::CHARACTERFS, "40"}, "Ac New Name"},
};
// HA_BR finds one branch's account, while HA_SR leaves the branch out and brings equal account
// numbers of different branches together. HA_SA and HA_NE work on the new numbers, HA_SC on the
// branch's own schedule with its accounts by name. A seek must build the same text as the key, so
// schedule 12 is "012" and not "12". Single and double quotes mean the same in these expressions.
constexpr core::TagDecl kTags[] = {
    {"HA_NM", "UPPER(ACNAME)+BRCODE", "", core::kKeyBlock},
    {"HA_BR", "ACISNO+BRCODE", "", core::kKeyBlock},
    {"HA_SR", "ACISNO", "", core::kKeyBlock},
    {"HA_SA", "PadL(SCNEWISNO,3,'0')+ACNEWISNO", "", core::kKeyBlock},
    {"HA_NE", "ACNEWISNO", "", core::kKeyBlock},
    {"HA_SC", "PADL(ACSCISNO,3,\"0\")+UPPER(ACNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"ACCMAST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ACCMAST_decl

namespace SCHMAST_decl {

// The account schedule's columns with the head office's number and the
// branch code after the name.
constexpr core::FieldDecl kFields[] = {
    {"SCISNO", &fsc::NUMERIC3, "IsNo"},
    {"SCNAME", &fsc::CHARACTER40, "Name"},
    {"SCNEWISNO", {&fsc::NUMERICFS, "3"}, "New Scisno"},
    {"BRCODE", {&fsc::CHARACTERFS, "2"}, "Branch Code"},
    {"SCCODE", &fsc::CHARACTER1, "Code"},
    {"SCGLFLAG", &fsc::LOGICALFS, "Gl Flag"},
    {"SCSDFLAG", &fsc::LOGICALFS, "SD Flag"},
    {"SCMISNO", &fsc::NUMERIC3, "MIsNo"},
    {"SCCURBAL", &fsc::NUMERIC15_2, "Current Balance"},
    {"SCREPBAL", &fsc::NUMERIC15_2, "Rep. Balance"},
    {"SCBSFLAG", &fsc::CHARACTER1, "BS Flag"},
    {"SCBSISNO", &fsc::NUMERIC3, "BS IsNo"},
    {"SMBSFLAG", &fsc::CHARACTER1, "BS Flag"},
};
// HS_SR and HS_NE index a numeric column directly, so they are sought with a number, while HS_BR
// needs text such as "00701". HS_NM has no branch code, unlike HA_NM, so the same schedule name
// from two branches gives equal keys and the reader has to look at BRCODE.
constexpr core::TagDecl kTags[] = {
    {"HS_NM", "UPPER(SCNAME)", "", core::kKeyBlock},
    {"HS_BR", "PadL(SCISNO,3,'0')+(BRCODE)", "", core::kKeyBlock},
    {"HS_SR", "SCISNO", "", core::kKeyBlock},
    {"HS_NE", "SCNEWISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"SCHMAST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SCHMAST_decl

namespace TAXMAST_decl {

// Maps a branch's tax code to NEWTXCD and keeps the tax type's settings beside it. The columns
// from DESC to TXFORM follow the order of A2 to C5 in T3, but the flags are logical here and
// one-digit numbers there, so a copy has to convert them. A width of "8,5" leaves two digits
// before the point, so the largest rate is 99.99999.
constexpr core::FieldDecl kFields[] = {
    {"TXCD", &fsc::CHARACTER7, "Tax Code"},
    {"BRCODE", {&fsc::CHARACTERFS, "2"}, "Branch Code"},
    {"NEWTXCD", &fsc::CHARACTER7, "New Tax Code"},
    {"DESC", {&fsc::CHARACTERFS, "10"}, "Description"},
    {"CATEGORY", {&fsc::CHARACTERFS, "1"}, "Sales/Purchase"},
    {"POSTAC", &fsc::CHARACTER7, "Posting A/c"},
    {"TAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"TAXRT", &fsc::NUMERIC5_2, "Tax Rate"},
    {"SCRATE", {&fsc::NUMERICFS, "8,5"}, "Surcharge Rate"},
    {"SCAC", &fsc::CHARACTER7, "Surcharge A/c"},
    {"ABTRATE", {&fsc::NUMERICFS, "8,5"}, "ABT Rate"},
    {"ABTFLAG", {&fsc::CHARACTERFS, "1"}, "ABT Flag"},
    {"ABTDESC", {&fsc::CHARACTERFS, "10"}, "ABT Description"},
    {"BEFOREDS", &fsc::LOGICALFS, "Calculate Tax Before Discount"},
    {"MRPFLAG", &fsc::LOGICALFS, "Tax Calculation Based On MRP"},
    {"LTEFLAG", &fsc::LOGICALFS, "Abatement Rebate For LTE"},
    {"FQTYFLAG", &fsc::LOGICALFS, "Charge Tax On Free Goods"},
    {"ICFQFLAG", &fsc::LOGICALFS, "Add I.C. On Free Goods"},
    {"FQGVFLAG", &fsc::LOGICALFS, "Tax of Free Goods on Gross Value"},
    {"TXINCL", {&fsc::NUMERICFS, "8,5"}, "Tax Inclusive in Rates"},
    {"TXINCLLTE", &fsc::LOGICALFS, "Tax Inclusive in Rates for LTE"},
    {"ABATERT", {&fsc::NUMERICFS, "8,5"}, "Abatement Rate"},
    {"PROMORT", {&fsc::NUMERICFS, "8,5"}, "Promotional Rate"},
    {"TXCSTFLAG", &fsc::LOGICALFS, "Inter State Flag"},
    {"TXFORM", {&fsc::CHARACTERFS, "10"}, "Form"},
};
// PadR fixes the tax code at 7 characters, which keeps the branch code in the same place for short
// codes: "V5" of branch 01 becomes "V5", five blanks and "01". TX_NE groups the rows that share a
// new code.
constexpr core::TagDecl kTags[] = {
    {"TX_CD", "PadR(TXCD,7)+BRCODE", "", core::kKeyBlock},
    {"TX_NE", "NEWTXCD", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"TAXMAST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TAXMAST_decl

// ---- The branch's master transfer files ------------------------------------------------------

namespace M1_decl {

// The short column names say nothing by themselves, so the caption is the guide to what a column
// holds. The names have gaps, such as A5 and C2, so the next free name cannot be found by
// counting. The transfer tables from here to D1 all begin with the branch in Z and a date in D.
// The date type comes from the DBF library's names and the others from the core's.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},          {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER7, "Account Code"},       {"N", &fsc::CHARACTER50, "Account Name"},
    {"G", &fsc::CHARACTER40, "Group Name"},        {"A1", &fsc::CHARACTER20, "Staiton"},
    {"A2", &fsc::NUMERIC15_2, "Opening Balance"}, {"A3", &fsc::NUMERIC15_2, "Current Balance"},
    {"A4", &fsc::NUMERIC3, "Schedule Isno"},      {"A6", &fsc::NUMERIC3, "Credit Days"},
    {"A7", &fsc::CHARACTER30, "Name To Print"},   {"A8", &fsc::CHARACTER30, "Address1"},
    {"A9", &fsc::CHARACTER30, "Address2"},        {"C1", &fsc::CHARACTER30, "Address3"},
    {"C3", &fsc::CHARACTER7, "Pincode"},          {"C4", &fsc::CHARACTER20, "Location"},
    {"C5", &fsc::CHARACTER20, "Phone1"},          {"C6", &fsc::CHARACTER20, "Phone2"},
    {"C7", &fsc::CHARACTER20, "Mobile"},          {"C8", &fsc::CHARACTER20, "Fax"},
    {"C9", &fsc::CHARACTER20, "Pager"},           {"D1", &fsc::CHARACTER30, "Email"},
    {"D2", &fsc::CHARACTER30, "Website"},         {"D3", &fsc::CHARACTER40, "Remarks"},
    {"D4", &fsc::CHARACTER20, "Tin No."},         {"D5", &dbfsc::DATEFS, "Tin Date"},
    {"D6", &fsc::CHARACTER20, "CST No."},         {"D7", &fsc::CHARACTER10, "PAN No."},
};
// Has no index, like the other transfer tables except P1.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace M1_decl

namespace M2_decl {

// The address is one column of 90 characters, room for three parts of 30, where M1 keeps three
// separate columns. The mobile number has 12 characters here against 20 in M1, so a value that
// fits one table may not fit the other.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},
    {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER20, "Reg No"},
    {"N", &fsc::CHARACTER40, "Patient Name"},
    {"Y", &fsc::CHARACTER40, "Category Name"},
    {"I", &dbfsc::DATEFS, "Issue Date"},
    {"E", &dbfsc::DATEFS, "Expiry Date"},
    {"O", &fsc::NUMERIC5_2, "Discount"},
    {"B", &fsc::NUMERIC12_2, "Op.Bal"},
    {"A", &fsc::CHARACTER90, "Address1+Address2+Address3"},
    {"H", &dbfsc::DATEFS, "BirthDate"},
    {"S", &dbfsc::DATEFS, "Ann.Date"},
    {"P", &fsc::CHARACTER7, "Posting Account"},
    {"A1", &fsc::CHARACTER15, "Phone"},
    {"A2", &fsc::CHARACTER7, "Doctor Code"},
    {"A3", &fsc::NUMERIC12_2, "Current Balance"},
    {"A4", &fsc::NUMERIC12_2, "Due Opening Balance"},
    {"A5", &fsc::CHARACTER1, "Billing Rate On"},
    {"A6", &fsc::NUMERIC5_2, "Add Percentage"},
    {"A7", &fsc::CHARACTER1, "Status"},
    {"A8", &fsc::CHARACTER12, "Mobile No."},
    {"A9", &fsc::CHARACTER50, "Patient EMail"},
    {"B1", &fsc::CHARACTER1, "Cash-Credit"},
    {"B2", &fsc::CHARACTER80, "Remark"},
};
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace M2_decl

namespace M4_decl {

// The doctors; G holds the birth and anniversary dates as text.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},   {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER7, "Doctor Code"}, {"N", &fsc::CHARACTER50, "Doctor Name"},
    {"G", &fsc::CHARACTER40, "Dates"},
};
// The date column D is a real date, but the dates in G are text, so they do not sort or compare as
// dates.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace M4_decl

namespace M5_decl {

// The bar code is a number of up to 15 digits, so leading zeros are not kept: "00123" is stored as
// 123. Yes-or-no settings such as C5 and C6 are one-digit numbers, not logical columns. The
// conversion factor has 4 digits, which allows up to 9999.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},         {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER7, "Product Code"},      {"N", &fsc::CHARACTER50, "Product Name"},
    {"G", &fsc::CHARACTER40, "Group Name"},       {"T", &fsc::CHARACTER10, "Product Type"},
    {"A1", &fsc::CHARACTER7, "Packing"},         {"A2", &fsc::CHARACTER10, "Unit1"},
    {"A3", &fsc::CHARACTER10, "Unit2"},          {"A4", &fsc::CHARACTER50, "Generic Name"},
    {"A5", &fsc::CHARACTER20, "UDF1 Name"},      {"A6", &fsc::CHARACTER20, "UDF2 Name"},
    {"A7", &fsc::CHARACTER7, "Sale Tax Type"},   {"A8", &fsc::CHARACTER7, "Purchase Tax Type"},
    {"A9", &fsc::CHARACTER15, "Shelf-Id"},       {"B1", &fsc::NUMERIC4, "Conversion Factor"},
    {"B2", &fsc::CHARACTER1, "Local Tax"},       {"B3", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"C1", &fsc::NUMERIC6, "Minimum Level"},     {"C2", &fsc::NUMERIC6, "Maximum Level"},
    {"C3", &dbfsc::DATEFS, "Discontinue Date"},  {"C5", &fsc::NUMERIC1, "Unit Purchase"},
    {"C6", &fsc::NUMERIC1, "Scheduled Product"}, {"C7", &fsc::NUMERIC15, "BarCode"},
};
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace M5_decl

namespace M6_decl {

// The customers, then the vendors.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},     {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER7, "Customer Code"}, {"N", &fsc::CHARACTER35, "Customer Name"},
    {"A", &fsc::CHARACTER30, "Address1"},     {"B", &fsc::CHARACTER30, "Address2"},
    {"F", &fsc::CHARACTER30, "Address3"},     {"S", {&fsc::CHARACTERFS, "30"}, "Station"},
    {"P", &fsc::CHARACTER20, "Phone"},        {"I", &fsc::CHARACTER7, "Customer Account"},
    {"T", &fsc::NUMERIC3, "Credit Days"},     {"L", &fsc::CHARACTER25, "Drug License No."},
    {"O", &fsc::CHARACTER20, "Pager No."},    {"M", &fsc::CHARACTER20, "Mobile No."},
    {"E", &fsc::CHARACTER50, "Email"},        {"G", &fsc::CHARACTER1, "Customer Status"},
    {"H", &fsc::CHARACTER25, "CST No."},      {"J", &fsc::CHARACTER25, "ST No."},
    {"K", &dbfsc::DATEFS, "ST Date"},         {"R", &fsc::NUMERIC1, "Round off"},
    {"Q", &fsc::NUMERIC1, "Week Day"},
};
// Customers and vendors share this one layout, so a vendor's code, name and account go into the
// columns captioned for a customer.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace M6_decl

namespace T3_decl {

// The branch's tax types. A1 to C5 have counterparts in TAXMAST, with one-digit numbers for its
// logical flags, while C6 to C9 have none there. TAXMAST in turn adds NEWTXCD, which a branch does
// not send. A new setting meant for both tables has to be declared in both.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},
    {"D", &dbfsc::DATEFS, "Date"},
    {"A1", &fsc::CHARACTER7, "Tax Code"},
    {"A2", &fsc::CHARACTER10, "Description"},
    {"A3", &fsc::CHARACTER1, "Sales/Purchase"},
    {"A4", &fsc::CHARACTER7, "Posting A/c"},
    {"A5", &fsc::CHARACTER7, "Tax A/c"},
    {"A6", &fsc::NUMERIC5_2, "Tax Rate"},
    {"A7", &fsc::NUMERIC8_5, "Surcharge Rate"},
    {"A8", &fsc::CHARACTER7, "Surcharge A/c"},
    {"A9", &fsc::NUMERIC8_5, "ABT Rate"},
    {"B1", &fsc::CHARACTER1, "ABT Flag"},
    {"B2", &fsc::CHARACTER10, "ABT Description"},
    {"B3", &fsc::NUMERIC1, "Calculate Tax Before Discount"},
    {"B4", &fsc::NUMERIC1, "Tax Calculation Based On MRP"},
    {"B5", &fsc::NUMERIC1, "Abatement Rebate For LTE"},
    {"B6", &fsc::NUMERIC1, "Charge Tax On Free Goods"},
    {"B7", &fsc::NUMERIC1, "Add I.C. On Free Goods"},
    {"B8", &fsc::NUMERIC1, "Tax of Free Goods on Gross Value"},
    {"B9", &fsc::NUMERIC8_5, "Tax Inclusive in Rates"},
    {"C1", &fsc::NUMERIC1, "Tax Inclusive in Rates for LTE"},
    {"C2", &fsc::NUMERIC8_5, "Abatement Rate"},
    {"C3", &fsc::NUMERIC8_5, "Promotional Rate"},
    {"C4", &fsc::NUMERIC1, "Inter State Flag"},
    {"C5", &fsc::CHARACTER10, "Form"},
    {"C6", &fsc::CHARACTER20, "Commodity"},
    {"C7", &fsc::CHARACTER10, "Schedule No"},
    {"C8", &fsc::CHARACTER10, "Schedule SR No. For Vat Forms"},
    {"C9", &fsc::NUMERIC1, "Tax Rate Inc. For Vat"},
};
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace T3_decl

// ---- The branch's transaction transfer files and change queues -------------------------------

namespace M3_decl {

// After the document's own fields, the ledger account it posts to, that
// account's name and its schedule's name (C5 to C7).
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},
    {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER7, "Transaction Id"},
    {"Y", &fsc::CHARACTER20, "Party "},
    {"R", &fsc::CHARACTER25, "Refer By (Doctor)"},
    {"A", &fsc::NUMERIC15_2, "Net Bill Amount"},
    {"H", &fsc::NUMERIC15_2, "Cash Received"},
    {"P", &fsc::CHARACTER7, "Posting Account"},
    {"U", &fsc::CHARACTER5, "User Code"},
    {"N", &fsc::CHARACTER40, "Patient Name"},
    {"I", &fsc::NUMERIC10_2, "Cash Discount"},
    {"A1", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"A2", &dbfsc::DATEFS, "Due Date"},
    {"A3", &fsc::NUMERIC5_2, "Discount Percentage"},
    {"A4", &fsc::NUMERIC10_2, "Discount"},
    {"A5", &fsc::NUMERIC5_2, "Round Off"},
    {"A7", &fsc::CHARACTER5, "Sales Person Code"},
    {"A8", &fsc::NUMERIC1, "Invoice Printed"},
    {"A9", &fsc::CHARACTER10, "Bill No."},
    {"B1", &dbfsc::DATEFS, "Bill Date"},
    {"B2", &fsc::CHARACTER1, "Cash/Credit Bill"},
    {"B3", &fsc::CHARACTER6, "Cheque No."},
    {"B4", &dbfsc::DATEFS, "Cheque Date"},
    {"B5", &fsc::NUMERIC10_2, "Cheque Amount"},
    {"B6", &fsc::CHARACTER30, "Bank Name"},
    {"B7", &fsc::CHARACTER7, "Tax Code"},
    {"B8", &fsc::NUMERIC9_2, "Tax Amount"},
    {"B9", &fsc::NUMERIC1, "Rates Incl Tax"},
    {"C1", &fsc::CHARACTER1, "Sr"},
    {"C2", &fsc::CHARACTER1, "ShSr"},
    {"C3", &fsc::CHARACTER5, "InvNo"},
    {"C4", &fsc::NUMERIC1, "PostingFlag"},
    {"C5", {&fsc::CHARACTERFS, "7"}, "Account Code"},
    {"C6", {&fsc::CHARACTERFS, "30"}, "Account Name"},
    {"C7", {&fsc::CHARACTERFS, "40"}, "Group Name"},
};
// The transaction id in C has 7 characters, the length transfer_id() produces: kind, series and a
// five-character number. C1, C2 and C3 have the widths 1, 1 and 5 of the same parts. C5 to C7 are
// as wide as the account number, account name and schedule name in ACSUM, so these can be carried
// over uncut.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace M3_decl

namespace T1_decl {

// The stock lines; T1TEMP has the same columns. After the line's own
// fields, the product's and the batch's (E8, F1 to F7).
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},
    {"D", &dbfsc::DATEFS, "Transaction Date"},
    {"C", &fsc::CHARACTER7, "Transaction Id"},
    {"P", &fsc::CHARACTER7, "Product Code"},
    {"B", &fsc::BNOWIDTHFS, "Batch No"},
    {"M", &fsc::NUMERIC12_2, "Mrp"},
    {"X", &dbfsc::DATEFS, "Expiry Date"},
    {"Q", &fsc::NUMERIC12_4, "Quantity (IN)in Decimals"},
    {"O", &fsc::NUMERIC12_4, "Quantity (OUT)in Decimals"},
    {"R", &fsc::NUMERIC12_2, "Rate"},
    {"N", &fsc::NUMERIC12_2, "Tax Rate On Mrp"},
    {"V", &fsc::NUMERIC12_2, "Tax Rate On Vat"},
    {"S", &fsc::NUMERIC8_2, "Scheme Discount"},
    {"U", &fsc::NUMERIC8_2, "Product Discount"},
    {"L", &fsc::NUMERIC8_2, "Lot Discount"},
    {"A", &fsc::NUMERIC15_2, "Net Amount (Without Tax)"},
    {"A2", &dbfsc::DATEFS, "Entry Date"},
    {"A3", &fsc::NUMERIC7, "Charged Qty. "},
    {"A4", &fsc::NUMERIC4, "Total Qty2"},
    {"A5", &fsc::NUMERIC7_2, "Scheme Base Qty"},
    {"A6", &fsc::NUMERIC7_2, "Free Qty."},
    {"A7", &fsc::CHARACTER7, "Tax Type"},
    {"A8", &fsc::NUMERIC4, "Conversion Factor"},
    {"A9", {&fsc::NUMERICFS, "18,2"}, "Rate"},
    {"B1", &fsc::NUMERIC7_2, "TPR"},
    {"B2", &fsc::NUMERIC1, "Rate Includes Tax"},
    {"B3", &fsc::CHARACTER1, "Local Tax"},
    {"B4", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"B5", &fsc::NUMERIC5_2, "Discount"},
    {"B6", &fsc::CHARACTER1, "Discount Basis"},
    {"B7", &fsc::NUMERIC7_2, "Discount Basis Value"},
    {"B8", &fsc::CHARACTER1, "Discount Type"},
    {"B9", &fsc::NUMERIC5_2, "Net Discount"},
    {"C1", &fsc::NUMERIC7_2, "Scheme Discount"},
    {"C2", &fsc::CHARACTER1, "Scheme Disc Type"},
    {"C3", &fsc::NUMERIC8_2, "Lot Discount"},
    {"C4", &fsc::NUMERIC15, "LotNo"},
    {"E3", &fsc::CHARACTER1, "Sr"},
    {"E4", &fsc::CHARACTER1, "ShSr"},
    {"E5", &fsc::CHARACTER5, "InvNo"},
    {"E6", &fsc::CHARACTER1, "Sequence Series"},
    {"E7", &fsc::NUMERIC12_2, "Stock NetRate"},
    {"C5", {&fsc::CHARACTERFS, "50"}, "Product Name"},
    {"C6", &fsc::CHARACTER7, "SalesTaxCode"},
    {"C7", &fsc::CHARACTER7, "PurchaseTaxCode"},
    {"C8", &fsc::CHARACTER7, "Vendor Product Code"},
    {"E8", {&fsc::NUMERICFS, "4"}, "Product Conversion Factor"},
    {"F1", {&fsc::CHARACTERFS, "10"}, "Product Category"},
    {"F2", {&fsc::CHARACTERFS, "30"}, "Product Group"},
    {"F3", {&fsc::NUMERICFS, "12,2"}, "Purchase Price"},
    {"F4", {&fsc::NUMERICFS, "12,2"}, "Sale Price"},
    {"F5", {&fsc::CHARACTERFS, "1"}, "Local Tax"},
    {"F6", {&fsc::NUMERICFS, "5,2"}, "Local Tax Rate"},
    {"F7", {&fsc::NUMERICFS, "1"}, "Purchase Rate Includes Tax"},
};
// Used by both T1 and T1TEMP, so a change to the columns changes both tables. The columns are not
// in name order: E3 to E7 stand before C5, and E8 follows C8. The quantities in Q and O keep four
// decimals, so a third of a unit is held as 0.3333.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace T1_decl

namespace T2_decl {

// One ledger amount: the account with its name N and its schedule's name S.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},
    {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER8, "Voucher Id"},
    {"T", &fsc::CHARACTER7, "Account Code"},
    {"N", {&fsc::CHARACTERFS, "30"}, "Account Name"},
    {"A", &fsc::NUMERIC15_2, "Amount"},
    {"S", {&fsc::CHARACTERFS, "40"}, "Group Name"},
};
// The voucher id in C has 8 characters, one more than the transaction ids of M3 and T1, so the two
// kinds of id are not the same width.
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace T2_decl

namespace P1_decl {

// A change of patient or doctor on a transaction, with the value before and after. Both sides of a
// pair have equal widths: 40 for the patient's name, 20 for the registration number, 7 for the
// doctor's code and 35 for the doctor's name. Keep them equal, so that an old and a new value stay
// comparable.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},         {"D", &dbfsc::DATEFS, "Date"},
    {"C", &fsc::CHARACTER7, "Transaction Id"},    {"T", &fsc::CHARACTER15, "Time"},
    {"P", &fsc::CHARACTER40, "Old Patient Name"}, {"R", &fsc::CHARACTER20, "Old Reg No"},
    {"Q", &fsc::CHARACTER40, "New Patient Name"}, {"S", &fsc::CHARACTER20, "New Reg No"},
    {"OC", &fsc::CHARACTER7, "Old Doctor Code"}, {"ON", &fsc::CHARACTER35, "Old Doctor Name"},
    {"NC", &fsc::CHARACTER7, "New Doctor Code"}, {"NN", &fsc::CHARACTER35, "New Doctor Name"},
    {"U", &fsc::LOGICALFS, "UpdateFlag"},
};
// Finds the changes of one document in one branch. Z fills 2 characters and C fills 7, so document
// SA00012 of branch 01 has the key "01SA00012".
constexpr core::TagDecl kTags[] = {{"P1_ZC", "Z+C", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"P1.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace P1_decl

namespace R1_decl {

// A row points at a document through C and at one of its lines through the product P and batch B,
// with the flag H for the document's header. D is the date of the transaction and M the date it
// was modified, so they can differ.
constexpr core::FieldDecl kFields[] = {
    {"Z", &fsc::CHARACTER2, "Branch ID"},         {"D", &dbfsc::DATEFS, "Transaction Date"},
    {"M", &dbfsc::DATEFS, "Modification Date"},   {"C", &fsc::CHARACTER7, "Transaction Id"},
    {"P", &fsc::CHARACTER7, "Product Code"},      {"B", &fsc::BNOWIDTHFS, "Batch No"},
    {"H", &fsc::LOGICALFS, "Header Delete Flag"}, {"U", &fsc::LOGICALFS, "UpdateFlag"},
};
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace R1_decl

namespace D1_decl {

// Holds just the two columns that open the other transfer tables, a branch and a date.
constexpr core::FieldDecl kFields[] = {{"Z", &fsc::CHARACTER2, "Branch ID"}, {"D", &dbfsc::DATEFS, "Date"}};
constexpr core::TableDecl kTable{kFields, {}};

}  // namespace D1_decl

// ---- Registration ------------------------------------------------------------------------------

const rt::Class& LOCDIR::static_class() {
    // The static local is built on the first call and, by the language's rules, once even when
    // threads call together. The declaration it reads is a compile-time constant, so it is ready
    // however early that call comes. The template argument, the name text and the declaration's
    // namespace must belong to the same table, here and in the functions below. The compiler does
    // not notice a wrong name or a wrong declaration.
    static const rt::Class& c = tables::dbf_table_class<LOCDIR>("LOCDIR", LOCDIR_decl::kTable).build();
    return c;
}

const rt::Class& ACSUM::static_class() {
    static const rt::Class& c = tables::dbf_table_class<ACSUM>("ACSUM", ACSUM_decl::kTable).build();
    return c;
}

const rt::Class& TXSUM::static_class() {
    static const rt::Class& c = tables::dbf_table_class<TXSUM>("TXSUM", TXSUM_decl::kTable).build();
    return c;
}

const rt::Class& ACCMAST::static_class() {
    static const rt::Class& c = tables::dbf_table_class<ACCMAST>("ACCMAST", ACCMAST_decl::kTable).build();
    return c;
}

const rt::Class& SCHMAST::static_class() {
    static const rt::Class& c = tables::dbf_table_class<SCHMAST>("SCHMAST", SCHMAST_decl::kTable).build();
    return c;
}

const rt::Class& TAXMAST::static_class() {
    static const rt::Class& c = tables::dbf_table_class<TAXMAST>("TAXMAST", TAXMAST_decl::kTable).build();
    return c;
}

const rt::Class& M1::static_class() {
    static const rt::Class& c = tables::dbf_table_class<M1>("M1", M1_decl::kTable).build();
    return c;
}

const rt::Class& M2::static_class() {
    static const rt::Class& c = tables::dbf_table_class<M2>("M2", M2_decl::kTable).build();
    return c;
}

const rt::Class& M4::static_class() {
    static const rt::Class& c = tables::dbf_table_class<M4>("M4", M4_decl::kTable).build();
    return c;
}

const rt::Class& M5::static_class() {
    static const rt::Class& c = tables::dbf_table_class<M5>("M5", M5_decl::kTable).build();
    return c;
}

const rt::Class& M6::static_class() {
    static const rt::Class& c = tables::dbf_table_class<M6>("M6", M6_decl::kTable).build();
    return c;
}

const rt::Class& T3::static_class() {
    static const rt::Class& c = tables::dbf_table_class<T3>("T3", T3_decl::kTable).build();
    return c;
}

const rt::Class& M3::static_class() {
    static const rt::Class& c = tables::dbf_table_class<M3>("M3", M3_decl::kTable).build();
    return c;
}

const rt::Class& T1::static_class() {
    static const rt::Class& c = tables::dbf_table_class<T1>("T1", T1_decl::kTable).build();
    return c;
}

const rt::Class& T1TEMP::static_class() {
    // The one registration whose declaration belongs to another table: a separate class and name
    // over the columns of T1.
    static const rt::Class& c = tables::dbf_table_class<T1TEMP>("T1TEMP", T1_decl::kTable).build();
    return c;
}

const rt::Class& T2::static_class() {
    static const rt::Class& c = tables::dbf_table_class<T2>("T2", T2_decl::kTable).build();
    return c;
}

const rt::Class& P1::static_class() {
    static const rt::Class& c = tables::dbf_table_class<P1>("P1", P1_decl::kTable).build();
    return c;
}

const rt::Class& R1::static_class() {
    static const rt::Class& c = tables::dbf_table_class<R1>("R1", R1_decl::kTable).build();
    return c;
}

const rt::Class& D1::static_class() {
    static const rt::Class& c = tables::dbf_table_class<D1>("D1", D1_decl::kTable).build();
    return c;
}

namespace tables {

// Builds an id of exactly 7 characters: the kind, the series and five characters for the number.
// Numbers up to 99999 are written as digits. Larger ones get an A and four base-36 digits, so
// 100000 is "A0000" and the highest, 1779615, is "AZZZZ". In ASCII digits come before capitals, so
// within one kind and series the ids sort in the order of their numbers.
std::string transfer_id(char kind, char series, long number) {
    // Four base-36 digits give 36 x 36 x 36 x 36 = 1679616 further numbers above the plain ones.
    constexpr long kPlain = 100000, kBase = 36, kWide = kBase * kBase * kBase * kBase;
    // A number outside the range gives an empty string, which the caller has to check for. The
    // test also protects the code below: a negative number would print a minus sign, and one too
    // large would lose its leading digits.
    if (number < 0 || number >= kPlain + kWide) return {};
    // The braces make a string of these two characters. With parentheses the first would be taken
    // as a repeat count. A missing series becomes a blank, so the number still starts at the third
    // character and no zero byte gets into the id.
    std::string id{kind, series == '\0' ? ' ' : series};
    if (number < kPlain) {
        char digits[8];
        // Pads with zeros to five digits, so 42 becomes "00042". The range check keeps the text to
        // five characters and its end mark, which fits the buffer.
        std::snprintf(digits, sizeof digits, "%05ld", number);
        return id + digits;
    }
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string tail(4, '0');
    // Fills the digits from right to left. For 100037 the rest is 37: the last digit is 37 % 36 =
    // 1, the next is 1, and the other two are 0, which gives "A0011". The loop runs through all
    // four places even when the rest is 0, so the width stays fixed.
    for (long rest = number - kPlain, i = 3; i >= 0; --i, rest /= kBase) tail[static_cast<size_t>(i)] = kDigits[rest % kBase];
    return id + "A" + tail;
}

// Gives the number as a reader sees it: 42 stays "42" without the zeros of the transfer id, while
// 100000 becomes "A0000" as it does there. A number that transfer_id() rejects gives an empty
// string.
std::string document_number_text(long number) {
    // The limit must stay equal to kPlain in transfer_id(), otherwise numbers between the two
    // limits would be shown in the wrong form. Negative numbers skip this line and end up empty.
    if (number >= 0 && number < 100000) return std::to_string(number);
    const std::string id = transfer_id(' ', ' ', number);
    // Drops the two blanks passed as kind and series. The empty result is returned first because
    // substr(2) on an empty string throws.
    return id.empty() ? id : id.substr(2);
}

}  // namespace tables
