// The second edition's proforma and sales-return imports: the lists open
// the exported document list over themselves; the proforma list gathers
// the products of the documents the user ticked (one row per product and
// sending party, the own product of a saved link or none) and hands them to
// the product-link list, or opens nothing when there are none; the stock
// line record takes its values converted; the main window's commands.
#include "admin/corruption/windows/qxdocimport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "admin/corruption/testkit.h"
#include "admin/corruption/windows/register.h"
#include "admin/register.h"
#include "exchange/docimport/docwrite.h"
#include "exchange/windows/invoiceselection.h"
#include "exchange/windows/register.h"
#include "platform/dbf/table.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/grid/browser.h"
#include "ui/picklists/productlist.h"
#include "ui/picklists/register.h"

namespace {

using namespace tablestest;
using corruption_windows::PERFORMAHDRBROWSER;
using exchange_windows::INVOICESELECTIONWINDOW;

// Plays the main window for these tests. It is a plain object, not a window, and has just the one
// method below and the two import commands that static_class adds.
class IMPORTMAIN : public rt::Object {
    RT_CLASS(IMPORTMAIN)
public:
    // Makes a new URFILESERVER on each call and keeps no reference to it, so its life is up to the
    // caller.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};
const rt::Class& IMPORTMAIN::static_class() {
    // The class is built once, on the first call, and later calls return the same reference. The
    // import commands are added inside the initialiser, after build() has produced the class they
    // need and before any caller can create an object of it.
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
    // The result is a snapshot of plain pointers that own nothing, so a pointer must not be used
    // once its window is gone. The cast also accepts classes derived from W, and alive() leaves
    // out windows that are still listed but already destroyed.
    std::vector<W*> out;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* x = dynamic_cast<W*>(w); x && x->alive()) out.push_back(x);
    return out;
}

// One value of an exported document: its series, number, item (0 for the
// header) and the column it fills.
struct ExportRow {
    // Plain pointers that are not copied, so they must outlive the row. The callers pass string
    // literals.
    const char *series, *number;
    int item;
    const char *column, *value;
};

// Sets up one saved product link and a small export, and has helpers for the steps of an import in
// the order they must run: shown_documents fills the import window, tick chooses documents, PBOK
// hands them to the list, and map_and_leave finishes the product-link list, which makes the list
// write.
class DocumentImports : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        corruption_windows::register_classes();
        exchange_windows::register_classes();
        ui::register_picklist_classes();
        // Called for its side effect: the class comes into being on the first call, and the next
        // line creates an object of it by name.
        IMPORTMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("IMPORTMAIN"_sym));
        // The only saved link: product P1 of the party PT0042 is the own product OWN1. P2, P3 and
        // P9 have none, so they reach the product-link list with an empty own code.
        auto links = open("PDLINK", Value(2));
        add(*links, {{"PDLSUPCODE", Value("PT0042")}, {"PDLSPDCODE", Value("P1")}, {"PDLMPDCODE", Value("OWN1")}});
        links->CLOSE();
        auto products = open("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("OWN1")}, {"PDNAME", Value("PARACIP 500")}, {"PDPACKING", Value("10'S")}});
        products->CLOSE();
        // Three proformas: P1 twice, P2 once, a line without a code.
        std::vector<ExportRow> rows;
        // Item 0 marks a header value, so each of the three documents gets a header before the
        // lines are added.
        for (const char* no : {"1", "2", "3"}) rows.push_back({"A", no, 0, "Net Amount", "10"});
        rows.insert(rows.end(), {{"A", "1", 1, "Product Code", "P1"},
                                 {"A", "1", 2, "Product Code", ""},
                                 {"A", "2", 1, "Product Code", "P1"},
                                 {"A", "2", 2, "Product Code", "P2"},
                                 {"A", "2", 2, "Product Name", "SARIDON"},
                                 {"A", "3", 1, "Product Code", "P9"}});
        write_export("SENDER", rows);
    }
    // Writes the rows as DOCEXPO.DBF in a folder of its own below the test directory, one record
    // for each row. A second folder name lets a test have its own export beside the one SetUp
    // wrote.
    void write_export(const char* folder, const std::vector<ExportRow>& rows) {
        std::filesystem::create_directories(dir.file(folder));
        const std::string path = dir.file(std::string(folder) + "/DOCEXPO.DBF");
        dbf::Table::create(path, {C("DOCSR", 1), C("DOCSEQNO", 10), N("DOCISEQNO", 5), C("TRNTYPE", 20),
                                  C("COLUMNID", 20), C("VALUE", 50), C("FIELDID", 10)});
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        for (const ExportRow& r : rows) {
            // The buffer is reused, so it is blanked for each record. FIELDID, the seventh column,
            // is never put and stays blank.
            t->blank_record(buf.data());
            // The cells must stand in the order of the table's columns, since the loop below puts
            // them by position. TRNTYPE is the same text in header and line rows alike; the item
            // number tells them apart.
            const Value cells[] = {Value(r.series),  Value(r.number), Value(r.item), Value("Detail"),
                                   Value(r.column), Value(r.value)};
            for (size_t i = 0; i < 6; ++i) t->put(buf.data(), i, cells[i]);
            t->append_record(buf.data());
        }
        // The file is committed and closed here because the import window opens it later by its
        // path.
        t->commit();
        t->close();
    }
    // The windows a test left open go with it.
    void TearDown() override {
        // alive() is asked for each window just before its DESTROY, because destroying an earlier
        // one may already have ended it.
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive()) rt::send(*w, gui::msg::DESTROY());
    }
    // Creates the list directly, without the main window's command, for tests that send the import
    // or TBADD themselves. The caller must keep the returned reference while it uses the list.
    rt::Ref<PERFORMAHDRBROWSER> proforma_list() {
        auto l = rt::ref_cast<PERFORMAHDRBROWSER>(rt::create("PERFORMAHDRBROWSER"_sym, {GOMAINWINDOW}));
        EXPECT_TRUE(l);
        rt::send(*l, "SHOW"_sym);
        return l;
    }
    // The import window the list opened, its documents shown.
    INVOICESELECTIONWINDOW* shown_documents(const std::string& folder = "SENDER") {
        // Exactly one import window must be open, otherwise the result is null, which the tests
        // assert against before they go on.
        auto open = open_windows<INVOICESELECTIONWINDOW>();
        if (open.size() != 1) return nullptr;
        INVOICESELECTIONWINDOW* w = open[0];
        // The path is given in Windows form and leads to the file write_export made. The series B
        // is the one the new documents get, whatever series they had in the export, and PT0042
        // must match the party of the saved link for P1 to find OWN1. All four fields are filled
        // before PBSHOWDETAILS reads them.
        rt::assign(ui::control(*w, "ODCPATH"_sym), gui::msg::TEXTVALUE(), Value(dir.win() + folder + "\\DOCEXPO.DBF"));
        rt::assign(ui::control(*w, "ODCINVSR"_sym), gui::msg::TEXTVALUE(), Value("B"));
        rt::assign(ui::control(*w, "ODCINVDATE"_sym), gui::msg::VALUE(), date(2026, 1, 12));
        rt::assign(ui::control(*w, "ODCSUPCODE"_sym), gui::msg::TEXTVALUE(), Value("PT0042"));
        EXPECT_TRUE(rt::is_true(rt::send(*w, "PBSHOWDETAILS"_sym)));
        return w;
    }
    // The numbers are record numbers in the window's document list, one record for each document,
    // not document numbers. With several_series, 1 to 4 are A/1, A/2, A/3 and B/1. PBSELECT works
    // on the current record, so GOTO has to come first.
    static void tick(INVOICESELECTIONWINDOW& w, std::vector<int> rows) {
        for (int r : rows) {
            rt::send(w.ODATASERVER, "GOTO"_sym, {Value(r)});
            rt::send(w, "PBSELECT"_sym);
        }
    }
    // The product-link lists open for a list.
    template <class List>
    static std::vector<ui::PRODUCTLISTBROWSER*> products_of(List* list) {
        // Matched by the list they report back to, so a product-link list opened for another list
        // is not counted.
        std::vector<ui::PRODUCTLISTBROWSER*> out;
        for (ui::PRODUCTLISTBROWSER* p : open_windows<ui::PRODUCTLISTBROWSER>())
            if (p->OINVHDRBROWSER.object_value() == list) out.push_back(p);
        return out;
    }
    // The user gives the rows without a branch product theirs (row number,
    // own code) and leaves the product-link list with Ok.
    static void map_and_leave(ui::PRODUCTLISTBROWSER& products, std::vector<std::pair<int, const char*>> own) {
        // The list is shown before its grid is asked for the server. FIELDPUT writes to the record
        // GOTO stood on, so the two calls belong together. TBEXIT must answer true, which needs an
        // own code in every row; rows with a saved link already have theirs.
        rt::send(products, "SHOW"_sym);
        Value s = products.grid()->server_object();
        for (auto [rec, code] : own) {
            rt::send(s, "GOTO"_sym, {Value(rec)});
            rt::send(s, "FIELDPUT"_sym, {Value("NEWPDCD"), Value(code)});
        }
        EXPECT_TRUE(rt::is_true(rt::send(products, "TBEXIT"_sym)));
    }
    // Joins four columns of each product row: the sender's code, the own code, the own name and
    // the sending party. A linked product reads P1|OWN1|PARACIP 500|PT0042 and one without a link
    // P2|||PT0042.
    static std::vector<std::string> rows_of(const rt::Array& rows) {
        std::vector<std::string> out;
        for (const Value& r : rows) {
            const rt::Array& a = r.array_value();
            out.push_back(shown(a.get(1)) + "|" + shown(a.get(4)) + "|" + shown(a.get(5)) + "|" + shown(a.get(7)));
        }
        return out;
    }
};

// Documents 1 and 2 hold four lines with the codes P1, empty, P1 and P2, which must come down to
// two rows.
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
    // PBOK hands the documents to the list and sends it CHANGEPDCODE, so MPDARRAY is filled and
    // the product-link list is open when it returns.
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
    // Counted before the import and compared afterwards, so the test does not depend on no such
    // list being open at the start.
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

// IMPORTFLAG is set by hand while the header and line arrays are still empty, which takes TBADD
// down its import path with nothing to write. Only the start of the message is compared, so the
// reason after the colon may change.
TEST_F(DocumentImports, AnImportWithNothingHandedOverSaysNothingWasImported) {
    auto list = proforma_list();
    list->IMPORTFLAG = true;
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBADD"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("No Performa Invoice was imported: ", 0), 0u) << ui.shown[0].text;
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
    // All three headers are handed over although one document is ticked. The choice is applied
    // when the products are gathered: document 1 alone gives P1 once, its empty code is skipped,
    // and P2 and P9 do not appear.
    EXPECT_EQ(lists[0]->AHEADDATA.size(), 3u);
    // The returns' products are mapped as the proformas' are.
    EXPECT_EQ(rows_of(lists[0]->MPDARRAY), (std::vector<std::string>{"P1|OWN1|PARACIP 500|PT0042"}));
    EXPECT_EQ(products_of(lists[0]).size(), 1u);
    EXPECT_FALSE(lists[0]->enabled());
    EXPECT_TRUE(ui.shown.empty());
}

// The documents of an export: two series (A and B) numbered alike on one
// day, several lines each, one line without a product code.
std::vector<ExportRow> several_series() {
    return {{"A", "1", 0, "Net Amount", "110.50"},  {"A", "1", 0, "Doctor Name", "DR RAO"},
            {"A", "1", 1, "Product Code", "P1"},    {"A", "1", 1, "Charged Qty.", "10"},
            {"A", "1", 1, "Rate", "5.25"},          {"A", "1", 1, "Batch No.", "BT1"},
            {"A", "1", 2, "Product Code", ""},      {"A", "1", 2, "Charged Qty.", "9"},
            {"A", "1", 3, "Product Code", "P2"},    {"A", "1", 3, "Charged Qty.", "2"},
            {"A", "1", 3, "Rate", "3"},             {"A", "2", 0, "Net Amount", "50"},
            {"A", "2", 1, "Product Code", "P1"},    {"A", "3", 0, "Net Amount", "7.5"},
            {"A", "3", 1, "Product Code", "P3"},    {"A", "3", 1, "Charged Qty.", "3"},
            {"B", "1", 0, "Net Amount", "20"},      {"B", "1", 1, "Product Code", "P1"},
            {"B", "1", 1, "Charged Qty.", "4"},     {"B", "1", 2, "Product Code", "P2"},
            {"B", "1", 2, "Charged Qty.", "1"}};
}

TEST_F(DocumentImports, TheTickedProformasOfSeveralSeriesLandInTheListsTablesUnderNewNumbers) {
    write_export("SENDER2", several_series());
    // A proforma B/7 is already there, so numbering in series B has to go on at 8.
    auto old = open("C_PERHDR", Value(2));
    add(*old, {{"SHSSR", Value("B")}, {"SHINVNO", Value(7)}, {"SHDATE", date(2026, 1, 5)}, {"PATIENT", Value("OLD")},
               {"NETAMT", Value(1)}});
    old->CLOSE();

    rt::send(GOMAINWINDOW, "IMPORTPERFORMAINVOICE"_sym);
    auto lists = open_windows<PERFORMAHDRBROWSER>();
    ASSERT_EQ(lists.size(), 1u);
    PERFORMAHDRBROWSER* list = lists[0];
    EXPECT_EQ(rt::string_or_empty(rt::access(*list, "CAPTION"_sym)), "Performa Invoice List");
    INVOICESELECTIONWINDOW* w = shown_documents("SENDER2");
    ASSERT_NE(w, nullptr);
    tick(*w, {1, 3, 4});  // A/1, A/3 and B/1; A/2 stays behind
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    ui::PRODUCTLISTBROWSER* products = products_of(list).at(0);
    // The rows keep the order in which the codes are first met: P1 and P2 in A/1, then P3 in A/3.
    // B/1 adds none, as both its codes are known by then.
    EXPECT_EQ(rows_of(list->MPDARRAY),
              (std::vector<std::string>{"P1|OWN1|PARACIP 500|PT0042", "P2|||PT0042", "P3|||PT0042"}));
    map_and_leave(*products, {{2, "OWN2"}, {3, "OWN3"}});

    const std::string folder = dir.file("");
    // A/1, A/3 and B/1 become B/8, B/9 and B/10, and the old document stays as it was. PATIENT
    // takes the party code entered in the import window, and a doctor appears only where the
    // export had one.
    EXPECT_EQ(repairtest::read(folder + "C_PERHDR.DBF", "SHSSR,SHINVNO,SHDATE,PATIENT,DTNAME,NETAMT"),
              (std::vector<std::string>{"B|7|2026-01-05|OLD||1.0", "B|8|2026-01-12|PT0042|DR RAO|110.5",
                                        "B|9|2026-01-12|PT0042||7.5", "B|10|2026-01-12|PT0042||20.0"}));
    // Lines are numbered afresh without gaps: item 3 of A/1 is written as 02 because item 2 had no
    // product code. A rate the export lacks becomes 0. The lines are 2 + 1 + 2, the five the
    // message counts.
    EXPECT_EQ(repairtest::read(folder + "PERDTL.DBF", "STSR,STSEQSR,STSEQNO,STISEQNO,STISEQSR,STDATE,PDCD,BHNO,TOTQTY1,RATE"),
              (std::vector<std::string>{"S|B|8|01|S|2026-01-12|OWN1|BT1|10|5.25", "S|B|8|02|S|2026-01-12|OWN2||2|3.0",
                                        "S|B|9|01|S|2026-01-12|OWN3||3|0.0", "S|B|10|01|S|2026-01-12|OWN1||4|0.0",
                                        "S|B|10|02|S|2026-01-12|OWN2||1|0.0"}));
    // The list stays open on the first document it brought in, and says so.
    ASSERT_TRUE(list->alive());
    EXPECT_TRUE(list->enabled());
    // Number 8 is the first new document, not the old number 7 at the top of the list.
    EXPECT_EQ(rt::send(list->server(), "FIELDGET"_sym, {Value("SHINVNO")}).number_value(), 8);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "3 Performa Invoices imported (5 lines): series B, Nos. 8 to 10.");
    ui.shown.clear();
}

TEST_F(DocumentImports, TheTickedReturnsLandInTheReturnHeadersAndTheStockLedger) {
    write_export("SENDER2", several_series());
    rt::send(GOMAINWINDOW, "IMPORTSALESRETURN"_sym);
    auto lists = open_windows<corruption_windows::SALESRETURNBROWSER>();
    ASSERT_EQ(lists.size(), 1u);
    INVOICESELECTIONWINDOW* w = shown_documents("SENDER2");
    ASSERT_NE(w, nullptr);
    tick(*w, {1, 4});
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    // A/1 and B/1 hold only P1 and P2, so row 2 is the one row that still needs an own code.
    map_and_leave(*products_of(lists[0]).at(0), {{2, "OWN2"}});

    const std::string folder = dir.file("");
    // No return exists yet, so the numbers start at 1. The same two documents get series R in
    // SRSERIES and the entered B in SRSSR.
    EXPECT_EQ(repairtest::read(folder + "C_SRHDR.DBF", "SRSERIES,SRSSR,SRNO,SRDATE,PATIENT,DTNAME,NETAMT"),
              (std::vector<std::string>{"R|B|1|2026-01-12|PT0042|DR RAO|110.5", "R|B|2|2026-01-12|PT0042||20.0"}));
    // Return lines are written to C_STOCK, where proforma lines go to PERDTL, and carry R in STSR
    // where those carry S.
    EXPECT_EQ(repairtest::read(folder + "C_STOCK.DBF", "STSR,STSEQSR,STSEQNO,STISEQNO,STDATE,PDCD,TOTQTY1"),
              (std::vector<std::string>{"R|B|1|01|2026-01-12|OWN1|10", "R|B|1|02|2026-01-12|OWN2|2",
                                        "R|B|2|01|2026-01-12|OWN1|4", "R|B|2|02|2026-01-12|OWN2|1"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "2 Sales Returns imported (4 lines): series B, Nos. 1 to 2.");
    ui.shown.clear();
}

// An import killed after any document leaves no document behind once the
// next bulk run has recovered.
TEST_F(DocumentImports, AnImportKilledHalfWayIsUndone) {
    write_export("SENDER2", several_series());
    rt::send(GOMAINWINDOW, "IMPORTPERFORMAINVOICE"_sym);
    PERFORMAHDRBROWSER* list = open_windows<PERFORMAHDRBROWSER>().at(0);
    INVOICESELECTIONWINDOW* w = shown_documents("SENDER2");
    ASSERT_NE(w, nullptr);
    tick(*w, {1, 3, 4});
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    // The mapping is filled in here instead of through the product-link list, because the test
    // calls write_documents directly. Each row is cloned so that the list's own array stays
    // unchanged. A missing own code is made from the sender's: P2 becomes OWN2 and P3 becomes
    // OWN3, while P1 keeps OWN1.
    rt::Array mapped;
    for (const Value& r : list->MPDARRAY) {
        rt::Array row = r.array_value().clone();
        if (rt::string_or_empty(row.get(4)).empty()) row.at(4) = Value("OWN" + rt::string_or_empty(row.get(1)).substr(1));
        mapped.add(Value(row));
    }
    // Both tables are opened once beforehand, so that data can read them before anything has been
    // imported.
    for (const char* t : {"C_PERHDR", "PERDTL"}) open(t, Value(2))->CLOSE();
    // Puts the header rows and the line rows into one list, so a line left behind without its
    // header counts as a difference just as a leftover header does.
    std::function<std::vector<std::string>()> data = [&] {
        std::vector<std::string> rows = repairtest::read(dir.file("C_PERHDR.DBF"), "SHSSR,SHINVNO");
        for (const std::string& l : repairtest::read(dir.file("PERDTL.DBF"), "STSEQNO,PDCD")) rows.push_back(l);
        return rows;
    };
    // There is one kill point for each of the three documents, so the run is cut short with one,
    // two or all three reached. The import reports 0 only if all three documents were written, and
    // 1 otherwise.
    repairtest::expect_undone_after_kills<std::vector<std::string>>(
        {"imported document#1", "imported document#2", "imported document#3"},
        [&] {
            return docimport::write_documents('O', list->AHEADDATA, list->AHEADFIELD, list->ADTLDATA, list->ADTLFIELD,
                                              mapped)
                               .documents == 3
                       ? 0
                       : 1;
        },
        data);
}

// Another station entering proformas holds the header table: nothing is
// written, and the user is told why.
TEST_F(DocumentImports, AnImportWhileAnotherStationNumbersWritesNothing) {
    write_export("SENDER2", several_series());
    rt::send(GOMAINWINDOW, "IMPORTPERFORMAINVOICE"_sym);
    PERFORMAHDRBROWSER* list = open_windows<PERFORMAHDRBROWSER>().at(0);
    INVOICESELECTIONWINDOW* w = shown_documents("SENDER2");
    ASSERT_NE(w, nullptr);
    tick(*w, {4});
    ASSERT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    // The lock is taken after PBOK and before the product-link list is left, because that is when
    // the documents are written. Gathering the products does not need the header table.
    auto other = open("C_PERHDR", Value(2));
    ASSERT_TRUE(other->flock());
    // TBEXIT still answers true here: the mapping is complete, and only the import that follows is
    // refused.
    map_and_leave(*products_of(list).at(0), {{2, "OWN2"}});
    other->unlock();
    other->CLOSE();
    // Headers and lines are both checked, since lines written before the refusal would belong to
    // no document.
    EXPECT_EQ(repairtest::read(dir.file("C_PERHDR.DBF"), "SHINVNO"), (std::vector<std::string>{}));
    EXPECT_EQ(repairtest::read(dir.file("PERDTL.DBF"), "STSEQNO"), (std::vector<std::string>{}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "No Performa Invoice was imported: another station is entering Performa documents.");
    ui.shown.clear();
}

TEST_F(DocumentImports, AStockLineRecordTakesItsValuesInTheirFieldsTypes) {
    // The fifteen values are given in the order of the fields. Some come as text on purpose: "12"
    // must become the number 12 and "2.5" the number 2.5, and "05/01/2026" is read day first,
    // giving 20260105, the fifth of January.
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
    // Created without values, the record must still come into being, with its amounts at zero.
    Value empty(rt::create("STOCKDTARRAY"_sym));
    EXPECT_EQ(rt::access(empty, "NETAMT"_sym).number_value(), 0);
}

}  // namespace
