// The account import from last year's company, run on the program's main
// window: after the pending bills it sends the receipt and link repairs,
// after the pending cheques the cheque repair, and those sends reach the
// repairs the main window carries. The current company holds what older
// imports left behind: ledger lines without item numbers and receipt
// details, links and cheque bills pointing at them. The tables are read
// back by dbfread.
#include <gtest/gtest.h>

#include "accounts/transfer/importdata.h"
#include "app/mainwindow_testkit.h"
#include "platform/os/paths.h"
#include "tables/testkit.h"

namespace import_repairs_test {

using rt::Value;
using tablestest::add;
using tablestest::date;
using tablestest::Row;

const std::string kMark = "\x7f\x7f";

class ImportRepairs : public appkit::MainWindowCompany {
protected:
    testkit::TempDir last_year;

    void SetUp() override {
        appkit::MainWindowCompany::SetUp();
        rt::assign(GOGLOBALCONST, "SDATE"_sym, date(2014, 4, 1));
        rt::assign(GOGLOBALCONST, "STARTFY"_sym, date(2014, 4, 1));
        rt::assign(GOGLOBALCONST, "ENDFY"_sym, date(2015, 3, 31));
        for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "LINK", "RCDTL2", "PDCHDR", "PDCDTL"}) {
            here(cls, {});
            there(cls, {});
        }
        here("ACCOUNT", {{{"ACISNO", Value("A1")}, {"ACNAME", Value("Anand Medicals")}, {"ACCREDITDY", Value(30)}},
                         {{"ACISNO", Value("B 2")}, {"ACNAME", Value("Bharat Stores")}, {"ACCREDITDY", Value(15)}}});
    }
    rt::Ref<DBFSERVER> table(const char* cls, const std::string& folder) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2), Value(folder)}));
    }
    void here(const char* cls, std::initializer_list<Row> rows) { fill(table(cls, company.win()), rows); }
    void there(const char* cls, std::initializer_list<Row> rows) { fill(table(cls, last_year.win()), rows); }
    static void fill(const rt::Ref<DBFSERVER>& t, std::initializer_list<Row> rows) {
        ASSERT_TRUE(t);
        for (const Row& r : rows) add(*t, r);
        t->CLOSE();
    }
    std::vector<std::string> read(const char* file, const char* fields) {
        return testkit::rows_by_dbfread(os::find_case_insensitive(company.str(), file), fields)
            .value_or(std::vector<std::string>{"dbfread missing"});
    }
    // One kind of the import, confirmed as the clerk does.
    void import(const char* kind, const char* series = "") {
        accounts::transfer::ImportRequest im{.kind = kind,
                                             .folder = Value(last_year.win()),
                                             .from = date(2013, 4, 1),
                                             .upto = date(2014, 3, 31),
                                             .series = Value(series)};
        ui.yes_no_answers.push_back(true);
        EXPECT_TRUE(accounts::transfer::run_import(im));
    }
    static Row line(const char* series, const char* no, const std::string& item, const Value& day, const char* account,
                    const char* ref, double amount, double linked) {
        return {{"GLVTSERIES", Value(series)},
                {"GLVHNO", Value(no)},
                {"GLISNO", Value(item)},
                {"GLDATE", day},
                {"GLDUEDATE", day},
                {"GLACISNO", Value(account)},
                {"GLREFVNO", Value(ref)},
                {"GLAMOUNT", Value(amount)},
                {"GLLINKED", Value(linked)}};
    }
    // A receipt's bill line and a cheque's.
    static Row receipt(double no, const char* series, const char* voucher, const char* item) {
        return {{"RD2SR", Value("Rc ")},
                {"RD2SEQNO", Value(no)},
                {"RD2BILLSR", Value(series)},
                {"RD2GLVHNO", Value(voucher)},
                {"RD2GLISNO", Value(item)}};
    }
    static Row cheque_bill(double no, const char* line, const char* series, const char* voucher, const char* item) {
        return {{"PD2SR", Value("Rp ")},      {"PD2SEQNO", Value(no)},       {"PD2ISNO", Value(line)},
                {"PD2BILLSR", Value(series)}, {"PD2GLVHNO", Value(voucher)}, {"PD2GLISNO", Value(item)}};
    }
};

TEST_F(ImportRepairs, PendingBillsThenChequesRepointWhatPointedAtTheOldLines) {
    // Last year: two bills of A1 still partly due, and a cheque of A1 not
    // yet presented against the first bill and a bill that last year's
    // ledger no longer has.
    there("GRLEDGER", {line("SI ", "012345", "01", date(2014, 1, 5), "A1", "012345", 1000, -400),
                       line("SI ", "012346", "01", date(2014, 1, 6), "A1", "012346", 500, -100)});
    there("PDCHDR", {{{"PDCSR", Value("Rp ")},
                      {"PDCSEQNO", Value(12.0)},
                      {"PDCACISNO", Value("A1")},
                      {"PDCPRESENT", Value(false)},
                      {"PDCCHQNO", Value("445566")},
                      {"PDCAMTRECD", Value(300.0)}}});
    there("PDCDTL", {cheque_bill(12, "01", "SI ", "012345", "01"), cheque_bill(12, "02", "SI ", "012399", "  ")});
    // Here: the lines an older import left without item numbers (the first
    // of the same amount as this import brings, the second not), and an
    // unrelated pair of another series, one line broken, one sound.
    here("GRLEDGER", {line("SI ", " 12345", "  ", date(2014, 1, 5), "A1", "012345", 600, -150),
                      line("SI ", " 12346", "  ", date(2014, 1, 6), "A1", "012346", 450, -50),
                      line("SB ", " 00077", "  ", date(2014, 2, 1), "B 2", "000077", 250, -20),
                      line("SB ", " 00077", "01", date(2014, 2, 1), "B 2", "000077", 250, 0)});
    here("RCDTL2", {receipt(3, "SI ", " 12345", "  "), receipt(3, "SI ", " 12346", "  "),
                    receipt(4, "SI ", " 12399", "  "),    // no such line anywhere
                    receipt(4, "SI ", "012345", "  ")});  // not an imported number: left alone
    here("LINK", {{{"LINKGLSR", Value("Rc ")},
                   {"LINKGLVN", Value("000007")},
                   {"LINKGLIS", Value("01")},
                   {"LINKEDGLSR", Value("SI ")},
                   {"LINKEDGLVN", Value(" 12346")},
                   {"LINKEDGLIS", Value("  ")},
                   {"LINKAMOUNT", Value(50.0)}}});
    here("PDCDTL", {cheque_bill(5, "01", "SB ", " 00077", "  ")});

    import("P", "SI");
    // The bills came over with what is still due; the receipt details and
    // the link took the new lines (the same amount first, else the first of
    // the same date, account and reference), which took the old lines'
    // linked amounts; the unrepairable detail is marked; then the old lines
    // got the item number of a bill imported without one.
    EXPECT_EQ(read("GRLEDGER.DBF", "GLVTSERIES,GLVHNO,GLISNO,GLAMOUNT,GLLINKED"),
              (std::vector<std::string>{"SI| 12345|" + kMark + "|600.0|-150.0", "SI| 12346|" + kMark + "|450.0|-50.0",
                                        "SB| 00077||250.0|-20.0", "SB| 00077|01|250.0|0.0", "SI| 12345|01|600.0|-150.0",
                                        "SI| 12346|01|400.0|-50.0"}));
    EXPECT_EQ(read("RCDTL2.DBF", "RD2SEQNO,RD2GLVHNO,RD2GLISNO"),
              (std::vector<std::string>{"3| 12345|01", "3| 12346|01", "4| 12399|" + kMark, "4|012345|"}));
    EXPECT_EQ(read("LINK.DBF", "LINKGLVN,LINKEDGLSR,LINKEDGLVN,LINKEDGLIS,LINKAMOUNT"),
              (std::vector<std::string>{"000007|SI| 12346|01|50.0"}));
    EXPECT_EQ(read("PDCDTL.DBF", "PD2GLVHNO,PD2GLISNO"), (std::vector<std::string>{" 00077|"}))
        << "the cheque repair is not sent by the bills' import";

    import("C");
    // The cheque came over under its negative number; its first bill is the
    // bill imported above, rewritten with last year's amounts; the cheque
    // repair re-pointed this year's cheque bill at the sound line of its
    // series, date, account, reference and amount, and marked the imported
    // bill whose line last year's ledger lacks.
    EXPECT_EQ(read("PDCDTL.DBF", "PD2SR,PD2SEQNO,PD2BILLSR,PD2GLVHNO,PD2GLISNO"),
              (std::vector<std::string>{"Rp|5|SB| 00077|01", "Rp|-12|SI| 12345|01", "Rp|-12|SI| 12399|" + kMark}));
    EXPECT_EQ(read("GRLEDGER.DBF", "GLVTSERIES,GLVHNO,GLISNO,GLAMOUNT,GLLINKED"),
              (std::vector<std::string>{"SI| 12345|" + kMark + "|600.0|-150.0", "SI| 12346|" + kMark + "|450.0|-50.0",
                                        "SB| 00077||250.0|-20.0", "SB| 00077|01|250.0|-20.0",
                                        "SI| 12345|01|1000.0|-400.0", "SI| 12346|01|400.0|-50.0"}));
    EXPECT_EQ(read("RCDTL2.DBF", "RD2GLVHNO,RD2GLISNO"),
              (std::vector<std::string>{" 12345|01", " 12346|01", " 12399|" + kMark, "012345|"}));
    // The repairs ran as part of the imports: the boxes are the imports'
    // own, none of the repairs' accounts of what they changed.
    std::vector<std::string> boxes;
    for (const testkit::Shown& b : ui.shown) boxes.push_back(b.kind + ": " + b.caption + ": " + b.text);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{
                  "yesno: Import Op.Bal.(Pending Bills): Due Bills will be added from source co. for Accounts with "
                  "Current Cr.Days>0\r\nDo you want to Continue",
                  "info: Information: Please First Run Update Outstanding and Payments Option and Secondly Accounts "
                  "Balance Validation Option.",
                  "yesno: Import Post Dated Cheques: All Pending PDC will be added from source Co. except duplicate "
                  "ones.\r\nThis is irreversible operation.Do you want to Continue?"}));
}

}  // namespace import_repairs_test
