// Format ids: one sequence over every document type, through the function
// the format table's own append calls by name; the master row of a
// document type's format file found whatever its case and blanks.
#include "formats/store/formatids.h"

#include <gtest/gtest.h>

#include "formats/register.h"
#include "platform/runtime/functions.h"
#include "settings/format.h"
#include "tables/testkit.h"

using rt::Value;
using namespace tablestest;

namespace formatids_test {

class FormatIds : public CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        formats::register_classes();
    }
    rt::Ref<FORMAT> table() { return rt::ref_cast<FORMAT>(open("FORMAT")); }
};

TEST_F(FormatIds, OneSequenceForEveryDocumentType) {
    check("FORMAT");
    EXPECT_EQ(formats::GEN_FMTID(), 1);
    EXPECT_EQ(rt::call_function("GEN_FMTID"_sym, {Value("SI")}).as_long(), 1);
    auto t = table();
    // The table's own append takes its ids from here.
    EXPECT_EQ(t->APPENDRECORD(Value("SI"), Value("SALE INVOICE"), Value("INVPLN"), Value(0)), 1);
    t->COMMITANDUNLOCK();
    // Line rows and a higher master row of another type.
    add(*t, {{"FMTSR", Value("SI")}, {"FMTID", Value(1)}, {"FMTBLOCK", Value("HeadLines")}, {"FMTLINENO", Value(1)},
             {"FMTLINEINO", Value(1)}, {"FMTLINE", Value("{|| ROut(MNAME)}")}});
    add(*t, {{"FMTSR", Value("CH")}, {"FMTID", Value(12)}, {"FMTBLOCK", Value("CHEQUE SBI")},
             {"FMTLINENO", Value(-1)}, {"FMTACTIVE", Value(true)}});
    add(*t, {{"FMTSR", Value("CH")}, {"FMTID", Value(12)}, {"FMTBLOCK", Value("HeadLines")}, {"FMTLINENO", Value(1)},
             {"FMTLINE", Value("{|| ROut(mPayee)}")}});
    EXPECT_EQ(formats::GEN_FMTID(), 13);
    EXPECT_EQ(t->APPENDRECORD(Value("RC"), Value("RECEIPT"), Value(""), Value(1)), 13);
    t->COMMITANDUNLOCK();
    t->CLOSE();
}

TEST_F(FormatIds, TheFormatFileOfADocumentTypeIsFoundWhateverItsCase) {
    check("FORMAT");
    auto t = table();
    add(*t, {{"FMTSR", Value("SI")}, {"FMTID", Value(1)}, {"FMTBLOCK", Value("SALE INVOICE")},
             {"FMTLINENO", Value(-1)}, {"FMTLINE", Value("  InvPln.Prn")}});
    add(*t, {{"FMTSR", Value("PK")}, {"FMTID", Value(2)}, {"FMTBLOCK", Value("PACKING SLIP")},
             {"FMTLINENO", Value(-1)}, {"FMTLINE", Value("PKSLIP")}});
    struct Case {
        const char* type;
        const char* file;
        bool found;
    } cases[] = {{"SI", "INVPLN.PRN", true}, {"SI", " invpln.prn ", true}, {"PK", "INVPLN.PRN", false},
                 {"SI", "INVPLN", false},    {"PK", "pkslip", true},         {"S", "INVPLN.PRN", false}};
    for (const Case& c : cases)
        EXPECT_EQ(formats::has_format_file(*t, c.type, c.file), c.found) << c.type << " '" << c.file << "'";
    t->CLOSE();
}

}  // namespace formatids_test
