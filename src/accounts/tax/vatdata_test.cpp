// The first edition's VAT work data of a small distributor's May: two sale
// invoices (one of them a wholesale cash memo), a transfer-out not yet
// posted, a purchase invoice whose voucher holds half a rupee more on the
// goods account than its lines give, a transfer-in not yet posted, a
// credit note with a goods line referring to a sale invoice and a line on
// account, and a return to a supplier. The rows and tax lines are the
// figures worked out by hand: SV1 4 % with its own tax account, SV2 12.5 %
// with the tax on the sales account, PV1 4 %.
#include "accounts/tax/vatdata.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "accounts/testkit.h"
#include "platform/dbf/table.h"
#include "reports/tbwinreport.h"
#include "tables/accounts/vat.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "trade/vatwork.h"
#include "util/params.h"

using namespace accountstest;

namespace vatdatatest {

std::string money(const Value& v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v.is_number() ? v.number_value() : 0.0);
    return buf;
}

class KnVatData : public PostingFixture {
protected:
    rt::Ref<TBWINREPORT> report;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls :
             {"SIHDR", "CMHDR", "TOHDR", "PIHDR", "TIHDR", "STOCK", "TAXTYPE", "BATCH", "CUSTOMER", "SUPPLIER",
              "PURMAS", "CRDRHDR", "CRDRDTL", "CR2HDR", "CR2DTL", "VNTYPE", "VATHDR", "VATDTL"})
            check(cls);
        for (const char* c : {"CASH", "K1AC", "K2", "SUPAC", "SALES", "SALES12", "OUTVAT", "PUR4", "INVAT"}) account(c);
        set_kn("PCOMP"_sym, Value("1"));
        for (const char* s : {"DBLINVOPT", "HISTORY"}) set_kn(rt::Symbol(s), Value(false));
        for (const char* s : {"MULTIPCOMP", "MULTISERIES", "ROUNDIT"}) set_sys(rt::Symbol(s), Value(false));
        set_sys("DISC_AC"_sym, Value(""));
        tax("SV1", "S", 4, "SALES", "OUTVAT");
        tax("SV2", "S", 12.5, "SALES12", "SALES12");
        tax("PV1", "P", 4, "PUR4", "INVAT");
        auto cu = open("CUSTOMER");
        // Posted to an account of its own: named from the account.
        add(*cu, {{"CUCODE", Value("K1")}, {"CUNAME", Value("Kumar Stores")}, {"CUACISNO", Value("K1AC")}});
        // Its own account: named from itself; its TIN is registered only
        // after the sale invoice.
        add(*cu, {{"CUCODE", Value("K2")},
                  {"CUNAME", Value("Shree Ganesh Medicals")},
                  {"CUSTATION", Value("Kolhapur")},
                  {"CUSTNO", Value("27GAN")},
                  {"CUSTDT", date(2024, 5, 5)}});
        cu->CLOSE();
        auto ad = open("ACADDRES");
        add(*ad, {{"ACISNO", Value("K1AC")}, {"ACTIN", Value("27KUM")}, {"ACTINDT", date(2023, 4, 1)}});
        ad->CLOSE();
        auto su = open("SUPPLIER");
        add(*su, {{"SUCODE", Value("SP1")},
                  {"SUNAME", Value("Deccan Pharma")},
                  {"SUACISNO", Value("SUPAC")},
                  {"SUSTNO", Value("27DEC")}});
        su->CLOSE();
        auto ac = open("ACCOUNT");
        ac->lib_setorder(Value("AC_SR"));
        for (ac->go_top(); !ac->eof(); ac->skip(1))
            if (rt::rtrim(text(*ac, "ACISNO")) == "SUPAC" && ac->RECLOCK(Value())) {
                ac->put("ACSTATION"_sym, Value("Nashik"));
                ac->COMMITANDUNLOCK();
            }
        ac->CLOSE();
        documents();
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
    }

    void tax(const char* code, const char* kind, double rate, const char* post, const char* taxac) {
        auto t = open("TAXTYPE");
        add(*t, {{"TXSEQNO", Value(code)},
                 {"TXFLAG", Value(kind)},
                 {"TXRSTRATE", Value(rate)},
                 {"TXPOSTAC", Value(post)},
                 {"TXTAXAC", Value(taxac)}});
        t->CLOSE();
    }
    void stock(const char* kind, long no, const char* code, double qty) {
        auto st = open("STOCK");
        add(*st, {{"STSR", Value(kind)},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(no)},
                  {"STTXSEQNO", Value(code)},
                  {"STQTYIN", Value(qty)},
                  {"STRATE", Value(100)},
                  {"STBOXSIZE", Value(1)}});
        st->CLOSE();
    }
    void sale(const char* table, const char* kind, long no, const Value& day, const char* party, double net,
              Row more = {}) {
        auto h = open(table);
        Row row{{"SISERIES", Value("A")},     {"SINO", Value(no)},      {"SIDATE", day},
                {"SISTOCKIST", Value(party)}, {"SINETAMT", Value(net)}, {"SIPOSTING", Value(true)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*h, row);
        h->CLOSE();
    }
    void purchase(const char* table, long no, double net, Row more) {
        auto h = open(table);
        Row row{{"PISERIES", Value("A")},
                {"PISEQNO", Value(no)},
                {"PIDATE", date(2024, 5, 4)},
                {"PISPCD", Value("SP1")},
                {"PINETAMT", Value(net)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*h, row);
        h->CLOSE();
    }
    void note(const char* letter, long no, double net, const char* party) {
        auto h = open(std::string(letter) == "t" ? "CR2HDR" : "CRDRHDR");
        add(*h, {{"CHSERIES", Value(letter)},
                 {"CHSSR", Value("A")},
                 {"CHSEQNO", Value(no)},
                 {"CHDATE", date(2024, 5, 6)},
                 {"CHSTOCKIST", Value(party)},
                 {"CHNETAMT", Value(net)},
                 {"CHPOSTING", Value(true)}});
        h->CLOSE();
    }
    void note_line(const char* letter, long no, Row fields) {
        auto l = open(std::string(letter) == "t" ? "CR2DTL" : "CRDRDTL");
        Row row{{"CDSERIES", Value(letter)}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(no)}};
        row.insert(row.end(), fields.begin(), fields.end());
        add(*l, row);
        l->CLOSE();
    }
    // A goods line of qty at 100 with its tax on the tax account.
    Row goods(double qty, const char* code, const char* post, const char* taxac) {
        return {{"CDTYPE", Value("R")},     {"CDPDCODE", Value("P1")},    {"CDQTY", Value(qty)},
                {"CDPRICE", Value(100)},    {"CDBOXSIZE", Value(1)},      {"CDTXSEQNO", Value(code)},
                {"CDTXMETHOD", Value("T")}, {"CDDATE", date(2024, 5, 6)}, {"CDPOSTAC", Value(post)},
                {"CDTAXAC", Value(taxac)}};
    }
    void voucher(const char* series, const char* no, std::vector<std::pair<const char*, double>> lines) {
        rt::Array accounts, amounts;
        for (auto& [a, v] : lines) accounts.add(Value(a)), amounts.add(Value(v));
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(no), date(2024, 5, 6), Value(accounts), Value(amounts)}));
    }

    void documents() {
        // 10 at 4 % and 4 at 12.5 %: 1000 + 40 and 400 + 50.
        sale("SIHDR", "S", 7, date(2024, 5, 3), "K2", 1490,
             {{"SIOTHADJ", Value(0.5)},
              {"SICASHCR", Value("R")},
              {"SIMTRNO", Value("LR55")},
              {"SIMTRDATE", date(2024, 5, 3)},
              {"SIPERMITNO", Value("RP9")}});
        stock("S", 7, "SV1", 10);
        stock("S", 7, "SV2", 4);
        // A wholesale memo without cash: on credit, no LR.
        sale("CMHDR", "C", 3, date(2024, 5, 2), "K1", 520, {{"SIMTRNO", Value("LR1")}});
        stock("C", 3, "SV1", 5);
        sale("TOHDR", "O", 5, date(2024, 5, 2), "K1", 208, {{"SIPOSTING", Value(false)}, {"SICASHCR", Value("R")}});
        stock("O", 5, "SV1", 2);
        // Outside the period.
        sale("SIHDR", "S", 8, date(2024, 6, 1), "K2", 104);
        stock("S", 8, "SV1", 1);

        purchase("PIHDR", 12, 1040.5,
                 {{"PIINVNO", Value("B-771")}, {"PIINVDATE", date(2024, 5, 2)}, {"PIPERMITNO", Value("F-12")}});
        stock("P", 12, "PV1", 10);
        voucher("1PA", "000012", {{"SUPAC", 1040.5}, {"PUR4", -1000.5}, {"INVAT", -40}});
        purchase("TIHDR", 2, 312, {{"PIPOSTING", Value(false)}});
        stock("I", 2, "PV1", 3);

        note("o", 4, 1040, "K2");
        Row g = goods(10, "SV1", "SALES", "OUTVAT");
        g.push_back({"CDREFINVNO", Value("SA000007")});
        g.push_back({"CDREFINVDT", date(2024, 5, 3)});
        note_line("o", 4, g);
        // On account, to the tax account, not in the voucher.
        note_line("o", 4, {{"CDTYPE", Value("C")}, {"CDPOSTAC", Value("OUTVAT")}, {"CDAMOUNT", Value(-250)}});
        voucher("1oA", "000004", {{"K2", 1040}, {"SALES", -1000}, {"OUTVAT", -40}});
        note("t", 2, 520, "SP1");
        note_line("t", 2, goods(5, "PV1", "PUR4", "INVAT"));
        voucher("1tA", "000002", {{"SUPAC", -520}, {"PUR4", 500}, {"INVAT", 20}});
    }

    void voucher_types() {
        auto vn = open("VNTYPE");
        int n = 0;
        for (const char* code : {"1SA", "1CA", "1OA", "1PA", "1IA", "1oA", "1tA", "1SB"}) {
            // Named so that the name order keeps this order.
            add(*vn, {{"VTSERIES", Value(code)},
                      {"VTNAME", Value("Type " + std::to_string(++n))},
                      {"VTWBLOCK", Value(std::string(code) == "1SB" ? "" : "x")}});
        }
        vn->CLOSE();
    }
    bool build(bool include, const Value& generate = Value(true), bool purchases = true, bool returns = true) {
        ui.yes_no_answers.push_back(include);
        return rt::is_true(rt::send(*report, "KNTRNDATATOVATHDR"_sym,
                                    {date(2024, 5, 1), date(2024, 5, 31), Value(true), Value(purchases), Value(returns),
                                     Value(returns), Value(true), Value(true), generate}));
    }
    void tick_all() {
        ui.on_select = [](const rt::Array&, const rt::Array& rows) {
            for (const Value& r : rows) r.array_value().at(2) = Value(true);
            return true;
        };
    }
    // The header rows "type series number" of the work file.
    std::string records() {
        std::istringstream in(work_file());
        std::string line, out;
        while (std::getline(in, line))
            if (line.rfind("  ", 0) != 0) out += line.substr(0, 13) + "\n";
        return out;
    }
    std::vector<std::string> saved_choice() {
        Value v[5];
        RESTPARAMSREP(Value("VatFrmSR.REP"), {&v[0], &v[1], &v[2], &v[3], &v[4]});
        std::vector<std::string> out;
        for (const Value& x : v) out.push_back(rt::string_or_empty(x));
        return out;
    }
    // Every row of the work file with its tax lines.
    std::string work_file() {
        const Value held = OPENVATHDRFILE(Value("VATHDV"));
        auto* hdr = dynamic_cast<VATHDR*>(held.object_value());
        if (!hdr || !hdr->used()) return "not open";
        auto* dtl = tables::table_of(hdr->VATDTL_);
        std::string out;
        for (hdr->go_top(); !hdr->eof(); hdr->skip(1)) {
            auto f = [&](const char* n) { return rt::rtrim(text(*hdr, n)); };
            auto d = [&](const char* n) { return shown(hdr->get(rt::Symbol(n))); };
            out += f("GLTRNTYPE") + " " + f("GLVTSERIES") + " " + f("GLVHNO") + " " + d("GLDATE") + " " +
                   f("GLACISNO") + "|" + f("GLACNAME") + "|" + f("GLSTATION") + " " + money(hdr->get("GLAMOUNT"_sym)) +
                   " " + f("GLCASHCR") + " [" + text(*hdr, "GLREFNO") + "] " + d("GLREFDT") + " " + f("GLINVNO") + " " +
                   d("GLINVDT") + " [" + text(*hdr, "GLTINNO") + "] " + f("GLPERMITNO") + "|" + f("GLPART") + "|\n";
            const std::string key = text(*hdr, "GLVTSERIES") + text(*hdr, "GLVHNO");
            if (f("GLTRNTYPE") == "SC" || f("GLTRNTYPE") == "PC") continue;
            for (dtl->seek(Value(key), false); !dtl->eof() && text(*dtl, "GLVTSERIES") + text(*dtl, "GLVHNO") == key;
                 dtl->skip(1))
                out += "  " + rt::rtrim(text(*dtl, "GLTXSEQNO")) + " " + money(dtl->get("GLPOSTAMT"_sym)) + " " +
                       money(dtl->get("GLTAXAMT"_sym)) + " " + money(dtl->get("GLTAXABLE"_sym)) + " " +
                       money(dtl->get("GLTAXRATE"_sym)) + "\n";
        }
        hdr->CLOSE();
        return out;
    }
};

}  // namespace vatdatatest

using namespace vatdatatest;

TEST_F(KnVatData, TheRebuildAsksEachKindAndWritesTheFiguresWorkedOutByHand) {
    voucher_types();
    std::vector<std::string> asked;
    ui.on_select = [&](const rt::Array& shown, const rt::Array& rows) {
        std::string offered;
        for (const Value& r : rows) {
            offered += rt::string_or_empty(r.array_value().get(1)) + " ";
            r.array_value().at(2) = Value(true);
        }
        asked.push_back(offered);
        return true;
    };
    ASSERT_TRUE(build(false));
    ASSERT_EQ(ui.shown.size(), 6u);
    EXPECT_EQ(ui.shown[0].caption, "Select Sales Series");
    EXPECT_EQ(ui.shown[1].caption, "Select Purchase Series");
    EXPECT_EQ(ui.shown[2].caption, "Select Sales Return Series");
    EXPECT_EQ(ui.shown[3].caption, "Select Purchase Return Series");
    EXPECT_EQ(ui.shown[4].caption + ":" + ui.shown[4].text, "Include:Do You Want to Include Non-Posted Invoices");
    EXPECT_EQ(ui.shown[5].caption + ":" + ui.shown[5].text, "Regenerate Data:Completed");
    ui.shown.clear();
    // A type without a work block is not offered.
    EXPECT_EQ(asked, (std::vector<std::string>{"1SA 1CA 1OA ", "1PA 1IA ", "1oA ", "1tA "}));
    EXPECT_EQ(report->TRNVATSERIES, "1SA/1CA/1OA/1PA/1IA/1oA/1tA/");
    EXPECT_EQ(saved_choice(),
              (std::vector<std::string>{"1SA/1CA/1OA/", "1PA/1IA/", "1oA/", "1tA/", "1SA/1CA/1OA/1PA/1IA/1oA/1tA/"}));
    EXPECT_EQ(work_file(),
              // The memo: on credit without a cash amount, no LR; named
              // from the account it is posted to.
              "SI 1CA 000003 20240502 K1AC|Account K1AC| 520.00 R [                    ]  CA000003 20240502 "
              "[27KUM               ] ||\n"
              "  SV1 500.00 20.00 500.00 4.00\n"
              // Net plus other adjustment; the TIN not yet valid; SV2's
              // tax goes with its sales.
              "SI 1SA 000007 20240503 K2|Shree Ganesh Medicals|Kolhapur 1490.50 R [LR55                ] 20240503 "
              "SA000007 20240503 [                    ] RP9||\n"
              "  SV1 1000.00 40.00 1000.00 4.00\n"
              "  SV2 450.00 50.00 400.00 12.50\n"
              // No supplier is coded as its posting account: named from
              // the account. The half rupee more on the goods account goes
              // to PV1.
              "PI 1PA 000012 20240504 SUPAC|Account SUPAC|Nashik 1040.50 R [B-771               ] 20240502 B-771 "
              "20240502 [                    ] F-12|Bill No. B-771 Dated 02/05/24|\n"
              "  PV1 1000.50 40.00 1000.00 4.00\n"
              // The line on account adds its 250 to SV1's tax only.
              "SR 1oA 000004 20240506 K2|Shree Ganesh Medicals|Kolhapur 1040.00 R [                    ]  1oA000004 "
              "20240506 [27GAN               ] |Cr. Note No. A000004|\n"
              "  SV1 1000.00 290.00 1000.00 4.00\n"
              "SC 1oA 000004 20240506 K2|Shree Ganesh Medicals|Kolhapur 1000.00 R [                    ]  SA000007 "
              "20240503 [27GAN               ] |       40.00|\n"
              "PR 1tA 000002 20240506 SUPAC|Account SUPAC|Nashik 520.00 R [                    ]  1tA000002 20240506 "
              "[                    ] |Ret.to Sup. Note No. A000002|\n"
              "  PV1 500.00 20.00 500.00 4.00\n");
}

TEST_F(KnVatData, ACancelledPickerBuildsTheSavedCodesOfItsKindAndKeepsTheChoice) {
    voucher_types();
    // "1PB" is no sales series: kept in the choice, not built.
    SAVEPARAMSREP(Value("VatFrmSR.REP"), {Value("1SA/1PB/"), Value(""), Value(""), Value(""), Value("")});
    ASSERT_TRUE(build(false, Value(true), false, false));
    EXPECT_EQ(ui.count("select"), 1u);
    ui.shown.clear();
    EXPECT_EQ(report->TRNVATSERIES, "1SA/");
    EXPECT_EQ(records(), "SI 1SA 000007\n");
    EXPECT_EQ(saved_choice(), (std::vector<std::string>{"1SA/1PB/", "", "", "", "1SA/"}));
}

TEST_F(KnVatData, DocumentsNotYetPostedComeInWhenAskedFor) {
    voucher_types();
    tick_all();
    ASSERT_TRUE(build(true));
    ui.shown.clear();
    const std::string file = work_file();
    // The transfer-out of 2 at 4 %.
    EXPECT_NE(file.find("SI 1OA 000005 20240502 K1AC|Account K1AC| 208.00 R [                    ]  OA000005 20240502 "
                        "[27KUM               ] ||\n  SV1 200.00 8.00 200.00 4.00\n"),
              std::string::npos)
        << file;
    // The transfer-in has no voucher: only its taxable value is there.
    EXPECT_NE(file.find("PI 1IA 000002 20240504 SUPAC|Account SUPAC|Nashik 312.00 R [                    ]    "
                        "[                    ] |Transfer In|\n  PV1 0.00 0.00 300.00 4.00\n"),
              std::string::npos)
        << file;
    // The period's documents of June stay out.
    EXPECT_EQ(file.find("000008"), std::string::npos);
}

TEST_F(KnVatData, WithTheBuildingOffTheWorkFileStaysAndTheChoiceIsSaved) {
    voucher_types();
    tick_all();
    ASSERT_TRUE(build(false));
    const std::string before = work_file();
    ASSERT_FALSE(before.empty());
    ui.shown.clear();
    // A document changed since is not built again.
    auto h = open("SIHDR");
    for (h->go_top(); !h->eof(); h->skip(1))
        if (h->RECLOCK(Value())) {
            h->put("SINETAMT"_sym, Value(1.0));
            h->COMMITANDUNLOCK();
        }
    h->CLOSE();
    ASSERT_TRUE(build(false, Value(false)));
    EXPECT_EQ(work_file(), before);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().caption + ":" + ui.shown.back().text, "Regenerate Data:Completed");
    ui.shown.clear();
    EXPECT_EQ(saved_choice()[4], "1SA/1CA/1OA/1PA/1IA/1oA/1tA/1SA/1CA/1OA/1PA/1IA/1oA/1tA/");
}

TEST_F(KnVatData, AWorkFileHeldByAnotherStationIsRefusedAndNothingIsSaved) {
    voucher_types();
    tick_all();
    ASSERT_TRUE(build(false));
    const std::string before = work_file();
    std::remove(dir.file("VatFrmSR.REP").c_str());
    ui.shown.clear();
    int hold[2], release[2];
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(release), 0);
    const std::string path = dir.file("VATHDR.DBF");
    const pid_t child = testkit::spawn([&] {
        auto t = dbf::Table::open(path, false, false);
        char c = 'h';
        if (::write(hold[1], &c, 1) != 1 || ::read(release[0], &c, 1) != 1) return 2;
        return 0;
    });
    char c;
    ASSERT_EQ(::read(hold[0], &c, 1), 1);
    EXPECT_FALSE(build(false));
    c = 'r';
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(child), 0);
    for (int fd : {hold[0], hold[1], release[0], release[1]}) ::close(fd);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Report file is being generated at other node, can't continue");
    ui.shown.clear();
    EXPECT_EQ(work_file(), before);
    EXPECT_FALSE(dir.exists("VatFrmSR.REP"));
}

TEST_F(KnVatData, ASplitInvoiceGivesItsVatAndMrpPartsEachWithItsOwnLines) {
    check("VINVHDR");
    check("SERIES");
    set_kn("DBLINVOPT"_sym, Value(true));
    auto sr = open("SERIES");
    for (const char* letter : {"A", "B"}) add(*sr, {{"SRSERIES", Value(letter)}, {"SRLOCCODE", Value("01")}});
    sr->CLOSE();
    auto v = open("VINVHDR");
    add(*v, {{"VIHVTSR", Value("1S")},
             {"VIHVTSSR", Value("A")},
             {"VIHVHNO", Value(7)},
             {"VIHVATNO", Value(21)},
             {"VIHVATAMT", Value(1040)},
             {"VIHMRPNO", Value(22)},
             {"VIHMRPAMT", Value(450)},
             {"VIHTXSEQNO", Value("/SV1/")}});
    v->CLOSE();
    voucher_types();
    tick_all();
    ASSERT_TRUE(build(false, Value(true), false, false));
    ui.shown.clear();
    EXPECT_EQ(report->TRNVATSERIES, "1SA/1CA/1OA/1VA/1MA/1VB/1MB/");
    // The memo has no split record: no row. The VAT part without the other
    // adjustment, the MRP part with it.
    EXPECT_EQ(work_file(),
              "SI 1MA 000022 20240503 K2|Shree Ganesh Medicals|Kolhapur 450.50 R [LR55                ] 20240503 "
              "1MA000007 20240503 [                    ] RP9||\n"
              "  SV2 450.00 50.00 400.00 12.50\n"
              "SI 1VA 000021 20240503 K2|Shree Ganesh Medicals|Kolhapur 1040.00 R [LR55                ] 20240503 "
              "1VA000007 20240503 [                    ] RP9||\n"
              "  SV1 1000.00 40.00 1000.00 4.00\n");
}

TEST_F(KnVatData, ANoteOfNegativeNetIsADebitAndAPrincipalWithoutSettingsIsPassedOver) {
    note("o", 5, -104, "K2");
    note_line("o", 5, goods(1, "SV1", "SALES", "OUTVAT"));
    voucher("1oA", "000005", {{"K2", -104}, {"SALES", 100}, {"OUTVAT", 4}});
    ASSERT_TRUE(
        UPDVATCRDRDATA({date(2024, 5, 1), date(2024, 5, 31), Value(rt::Array{Value("1oA")}), Value(0), Value(true)}));
    EXPECT_NE(work_file().find("SI 1oA 000005 20240506 K2|Shree Ganesh Medicals|Kolhapur -104.00 R "
                               "[                    ]  1oA000005 20240506 [27GAN               ] "
                               "|Dr. Note No. A000005|\n  SV1 100.00 4.00 100.00 4.00\n"),
              std::string::npos)
        << work_file();
    // Several principals: the second has no rows of its own in the
    // parameter table, so its series is passed over and the first stays
    // current.
    check("KNPARAM");
    set_sys("MULTIPCOMP"_sym, Value(true));
    const std::string before = work_file();
    ASSERT_TRUE(UPDVATSIDATA(
        {date(2024, 5, 1), date(2024, 5, 31), Value(rt::Array{Value("2SA")}), Value(0), Value(false), Value(true)}));
    EXPECT_EQ(work_file(), before);
    EXPECT_EQ(tables::kn_text("PCOMP"_sym), "1");
}

// The accounts a tax type was matched on are its own: a type whose goods
// found no ledger line does not take the goods account of the type before
// it, so its tax, gone to another account than its posting account, is not
// counted as posted there.
TEST_F(KnVatData, ATaxTypeIsMatchedOnItsOwnAccountsOnly) {
    account("PUR12");
    account("PUR18");
    account("PURGEN");
    tax("PV2", "P", 12.5, "PUR12", "PUR12");
    tax("PV3", "P", 5, "PUR18", "PUR12");
    purchase("PIHDR", 13, 1110, {{"PIINVNO", Value("B-800")}});
    stock("P", 13, "PV2", 8);
    stock("P", 13, "PV3", 2);
    // PV3's goods went to another account than its own.
    voucher("1PA", "000013", {{"SUPAC", 1110}, {"PUR12", -910}, {"PURGEN", -200}});
    ASSERT_TRUE(UPDVATPIDATA(
        {date(2024, 5, 1), date(2024, 5, 31), Value(rt::Array{Value("1PA")}), Value(0), Value(false), Value(true)}));
    const std::string file = work_file();
    EXPECT_NE(file.find("|Bill No. B-800|\n"
                        "  PV2 900.00 100.00 800.00 12.50\n"
                        "  PV3 0.00 10.00 200.00 5.00\n"),
              std::string::npos)
        << file;
}

// A return adjusted against the sale invoice comes off its tax type; one
// valued MRP to MRP does not.
TEST_F(KnVatData, NoteLinesAdjustedAgainstAnInvoiceComeOffItsTaxType) {
    for (const char* rate_type : {"", "M"}) {
        Row g = goods(1, "SV1", "SALES", "OUTVAT");
        g.push_back({"CDSICMSR", Value("S")});
        g.push_back({"CDSICMSERI", Value("A")});
        g.push_back({"CDSICMNO", Value(7)});
        g.push_back({"CDRTTYPE", Value(rate_type)});
        note_line("m", std::string(rate_type).empty() ? 9 : 10, g);
    }
    ASSERT_TRUE(CREATEVATHDRFILE(date(2024, 5, 1), date(2024, 5, 31)));
    ASSERT_TRUE(UPDVATSIDATA(
        {date(2024, 5, 1), date(2024, 5, 31), Value(rt::Array{Value("1SA")}), Value(0), Value(false), Value(true)}));
    EXPECT_EQ(work_file(),
              "SI 1SA 000007 20240503 K2|Shree Ganesh Medicals|Kolhapur 1490.50 R [LR55                ] 20240503 "
              "SA000007 20240503 [                    ] RP9||\n"
              "  SV1 900.00 36.00 900.00 4.00\n"
              "  SV2 450.00 50.00 400.00 12.50\n");
}
