// The default data of a new first-edition company in a real company folder
// with the table classes of both areas: the default accounts, the tax
// types, the purchase types, and a second run that adds nothing.
#include "admin/company_setup/newcompany.h"

#include <gtest/gtest.h>

#include <memory>

#include "admin/register.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/register.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/register.h"
#include "trade/windows/register.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// Fixture that builds a fresh company folder for each test, opens the runtime with the class
// libraries the seeds use and records message boxes instead of showing them. The tests call the
// seed functions directly and then read the tables back through column().
class NewCompany : public ::testing::Test {
protected:
    // C++ destroys members in reverse order, so this scope ends after the folder object whose path
    // SetUp puts into default_dir.
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<testkit::BoxLog> boxes;

    void SetUp() override {
        rt::register_library();
        ui::register_classes();
        core::register_classes();
        tables::register_classes();
        trade_windows::register_classes();
        admin::register_classes();
        company_setup::register_new_company();
        boxes = std::make_unique<testkit::BoxLog>();
        // Must come before the tables are created below: they are named without a path, so this
        // setting is what ties them to the temporary folder.
        rt::settings().default_dir = company.win();
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        // The first test looks for this code among the accounts, which shows that the seed takes
        // the code from the setting.
        rt::assign(GOSYSCONST, "ROUND_AC"_sym, Value("ROUNDAC"));
        rt::assign(GOSYSCONST, "INTRAC"_sym, Value(""));
        // The tables the company-open checks create before the seed runs.
        for (const char* t : {"ACCOUNT", "BKTYPE", "BKDETAIL", "FORMAT", "PURMAS", "TAXTYPE", "CATMST", "LOCKDTL",
                              "IMCSVHDR", "IMCSVDTL", "VNTYPE", "SERIES", "NOTE"}) {
            Value s(
                rt::create(rt::Symbol(t), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
            // Closed at once, because the seeds and column() open the tables again by themselves.
            rt::send(s, "CLOSE"_sym);
        }
    }
    void TearDown() override {
        // The three constants are globals that outlive the fixture, so they are emptied here and
        // the next test starts with objects of its own.
        for (Value* g : {&GOGLOBALCONST, &GOSYSCONST, &GOKNCONST}) *g = Value();
        boxes.reset();
    }
    // Opens the table anew, walks it from the top and returns one field of every row walked. Only
    // trailing blanks are cut, so a right-aligned number keeps its leading ones: 3 in a
    // three-place field comes back as "  3". Two calls on an unchanged table give the same row
    // order, and the tests rely on that when they compare columns by index.
    std::vector<std::string> column(const char* table, const char* field) {
        std::vector<std::string> out;
        Value t(rt::create(rt::Symbol(table)));
        // The plain pointer stays valid because t holds the object until the function returns.
        auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
        for (s->go_top(); !s->eof(); s->skip(1)) out.push_back(rt::rtrim(s->get(rt::Symbol(field)).to_text()));
        s->CLOSE();
        return out;
    }
    static bool has(const std::vector<std::string>& v, const std::string& x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    }
};

// Posts one account by hand, runs the whole seed without the box, checks the tables, then runs it
// again with the box and compares row counts.
TEST_F(NewCompany, TheDefaultAccountsTaxTypesAndPurchaseTypesAreAddedOnce) {
    // An account already there keeps its name.
    company_setup::ACNAMEPOST(Value(), Value("DEPAC"), Value("MY DEPRECIATION"), Value(16), Value(""), Value(0),
                              Value(""));
    EXPECT_TRUE(company_setup::CREATEKNDATA(Value(false)));
    EXPECT_TRUE(boxes->boxes.empty());
    std::vector<std::string> codes = column("ACCOUNT", "ACISNO"), names = column("ACCOUNT", "ACNAME");
    EXPECT_TRUE(has(codes, "VPAYAC"));
    EXPECT_TRUE(has(codes, "ROUNDAC"));
    EXPECT_TRUE(has(names, "MY DEPRECIATION"));
    EXPECT_FALSE(has(names, "DEPRECIATION A/C"));
    EXPECT_FALSE(has(codes, ""));  // an empty setting code adds nothing
    EXPECT_TRUE(has(column("TAXTYPE", "TXSEQNO"), "SV1"));
    EXPECT_EQ(column("CATMST", "PDCATCD").size(), 12u);
    EXPECT_EQ(column("IMCSVHDR", "FNAME"), (std::vector<std::string>{"MRWL FORMAT"}));
    // In name order.
    EXPECT_EQ(column("PURMAS", "PMNAME"), (std::vector<std::string>{"EXCISE", "GENERAL"}));
    EXPECT_EQ(column("PURMAS", "PMEXFLAG"), (std::vector<std::string>{"I", "N"}));
    // The registers of the one principal, with their columns, and the format names.
    std::vector<std::string> books = column("BKTYPE", "BKISNO");
    // Sorted so that the comparison does not depend on the order in which the registers were
    // stored.
    std::sort(books.begin(), books.end());
    EXPECT_EQ(books, (std::vector<std::string>{"1C", "1M", "1P", "1S", "RR"}));
    EXPECT_TRUE(has(column("BKTYPE", "BKNAME"), "Sales Register"));
    std::vector<std::string> book_of_column = column("BKDETAIL", "BDBKISNO");
    // BKDETAIL holds one row per register column, so counting a register's code gives its number
    // of columns.
    EXPECT_EQ(std::count(book_of_column.begin(), book_of_column.end(), "RR"), 4);
    EXPECT_EQ(std::count(book_of_column.begin(), book_of_column.end(), "1P"), 3);
    std::vector<std::string> formats = column("FORMAT", "FMTBLOCK");
    EXPECT_TRUE(has(formats, "PRINTED HOLD RELEASE"));
    // Numbered 1, 2, 3 ... in the order they were added (as stored: three
    // places).
    std::vector<std::string> ids = column("FORMAT", "FMTID"), numbered;
    for (size_t i = 1; i <= ids.size(); ++i) {
        // Builds the padded text to compare with: 1 becomes "  1" and 10 becomes " 10". The
        // subtraction needs numbers of at most three digits, so the list must stay below 1000
        // rows.
        const std::string n = std::to_string(i);
        numbered.push_back(std::string(3 - n.size(), ' ') + n);
    }
    EXPECT_EQ(ids, numbered);
    // Again, with the box: nothing more is added.
    const size_t accounts = codes.size(), types = column("TAXTYPE", "TXSEQNO").size();
    // These sizes come from the lists read before the second run; reading them after it would
    // compare the table with itself.
    const size_t columns = book_of_column.size(), format_rows = formats.size();
    // An empty Value leaves show at its default of TRUE, so this run ends with the message box.
    EXPECT_TRUE(company_setup::CREATEKNDATA(Value()));
    EXPECT_EQ(column("ACCOUNT", "ACISNO").size(), accounts);
    EXPECT_EQ(column("TAXTYPE", "TXSEQNO").size(), types);
    EXPECT_EQ(column("PURMAS", "PMNAME").size(), 2u);
    EXPECT_EQ(column("BKDETAIL", "BDBKISNO").size(), columns);
    EXPECT_EQ(column("FORMAT", "FMTBLOCK").size(), format_rows);
    // ASSERT rather than EXPECT, because boxes[0] must not be read from an empty list.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].caption, "Master Data Information");
    EXPECT_EQ(boxes->boxes[0].text, "Completed");
}

// Three posts to one code. The second repeats the name with group 0 and blank station and print
// name, and the stored group, station and print name survive. The third changes the name, and the
// print name follows it.
TEST_F(NewCompany, PostingAnAccountRewritesNameAndKeepsThePrintNameOfAnUnchangedName) {
    company_setup::ACNAMEPOST(Value(), Value("CASH"), Value("CASH A/C"), Value(3), Value("PUNE"), Value(0),
                              Value("CASH PRN"));
    company_setup::ACNAMEPOST(Value(), Value("CASH"), Value("CASH A/C"), Value(0), Value(""), Value(0), Value(""));
    EXPECT_EQ(column("ACCOUNT", "ACPNAME"), (std::vector<std::string>{"CASH PRN"}));
    // Group 3 from the first post, still there after the second one passed 0.
    EXPECT_EQ(column("ACCOUNT", "ACSCISNO"), (std::vector<std::string>{"  3"}));
    EXPECT_EQ(column("ACCOUNT", "ACSTATION"), (std::vector<std::string>{"PUNE"}));
    company_setup::ACNAMEPOST(Value(), Value("CASH"), Value("CASH IN HAND"), Value(0), Value(""), Value(0), Value(""));
    EXPECT_EQ(column("ACCOUNT", "ACPNAME"), (std::vector<std::string>{"CASH IN HAND"}));
}

}  // namespace

namespace {

TEST_F(NewCompany, CategoriesTheLockRowAndTheImportFormatAreSeededOnce) {
    // Gives the lock row a recognisable value, which is expected in ILBHNO below.
    rt::assign(GOSYSCONST, "WILDBHNO"_sym, Value("WILD"));
    // The second pass must find everything in place; the exact counts below would double if it
    // added rows again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(company_setup::CREATEPDCATAGORY());
        EXPECT_TRUE(company_setup::CREATEMRWLFORMAT());
    }
    std::vector<std::string> codes = column("CATMST", "PDCATCD");
    EXPECT_EQ(codes.size(), 12u);
    EXPECT_TRUE(has(codes, "BDD"));
    // Only the narcotics refuse counter sale and carry a colour.
    std::vector<std::string> sale = column("CATMST", "ALLOWCSALE"), colour = column("CATMST", "PDCATCOLOR");
    // The three columns are matched by index, which holds because they are read from the same
    // table in the same order. Logical fields come back as the texts .T. and .F.
    for (size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(sale[i], codes[i] == "N" ? ".F." : ".T.") << codes[i];
        EXPECT_EQ(colour[i], codes[i] == "N" ? "255000000" : "") << codes[i];
    }
    EXPECT_EQ(column("LOCKDTL", "ILBHNO"), (std::vector<std::string>{"WILD"}));
    EXPECT_EQ(column("IMCSVHDR", "FNAME"), (std::vector<std::string>{"MRWL FORMAT"}));
    std::vector<std::string> fields = column("IMCSVDTL", "MRWLFLD"), captions = column("IMCSVDTL", "MAPFLD");
    // Stops the test on a wrong count, since the lines below index up to 42.
    ASSERT_EQ(fields.size(), 67u);
    EXPECT_EQ(fields[16], "Type of Record T");
    // Column letters start again at index 16: A to Z take offsets 0 to 25, so offset 26, index 42,
    // is AA.
    EXPECT_EQ(captions[16 + 26], "Column (AA)");
    EXPECT_EQ(captions[0], "Column (A )");
    EXPECT_EQ(column("IMCSVDTL", "FORMATID")[16 + 9], "E");
}

}  // namespace

namespace {

TEST_F(NewCompany, VoucherTypesAreMadeForEverySeriesAndNamedAsTheWorkedExampleShows) {
    {
        // The inner block closes the SERIES table and releases its object before UPDATEVNTYPE
        // needs the rows.
        Value s(rt::create("SERIES"_sym));
        auto* t = dynamic_cast<DBFSERVER*>(s.object_value());
        for (const char* sr : {"A", "C", "I", "O", "P", "S"}) {
            ASSERT_TRUE(t->APPEND(Value()));
            t->put("SRSERIES"_sym, Value(sr));
            t->put("SRLOCCODE"_sym, Value("01"));
            t->COMMITANDUNLOCK();
        }
        t->CLOSE();
    }
    rt::assign(GOSYSCONST, "TOINVNAME"_sym, Value("Transfer"));
    rt::assign(GOSYSCONST, "PKINVNAME"_sym, Value(std::string(15, ' ')));
    rt::assign(GOSYSCONST, "MULTISERIES"_sym, Value(false));
    company_setup::UPDATEVNTYPE();
    company_setup::UPDATEVNTYPE();  // again: nothing is added
    std::vector<std::string> series = column("VNTYPE", "VTSERIES"), names = column("VNTYPE", "VTNAME");
    std::vector<std::pair<std::string, std::string>> got;
    // Code and name are paired by row index before sorting, so each name stays with its code.
    for (size_t i = 0; i < series.size(); ++i) got.push_back({series[i], names[i]});
    std::sort(got.begin(), got.end());
    // Nine rows from six series: C, I, O, P and S give one each, A gives three, and the receipt
    // type needs no series. The sort goes by byte value, so 1mA follows 1SS and Rc comes last. The
    // name of 1oA ends at 20 characters, before its closing bracket.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"1CC", "WHOLESALE INVOICE(C)"},
                                                                     {"1II", "Transfer In (I)"},
                                                                     {"1OO", "Transfer"},
                                                                     {"1PP", "PURCHASE INVOICE (P)"},
                                                                     {"1SS", "DISTRIBUTION INV.(S)"},
                                                                     {"1mA", "Replacement Note (A)"},
                                                                     {"1oA", "CREDIT/DEBIT NOTES(A"},
                                                                     {"1tA", "Purchase Return (A)"},
                                                                     {"Rc", "RECEIPT"}}));
    EXPECT_TRUE(has(column("VNTYPE", "VTBLOCK"), "{||piheader(VAL(GRLEDGER->GLVHNO),4,40,22,78,{.t.,},{.f.,.t.})}"));
    EXPECT_TRUE(has(column("VNTYPE", "VTTALLYID"), "RCPT"));
}

}  // namespace
