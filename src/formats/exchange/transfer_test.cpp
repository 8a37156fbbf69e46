// The transfer of old format descriptions into a new format table: the
// first edition's print settings and description table, the second
// edition's print settings and saved arrays; each old format a new master
// row and its lines from the old text file.
#include "formats/exchange/transfer.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "util/arrays.h"
#include "util/params.h"

namespace transfer_test {

using namespace exchangetest;
using Texts = std::vector<std::string>;

class Transfer : public ExchangeFixture {
protected:
    // The master rows as "number type description|file|kind".
    Texts masters() {
        auto t = format_table(names::FORMAT::Tag::FMT_MST());
        Texts out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(std::to_string(t->get("FMTID"_sym).as_int()) + " " + text(*t, "FMTSR") + " " +
                          rt::rtrim(text(*t, "FMTBLOCK")) + "|" + rt::rtrim(text(*t, "FMTLINE")) + "|" +
                          std::to_string(t->get("FMTLINEINO"_sym).as_int()));
        t->CLOSE();
        return out;
    }
    void rep(const char* name, std::vector<Value> values) { SAVEPARAMSREP(Value(name), rt::Args(values)); }
};

TEST_F(Transfer, FirstEditionPrintSettings) {
    // One principal, no description table, no agent invoices.
    rep("WSINVPRN.REP", {Value("Plain"), Value(1), Value("SALE.PRN")});
    rep("WAINVPRN.REP", {Value("Plain"), Value(1), Value("AGENT.PRN")});
    rep("WPKPRN.REP", {Value("Dot Matrix"), Value(1), Value("PACK.PRN")});
    rep("WtCNPRN.REP", {Value("Pre-Printed"), Value(1), Value("RET.PRN")});
    rep("RCDFMT.REP", {Value("RCPT.PRN")});
    rep("DBKNVSUM.REP", {Value(true), Value("VATSUM.PRN")});
    rep("WRemPrint.REP", {Value(), Value(), Value(), Value(), Value("REMIND.PRN")});
    rep("WHold.REP", {Value("Plain"), Value(1), Value("")});  // no file: nothing
    testkit::write_file(dir.file("SALE.PRN"), "{||Topline:=1}\r\n{||ROut(mName)}\r\n");
    testkit::write_file(dir.file("RCPT.PRN"), "{||Lines:=1}\r\n{||ROut(\"RECEIPT\")}\r\n");
    rt::Ref<rt::Object> t = rt::create("TRANSFERFORMATDESC"_sym);
    rt::send(*t, "START"_sym, {Value("ignored")});
    EXPECT_EQ(masters(),
              (Texts{"1 SI SALE.PRN|SALE.PRN|0", "2 PK PACK.PRN|PACK.PRN|1", "3 PR RET.PRN|RET.PRN|0",
                     "4 RC RCPT.PRN|RCPT.PRN|0", "5 VS VATSUM.PRN|VATSUM.PRN|0", "6 RL REMIND.PRN|REMIND.PRN|0"}));
    EXPECT_EQ(stored(1),
              (std::vector<StoredLine>{{"FirstLine", 1, 1, "{||Topline:=1}"}, {"Topline", 1, 1, "{||ROut(mName)}"}}));
    EXPECT_EQ(stored(4).size(), 2u);
    // A format file that is not there: its master row without lines, and
    // the conversion's message.
    EXPECT_TRUE(stored(2).empty());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text.substr(0, 14), "Not Converted ");
    // With agent invoices named, their settings are read too.
    set_sys("PKINVNAME"_sym, Value("AGENT"));
    rt::send(*rt::create("TRANSFERFORMATDESC"_sym), "START"_sym);
    EXPECT_EQ(masters()[7], "8 SI AGENT.PRN|AGENT.PRN|0");
}

TEST_F(Transfer, FirstEditionDescriptionTable) {
    old_table(
        "FmtDesc.Dbf", {"FMTSR C 2 0", "FMTDESC C 30 0", "FMTFILE C 12 0", "FMTTYPE C 12 0"},
        {{{"FMTSR", Value("2C")},
          {"FMTDESC", Value("Cash Memo")},
          {"FMTFILE", Value("CM.PRN")},
          {"FMTTYPE", Value("Plain")}},
         {{"FMTSR", Value("K")}, {"FMTDESC", Value("Packing")}, {"FMTFILE", Value("PK.PRN")}, {"FMTTYPE", Value("")}},
         {{"FMTSR", Value("PI")},
          {"FMTDESC", Value("Purchase")},
          {"FMTFILE", Value("PI.PRN")},
          {"FMTTYPE", Value("Laser")}},
         {{"FMTSR", Value("SI")}, {"FMTDESC", Value("No file")}, {"FMTFILE", Value("")}, {"FMTTYPE", Value("Plain")}}});
    // Read from the table, the invoice settings are not.
    rep("WSINVPRN.REP", {Value("Plain"), Value(1), Value("SALE.PRN")});
    rt::send(*rt::create("TRANSFERFORMATDESC"_sym), "START"_sym);
    EXPECT_EQ(masters(), (Texts{"1 SI CM.PRN|CM.PRN|0", "2 PK PK.PRN|PK.PRN|1", "3 PI PI.PRN|PI.PRN|1"}));
}

class SecondEditionTransfer : public Transfer {
protected:
    const char* edition() const override { return "QX"; }
};

TEST_F(SecondEditionTransfer, PrintSettingsAndSavedArrays) {
    rep("WSALEFMT.REP", {Value("COUNTERSALEP")});
    rep("WDBQXVSM.REP", {Value(), Value("VATSUMMARY.PRN")});
    rep("WRCPRINT.REP", {Value("")});  // no file: the caption is the description
    // Two saved invoice formats, and the print setting naming one of them
    // again in another case.
    SAVEARRAY(Value(rt::Array{Value("INVOICE A4   P"), Value(rt::Array{Value("INVOICE HALF"), Value(2)})}),
              Value(dir.win() + "wDesc.dbf"));
    SAVEARRAY(Value(rt::Array{Value("INVA4.PRN"), Value("INVHALF.PRN")}), Value(dir.win() + "wFmt.dbf"));
    rep("WINVPRN.REP", {Value("INVOICE NEW"), Value(1), Value("invhalf.prn")});
    rep("WRTNPRN.REP", {Value("RETURN NOTE LONG NAME"), Value(1), Value("RTN.PRN")});
    rt::send(*rt::create("CTRANSFERFORMATDESC"_sym), "START"_sym);
    EXPECT_EQ(masters(), (Texts{"1 CS COUNTERSALEP|COUNTERSALEP|1", "2 RC Receipt||0",
                                "3 VS VATSUMMARY.PRN|VATSUMMARY.PRN|0", "4 SI INVOICE A4   P|INVA4.PRN|1",
                                "5 SI INVOICE HALF|INVHALF.PRN|0", "6 SR RETURN NOTE LO|RTN.PRN|0"}));
}

TEST(OldDescriptionTypes, ByTheCodesLastLetter) {
    using formats::exchange::old_description_type;
    EXPECT_EQ(old_description_type("2C"), "SI");
    EXPECT_EQ(old_description_type("S"), "SI");
    EXPECT_EQ(old_description_type("2A"), "SI");
    EXPECT_EQ(old_description_type("O"), "SI");
    EXPECT_EQ(old_description_type("2K"), "PK");
    EXPECT_EQ(old_description_type("PI"), "PI");
    EXPECT_EQ(old_description_type("RL"), "RL");
}

}  // namespace transfer_test
