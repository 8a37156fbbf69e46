/*
 * Turns the receipts of a period into lines of XML, one voucher envelope per receipt, and writes
 * them to an open file handle. EXPTALLYRECEIPT picks the edition by the PACKAGE setting; each
 * edition has its own reader of header and line tables, and both fill a Writer whose lines go to
 * write_lines. The readers work through table cursors: a helper reads the row its table stands on,
 * so a seek must come before the reads that depend on it. A Writer checks nothing, so its calls
 * must come in document order, from envelope_head to envelope_tail.
 */
#include "exchange/misc/receipts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "exchange/csv/reading.h"
#include "platform/os/codepage.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgertexts.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/receipt.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "util/words.h"

namespace exchange_misc {

using rt::Value;

namespace {

using csvexport::Table;

// Prefix of both REMOTEID and GUID. With the receipt number in eight digits behind it, one receipt
// carries the same identifier in both places and in every later export.
const char* const kGuid = "3c9e3c91-5f2f-4b8d-8f96-60edacb28d3d-";

// A table text as XML text: UTF-8, the three markup characters as
// references, a control character other than tab as a blank.
std::string xml_text(const std::string& bytes) {
    // The conversion to UTF-8 comes first, so the loop sees bytes; the parts of a multi-byte
    // character are all above 127 and pass through unchanged. Quotes are not replaced, so the
    // result suits element content, not attribute values.
    std::string out;
    for (char c : os::cp437_to_utf8(bytes)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            out += static_cast<unsigned char>(c) < 32 && c != '\t' ? ' ' : c;
        }
    }
    return out;
}

// Serves as the XML date and as the seek key for the first receipt, so it keeps eight characters
// even without a date: 5 March 2024 gives 20240305, no date gives eight blanks.
std::string date_text(const Value& d) { return d.is_date() ? rt::dtos(d.as_date()) : std::string(8, ' '); }

// Rounds to a whole number, so a numeric field never brings a decimal point into an identifier or
// a key.
std::string number_text(const Value& n) { return std::to_string(static_cast<long long>(std::llround(tables::num(n)))); }

std::string number8(const Value& n) { return rt::padl(number_text(n), 8, '0'); }

std::string six(const Value& n) { return rt::padl(number_text(n), 6, '0'); }

// Two decimals, "-" when negative, nothing else.
std::string amount_text(double a) {
    // Rounding comes before the zero test, because a small negative such as -0.001 only becomes a
    // negative zero once rounded.
    a = rt::round2(a);
    if (a == 0.0) a = 0.0;  // no "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", a);
    return buf;
}

// A bill's interest or rebate in the narration: the label and the value,
// or nothing for zero.
std::string part(const char* label, const Value& v) {
    // The blank at the end is part of the result: label " Int.:" with 25.5 gives " Int.:25.50 ".
    // The picture pads on the left, hence the trim.
    if (tables::num(v) == 0.0) return {};
    return std::string(label) + rt::alltrim(TRAN(v, Value("999999.99"))) + " ";
}

// A settled bill as read from RCDTL2. The number is text because it may come from a ledger
// narration instead of the numeric field; interest and rebate are used only in the narration.
struct Bill {
    std::string series;
    std::string number;
    double amount = 0;
    Value interest_value, rebate_value;
};

// Collects the lines of all receipts in memory; nothing reaches the file until the reader has
// finished. Element order is set by the order of the calls: envelope_head, party, narration if
// there is one, voucher_tail, the entries, envelope_tail.
class Writer {
public:
    std::vector<std::string> lines;

    // Leaves the BODY, IMPORTDATA, REQUESTDATA, TALLYMESSAGE and VOUCHER elements open;
    // envelope_tail closes them, so the two must be called in pairs.
    void envelope_head(const std::string& company, const Value& date, const Value& number) {
        for (const char* l : {"<ENVELOPE>", "<HEADER>", "<TALLYREQUEST>Import Data</TALLYREQUEST>", "</HEADER>",
                              "<BODY>", "<IMPORTDATA>", "<REQUESTDESC>", "<REPORTNAME>Vouchers</REPORTNAME>",
                              "<STATICVARIABLES>"})
            add(l);
        add("<SVCURRENTCOMPANY>" + xml_text(company) + "</SVCURRENTCOMPANY>");
        for (const char* l : {"</STATICVARIABLES>", "</REQUESTDESC>", "<REQUESTDATA>",
                              "<TALLYMESSAGE xmlns:UDF=\"TallyUDF\">"})
            add(l);
        add(" <VOUCHER REMOTEID=\"" + std::string(kGuid) + number8(number) +
            "\" VCHTYPE=\"Receipt\" ACTION=\"Create\">");
        for (const char* l : {"  <ISOPTIONAL>No</ISOPTIONAL>", "  <USEFORGAINLOSS>No</USEFORGAINLOSS>",
                              "  <USEFORCOMPOUND>No</USEFORCOMPOUND>", "  <VOUCHERTYPENAME>Receipt</VOUCHERTYPENAME>"})
            add(l);
        add("  <DATE>" + date_text(date) + "</DATE>");
        add("  <EFFECTIVEDATE>" + date_text(date) + "</EFFECTIVEDATE>");
        for (const char* l : {"  <ISCANCELLED>No</ISCANCELLED>", "  <USETRACKINGNUMBER>No</USETRACKINGNUMBER>",
                              "  <ISPOSTDATED>No</ISPOSTDATED>", "  <ISINVOICE>No</ISINVOICE>",
                              "  <DIFFACTUALQTY>No</DIFFACTUALQTY>"})
            add(l);
        add("  <VOUCHERNUMBER>" + number_text(number) + "</VOUCHERNUMBER>");
    }
    void party(const std::string& name) { add("  <PARTYLEDGERNAME>" + xml_text(name) + "</PARTYLEDGERNAME>"); }
    void narration(const std::string& bills) {
        add("  <NARRATION>Received amount against " + xml_text(bills) + "</NARRATION>");
    }
    // Closes no element despite its name: it adds the last single fields of the voucher, and the
    // ledger entries still follow inside it.
    void voucher_tail(const Value& number) {
        add("  <ASPAYSLIP>No</ASPAYSLIP>");
        add("  <GUID>" + std::string(kGuid) + number8(number) + "</GUID>");
        add("  <ALTERID>" + number_text(number) + "</ALTERID>");
    }
    // One ledger entry; sign "No", "YES" or "Yes".
    void entry(const char* sign, const std::string& name, double amount, const std::vector<Bill>& bills = {},
               int credit_days = 0) {
        // The sign is written as given and not derived from the amount, so the caller must keep
        // the two in step: the callers here pass "No" with the plain amount and "YES" or "Yes"
        // with the negated one.
        add("  <ALLLEDGERENTRIES.LIST>");
        add("   <REMOVEZEROENTRIES>No</REMOVEZEROENTRIES>");
        add(std::string("   <ISDEEMEDPOSITIVE>") + sign + "</ISDEEMEDPOSITIVE>");
        add("   <LEDGERFROMITEM>No</LEDGERFROMITEM>");
        add("   <LEDGERNAME>" + xml_text(name) + "</LEDGERNAME>");
        add("   <AMOUNT>" + amount_text(amount) + "</AMOUNT>");
        for (const Bill& b : bills) {
            // Both fields are padded with blanks on the left: 30 days gives " 30" and 1250.5 gives
            // "   1250.50". The bill amount loses its sign here, while the entry's own AMOUNT
            // above keeps it.
            char days[16], amount_field[32];
            std::snprintf(days, sizeof days, "%3d", credit_days);
            std::snprintf(amount_field, sizeof amount_field, "%10.2f", std::fabs(b.amount));
            add("     <BILLALLOCATIONS.LIST>");
            add("       <NAME>" + xml_text(b.series) + "-" + b.number + "</NAME>");
            add("       <BILLTYPE>Agst Ref</BILLTYPE>");
            add(std::string("       <BILLCREDITPERIOD>") + days + "</BILLCREDITPERIOD>");
            add(std::string("       <AMOUNT>") + amount_field + "</AMOUNT>");
            add("     </BILLALLOCATIONS.LIST>");
        }
        add("  </ALLLEDGERENTRIES.LIST>");
    }
    void envelope_tail() {
        for (const char* l : {" </VOUCHER>", "</TALLYMESSAGE>", "</REQUESTDATA>", "</IMPORTDATA>", "</BODY>",
                              "</ENVELOPE>"})
            add(l);
    }

private:
    void add(std::string l) { lines.push_back(std::move(l)); }
};

// The account's name, trimmed; empty when the code names none.
std::string account_name(Table& accounts, const Value& code) {
    // Moves the cursor of the accounts table. credit_days does its own seek as well, so the two
    // can be called in either order.
    if (!accounts.seek(code)) return {};
    return rt::alltrim(accounts.text(names::ACCOUNT::Fld::ACNAME()));
}

int credit_days(Table& accounts, const Value& code) {
    if (!accounts.seek(code)) return 0;
    return static_cast<int>(tables::num(accounts.field(names::ACCOUNT::Fld::ACCREDITDY())));
}

// Both ends are included, and a bound that is not a date leaves its end open. A row without a date
// is never in the period, which lets the caller take as_date from an accepted one.
bool in_period(const Value& d, const Value& from, const Value& to) {
    if (!d.is_date()) return false;
    return (!from.is_date() || d.as_date() >= from.as_date()) && (!to.is_date() || d.as_date() <= to.as_date());
}

}  // namespace

// Drops most ASCII punctuation and code 26, but keeps letters, digits, blanks, the comma, the full
// stop and the codes from 127 up. Nothing is put in place of a dropped character: "A & B-Co."
// becomes "A  BCo.", with two blanks.
std::string CHKSPLCHAR(const Value& text) {
    std::string out;
    for (char ch : rt::string_or_empty(text)) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool dropped = (c >= 33 && c <= 43) || c == 45 || c == 47 || (c >= 58 && c <= 64) ||
                             (c >= 91 && c <= 96) || (c >= 123 && c <= 126) || c == 26;
        if (!dropped) out += ch;
    }
    return out;
}

// Walks the headers in date order and writes one envelope each. The party and the narration come
// from the receipt's first line, the ledger entries from all its lines, and the closing cash entry
// from the header.
std::vector<std::string> first_edition_receipt_lines(const Value& from, const Value& to) {
    namespace kn = names::tables_kn_documents;
    Table headers(kn::cls::RCHDR(), names::RCHDR::Tag::RH_DT());
    Table lines(kn::cls::RCDTL1(), names::RCDTL1::Tag::RD1_NO());
    Table bills(kn::cls::RCDTL2(), names::RCDTL2::Tag::Rd2_sr());
    Table accounts(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    Table ledger(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    Writer w;
    if (!headers.open()) return {};
    const std::string company =
        rt::alltrim(rt::string_or_text(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));

    // The bills a receipt line settles, in their order.
    auto bills_of = [&](bool with_ledger_number) {
        // Works on the line where the lines cursor stands and moves only the bills and ledger
        // cursors, so it can be called inside the loop over lines.
        std::vector<Bill> out;
        const std::string sr = lines.text(names::RCDTL1::Fld::RD1SR());
        const double receipt = tables::num(lines.field(names::RCDTL1::Fld::RD1RCPTNO()));
        // Series and receipt number in five digits, as in "A" and 42 giving "A00042". The seek
        // only finds the start; the loop compares both fields and stops at the first bill of
        // another receipt.
        const std::string key = sr + rt::padl(number_text(lines.field(names::RCDTL1::Fld::RD1RCPTNO())), 5, '0');
        for (bills.seek(Value(key)); bills.more(); bills.skip()) {
            if (bills.text(names::RCDTL2::Fld::RD2SR()) != sr ||
                tables::num(bills.field(names::RCDTL2::Fld::RD2RCPTNO())) != receipt)
                break;
            Bill b;
            b.series = bills.text(names::RCDTL2::Fld::RD2BILLSR());
            b.number = six(bills.field(names::RCDTL2::Fld::RD2BILLNO()));
            // For the narration only: the key is the series in 3 characters, the voucher number in
            // 6 and the serial in 2. When the ledger row found has a voucher number starting with
            // a blank, the last six characters of its narration replace the bill number. If there
            // is no such row, the number from RCDTL2 stays.
            if (with_ledger_number && ledger.open() &&
                ledger.seek(Value(rt::padr(b.series, 3) + rt::padr(bills.text(names::RCDTL2::Fld::RD2GLVHNO()), 6) +
                                  rt::padr(bills.text(names::RCDTL2::Fld::RD2GLISNO()), 2)))) {
                const std::string vh = ledger.text(names::GLLINK::Fld::GLVHNO());
                if (!vh.empty() && vh[0] == ' ') {
                    const std::string n = rt::rtrim(tables::accounts::line_narration(*ledger.server()));
                    b.number = n.size() > 6 ? n.substr(n.size() - 6) : n;
                }
            }
            b.amount = tables::num(bills.field(names::RCDTL2::Fld::RD2AMTRECD()));
            b.interest_value = bills.field(names::RCDTL2::Fld::RD2INTR());
            b.rebate_value = bills.field(names::RCDTL2::Fld::RD2REBATE());
            out.push_back(std::move(b));
        }
        return out;
    };
    // Only lines of type "B" or "S" list their bills; other types give an entry without
    // allocations and add nothing to the narration.
    auto billwise = [&] {
        const std::string type = lines.text(names::RCDTL1::Fld::RD1TYPE());
        return type == "B" || type == "S";
    };

    // The soft seek starts at the first receipt on or after the from date, even if that day has
    // none.
    for (headers.seek(Value(date_text(from)), true); headers.more(); headers.skip()) {
        const Value date = headers.field(names::RCHDR::Fld::RHDATE());
        // Ends the whole walk, which is right only because the headers come in date order. A to
        // that is not a date lets the walk run to the end of the table.
        if (to.is_date() && date.is_date() && date.as_date() > to.as_date()) break;
        const Value entry = headers.field(names::RCHDR::Fld::RHSEQNO());
        w.envelope_head(company, date, entry);
        // A soft seek may land on the next receipt's line when this one has none, so the number is
        // compared before the row is used.
        lines.seek(entry, true);
        const bool has_lines =
            lines.more() && tables::num(lines.field(names::RCDTL1::Fld::RD1SEQNO())) == tables::num(entry);
        w.party(has_lines ? CHKSPLCHAR(Value(account_name(accounts, lines.field(names::RCDTL1::Fld::RD1CUCODE()))))
                          : std::string());
        std::string list;
        // With interest of 25.5 and no rebate a bill reads "A-000012 Int.:25.50" and two blanks,
        // one from part and one added here.
        if (has_lines && billwise())
            for (const Bill& b : bills_of(true))
                list += b.series + "-" + b.number + part(" Int.:", b.interest_value) + " " +
                        part(" Rebate:", b.rebate_value);
        w.narration(list);
        w.voucher_tail(entry);
        for (lines.seek(entry, true);
             lines.more() && tables::num(lines.field(names::RCDTL1::Fld::RD1SEQNO())) == tables::num(entry);
             lines.skip()) {
            const Value customer = lines.field(names::RCDTL1::Fld::RD1CUCODE());
            const double received = tables::num(lines.field(names::RCDTL1::Fld::RD1AMTRECD()));
            const double rebate = tables::num(lines.field(names::RCDTL1::Fld::RD1REBATE()));
            const double interest = tables::num(lines.field(names::RCDTL1::Fld::RD1INTR()));
            const std::vector<Bill> settled = billwise() ? bills_of(false) : std::vector<Bill>();
            // The entries of a receipt balance when the header total equals the sum received. With
            // 950 received, 50 rebate and 10 interest the customer gets 990, the rebate account
            // -50, the interest account 10 and cash -950, which add up to 0. A zero rebate or
            // interest gets no entry.
            w.entry("No", CHKSPLCHAR(Value(account_name(accounts, customer))), received + rebate - interest, settled,
                    credit_days(accounts, customer));
            if (rebate != 0.0)
                w.entry("YES", account_name(accounts, headers.field(names::RCHDR::Fld::RHREBATEAC())), -rebate);
            if (interest != 0.0)
                w.entry("No", account_name(accounts, headers.field(names::RCHDR::Fld::RHINTRAC())), interest);
        }
        w.entry("Yes", account_name(accounts, headers.field(names::RCHDR::Fld::RHCASHAC())),
                -tables::num(headers.field(names::RCHDR::Fld::RHTOTAMT())));
        w.envelope_tail();
    }
    return w.lines;
}

// A simpler voucher than the first edition's: no narration, no bill allocations, and account names
// written without CHKSPLCHAR.
std::vector<std::string> second_edition_receipt_lines(const Value& from, const Value& to) {
    namespace qx = names::tables_second_edition_sales;
    Table headers(qx::cls::C_RCHDR(), names::C_RCHDR::Tag::RCH_NO());
    Table lines(qx::cls::C_RCDTL(), names::C_RCDTL::Tag::RCD_NO());
    Table accounts(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    Writer w;
    if (!headers.open()) return {};
    // The receipts of the period by date, then number.
    struct Receipt {
        // Copies of the header fields, taken during the walk because the writing starts only after
        // the headers cursor has reached the end.
        int32_t day;
        double number;
        Value rcno, date, account, total;
    };
    std::vector<Receipt> receipts;
    for (headers.top(); headers.more(); headers.skip()) {
        const Value date = headers.field(names::C_RCHDR::Fld::RCDATE());
        // Skips instead of stopping: the headers are read by the RCH_NO order, so a date past the
        // period says nothing about the rows after it.
        if (!in_period(date, from, to)) continue;
        receipts.push_back({date.as_date(), tables::num(headers.field(names::C_RCHDR::Fld::RCNO())),
                            headers.field(names::C_RCHDR::Fld::RCNO()), date,
                            headers.field(names::C_RCHDR::Fld::CASHBANKAC()),
                            headers.field(names::C_RCHDR::Fld::TOTAMT())});
    }
    // Puts the receipts by day, then by number within the day; equal ones keep the order in which
    // they were read.
    std::stable_sort(receipts.begin(), receipts.end(), [](const Receipt& a, const Receipt& b) {
        return a.day != b.day ? a.day < b.day : a.number < b.number;
    });
    for (const Receipt& r : receipts) {
        w.envelope_head("Mrwl", r.date, r.rcno);
        // Soft seek again, so the line's number is checked before its account is taken as the
        // party; a receipt without lines gets an empty party and only the cash entry.
        lines.seek(r.rcno, true);
        const bool has_lines = lines.more() && tables::num(lines.field(names::C_RCDTL::Fld::RCNO())) == r.number;
        w.party(has_lines ? account_name(accounts, lines.field(names::C_RCDTL::Fld::PTCD())) : std::string());
        w.voucher_tail(r.rcno);
        for (lines.seek(r.rcno, true);
             lines.more() && tables::num(lines.field(names::C_RCDTL::Fld::RCNO())) == r.number; lines.skip())
            w.entry("No", account_name(accounts, lines.field(names::C_RCDTL::Fld::PTCD())),
                    tables::num(lines.field(names::C_RCDTL::Fld::AMOUNT())));
        w.entry("Yes", account_name(accounts, r.account), -tables::num(r.total));
        w.envelope_tail();
    }
    return w.lines;
}

// A line counts as written when the call reports its length plus 2 for the line end: 10 characters
// must give 12. A short write does not stop the loop; the remaining lines are still tried and the
// result is false.
bool write_lines(int handle, const std::vector<std::string>& lines) {
    bool whole = true;
    for (const std::string& l : lines)
        if (rt::file_write_line(handle, l) != static_cast<int64_t>(l.size() + 2)) whole = false;
    return whole;
}

bool UEXPTALLYRECEIPT(const Value& from, const Value& to, int handle) {
    return write_lines(handle, first_edition_receipt_lines(from, to));
}

bool CEXPTALLYRECEIPT(const Value& from, const Value& to, int handle) {
    return write_lines(handle, second_edition_receipt_lines(from, to));
}

// "QX" selects the second edition's tables; any other package value falls to the first edition's.
bool EXPTALLYRECEIPT(const Value& from, const Value& to, int handle) {
    return tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) == "QX" ? CEXPTALLYRECEIPT(from, to, handle)
                                                                          : UEXPTALLYRECEIPT(from, to, handle);
}

}  // namespace exchange_misc
