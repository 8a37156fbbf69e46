// The label printers' command streams worked out by hand from the default
// label files, for the tests that print a product's labels by printer type:
// one product with two batches (a short product code, a blank batch number,
// inner blanks in the names), the label records as the label windows make
// them, and for each type the bytes its default label file gives for them.
// The per-type tests of the report compare a spool file with them; the
// print-server test sends the same runs to a raw queue.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/printcodes.h"
#include "tables/testkit.h"

namespace labelstreams {

using rt::Value;

// The values as their tables hold them: padded to the field.
const std::string kName40 = "PARA  500 TAB" + std::string(27, ' ');
const std::string kCode12 = "P7" + std::string(10, ' ');
const std::string kB1 = "B1" + std::string(8, ' ');
const std::string kBlank10(10, ' ');
const std::string kStx = "\x02";
const std::string kEsc = "\x1b";

// The rows as the plain-text report writes them: each after CR LF.
inline std::string rows(std::initializer_list<std::string> list) {
    std::string out;
    for (const std::string& s : list) out += "\r\n" + s;
    return out;
}

inline std::string n4(int v) {
    std::string s = std::to_string(v);
    return std::string(4 - s.size(), '0') + s;
}

using Counts = std::vector<std::pair<const char*, int>>;

// Records as the label windows make them: the product code as the table
// holds it, the batch number as entered, supplier S1.
inline rt::Array records(const Counts& batches_and_counts) {
    rt::Array a;
    for (auto [batch, count] : batches_and_counts)
        a.add(Value(
            rt::Array{Value("P7          "), Value(batch), Value("S1"), tablestest::date(2026, 12, 1), Value(count)}));
    return a;
}

// The second edition's tables of the product in the default folder; the
// product and batch tables are left open (product code order, batch index).
struct LabelTables {
    rt::Ref<DBFSERVER> products, batches;
};
inline LabelTables make_label_tables() {
    LabelTables t;
    t.products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
    tablestest::add(
        *t.products,
        {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"LTRT", Value(5)}, {"GPCD", Value("G1")}});
    auto short_list = tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"));
    tablestest::add(*short_list,
                    {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"PACKING", Value("10'S")}});
    short_list->CLOSE();
    auto suppliers = tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"));
    tablestest::add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value(" ANAND  AGENCIES")}});
    tablestest::add(*suppliers, {{"SUCODE", Value("S2")}, {"SUNAME", Value("OTHER")}});
    suppliers->CLOSE();
    t.batches = tablestest::make_server("C_BATCH", Value(2), Value("BH_PB"));
    tablestest::add(*t.batches, {{"PDCD", Value("P7")},
                                 {"BHNO", Value("B1")},
                                 {"EXPIRY", tablestest::date(2027, 3, 31)},
                                 {"MRP", Value(45)},
                                 {"LOTNO", Value(1234)}});
    tablestest::add(*t.batches, {{"PDCD", Value("P7")}, {"BHNO", Value("")}, {"MRP", Value(30)}, {"LOTNO", Value(0)}});
    return t;
}

// The company name the label set-up holds.
const char* const kCompany = "SHREE GANESH MEDICALS ";

// One TSC job of the default label file, one label a line, for a batch of
// the label window's run: the company's name, the lot number as the bar code
// and its text, the batch number, its expiry and M.R.P., no supplier.
inline std::string tsc_job(const std::string& company, const std::string& lot, const std::string& batch,
                           const std::string& expiry, const std::string& mrp) {
    const std::string rows[] = {
        "<xpml><page quantity='0' pitch='15.0 mm'></xpml>SIZE 34.10 mm,15 mm",
        "DIRECTION 0,0",
        "REFERENCE 0,0",
        "OFFSET 0 mm",
        "SET PEEL OFF",
        "SET CUTTER OFF",
        "<xpml></page></xpml><xpml><page quantity='1' pitch='15.0 mm'></xpml>SET TEAR ON",
        "CLS",
        "BARCODE 0249,0103,\"128M\",38,0,180,2,4,\"" + lot + "\"",
        "CODEPAGE 850",
        "TEXT 0216,0117,\"ROMAN.TTF\",180,1,5,\"" + company + "\"",
        "TEXT 0249,0063,\"ROMAN.TTF\",180,1,5,\"" + lot + "\"",
        "TEXT 0145,0063,\"0\",180,11,5,\"" + batch + "\"",
        "TEXT 0248,0045,\"ROMAN.TTF\",180,1,5,\"EXP " + expiry + "\"",
        "TEXT 0146,0045,\"ROMAN.TTF\",180,1,5,\" \"",
        "TEXT 0250,0028,\"0\",180,4,5,\"\"",
        "TEXT 0107,0045,\"ROMAN.TTF\",180,1,6,\"" + mrp + "\"",
        "TEXT 0135,0044,\"ROMAN.TTF\",180,1,5,\"Rs.\"",
        "PRINT 1,1",
        "<xpml></page></xpml><xpml><end/></xpml>",
    };
    std::string s;
    for (const std::string& r : rows) s += "\r\n" + r;
    return s;
}

// TSC TTP-244 Plus: one pass with two labels side by side, 100 dots apart.
inline std::string tsc_pass(const std::string& lot, const std::string& bhno, const std::string& expiry,
                            const std::string& mrp) {
    std::string out = rows({"<xpml><page quantity='0' pitch='15.0 mm'></xpml>SIZE 34.10 mm,15 mm", "DIRECTION 0,0",
                            "REFERENCE 0,0", "OFFSET 0 mm", "SET PEEL OFF", "SET CUTTER OFF",
                            "<xpml></page></xpml><xpml><page quantity='1' pitch='15.0 mm'></xpml>SET TEAR ON", "CLS"});
    auto two = [&](const std::string& a, const std::string& b) { out += "\r\n" + a + "\r\n" + b; };
    two("BARCODE 0249,0103,\"128M\",38,0,180,2,4,\"" + lot + "\"",
        "BARCODE 0149,0103,\"128M\",38,0,180,2,4,\"" + lot + "\"");
    two("CODEPAGE 850", "CODEPAGE 850");
    two("TEXT 0216,0117,\"ROMAN.TTF\",180,1,5,\"SHREE GANESH MEDICALS\"",
        "TEXT 0116,0117,\"ROMAN.TTF\",180,1,5,\"SHREE GANESH MEDICALS\"");
    two("TEXT 0249,0063,\"ROMAN.TTF\",180,1,5,\"" + lot + "\"", "TEXT 0149,0063,\"ROMAN.TTF\",180,1,5,\"" + lot + "\"");
    two("TEXT 0145,0063,\"0\",180,11,5,\"" + bhno + "\"", "TEXT 0045,0063,\"0\",180,11,5,\"" + bhno + "\"");
    two("TEXT 0248,0045,\"ROMAN.TTF\",180,1,5,\"EXP " + expiry + "\"",
        "TEXT 0148,0045,\"ROMAN.TTF\",180,1,5,\"EXP " + expiry + "\"");
    two("TEXT 0146,0045,\"ROMAN.TTF\",180,1,5,\" \"", "TEXT 0046,0045,\"ROMAN.TTF\",180,1,5,\" \"");
    two("TEXT 0250,0028,\"0\",180,4,5,\"ANAND  AGENCIES\"", "TEXT 0150,0028,\"0\",180,4,5,\"ANAND  AGENCIES\"");
    two("TEXT 0107,0045,\"ROMAN.TTF\",180,1,6,\"" + mrp + "\"", "TEXT 0007,0045,\"ROMAN.TTF\",180,1,6,\"" + mrp + "\"");
    two("TEXT 0135,0044,\"ROMAN.TTF\",180,1,5,\"Rs.\"", "TEXT 0035,0044,\"ROMAN.TTF\",180,1,5,\"Rs.\"");
    out += "\r\nPRINT 1,1\r\n<xpml></page></xpml><xpml><end/></xpml>";
    return out;
}

// TVSE TT024-60PLUS, two labels 300 dots apart: two labels of batch B1.
inline std::string tvs_two_of_b1() {
    std::string want =
        rows({"SIZE 90.2 mm, 19.1 mm", "GAP 3 mm, 0 mm", "SPEED 4", "DENSITY 7", "DIRECTION 0,0", "REFERENCE 0,0",
              "OFFSET 0 mm", "SHIFT 0", "SET PEEL OFF", "SET CUTTER OFF", "SET TEAR ON", "CLS", "CODEPAGE 850"});
    want += rows(
        {"TEXT  707, 138,\"0\",180,7,5,\"SHREE GANESH MEDICALS\"",
         "TEXT  407, 138,\"0\",180,7,5,\"SHREE GANESH MEDICALS\"", "TEXT  707, 125,\"0\",180,8,4,\"PARA  500 TAB\"",
         "TEXT  407, 125,\"0\",180,8,4,\"PARA  500 TAB\"", "TEXT  707, 113,\"ROMAN.TTF\",180,1,5,\"MRP: \"",
         "TEXT  407, 113,\"ROMAN.TTF\",180,1,5,\"MRP: \"", "TEXT  669, 113,\"ROMAN.TTF\",180,1,5,\"45.00\"",
         "TEXT  369, 113,\"ROMAN.TTF\",180,1,5,\"45.00\"", "TEXT  606, 113,\"0\",180,5,5,\"EXP: \"",
         "TEXT  306, 113,\"0\",180,5,5,\"EXP: \"", "TEXT  568, 113,\"ROMAN.TTF\",180,1,5,\"03/27\"",
         "TEXT  268, 113,\"ROMAN.TTF\",180,1,5,\"03/27\"", "BARCODE  669,  88,\"128M\",38,0,180,1,2,\"000000001234\"",
         "TEXT  715,  42,\"3\",180,1,1,\"000000001234\"", "BARCODE  369,  88,\"128M\",38,0,180,1,2,\"000000001234\"",
         "TEXT  415,  42,\"3\",180,1,1,\"000000001234\"", "PRINT 1,1"});
    return want;
}

// Zebra Z4000: one ZPL job, two labels side by side 100 dots apart, the
// quantity in the footer.
inline std::string zeb_job(const std::string& lot, const std::string& mrp, const char* qty) {
    std::string out = rows({"^FX\"',-./0123456789:@AEFHIKNOPRS\\s", "^IDE:T00S8_S2.FNT", "^XA", "^PRC ", "^LH0,0^FS",
                            "^LL325", "^MD0", "^MNY", "^LH0,0^FS"});
    for (int o : {0, 100})
        out += rows(
            {"^BY2,3.0^FO" + std::to_string(67 + o) + ",92^BEB,57,N,Y^FR^FD" + lot + "^FS", "^CWI,E:T00S8_S2.FNT^FS",
             "^FO" + std::to_string(152 + o) + ",206^AIB,22,0^CI0^FR^FD" + kCode12 + "^FS", "^CWI,E:T00S8_S2.FNT^FS",
             "^FO" + std::to_string(150 + o) + ",16^AIB,22,0^CI0^FR^FDPrice" + mrp + "^FS", "^CWJ,E:U00S8_S2.FNT^FS",
             "^FO" + std::to_string(40 + o) + ",34^AJB,23,0^CI0^FR^FDSHREE GANESH MEDICALS^FS"});
    out += rows({std::string("^PQ") + qty + ",0,0,N", "^XZ", "^FX End of job", "^XA", "^IDR:ID*.*", "^XZ"});
    return out;
}

// ZEBRA 2844: one EPL2 form, each detail line for both labels, the second
// 100 dots to the left.
inline std::string ze1_form(const std::string& lot, const std::string& expiry) {
    std::string out = rows({"I8,A", "q284", "S1", "O", "JF", "WN", "D15", "ZT", "Q120,25", "N"});
    auto both = [&](const char* cmd, int x, const std::string& rest) {
        out += rows({cmd + std::to_string(x) + rest, cmd + std::to_string(x - 100) + rest});
    };
    both("A", 260, ",110,2,2,2,1,N,\"SHREE GANESH MEDICALS\"");
    both("A", 282, ",90,2,1,1,1,N,\"PARA  500 TAB\"");
    both("A", 282, ",74,2,1,1,1,N,\"" + expiry + "\"");
    both("B", 244, ",44,2,1C,2,4,20,N,\"" + lot + "\"");
    both("A", 203, ",18,2,1,1,1,N,\"" + lot + "\"");
    return out + rows({"P1"});
}

// Argox Printer-A: one EPL job, two labels 100 dots apart.
inline std::string agx_job(const std::string& lot, const std::string& mrp, const char* qty) {
    std::string s = rows({"N", "q802", "Q102,24", "JB", "D9", "S2", "O"});
    for (int o : {0, 100})
        s += rows({"A" + std::to_string(20 + o) + ",0,0,2,1,1,N,\"SHREE GANESH MEDICALS \"",
                   "B" + std::to_string(10 + o) + ",16,0,E30,2,2,51,B,\"" + lot + "\"",
                   "A" + std::to_string(13 + o) + ",82,0,2,1,1,N,\"" + kName40 + "\"",
                   "A" + std::to_string(230 + o) + ",3,1,1,1,1,N,\"Rs." + mrp + "\""});
    return s + rows({std::string("P") + qty + ",1", ""});
}

// Data Max: one DPL job of fixed-width records, two labels 50 columns apart.
inline std::string dmx_job(const std::string& lot, const std::string& bhno, const std::string& mrp,
                           const std::string& expiry, const char* qty) {
    std::string s = rows({kStx + "O0210", kStx + "f300", kStx + "L", "D11", "H10", "R0005", "C0001"});
    for (int o : {0, 50})
        s += rows({"19110010047" + n4(5 + o) + "SHREE GANESH MEDICALS ", "19110010047" + n4(50 + o) + "01/12/2026",
                   "19110010038" + n4(3 + o) + kName40, "1f220250014" + n4(5 + o) + lot,
                   "11110010004" + n4(5 + o) + kCode12, "11120000001" + n4(33 + o) + bhno,
                   "19110010001" + n4(72 + o) + "Rs." + mrp, "49110010016" + n4(127 + o) + "S1",
                   "49110010005" + n4(134 + o) + expiry});
    return s + rows({std::string("Q") + qty, "E"});
}

// Argox Printer: one DPL job from the head expression, two labels 100 apart.
inline std::string arg_job(const std::string& lot, const std::string& bhno, const std::string& mrp,
                           const std::string& expiry, const char* qty) {
    std::string s = rows({kStx + "c0000", kStx + "KI503", kStx + "O0220", kStx + "f295", kStx + "KW0150", kStx + "KI70",
                          kStx + "V0", kStx + "L", "H11", "PC", "A2", "D11"});
    for (int o : {0, 100})
        s += rows({"19110010040" + n4(44 + o) + "SHREE GANESH MEDICALS ", "19110000013" + n4(25 + o) + bhno,
                   "1e420170022" + n4(25 + o) + lot, "19110000003" + n4(25 + o) + kName40,
                   "19110010010" + n4(85 + o) + "Rs." + mrp, "49110000009" + n4(20 + o) + expiry});
    return s + rows({"^01", std::string("Q") + qty, "E"});
}

// TCS_TTP244+: one pass of the program-download printer, two labels 400
// dots apart.
inline std::string tcs_pass(const std::string& lot) {
    std::string out =
        rows({"SIZE 80.1 mm, 23 mm", "GAP 3 mm, 0 mm", "SPEED 4", "DENSITY 7", "DIRECTION 0,0", "REFERENCE 0,0",
              "OFFSET 0 mm", "SHIFT 0", "SET PEEL OFF", "SET CUTTER OFF", "DOWNLOAD \"FORM_0.BAS\"", "CODEPAGE 850"});
    out += rows({"TEXT 0575,0171,\"ROMAN.TTF\",180,1,9,\"SHREE GANESH MEDICALS\"",
                 "TEXT 0175,0171,\"ROMAN.TTF\",180,1,9,\"SHREE GANESH MEDICALS\"",
                 "BARCODE 0575,0135,\"EAN13\",43,1,180,2,4,\"" + lot + "\"",
                 "BARCODE 0175,0135,\"EAN13\",43,1,180,2,4,\"" + lot + "\""});
    return out + rows({"EOP", "SIZE 80.1 mm, 23 mm", "GAP 3 mm, 0 mm", "SET TEAR ON", "CLS", "RUN \"FORM_0.BAS\"",
                       "PRINT 1,1", "KILL \"FORM_0.BAS\""});
}

// CX400: the nine items of one label, its horizontal positions moved on by
// `o` dots.
inline std::string cxp_label(int o, const std::string& lot, const std::string& bhno, const std::string& mrp,
                             const std::string& expiry) {
    auto h = [&](int x) {
        std::string s = std::to_string(x + o);
        return kEsc + "H" + std::string(4 - s.size(), '0') + s;
    };
    const std::string p = kEsc + "%0", l = kEsc + "%1", xu = kEsc + "XU";
    return rows({p + h(280) + kEsc + "V0024" + kEsc + "B303060" + lot,
                 p + h(280) + kEsc + "V0006" + kEsc + "L0202" + xu + kCode12,
                 p + h(216) + kEsc + "V0006" + kEsc + "L0202" + xu + bhno,
                 p + h(116) + kEsc + "V0006" + kEsc + "L0202" + xu + "Rs." + mrp,
                 p + h(280) + kEsc + "V0084" + kEsc + "L0302" + xu + kName40,
                 p + h(280) + kEsc + "V0102" + kEsc + "L0202" + xu + "SHREE GANESH MEDICALS",
                 p + h(192) + kEsc + "V0102" + kEsc + "L0202" + xu + "01/12/2026",
                 l + h(24) + kEsc + "V0016" + kEsc + "L0202" + xu + expiry,
                 l + h(44) + kEsc + "V0032" + kEsc + "L0202" + xu + "S1"});
}

// CX400, five labels of B1 and one of the blank batch at two a row: one job
// per record with the rows to print (ESC Q3: three rows).
inline std::string cxp_five_and_one() {
    const std::string head = rows({kEsc + "A", kEsc + "A1H0288V0120"});
    return head + cxp_label(0, "000000001234", kB1, "   45.00", "31/03/2027") +
           cxp_label(300, "000000001234", kB1, "   45.00", "31/03/2027") + rows({kEsc + "Q3", kEsc + "Z"}) + head +
           cxp_label(0, "000000000000", kBlank10, "   30.00", "  /  /    ") +
           cxp_label(300, "000000000000", kBlank10, "   30.00", "  /  /    ") + rows({kEsc + "Q1", kEsc + "Z"});
}

// ACE Printer: the job of batch B1, the same whatever the count.
inline std::string ace_job() {
    return rows({"\x11"
                 "13,3",
                 "\x17"
                 "62",
                 "\x05"
                 "0",
                 "\x08"
                 "3",
                 "\x10"
                 "1",
                 "\x13"
                 "2",
                 "\x03"
                 "8",
                 "\x12"
                 "6",
                 "\x0f"
                 "0",
                 "\x04"
                 "0",
                 "~R200", "\x0c", "Dy2-me-dd", "Th:m:s"}) +
           rows({"AA,0148,0003,001,1,0,0," + kName40, "AA,0148,0023,001,1,0,0," + kB1,
                 "AA,0352,0023,001,1,0,0,Rs.   45.00", "BQ,0148,0045,002,5,40,0,0,000000001234",
                 "AA,0305,0089,001,1,0,0,03/27", "AC,0148,0104,001,1,0,0,G1     ", "AB,0148,0104,001,1,0,0,S1", "E"});
}

// InterMac Printer, seven labels of B1 at three a row 100 dots apart: one
// form, each label of the row shifted by the gap.
inline std::string inm_seven_of_b1() {
    std::string want = rows({"I8,1,001", "q264", "S3", "ON", "JF", "WN", "D10", "ZB", "Q120,25", "N"});
    for (int o : {0, 100, 200}) {
        auto x = [&](int v) { return std::to_string(v + o); };
        want += rows({"B" + x(6) + ",27,0,1,2,4,32,N,\"000000001234\"", "A" + x(6) + ",64,0,1,1,1,N,\"000000001234\"",
                      "A" + x(54) + ",9,0,2,1,1,N,\"SHREE GANESH MEDICALS \"",
                      "A" + x(5) + ",80,0,1,1,1,N,\"Rs.   45.00\"", "A" + x(3) + ",97,0,1,1,1,N,\"" + kName40 + "\""});
    }
    return want + rows({"P1"});
}

// The report font of the runs: a dot-matrix printer's codes, whose
// condensed print the dot-matrix labels switch on and off.
inline rt::Ref<core::FONTCONSTCLASS> label_font() {
    auto font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
    font->set_fonts("S", "D", true, true);
    return font;
}

// Dot Matrix, three labels of B1 and two of the blank batch at two a line:
// labels side by side, each row of labels followed by one empty row, the
// last row printed at the end of the run. `c` and `o` switch condensed
// print on and off.
inline std::string dmp_three_and_two(const std::string& c, const std::string& o) {
    auto label = [&](const std::string& bhno, const std::string& mrp) {
        return std::vector<std::string>{c + kCode12 + " " + bhno + std::string(7, ' ') + o,
                                        c + kName40.substr(0, 30) + o,
                                        c + "10'S    Rs." + mrp + std::string(11, ' ') + o};
    };
    const auto b1 = label(kB1, "   45.00"), blank = label(kBlank10, "   30.00");
    std::string want;
    for (const auto& [left, right] : {std::pair{b1, b1}, std::pair{b1, blank}}) {
        for (size_t k = 0; k < 3; ++k) want += "\r\n" + left[k] + " " + right[k] + " ";
        want += "\r\n";
    }
    for (size_t k = 0; k < 3; ++k) want += "\r\n" + blank[k] + " ";
    return want + "\r\n";
}

// One print run of a printer type: the set-up (type, labels per line, gap),
// the records' batches and counts, and the stream the run writes.
struct LabelRun {
    const char* type;
    int per_line;
    int gap;
    Counts counts;
    std::string expected;
};

// The runs of the per-type tests whose streams travel as raw bytes, the
// report's font being label_font(). A record asking for no labels sends
// nothing, whatever its type's job would ask of the printer.
inline std::vector<LabelRun> raw_runs() {
    const rt::Ref<core::FONTCONSTCLASS> font = label_font();
    const std::string tsc_b1 = tsc_pass("000000001234", "B1        ", "03/2027", "45.00");
    return {
        {"TSC",
         2,
         100,
         {{" B1 ", 3}, {"", 1}, {"B1", 0}, {"B1", -2}},
         tsc_b1 + tsc_b1 + tsc_pass("000000000000", "          ", "  /    ", "30.00")},
        {"TVS", 2, 300, {{"B1", 2}}, tvs_two_of_b1()},
        {"ZEB",
         2,
         100,
         {{" B1 ", 3}, {"", 1}, {"B1", 0}},
         zeb_job("000000001234", "   45.00", "  2") + zeb_job("000000000000", "   30.00", "  1")},
        {"ZE1",
         2,
         100,
         {{" B1 ", 5}, {"", 1}, {"B1", 0}},
         ze1_form("000000001234", "31/03/2027") + ze1_form("000000001234", "31/03/2027") +
             ze1_form("000000001234", "31/03/2027") + ze1_form("000000000000", "  /  /    ")},
        {"AGX",
         2,
         100,
         {{" B1 ", 3}, {"B1", 0}, {"", 1}},
         agx_job("000000001234", "45.00", "2") + agx_job("000000000000", "30.00", "1")},
        {"DMX",
         2,
         50,
         {{" B1 ", 3}, {"", 0}},
         dmx_job("000000001234", kB1, "   45.00", "31/03/2027", "0002")},
        {"ARG",
         2,
         100,
         {{" B1 ", 1}, {"B1", 0}, {"", 2}},
         arg_job("000000001234", kB1, "   45.00", "31/03/2027", "0001") +
             arg_job("000000000000", kBlank10, "   30.00", "  /  /    ", "0001")},
        {"TCS",
         2,
         400,
         {{" B1 ", 3}, {"", 1}, {"B1", 0}},
         tcs_pass("000000001234") + tcs_pass("000000001234") + tcs_pass("000000000000")},
        {"CXP", 2, 300, {{" B1 ", 5}, {"B1", 0}, {"", 1}}, cxp_five_and_one()},
        {"ACE", 1, 0, {{"B1", 10}, {"B1", 0}, {"B1", 1}}, ace_job() + ace_job()},
        {"INM", 3, 100, {{"B1", 0}, {"B1", 7}}, inm_seven_of_b1()},
        {"DMP", 2, 0, {{" B1 ", 3}, {"", 2}}, dmp_three_and_two(font->COMPRESS, font->COMP_OFF)},
    };
}

// The run of that type among raw_runs().
inline LabelRun run_of(const std::string& type) {
    for (LabelRun& r : raw_runs())
        if (type == r.type) return r;
    return {};
}

}  // namespace labelstreams
