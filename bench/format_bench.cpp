// First-edition sales invoices printed through their stored format, beside
// the same pages from a report written in code.
//
// A first-edition company (customers, products, a note per tenth invoice)
// with, by default, 1,000 sales invoices of series "S" of three to six lines
// each (every 250th of sixty, over two pages). The default sales invoice format of the distribution series is
// written into the format table by FORMAT:CREATEFMT, its two questions
// answered by the robot as a user answers them (the distribution variant,
// the "INVOICE" kind, plain stationery). Then:
//   format  the invoices printed through the stored format by a document
//           print derived from TBWINFMTREPORTKN: the format is loaded and
//           compiled once for the run (LOADONEFORMAT), and for each invoice
//           its header, item, totals, tax, net, bank-instruction and note
//           blocks are evaluated over the invoice's tables, a page each;
//   code    the same invoices from a declared report (the report kit): the
//           same tables read the same way, the header rows as text lines,
//           the items as the report's rows with the invoice total, the
//           totals, tax and net rows as text lines, a page each.
// Both go to the screen target's report page file (Windows pages, headless,
// no preview window), to DOS text (the File target) and to a PDF file (the
// Qt backend on its offscreen platform; the page count read back with
// poppler's pdfinfo).
// Beside them the engine's own walk of what the prints read: each invoice's
// header, customer, lines with their products, and note, each field read.
// A plain program: each figure is measured once (the walk: the median of three).
//   format_bench [invoices] [screen|dos|pdf|walk|floor ...]   (default 1000, all
//   but floor: each invoice's page with only its fixed texts, no record read,
//   to DOS text and a PDF)
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "benchcompany.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "formats/print/fmtreportkn.h"
#include "formats/register.h"
#include "formats/store/loader.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/robot.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/kit.h"
#include "settings/format.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Boxes the engine would show go to standard error: a run that went wrong
// is seen, not timed as if it had worked.
class StderrUi : public core::Ui {
public:
    // Counts the boxes of the whole run, printed or not. main prints the figure at the end, so a
    // run with more boxes than were written out still shows it.
    int boxes = 0;
    void error_box(const Value&, const std::string& text) override { say("error", "", text); }
    void info_box(const Value&, const std::string& caption, const std::string& text) override {
        say("info", caption, text);
    }
    void warning_box(const Value&, const std::string& caption, const std::string& text) override {
        say("warning", caption, text);
    }

private:
    void say(const char* kind, const std::string& caption, const std::string& text) {
        // The count goes up before the comparison, so the first five boxes are written out and the
        // sixth and later ones are just counted. A fault repeated for each of a thousand invoices
        // then does not flood the output.
        if (++boxes <= 5) std::fprintf(stderr, "[%s box] %s: %s\n", kind, caption.c_str(), text.c_str());
    }
};

// Creates a table server by its class name. The constructor's arguments go by position: the
// order's name is the fifth and `how` the eighth, with empty values between. Without an order an
// empty Value is passed, so no string is built from a null pointer.
rt::Ref<DBFSERVER> table(const char* cls, const Value& how = Value(true), const char* order = nullptr) {
    return rt::ref_cast<DBFSERVER>(rt::create(
        rt::Symbol(cls), {Value(), Value(), Value(), Value(), order ? Value(order) : Value(), Value(), Value(), how}));
}

// Adds one record and commits it before returning, so the next append starts with nothing pending.
// A refused append ends the process with code 3, since timings over a company with records missing
// would mean nothing.
void append(DBFSERVER& t, std::initializer_list<std::pair<const char*, Value>> fields) {
    if (!t.APPEND(Value())) {
        std::fprintf(stderr, "append refused\n");
        std::exit(3);
    }
    for (const auto& [name, v] : fields) t.put(rt::Symbol(name), v);
    t.COMMITANDUNLOCK();
}

// Pads the number with zeros to at least `digits` places and does not cut a longer one: code("P",
// 76, 5) gives "P00076", code("", 42, 6) gives "000042". The table keys and the seeks both go
// through here, so their widths have to agree.
std::string code(const char* prefix, long n, int digits) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%0*ld", prefix, digits, n);
    return buf;
}

// ---- The company

const char* const kProducts[] = {"PARACETAMOL 500 TAB", "AMOXYCILLIN 250 CAP", "CETIRIZINE 10 TAB",
                                 "COUGH SYRUP 100ML",   "ORS SACHET ORANGE",   "VIT B COMPLEX CAP",
                                 "DICLOFENAC GEL 30G",  "INSULIN 40IU VIAL",   "ANTACID SUSP 170ML",
                                 "SOAP NEEM 75 G",      "TOOTH PASTE 100 G",   "HAIR OIL 200 ML"};
// Seven packings against twelve product names: the two lists run out of step, so the same name
// comes with different packings.
const char* const kPacks[] = {"10X10", "1X15", "100 ML", "30 G", "1X10ML", "", "12X75G"};
const char* const kCustomers[] = {"SHAH MEDICALS",  "A B AGENCIES",    "PATEL & SONS",   "NEW LIFE CHEMISTS",
                                  "OM SAI MEDICAL", "JAIN DRUG HOUSE", "KRISHNA STORES", "CITY PHARMA"};
const char* const kStations[] = {"PUNE", "NASHIK", "SATARA", "KOLHAPUR", "SANGLI"};
// The products and customers are numbered from 0 to one less than these counts. Invoices pick from
// them by remainder, so a larger run reuses the same records.
constexpr long kProductCount = 300, kCustomerCount = 120;

// The lines of invoice n: three to six, and sixty on every 250th, which
// goes on to a second page.
int lines_of(long n) { return n % 250 == 0 ? 60 : 3 + static_cast<int>(n % 4); }
// The lines of an invoice lie 31 products apart, and 31 shares no factor with 300, so even a
// sixty-line invoice names no product twice. Invoice 2 has products 14, 45, 76, 107 and so on.
long product_of(long n, int line) { return (n * 7 + line * 31) % kProductCount; }
// Runs from 1 to 24 and starts again: invoice 2 has quantities 3, 4, 5, 6 and 7 on its five lines.
double qty_of(long n, int line) { return static_cast<double>(1 + (n + line) % 24); }
// One line in five carries a free unit, so both forms of the quantity text built by item_of are
// printed.
double free_of(long n, int line) { return (n + line) % 5 == 0 ? 1 : 0; }
// Gives rates from 8.50 to 119.75 in steps of 1.25. Product 76 costs 8.5 + 76 * 1.25 = 103.50.
double rate_of(long p) { return 8.5 + static_cast<double>(p % 90) * 1.25; }
// The tax rate is worked out from the product's number and is not stored in any table. Both values
// are exact in binary, which lets Totals use them as map keys.
double tax_rate_of(long p) { return p % 3 == 0 ? 12.5 : 4.0; }

// The customer code: codes shorter than their field, one with an inner blank.
std::string customer_code(long c) { return c == 7 ? "CU 07" : code("C", c, 4); }

// Fills the tables from the record numbers alone, with nothing random, so two runs with the same
// count print the same invoices and their times can be compared. Each table is closed before the
// prints open it again with an order.
void make_company(long invoices) {
    {
        auto cu = table("CUSTOMER", Value(2));
        // The names repeat after eight customers, so from the ninth on the number is added to tell
        // them apart: customer 8 is "SHAH MEDICALS 8". The other lists repeat at their own
        // lengths.
        for (long c = 0; c < kCustomerCount; ++c)
            append(*cu, {{"CUCODE", Value(customer_code(c))},
                         {"CUNAME", Value(std::string(kCustomers[c % 8]) + (c >= 8 ? " " + std::to_string(c) : ""))},
                         {"CUADDRESS1", Value(std::to_string(10 + c) + " STATION ROAD")},
                         {"CUADDRESS2", Value(c % 3 ? "NEAR BUS STAND" : "")},
                         {"CUSTATION", Value(kStations[c % 5])},
                         {"CUDLNO", Value(c % 4 ? "20B-" + std::to_string(1000 + c) : "")},
                         {"CUBADDRESS", Value(c % 2 ? "BANK OF INDIA, CAMP" : "")}});
        cu->CLOSE();
    }
    {
        auto pd = table("PRODUCT", Value(2));
        // The twelve names are reused with a running number behind them: product 13 is
        // "AMOXYCILLIN 250 CAP 1".
        for (long p = 0; p < kProductCount; ++p)
            append(*pd, {{"PDCODE", Value(code("P", p, 5))},
                         {"PDNAME", Value(std::string(kProducts[p % 12]) + " " + std::to_string(p / 12))},
                         {"PDPACKING", Value(kPacks[p % 7])}});
        pd->CLOSE();
    }
    auto hdr = table("SIHDR", Value(2));
    auto st = table("STOCK", Value(2));
    auto nt = table("NOTE", Value(2));
    for (long n = 1; n <= invoices; ++n) {
        // Integer division puts four invoices on a day: 1 to 3 fall on 1 April, 4 to 7 on 2 April,
        // and invoice 1000 is 250 days after the first date. Dates therefore rise with the invoice
        // numbers.
        const int32_t day = rt::ymd_to_day(2025, 4, 1) + static_cast<int32_t>(n / 4);
        // Sums quantity times rate before any discount or tax. walk_invoices adds up the same
        // products, while the prints work out their own net from the lines.
        double amount = 0;
        for (int l = 0; l < lines_of(n); ++l) {
            const long p = product_of(n, l);
            const double value = qty_of(n, l) * rate_of(p);
            amount += value;
            // STSR and STSERIES both hold "S", which is why seek_invoice looks for "SS" followed
            // by the number. The lines are added in the order they are to be printed.
            append(*st, {{"STSR", Value("S")},
                         {"STSERIES", Value("S")},
                         {"STSEQNO", Value(static_cast<int32_t>(n))},
                         {"STDATE", Value::date(day)},
                         {"STPDCODE", Value(code("P", p, 5))},
                         {"STBHNO", Value(l == 2 ? "" : code("B", (p * 13 + l) % 10000, 5))},
                         {"STRATE", Value(rate_of(p))},
                         {"STMRP", Value(std::round(rate_of(p) * 1.3 * 100) / 100)},
                         {"STQTYIN", Value(qty_of(n, l))},
                         {"STFREEQTY", Value(free_of(n, l))},
                         {"STDISCTPR", Value(p % 4 == 0 ? 2.5 : 0.0)}});
        }
        // Written after the lines because the amount is known only then. The customer is the
        // invoice number's remainder by 120, so invoices 7, 127 and so on use the code with the
        // inner blank and exercise the customer lookup with it.
        append(*hdr, {{"SISERIES", Value("S")},
                      {"SINO", Value(static_cast<int32_t>(n))},
                      {"SIDATE", Value::date(day)},
                      {"SISTOCKIST", Value(customer_code(n % kCustomerCount))},
                      {"SIORDERNO", Value(n % 3 ? "OR/" + std::to_string(n) : "")},
                      {"SIORDATE", Value::date(day - 2)},
                      {"SITRANS", Value(n % 2 ? "VRL LOGISTICS" : "BY HAND")},
                      {"SIMTRNO", Value(n % 2 ? "LR" + std::to_string(5000 + n) : "")},
                      {"SIBANK", Value(n % 4 ? "STATE BANK OF INDIA" : "")},
                      {"SIMTRDATE", Value::date(day)},
                      {"SIDUEDATE", Value::date(day + 30)},
                      {"SIDISCOUNT", Value(n % 5 == 0 ? 2.0 : 0.0)},
                      {"SINETAMT", Value(amount)}});
        // Invoices 10, 30 and 50 get the note with ROAD, 20, 40 and 60 the one with RAIL. The
        // other invoices have no record in NOTE, so a seek for their note finds none.
        if (n % 10 == 0)
            append(*nt, {{"NTSR", Value("S")},
                         {"NTSERIES", Value("S")},
                         {"NTNO", Value(static_cast<int32_t>(n))},
                         {"NTNOTE", Value("GOODS SENT BY " + std::string(n % 20 ? "ROAD" : "RAIL"))}});
    }
    hdr->CLOSE();
    st->CLOSE();
    nt->CLOSE();
}

// The default sales invoice format written by FORMAT:CREATEFMT on a new
// master row: its number.
int32_t write_default_format(gui::test::Robot& robot) {
    table("FORMAT", Value(2))->CLOSE();
    auto f = rt::ref_cast<FORMAT>(table("FORMAT"));
    // The new row's number identifies the format from here on: main hands it to run_format, which
    // sets it as MFMTID beside the same "SI" for LOADONEFORMAT to find.
    const int32_t id = f->APPENDRECORD(Value("SI"), Value("SALE BILL"), Value(""), Value(0));
    f->COMMITANDUNLOCK();
    // Both answers are registered before CREATEFMT is sent, because the dialogs are modal and have
    // to be answered while that call is still running. The two share a class, so the caption tells
    // which answer belongs to which.
    robot.on_modal(gui::test::Match::cls("INPUTBOXCOMBO").caption("Default Format"), [](gui::test::Dialog& d) {
        d.select("CONTROL", "Distribution");
        d.click("PBOK");
    });
    robot.on_modal(gui::test::Match::cls("INPUTBOXCOMBO").caption("Invoice Format"), [](gui::test::Dialog& d) {
        d.select("CONTROL", "INVOICE");
        d.click("PBOK");
    });
    // Works on the row the server stands on, which is the one just appended, so nothing may move
    // the table between the append and this call.
    rt::send(*f, "CREATEFMT"_sym);
    f->CLOSE();
    // A question that was not asked is reported and the run goes on. The format may then differ
    // from the one intended, so look for this line before trusting the figures.
    if (!robot.all_expectations_met()) std::fprintf(stderr, "the default-format questions were not asked\n");
    return id;
}

// ---- What both prints read of an invoice

// The invoice's tables, positioned by the prints.
struct Tables {
    // The orders chosen in open() fit the keys built in seek_invoice. Changing one means changing
    // the other.
    rt::Ref<DBFSERVER> hdr, cust, stock, prod, note;
    void open() {
        hdr = table("SIHDR", Value(true), "SI_NO");
        cust = table("CUSTOMER", Value(true), "CU_CD");
        stock = table("STOCK", Value(true), "St_no");
        prod = table("PRODUCT", Value(true), "PD_CD");
        note = table("NOTE", Value(true), "Nt_no");
    }
    // Skips references that are still empty, so it can also be called when open() has not run.
    void close() {
        for (auto* t : {&hdr, &cust, &stock, &prod, &note})
            if (*t) (*t)->CLOSE();
    }
    // Moves all the tables to invoice n. The header comes first because the customer is sought by
    // the code it holds. When the header is missing the result is false and the other tables stay
    // where they were, so callers must go on to the next number without reading them.
    bool seek_invoice(long n) {
        // The number is padded to six digits to match the keys: invoice 42 is sought as "S000042"
        // in the header and "SS000042" in the lines and notes.
        const std::string no = code("", n, 6);
        if (!hdr->seek(Value("S" + no), false)) return false;
        // The results of this and the next two seeks are not looked at, so true means just that
        // the header was found. An invoice without lines is caught by on_line, and nine invoices
        // in ten have no note.
        cust->seek(hdr->get("SISTOCKIST"_sym), false);
        stock->seek(Value("SS" + no), false);
        note->seek(Value("SS" + no), false);
        return true;
    }
    // Tells whether the stock table still stands on a line of invoice n. End of file is tested
    // first, since the skip after the last invoice's last line ends there and no field should be
    // read. The order keeps an invoice's lines together, so the first false ends the item loop.
    bool on_line(long n) const {
        return !stock->eof() && static_cast<long>(stock->get("STSEQNO"_sym).as_long()) == n &&
               rt::string_or_empty(stock->get("STSR"_sym)) == "S";
    }
};

// A value that is not a number counts as 0, so the arithmetic on it goes on without an error.
double num(DBFSERVER& t, const char* field) {
    const Value v = t.get(rt::Symbol(field));
    return v.is_number() ? v.number_value() : 0;
}
// Keeps any padding the field has, for texts that are placed in columns. Use trimmed() where text
// follows directly behind.
std::string txt(DBFSERVER& t, const char* field) { return rt::string_or_empty(t.get(rt::Symbol(field))); }
std::string trimmed(DBFSERVER& t, const char* field) { return rt::alltrim(txt(t, field)); }

// One item line's figures.
struct Item {
    // The quantity is text because it can hold two figures, billed and free, as in "6+1".
    std::string name, batch, pack, qty;
    double mrp = 0, rate = 0, disc = 0, value = 0, tax_rate = 0;
};
// Reads the line the stock table stands on and moves the product table to that line's product.
// Both prints take their figures from here, so they do the same arithmetic and the same table
// reads for each item.
Item item_of(Tables& t) {
    Item i;
    t.prod->seek(t.stock->get("STPDCODE"_sym), false);
    i.name = txt(*t.prod, "PDNAME");
    i.batch = txt(*t.stock, "STBHNO");
    i.pack = trimmed(*t.prod, "PDPACKING");
    const double q = num(*t.stock, "STQTYIN"), f = num(*t.stock, "STFREEQTY");
    char buf[32];
    std::snprintf(buf, sizeof buf, f > 0 ? "%.0f+%.0f" : "%.0f", q, f);
    i.qty = buf;
    i.mrp = num(*t.stock, "STMRP");
    i.rate = num(*t.stock, "STRATE");
    i.disc = num(*t.stock, "STDISCTPR");
    // Takes off the line's discount and rounds to two decimals. For 5 at 103.50 less 2.5% this is
    // 517.50 * 0.975 = 504.5625, kept as 504.56. Rounding here makes the total equal the sum of
    // the printed amounts.
    i.value = std::round(q * i.rate * (1 - i.disc / 100) * 100) / 100;
    const std::string pd = txt(*t.stock, "STPDCODE");
    // Steps over the letter P and reads the digits: "P00076" gives 76, and 76 is not divisible by
    // 3, so the rate is 4. It depends on the one-letter prefix make_company puts on product codes.
    i.tax_rate = tax_rate_of(std::atol(pd.c_str() + 1));
    return i;
}

// The totals of an invoice: item values, discount, tax by rate, rounding.
struct Totals {
    // disc_rate is an input and must be set before close(). The figures other than items and
    // disc_rate are worked out by close() and are 0 until then.
    double items = 0, disc_rate = 0, disc = 0, after_disc = 0, tax = 0, net = 0, rounding = 0;
    std::map<double, double> taxable;  // tax rate -> taxable amount
    // Called once for each printed line. A tax rate met for the first time starts at zero in the
    // map, and the rates come out in rising order, 4 before 12.5, which is the order of the tax
    // rows.
    void add(const Item& i) {
        items += i.value;
        taxable[i.tax_rate] += i.value;
    }
    // Call once, after the last add(). It replaces the taxable amounts with the discounted ones,
    // so a second call would take the discount off again. With items of 504.56 at 4% tax and a 2%
    // discount, the discount is 10.09 and the remainder 494.47.
    void close() {
        // Multiplying by the percentage already gives hundredths, so one rounding and one division
        // by 100 do for both: 504.56 * 2 = 1009.12, rounded to 1009, is 10.09.
        disc = std::round(items * disc_rate) / 100;
        after_disc = items - disc;
        tax = 0;
        for (auto& [rate, amount] : taxable) {
            // Each rate's amount is discounted and rounded by itself, and the tax is taken from
            // the rounded amount, so each tax row can be checked from its own figures. In the
            // example 494.47 * 4 = 1977.88 becomes 19.78.
            amount = std::round(amount * (1 - disc_rate / 100) * 100) / 100;
            tax += std::round(amount * rate) / 100;
        }
        // The net is rounded to a whole rupee and the difference is kept with its sign: 494.47 +
        // 19.78 = 514.25 gives a net of 514 and a rounding of -0.25.
        const double gross = after_disc + tax;
        net = std::round(gross);
        rounding = std::round((net - gross) * 100) / 100;
    }
};

// ---- The print through the stored format

// The names an invoice print gives the format's lines, private to the run.
const char* const kInvoiceNames[] = {
    "HDRTBL",      "CUSTTBL",   "STOCKTBL",       "PRODTBL",     "NTTBL",
    "INVCUCODE",   "PRNINVNO",  "INVDATE",        "INVHEADING",  "MCUSTNO",
    "MSICASES",    "ACSTRING",  "INVDISC",        "INVDISC1",    "INVDISC2",
    "INVFREIGHT",  "INVOCTROI", "MCDISCAMT",      "CDSTRING",    "WF",
    "MPACK",       "MQTY",      "MQTYFONT",       "MRP",         "VRATE",
    "MDISCTPR",    "MVALUE",    "MSHDCODE",       "MTOTVALUE",   "MTOTAMT",
    "ABTAMT",      "MCRDRAMT",  "MDISC",          "MDISC1",      "MDISC2",
    "MTOTLOTDISC", "MTXPRMPT",  "MTXRATE",        "MTXAMT",      "MSCAMT",
    "MADSCAMT",    "TAX",       "MRNDDIFF",       "TOTAL",       "FINISHED",
    "RBHNO",       "RQTY",      "MDATE",          "MREMARK",     "MAMT",
    "CRDRAMT",     "BARPOINTS", "PRINTDUPLICATE", "SORTEDITEMS", "PRINTALLPENDINGORDER",
    "PRNSHDCODE"};

// START is the whole print. It sets the names the format's lines read, then evaluates the blocks
// in page order for each invoice. The counters are public because run_format reads them after the
// run.
class BENCHSIPRINT : public TBWINFMTREPORTKN {
    RT_CLASS(BENCHSIPRINT)
public:
    long invoices = 0;
    long printed = 0;
    double net_total = 0;
    double load_seconds = 0;

    // The format's lines take their figures from dynamic variables, so each variable has to be set
    // before the block that shows it is evaluated. Much of the order of the calls below follows
    // from that.
    Value START() {
        using rt::dyn::set;
        rt::send(*this, "UPDATEFORFORMAT"_sym);
        // The names belong to this frame and go away when START returns, on either way out, so a
        // second run does not meet values left by the first.
        rt::dyn::PrivateFrame frame;
        for (const char* n : kInvoiceNames) frame.declare(rt::Symbol(n));
        set("BARPOINTS"_sym, Value(rt::Array()));

        // The format, compiled once for the run.
        const auto t0 = Clock::now();
        // Lies outside the invoice loop, so the cost is met once however many invoices there are.
        // It is still part of the run's total time and is reported separately through
        // load_seconds.
        const rt::Array loaded = formats::LOADONEFORMAT(Value(MFMTSR), Value(MFMTID));
        load_seconds = seconds_since(t0);
        std::map<std::string, std::vector<Value>> blocks;
        // An entry holds a block's name first and an array of its lines second. The name is
        // trimmed and put in capitals so that run() finds it, and the lines of entries with the
        // same name are joined in the order they came.
        for (const Value& b : loaded) {
            const rt::Array& entry = b.array_value();
            std::vector<Value>& lines = blocks[rt::upper(rt::alltrim(rt::string_or_empty(entry.get(1))))];
            for (const Value& l : entry.get(2).array_value()) lines.push_back(l);
        }
        // With no blocks at all there is nothing to print, but PRINTOFF is still sent so that the
        // print is ended. The count of printed invoices stays 0 and shows it in the results.
        if (blocks.empty()) return rt::send(*this, "PRINTOFF"_sym);
        // Evaluates a block's lines in order. A name the format does not have yields an empty list
        // from the map, so that block prints nothing and raises no error.
        auto run = [&](const char* name) {
            for (const Value& l : blocks[name]) rt::eval(l);
        };
        // Reads the row count of a block from the variable that has the block's own name. These
        // names are not among the ones declared private above, so they come from outside this
        // function.
        auto count = [](const char* name) { return rt::dyn::get(rt::Symbol(name)).as_long(); };
        // A continued page: carried forward, the header again, brought
        // forward, when the rows to come do not fit.
        auto room_for = [&](int64_t rows) {
            // The order matters: the carried-forward row belongs to the old page, so it comes
            // before SKIPPAGE, and the header and brought-forward row open the new one.
            if (!rt::is_true(rt::send(*this, "CHECKOUTOFFMTPAGE"_sym, {Value(rows)}))) return;
            run("CFLINE");
            rt::send(*this, "SKIPPAGE"_sym);
            run("TOPLINE");
            run("BFLINE");
        };
        // These two blocks run once for the whole print, before any table is open, so their lines
        // cannot use an invoice's figures.
        run("FIRSTLINE");
        run("GRIDLINE");

        // The servers are put into the variables the format names, so its lines read the records
        // that seek_invoice and item_of have moved to. They have to be open before the first
        // TOPLINE.
        Tables t;
        t.open();
        set("HDRTBL"_sym, Value(t.hdr));
        set("CUSTTBL"_sym, Value(t.cust));
        set("STOCKTBL"_sym, Value(t.stock));
        set("PRODTBL"_sym, Value(t.prod));
        set("NTTBL"_sym, Value(t.note));
        set("INVHEADING"_sym, Value("TAX INVOICE"));
        set("WF"_sym, Value(1.0 / 80));
        set("MQTYFONT"_sym, rt::dyn::get("_NORMAL"_sym));
        set("MSHDCODE"_sym, Value(""));
        set("CDSTRING"_sym, Value(""));
        set("ACSTRING"_sym, Value(""));
        // Figures this print does not work out. They are set once to zero so that a format line
        // adding or comparing one of them finds a number.
        for (const char* zero : {"INVDISC1", "INVDISC2", "INVFREIGHT", "INVOCTROI", "MCDISCAMT", "ABTAMT", "MCRDRAMT",
                                 "MDISC1", "MDISC2", "MTOTLOTDISC", "MSCAMT", "MADSCAMT", "CRDRAMT"})
            set(rt::Symbol(zero), Value(0));

        // A start below 1 is raised to 1, the first number make_company writes. Both ends are
        // included.
        const long first = std::max<long>(1, FIRSTNO.as_long()), last = LASTNO.as_long();
        for (long n = first; n <= last; ++n) {
            // A missing number is passed over before the page is changed, so it leaves no empty
            // page behind.
            if (!t.seek_invoice(n)) continue;
            // The break goes before each invoice except the first one printed. The test uses the
            // count printed and not n, so it still holds when the first numbers are missing.
            if (printed > 0) rt::send(*this, "SKIPPAGE"_sym);
            Totals tot;
            tot.disc_rate = num(*t.hdr, "SIDISCOUNT");
            set("INVCUCODE"_sym, t.hdr->get("SISTOCKIST"_sym));
            set("PRNINVNO"_sym, Value(static_cast<int32_t>(n)));
            set("INVDATE"_sym, t.hdr->get("SIDATE"_sym));
            set("MCUSTNO"_sym, Value(""));
            set("MSICASES"_sym, Value(std::to_string(1 + n % 3)));
            set("INVDISC"_sym, Value(tot.disc_rate));
            set("FINISHED"_sym, Value(false));
            set("MTOTVALUE"_sym, Value(0));
            set("TOTAL"_sym, Value(0));
            // Runs after the invoice's variables are set, as the header shows them. room_for runs
            // the same block again on a continued page, so the header's variables must keep their
            // values until the invoice ends.
            run("TOPLINE");
            for (; t.on_line(n); t.stock->skip(1)) {
                // Asks for the carried-forward rows as well as the item's own, so that after this
                // item there is still space to close the page. It comes before tot.add, so a break
                // here carries forward the items already printed and not this one.
                room_for(count("ITEMLINE") + count("CFLINE"));
                const Item i = item_of(t);
                tot.add(i);
                set("MPACK"_sym, Value(i.pack));
                set("MQTY"_sym, Value(i.qty));
                set("MRP"_sym, Value(rt::str(Value(i.mrp), 9, 2)));
                set("VRATE"_sym, Value(rt::str(Value(i.rate), 8, 2)));
                set("MDISCTPR"_sym, Value(i.disc));
                set("MVALUE"_sym, Value(i.value));
                // MTOTVALUE is raised after the row is printed, which leaves it at the total of
                // the rows so far when the next item causes a page break.
                run("ITEMLINE");
                set("MTOTVALUE"_sym, Value(tot.items));
            }
            // Has to follow the last item, and comes before the variables below, which take the
            // discount and the amount after it from the closed totals.
            tot.close();
            set("FINISHED"_sym, Value(true));
            set("MTOTAMT"_sym, Value(tot.items));
            set("MDISC"_sym, Value(tot.disc));
            set("TOTAL"_sym, Value(tot.after_disc));
            // Each closing block asks for its own rows, so a page can break between blocks but
            // does not split one.
            room_for(count("CNLINE"));
            run("CNLINE");
            room_for(count("DISCLINE"));
            run("DISCLINE");
            set("TAX"_sym, Value(tot.tax));
            // Starts at the amount after discount and gathers the tax of each rate. After the loop
            // it is the gross, 494.47 + 19.78 = 514.25 in the example at Totals, and TOTAL then
            // shows it to the blocks that follow.
            double running = tot.after_disc;
            for (const auto& [rate, amount] : tot.taxable) {
                set("MTXPRMPT"_sym, Value("VAT"));
                set("MTXRATE"_sym, Value(rate));
                set("MTXAMT"_sym, Value(amount));
                // The same rounding as in Totals::close. If the two differed, the tax rows would
                // no longer add up to the net amount.
                running += std::round(amount * rate) / 100;
                room_for(1);
                run("TAXDLINE");
            }
            set("TOTAL"_sym, Value(running));
            run("TAXFLINE");
            room_for(count("FRTLINE"));
            run("FRTLINE");
            set("MRNDDIFF"_sym, Value(tot.rounding));
            set("TOTAL"_sym, Value(tot.net));
            room_for(count("NETLINE"));
            run("NETLINE");
            // The rows of both blocks are asked for together, so the bank instructions and the
            // message end up on the same page.
            room_for(count("BOTTOMLINE") + count("MSGLINE"));
            run("BOTTOMLINE");
            run("MSGLINE");
            net_total += tot.net;
            // Counts invoices, not pages: one that runs over to a second page still adds one.
            ++printed;
        }
        t.close();
        return rt::send(*this, "PRINTOFF"_sym);
    }
};

// ---- The same invoices from a report written in code

// The columns' names, as a report's own members would give them.
namespace col {
// A column declaration takes the address of a function that returns its symbol, hence one small
// function for each column. The reference returned has to stay valid after the call.
const rt::Symbol& PDNAME() { return "PDNAME"_sym; }
const rt::Symbol& BHNO() { return "BHNO"_sym; }
const rt::Symbol& PACK() { return "PACK"_sym; }
const rt::Symbol& QTY() { return "QTY"_sym; }
const rt::Symbol& MRP() { return "MRP"_sym; }
const rt::Symbol& RATE() { return "RATE"_sym; }
const rt::Symbol& DISC() { return "DISC"_sym; }
const rt::Symbol& AMOUNT() { return "AMOUNT"_sym; }
}  // namespace col

// The columns stand in the order of values[0] to values[7] in produce, so a column added or moved
// here has to be changed there too. AMOUNT is the one column marked for a total.
const reports::ReportDecl kInvoiceReport{
    "Sales Invoice",
    {{.name = &col::PDNAME, .caption = "DESCRIPTION", .spec = &fsc::CHARACTER18, .footer = "Total"},
     {.name = &col::BHNO, .caption = "Batch", .spec = &fsc::CHARACTER10},
     {.name = &col::PACK, .caption = "Packing", .spec = &fsc::CHARACTER8},
     {.name = &col::QTY, .caption = "Qty.+F/R", .spec = &fsc::CHARACTER10},
     {.name = &col::MRP, .caption = "M.R.P.", .spec = {&fsc::NUMERICFS, "9,2"}},
     {.name = &col::RATE, .caption = "S.Rate", .spec = {&fsc::NUMERICFS, "8,2"}},
     {.name = &col::DISC, .caption = "Disc", .spec = {&fsc::NUMERICFS, "5,2"}},
     {.name = &col::AMOUNT,
      .caption = "A M O U N T",
      .spec = {&fsc::NUMERICFS, "12,2"},
      .total = true,
      .kind = reports::ColumnKind::Amount}},
};

// Pads on the left to the width but does not shorten: fixed(4, 5) gives " 4.00", and a figure too
// wide for its place pushes the rest of the row to the right.
std::string fixed(double v, int width) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%*.2f", width, v);
    return buf;
}
// Fills exactly `width` characters: the caption set to the right, a blank and twelve places for
// the amount. At width 85 that is 72 + 1 + 12, which puts the amounts under each other down the
// page.
std::string right(const std::string& caption, double amount, int width) {
    return rt::padl(caption, width - 13) + " " + fixed(amount, 12);
}

class BENCHSIREPORT : public TBWINREPORT {
    RT_CLASS(BENCHSIREPORT)
public:
    // The range is empty until the caller sets `last`, since the loops run from 1 to 0.
    long first = 1, last = 0, printed = 0;
    double net_total = 0;
    // The floor of a page: each invoice's page with the texts of its own
    // that no record gives (the firm's heading, the bank instructions, the
    // terms), no table read.
    bool fixed_only = false;

    const reports::ReportDecl* declared_report() const override { return &kInvoiceReport; }
    // Reads the tables through the same Tables, Item and Totals as the stored format's print, so
    // the difference in time comes from how the pages are made and not from what is read.
    void produce(reports::Rows& out) override {
        if (fixed_only) return produce_fixed(out);
        Tables t;
        t.open();
        const int w = PAGEWIDTH;
        const std::string company = "SHREE GANESH PHARMA DISTRIBUTORS";
        // One row's values, filled again for each item so that the vector is not allocated for
        // every line. Its size is the number of declared columns.
        std::vector<Value> values(8);
        // The same for all invoices, so it is read once before the loop. GOGLOBALCONST has to be
        // set by then, which main does before any print.
        const std::string interest = rt::str(rt::access(GOGLOBALCONST, "INTRATE"_sym), 2);
        // going() is asked before each invoice, so a print that is to stop does so between
        // invoices and not in the middle of one.
        for (long n = first; n <= last && out.going(); ++n) {
            if (!t.seek_invoice(n)) continue;
            if (printed > 0) rt::send(*this, "SKIPPAGE"_sym);
            // The header: the firm, the customer and the invoice's particulars.
            const std::string sep(w, '-');
            out.text(sep);
            out.text(rt::padr("C.S.T.  : 27150000123C", w - 48) + rt::padc("SUBJECT TO PUNE JURISDICTION", 41) +
                     " PHONE: (O) 020-2612345");
            out.text(rt::padr("L.S.T. No:27150000123V", w - 25) + "(R) 020-2612346");
            out.text(rt::padr("D.L.No. : 20B-1234/21B-1234", w - 25) + "FAX NO. 020-2612347");
            out.text(rt::padc(company, w));
            out.text(rt::padc("12 STATION ROAD, CAMP", w));
            out.text(rt::padc("PUNE-411001", w));
            out.text(sep);
            const std::string cust = trimmed(*t.cust, "CUNAME") + "(" + txt(*t.hdr, "SISTOCKIST") + ")";
            out.text(rt::padr("M/s " + cust, w - 37) + rt::padr("Invoice No. " + std::to_string(n), 35));
            out.text(rt::padr("    " + txt(*t.cust, "CUADDRESS1"), w - 37) + "Date        " +
                     rt::dtoc(t.hdr->get("SIDATE"_sym).date_value()));
            out.text(rt::padr("    " + trimmed(*t.cust, "CUADDRESS2") + " " + trimmed(*t.cust, "CUSTATION"), w - 37) +
                     "Order No." + rt::padr(txt(*t.hdr, "SIORDERNO"), 10) + " Dt. " +
                     rt::dtoc(t.hdr->get("SIORDATE"_sym).date_value()));
            out.text(rt::padr("D.L.No.  " + txt(*t.cust, "CUDLNO"), w - 37));
            out.text(rt::padr("Transport " + txt(*t.hdr, "SITRANS"), w - 37));
            out.text(rt::padr("Bank      " + txt(*t.hdr, "SIBANK"), w - 37) + "LR/RR No." +
                     rt::padr(txt(*t.hdr, "SIMTRNO"), 10) + " Dt. " +
                     rt::dtoc(t.hdr->get("SIMTRDATE"_sym).date_value()));
            out.text(rt::padr("          " + txt(*t.cust, "CUBADDRESS"), w - 37) + "No. OF Cases " +
                     std::to_string(1 + n % 3));
            out.text(sep);
            // The items, the invoice total from the engine.
            Totals tot;
            tot.disc_rate = num(*t.hdr, "SIDISCOUNT");
            // No room is asked for here, unlike in START: the rows are handed to the report kit,
            // which also has to carry the sixty-line invoices over the page.
            for (; t.on_line(n); t.stock->skip(1)) {
                const Item i = item_of(t);
                tot.add(i);
                values[0] = Value(i.name);
                values[1] = Value(i.batch);
                values[2] = Value(i.pack);
                values[3] = Value(i.qty);
                values[4] = Value(i.mrp);
                values[5] = Value(i.rate);
                values[6] = Value(i.disc);
                values[7] = Value(i.value);
                out.add(values);
            }
            // Follows the last item and comes before the discount and tax texts, because the total
            // row belongs directly under the items it sums.
            out.totals(1);
            tot.close();
            // Discount, tax, net amount and the amount in words.
            if (tot.disc != 0) {
                out.text(right("Less Discount @ " + fixed(tot.disc_rate, 5) + "%", tot.disc, w));
                out.text(std::string(w - 12, ' ') + std::string(12, '-'));
                out.text(right("", tot.after_disc, w));
            }
            // close() has already taken the discount off these amounts, and the tax is rounded as
            // it was there, so the rows shown add up to tot.tax.
            for (const auto& [rate, amount] : tot.taxable)
                out.text(right("VAT @" + fixed(rate, 5) + "% On Rs. " + fixed(amount, 10),
                               std::round(amount * rate) / 100, w));
            out.text(std::string(w - 12, ' ') + std::string(12, '-'));
            out.text(right("", tot.after_disc + tot.tax, w));
            // Shown just when there is a difference: a gross of 514.25 prints -0.25 here and
            // 514.00 as the net, while a gross in whole rupees prints no such row.
            if (tot.rounding != 0) out.text(right("Rounding Diff.", tot.rounding, w));
            out.text(std::string(w - 12, ' ') + std::string(12, '-'));
            out.text(right("Net Payable Amount ", tot.net, w));
            out.text(std::string(w - 12, ' ') + std::string(12, '-'));
            // The net is turned into text with two decimals first, and AMTW makes the words from
            // that text.
            out.text("[RUPEES " + rt::upper(AMTW(Value(rt::str(Value(tot.net), 12, 2)))) + " ONLY]");
            out.text(sep);
            // The bank instructions and the terms.
            out.text("");
            out.text(" Instructions to Party's Bankers");
            out.text(" Re:Documents for Collections");
            out.text(" Dear Sirs,");
            out.text(" 1. Handover documents on payment of Rs." + rt::alltrim(fixed(tot.net, 12)));
            out.text(" 2. Collect interest @ " + interest + "% p. a. from " +
                     rt::dtoc(t.hdr->get("SIDUEDATE"_sym).date_value()));
            // The date value counts days, so adding 10 gives the date ten days after the due date,
            // across month ends too.
            out.text(" 3. Return documents to us on " + rt::dtoc(t.hdr->get("SIDUEDATE"_sym).date_value() + 10));
            out.text(" 4. Collect all your charges from the drawee.");
            out.text(sep);
            out.text(rt::padr("1. Goods once sold are not returnable.", w - 14) + "E. & O. E.");
            out.text("2. Do not make any payment without  our printed receipt.");
            out.text(rt::padl("For " + company + "  ", w));
            out.text("");
            out.text(" " + (t.on_line(n) ? std::string() : txt(*t.note, "NTNOTE")));
            out.text(sep);
            net_total += tot.net;
            ++printed;
        }
        t.close();
    }

    // Repeats by hand the fixed texts of produce and leaves out the rows that need a record. When
    // a fixed text changes there, change it here too, or the floor no longer matches the page.
    // Every number in the range gets a page, as no header is looked up, and net_total stays 0.
    void produce_fixed(reports::Rows& out) {
        const int w = PAGEWIDTH;
        const std::string company = "SHREE GANESH PHARMA DISTRIBUTORS";
        const std::string sep(w, '-');
        for (long n = first; n <= last && out.going(); ++n) {
            if (printed > 0) rt::send(*this, "SKIPPAGE"_sym);
            out.text(sep);
            out.text(rt::padr("C.S.T.  : 27150000123C", w - 48) + rt::padc("SUBJECT TO PUNE JURISDICTION", 41) +
                     " PHONE: (O) 020-2612345");
            out.text(rt::padr("L.S.T. No:27150000123V", w - 25) + "(R) 020-2612346");
            out.text(rt::padr("D.L.No. : 20B-1234/21B-1234", w - 25) + "FAX NO. 020-2612347");
            out.text(rt::padc(company, w));
            out.text(rt::padc("12 STATION ROAD, CAMP", w));
            out.text(rt::padc("PUNE-411001", w));
            out.text(sep);
            out.text("");
            out.text(" Instructions to Party's Bankers");
            out.text(" Re:Documents for Collections");
            out.text(" Dear Sirs,");
            out.text(" 4. Collect all your charges from the drawee.");
            out.text(sep);
            out.text(rt::padr("1. Goods once sold are not returnable.", w - 14) + "E. & O. E.");
            out.text("2. Do not make any payment without  our printed receipt.");
            out.text(rt::padl("For " + company + "  ", w));
            out.text(sep);
            ++printed;
        }
    }
};

}  // namespace

// The class is built on the first call and kept in a static, so later calls return the same one.
// The base class is made first, as its result is an argument here. START is registered by name so
// that it can be reached as a message.
const rt::Class& BENCHSIPRINT::static_class() {
    static const rt::Class& c = rt::ClassDef<BENCHSIPRINT>("BENCHSIPRINT", TBWINFMTREPORTKN::static_class())
                                    .creatable()
                                    .method("START", &BENCHSIPRINT::START)
                                    .build();
    return c;
}

// No method is registered here: declared_report and produce are C++ overrides and are called
// through the virtual table.
const rt::Class& BENCHSIREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BENCHSIREPORT>("BENCHSIREPORT", TBWINREPORT::static_class()).creatable().build();
    return c;
}

namespace {

// One row of the printed table. The run functions fill in the time and counts, and measure adds
// the pages, the bytes and the end of the note.
struct Result {
    std::string what;
    bool ok = false;
    double seconds = 0;
    long invoices = 0, pages = 0;
    uintmax_t bytes = 0;
    double net_total = 0;
    std::string note;
};

// Binary mode keeps the carriage returns that measure counts with the line ends, and makes the
// size of the text the size of the file.
std::string read_all(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts matches that do not overlap. The search moves on by the length of `what`, so that must be
// at least one character.
size_t count_of(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// In characters and rows. Both prints use the same page; with different sizes their page counts
// and times could not be set side by side.
constexpr int32_t kPageWidth = 85, kPageLength = 72;

// `dos` is true for the DOS text target alone; the screen and PDF runs take the Windows way of
// making pages with the same width and length.
void page_size(TBWINREPORT& r, bool dos) {
    r.DOSBASED = dos;
    r.PAGEWIDTH = kPageWidth;
    r.PAGELENGTH = kPageLength;
    r.COMPANY = "SHREE GANESH PHARMA DISTRIBUTORS";
    r.COADDRESS = "12 STATION ROAD, PUNE";
}

// The output of a command (poppler's pdfinfo and pdftotext here).
std::string output_of(const std::string& command) {
    // Reads until the command closes its end, in pieces of up to 4096 bytes. If the pipe cannot be
    // opened the result is an empty text and the counts taken from it are 0.
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// The target numbers in use are 1 for the screen, 3 for DOS text and 6 for PDF; a number other
// than 1 and 6 is called dos.
const char* target_name(int target) { return target == 1 ? "screen" : target == 6 ? "pdf" : "dos"; }

// The page count and size of what a run made: the page file's page tags,
// the form feeds of DOS text, or the PDF's pages and its text read back.
void measure(Result& res, TBWINREPORT& r, int target, const std::string& dir, const std::string& file) {
    // The screen run is given no file name, so the path is taken from the report's OUTPUTFILE and
    // resolved to a local one. The other targets write the named file into the run's folder.
    const std::string path = target == 1 ? os::resolve(r.OUTPUTFILE) : dir + file;
    if (target == 6) {
        res.bytes = std::filesystem::file_size(path);
        // The error output is joined in, so if pdfinfo is not installed the shell's message comes
        // back. It has no "Pages:" in it, and the count becomes 0.
        const std::string info = output_of("pdfinfo '" + path + "' 2>&1");
        const size_t at = info.find("Pages:");
        // Six is the length of "Pages:", and atol passes over the blanks behind it, so "Pages:
        // 12" gives 12.
        res.pages = at == std::string::npos ? 0 : std::atol(info.c_str() + at + 6);
        // The code report prints this text once for each invoice, so its count should equal the
        // invoices printed. A smaller one points to pages that were lost on the way to the file.
        res.note += std::to_string(count_of(output_of("pdftotext '" + path + "' - 2>&1"), "Net Payable Amount")) +
                    " net amount rows";
        return;
    }
    // Read once for the size, the pages and the net rows. For DOS text the line ends are rounded
    // up to whole pages: with 72 rows a page, 145 line ends give (145 + 71) / 72 = 3.
    const std::string text = read_all(path);
    res.bytes = text.size();
    // DOS text fills each page to its length with empty lines.
    res.pages = static_cast<long>(target == 1 ? count_of(text, "ZZPageNoZZ")
                                              : (count_of(text, "\r\n") + r.PAGELENGTH - 1) / r.PAGELENGTH);
    const std::string last = "Net Payable Amount";
    res.note += std::to_string(count_of(text, last)) + " net amount rows";
}

// Makes a fresh print object for each target, so the counters start at zero. The object is set up
// before the clock starts, while loading and compiling the format falls within the measured time.
Result run_format(long invoices, int32_t id, int target, const std::string& dir, const std::string& file) {
    Result res;
    res.what = std::string("format ") + target_name(target);
    auto r = rt::ref_cast<BENCHSIPRINT>(rt::create("BENCHSIPRINT"_sym));
    page_size(*r, target == 3);
    r->MFMTSR = "SI";
    r->MFMTID = id;
    // START takes its range from these two, both ends included, so this covers the invoices
    // make_company wrote.
    r->FIRSTNO = Value(1);
    r->LASTNO = Value(static_cast<int32_t>(invoices));
    r->NOOFCOPIES = 1;
    const auto t = Clock::now();
    res.ok = reports::run_to(*r, target, file);
    res.seconds = seconds_since(t);
    res.invoices = r->printed;
    res.net_total = r->net_total;
    // Set before measure is called, which adds its own words to the end of the note.
    res.note = "format loaded and compiled in " + std::to_string(static_cast<int>(r->load_seconds * 1e3)) + " ms; ";
    // Reading the file back comes after the clock has stopped, so it does not count as printing
    // time. A run that failed has no pages to count and keeps 0.
    if (res.ok) measure(res, *r, target, dir, file);
    return res;
}

// The counterpart of run_format for the report in code, with the same page, range and target.
// `first` keeps its 1, so setting `last` is enough.
Result run_code(long invoices, int target, const std::string& dir, const std::string& file) {
    Result res;
    res.what = std::string("code ") + target_name(target);
    auto r = rt::ref_cast<BENCHSIREPORT>(rt::create("BENCHSIREPORT"_sym));
    page_size(*r, target == 3);
    r->last = invoices;
    const auto t = Clock::now();
    res.ok = reports::run_to(*r, target, file);
    res.seconds = seconds_since(t);
    res.invoices = r->printed;
    res.net_total = r->net_total;
    if (res.ok) measure(res, *r, target, dir, file);
    return res;
}

Result run_floor(long invoices, int target, const std::string& dir, const std::string& file) {
    Result res;
    res.what = std::string("floor ") + target_name(target);
    auto r = rt::ref_cast<BENCHSIREPORT>(rt::create("BENCHSIREPORT"_sym));
    page_size(*r, target == 3);
    r->last = invoices;
    // Makes produce hand over to produce_fixed. The net total is not copied to the result, as that
    // path adds none up.
    r->fixed_only = true;
    const auto t = Clock::now();
    res.ok = reports::run_to(*r, target, file);
    res.seconds = seconds_since(t);
    res.invoices = r->printed;
    if (res.ok) measure(res, *r, target, dir, file);
    return res;
}

// The engine's walk of the records an invoice print reads: the header by
// its number, its customer, its lines with each line's product, and its
// note; every field the prints show is read. The invoices' values summed.
double walk_invoices(const std::string& dir, long invoices, double& net) {
    // Works on the DBF areas directly, without the server classes the prints go through, but with
    // the same files and orders as Tables::open. That makes it a lower mark to hold the prints
    // against.
    auto hdr = benchkit::open_area(dir + "SIHDR.DBF", "SI_NO");
    auto cust = benchkit::open_area(dir + "CUSTOMER.DBF", "CU_CD");
    auto stock = benchkit::open_area(dir + "STOCK.DBF", "St_no");
    auto prod = benchkit::open_area(dir + "PRODUCT.DBF", "PD_CD");
    auto note = benchkit::open_area(dir + "NOTE.DBF", "Nt_no");
    // Finds each field's position by name once, so that the timed loop reads by position and the
    // name lookups are not measured.
    auto fields = [](dbf::WorkArea& a, std::initializer_list<const char*> names) {
        std::vector<size_t> at;
        for (const char* n : names) at.push_back(a.field_pos(n));
        return at;
    };
    const auto hf = fields(*hdr, {"SIDATE", "SIORDERNO", "SIORDATE", "SITRANS", "SIMTRNO", "SIBANK", "SIMTRDATE",
                                  "SIDUEDATE", "SIDISCOUNT", "SINETAMT"});
    const auto cf = fields(*cust, {"CUNAME", "CUADDRESS1", "CUADDRESS2", "CUSTATION", "CUDLNO", "CUBADDRESS"});
    const auto sf = fields(*stock, {"STBHNO", "STRATE", "STMRP", "STFREEQTY", "STDISCTPR"});
    const auto pf = fields(*prod, {"PDNAME", "PDPACKING"});
    const size_t stockist = hdr->field_pos("SISTOCKIST"), seq = stock->field_pos("STSEQNO"),
                 sr = stock->field_pos("STSR"), pd = stock->field_pos("STPDCODE"), qty = stock->field_pos("STQTYIN"),
                 rate = stock->field_pos("STRATE"), text = note->field_pos("NTNOTE");
    // The clock covers the seeks and reads alone: opening the files and finding the fields come
    // before it, closing them after it.
    const auto t = Clock::now();
    // Set back on each call, because main passes the same variable to three walks and would
    // otherwise report three times the sum.
    net = 0;
    for (long n = 1; n <= invoices; ++n) {
        const std::string no = code("", n, 6);
        if (!hdr->seek(Value("S" + no), false)) continue;
        // The values are read for their cost and dropped; the cast says that this is meant.
        for (size_t f : hf) (void)hdr->get(f);
        if (cust->seek(hdr->get(stockist), false))
            for (size_t f : cf) (void)cust->get(f);
        for (stock->seek(Value("SS" + no), false);
             !stock->eof() && stock->get(seq).as_long() == n && stock->get(sr).string_value() == "S"; stock->skip(1)) {
            for (size_t f : sf) (void)stock->get(f);
            // Quantity times rate without discounts or tax, so this sum is not expected to equal
            // the net totals of the prints.
            net += stock->get(qty).number_value() * stock->get(rate).number_value();
            // The fields are read when the product is found, and a missing product costs just the
            // seek.
            if (prod->seek(stock->get(pd), false))
                for (size_t f : pf) (void)prod->get(f);
        }
        if (note->seek(Value("SS" + no), false)) (void)note->get(text);
    }
    const double seconds = seconds_since(t);
    for (auto* a : {&hdr, &cust, &stock, &prod, &note}) (*a)->close();
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    // The count has to stand first if prints are named, since those are taken from the second
    // argument on.
    const long invoices = argc > 1 ? std::atol(argv[1]) : 1000;
    std::vector<std::string> wanted;
    for (int i = 2; i < argc; ++i) wanted.emplace_back(argv[i]);
    // With no names given, each print asked for through here is wanted. The floor is not asked for
    // this way, so it runs when named and not by default.
    auto want = [&](const char* name) {
        if (wanted.empty()) return true;
        for (const std::string& w : wanted)
            if (w == name) return true;
        return false;
    };

    std::string tmpl = (std::filesystem::temp_directory_path() / "formatbench-XXXXXX").string();
    // mkdtemp puts the name it chose in place of the X characters, inside the string itself, so
    // tmpl is the real folder from here on. Each run gets its own folder and two runs do not mix
    // their files.
    if (!::mkdtemp(tmpl.data())) return 1;
    const std::string dir = tmpl + "/";
    // Declared before the scope that refers to it, so it is destroyed after that scope has ended.
    StderrUi ui;
    core::UiScope ui_scope(ui);
    gui::test::Robot robot;  // the headless model; answers the format's questions
    formats::register_classes();
    ui::register_classes();
    // Calling these builds and registers the two classes, which has to happen before run_format
    // and run_code create them by name.
    BENCHSIPRINT::static_class();
    BENCHSIREPORT::static_class();

    // A first-edition company in the folder.
    rt::settings().default_dir = os::to_windows(tmpl) + "\\";
    // The globals are set before any table is made or print is run, because code further on reads
    // them; produce, for one, takes the interest rate from GOGLOBALCONST.
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    // Kept as a typed reference so that the widths can be set as plain members before the object
    // is put into the global.
    auto global = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    global->BHNOWIDTH = Value(10);
    global->STRATEWIDTH = Value(8);
    global->STQTYWIDTH = Value(7);
    global->PDBOXWIDTH = Value(3);
    global->PR3DECIMAL = Value(2);
    GOGLOBALCONST = Value(global);
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    // GOCURCOMPANY is a plain Value, so its members are assigned by name at run time and not
    // through a typed reference.
    for (const auto& [field, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"NAME", "SHREE GANESH PHARMA DISTRIBUTORS"},
                                                                    {"ADDRESS1", "12 STATION ROAD, "},
                                                                    {"ADDRESS2", "CAMP"},
                                                                    {"STATION", "PUNE"},
                                                                    {"PIN", "411001"},
                                                                    {"PHONE1", "020-2612345"},
                                                                    {"RESPHONE", "020-2612346"},
                                                                    {"FAX", "020-2612347"},
                                                                    {"RSTNO", "27150000123V"},
                                                                    {"CSTNO", "27150000123C"},
                                                                    {"LICNO", "20B-1234/21B-1234"}})
        rt::assign(GOCURCOMPANY, rt::Symbol(field), Value(value));

    auto t = Clock::now();
    make_company(invoices);
    std::printf("company: %ld sales invoices, %ld products, %ld customers made in %.2f s; folder %s\n", invoices,
                kProductCount, kCustomerCount, seconds_since(t), dir.c_str());
    // Done once for all targets; each run_format loads the same stored format again under this
    // number.
    const int32_t id = write_default_format(robot);
    std::printf("default sales invoice format %d written by CREATEFMT; page %d x %d\n", id, kPageWidth, kPageLength);

    // results holds pairs, the format's run and then the code's for the same target, and the
    // comparison below relies on that. The floor runs have no partner and are kept in their own
    // list.
    std::vector<Result> results, floors;
    try {
        if (want("screen")) {
            results.push_back(run_format(invoices, id, 1, dir, ""));
            results.push_back(run_code(invoices, 1, dir, ""));
        }
        if (want("dos")) {
            results.push_back(run_format(invoices, id, 3, dir, "FMTSI.TXT"));
            results.push_back(run_code(invoices, 3, dir, "CODESI.TXT"));
        }
        if (want("pdf")) {
            // No window is shown: Qt's offscreen platform unless another is asked.
            if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // The platform's name has to be in the environment before this line, as Qt reads it
            // when its application object is made. This backend is used for the PDF runs alone.
            gui::Model::reset(qtgui::make_qt_backend());
            results.push_back(run_format(invoices, id, 6, dir, "FMTSI.PDF"));
            results.push_back(run_code(invoices, 6, dir, "CODESI.PDF"));
            // Puts the headless backend back, so that whatever runs next does not depend on Qt.
            gui::Model::reset(gui::make_headless_backend());
        }
        // Asked by name only: the page's floor, to DOS text and to a PDF.
        for (const std::string& w : wanted)
            if (w == "floor") {
                // The DOS run comes before the change of backend, so it is made under the same
                // conditions as the other DOS runs.
                floors.push_back(run_floor(invoices, 3, dir, "FLOORSI.TXT"));
                // Set here again because the floor can be asked for without the pdf runs. A value
                // that is already set is kept.
                if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
                gui::Model::reset(qtgui::make_qt_backend());
                floors.push_back(run_floor(invoices, 6, dir, "FLOORSI.PDF"));
                gui::Model::reset(gui::make_headless_backend());
            }
    } catch (const rt::Error& e) {
        // A run that broke: its error and the text it broke in.
        std::fprintf(stderr, "run broke: %s\n  in %s\n", e.text().c_str(), e.source.c_str());
        // An exit code of its own, apart from 1 for a folder that could not be made and 3 for a
        // refused append, lets a script tell the cases apart.
        return 4;
    }

    std::printf("\n%-13s %3s %8s %8s %6s %10s %8s %14s  %s\n", "print", "ok", "time s", "invoices", "pages",
                "ms/invoice", "file MB", "net total", "note");
    for (const auto* list : {&results, &floors})
        for (const Result& r : *list)
            std::printf("%-13s %3s %8.3f %8ld %6ld %10.3f %8.2f %14.2f  %s\n", r.what.c_str(), r.ok ? "yes" : "NO",
                        r.seconds, r.invoices, r.pages, r.invoices > 0 ? r.seconds * 1e3 / r.invoices : 0.0,
                        r.bytes / 1e6, r.net_total, r.note.c_str());
    // Steps by two over the pairs. The figure is the format's time divided by the code's: 2.00
    // means that the stored format took twice as long.
    for (size_t i = 0; i + 1 < results.size(); i += 2)
        if (results[i + 1].seconds > 0)
            std::printf("%s against %s: %.2f times\n", results[i].what.c_str(), results[i + 1].what.c_str(),
                        results[i].seconds / results[i + 1].seconds);
    // A format's Windows page holds the lines of its DOS page: both break
    // an invoice at the same rows.
    if (results.size() >= 4 && results[0].ok && results[2].ok && results[0].pages != results[2].pages)
        std::printf("!! the format's Windows pages (%ld) differ from its DOS pages (%ld)\n", results[0].pages,
                    results[2].pages);
    // Comes after the prints, since their times are divided by the walk's at the end.
    if (want("walk")) {
        // The engine's walk of the same records, the median of three.
        std::vector<double> times;
        double items = 0;
        for (int i = 0; i < 3; ++i) times.push_back(walk_invoices(dir, invoices, items));
        std::sort(times.begin(), times.end());
        // The middle of three sorted times, so one walk that was slowed down or came out unusually
        // fast does not set the figure.
        const double walk = times[1];
        std::printf("the engine's walk of what the prints read: %.4f s (%.1f us an invoice; items' value %.2f)\n", walk,
                    walk * 1e6 / invoices, items);
        for (const auto* list : {&results, &floors})
            for (const Result& r : *list)
                std::printf("  %-13s %7.1f times the walk\n", r.what.c_str(), r.seconds / walk);
    }
    // Zero is the expected figure. Anything else means that the engine wanted to tell the user
    // something, and the first few texts are on standard error.
    std::printf("boxes shown: %d\n", ui.boxes);

    // With an error code given, a file that cannot be removed does not throw, and the run still
    // ends with 0 after its results are printed.
    std::error_code ec;
    // Only whether the variable exists is tested, so any value keeps the files, "0" as well.
    if (!std::getenv("FORMAT_BENCH_KEEP"))
        std::filesystem::remove_all(tmpl, ec);
    else
        std::printf("files kept in %s\n", dir.c_str());
    return 0;
}
