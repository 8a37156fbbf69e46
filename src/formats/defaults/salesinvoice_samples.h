// The first edition's sales invoice as its tests print it, to DOS text and
// to PDF: the small invoice of customer SHAH and its page in each layout of
// the default format, worked out by hand from the format's rows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "formats/defaults/docprint_testkit.h"

namespace salesinvoice_samples {

using namespace docprint_kit;
using rt::Value;

using Page = std::vector<std::string>;

inline constexpr int kWidth = 96;
inline constexpr int kLength = 72;

// The cells of a row as the hand works them out: text cut or filled to
// the width, to the left, to the right or centred (the odd blank right).
inline std::string L(const std::string& s, size_t n) {
    return s.size() >= n ? s.substr(0, n) : s + std::string(n - s.size(), ' ');
}
inline std::string R(const std::string& s, size_t n) {
    return s.size() >= n ? s.substr(0, n) : std::string(n - s.size(), ' ') + s;
}
inline std::string C(const std::string& s, size_t n) {
    if (s.size() >= n) return s.substr(0, n);
    const size_t left = (n - s.size()) / 2;
    return std::string(left, ' ') + s + std::string(n - s.size() - left, ' ');
}
inline std::string B(size_t n) { return std::string(n, ' '); }
inline std::string rule(const char* c, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += c;
    return out;
}
inline const std::string V = "│";
inline const std::string H = "─";

// An amount as the picture "999999999.99" gives it.
inline std::string amount(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12.2f", v);
    return buf;
}

struct Variant {
    int stationery = kPlain;
    bool transfer = false;  // series "O"
    bool vat = false;       // the "VAT INVOICE" kind
    bool remarks = false;   // MULTIPCOMP
    bool medical = false;   // MEDICAL: the representative's name
    const char* tin = "";   // the customer's TIN
};

// The invoice's 18 header rows (19 with the remarks row) for the kit's
// company and customer SHAH, invoice 41.
inline Page header(const Variant& v) {
    const size_t w = kWidth;
    Page p;
    if (v.stationery == kPrePrinted) {
        for (int i = 0; i < 7; ++i) p.push_back("");
        if (v.remarks) p.push_back(B(1) + L("SONA PHARMA DIVISION", w - 2));
        p.push_back("");
        p.push_back(L(" M/s ", 5) + L("SHAH  MEDICAL STORES(SHAH   )", w - 42) + B(13) + L("41", 23));
        p.push_back(B(5) + L("Shop 4, Station Road", w - 42) + B(13) + L("07/04/2026", 23));
        p.push_back(B(5) + L("Nashik Road Nashik", w - 42) + B(10) + L("OR/12", 10) + " Dt. " + L("05/04/2026", 11));
        p.push_back(B(10) + L("NSK/20B/77", w - 66) + B(7) + L(v.tin, 13) +
                    (v.medical ? B(10) + L("SUNIL  PATIL", 26) : B(36)));
        p.push_back(B(11) + L("VRL Logistics", w - 48) + B(36));
        p.push_back(B(11) + L("Bank of India", w - 48) + B(10) + L("LR 5566", 10) + B(5) + L("07/04/2026", 11));
        p.push_back(B(11) + L("Bank of India, Nashik", w - 48) + B(14) + L("2", 22));
        for (int i = 0; i < 3; ++i) p.push_back("");
        return p;
    }
    p.push_back("┌" + rule("─", w - 2) + "┐");
    std::string row2 = V + (v.vat ? L("TAX INVOICE", w - 55) : L("C.S.T.  : 27/1234/C", w - 55));
    // The jurisdiction text is compressed: 41 characters in 24 columns.
    row2 +=
        v.transfer ? B(6) + C("TRANSFER INVOICE", 18) + B(6) : B(3) + C("SUBJECT TO NASHIK JURISDICTION", 41) + B(3);
    p.push_back(row2 + "PHONE:" + L("(O) 2571234", 17) + V);
    p.push_back(V + L(v.vat ? "TIN No: 27/1234/V" : "LST No: 27/1234/V", w - 55) + B(30) + B(6) + L("(R) 2579876", 17) +
                V);
    p.push_back(V + L("D.L.No. : 20B-NSK-101", w - 55) + B(30) + B(7) + B(16) + V);
    // The firm's name is expanded: 46 characters in 92 columns.
    p.push_back(V + C("SHREE GANESH DISTRIBUTORS", (w - 3) / 2) + B(1) + V);
    p.push_back(V + C("12, Main Road,Canada Corner", w - 2) + V);
    p.push_back(V + C("Nashik-422005", w - 2) + V);
    if (v.remarks) p.push_back(V + C("SONA PHARMA DIVISION", w - 2) + V);
    p.push_back("├" + rule("─", w - 38) + "┬" + rule("─", 35) + "┤");
    p.push_back(V + "M/s " + L("SHAH  MEDICAL STORES(SHAH   )", w - 42) + V +
                L(v.vat || v.transfer ? "No. " : "Invoice No. ", 12) + L("41", 23) + V);
    p.push_back(V + B(4) + L("Shop 4, Station Road", w - 42) + V + L("Date", 12) + L("07/04/2026", 23) + V);
    p.push_back(V + B(4) + L("Nashik Road Nashik", w - 42) + V + L("Order No.", 9) + L("OR/12", 10) + " Dt. " +
                L("05/04/2026", 11) + V);
    const std::string tin_caption = *v.tin == 0 ? "" : v.vat ? "TIN No " : "S.T.No ";
    p.push_back(V + L("D.L.No.", 9) + L("NSK/20B/77", w - 68) + L(tin_caption, 8) + L(v.tin, 13) + V +
                (v.medical ? L("M.R.Name ", 9) + L("SUNIL  PATIL", 26) : B(35)) + V);
    p.push_back(V + L("Transport ", 10) + L("VRL Logistics", w - 48) + V + B(35) + V);
    p.push_back(V + L("Bank", 10) + L("Bank of India", w - 48) + V + L("LR/RR No.", 9) + L("LR 5566", 10) + " Dt. " +
                L("07/04/2026", 11) + V);
    p.push_back(V + B(10) + L("Bank of India, Nashik", w - 48) + V + L("No. OF Cases ", 13) + L("2", 22) + V);
    p.push_back("├" + rule("─", w - 38) + "┴" + rule("─", 35) + "┤");
    p.push_back(V + L("DESCRIPTION", 19) + L("Batch No.", 10) + "Packing  " + C("Qty.+F/R", 10) + R("M.R.P.", 9) +
                R("S.Rate", 8) + R(" Disc  ", w - 79) + R(" A M O U N T", 12) + V);
    p.push_back("└" + rule("─", w - 2) + "┘");
    return p;
}

// An item row: name 18, the excise mark, batch 10, packing 8, quantity 10
// centred, MRP 9, rate 8, discount, value 12.
inline std::string item(const char* name, bool excise, const char* batch, const char* pack, const char* qty,
                        const char* mrp, const char* rate, const char* disc, double value) {
    return B(1) + L(name, 18) + (excise ? "$" : " ") + L(batch, 10) + L(pack, 8) + B(1) + C(qty, 10) + R(mrp, 9) +
           R(rate, 8) + R(disc, kWidth - 79) + amount(value);
}

inline std::string dashes(size_t lead) { return B(lead) + std::string(12, '-'); }
inline std::string total_row(const std::string& caption, double v) {
    return B(kWidth - 38) + L(caption, 25) + amount(v);
}

// The invoice's figures from the item total on.
struct Totals {
    double items = 319.25;    // the item values
    double discount = 9.10;   // the item discounts
    double taxable = 310.15;  // after them
    const char* tax_text = "VAT @5% On Rs. 310.15";
    const char* tax = "15.51";
    double after_tax = 325.66;
    double rounding = 0.34;
    double net = 326;
    const char* words = " THREE HUNDRED TWENTY SIX";
};

// The foot from the item total on: totals, tax, net amount in words, the
// bank instructions (or the signature) and the note, as the variant has it.
inline Page foot(const Variant& v, const Totals& t = {}) {
    const size_t w = kWidth;
    Page p = {dashes(w - 13), B(w - 13) + amount(t.items)};
    if (t.discount != 0) {
        p.push_back(total_row("Less Discount", t.discount));
        p.push_back(dashes(w - 38 + 25));
        p.push_back(total_row("", t.taxable));
    }
    p.push_back(B(w - 45) + L(t.tax_text, 32) + R(t.tax, 12));
    p.push_back(dashes(w - 38 + 25));
    p.push_back(total_row("", t.after_tax));
    if (t.rounding != 0) p.push_back(total_row("Rounding Diff.", t.rounding));
    p.push_back(dashes(w - 38 + 25));
    p.push_back(B(w - 32) + L("Net Payable Amount ", 19) + amount(t.net));
    p.push_back(dashes(w - 38 + 25));
    p.push_back(L(std::string("[RUPEES ") + t.words + " ONLY]", w));
    char net[32];
    std::snprintf(net, sizeof net, "%.2f", t.net);
    const std::string note = "Goods checked and received in good condition";
    if (v.stationery == kPrePrinted) {
        p.push_back("");
        for (int i = 0; i < (v.transfer ? 2 : 14); ++i) p.push_back("");
        p.push_back(L("  " + note, w - 3));
        p.push_back("");
        return p;
    }
    p.push_back(rule("─", w));
    if (v.transfer) {
        p.push_back(R("For SHREE GANESH DISTRIBUTORS  ", w));
        p.push_back(L("  " + note, w - 3));
        p.push_back("");
        return p;
    }
    p.push_back("┌" + rule("─", w - 2) + "┐");
    p.push_back(V + B(w - 2) + V);
    p.push_back(V + B(1) + L("Instructions to Party's Bankers", 32) + B(w - 35) + V);
    p.push_back(V + B(1) + L("Re:Documents for Collections", 32) + B(w - 35) + V);
    p.push_back(V + B(1) + L("Dear Sirs,", 32) + B(w - 35) + V);
    p.push_back(V + L(std::string(" 1. Handover documents on payment of Rs.") + net, w - 2) + V);
    p.push_back(V + L(" 2. Collect interest @ 18% p. a. from 07/05/2026", w - 2) + V);
    p.push_back(V + L(" 3. Return documents to us on 17/05/2026", w - 2) + V);
    p.push_back(V + L(" 4. Collect all your charges from the drawee.", w - 2) + V);
    p.push_back("├" + rule("─", w - 2) + "┤");
    // The two conditions are compressed over 1.7 times their columns.
    const size_t terms = static_cast<size_t>((w - 16) * 1.7);
    p.push_back(V + L("1. Goods once sold are not returnable.", terms) + L("E. & O. E.", 14) + V);
    p.push_back(V + L("2. Do not make any payment without  our printed receipt.", terms) + B(14) + V);
    p.push_back(V + R("For SHREE GANESH DISTRIBUTORS  ", w - 2) + V);
    p.push_back(V + B(w - 2) + V);
    p.push_back(V + L(" " + note, w - 2) + V);
    p.push_back("└" + rule("─", w - 2) + "┘");
    return p;
}

inline Page filled(Page p) {
    p.resize(kLength);
    return p;
}

inline Document small_invoice() {
    Document d;
    d.no = 41;
    d.date = tablestest::date(2026, 4, 7);
    d.customer = "SHAH";
    d.order_no = "OR/12";
    d.order_date = tablestest::date(2026, 4, 5);
    d.transport = "VRL Logistics";
    d.bank = "Bank of India";
    d.lr_no = "LR 5566";
    d.lr_date = tablestest::date(2026, 4, 7);
    d.due_date = tablestest::date(2026, 5, 7);
    d.cases = 2;
    d.note = 1;
    d.lines = {{.product = "P1",
                .batch = "B2611",
                .pack = "10X10",
                .qty = 10,
                .free = 1,
                .mrp = 25.5,
                .rate = 18.2,
                .disc = 5},
               {.product = "CGH 12", .batch = "", .pack = "100ML", .qty = 3, .mrp = 60, .rate = 45.75}};
    d.taxes = {{.prompt = "VAT", .rate = 5, .taxable = 310.15}};
    return d;
}
inline Page invoice_items() {
    return {item("PARACET 500 TAB", false, "B2611", "10X10", "10+1", "25.50", "18.20", " 5.00%", 182),
            item("COUGH SYRUP 100ML", false, "", "100ML", "3", "60.00", "45.75", " 0.00%", 137.25)};
}
// Each layout of the default format: its name, what its rows depend on,
// the answers that make it (the invoice type, then the kind). Settings:
// MULTIPCOMP is the remarks row, MEDICAL the medical rows.
struct InvoiceLayout {
    const char* name;
    Variant v;
    std::vector<std::string> answers;
};
inline const InvoiceLayout kInvoiceLayouts[] = {
    {"plain", {kPlain, false, false, false}, {"Stockist", "INVOICE"}},
    {"plain transfer", {kPlain, true, false, false}, {"Transfer Out", "INVOICE"}},
    {"plain VAT", {kPlain, false, true, false}, {"Stockist", "VAT INVOICE"}},
    {"plain remarks", {kPlain, false, false, true}, {"Stockist", "INVOICE"}},
    {"pre-printed", {kPrePrinted, false, false, false}, {"Stockist", "VAT INVOICE"}},
    {"pre-printed transfer remarks", {kPrePrinted, true, false, true}, {"Transfer Out", "INVOICE"}},
    {"plain MRP medical", {kPlain, false, true, false, true, "27AAB1234"}, {"Stockist", "MRP INVOICE"}},
    {"plain medical", {kPlain, false, false, false, true, "27AAB1234"}, {"Stockist", "INVOICE"}},
    {"pre-printed medical", {kPrePrinted, false, false, false, true, "27AAB1234"}, {"Stockist", "INVOICE"}},
};
// The small invoice as the layout prints it: the customer's TIN, the
// remarks of a multi-principal company.
inline Document layout_invoice(const InvoiceLayout& c) {
    Document d = small_invoice();
    d.customer_tin = c.v.tin;
    if (c.v.remarks) d.values["PREMARKS"] = Value("SONA PHARMA DIVISION");
    return d;
}
// Its page, 96 columns: the header, the items, the foot.
inline Page layout_page(const InvoiceLayout& c) {
    Page page = header(c.v);
    for (const std::string& l : invoice_items()) page.push_back(l);
    for (const std::string& l : foot(c.v)) page.push_back(l);
    return page;
}

}  // namespace salesinvoice_samples
