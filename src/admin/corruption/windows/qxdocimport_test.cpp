// The second edition's proforma and sales-return imports: the lists open
// the exported document list over themselves; the proforma list gathers
// the products of the documents the user ticked (one row per product and
// sending party, the own product of a saved link or none) and hands them to
// the product-link list, or opens nothing when there are none; the stock
// line record takes its values converted; the main window's commands.
#include "admin/corruption/windows/qxdocimport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/corruption/windows/register.h"
#include "admin/register.h"
#include "exchange/windows/invoiceselection.h"
#include "exchange/windows/register.h"
#include "platform/dbf/table.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/picklists/productlist.h"
#include "ui/picklists/register.h"

namespace {

using namespace tablestest;
using corruption_windows::PERFORMAHDRBROWSER;
using exchange_windows::INVOICESELECTIONWINDOW;

class IMPORTMAIN : public rt::Object {
    RT_CLASS(IMPORTMAIN)
public:
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};
const rt::Class& IMPORTMAIN::static_class() {
    static const rt::Class& c = [] () -> const rt::Class& {
        const rt::Class& k = rt::ClassDef<IMPORTMAIN>("IMPORTMAIN")
                                 .creatable()
                                 .method("GETURFILETABLE", &IMPORTMAIN::GETURFILETABLE)
                                 .build();
        corruption_windows::add_document_import_commands(k);
        return k;
    }();
    return c;
}

// Windows of a class that are open now.
template <class W>
std::vector<W*> open_windows() {
    std::vector<W*> out;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* x = dynamic_cast<W*>(w); x && x->alive()) out.push_back(x);
    return out;
}

class DocumentImports : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        corruption_windows::register_classes();
        exchange_windows::register_classes();
        ui::register_picklist_classes();
        IMPORTMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("IMPORTMAIN"_sym));
        auto links = open("PDLINK", Value(2));
        add(*links, {{"PDLSUPCODE", Value("PT0042")}, {"PDLSPDCODE", Value("P1")}, {"PDLMPDCODE", Value("OWN1")}});
        links->CLOSE();
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("OWN1")}, {"PDNAME", Value("PARACIP 500")}, {"PDPACKING", Value("10'S")}});
        products->CLOSE();
        std::filesystem::create_directories(dir.file("SENDER"));
        // Three proformas: P1 twice, P2 once, a line without a code.
        const std::string path = dir.file("SENDER/DOCEXPO.DBF");
        dbf::Table::create(path, {C("DOCSR", 1), C("DOCSEQNO", 10), N("DOCISEQNO", 5), C("TRNTYPE", 20),
                                  C("COLUMNID", 20), C("VALUE", 50), C("FIELDID", 10)});
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        auto row = [&](const char* no, int item, const char* col, const char* value) {
            t->blank_record(buf.data());
            const Value cells[] = {Value("A"), Value(no), Value(item), Value("Detail"), Value(col), Value(value)};
            for (size_t i = 0; i < 6; ++i) t->put(buf.data(), i, cells[i]);
            t->append_record(buf.data());
        };
        for (const char* no : {"1", "2", "3"}) row(no, 0, "Net Amount", "10");
        row("1", 1, "Product Code", "P1");
        row("1", 2, "Product Code", "");
        row("2", 1, "Product Code", "P1");
        row("2", 2, "Product Code", "P2");
        row("2", 2, "Product Name", "SARIDON");
        row("3", 1, "Product Code", "P9");
        t->commit();
        t->close();
    }
    // The windows a test left open go with it.
    void TearDown() override {
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive()) rt::send(*w, gui::msg::DESTROY());
    }
    rt::Ref<PERFORMAHDRBROWSER> proforma_list() {
        auto l = rt::ref_cast<PERFORMAHDRBROWSER>(rt::create("PERFORMAHDRBROWSER"_sym, {GOMAINWINDOW}));
        EXPECT_TRUE(l);
        rt::send(*l, "SHOW"_sym);
        return l;
    }
    // The import window the list opened, its documents shown.
    INVOICESELECTIONWINDOW* shown_documents() {
        auto open = open_windows<INVOICESELECTIONWINDOW>();
        if (open.size() != 1) return nullptr;
        INVOICESELECTIONWINDOW* w = open[0];
        rt::assign(ui::control(*w, "ODCPATH"_sym), gui::msg::TEXTVALUE(), Value(dir.win() + "SENDER\\DOCEXPO.DBF"));
        rt::assign(ui::control(*w, "ODCINVSR"_sym), gui::msg::TEXTVALUE(), Value("B"));
        rt::assign(ui::control(*w, "ODCINVDATE"_sym), gui::msg::VALUE(), date(2026, 1, 12));
        rt::assign(ui::control(*w, "ODCSUPCODE"_sym), gui::msg::TEXTVALUE(), Value("PT0042"));
        EXPECT_TRUE(rt::is_true(rt::send(*w, "PBSHOWDETAILS"_sym)));
        return w;
    }
    static void tick(INVOICESELECTIONWINDOW& w, std::vector<int> rows) {
        for (int r : rows) {
            rt::send(w.ODATASERVER, "GOTO"_sym, {Value(r)});
            rt::send(w, "PBSELECT"_sym);
        }
    }
    static std::vector<std::string> rows_of(const rt::Array& rows) {
        std::vector<std::string> out;
        for (const Value& r : rows) {
            const rt::Array& a = r.array_value();
            out.push_back(shown(a.get(1)) + "|" + shown(a.get(4)) + "|" + shown(a.get(5)) + "|" + shown(a.get(7)));
        }
        return out;
    }
};

TEST_F(DocumentImports, TheTickedProformasProductsGoToTheProductLinkList) {
    rt::send(GOMAINWINDOW, "IMPORTPERFORMAINVOICE"_sym);
    auto lists = open_windows<PERFORMAHDRBROWSER>();
    ASSERT_EQ(lists.size(), 1u);
    PERFORMAHDRBROWSER* list = lists[0];
    EXPECT_FALSE(list->TBDIRECTADDFLAG);
    EXPECT_FALSE(list->enabled());  // while the import window works for it
    INVOICESELECTIONWINDOW* w = shown_documents();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CIMPORTFLAG, "O");
    EXPECT_EQ(w->OINVHDRBROWSER.object_value(), list);
    tick(*w, {1, 2});
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));

    // P1 of both documents once, P2 with no link, the empty code passed
    // over, document 3 not ticked.
    EXPECT_EQ(rows_of(list->MPDARRAY),
              (std::vector<std::string>{"P1|OWN1|PARACIP 500|PT0042", "P2|||PT0042"}));
    ui::PRODUCTLISTBROWSER* products = nullptr;
    for (ui::PRODUCTLISTBROWSER* p : open_windows<ui::PRODUCTLISTBROWSER>())
        if (p->OINVHDRBROWSER.object_value() == list) products = p;
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(products->MPDARRAY.size(), 2u);
    EXPECT_FALSE(list->enabled());  // until the product-link list is left
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DocumentImports, NothingTickedOpensNothingAndGivesTheListBack) {
    const size_t product_lists = open_windows<ui::PRODUCTLISTBROWSER>().size();
    auto list = proforma_list();
    rt::send(*list, "IMPORTPERFORMAINVOICE"_sym);
    INVOICESELECTIONWINDOW* w = shown_documents();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    EXPECT_EQ(list->MPDARRAY.size(), 0u);
    EXPECT_EQ(open_windows<ui::PRODUCTLISTBROWSER>().size(), product_lists);
    EXPECT_TRUE(list->enabled());
}

TEST_F(DocumentImports, AnImportWithoutAnEntryFormSaysNothingWasImported) {
    auto list = proforma_list();
    list->IMPORTFLAG = true;
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBADD"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("no proforma invoice was imported"), std::string::npos);
}

TEST_F(DocumentImports, TheSalesReturnListOpensTheWindowForReturns) {
    rt::send(GOMAINWINDOW, "IMPORTSALESRETURN"_sym);
    auto open = open_windows<INVOICESELECTIONWINDOW>();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->CIMPORTFLAG, "R");
    auto lists = open_windows<corruption_windows::SALESRETURNBROWSER>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_FALSE(lists[0]->enabled());
    INVOICESELECTIONWINDOW* w = shown_documents();
    ASSERT_NE(w, nullptr);
    tick(*w, {1});
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    EXPECT_TRUE(lists[0]->enabled());
    EXPECT_EQ(lists[0]->AHEADDATA.size(), 3u);
    ASSERT_EQ(ui.shown.size(), 1u);  // the list has no import of its own: said, not passed over
    EXPECT_EQ(ui.shown[0].text, "No document was imported: this list does not take exported documents yet.");
}

TEST_F(DocumentImports, AStockLineRecordTakesItsValuesInTheirFieldsTypes) {
    Value r(rt::create("STOCKDTARRAY"_sym,
                       {Value("S"), Value("A"), Value("12"), Value("05/01/2026"), Value(10), Value("2.5"), Value(99.5),
                        Value(9.95), Value(1.5), Value("VAT5"), Value(90), Value(1.35), Value(4.5), Value(12),
                        Value(1)}));
    auto field = [&](const char* n) { return shown(rt::access(r, rt::Symbol(n))); };
    EXPECT_EQ(field("STSR"), "S");
    EXPECT_EQ(rt::access(r, "STSEQNO"_sym).number_value(), 12);
    EXPECT_EQ(field("STDATE"), "20260105");
    EXPECT_EQ(rt::access(r, "FRQTYASONDATE"_sym).number_value(), 2.5);
    EXPECT_EQ(field("TAXCD"), "VAT5");
    EXPECT_EQ(rt::access(r, "FRQTYPURCHASED"_sym).number_value(), 1);
    Value empty(rt::create("STOCKDTARRAY"_sym));
    EXPECT_EQ(rt::access(empty, "NETAMT"_sym).number_value(), 0);
}

}  // namespace
