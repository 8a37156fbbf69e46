// The document types and block lists of both editions, the format table's
// methods by name, and what the table does when it is created anew or
// upgraded from the layout without format ids.
#include "formats/store/doctypes.h"

#include "formats/store/testkit.h"

namespace doctypes_test {

using namespace storetest;
using Texts = std::vector<std::string>;

// The commands the main window was sent for the transfers of old formats.
std::vector<std::string>& transfers() {
    // The log outlives a single test, so FormatTableChanges::SetUp empties it before each of its
    // tests; a test that wants only later messages clears it again itself.
    static std::vector<std::string> log;
    return log;
}

// A main window that carries out no transfer: its two methods only write their own name to the
// log, which lets a test see which message came, how often and in what order.
class TRANSFERMAINWINDOW : public rt::Object {
    RT_CLASS(TRANSFERMAINWINDOW)
public:
    Value TRANSFERFORMATDESC(rt::Args a) {
        // An argument other than NIL changes the logged text. The tests expect the bare name, so
        // they also check that the message is sent without one.
        transfers().push_back("TRANSFERFORMATDESC" + std::string(a[0].is_nil() ? "" : " with an argument"));
        return Value();
    }
    Value CTRANSFERFORMATDESC(rt::Args) {
        transfers().push_back("CTRANSFERFORMATDESC");
        return Value();
    }
};

// The class is built once, at the first call. SetUp makes that call before it creates the window
// by name.
const rt::Class& TRANSFERMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<TRANSFERMAINWINDOW>("TRANSFERMAINWINDOW")
                                    .creatable()
                                    .method("TRANSFERFORMATDESC", &TRANSFERMAINWINDOW::TRANSFERFORMATDESC)
                                    .method("CTRANSFERFORMATDESC", &TRANSFERMAINWINDOW::CTRANSFERFORMATDESC)
                                    .build();
    return c;
}

// {caption, value} pairs as "caption=value".
Texts pairs(const rt::Array& a) {
    // Array::get counts from 1, so get(1) is the caption and get(2) the value; the vector returned
    // counts from 0.
    Texts out;
    for (const Value& p : a)
        out.push_back(rt::string_or_empty(p.array_value().get(1)) + "=" + rt::string_or_empty(p.array_value().get(2)));
    return out;
}
// The block names only.
Texts names(const rt::Array& a) {
    Texts out;
    for (const Value& p : a) out.push_back(rt::string_or_empty(p.array_value().get(2)));
    return out;
}

// Fixture for the lists that depend on the edition. The edition is read when a list is asked for,
// so a test can switch it and go on with the same open table.
class DocumentTypes : public StoreFixture {
protected:
    void edition(const char* code) { set_sys("PACKAGE"_sym, Value(code)); }
    rt::Array blocks(const char* code) { return formats::format_blocks(code); }
};

TEST_F(DocumentTypes, EachEditionOffersItsOwnEighteenTypes) {
    auto table = format_table();
    edition("KN");
    Texts first = pairs(rt::send(*table, "GETFMTSR"_sym).array_value());
    // ASSERT rather than EXPECT: indexing a shorter vector below would be undefined behaviour.
    ASSERT_EQ(first.size(), 18u);
    EXPECT_EQ(first[0], "Sales Invoice=SI");
    EXPECT_EQ(first[1], "Packing Slip=PK");
    EXPECT_EQ(first[6], "Cr/Dr Note=SR");
    EXPECT_EQ(first[17], "Hold=HD");
    edition("QX");
    // The mixed-case name has to reach the same method as the capitals above.
    Texts second = pairs(rt::send(*table, "GetFmtSr"_sym).array_value());
    ASSERT_EQ(second.size(), 18u);
    EXPECT_EQ(second[0], "Counter Sales=CS");
    // The same code has another caption in each edition: PK is Packing Slip under KN and Purchase
    // Challan here.
    EXPECT_EQ(second[2], "Purchase Challan=PK");
    EXPECT_EQ(second[5], "Sales Return=SR");
    EXPECT_EQ(second[16], "VAT Summary=VS");
    EXPECT_EQ(second[17], "Sales Order=SO");
    // A fresh array each time: a caller may change what it was given.
    rt::Array a = formats::format_types();
    // Were one array shared between the calls, emptying it here would make the next call answer 0
    // types instead of 18.
    a.clear();
    EXPECT_EQ(formats::format_types().size(), 18u);
    table->CLOSE();
}

TEST_F(DocumentTypes, BlockListsOfBothEditions) {
    // The count includes FirstLine, which opens each list that is not empty. With a count of 2 the
    // second block is also the last, which is why those cases name the same block twice.
    struct Case {
        const char* edition;
        const char* code;
        size_t count;
        const char* second;  // the second block's name ("" when there is none)
        const char* last;
    };
    // Several codes lead to one list: SI under KN and WS under QX both give 31 blocks from Topline
    // to GridLine. Blanks matter in part: "SI " finds the list of SI, and " RC" finds one under KN
    // but none under QX, where "RC" has 4. "S" alone finds nothing, so a code is not matched by
    // its beginning. Names are compared with their case, so HeadLines and Headlines are different
    // results.
    const Case cases[] = {
        {"KN", "SI", 31, "Topline", "GridLine"},
        {"QX", "WS", 31, "Topline", "GridLine"},
        {"KN", "SR", 13, "lines", "FooterLines"},
        {"QX", "WL", 13, "lines", "FooterLines"},
        {"KN", "PK", 6, "Lines", "PkRtnDetail"},
        {"QX", "PK", 4, "HeadLines", "FootLines"},
        {"QX", "WK", 6, "Lines", "PkRtnDetail"},
        {"KN", "PI", 9, "Piheader", "PiFooter"},
        {"KN", "OG", 9, "ffHeader", "FooterLine"},
        {"KN", "HD", 4, "PageHeader", "DetailLine"},
        {"KN", "RL", 4, "Lines", "ItemLines"},
        {"KN", "RC", 2, "Lines", "Lines"},
        {"KN", " RC", 2, "Lines", "Lines"},
        {"QX", " RC", 0, "", ""},
        {"QX", "RC", 4, "HeadLines", "FootLines"},
        {"KN", "CH", 2, "Lines", "Lines"},
        {"QX", "CH", 2, "Lines", "Lines"},
        {"KN", "VS", 2, "HeadLines", "HeadLines"},
        {"QX", "VS", 2, "Headlines", "Headlines"},
        {"QX", "SI", 8, "HeadLines", "FootLines"},
        {"QX", "PF", 8, "HeadLines", "FootLines"},
        {"QX", "NA", 6, "HeadLines", "FootLines"},
        {"QX", "PR", 10, "Headlines", "RPFooterLines"},
        {"QX", "PI", 7, "Headlines", "Footlines"},
        {"QX", "SO", 0, "", ""},
        {"KN", "WS", 0, "", ""},
        {"KN", "S", 0, "", ""},
        {"KN", "SI ", 31, "Topline", "GridLine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " '" + c.code + "'");
        edition(c.edition);
        Texts got = names(blocks(c.code));
        // A wrong count ends the test here, before got[1] and got.back() read elements that may
        // not exist.
        ASSERT_EQ(got.size(), c.count);
        // Codes without a list are done once the count is checked: there is no first or last block
        // to look at.
        if (c.count == 0) continue;
        EXPECT_EQ(got[0], "FirstLine");
        EXPECT_EQ(got[1], c.second);
        EXPECT_EQ(got.back(), c.last);
    }
    // The loop ends on a KN case, so the edition has to be set again.
    edition("QX");
    // NAC: the invoice's list without the return blocks.
    EXPECT_EQ(names(blocks("NA")),
              (Texts{"FirstLine", "HeadLines", "ItemLines", "NacHLines", "NacDLines", "FootLines"}));
    EXPECT_EQ(pairs(blocks("CH")), (Texts{"First Line=FirstLine", "Lines=Lines"}));
    edition("KN");
    // The index counts from 0: this is the fourteenth of the 31 blocks, and the one below the
    // ninth of 13.
    EXPECT_EQ(pairs(blocks("SI"))[13], "Discount detail Item Line=discdtlItemline");
    EXPECT_EQ(pairs(blocks("SR"))[8], "Cr/Dr Header Lines=CrHLine");
}

TEST_F(DocumentTypes, WithoutACodeTheCurrentRowsTypeIsUsed) {
    add_rows({master("PK", 1, "Packing Slip")});
    auto table = format_table();
    // The type is taken from the row the table stands on, so it has to be on the PK row before the
    // first send.
    table->go_top();
    edition("KN");
    EXPECT_EQ(names(rt::send(*table, "GETFMTBLOCKS"_sym).array_value()),
              (Texts{"FirstLine", "Lines", "PKFooter", "PkDetail", "PkRtnHeader", "PkRtnDetail"}));
    edition("QX");
    // A code of blanks counts as no code: the row's PK is used again, now with the 4 blocks of QX
    // instead of the 6 of KN.
    EXPECT_EQ(names(rt::send(*table, "GETFMTBLOCKS"_sym, {Value("  ")}).array_value()),
              (Texts{"FirstLine", "HeadLines", "ItemLines", "FootLines"}));
    // A code that is given wins over the row: VS has 2 blocks, where the row's PK would give 4.
    EXPECT_EQ(rt::send(*table, "GETFMTBLOCKS"_sym, {Value("VS")}).array_value().size(), 2u);
    table->CLOSE();
}

// ---- Created anew and upgraded

class FormatTableChanges : public tablestest::TablesFixture {
protected:
    // The class has to exist before the window is created by name, and the window has to be in
    // GOMAINWINDOW before a test calls check, since the transfer message is sent there.
    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        TRANSFERMAINWINDOW::static_class();
        GOMAINWINDOW = Value(rt::create("TRANSFERMAINWINDOW"_sym));
        transfers().clear();
    }
    // An error collected during a test fails it even when its expectations held.
    void TearDown() override {
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    // The format table of the layout from before format ids, with rows
    // of several types, the invoices in two runs.
    void old_format_table() {
        // The types come as SI, PK, SI, CH, SI, PK. Mixing them shows whether each type has a
        // count of its own, which rows sorted by type would not.
        old_table("FORMAT.DBF",
                  {"FMTSR C 2 0", "FMTBLOCK C 40 0", "FMTLINENO N 3 0", "FMTLINEINO N 3 0", "FMTLINE C 255 0",
                   "FMTACTIVE L 1 0"},
                  {{{"FMTSR", Value("SI")}, {"FMTBLOCK", Value("Invoice Plain")}, {"FMTLINE", Value("INV.PRN")}},
                   {{"FMTSR", Value("PK")}, {"FMTBLOCK", Value("Packing Slip")}, {"FMTLINE", Value("PACK.PRN")}},
                   {{"FMTSR", Value("SI")}, {"FMTBLOCK", Value("Invoice Pre-Printed")}, {"FMTLINE", Value("INVP.PRN")}},
                   {{"FMTSR", Value("CH")}, {"FMTBLOCK", Value("Cheque")}, {"FMTLINE", Value("CHQ.PRN")}},
                   {{"FMTSR", Value("SI")}, {"FMTBLOCK", Value("Cash Memo")}, {"FMTLINE", Value("CASH.PRN")}},
                   {{"FMTSR", Value("PK")}, {"FMTBLOCK", Value("Packing Slip 2")}, {"FMTLINE", Value("PACK2.PRN")}}});
    }
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const std::string& v : column("FORMAT", "FMTID")) out.push_back(v);
        return out;
    }
};

TEST_F(FormatTableChanges, ANewTableStartsTheTransferOfItsEdition) {
    check("FORMAT");
    EXPECT_EQ(transfers(), (Texts{"TRANSFERFORMATDESC"}));
    // With the table and its index file both gone, the next check creates the table anew instead
    // of finding it in order.
    std::remove(dir.file("FORMAT.DBF").c_str());
    std::remove(dir.file("FORMATS.CDX").c_str());
    set_sys("PACKAGE"_sym, Value("QX"));
    check("FORMAT");
    // The log was not cleared in between, so the first edition's message is still at its head and
    // just one was added.
    EXPECT_EQ(transfers(), (Texts{"TRANSFERFORMATDESC", "CTRANSFERFORMATDESC"}));
}

TEST_F(FormatTableChanges, AnUpgradeFromBeforeFormatIdsNumbersTheRowsOfEachType) {
    old_format_table();
    check("FORMAT");
    // Counted per type, in the order of the file within a type.
    EXPECT_EQ(ids(), (Texts{"1", "1", "2", "1", "3", "2"}));
    EXPECT_EQ(column("FORMAT", "FMTBLOCK"),
              (Texts{"Invoice Plain", "Packing Slip", "Invoice Pre-Printed", "Cheque", "Cash Memo", "Packing Slip 2"}));
    EXPECT_EQ(transfers(), (Texts{"TRANSFERFORMATDESC"}));
}

TEST_F(FormatTableChanges, ARowWhoseLockIsRefusedKeepsItsNumberAndTheCountGoesOn) {
    old_format_table();
    auto t = open("FORMAT", Value(false));
    // The upgrade itself: the rows copied into the new layout, then the hook.
    check("FORMAT");
    // Drops the message of the upgrade above, so that the log shows what the direct POSTCHANGE
    // below sends.
    transfers().clear();
    {
        auto f = open("FORMAT", Value(true), Value(0));
        // Back to 0, a number the count never gives: a row that still has 0 afterwards was not
        // written.
        for (f->go_top(); !f->eof(); f->skip(1)) tablestest::edit(*f, {{"FMTID", Value(0)}});
        f->CLOSE();
    }
    {
        // Holds record 3 until the end of this scope, so the lock is refused during POSTCHANGE and
        // is gone again when the ids are read.
        RowHolder other(dir.file("FORMAT.DBF"), 3);
        ASSERT_TRUE(other.ready());
        // The structure before the change, one {name, type, length, decimals} entry per field.
        // Without FMTID in it the rows count as not yet numbered.
        rt::Array old_structure{Value(rt::Array{Value("FMTSR"), Value("C"), Value(2), Value(0)})};
        // The answer is true even though one row could not be written.
        EXPECT_TRUE(rt::is_true(rt::send(*t, "POSTCHANGE"_sym, {Value(old_structure), Value()})));
        EXPECT_TRUE(ui.showed("yesno", "Keep Trying to lock record ?"));
    }
    // The second invoice (record 3) kept 0; the third still got 3.
    EXPECT_EQ(ids(), (Texts{"1", "1", "0", "1", "3", "2"}));
    EXPECT_EQ(transfers(), (Texts{"TRANSFERFORMATDESC"}));
    ui.shown.clear();
}

TEST_F(FormatTableChanges, ASecondEditionTableOrOneWithIdsIsLeftAsItIs) {
    old_format_table();
    check("FORMAT");
    auto f = open("FORMAT", Value(true), Value(0));
    // With three rows at most of one type, numbering could give no id above 3, so a 9 that remains
    // proves the row was left alone.
    for (f->go_top(); !f->eof(); f->skip(1)) tablestest::edit(*f, {{"FMTID", Value(9)}});
    f->CLOSE();
    transfers().clear();
    auto t = open("FORMAT", Value(false));
    // The field is recognised in small letters and with blanks around its name.
    rt::Array with_ids{Value(rt::Array{Value(" fmtid "), Value("N"), Value(3), Value(0)})};
    EXPECT_TRUE(rt::is_true(rt::send(*t, "POSTCHANGE"_sym, {Value(with_ids), Value()})));
    set_sys("PACKAGE"_sym, Value("QX"));
    rt::Array without{Value(rt::Array{Value("FMTSR"), Value("C"), Value(2), Value(0)})};
    // Under QX even a structure without ids starts neither the numbering nor a transfer.
    EXPECT_TRUE(rt::is_true(rt::send(*t, "POSTCHANGE"_sym, {Value(without), Value()})));
    EXPECT_EQ(ids(), (Texts{"9", "9", "9", "9", "9", "9"}));
    EXPECT_TRUE(transfers().empty());
}

}  // namespace doctypes_test
