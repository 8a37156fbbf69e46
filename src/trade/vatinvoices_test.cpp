// VAT and MRP invoice numbers of the sale invoices, on small company
// folders built here: numbers and amounts worked out by hand.
#include "trade/vatinvoices.h"

#include <map>

#include "platform/runtime/settings.h"
#include "tables/kit/numbertext.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class VatInvoices : public TradeFixture {
protected:
    std::map<std::string, rt::Ref<DBFSERVER>> t;

    void SetUp() override {
        TradeFixture::SetUp();
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        set_sys("VATINVTXSEQNO"_sym, Value("/V4/"));
        for (const char* c : {"CMHDR", "SIHDR", "SI2HDR", "TOHDR", "CRDRHDR", "CRDRDTL", "STOCK", "VINVHDR"}) {
            t[c] = make_server(c, Value(2));
            ASSERT_TRUE(t[c]->used()) << c;
        }
        tax("V4", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        tax("M12", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12)}});
        batch("P1", "B1", {{"BHMRP", Value(20)}, {"BHBOXSIZE", Value(1)}});
    }
    // An invoice header of the kind and a sale line per {tax code, qty, rate}.
    struct Sale {
        const char* code;
        double qty, rate;
    };
    void invoice(const char* table, const char* type, const char* series, double no, Value day, double amount,
                 std::initializer_list<Sale> sales, bool posted = true) {
        Row head{{"SISERIES", Value(series)}, {"SINO", Value(no)}, {"SIDATE", day}, {"SINETAMT", Value(amount)}};
        if (std::string(type) == "O") head.push_back({"SIPOSTING", Value(posted)});
        add(*t[table], head);
        for (const Sale& s : sales)
            add(*t["STOCK"], {{"STSR", Value(type)},
                              {"STSERIES", Value(series)},
                              {"STSEQNO", Value(no)},
                              {"STDATE", day},
                              {"STPDCODE", Value("P1")},
                              {"STBHNO", Value("B1")},
                              {"STTXSEQNO", Value(s.code)},
                              {"STQTYIN", Value(s.qty)},
                              {"STRATE", Value(s.rate)},
                              {"STBOXSIZE", Value(1)}});
    }
    void note_line(const char* type, const char* series, double no, const char* kind, const char* code, double qty,
                   double price) {
        add(*t["CRDRDTL"], {{"CDSERIES", Value("c")},
                            {"CDSSR", Value("A")},
                            {"CDSEQNO", Value(1)},
                            {"CDSICMSR", Value(type)},
                            {"CDSICMSERI", Value(series)},
                            {"CDSICMNO", Value(no)},
                            {"CDTYPE", Value(kind)},
                            {"CDPDCODE", Value("P1")},
                            {"CDBHNO", Value("B1")},
                            {"CDTXSEQNO", Value(code)},
                            {"CDQTY", Value(qty)},
                            {"CDPRICE", Value(price)},
                            {"CDBOXSIZE", Value(1)},
                            {"CDAMOUNT", Value(qty * price)}});
    }
    // VINVHDR as "typeSeriesNo: vat-no vat-amt | mrp-no mrp-amt", one per row.
    std::map<std::string, std::string> rows() {
        std::map<std::string, std::string> out;
        DBFSERVER& v = *t["VINVHDR"];
        v.lib_setorder(Value(0));
        for (v.go_top(); !v.eof(); v.skip(1)) {
            auto n = [&](const char* f) { return tables::number_text(v.get(rt::Symbol(f))); };
            out[text(v, "VIHVTSR") + text(v, "VIHVTSSR") + n("VIHVHNO")] =
                n("VIHVATNO") + " " + n("VIHVATAMT") + " | " + n("VIHMRPNO") + " " + n("VIHMRPAMT");
        }
        return out;
    }
    void vat_row(const char* sr, const char* series, double no, double vat_no, double vat_amt, double mrp_no,
                 double mrp_amt) {
        add(*t["VINVHDR"], {{"VIHVTSR", Value(sr)},
                            {"VIHVTSSR", Value(series)},
                            {"VIHVHNO", Value(no)},
                            {"VIHVATNO", Value(vat_no)},
                            {"VIHVATAMT", Value(vat_amt)},
                            {"VIHMRPNO", Value(mrp_no)},
                            {"VIHMRPAMT", Value(mrp_amt)}});
    }
    using Rows = std::map<std::string, std::string>;
};

}  // namespace

TEST_F(VatInvoices, EveryInvoiceNumberedByDateKindSeriesAndNumber) {
    // 09/05: a wholesale invoice of MRP goods only.
    invoice("CMHDR", "C", "A", 2, date(2026, 5, 9), 50, {{"M12", 5, 10}});
    // 10/05: a distribution invoice numbered 1 comes after wholesale 1 and 3.
    invoice("SIHDR", "S", "A", 1, date(2026, 5, 10), 250, {{"V4", 10, 10}, {"M12", 10, 12}});
    invoice("CMHDR", "C", "A", 3, date(2026, 5, 10), 104, {{"V4", 10, 10}});
    invoice("CMHDR", "C", "A", 1, date(2026, 5, 10), 52, {{"V4", 5, 10}});
    // Another series counts from 1.
    invoice("CMHDR", "C", "B", 1, date(2026, 5, 10), 104, {{"V4", 10, 10}});
    // Outside the window (a year before the start) and an unposted transfer out.
    invoice("SIHDR", "S", "A", 9, date(2025, 3, 31), 104, {{"V4", 10, 10}});
    invoice("TOHDR", "O", "A", 1, date(2026, 5, 11), 104, {{"V4", 10, 10}}, false);
    // A value-only credit note in C/A/1 changes nothing; a goods return
    // of VAT goods in S/A/1 is valued: 2 at 10 off the VAT part.
    note_line("C", "A", 1, "C", "M12", 1, 30);
    note_line("S", "A", 1, "R", "V4", 2, 10);
    for (auto& [name, table] : t) table->CLOSE();

    EXPECT_TRUE(trade::UPDALLVIHTBL());
    t["VINVHDR"] = make_server("VINVHDR", Value(true));
    // S/A/1: VAT part 100 - 20 = 80 plus 4% = 83.20; the rest 250 - 83.20 is MRP.
    const Rows expected{{"1CA1", "1 52 | 0 0"},
                        {"1CA2", "0 0 | 1 50"},
                        {"1CA3", "2 104 | 0 0"},
                        {"1SA1", "3 83.20 | 2 166.80"},
                        {"1CB1", "1 104 | 0 0"}};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(ui.progress_caption, "Generating Data For Invoice No ");
    EXPECT_EQ(ui.progress_texts.front(), "Generating Data For Invoice No C000002");
    EXPECT_EQ(ui.progress_texts.size(), 6u);  // the transfer out is looked at too
    EXPECT_TRUE(ui.shown.empty());

    // A second run keeps every number and amount.
    t["VINVHDR"]->CLOSE();
    EXPECT_TRUE(trade::UPDALLVIHTBL());
    t["VINVHDR"] = make_server("VINVHDR", Value(true));
    EXPECT_EQ(rows(), expected);
}

TEST_F(VatInvoices, NumbersAreKeptFreedAndTakenOver) {
    // C/A/1 had a VAT number and now holds MRP goods only: it keeps the
    // number, its VAT amount becomes 0.
    vat_row("1C", "A", 1, 1, 10, 0, 0);
    invoice("CMHDR", "C", "A", 1, date(2026, 5, 1), 30, {{"M12", 3, 10}});
    // The last-numbered row of series B has a VAT amount of 0: the next
    // invoice needing a VAT number takes its number over.
    vat_row("1C", "B", 7, 4, 0, 0, 0);
    invoice("CMHDR", "C", "B", 8, date(2026, 5, 2), 52, {{"V4", 5, 10}});
    // Unposted transfers out: O/C/1 holds the highest numbers of series C
    // and loses its row; O/D/1 holds only the highest VAT number of D and
    // keeps its numbers with amounts of 0.
    vat_row("1O", "C", 1, 5, 10, 6, 10);
    vat_row("1C", "C", 2, 4, 10, 5, 10);
    invoice("TOHDR", "O", "C", 1, date(2026, 5, 3), 20, {{"V4", 1, 10}}, false);
    vat_row("1O", "D", 1, 5, 10, 2, 10);
    vat_row("1C", "D", 2, 4, 10, 3, 10);
    invoice("TOHDR", "O", "D", 1, date(2026, 5, 3), 20, {{"V4", 1, 10}}, false);
    for (auto& [name, table] : t) table->CLOSE();

    EXPECT_TRUE(trade::UPDALLVIHTBL());
    t["VINVHDR"] = make_server("VINVHDR", Value(true));
    const Rows expected{{"1CA1", "1 0 | 1 30"},  {"1CB7", "0 0 | 0 0"}, {"1CB8", "4 52 | 0 0"},
                        {"1CC2", "4 10 | 5 10"}, {"1OD1", "5 0 | 2 0"}, {"1CD2", "4 10 | 3 10"}};
    EXPECT_EQ(rows(), expected);
}

TEST_F(VatInvoices, OneInvoiceAsksAboutAnotherListAndRefusesNegativeAmounts) {
    vat_row("1C", "A", 1, 1, 10, 0, 0);
    DBFSERVER& v = *t["VINVHDR"];
    v.go_top();
    edit(v, {{"VIHTXSEQNO", Value("/M12/")}});
    invoice("CMHDR", "C", "A", 1, date(2026, 5, 1), -30, {{"M12", 3, 10}});
    auto ts = rt::create("SITAXSYSTEM"_sym, {Value(taxes)});
    t["STOCK"]->SETORDER(Value("ST_NO"), Value());
    t["CRDRDTL"]->SETORDER(Value("CD_SINO"), Value());
    ui.yes_no_answers = {false};  // keep the invoice's own list: its M12 goods are VAT goods
    const bool ok = trade::UPDVIHTBL({Value(taxes), Value(batches), Value(t["CRDRHDR"]), Value(t["CRDRDTL"]),
                                      Value(t["STOCK"]), Value(ts), Value(t["VINVHDR"]), Value("C"), Value(1),
                                      Value(-30), Value(true), Value(false), Value(), Value("A")});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(ui.showed("yesno", "Update It ?"));
    EXPECT_TRUE(ui.showed("info", "Negative Vat Invoice Amount\r\n\r\nIn Invoice No.1C000001 Not Allowed"));
    EXPECT_EQ(rows(), (Rows{{"1CA1", "1 -30 | 0 0"}}));
}

TEST_F(VatInvoices, MissingOrBusyTablesAndHalfWayFailuresChangeNothing) {
    vat_row("1C", "A", 1, 1, 10, 0, 0);
    invoice("CMHDR", "C", "A", 1, date(2026, 5, 1), 52, {{"V4", 5, 10}});
    invoice("CMHDR", "C", "A", 2, date(2026, 5, 2), 52, {{"V4", 5, 10}});
    // An unposted transfer out whose row goes before the run fails.
    vat_row("1O", "C", 1, 5, 10, 6, 10);
    invoice("TOHDR", "O", "C", 1, date(2026, 5, 1), 20, {{"V4", 1, 10}}, false);
    const Rows before = rows();
    ASSERT_EQ(before.size(), 2u);
    for (auto& [name, table] : t) table->CLOSE();
    rt::settings().lock_tries = 1;
    auto after = [&] {
        t["VINVHDR"] = make_server("VINVHDR", Value(true));
        Rows r = rows();
        t["VINVHDR"]->CLOSE();
        return r;
    };
    {
        // Another user holds a row of VINVHDR.
        auto other = make_server("VINVHDR", Value(true));
        other->go_top();
        ASSERT_TRUE(other->RECLOCK(Value()));
        EXPECT_FALSE(trade::UPDALLVIHTBL());
        EXPECT_NE(ui.shown.back().text.find("VINVHDR.DBF is in use on another computer"), std::string::npos);
        other->CLOSE();
    }
    EXPECT_EQ(after(), before);
    {
        // Another station is adding a row: C/A/1 is rewritten and O/C/1's
        // row deleted, then C/A/2 needs a new row.
        testkit::OtherStation station(dir.file("VINVHDR.DBF"), true);
        ASSERT_TRUE(station.ready());
        EXPECT_FALSE(trade::UPDALLVIHTBL());
        EXPECT_NE(ui.shown.back().text.find("The invoices are as they were before."), std::string::npos)
            << ui.shown.back().text;
        EXPECT_EQ(station.release(), 0);
    }
    EXPECT_EQ(after(), before);
    // The third kind's invoices are missing.
    ASSERT_EQ(std::remove(dir.file("SI2HDR.DBF").c_str()), 0);
    EXPECT_FALSE(trade::UPDALLVIHTBL());
    EXPECT_EQ(ui.shown.back().text, "VAT and MRP invoice numbers were not updated: SI2HDR.DBF could not be opened.");
    EXPECT_EQ(after(), before);
}
