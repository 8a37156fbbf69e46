// The register entries called from the day-book types' block texts of a new
// first-edition company, compiled as the day-book print compiles them: the
// six-argument block opens its report, the five-argument one tells the user
// how to rewrite it, and a report this program does not carry is named.
// The ledger document opener called from a voucher type's block text through
// the ledger's own opening: the document kind, sub-series, number and date
// of each series, with and without bill-by-bill posting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/company_setup/newcompany.h"
#include "formats/functions/reportfunctions.h"
#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/functions.h"
#include "reports/tbwinreport.h"
#include "tables/testkit.h"

using rt::Value;

namespace registerentries_test {

using namespace tablestest;

// A register report of the second edition's wholesale sales: what it was
// created with and the values EXPOSE brought.
struct Opened {
    std::vector<Value> created, exposed;
};
inline std::vector<Opened>& opened() {
    static std::vector<Opened> log;
    return log;
}

class QXWSALEREGISTER : public TBWINREPORT {
    RT_CLASS(QXWSALEREGISTER)
public:
    Value INIT(rt::Args a) {
        opened().push_back({std::vector<Value>(a.begin(), a.end()), {}});
        return TBWINREPORT::INIT(a);
    }
    Value EXPOSE(rt::Args a) {
        opened().back().exposed.assign(a.begin(), a.end());
        return Value(true);
    }
};

}  // namespace registerentries_test

const rt::Class& registerentries_test::QXWSALEREGISTER::static_class() {
    using T = registerentries_test::QXWSALEREGISTER;
    static const rt::Class& c = rt::ClassDef<T>("QXWSALEREGISTER", TBWINREPORT::static_class())
                                    .creatable()
                                    .method("INIT", &T::INIT)
                                    .method("EXPOSE", &T::EXPOSE)
                                    .build();
    return c;
}

namespace registerentries_test {

class RegisterEntries : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        opened().clear();
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.kind + ":" + s.text);
        return out;
    }
    // The day-book print's call of a book's block: name, code, series, page
    // skip, nothing, and the owner window when the block takes one.
    static Value run_book_block(const std::string& text, DBFSERVER& book, const Value& owner) {
        return rt::compile(text)->eval({book.get("BKNAME"_sym), book.get("BKISNO"_sym), book.get("BKVTSERIES"_sym),
                                        book.get("BKPAGESKIP"_sym), Value(), owner});
    }
};

TEST_F(RegisterEntries, TheSalesAndPurchaseBooksOfANewCompany) {
    check("BKTYPE");
    check("BKDETAIL");
    auto books = open("BKTYPE", Value(true), Value("BK_SR"));
    auto detail = open("BKDETAIL");
    company_setup::seed_day_books(Value(books), Value(detail));
    detail->CLOSE();
    struct Case {
        const char* code;
        const char* written;
        const char* report;
    } cases[] = {{"1C", "CmSaleReg", "CMSALEREGISTER"}, {"1P", "CmPurcReg", "CMPURCREGISTER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(books->seek(Value(c.code), false));
        const std::string name = text(*books, "BKNAME");
        // The older block without the owner.
        ui.shown.clear();
        EXPECT_TRUE(rt::is_true(run_book_block(text(*books, "BKBLOCK"), *books, Value())));
        EXPECT_EQ(boxes(), (Texts{"error:Please Modify " + name + " and specify {|a,b,c,d,e,f| " + c.written +
                                  "(a,b,c,d,e,f)} in code block"}));
        // The block with the owner: the register report is not part of this
        // program, which says so and opens nothing.
        ui.shown.clear();
        EXPECT_TRUE(rt::is_true(run_book_block(text(*books, "BKWBLOCK"), *books, GOMAINWINDOW)));
        EXPECT_EQ(boxes(),
                  (Texts{std::string("error:The register report ") + c.report + " is not available in this version"}));
    }
    books->CLOSE();
    EXPECT_TRUE(opened().empty());
}

TEST_F(RegisterEntries, ABlockWithTheOwnerOpensItsRegisterWithTheBooksValues) {
    registerentries_test::QXWSALEREGISTER::static_class();
    const Value owner = GOMAINWINDOW;
    const Value result =
        rt::compile("{|a,b,c,d,e,owner|qxWsaleREG(a,b,c,d,e,owner)}")
            ->eval({Value("Wholesale Register  "), Value("1W"), Value("1WW"), Value(true), Value(), owner});
    EXPECT_TRUE(rt::is_true(result));
    EXPECT_TRUE(ui.shown.empty());
    ASSERT_EQ(opened().size(), 1u);
    const Opened& o = opened()[0];
    ASSERT_EQ(o.created.size(), 3u);
    EXPECT_EQ(o.created[0].object_value(), owner.object_value());
    EXPECT_TRUE(o.created[1].is_logical() && !o.created[1].logical_value());
    EXPECT_TRUE(o.created[2].is_logical() && !o.created[2].logical_value());
    ASSERT_EQ(o.exposed.size(), 5u);
    EXPECT_EQ(shown_as_stored(o.exposed[0]), "Wholesale Register  ");
    EXPECT_EQ(shown(o.exposed[1]), "1W");
    EXPECT_EQ(shown(o.exposed[2]), "1WW");
    EXPECT_EQ(shown(o.exposed[3]), "T");
    EXPECT_TRUE(o.exposed[4].is_nil());
}

// Every entry's five-argument block names the entry as a block writes it.
TEST_F(RegisterEntries, EachEntryTellsHowToRewriteItsOlderBlock) {
    for (const char* written : {"CmSaleReg", "CmPurcReg", "CmVatSummary", "SiSaleReg", "QxSaleReg", "QxWSaleReg",
                                "QxPurcReg", "QxVatSummary"}) {
        SCOPED_TRACE(written);
        ui.shown.clear();
        const std::string block = std::string("{|a,b,c,d,e|") + written + "(a,b,c,d,e)}";
        EXPECT_TRUE(rt::is_true(rt::compile(block)->eval({Value("VAT Book"), Value("V1")})));
        EXPECT_EQ(boxes(), (Texts{std::string("error:Please Modify VAT Book and specify {|a,b,c,d,e,f| ") + written +
                                  "(a,b,c,d,e,f)} in code block"}));
    }
    EXPECT_TRUE(opened().empty());
}

// ---- The document behind a ledger entry

std::vector<std::vector<Value>>& browsed() {
    static std::vector<std::vector<Value>> log;
    return log;
}
Value record_browser(rt::Args a) {
    browsed().emplace_back(a.begin(), a.end());
    return Value(true);
}

const char* const kOpener = "{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}";

class LedgerDocument : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> ledger;
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        for (const char* t : {"VNTYPE", "GRLEDGER"}) check(t);
        auto types = open("VNTYPE");
        for (const char* series : {"rSA", "rSB", "rRB", "rPA", "rTA", "rMC", "rIA", "roA", "rC "})
            add(*types, {{"VTSERIES", Value(series)}, {"VTWBLOCK", Value(kOpener)}});
        types->CLOSE();
        ledger = open("GRLEDGER", Value(true), Value("GL_SR"));
        browsed().clear();
    }
    void TearDown() override {
        ledger->CLOSE();
        TablesFixture::TearDown();
    }
    // A sales line of the entry; the ledger stands on it. The ledger's own
    // opening runs the voucher type's block with the entry.
    void open_entry(const char* series, const char* number) {
        add(*ledger, {{"GLVTSERIES", Value(series)},
                      {"GLVHNO", Value(number)},
                      {"GLISNO", Value("01")},
                      {"GLDATE", date(2014, 11, 7)},
                      {"GLACISNO", Value("C000017")},
                      {"GLAMOUNT", Value(-1180.5)}});
        EXPECT_TRUE(rt::is_true(rt::send(*ledger, "OPENBROWSER"_sym, {Value()})));
    }
};

TEST_F(LedgerDocument, EachSeriesOpensItsDocumentList) {
    // Without the second edition's document lists the user is told so.
    set_sys("POSTBILLBYBILL"_sym, Value(true));
    open_entry("rSA", "000123");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "The second edition's document lists (OPENQXBROWSER) are not available in this version");
    ui.shown.clear();

    rt::register_function("OPENQXBROWSER", &record_browser, 0, 11);
    struct Case {
        const char* series;
        bool bill_by_bill;
        const char* kind;
        const char* sub_series;
        const char* number;
        bool dated;
    } cases[] = {
        {"rSA", true, "S", "A", "000123", false},  {"rSB", false, "S", "", "", true},
        {"rRB", true, "R", "B", "004518", false},  {"rRB", false, "R", "", "", true},
        {"rPA", false, "P", "A", "000123", false}, {"rTA", false, "T", "A", "000123", false},
        {"rMC", true, "M", "C", "000123", false},  {"rIA", false, "I", "A", "000123", false},
        {"roA", false, "o", "A", "000123", false}, {"rC ", true, "Rc", "", "000123", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + (c.bill_by_bill ? " bill by bill" : " day-wise"));
        set_sys("POSTBILLBYBILL"_sym, Value(c.bill_by_bill));
        browsed().clear();
        open_entry(c.series, std::string(c.number).empty() ? "000123" : c.number);
        ASSERT_EQ(browsed().size(), 1u);
        const std::vector<Value>& a = browsed()[0];
        ASSERT_EQ(a.size(), 11u);
        EXPECT_EQ(a[0].object_value(), GOMAINWINDOW.object_value());  // the ledger's owner
        EXPECT_EQ(shown_as_stored(a[1]), c.kind);
        EXPECT_EQ(shown_as_stored(a[2]), c.sub_series);
        EXPECT_EQ(shown_as_stored(a[3]), c.number);
        EXPECT_EQ(shown_as_stored(a[4]), "");
        if (c.dated)
            EXPECT_EQ(shown(a[5]), "20141107");
        else
            EXPECT_TRUE(a[5].is_nil());
        for (size_t i : {6u, 7u, 8u, 9u, 10u}) EXPECT_TRUE(a[i].is_nil()) << i;
    }
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace registerentries_test
