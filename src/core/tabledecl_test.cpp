/*
 * Runs table classes declared as data through both of their products: the field and index arrays,
 * and the DBF and CDX files made from them. The fixture gives each test a temporary folder and a
 * settings object that the field specs and key functions read while a list is being built. Tests
 * turn arrays into text with one helper and compare them with literals, or create tables on disk,
 * write records and read columns, tags and orders back. The settings, the default folder and the
 * version of the test customer table are process-wide, so tests that change them part way depend
 * on the order of their steps.
 */
#include "core/tabledecl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <type_traits>

#include "core/dbfmaintain.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/register.h"
#include "core/tabletools.h"
#include "core/testkit.h"
#include "core/testtables.h"
#include "core/trnlog.names.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using namespace testkit;
using rt::Value;

namespace {

// ---- A batch-like table: widths from the settings, keys built from them ------------

std::string bhno_width(DBFSERVER&) {
    // Read anew at every call, so a key text built after BHNOWIDTH changes carries the new width,
    // while a text built before keeps the old one.
    return std::to_string(core::setting(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10)).as_int());
}
// With STOCKBASIS 1 and BHNOWIDTH 10 the result is BHPDCODE+DTOS(BHEXPIRY)+PADL(ALLTRIM(BHNO),10).
// With 2 and 12 it is BHPDCODE+DTOS(BHSTOCKDT)+PADL(ALLTRIM(BHNO),12). A basis other than 1
// selects the stock date.
std::string px_key(DBFSERVER& s) {
    bool by_expiry = core::setting(GOGLOBALCONST, "STOCKBASIS"_sym, Value(1)).as_int() == 1;
    return std::string("BHPDCODE+DTOS(") + (by_expiry ? "BHEXPIRY" : "BHSTOCKDT") + ")+PADL(ALLTRIM(BHNO)," +
           bhno_width(s) + ")";
}
// The number is trimmed and then right-aligned, so a number typed with a leading blank gets the
// same key as one without. A seek must build its key in the same way: the code padded to its 12
// columns, then the number padded on the left.
std::string pb_key(DBFSERVER& s) { return "BHPDCODE+PADL(ALLTRIM(BHNO)," + bhno_width(s) + ")"; }

// Row order is column order, and the tests below address rows and columns by number: BHNO is 1,
// BHMRP 5, BHOPQTY 6 and MFGCODE 10. Inserting or moving a row means changing those numbers too.
// The argument 3 of BHOPQTY is added to the width from the settings: STQTYWIDTH 5 gives a column
// of 8, and 7 gives one of 10.
constexpr core::FieldDecl kBatchFields[] = {
    {"BHNO", &fsc::BNOWIDTHFS, "Batch No."},
    {"BHPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"BHSTOCKDT", &dbfsc::DATEFS, "Stock Date"},
    {"BHEXPIRY", &dbfsc::DATEFS, "Expiry Date"},
    {"BHMRP", &fsc::RATEFS, "M.R.P."},
    {"BHOPQTY", {&fsc::QTYWIDTHFS, "3"}, "Opening Qty."},
    {"BHBOXSIZE", &fsc::BOXSIZEFS, "Boxsize"},
    {"BHLTI", &fsc::LOGICALFS, "Local Tax Incl."},
    {"LOTNO", &fsc::NUMERIC15, "BarCode"},
    {"MFGCODE", "BHMFGCD", &fsc::CHARACTER7},  // read as MFGCODE, stored as BHMFGCD; no caption
};
// Between them the tags cover key functions and key texts, a FOR text, and rows of five, six and
// seven elements. Tests pick tags by their place in this list, so a new tag belongs at the end.
constexpr core::TagDecl kBatchTags[] = {
    {"BH_PX", px_key},
    {"BH_PB", pb_key},
    {"BH_NO", "BHNO", "", core::kKeyBlock},
    {"BH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "STR(LOTNO,15)", "LOTNO>0", core::kUnique},
    {"BH_EX", "DTOS(BHEXPIRY)", "", core::kDescending | core::kKeyBlock},
};
// The declaration holds spans over these arrays and copies no rows. The arrays therefore have to
// outlive the registered class, which namespace scope gives them.
constexpr core::IndexDecl kBatchIndexes[] = {{"TESTBATCH.CDX", kBatchTags}};
constexpr core::TableDecl kBatchTable{kBatchFields, kBatchIndexes};

class TESTBATCH : public DBFSERVER {
    RT_CLASS(TESTBATCH)
};

const rt::Class& TESTBATCH::static_class() {
    // The local static makes the class on the first call and returns the same one afterwards, so
    // the fixture can call this before every test without registering the class twice.
    static const rt::Class& c =
        core::table_class<TESTBATCH>("TESTBATCH", DBFSERVER::static_class(), kBatchTable).build();
    return c;
}

// The same fields over another file with its own index list: one tag renamed.
constexpr core::TagDecl kExBatTags[] = {
    {"BH_PX", px_key},
    {"BH_PB", pb_key},
    {"BH_NO", "BHNO", "", core::kKeyBlock},
    {"EXBH_BP", "BHNO+PADR(ALLTRIM(BHPDCODE),12)"},
    {"BH_LN", "STR(LOTNO,15)", "LOTNO>0", core::kUnique},
    {"BH_EX", "DTOS(BHEXPIRY)", "", core::kDescending | core::kKeyBlock},
};
// The name differs in case from the file that appears on disk, TESTEXBAT.CDX, because the base
// derives the real name from the table. This one shows up only in the INDEXLIST text.
constexpr core::IndexDecl kExBatIndexes[] = {{"TestExBat.CDX", kExBatTags}};
// The empty field list keeps table_class from registering a FIELDDESC access here, so the one
// inherited from TESTBATCH answers with the parent's rows.
constexpr core::TableDecl kExBatTable{{}, kExBatIndexes};

class TESTEXBAT : public TESTBATCH {
    RT_CLASS(TESTEXBAT)
};

const rt::Class& TESTEXBAT::static_class() {
    // Naming the parent's static_class() as an argument makes the parent class first, whichever of
    // the two is asked for first.
    static const rt::Class& c =
        core::table_class<TESTEXBAT>("TESTEXBAT", TESTBATCH::static_class(), kExBatTable).build();
    return c;
}

// ---- Arrays as text ----------------------------------------------------------------

// Symbols as #NAME, field-spec objects as CLASS(type,length,decimals), blocks
// as {||text}.
std::string dump(const Value& v) {
    if (v.is_nil()) return "NIL";
    if (v.is_logical()) return v.logical_value() ? ".T." : ".F.";
    if (v.is_string()) return "\"" + std::string(v.string_value()) + "\"";
    if (v.is_symbol()) return "#" + v.symbol_value().name();
    // Trimmed, so a number prints without the blanks that fill its width, and the expected texts
    // can say 12 rather than a padded form.
    if (v.is_number()) return rt::alltrim(rt::str(v));
    if (v.is_block()) return "{||" + v.block_value()->text() + "}";
    if (v.is_array()) {
        std::string out = "{";
        // The text starts as one brace, so a length above 1 means that an element has already been
        // written and a comma is due. Two numbers give {1, 2}, and an empty array gives {}, the
        // form expected of a table without indexes.
        for (const Value& e : v.array_value()) out += (out.size() > 1 ? ", " : "") + dump(e);
        return out + "}";
    }
    // An object is taken to be a field spec and printed by class and shape. Two separate objects
    // of one class and shape give equal texts, so tests about identity compare object_value()
    // instead.
    if (v.is_object()) {
        core::SpecShape s = core::spec_shape(v);
        return v.object_value()->class_name().name() + "(" + s.type + "," + std::to_string(s.length) + "," +
               std::to_string(s.decimals) + ")";
    }
    return "?";
}

// Within these tests the bare name means the fixture. The declaration struct of the same name has
// to be written core::TableDecl.
class TableDecl : public CoreFixture {
protected:
    TempDir dir;
    // Kept beside the global so that a test can change a setting half way. GOGLOBALCONST refers to
    // the same object, so the next list built sees the change.
    rt::Ref<GLOBALCONSTCLASS> settings;

    void SetUp() override {
        // The classes must be registered before the first create by name, which starts with the
        // settings object a few lines below.
        core::register_classes();
        testtables::register_test_tables();
        TESTBATCH::static_class();
        TESTEXBAT::static_class();
        // Tables are created and found in this folder. Tests that point it elsewhere later affect
        // the opens that follow, while a server already open stays with its own file.
        rt::settings().default_dir = dir.win();
        settings = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
        // These values produce the widths in the expected texts: BHNO 10, BHOPQTY 5 + 3 = 8, BHMRP
        // 8 and BHBOXSIZE 3. STOCKBASIS 1 puts the expiry date into the BH_PX key.
        settings->BHNOWIDTH = Value(10);
        settings->STOCKBASIS = Value(1);
        settings->STRATEWIDTH = Value(8);
        settings->STQTYWIDTH = Value(5);
        settings->PDBOXWIDTH = Value(3);
        GOGLOBALCONST = Value(settings);
        // The version is process-wide and is changed by the test of the declared lists, so it is
        // set back before each test.
        testtables::cust_version() = 1;
    }

    // A server of the class, not opened.
    static rt::Ref<DBFSERVER> closed(const char* cls) {
        // The eighth argument decides about opening: false here, 2 in created() below. A closed
        // server can still answer its field and index lists, so those can be compared with no
        // table on disk.
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
    }
    // A server opened with the structure check, which creates a missing table and its indexes.
    static rt::Ref<DBFSERVER> created(const char* cls) {
        return rt::ref_cast<DBFSERVER>(
            rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    }
    static std::string fielddesc(const char* cls) { return dump(Value(closed(cls)->fielddesc())); }
    static std::string indexlist(const char* cls) { return dump(Value(closed(cls)->indexlist())); }
    static void add(DBFSERVER& s, const char* code, const char* no, int32_t expiry, int64_t lot) {
        // A failed ASSERT leaves only this helper, not the test that called it. The append comes
        // first, since the puts write into the record it adds, and the commit ends by releasing
        // the lock.
        ASSERT_TRUE(s.APPEND(Value()));
        s.put("BHPDCODE"_sym, Value(code));
        s.put("BHNO"_sym, Value(no));
        s.put("BHEXPIRY"_sym, Value::date(expiry));
        s.put("LOTNO"_sym, Value(lot));
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
    // The batch numbers in an order.
    static std::string walk(DBFSERVER& s, const char* order) {
        // The order stays selected when the walk ends, and the server is left at end of file. A
        // seek made after a walk therefore searches the order walked last. Each number is followed
        // by a blank, so three records read as "B7 B10 A1 " with a blank at the end.
        EXPECT_TRUE(s.lib_setorder(Value(order))) << order;
        std::string out;
        for (s.go_top(); !s.eof(); s.skip(1)) out += rt::alltrim(std::string(s.get("BHNO"_sym).string_value())) + " ";
        return out;
    }
};

}  // namespace

// The lists of the tables declared as data are those their hand-built
// accesses answered (taken from those accesses before the tables were
// declared).
TEST_F(TableDecl, DeclaredListsAreTheHandBuiltOnes) {
    struct Case {
        const char* cls;
        int version;  // of TESTCUST's structure
        const char* fields;
        // Null where the index list is not compared, as for version 2 of TESTCUST.
        const char* indexes;
    } cases[] = {
        {"GLOBALTABLE", 1,
         "{{#TRNID, \"TRNID\", CHARACTER1(C,1,0)}, {#USERID, \"USERID\", CHARACTER15(C,15,0)}, "
         "{#SR, \"SR\", CHARACTER5(C,5,0)}, {#NO, \"NO\", CHARACTER40(C,40,0)}, {#FLAG, \"FLAG\", CHARACTER1(C,1,0)}}",
         "{{\"GLOBAL.CDX\", \"\", {{\"GLOBAL\", .T., .T., \"TRNID+SR+NO+USERID\", \"\"}}}}"},
        {"TRNLOG", 1,
         "{{#TLTRNID, \"TLTRNID\", CHARACTER10(C,10,0)}, {#TLSEQNO, \"TLSEQNO\", CHARACTER20(C,20,0)}, "
         "{#TLISEQNO, \"TLISEQNO\", CHARACTER2(C,2,0)}, {#TLDESC1, \"TLDESC1\", CHARACTER250(C,250,0)}, "
         "{#TLDESC2, \"TLDESC2\", CHARACTER250(C,250,0)}, {#TLDESC3, \"TLDESC3\", CHARACTER250(C,250,0)}, "
         "{#TLURCODE, \"TLURCODE\", CHARACTER5(C,5,0)}, {#TLDATE, \"TLDATE\", DATEFS(D,8,0)}, "
         "{#TLTIME, \"TLTIME\", CHARACTER5(C,5,0)}, {#TLTOTITEM, \"TLTOTITEM\", NUMERIC4(N,4,0)}, "
         "{#TLTOTQTY, \"TLTOTQTY\", NUMERIC12(F,12,0)}, {#TLCHKAMT, \"TLCHKAMT\", NUMERIC12_2(F,12,2)}, "
         "{#TLVERIFIED, \"TLVERIFIED\", LOGICALFS(L,1,0)}, {#TLFLAG, \"TLFLAG\", CHARACTER1(C,1,0)}}",
         "{{\"TRNLOG.CDX\", \"\", {{\"TL_SR\", .T., .T., \"TLTRNID+TLSEQNO+TLISEQNO\", \"\"}}}}"},
        {"TESTCUST", 1,
         "{{#CODE, \"CODE\", CHARACTER6(C,6,0), \"Code\"}, {#CUNAME, \"NAME\", CHARACTER30(C,30,0), \"Name\"}, "
         "{#AMT, \"AMT\", NUMERIC8_2(F,8,2), \"\"}, {#QTY, \"QTY\", QTY5(N,5,0)}, "
         "{#DAYS, \"DAYS\", DAYS5(N,5,0), \"\"}, "
         "{#DT, \"DT\", DATEFSYYYY(D,10,0), \"Date\"}, {#RATE, \"RATE\", FIELDSPEC(N,8,2), \"Rate\"}}",
         "{{\"TESTCUST.CDX\", \"\", {{\"CU_CODE\", .T., .T., \"CODE\", \"\"}, "
         "{\"CU_NAME\", .T., .T., \"UPPER(NAME)\", \"AMT > 0\"}, {\"CU_QTY\", .T., .T., \"STR(QTY,5)\", \"\"}}}}"},
        {"TESTCUST", 2,
         "{{#CODE, \"CODE\", CHARACTER6(C,6,0), \"Code\"}, {#CUNAME, \"NAME\", CHARACTER30(C,30,0), \"Name\"}, "
         "{#AMT, \"AMT\", NUMERIC8_2(F,8,2), \"\"}, {#QTY, \"QTY\", QTY5(N,5,0)}, "
         "{#DAYS, \"DAYS\", DAYS5(N,5,0), \"\"}, "
         "{#DT, \"DT\", DATEFSYYYY(D,10,0), \"Date\"}, {#RATE, \"RATE\", FIELDSPEC(N,8,2), \"Rate\"}, "
         "{#REMARK, \"REMARK\", CHARACTER20(C,20,0), \"Remark\"}}",
         nullptr},
        {"TESTPSTOCK", 1, "{{#PCODE, \"PCODE\", CHARACTER5(C,5,0), \"Product\"}}",
         "{{\"TESTPSTOCK.CDX\", \"\", {{\"PS_CODE\", .T., .T., \"PCODE\", \"\"}}}}"},
        {"TESTNOIDX", 1, "{{#TRNID, \"TRNID\", CHARACTER1(C,1,0), \"Type\"}, {#SR, \"SR\", CHARACTER5(C,5,0)}}", "{}"},
    };
    for (const Case& c : cases) {
        // Set before the lists are asked for, because the server builds them at the call. Version
        // 2 adds the REMARK row.
        testtables::cust_version() = c.version;
        EXPECT_EQ(fielddesc(c.cls), c.fields) << c.cls << " " << c.version;
        if (c.indexes) {
            EXPECT_EQ(indexlist(c.cls), c.indexes) << c.cls;
        }
    }
}

TEST_F(TableDecl, RowsCarryBlocksDescendingFlagsAndSettingsWidths) {
    EXPECT_EQ(fielddesc("TESTBATCH"),
              "{{#BHNO, \"BHNO\", BNOWIDTHFS(C,10,0), \"Batch No.\"}, "
              "{#BHPDCODE, \"BHPDCODE\", CHARACTER12(C,12,0), \"Product Code\"}, "
              "{#BHSTOCKDT, \"BHSTOCKDT\", DATEFS(D,8,0), \"Stock Date\"}, "
              "{#BHEXPIRY, \"BHEXPIRY\", DATEFS(D,8,0), \"Expiry Date\"}, "
              "{#BHMRP, \"BHMRP\", RATEFS(F,8,2), \"M.R.P.\"}, "
              "{#BHOPQTY, \"BHOPQTY\", QTYWIDTHFS(N,8,0), \"Opening Qty.\"}, "
              "{#BHBOXSIZE, \"BHBOXSIZE\", BOXSIZEFS(N,3,0), \"Boxsize\"}, "
              "{#BHLTI, \"BHLTI\", LOGICALFS(L,1,0), \"Local Tax Incl.\"}, "
              "{#LOTNO, \"LOTNO\", NUMERIC15(F,15,0), \"BarCode\"}, {#MFGCODE, \"BHMFGCD\", CHARACTER7(C,7,0)}}");
    // Elements two and three are logicals: only the unique BH_LN has .F. in the second place.
    // BH_NO gains a sixth element, its key block, and BH_EX also a seventh for descending. The
    // other rows stop at five.
    EXPECT_EQ(indexlist("TESTBATCH"),
              "{{\"TESTBATCH.CDX\", \"\", {"
              "{\"BH_PX\", .T., .T., \"BHPDCODE+DTOS(BHEXPIRY)+PADL(ALLTRIM(BHNO),10)\", \"\"}, "
              "{\"BH_PB\", .T., .T., \"BHPDCODE+PADL(ALLTRIM(BHNO),10)\", \"\"}, "
              "{\"BH_NO\", .T., .T., \"BHNO\", \"\", {||BHNO}}, "
              "{\"BH_BP\", .T., .T., \"BHNO+PADR(ALLTRIM(BHPDCODE),12)\", \"\"}, "
              "{\"BH_LN\", .F., .T., \"STR(LOTNO,15)\", \"LOTNO>0\"}, "
              "{\"BH_EX\", .T., .T., \"DTOS(BHEXPIRY)\", \"\", {||DTOS(BHEXPIRY)}, .T.}}}}");

    // Every build makes new field-spec objects and blocks.
    auto s = closed("TESTBATCH");
    // Both arrays are held while the pointers are compared. If the first were released before the
    // second was built, a new object could get the old address and look like the same one.
    rt::Array a = s->fielddesc(), b = s->fielddesc();
    EXPECT_NE(a.at(1).array_value().get(3).object_value(), b.at(1).array_value().get(3).object_value());

    // A row without a key block but descending keeps NIL in the block's place.
    static constexpr core::TagDecl desc_only[] = {{"T_D", "CODE", "", core::kDescending}};
    // Static storage is needed, not just constexpr: the span in this row points at desc_only, and
    // only the address of an object with static storage is a constant.
    static constexpr core::IndexDecl idx[] = {{"T.CDX", desc_only}};
    // Called directly on declared rows, so a single odd row can be tested without registering a
    // class for it. The server of another table serves as the first argument.
    EXPECT_EQ(dump(Value(core::build_indexes(*s, idx))),
              "{{\"T.CDX\", \"\", {{\"T_D\", .T., .T., \"CODE\", \"\", NIL, .T.}}}}");
}

TEST_F(TableDecl, CreatesTheDeclaredTableAndIndexes) {
    auto s = created("TESTBATCH");
    ASSERT_TRUE(s->used());
    const Columns expected = {"BHNO C 10 0",  "BHPDCODE C 12 0", "BHSTOCKDT D 8 0", "BHEXPIRY D 8 0",
                              "BHMRP F 8 2",  "BHOPQTY N 8 0",   "BHBOXSIZE N 3 0", "BHLTI L 1 0",
                              "LOTNO F 15 0", "BHMFGCD C 7 0"};
    EXPECT_EQ(columns_of(dir.file("TESTBATCH.DBF")), expected);
    // A second reader, independent of the table engine, checks the same columns. Where it is not
    // installed the optional is empty and the test goes on with the engine's own answer.
    if (auto by_other = columns_by_dbfread(dir.file("TESTBATCH.DBF"))) {
        EXPECT_EQ(*by_other, expected);
    } else {
        std::printf("dbfread is not installed: the table was checked by the table engine alone\n");
    }
    EXPECT_EQ(tags_of(dir.file("TESTBATCH.DBF")),
              (std::vector<std::string>{"BH_PX BHPDCODE+DTOS(BHEXPIRY)+PADL(ALLTRIM(BHNO),10)",
                                        "BH_PB BHPDCODE+PADL(ALLTRIM(BHNO),10)", "BH_NO BHNO",
                                        "BH_BP BHNO+PADR(ALLTRIM(BHPDCODE),12)",
                                        "BH_LN STR(LOTNO,15) FOR LOTNO>0 UNIQUE",
                                        "BH_EX DTOS(BHEXPIRY) DESCENDING"}));

    // The orders hold what their declarations say: the field alias, the
    // batch key of blank-padded numbers, the unique FOR tag, the descending tag.
    add(*s, "P1", "B7", rt::ymd_to_day(2025, 3, 31), 5);
    // The leading blank is deliberate. In BH_PB, where numbers are trimmed and right-aligned, it
    // makes no difference. In BH_NO, which takes the column as stored, it sorts this record first.
    add(*s, "P1", " B10", rt::ymd_to_day(2025, 1, 31), 5);
    // Lot 0 fails LOTNO>0, and the two records above share lot 5, of which a unique order keeps
    // one. That leaves B7 alone in BH_LN.
    add(*s, "P2", "A1", rt::ymd_to_day(2025, 2, 28), 0);
    // add() has given up its lock, so the record must be locked again before a field is changed.
    // The value is put under the symbol MFGCODE and read under the stored name BHMFGCD, which
    // shows that both reach one column.
    ASSERT_TRUE(s->RECLOCK(Value()));
    s->put("MFGCODE"_sym, Value("GRP"));
    ASSERT_TRUE(s->COMMITANDUNLOCK());
    EXPECT_EQ(rt::alltrim(std::string(s->get("BHMFGCD"_sym).string_value())), "GRP");
    // Within P1 the numbers are compared after padding to 10: B7 has eight blanks before it and
    // B10 seven. The blank sorts below the letter, so B7 comes before B10, and P2 follows.
    EXPECT_EQ(walk(*s, "BH_PB"), "B7 B10 A1 ");
    // Searches BH_PB, still selected by the walk just above. The key is 12 + 10 characters, built
    // as pb_key builds it, and it finds the record entered with a leading blank.
    EXPECT_TRUE(s->seek(Value(rt::padr("P1", 12) + rt::padl("B10", 10)), false));
    EXPECT_EQ(walk(*s, "BH_NO"), "B10 A1 B7 ");
    EXPECT_EQ(walk(*s, "BH_LN"), "B7 ");
    // Descending by expiry: 31 March, 28 February, 31 January.
    EXPECT_EQ(walk(*s, "BH_EX"), "B7 A1 B10 ");
    s->CLOSE();
}

TEST_F(TableDecl, WidthsAndKeysFollowTheSettings) {
    auto s = created("TESTBATCH");
    s->CLOSE();
    // Changed after the table was made and closed, so the files keep the old layout while the
    // lists follow the new values.
    settings->BHNOWIDTH = Value(12);
    settings->STOCKBASIS = Value(2);
    settings->STQTYWIDTH = Value(7);
    rt::Array st = s->FIELDDESCSTRUCT();
    EXPECT_EQ(dump(st.at(1)), "{\"BHNO\", \"C\", 12, 0}");
    // The sixth row is BHOPQTY: 7 from the settings plus its argument 3.
    EXPECT_EQ(dump(st.at(6)), "{\"BHOPQTY\", \"N\", 10, 0}");
    rt::Array keys = s->LISINDEXVIEW();
    EXPECT_EQ(dump(keys.at(1)), "{\"BH_PX\", \"BHPDCODE+DTOS(BHSTOCKDT)+PADL(ALLTRIM(BHNO),12)\"}");
    EXPECT_EQ(dump(keys.at(2)), "{\"BH_PB\", \"BHPDCODE+PADL(ALLTRIM(BHNO),12)\"}");

    // The index file built earlier keeps its keys until the indexes are made again.
    EXPECT_EQ(tags_of(dir.file("TESTBATCH.DBF")).at(1), "BH_PB BHPDCODE+PADL(ALLTRIM(BHNO),10)");
    // Builds the tags on disk again from the present declaration. Until this call the file still
    // has the keys it was made with.
    EXPECT_TRUE(core::create_all_index(*s, "", 1, 1, nullptr));
    // tags_of gives a std::vector counted from 0, so at(1) is the second tag, BH_PB. The rt::Array
    // calls above count from 1, where at(1) is the first row.
    EXPECT_EQ(tags_of(dir.file("TESTBATCH.DBF")).at(1), "BH_PB BHPDCODE+PADL(ALLTRIM(BHNO),12)");

    // A table created now has the wider columns.
    TempDir other;
    // A fresh folder holds no table of this name, so the next created() makes one instead of
    // opening the earlier file.
    rt::settings().default_dir = other.win();
    created("TESTBATCH")->CLOSE();
    Columns cols = columns_of(other.file("TESTBATCH.DBF"));
    EXPECT_EQ(cols.at(0), "BHNO C 12 0");
    EXPECT_EQ(cols.at(5), "BHOPQTY N 10 0");
    EXPECT_EQ(tags_of(other.file("TESTBATCH.DBF")).at(0),
              "BH_PX BHPDCODE+DTOS(BHSTOCKDT)+PADL(ALLTRIM(BHNO),12)");
}

TEST_F(TableDecl, SubclassHasTheSameFieldsAndItsOwnIndexes) {
    EXPECT_EQ(fielddesc("TESTEXBAT"), fielddesc("TESTBATCH"));
    std::string own = indexlist("TESTEXBAT"), base = indexlist("TESTBATCH");
    EXPECT_NE(own, base);
    // Turns the parent's text into the one expected of the subclass by replacing the first
    // occurrence of each name. Were a name absent, find would give npos and replace would throw,
    // so a changed list cannot slip through.
    for (auto [from, to] : {std::pair{"TESTBATCH.CDX", "TestExBat.CDX"}, std::pair{"BH_BP", "EXBH_BP"}})
        base.replace(base.find(from), std::string(from).size(), to);
    EXPECT_EQ(own, base);

    auto s = created("TESTEXBAT");
    ASSERT_TRUE(s->used());
    // Both files are named after the subclass. Neither the parent's name nor the spelling in the
    // index declaration decides.
    EXPECT_TRUE(dir.exists("TESTEXBAT.DBF"));
    EXPECT_TRUE(dir.exists("TESTEXBAT.CDX"));
    EXPECT_FALSE(dir.exists("TESTBATCH.DBF"));
    EXPECT_EQ(columns_of(dir.file("TESTEXBAT.DBF")).size(), std::size(kBatchFields));
    EXPECT_EQ(tags_of(dir.file("TESTEXBAT.DBF")).at(3), "EXBH_BP BHNO+PADR(ALLTRIM(BHPDCODE),12)");
    add(*s, "P1", "X1", rt::ymd_to_day(2025, 1, 31), 1);
    EXPECT_EQ(walk(*s, "EXBH_BP"), "X1 ");
    s->CLOSE();
}

TEST_F(TableDecl, FieldSpecTexts) {
    struct Good {
        const char* text;
        const char* shape;
    } good[] = {{"CHARACTER10", "CHARACTER10(C,10,0)"},
                {"CHARACTERFS(40)", "CHARACTERFS(C,40,0)"},
                {" QTYWIDTHFS( 3 ) ", "QTYWIDTHFS(N,8,0)"},
                {"QTYWIDTHFS()", "QTYWIDTHFS(N,5,0)"},
                {"NUMERICFS(9,2)", "NUMERICFS(F,9,2)"},
                {"CONDITIONFS('N',12,2)", "CONDITIONFS(F,12,2)"},
                {"CONDITIONFS(\"C\",3)", "CONDITIONFS(C,3,0)"},
                {"FIELDSPEC(#RATE,'N',8,2)", "FIELDSPEC(N,8,2)"}};
    // The quantity rows show how the settings enter: an argument of 3 gives 5 + 3 = 8, and empty
    // brackets give 5. Blanks around the name and the argument are accepted.
    for (const Good& g : good) EXPECT_EQ(dump(core::make_field_spec(g.text)), g.shape) << g.text;
    // The same made from the class's constant and its arguments.
    EXPECT_EQ(dump(DBFSERVER::spec(names::core::cls::QTYWIDTHFS(), {Value(2)})), "QTYWIDTHFS(N,7,0)");
    // Here the constant is called to get the class's symbol, while the declarations store its
    // address. An address is a constant expression, so the declared rows can be constexpr.
    EXPECT_EQ(dump(core::make_field_spec(names::core::cls::CHARACTER10())), "CHARACTER10(C,10,0)");
    EXPECT_EQ(dump(core::make_field_spec(names::core::cls::CONDITIONFS(), {Value("N"), Value(12), Value(2)})),
              "CONDITIONFS(F,12,2)");

    // A declaration's field spec: the class's constant, its arguments as they stand in brackets.
    // A class named by text, or by nothing, does not compile.
    static_assert(!std::is_constructible_v<core::FieldDecl, const char*, const char*, const char*>);
    static_assert(!std::is_constructible_v<core::SpecDecl, std::nullptr_t>);
    // The counterpart of the first refusal: with the same number of arguments and a real SpecDecl
    // in third place the row can be constructed, so it is the bare text that is refused.
    static_assert(std::is_constructible_v<core::FieldDecl, const char*, const char*, core::SpecDecl>);
    struct Declared {
        core::SpecDecl spec;
        const char* text;
        const char* shape;
    } declared[] = {{&fsc::CHARACTER10, "CHARACTER10", "CHARACTER10(C,10,0)"},
                    {{&fsc::QTYWIDTHFS, " 3 "}, "QTYWIDTHFS( 3 )", "QTYWIDTHFS(N,8,0)"},
                    {{&fsc::QTYWIDTHFS, ""}, "QTYWIDTHFS()", "QTYWIDTHFS(N,5,0)"},
                    {{&fsc::CONDITIONFS, "\"C\",3"}, "CONDITIONFS(\"C\",3)", "CONDITIONFS(C,3,0)"},
                    {{&dbfsc::FIELDSPEC, "#RATE,'N',8,2"}, "FIELDSPEC(#RATE,'N',8,2)", "FIELDSPEC(N,8,2)"}};
    // The text keeps the arguments exactly as written, blanks included. No arguments and empty
    // arguments differ: the first gives the bare class name, the second the name with empty
    // brackets.
    for (const Declared& d : declared) {
        EXPECT_EQ(d.spec.text(), d.text);
        EXPECT_EQ(dump(core::make_field_spec(d.spec)), d.shape) << d.text;
    }
    // Arguments that do not read are refused, the error naming the whole field spec.
    for (const char* bad : {"x", "'N,1", "1.5", "3)"}) {
        // Caught by hand rather than with EXPECT_THROW because the message matters too. For the
        // argument 3) it must contain CHARACTERFS(3)), the stray bracket included.
        try {
            core::make_field_spec(core::SpecDecl{&fsc::CHARACTERFS, bad});
            ADD_FAILURE() << bad;
        } catch (const rt::Error& e) {
            EXPECT_NE(e.description.find("CHARACTERFS(" + std::string(bad) + ")"), std::string::npos)
                << bad << ": " << e.description;
        }
    }

    // In turn: a bracket left open, no name, nothing at all, a bare word as argument, a quote left
    // open, a number with decimals, and a well-formed name that belongs to no class.
    for (const char* bad : {"QTYWIDTHFS(3", "(3)", "", "CHARACTERFS(x)", "CONDITIONFS('N,1)", "CHARACTERFS(1.5)",
                            "NOSUCHSPEC"})
        EXPECT_THROW(core::make_field_spec(bad), rt::Error) << bad;
    // A class name with a blank or a sign in it is refused before any class is looked for.
    for (const char* bad : {"QTY WIDTHFS(3)", "QTYWIDTHFS;X(3)", "A.B"}) {
        try {
            core::make_field_spec(bad);
            ADD_FAILURE() << bad;
        } catch (const rt::Error& e) {
            EXPECT_NE(e.description.find("not a plain name"), std::string::npos) << bad << ": " << e.description;
        }
    }
}

// The name constants the build writes beside the tables' headers are the
// classes and the fields of the tables' declarations, in column order.
TEST_F(TableDecl, NameConstantsAreTheDeclaredClassesAndFields) {
    namespace n = names::core;
    EXPECT_TRUE(rt::is_class(n::cls::TRNLOG()));
    EXPECT_TRUE(rt::is_class(n::cls::GLOBALTABLE()));
    struct Case {
        rt::Symbol cls;
        std::vector<rt::Symbol> fields;
    };
    const Case cases[] = {
        {n::cls::GLOBALTABLE(),
         {names::GLOBALTABLE::Fld::TRNID(), names::GLOBALTABLE::Fld::USERID(), names::GLOBALTABLE::Fld::SR(),
          names::GLOBALTABLE::Fld::NO(), names::GLOBALTABLE::Fld::FLAG()}},
        {n::cls::TRNLOG(),
         {names::TRNLOG::Fld::TLTRNID(), names::TRNLOG::Fld::TLSEQNO(), names::TRNLOG::Fld::TLISEQNO(),
          names::TRNLOG::Fld::TLDESC1(), names::TRNLOG::Fld::TLDESC2(), names::TRNLOG::Fld::TLDESC3(),
          names::TRNLOG::Fld::TLURCODE(), names::TRNLOG::Fld::TLDATE(), names::TRNLOG::Fld::TLTIME(),
          names::TRNLOG::Fld::TLTOTITEM(), names::TRNLOG::Fld::TLTOTQTY(), names::TRNLOG::Fld::TLCHKAMT(),
          names::TRNLOG::Fld::TLVERIFIED(), names::TRNLOG::Fld::TLFLAG()}},
    };
    for (const Case& c : cases) {
        rt::Array rows = closed(c.cls.name().c_str())->fielddesc();
        std::vector<rt::Symbol> got;
        // Element 1 of a row is the symbol a field is read by, not its stored name. The vector
        // comparison then covers number and order of the fields as well as their names.
        for (const Value& row : rows) got.push_back(row.array_value().get(1).symbol_value());
        EXPECT_EQ(got, c.fields) << c.cls.name();
    }
}

// ---- Opens of one class, one after another ---------------------------------------------------

namespace {

// The description object of a column, its class name and shape, and its label's caption.
std::string spec_text(const Value& spec) {
    const Value label = rt::access(spec, "HYPERLABEL"_sym);
    return dump(spec) + " " + (label.is_object() ? rt::string_or_name(rt::access(label, "CAPTION"_sym)) : "(no label)");
}

// Values that are not strings go through dump, so a column the file lacks reads as NIL and a
// number as its digits.
std::string trimmed(const Value& v) { return v.is_string() ? rt::alltrim(std::string(v.string_value())) : dump(v); }

}  // namespace

// Each open binds field descriptions of its own, as their classes make them: what
// a window does to one server's description (a range, a picture, a failed check)
// is not seen by another server of the class, opened before or after.
TEST_F(TableDecl, EachOpenHasFieldSpecsOfItsOwnAsTheirClassesMakeThem) {
    // Makes the file first, so the opens below all find an existing table.
    created("TESTBATCH")->CLOSE();
    auto first = created("TESTBATCH");
    rt::Array declared = first->fielddesc();
    for (size_t i = 1; i <= declared.size(); ++i) {
        const Value spec = declared.at(i).array_value().get(3);
        // Rows count from 1 and kBatchFields from 0. Each description from the server is compared
        // with one just made from the same declaration, including the caption of its label.
        EXPECT_EQ(spec_text(spec), spec_text(core::make_field_spec(kBatchFields[i - 1].spec))) << i;
    }
    const Value mrp = rt::send(*first, "FIELDSPEC"_sym, {Value("BHMRP"_sym)});
    ASSERT_TRUE(mrp.is_object());
    // With a range of 1 to 5 the value 9 fails on this description. The same 9 is given to the
    // later ones, which must accept it because they have no range.
    rt::send(mrp, "SETRANGE"_sym, {Value(1), Value(5), Value()});
    rt::send(mrp, "SETREQUIRED"_sym, {Value(true)});
    EXPECT_FALSE(rt::is_true(rt::send(mrp, "PERFORMVALIDATIONS"_sym, {Value(9)})));
    // The label is an object of its own inside the description. Changing it checks that labels are
    // not shared either, which separate descriptions alone would not prove.
    rt::assign(rt::access(mrp, "HYPERLABEL"_sym), "CAPTION"_sym, Value("Changed"));

    // Two ways to an open server: one opened as it is created, one created closed and opened by
    // OPEN. Both exist before the loop body first runs, while the changed server is still open.
    for (auto later : {created("TESTBATCH"), closed("TESTBATCH")}) {
        if (!later->used()) rt::send(*later, "OPEN"_sym, {Value(), Value(true), Value(false)});
        const Value spec = rt::send(*later, "FIELDSPEC"_sym, {Value("BHMRP"_sym)});
        ASSERT_TRUE(spec.is_object());
        EXPECT_NE(spec.object_value(), mrp.object_value());
        EXPECT_NE(rt::access(spec, "HYPERLABEL"_sym).object_value(), rt::access(mrp, "HYPERLABEL"_sym).object_value());
        EXPECT_TRUE(rt::is_true(rt::send(spec, "PERFORMVALIDATIONS"_sym, {Value(9)})));
        EXPECT_TRUE(rt::access(spec, "STATUS"_sym).is_nil());
        // The caption is RATE, from the field spec class. The declared caption M.R.P. stands only
        // in the FIELDDESC row, and the text Changed stays with the first server.
        EXPECT_EQ(spec_text(spec), "RATEFS(F,8,2) RATE");
        later->CLOSE();
    }
    first->CLOSE();
}

// Two company folders whose tables of one class were made under other
// settings (a wider batch number and quantity), open side by side: each
// reads its own file's columns, and the structure check of each answers
// for its own file against the declaration of the moment.
TEST_F(TableDecl, TwoLayoutsOfOneClassOpenSideBySide) {
    settings->BHNOWIDTH = Value(12);
    settings->STQTYWIDTH = Value(7);
    auto wide = created("TESTBATCH");
    add(*wide, "P1", "WIDEBATCH-12", rt::ymd_to_day(2025, 1, 31), 1);
    ASSERT_TRUE(wide->RECLOCK(Value()));
    // Ten digits fill the 7 + 3 columns of the wide file exactly and would not fit the 5 + 3 of
    // the narrow one. The batch number above likewise uses all of its 12 characters.
    wide->put("BHOPQTY"_sym, Value(1234567890));
    ASSERT_TRUE(wide->COMMITANDUNLOCK());

    TempDir narrow_dir;
    rt::settings().default_dir = narrow_dir.win();
    settings->BHNOWIDTH = Value(10);
    settings->STQTYWIDTH = Value(5);
    auto narrow = created("TESTBATCH");
    add(*narrow, "P2", "NARROW-10X", rt::ymd_to_day(2025, 2, 28), 2);
    EXPECT_EQ(columns_of(narrow_dir.file("TESTBATCH.DBF")).at(0), "BHNO C 10 0");
    EXPECT_EQ(columns_of(dir.file("TESTBATCH.DBF")).at(0), "BHNO C 12 0");

    // Both servers are positioned before either is read, so a position or layout shared between
    // them would show in the values.
    wide->go_top();
    narrow->go_top();
    EXPECT_EQ(trimmed(wide->get("BHNO"_sym)), "WIDEBATCH-12");
    EXPECT_EQ(trimmed(wide->get("BHOPQTY"_sym)), "1234567890");
    EXPECT_EQ(trimmed(narrow->get("BHNO"_sym)), "NARROW-10X");

    // Declared narrow: both files hold it. Declared wide: the narrow file is older.
    EXPECT_FALSE(wide->ISSTRUCTURECHANGED(Value()));
    // A file at least as wide as the declaration counts as unchanged: with 10 declared, the files
    // of 12 and of 10 both hold it.
    EXPECT_FALSE(narrow->ISSTRUCTURECHANGED(Value()));
    settings->BHNOWIDTH = Value(12);
    EXPECT_FALSE(wide->ISSTRUCTURECHANGED(Value()));
    // Only BHNO is the cause: STQTYWIDTH is still 5, so the quantity column agrees, but 10
    // characters cannot hold a declared 12.
    EXPECT_TRUE(narrow->ISSTRUCTURECHANGED(Value()));
    EXPECT_EQ(dump(narrow->FIELDDESCSTRUCT().at(1)), "{\"BHNO\", \"C\", 12, 0}");
    settings->BHNOWIDTH = Value(10);
    EXPECT_EQ(dump(narrow->FIELDDESCSTRUCT().at(1)), "{\"BHNO\", \"C\", 10, 0}");
    // No answer is kept from the check before: once 10 is declared again, the same open server
    // reports no change.
    EXPECT_FALSE(narrow->ISSTRUCTURECHANGED(Value()));
    wide->CLOSE();
    narrow->CLOSE();
}

// Opens of one class one after another in one process, each after a change:
// each binds the descriptions the declaration gives at that moment and the
// columns of the file it finds, never those of an open before it.
TEST_F(TableDecl, EachOpenBindsTheDeclarationAndColumnsOfItsMoment) {
    created("TESTBATCH")->CLOSE();
    const std::string folder = dir.win();
    auto remake = [&](const rt::Array& layout) {
        // The index file goes together with the table, so no tags over the old columns are left
        // beside the new file. The result of remove is ignored, so a missing file is no error.
        for (const char* f : {"TESTBATCH.DBF", "TESTBATCH.CDX"}) std::remove(dir.file(f).c_str());
        ASSERT_TRUE(rt::is_true(closed("TESTBATCH")->DBFCREATE({Value(folder + "TESTBATCH.DBF"), Value(layout)})));
    };
    auto column = [](const char* name, const char* type, int len) {
        return Value(rt::Array{Value(name), Value(type), Value(len), Value(0)});
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        // The width comes from the declaration and the positions from the file found. A position
        // of 0 means that the file has no such column.
        int bhno_width, bhno_pos, mfgcode_pos, mrp_pos;
    };
    // The cases build on one another and must stay in this order, each starting from the settings
    // and files the last one left. The third has 12 declared over a file column of 16 and expects
    // a width of 12 at position 3. The fourth changes only the declaration, so the width drops to
    // 10 and the positions stay.
    const Case cases[] = {
        {"as made", [] {}, 10, 1, 10, 5},
        {"a wider batch number declared", [&] { settings->BHNOWIDTH = Value(12); }, 12, 1, 10, 5},
        {"the file made again with three columns in another order",
         [&] { remake({column("BHMFGCD", "C", 7), column("BHPDCODE", "C", 12), column("BHNO", "C", 16)}); }, 12, 3,
         1, 0},
        {"the narrow batch number declared again", [&] { settings->BHNOWIDTH = Value(10); }, 10, 3, 1, 0},
        {"the file made again as declared",
         [&] {
             for (const char* f : {"TESTBATCH.DBF", "TESTBATCH.CDX"}) std::remove(dir.file(f).c_str());
             // The file is made from the declaration here, not from a layout given by hand, which
             // brings all ten columns back in declared order.
             created("TESTBATCH")->CLOSE();
         },
         10, 1, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        auto s = closed("TESTBATCH");
        // Opened by OPEN on a closed server, without the structure check that created() asks for,
        // so the file is bound with the layout the case gave it.
        rt::send(*s, "OPEN"_sym, {Value(), Value(true), Value(false)});
        ASSERT_TRUE(s->used());
        EXPECT_EQ(rt::send(*s, "FIELDPOS"_sym, {Value("BHNO"_sym)}).as_int(), c.bhno_pos);
        EXPECT_EQ(rt::send(*s, "FIELDPOS"_sym, {Value("MFGCODE"_sym)}).as_int(), c.mfgcode_pos);
        EXPECT_EQ(rt::send(*s, "FIELDPOS"_sym, {Value("BHMRP"_sym)}).as_int(), c.mrp_pos);
        const Value spec = rt::send(*s, "FIELDSPEC"_sym, {Value("BHNO"_sym)});
        ASSERT_TRUE(spec.is_object());
        EXPECT_EQ(core::spec_shape(spec).length, c.bhno_width);
        // What is written through the fields lands in the columns that hold them.
        ASSERT_TRUE(s->APPEND(Value()));
        s->put("BHNO"_sym, Value("B-1"));
        s->put("MFGCODE"_sym, Value("M7"));
        ASSERT_TRUE(s->COMMITANDUNLOCK());
        // Read back by column number, which does not go through the field names. A put that
        // followed the column order of an earlier open would leave the text in another column.
        EXPECT_EQ(trimmed(rt::send(*s, "FIELDGET"_sym, {Value(c.bhno_pos)})), "B-1");
        EXPECT_EQ(trimmed(rt::send(*s, "FIELDGET"_sym, {Value(c.mfgcode_pos)})), "M7");
        s->CLOSE();
    }
}

// Another station makes the table again between two opens, with other
// columns in another order: the next open binds the fields of the file it
// finds, the columns the file lacks read NIL, and the structure check
// calls the file older.
TEST_F(TableDecl, ATableMadeAgainByAnotherProcessIsReadAsItIsNow) {
    auto s = created("TESTBATCH");
    add(*s, "P1", "FIRST", rt::ymd_to_day(2025, 1, 31), 1);
    s->CLOSE();
    auto again = closed("TESTBATCH");
    rt::send(*again, "OPEN"_sym, {Value(), Value(true), Value(false)});
    again->go_top();
    EXPECT_EQ(trimmed(again->get("BHNO"_sym)), "FIRST");
    again->CLOSE();

    const std::string folder = dir.win();
    // The work in the other process reports by return code, since an expectation failing there
    // would not be recorded in this test. Codes 1 to 3 tell whether the create, the open with its
    // append, or the commit failed.
    const int rc = wait_for(spawn([&folder, this] {
        for (const char* f : {"TESTBATCH.DBF", "TESTBATCH.CDX"}) std::remove(dir.file(f).c_str());
        auto maker = closed("TESTBATCH");
        rt::Array layout{Value(rt::Array{Value("BHMFGCD"), Value("C"), Value(7), Value(0)}),
                         Value(rt::Array{Value("BHPDCODE"), Value("C"), Value(12), Value(0)}),
                         Value(rt::Array{Value("BHNO"), Value("C"), Value(16), Value(0)})};
        if (!rt::is_true(maker->DBFCREATE({Value(folder + "TESTBATCH.DBF"), Value(layout)}))) return 1;
        rt::send(*maker, "OPEN"_sym, {Value(), Value(true), Value(false)});
        if (!maker->used() || !maker->APPEND(Value())) return 2;
        // All 16 characters of the new column are used, so a reader still working with the earlier
        // width of 10 would return a shortened number.
        maker->put("BHNO"_sym, Value("SECOND-LAYOUT-16"));
        maker->put("MFGCODE"_sym, Value("M7"));
        maker->put("BHPDCODE"_sym, Value("P2"));
        if (!maker->COMMITANDUNLOCK()) return 3;
        maker->CLOSE();
        return 0;
    }));
    ASSERT_EQ(rc, 0);

    auto now = closed("TESTBATCH");
    rt::send(*now, "OPEN"_sym, {Value(), Value(true), Value(false)});
    ASSERT_TRUE(now->used());
    now->go_top();
    EXPECT_EQ(trimmed(now->get("BHNO"_sym)), "SECOND-LAYOUT-16");
    EXPECT_EQ(trimmed(now->get("MFGCODE"_sym)), "M7");
    EXPECT_EQ(trimmed(now->get("BHPDCODE"_sym)), "P2");
    EXPECT_TRUE(rt::send(*now, "FIELDSPEC"_sym, {Value("BHNO"_sym)}).is_object());
    // BHMRP is declared but not in the file, which gives position 0. The open itself still
    // succeeds, and the fields the file has can be read.
    EXPECT_EQ(rt::send(*now, "FIELDPOS"_sym, {Value("BHMRP")}).as_int(), 0);
    // BHNO is wider than declared, which alone would not count as a change. The declared columns
    // missing from the file do.
    EXPECT_TRUE(now->ISSTRUCTURECHANGED(Value()));
    now->CLOSE();
}
