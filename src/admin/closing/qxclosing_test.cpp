// The second edition's closing steps over a small company: files checked
// and copied, discontinued patients and products left behind, the VAT
// credit, the bank lines and the invoices' latest interest lines carried;
// the new year read back by dbfread, the old one unchanged.
#include "admin/closing/qxclosing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "admin/register.h"
#include "core/testkit.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class SecondEditionClosing : public AccountsFixture {
protected:
    std::string fresh;

    void SetUp() override {
        AccountsFixture::SetUp();
        admin::register_classes();
        fresh = dir.file("NEWYEAR");
        os::make_dir(fresh);
        auto patients = open("C_PATMST");
        for (auto [code, status] : {std::pair{"PT001", "A"}, {"PT002", "D"}, {"PT003", ""}})
            add(*patients, {{"PTCD", Value(code)}, {"PTSTATUS", Value(status)}});
        patients->CLOSE();
        auto products = open("PRODUCT");
        struct P {
            const char* code;
            int m, d;
        };
        // Discontinued before, on and after the closing date, and not at all.
        for (const P& p : {P{"PA", 3, 1}, P{"PB", 3, 31}, P{"PC", 4, 1}, P{"PD", 0, 0}})
            add(*products, {{"PDCODE", Value(p.code)},
                            {"PDDISDT", p.m ? date(2014, p.m, p.d) : Value::empty_date()}});
        products->CLOSE();
        // Interest lines of three invoices, several receipts each.
        auto interest = open("INTCRDR");
        struct I {
            const char* invoice;
            int m, d;
            const char* note;
            double due;
        };
        for (const I& i : {I{"S00001", 1, 5, "00000000", 40}, I{"S00001", 2, 9, "A0000012", 0},
                           I{"S00002", 1, 5, "A0000013", 25}, I{"S00002", 3, 2, "_NO_INT", 30},
                           I{"S00003", 2, 1, "00000000", 0}, I{"S00004", 3, 30, "00000000", 12.5}})
            add(*interest, {{"INVNO", Value(i.invoice)}, {"RCPTDT", date(2014, i.m, i.d)}, {"CRDRNO", Value(i.note)},
                            {"DUEAMT", Value(i.due)}});
        interest->CLOSE();
        auto vat = open("VATSUM");
        add(*vat, {{"VSDESC", Value("Input VAT 5%")}, {"VSDATE", date(2013, 9, 1)}, {"VSDATEUPTO", date(2014, 8, 31)}});
        add(*vat, {{"VSDESC", Value("Input VAT 14.5%")}, {"VSDATE", date(2013, 5, 1)}, {"VSDATEUPTO", date(2014, 3, 31)}});
        vat->CLOSE();
        auto bank = open("BLEDGER");
        add(*bank, {{"GLVTSERIES", Value("BR ")}, {"GLVHNO", Value("000007")}, {"GLDATE", date(2014, 3, 29)},
                    {"GLAMOUNT", Value(-90)}});
        add(*bank, {{"GLVTSERIES", Value("BR ")}, {"GLVHNO", Value("000008")}, {"GLDATE", date(2014, 3, 20)},
                    {"GLAMOUNT", Value(-10)}, {"GLBDATE", date(2014, 3, 25)}});
        bank->CLOSE();
    }

    std::vector<std::string> rows(const std::string& folder, const char* table, const char* fields) {
        auto r = testkit::rows_by_dbfread(os::resolve(os::join_path(folder, table)), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }
    static rt::Array list(std::initializer_list<const char*> names) {
        rt::Array l;
        for (const char* n : names) l.add(Value(rt::Array{Value(n), Value(false), Value(false), Value(false), Value(1)}));
        return l;
    }
};

}  // namespace

TEST_F(SecondEditionClosing, FilesAreCheckedThenCopiedWholeOrEmpty) {
    std::vector<std::string> missing, existing;
    EXPECT_FALSE(closing::CCLOSEDATA::CHECKEXISTENCE(dir.str(), fresh, list({"PRODUCT", "ABSENT  "}), missing, existing));
    ASSERT_EQ(missing.size(), 2u) << "ABSENT.DBF and ABSENT.CDX";
    EXPECT_EQ(missing[0], rt::padr(os::join_path(dir.str(), "ABSENT.DBF"), 30));
    EXPECT_EQ(missing[0].size(), 30u);
    EXPECT_TRUE(existing.empty());

    EXPECT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"C_PATMST", "PRODUCT", "ABSENT"}), true), "");
    EXPECT_EQ(rows(fresh, "PRODUCT.DBF", "PDCODE").size(), 4u);
    EXPECT_FALSE(os::exists(os::join_path(fresh, "PRODUCT.CDX"))) << "the table only, no index";
    EXPECT_FALSE(os::exists(os::join_path(fresh, "ABSENT.DBF")));
    EXPECT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"INTCRDR"}), false), "");
    EXPECT_EQ(rows(fresh, "INTCRDR.DBF", "INVNO"), (std::vector<std::string>{}));
    missing.clear();
    EXPECT_FALSE(closing::CCLOSEDATA::CHECKEXISTENCE(dir.str(), fresh, list({"PRODUCT"}), missing, existing));
    EXPECT_EQ(existing, (std::vector<std::string>{rt::padr(os::join_path(fresh, "PRODUCT.DBF"), 30).substr(0, 30)}));
}

TEST_F(SecondEditionClosing, TheNewYearLeavesTheDiscontinuedBehindAndCarriesWhatRunsOn) {
    closing::CCLOSEDATA c(date(2014, 3, 31));
    ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"C_PATMST", "PRODUCT"}), true), "");
    ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"INTCRDR", "VATSUM", "BLEDGER"}), false), "");
    ASSERT_TRUE(c.TRANSFERCUSTOMERS(fresh));
    ASSERT_TRUE(c.TRANSFERPRODUCT(fresh));
    ASSERT_TRUE(c.TRANSFERVATCREDIT(dir.str(), fresh)) << c.why();
    ASSERT_TRUE(c.TRANSFERBANKRECN(dir.str(), fresh)) << c.why();
    ASSERT_TRUE(c.TRANSFERPENDINGINTCRDR(dir.str(), fresh)) << c.why();
    using V = std::vector<std::string>;
    EXPECT_EQ(rows(fresh, "C_PATMST.DBF", "PTCD"), (V{"PT001", "PT003"}));
    EXPECT_EQ(rows(fresh, "PRODUCT.DBF", "PDCODE"), (V{"PC", "PD"})) << "discontinued on the closing date itself goes";
    // Invoice 1's latest line has a note, invoice 3's nothing due: only
    // invoices 2 and 4 go on, each with its latest line.
    EXPECT_EQ(rows(fresh, "INTCRDR.DBF", "INVNO,RCPTDT,CRDRNO,DUEAMT"),
              (V{"S00002|2014-03-02|_NO_INT|30.0", "S00004|2014-03-30|00000000|12.5"}));
    EXPECT_EQ(rows(fresh, "VATSUM.DBF", "VSDESC"), (V{"Input VAT 5%"}));
    EXPECT_EQ(rows(fresh, "BLEDGER.DBF", "GLVHNO,GLAMOUNT"), (V{" 00007|-90.0"}));
    EXPECT_EQ(c.removed, 3);
    EXPECT_EQ(c.carried, 4);
    // The old year is only read.
    EXPECT_EQ(rows(dir.str(), "C_PATMST.DBF", "PTCD").size(), 3u);
    EXPECT_EQ(rows(dir.str(), "PRODUCT.DBF", "PDCODE").size(), 4u);
    EXPECT_EQ(rows(dir.str(), "INTCRDR.DBF", "INVNO").size(), 6u);
    EXPECT_EQ(rows(dir.str(), "BLEDGER.DBF", "GLVHNO").size(), 2u);
}
