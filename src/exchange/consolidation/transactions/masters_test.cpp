// The master exports fill their work tables from a branch's own tables:
// the accounts with their groups, addresses and opening balances, the
// doctors' date text, the branch's patients only, customers then vendors
// in the one table, the tax types with their flags as 1 or 0.
#include "exchange/consolidation/transactions/masters.h"

#include <gtest/gtest.h>

#include "exchange/consolidation/transactions/exporttest.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
#include "platform/runtime/settings.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class MasterExports : public exporttest::BranchExport {
protected:
    // Deliberately unlike the opening date 2023-03-31 expected in T2, so a mix-up of the two dates
    // would show in the accounts test.
    const Value last_day = date(2023, 4, 30);
};

// The first account has a group, an address and a balance; the second has none of these, its group
// number 99 matching no schedule.
TEST_F(MasterExports, AccountsCarryTheirGroupAddressAndOpeningBalance) {
    auto schedules = open("SCHEDULE", Value(2));
    add(*schedules, {{"SCISNO", Value(7)}, {"SCNAME", Value("Sundry Debtors")}});
    schedules->CLOSE();
    auto addresses = open("ACADDRES", Value(2));
    add(*addresses, {{"ACISNO", Value("D000001")}, {"ACADDRESS1", Value("12 M.G. Road")}, {"ACPAN", Value("ABCDE1234F")},
                     {"ACTINDT", date(2020, 1, 2)}});
    addresses->CLOSE();
    auto accounts = open("ACCOUNT", Value(2));
    // Longer than 30, so the one value shows both the uncut name in M1 and the cut one in T2.
    const std::string long_name = "Ram & Shyam's Pharma Distributors, Pune";  // 39 characters
    add(*accounts, {{"ACISNO", Value("D000001")}, {"ACNAME", Value(long_name)}, {"ACSCISNO", Value(7)},
                    {"ACOPBAL", Value(-2500.0)}, {"ACCURBAL", Value(100.0)}, {"ACSTATION", Value("Pune")},
                    {"ACPNAME", Value(std::string(40, 'P'))}});
    add(*accounts, {{"ACISNO", Value("C000002")}, {"ACNAME", Value("Cash")}, {"ACSCISNO", Value(99)}});
    accounts->CLOSE();

    // Run twice so that the expected rows also prove the emptying: without it M1 would hold four
    // rows and T2 two.
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(consolidation::EXPORT_ACCOUNT(last_day), "");
    EXPECT_EQ(rows("M1", {"Z", "D", "C", "N", "G", "A1", "A2", "A3", "A4", "A7", "A8", "D5", "D7"}),
              (std::vector<std::string>{
                  "01|20230430|D000001|" + long_name + "|Sundry Debtors|Pune|-2500.00|100.00|7|" +
                      std::string(30, 'P') + "|12 M.G. Road|20200102|ABCDE1234F",
                  "01|20230430|C000002|Cash|||0.00|0.00|99||||"}));
    // One row only, since the second account's opening balance was never set and reads as zero.
    EXPECT_EQ(rows("T2", {"Z", "D", "C", "T", "N", "A", "S"}),
              (std::vector<std::string>{"01|20230331|Op00001|D000001|" + long_name.substr(0, 30) +
                                        "|-2500.00|Sundry Debtors"}));
    // The last account's line is still showing because this export does not clear the status,
    // unlike the patients' export.
    EXPECT_EQ(status_log().back(), "4:Generating Account C000002");
}

TEST_F(MasterExports, DoctorsGetTheirDatesAsText) {
    // Makes dtoc() write four-digit years, which the expected texts below depend on.
    rt::settings().set_century(true);
    auto doctors = open("C_DOCTOR", Value(2));
    add(*doctors, {{"DTCD", Value("DR1")}, {"DTNAME", Value("Dr. D'Souza")}, {"DATEOFB", date(1960, 3, 5)},
                   {"DATEOFMA", date(1990, 12, 12)}});
    // The three doctors cover the cases of both dates, the anniversary alone and neither; the last
    // expects an empty G.
    add(*doctors, {{"DTCD", Value("DR2")}, {"DATEOFMA", date(1990, 12, 12)}});
    add(*doctors, {{"DTCD", Value("DR3")}});
    doctors->CLOSE();
    ASSERT_EQ(consolidation::EXPORT_DOCTOR(last_day), "");
    EXPECT_EQ(rows("M4", {"Z", "C", "N", "D", "G"}),
              (std::vector<std::string>{"01|DR1|Dr. D'Souza|20230430|DOB 05/03/1960DMA 12/12/1990",
                                        "01|DR2||20230430|DMA 12/12/1990", "01|DR3||20230430|"}));
}

TEST_F(MasterExports, OnlyTheBranchsPatientsGoWithTheirAddressJoined) {
    auto cats = open("C_PATCAT", Value(2));
    add(*cats, {{"CATCD", Value("ZQ")}, {"CATNAME", Value("Staff & Family")}});
    cats->CLOSE();
    auto patients = open("C_PATMST", Value(2));
    const std::string line(30, 'x');
    // ADDRESS2 is left unset to show the double space it leaves in the joined address. The mobile
    // number is longer than 12, and its twelfth character is a space that does not show in the
    // expected text.
    add(*patients, {{"PTCD", Value("P0001")}, {"REGNO", Value("R-1")}, {"PTNAME", Value("Asha")}, {"BRANCHID", Value("01")},
                    {"CATEGORY", Value("ZQ")}, {"ADDRESS1", Value("12 Main Rd")}, {"ADDRESS3", Value("Pune")},
                    {"MOBILENO", Value("98220 12345 678")}});
    // Branch "1" equals "01" as a number but not as text, so this patient must be missing from M2.
    add(*patients, {{"PTCD", Value("P0002")}, {"REGNO", Value("R-2")}, {"BRANCHID", Value("1")}});
    // Three lines of 30 with two spaces make 92 characters, which forces the cut to 90 and leaves
    // 28 of the third line.
    add(*patients, {{"PTCD", Value("P0003")}, {"REGNO", Value("R-3")}, {"BRANCHID", Value("01")},
                    {"ADDRESS1", Value(line)}, {"ADDRESS2", Value(line)}, {"ADDRESS3", Value(line)}});
    patients->CLOSE();
    ASSERT_EQ(consolidation::EXPORT_PATIENT(last_day), "");
    EXPECT_EQ(rows("M2", {"C", "N", "Y", "A", "A8"}),
              (std::vector<std::string>{"R-1|Asha|Staff & Family|12 Main Rd  Pune|98220 12345",
                                        "R-3|||" + line + " " + line + " " + line.substr(0, 28) + "|"}));
    // The patients' export ends by showing an empty status text.
    EXPECT_EQ(status_log().back(), "4:");
}

TEST_F(MasterExports, CustomersThenVendorsLeaveOnlyTheVendors) {
    auto customers = make_server("C_CUMST", Value(2), Value(), Value("Customer"));
    const std::string forty(40, 'C');
    // The name of 40 must come out as 35, and RNDOFF true as 1.
    add(*customers, {{"CUCD", Value("C0001")}, {"CUNAME", Value(forty)}, {"RNDOFF", Value(true)}, {"CUDAY", Value(3)}});
    customers->CLOSE();
    auto vendors = make_server("C_SUPMST", Value(2), Value(), Value("Supplier"));
    add(*vendors, {{"SUPCD", Value("V0001")}, {"SUNAME", Value("Apex <Pharma> & Co")}, {"SUPSTATUS", Value("A")}});
    vendors->CLOSE();
    ASSERT_EQ(consolidation::EXPORT_CUSTOMER(last_day), "");
    EXPECT_EQ(rows("M6", {"C", "N", "R", "Q"}), (std::vector<std::string>{"C0001|" + forty.substr(0, 35) + "|1|3"}));
    ASSERT_EQ(consolidation::EXPORT_VENDOR(last_day), "");
    // The customer's row is gone, since the vendor export emptied M6 first. RNDOFF was not set for
    // the vendor and comes out as 0, not as a blank.
    EXPECT_EQ(rows("M6", {"C", "N", "G", "R"}), (std::vector<std::string>{"V0001|Apex <Pharma> & Co|A|0"}));
}

TEST_F(MasterExports, TaxTypesWithTheirRateAndFlags) {
    auto taxes = open("TAXTYPE", Value(2));
    // "Abatement 35%" is cut to ten characters, the last a space, so "Abatement" is expected.
    // TXBEFOREDS is left unset to show a flag of 0 beside the two that give 1.
    add(*taxes, {{"TXSEQNO", Value("SV12")}, {"TXDESC", Value("VAT 12.5%")}, {"TXRSTRATE", Value(12.5)},
                 {"TXMRPFLAG", Value(true)}, {"TXABTDESC", Value("Abatement 35%")}, {"TXVATINCL", Value(true)}});
    taxes->CLOSE();
    ASSERT_EQ(consolidation::EXPORT_TAX(last_day), "");
    EXPECT_EQ(rows("T3", {"Z", "D", "A1", "A2", "A6", "B2", "B3", "B4", "C9"}),
              (std::vector<std::string>{"01|20230430|SV12|VAT 12.5%|12.50|Abatement|0|1|1"}));
}

// No tax types are added here, so success with no rows is the expected outcome, not an error text.
TEST_F(MasterExports, AnEmptySourceLeavesAnEmptyTable) {
    ASSERT_EQ(consolidation::EXPORT_TAX(last_day), "");
    EXPECT_TRUE(rows("T3", {"A1"}).empty());
}

}  // namespace
