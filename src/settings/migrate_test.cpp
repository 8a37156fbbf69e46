#include <cstdio>

#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "settings/ed_test_fixture.h"

using rt::Value;

namespace {

// A setting as the tests compare it: texts exactly, numbers with two
// decimals when they have a fraction part, other values as shown.
std::string shown(const Value& v) {
    if (v.is_string()) return std::string(v.string_value());
    if (v.is_float()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", v.float_value());
        return buf;
    }
    return rt::alltrim(v.to_text());
}

struct Rec {
    size_t n;
    Value v;
};

struct Case {
    std::vector<Rec> records;
    const char* setting;
    std::string expected;
};

class MigrateTest : public edtest::EdTest {
protected:
    // A constants file of `count` records, all without value but those given.
    void const_file(const std::string& name, size_t count, const std::vector<Rec>& records) {
        std::vector<Value> values(count);
        for (const Rec& r : records) values.at(r.n - 1) = r.v;
        write_saved_file(name, values);
    }
    std::string sys_setting(const char* name) { return shown(rt::access(GOSYSCONST, rt::Symbol(name))); }

    // Runs each case on fresh settings and a file of `count` records.
    void run_cases(const std::vector<Case>& cases, bool second_edition, size_t count) {
        for (const Case& c : cases) {
            fresh_objects();
            std::filesystem::remove(dir.file(second_edition ? "WQXCONST.DBF" : "WUCONST.DBF"));
            const_file(second_edition ? "WQXCONST.DBF" : "WUCONST.DBF", count, c.records);
            bool ok = second_edition ? COPYCONSTANTFROMQXCONSTFILE(true, false) : COPYCONSTANTFROMKNCONSTFILE(true, false);
            ASSERT_TRUE(ok);
            std::string what = std::string(c.setting) + " from record " + std::to_string(c.records.at(0).n) +
                               " = " + c.records.at(0).v.to_text();
            EXPECT_EQ(sys_setting(c.setting), c.expected) << what;
        }
    }
};

const Value T(true), F(false);
const std::string kFF10(10, '\xFF');

}  // namespace

TEST_F(MigrateTest, NoConstantsFileChangesNothing) {
    sys().STD_MSG = "kept";
    sys().MEDICAL = true;
    EXPECT_FALSE(COPYCONSTANTFROMKNCONSTFILE());
    EXPECT_FALSE(COPYCONSTANTFROMQXCONSTFILE());
    EXPECT_EQ(sys().STD_MSG, "kept");
    EXPECT_TRUE(sys().MEDICAL);
}

// The records of the first edition's file, one rule at a time (files of
// 174 records, each without value but those of the case).
TEST_F(MigrateTest, FirstEditionRecordRules) {
    const std::vector<Case> cases = {
        {{{4, Value(kFF10)}}, "DEFAULTBATCH", "." + rt::space(9)},
        {{{4, Value("   ")}}, "DEFAULTBATCH", "." + rt::space(9)},
        {{{4, Value("B1")}}, "DEFAULTBATCH", "B1"},
        {{{6, Value("Batch ")}}, "INVREMPROMPT", "Batch to Print "},
        {{{6, Value("Batch No")}}, "INVREMPROMPT", "Batch No" + rt::space(7)},
        {{{8, Value("Rate")}}, "RSTPRMPT", "Rate    "},
        {{{15, Value("ABCDEFGHI")}}, "DISC_AC", "ABCDEFG"},
        {{{19, Value("x")}}, "SALESINBOX", ".F."},
        {{{20, Value("x")}}, "SCRATE", "0.00"},
        {{{23, Value(0)}}, "STOCKBASIS", "1"},
        {{{37, Value("2")}}, "DISCWIDTH", "0"},
        {{{38, Value("x")}}, "INVEDIT", ".F."},
        {{{43, Value(" Retail ")}}, "PKINVNAME", "Retail Invoice"},
        {{{43, Value("")}}, "PKINVNAME", rt::space(15)},
        {{{52, T}}, "OVERDUEWARN", "1"},
        {{{52, F}}, "OVERDUEWARN", "0"},
        {{{52, Value(2)}}, "OVERDUEWARN", "2"},
        {{{54, Value("")}}, "LASTYEARCOIS", rt::space(5)},
        {{{54, Value("   ")}}, "LASTYEARCOIS", "   "},
        {{{65, Value(10)}}, "STRATEWIDTH", "10"},
        {{{65, Value(12)}}, "STRATEWIDTH", "8"},
        {{{66, Value(4)}}, "PDBOXWIDTH", "4"},
        {{{66, Value(5)}}, "PDBOXWIDTH", "3"},
        {{{78, Value("B")}, {19, F}}, "BOXLOOSEFLAG", "L"},
        {{{78, Value("B")}, {19, T}}, "BOXLOOSEFLAG", "B"},
        {{{81, Value("WDW")}}, "SINVTYPE", "W"},
        {{{81, Value("WDW")}}, "PKINVTYPE", "D"},
        {{{81, Value("WDW")}}, "TOINVTYPE", "W"},
        {{{81, Value("wWW")}}, "SINVTYPE", "D"},
        {{{81, Value("wWW")}}, "PKINVTYPE", "W"},
        {{{81, Value("W")}}, "TOINVTYPE", "D"},
        {{{97, Value(0)}}, "TAXPERIOD", "6"},
        {{{121, Value(0)}}, "STQTYWIDTH", "5"},
        {{{104, T}, {105, T}, {102, F}}, "EDTCDBYDD", ".F."},
        {{{104, T}, {105, T}, {102, F}}, "EDTDDINFO", ".T."},
        {{{104, F}, {105, T}, {102, T}}, "EDTDDINFO", ".T."},
        {{{174, Value("x")}}, "FIRSTLOTNO", "999000000001.00"},
        {{{174, Value(5001)}}, "FIRSTLOTNO", "5001.00"},
        {{{173, Value(7)}}, "DEFAULTSSR", "A"},
        {{{168, Value("x")}}, "SHORTKEYONVIEW", ".T."},
        {{{101, Value("  ")}}, "VATINVTXSEQNO", "/SV0/SV1/SV2/SV3/"},
        {{{101, Value("/SV9/")}}, "VATINVTXSEQNO", "/SV9/"},
    };
    run_cases(cases, false, 174);
}

// A file as the save writes it: fifty records, so every later record is
// missing and takes its default.
TEST_F(MigrateTest, FirstEditionFileOfFiftyRecords) {
    sys().RSTPRMPT = "TIN";
    sys().TRNLOGSERIES = "/S/C/";
    sys().VATINVTXSEQNO = "";
    sys().SALESINBOX = true;
    kn().REPSCISNO = 77;
    SAVEKNCONST(false);
    fresh_objects();
    sys().TRNLOGSERIES = "/KEPT/";
    sys().VATINVTXSEQNO = "";
    sys().EDTCDBYDD = true;
    ASSERT_TRUE(COPYCONSTANTFROMKNCONSTFILE(true, false));
    SYSCONSTCLASS& s = sys();
    EXPECT_FALSE(s.USENEGATIVEACTQTY);
    EXPECT_EQ(s.OVERDUEWARN, 0);
    EXPECT_EQ(s.CMNOWIDTH, 6);
    EXPECT_EQ(s.LASTYEARCOIS, rt::space(5));
    EXPECT_EQ(s.EXPIRYRT, "M");
    EXPECT_EQ(s.OVERDUEAMT, 100.0);
    EXPECT_EQ(s.REPLADJPR, 90.0);
    EXPECT_EQ(s.STRATEWIDTH, 8);
    EXPECT_EQ(s.PDBOXWIDTH, 3);
    EXPECT_EQ(s.TRNLOGSERIES, "/KEPT/");
    EXPECT_EQ(s.VATINVTXSEQNO, "/SV0/SV1/SV2/SV3/");
    EXPECT_EQ(s.WSALEPRMPT, "Wholesale");
    EXPECT_EQ(s.TAXPRMPT, s.RSTPRMPT);
    EXPECT_EQ(s.RSTPRMPT, "TIN     ");
    EXPECT_EQ(s.SINVTYPE + s.PKINVTYPE + s.TOINVTYPE, "DDD");
    EXPECT_EQ(s.CDISC_AC, s.REBATEAC);
    EXPECT_TRUE(s.SALESINBOX);
    EXPECT_EQ(s.PURCHINBOX, s.SALESINBOX);
    EXPECT_EQ(s.PURPRMPT, "Purchase Invoice");
    EXPECT_FALSE(s.EDTCDBYDD);
    EXPECT_TRUE(s.SHORTKEYONVIEW);
    EXPECT_EQ(s.DEFAULTSSR, "A");
    EXPECT_EQ(s.FIRSTLOTNO, 999000000001.0);
    EXPECT_EQ(kn().REPSCISNO, static_cast<uint32_t>(s.SCH_CUST));

    // Only records 1 to 70 when the first argument is FALSE.
    fresh_objects();
    sys().WSALEPRMPT = "Mine";
    sys().SCH_CUST = 5;
    kn().REPSCISNO = 77;
    ASSERT_TRUE(COPYCONSTANTFROMKNCONSTFILE(false, false));
    EXPECT_EQ(sys().WSALEPRMPT, "Mine");
    EXPECT_EQ(sys().CMNOWIDTH, 6);
    EXPECT_EQ(kn().REPSCISNO, 77u);

    // A C&F agent's purchase caption.
    fresh_objects();
    kn().CNFFLAG = true;
    COPYCONSTANTFROMKNCONSTFILE(true, false);
    EXPECT_EQ(sys().PURPRMPT, "Stock Transfer From HO");
}

// A principal's own file marks the company as one of several principals
// after the standard message was read under the switch the file held.
TEST_F(MigrateTest, PrincipalFileSetsTheMultiPrincipalSwitch) {
    const_file("2WUCONST.DBF", 50, {{1, F}});
    write_text("MSG.DBF", "plain");
    write_text("2MSG.DBF", "principal");
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));
    kn().WITHSTOCK = false;
    COPYCONSTANTFROMKNCONSTFILE(true, false);
    EXPECT_TRUE(sys().MULTIPCOMP);
    EXPECT_EQ(sys().STD_MSG, "plain");

    fresh_objects();
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));
    COPYCONSTANTFROMKNCONSTFILE(false, false);
    EXPECT_FALSE(sys().MULTIPCOMP);
}

TEST_F(MigrateTest, RecordsPastTheLastAreIgnored) {
    std::vector<Rec> recs{{174, Value(5001)}};
    for (size_t n = 175; n <= 180; ++n) recs.push_back({n, Value("junk")});
    const_file("WUCONST.DBF", 180, recs);
    EXPECT_TRUE(COPYCONSTANTFROMKNCONSTFILE(true, false));
    EXPECT_EQ(sys().FIRSTLOTNO, 5001.0);
    const_file("WQXCONST.DBF", 185, {{179, Value("junk")}});
    EXPECT_TRUE(COPYCONSTANTFROMQXCONSTFILE(true, false));
}

// A value of a kind its setting cannot take ends the migration with a
// conversion error naming the file and the record; the records before it
// are applied.
TEST_F(MigrateTest, WrongKindIsAConversionError) {
    const_file("WUCONST.DBF", 50, {{1, T}, {2, Value("yes")}});
    try {
        COPYCONSTANTFROMKNCONSTFILE(true, false);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_DATATYPE);
        EXPECT_NE(e.description.find("record 2 of"), std::string::npos) << e.description;
        EXPECT_NE(e.description.find("WUCONST.DBF"), std::string::npos) << e.description;
    }
    EXPECT_TRUE(sys().MULTIPCOMP);
}

// The rezu settings take the migrated values and are saved as rows.
TEST_F(MigrateTest, FirstEditionRezuSettings) {
    const_file("WUCONST.DBF", 174, {{92, Value("2012-13")}, {23, Value(0)}, {19, Value("x")}, {37, Value(3)}});
    g().SLASTYEARCO = Value("other");
    g().SALESINBOX = Value(true);
    COPYCONSTANTFROMKNCONSTFILE(true, false);
    EXPECT_EQ(g().SLASTYEARCO.string_value(), "other");  // not touched

    COPYCONSTANTFROMKNCONSTFILE();
    EXPECT_EQ(g().SLASTYEARCO.string_value(), "2012-13");
    EXPECT_EQ(g().STOCKBASIS.long_value(), 1);
    EXPECT_FALSE(g().SALESINBOX.logical_value());
    EXPECT_EQ(g().DISCWIDTH.long_value(), 3);
    EXPECT_EQ(stored(" ", "SLASTYEARCO"), "2012-13");
}

TEST_F(MigrateTest, SecondEditionRecordRules) {
    const std::vector<Case> cases = {
        {{{53, Value(10)}}, "STRATEWIDTH", "10"},
        {{{53, Value(12)}}, "STRATEWIDTH", "8"},
        {{{53, Value(6)}}, "STRATEWIDTH", "8"},
        {{{97, Value(0)}}, "EXPLIMIT", "90"},
        {{{97, Value(30)}}, "EXPLIMIT", "30"},
        {{{5, T}}, "CONTROLSTOCK", "1"},
        {{{5, F}}, "CONTROLSTOCK", "3"},
        {{{5, Value("2")}}, "CONTROLSTOCK", "2"},
        {{{15, Value("ABC")}}, "REBATEAC", "ABC    "},
        {{{15, Value("ABCDEFGHIJ")}}, "REBATEAC", "ABCDEFG"},
        {{{16, Value("A")}}, "REBATEAC", "REBATE "},
        {{{165, Value("IN")}}, "INTRAC", "IN     "},
        {{{16, Value("A")}}, "INTRAC", "INTREST"},
        {{{116, Value("")}, {16, Value("X")}}, "SSTARTINVSR", "X"},
        {{{116, Value("")}, {16, Value(" ")}}, "SSTARTINVSR", "A"},
        {{{117, Value(" ")}, {16, Value("Y")}}, "WSTARTINVSR", "Y"},
        {{{118, Value("P")}, {16, Value("Y")}}, "PSTARTINVSR", "P"},
        {{{42, Value("")}}, "LASTYEARCOIS", rt::space(5)},
        {{{42, Value(" ")}}, "LASTYEARCOIS", " "},
        {{{82, Value("   ")}}, "UDF1PRMPT", "Mfg. Name"},
        {{{82, Value("Maker")}}, "UDF1PRMPT", "Maker"},
        {{{77, T}}, "ASKCOUNTER", ".T."},
        {{{77, T}, {178, F}}, "ASKCOUNTER", ".F."},
        {{{98, Value("")}}, "GENERICPRMPT", rt::padr("Generic", 15)},
        {{{130, Value("")}}, "SPPRMPT", rt::padr("Sales Person", 20)},
        {{{86, Value(0)}}, "WDISCAC", "DISCAC "},
        {{{159, Value("")}}, "WEBSITENAME", "www.example.com"},
        {{{141, Value("pw")}}, "ODBCPASSWORD", "pw"},
    };
    sys().UDF1PRMPT = "Mfg. Name";
    for (Case c : cases) {
        fresh_objects();
        sys().UDF1PRMPT = "Mfg. Name";
        std::filesystem::remove(dir.file("WQXCONST.DBF"));
        const_file("WQXCONST.DBF", 178, c.records);
        ASSERT_TRUE(COPYCONSTANTFROMQXCONSTFILE(true, false));
        EXPECT_EQ(sys_setting(c.setting), c.expected) << c.setting << " from record " << c.records.at(0).n;
    }
}

TEST_F(MigrateTest, SecondEditionFileOfFiftyRecords) {
    sys().PITRADERATE = true;
    sys().UDF1PRMPT = "Maker";
    sys().PDISCAC = "PD";
    SAVEQXCONST(false);
    EXPECT_EQ(saved_values("WQXCONST.DBF").size(), 50u);
    sys().STRATEWIDTH = 10;
    sys().COMPOSITION = true;
    sys().BRASKASQZ = true;
    ASSERT_TRUE(COPYCONSTANTFROMQXCONSTFILE(true, false));
    SYSCONSTCLASS& s = sys();
    EXPECT_TRUE(s.PITRADERATE);  // record 51 missing: kept
    EXPECT_EQ(s.STRATEWIDTH, 8);
    EXPECT_EQ(s.CUST_SCH, 0);
    EXPECT_FALSE(s.COMPOSITION);
    EXPECT_FALSE(s.INCLUDEVAT);
    EXPECT_FALSE(s.BRASKASQZ);
    EXPECT_EQ(s.PDISCAC, rt::space(7));
    EXPECT_EQ(s.UDF1PRMPT, "Maker");
    EXPECT_FALSE(s.ASKCOUNTER);
    EXPECT_EQ(s.ODBCTABLE, "SQLBILLMST");
    EXPECT_EQ(s.TROPRMPTEXP, "Transfer Out(Expiry)");
}

TEST_F(MigrateTest, SecondEditionRezuSettings) {
    const_file("WQXCONST.DBF", 178, {{109, Value("2012-13")}, {166, Value(12)}});
    g().SLASTYEARCO = Value("other");
    COPYCONSTANTFROMQXCONSTFILE(true, false);
    EXPECT_EQ(g().SLASTYEARCO.string_value(), "other");
    COPYCONSTANTFROMQXCONSTFILE();
    EXPECT_EQ(g().SLASTYEARCO.string_value(), "2012-13");
    EXPECT_EQ(g().BHNOWIDTH.long_value(), 12);
    EXPECT_EQ(sys().LASTYEARFY, "2012-13");
}
