#include "platform/dbf/table.h"
#include "platform/runtime/error.h"
#include "settings/ed_test_fixture.h"
#include "settings/secrets.h"

using rt::Value;

namespace {

class ReadersTest : public edtest::EdTest {};

}  // namespace

// A table without any row of the edition leaves every setting as it was,
// apart from the first edition's named defaults and its standard message.
TEST_F(ReadersTest, MissingRowsLeaveSettingsAlone) {
    add_row(" ", "SOMETHINGELSE", "x", "REZU.DBF");
    sys().MULTISERIES = true;
    sys().MRWLSERVERQTYTYPE = "Q";
    sys().MEDICAL = true;
    sys().ROUNDDT = date(2014, 4, 1);
    sys().STD_MSG = "old";
    sys().WEBSITENAME = "earlier.company";
    g().REBATEAC = Value("REB01  ");

    EXPECT_TRUE(GETKNPARAM());
    EXPECT_FALSE(sys().MULTISERIES);
    EXPECT_EQ(sys().MRWLSERVERQTYTYPE, "C");
    EXPECT_EQ(sys().STD_MSG, std::string(80, ' '));  // WITHSTOCK and no message file
    EXPECT_TRUE(sys().MEDICAL);
    EXPECT_EQ(sys().ROUNDDT.date_value(), date(2014, 4, 1).date_value());
    EXPECT_EQ(g().REBATEAC.string_value(), "REB01  ");

    EXPECT_TRUE(GETQXPARAM());
    EXPECT_EQ(sys().WEBSITENAME, "earlier.company");
    EXPECT_TRUE(sys().MEDICAL);
}

// Stored texts that are not what the program writes read as the empty value
// of their kind or the number they begin with; rows of unknown names, of
// other principals and second copies are not read.
TEST_F(ReadersTest, MalformedAndExtraRowsGiveClearValues) {
    struct Case {
        const char* row;
        const char* text;
        const char* setting;
        std::string expected;  // the setting as text after the read
    };
    const Case cases[] = {
        {"MEDICAL", "TRUE", "MEDICAL", ".F."},
        {"STOCKBYBATCH", "Y", "STOCKBYBATCH", ".F."},
        {"USEEXPIRY", "", "USEEXPIRY", ".F."},
        {"MULTIGODOWN", "t", "MULTIGODOWN", ".F."},
        {"AUTOBATCHSEL", "T", "AUTOBATCHSEL", ".T."},
        {"EXPLIMIT", "abc", "EXPLIMIT", "0"},
        {"OVERDUEDAYS", "45days", "OVERDUEDAYS", "45"},
        {"CMNOWIDTH", "7.9", "CMNOWIDTH", "7"},
        {"OVERDUEAMT", "12.75", "OVERDUEAMT", "12.75"},
        {"HISTORYDT", "31/02/2014", "HISTORYDT", "  /  /    "},
        {"ROUNDDT", "not a date", "ROUNDDT", "  /  /    "},
        {"ROUNDDTCR", "03/09/2014", "ROUNDDTCR", "03/09/2014"},
        {"VATINVTXSEQNO", "", "VATINVTXSEQNO", "/SV0/SV1/SV2/SV3/"},
        {"DISC_AC", "CASH", "DISC_AC", "CASH   "},
        {"CDISC_AC", "CASHDISC9", "CDISC_AC", "CASHDIS"},
        {"SINVPDFOCUS", "C", "ITEMBYCODE", ".T."},
        {"BTNAME", "Lot", "BTNAME", "Lot"},
    };
    for (const Case& c : cases) add_row("1", c.row, c.text);
    add_row("1", "NOSUCHSETTING", "T");
    add_row("2", "MULTIGODOWN", "T");       // another principal
    add_row("1", "BTNAME", "Second copy");  // the earlier row wins
    add_row(" ", "MEDICAL", "T");
    sys().ROUNDDT = date(2010, 1, 1);

    EXPECT_TRUE(GETKNPARAM());
    for (const Case& c : cases) {
        Value v = rt::access(GOSYSCONST, rt::Symbol(c.setting));
        EXPECT_EQ(rt::alltrim(v.to_text()), rt::alltrim(c.expected)) << c.row << " = \"" << c.text << "\"";
    }
    // The row "ROUNDDT" is not the row "ROUNDDTCR".
    EXPECT_EQ(rt::dtoc(sys().ROUNDDTCR.date_value()), "03/09/2014");
}

// A value field that no writer of the program produced (garbage bytes,
// padding only) is read without failing.
TEST_F(ReadersTest, GarbageValueFieldsAreRead) {
    add_row("1", "MEDICAL", "T");
    append_raw("WUCONST.DBF", "1", "BTNAME", std::string("\x01\xFF\x80 z", 5));
    append_raw("WUCONST.DBF", "1", "EXPLIMIT", std::string(255, ' '));
    append_raw("WUCONST.DBF", "1", "HISTORYDT", std::string("\xFE\xFE", 2));
    EXPECT_TRUE(GETKNPARAM());
    EXPECT_TRUE(sys().MEDICAL);
    EXPECT_EQ(sys().BTNAME.size(), 5u);
    EXPECT_EQ(sys().EXPLIMIT, 0);
    EXPECT_TRUE(sys().HISTORYDT.is_date());
    EXPECT_TRUE(GETQXPARAM());
}

// A file that is not a parameter table is reported as damaged, not read.
TEST_F(ReadersTest, TableWithoutItsFieldsIsAnError) {
    dbf::Table::create(dir.file("KNPARAM.DBF"), {{"FNAME", 'C', 12, 0}, {"OTHER", 'C', 5, 0}});
    try {
        GETKNPARAM();
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
    }
}

// With several principals the rows of the current one are read; the
// switch itself and ENABLEPCUST are read under "1", the company rows under
// the blank code, and the message file carries the principal's prefix.
TEST_F(ReadersTest, FirstEditionPrincipalCodes) {
    add_row("1", "MULTIPCOMP", "T");
    add_row("1", "ENABLEPCUST", "T");
    add_row("1", "MEDICAL", "T");
    add_row("2", "USEEXPIRY", "F");
    add_row("1", "REBATEAC", "WRONG");
    add_row(" ", "REBATEAC", "REB2");
    add_row(" ", "TXRATE1", "4.5");
    add_row(" ", "TXRATE12", "12.5");
    add_row("2", "LAST2YEARCOIS", "C:\\OLD2");
    add_row("2", "SCRATE", "0.1");
    write_text("2MSG.DBF", std::string(100, 'm'));
    kn().PCOMP = "2";
    sys().MEDICAL = false;

    GETKNPARAM();
    EXPECT_TRUE(sys().MULTIPCOMP);
    EXPECT_TRUE(sys().ENABLEPCUST);
    EXPECT_FALSE(sys().MEDICAL);  // stored under "1" only
    EXPECT_FALSE(sys().USEEXPIRY);
    EXPECT_EQ(g().REBATEAC.string_value(), "REB2");
    EXPECT_EQ(sys().REBATEAC, "REB2");
    EXPECT_EQ(g().TAXRATE1.number_value(), 4.5);
    EXPECT_EQ(g().TAXRATE12.number_value(), 12.5);
    EXPECT_EQ(g().SECLASTYEARCOIS.string_value(), "C:\\OLD2");
    EXPECT_EQ(sys().SECLASTYEARCOIS, "C:\\OLD2");
    EXPECT_EQ(sys().SCRATE, static_cast<double>(0.1f));
    EXPECT_EQ(sys().STD_MSG, std::string(80, 'm'));
    kn().WITHSTOCK = false;
    GETKNPARAM();
    EXPECT_EQ(sys().STD_MSG, std::string(100, 'm'));
}

// Without the switch's row the rows are sought under "1" while the
// switch in memory keeps its value (and the message file its prefix).
TEST_F(ReadersTest, FirstEditionWithoutSwitchRowReadsPrincipalOne) {
    add_row("1", "MEDICAL", "T");
    add_row("2", "MEDICAL", "F");
    write_text("2MSG.DBF", "two");
    sys().MULTIPCOMP = true;
    kn().PCOMP = "2";
    kn().WITHSTOCK = false;
    GETKNPARAM();
    EXPECT_TRUE(sys().MULTIPCOMP);
    EXPECT_TRUE(sys().MEDICAL);
    EXPECT_EQ(sys().STD_MSG, "two");
}

TEST_F(ReadersTest, FirstEditionReadsRenamedRowsFirstNameFirst) {
    add_row("1", "PEDTLOTDISC", "T");
    add_row("1", "EDTSCHDISCP", "F");
    add_row("1", "PEDTSCHDISCP", "T");
    add_row("1", "PKDUELOCKED", "T");
    add_row("1", "WSCASH", "T");
    add_row("1", "SALESINBOX", "T");
    add_row("1", "DISCWIDTH", "3");
    add_row("1", "PR3DECIMAL", "4");
    GETKNPARAM();
    EXPECT_TRUE(sys().EDTLOTDISCP);   // only PEDTLOTDISC exists
    EXPECT_FALSE(sys().EDTSCHDISCP);  // EDTSCHDISCP comes first
    EXPECT_TRUE(sys().PKCRLIMIT);
    EXPECT_TRUE(sys().CMASCASH);
    EXPECT_TRUE(sys().SALESINBOX);
    EXPECT_TRUE(g().SALESINBOX.logical_value());
    EXPECT_EQ(sys().DISCWIDTH, 3);
    EXPECT_EQ(g().DISCWIDTH.long_value(), 3);
    EXPECT_EQ(g().PR3DECIMAL.long_value(), 4);
}

TEST_F(ReadersTest, SecondEditionReadsUnderTheCurrentPrincipal) {
    add_row("1", "WEBSITENAME", "one.example");
    add_row("2", "WEBSITENAME", "two.example");
    add_row("2", "ROUNDIT", "T");
    add_row("2", "ROUNDDT", "");
    add_row("2", "STARTRTNSR", "  Q  ");
    add_row("2", "LAST2YEARCOIS", "D:\\Y2");
    add_row("2", "SLASTYEARCO", "2013-14");
    add_row("2", "INVLENGTH", "8");
    add_row("1", "TXRATE4", "99");
    add_row(" ", "INTRAC", "INT9");
    kn().PCOMP = "2";
    sys().RNDEFFDATE = date(2014, 1, 1);
    g().TAXRATE4 = Value(4);

    GETQXPARAM();
    EXPECT_EQ(sys().WEBSITENAME, "two.example");
    EXPECT_TRUE(sys().ROUNDOFF);
    EXPECT_EQ(sys().RNDEFFDATE.date_value(), 0);
    EXPECT_EQ(sys().SSTARTINVSRR, "Q");
    EXPECT_EQ(g().SECLASTYEARCOIS.string_value(), "D:\\Y2");
    EXPECT_EQ(sys().SECONDLASTYEARCOIS, "D:\\Y2");
    EXPECT_EQ(sys().LASTYEARFY, "2013-14");
    EXPECT_EQ(sys().INVLENGTH, 8);
    EXPECT_EQ(g().TAXRATE4.number_value(), 4);  // kept under "1" only
    EXPECT_EQ(sys().INTRAC, "INT9");
}

// The ODBC password is kept in the protected store; a value stored in the
// table by an older program is still read.
TEST_F(ReadersTest, SecondEditionSecretRow) {
    add_row("1", "ODBCPASSWORD", "s3cret");
    EXPECT_EQ(rows_named("ODBCPASSWORD").at(0).pvalue, "");
    GETQXPARAM();
    EXPECT_EQ(sys().ODBCPASSWORD, "s3cret");

    append_raw("WQXCONST.DBF", "2", "ODBCPASSWORD", settings::scramble_param_text("older"));
    kn().PCOMP = "2";
    GETQXPARAM();
    EXPECT_EQ(sys().ODBCPASSWORD, "older");
}

TEST_F(ReadersTest, MissingIndexIsRebuiltBeforeReading) {
    add_row("1", "MEDICAL", "T");
    ASSERT_TRUE(std::filesystem::remove(dir.file("KNPARAM.CDX")));
    GETKNPARAM();
    EXPECT_TRUE(sys().MEDICAL);
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));
}
