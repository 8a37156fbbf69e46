// The kit of the trade documents printed end to end (the second edition's
// counter sales and purchases, wholesale documents, returns and purchases;
// the first edition's samples and adjustments): a document as the values
// its print publishes, its tables of one row each under their aliases, and
// its rows; the run prints the header, the rows and the footer, a page
// that fills up ending in the footer (or its carried-forward block) and
// the next beginning with the header, by the layout counts the format's
// first line sets and the format report's own page-end test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "formats/defaults/docprint_qx_testkit.h"
#include "formats/defaults/printeddocs_testkit.h"
#include "formats/store/writer.h"

namespace printedtrade_kit {

using docprint_kit::Pages;
using rt::Value;

// One row of a document: the values published for it, the fields its
// tables' rows take, and its amount, added to the running total.
struct TradeRow {
    std::map<std::string, Value> values;
    std::map<std::string, tablestest::Row> tables;
    double amount = 0;
};

// A section after the items (sales returns, NAC lines): its header block
// before its first row, its rows, its footer block after the last; each
// with the layout count its block has. The rows' amounts count with the
// sign into the running total.
struct TradeSection {
    std::string head, detail, foot;
    std::string head_count, detail_count, foot_count;
    std::vector<TradeRow> rows;
    double sign = -1;  // the returns' rows take no serial number
};

struct TradeDoc {
    std::map<std::string, Value> values;        // for the whole document
    std::map<std::string, std::string> tables;  // alias -> table class
    std::map<std::string, tablestest::Row> table_rows;  // the rows' fields before the header
    std::vector<TradeRow> rows;
    std::vector<TradeSection> sections;
    // The blocks and their layout counts (the names the first line sets).
    std::string head = "HeadLines", item = "ItemLines", foot = "FootLines";
    std::string head_count = "HEADLINES", item_count = "ITEMLINES", foot_count = "FOOTLINES";
    // Blocks of their own at a page break (blank: the footer ends a full
    // page and the header begins the next): the carried-forward block with
    // its layout count in place of the footer, the brought-forward block
    // after the header.
    std::string cf, bf, cf_count;
    // Blocks printed after the rows and the sections, before the footer.
    std::vector<std::string> closing;
    // Values published for the last footer only (a total that the footer
    // reads under a row's name).
    std::map<std::string, Value> foot_values;
    // The page number the footer of a full page names as the next (blank:
    // none published).
    std::string page;
    bool amount_text = false;  // the row's amount published as text with two decimals
    // The first-page and last-page switches, the running total, the
    // row's serial number (the count of rows in the footer) and its amount.
    std::string start = "LSTART", finished = "FINISHED", total = "MTOTAMT", items = "TOTITEMS", amount = "MAMT";
};

// The document's run on the second edition's print.
inline docprint_kit::QxRun trade_run(TradeDoc doc) {
    return [doc](docprint_kit::QXDOCPRINT& p, const docprint_kit::QxInvoice&, rt::dyn::PrivateFrame& frame) {
        std::map<std::string, rt::Ref<DBFSERVER>> tables;
        for (const auto& [alias, cls] : doc.tables) {
            auto t = tablestest::make_server(cls.c_str(), Value(true));
            auto row = doc.table_rows.find(alias);
            tablestest::add(*t, row == doc.table_rows.end() ? tablestest::Row{} : row->second);
            tables[alias] = t;
            frame.declare(rt::Symbol(rt::upper(alias)), Value(t));
        }
        for (const std::string& name : {doc.start, doc.finished, doc.total, doc.items, doc.amount})
            frame.declare(rt::Symbol(rt::upper(name)));
        for (const TradeRow& r : doc.rows)
            for (const auto& [name, v] : r.values) frame.declare(rt::Symbol(rt::upper(name)));
        for (const TradeSection& sec : doc.sections)
            for (const TradeRow& r : sec.rows)
                for (const auto& [name, v] : r.values) frame.declare(rt::Symbol(rt::upper(name)));
        printeddocs_kit::publish(frame, doc.values);
        auto set = [](const std::string& name, const Value& v) { rt::dyn::set(rt::Symbol(rt::upper(name)), v); };
        set(doc.start, Value(true));
        set(doc.finished, Value(false));
        set(doc.total, Value(0.0));
        set(doc.items, Value(0));
        if (!doc.page.empty()) {
            frame.declare(rt::Symbol(rt::upper(doc.page)));
            set(doc.page, Value(1));
        }

        p.block("FirstLine");
        p.block(doc.head);
        const int item = docprint_kit::layout_count(doc.item_count.c_str());
        const int foot = docprint_kit::layout_count(doc.foot_count.c_str());
        double total = 0;
        int count = 0;
        // Room for n more lines and the footer, else the footer with the
        // total carried forward and the next page's header.
        // The format report's page-end test measures a Windows page by its
        // height and DOS text by its lines.
        const int carried = doc.cf.empty() ? foot : docprint_kit::layout_count(doc.cf_count.c_str());
        auto room = [&](int n) {
            if (!rt::is_true(rt::send(p, "CHECKOUTOFFMTPAGE"_sym, {Value(n + carried)}))) return;
            if (!doc.page.empty()) set(doc.page, Value(rt::dyn::get(rt::Symbol(rt::upper(doc.page))).as_int() + 1));
            p.block(doc.cf.empty() ? doc.foot : doc.cf);
            p.eject();
            set(doc.start, Value(false));
            p.block(doc.head);
            if (!doc.bf.empty()) p.block(doc.bf);
        };
        // The rows of the sections are not items: they take no serial number.
        auto print_row = [&](const TradeRow& r, const std::string& block, double sign) {
            for (const auto& [alias, fields] : r.tables) tablestest::edit(*tables.at(alias), fields);
            for (const auto& [name, v] : r.values) set(name, v);
            set(doc.amount, doc.amount_text ? Value(docprint_kit::fixed(r.amount, 2)) : Value(r.amount));
            if (sign > 0) set(doc.items, Value(++count));
            p.block(block);
            total = docprint_kit::round2(total + sign * r.amount);
            set(doc.total, Value(total));
        };
        for (const TradeRow& r : doc.rows) {
            room(item);
            print_row(r, doc.item, 1);
        }
        for (const TradeSection& sec : doc.sections) {
            const int detail = docprint_kit::layout_count(sec.detail_count.c_str());
            for (size_t i = 0; i < sec.rows.size(); ++i) {
                if (i == 0) {
                    room(docprint_kit::layout_count(sec.head_count.c_str()) + detail);
                    p.block(sec.head);
                } else {
                    room(detail);
                }
                print_row(sec.rows[i], sec.detail, sec.sign);
            }
            if (!sec.rows.empty() && !sec.foot.empty()) {
                room(docprint_kit::layout_count(sec.foot_count.c_str()));
                p.block(sec.foot);
            }
        }
        for (const std::string& b : doc.closing) {
            room(static_cast<int>(p.size_of(b)));
            p.block(b);
        }
        if (!doc.cf.empty()) room(foot);
        set(doc.finished, Value(true));
        for (const auto& [name, v] : doc.foot_values) set(name, v);
        p.block(doc.foot);
        for (auto& [alias, t] : tables) t->CLOSE();
    };
}

// One item row of a stock entry as its print publishes it.
struct EntryLine {
    std::string product, pack, batch, expiry, qty;
    double mrp = 0, value = 0;
};

// ---- The first edition's stock entries (samples, adjustments)

// The stock entry's run: the page header, the rows, the page footer with
// the entry's totals on every page; a row that no longer fits with the footer goes to the next
// page after the footer.
inline docprint_kit::DocumentRun entry_run(std::vector<EntryLine> lines, std::map<std::string, Value> values) {
    return [lines, values](docprint_kit::KNDOCPRINT& p, const docprint_kit::Document&, rt::dyn::PrivateFrame& frame) {
        auto product = tablestest::make_server("PRODUCT", Value(true));
        auto stock = tablestest::make_server("STOCK", Value(true));
        tablestest::add(*stock, {{"STBHNO", Value("")}});
        for (const char* name : {"PRODTBL", "STOCKTBL", "SNO", "MPACK", "MRP", "MDT", "MQTY", "VALUE", "TOTITEMS"})
            frame.declare(rt::Symbol(name));
        printeddocs_kit::publish(frame, values);
        docprint_kit::set("PRODTBL", Value(product));
        docprint_kit::set("STOCKTBL", Value(stock));
        // The footer of every page counts the whole entry's items, as it
        // shows its whole quantity and value.
        docprint_kit::set("TOTITEMS", Value(static_cast<int>(lines.size())));
        p.block("FirstLine");
        const int footer = static_cast<int>(docprint_kit::num("PAGEFOOTER"));
        p.block("PageHeader");
        int sno = 0;
        for (const EntryLine& l : lines) {
            if (!p.room_for(1 + footer)) {
                p.block("PageFooter");
                p.eject();
                p.block("PageHeader");
            }
            docprint_kit::InvoiceTables::find(*product, "PDCODE", l.product);
            tablestest::edit(*stock, {{"STBHNO", Value(l.batch)}});
            docprint_kit::set("SNO", Value(++sno));
            docprint_kit::set("MPACK", Value(l.pack));
            docprint_kit::set("MRP", Value(l.mrp));
            docprint_kit::set("MDT", Value(l.expiry));
            docprint_kit::set("MQTY", Value(l.qty));
            docprint_kit::set("VALUE", Value(l.value));
            p.block("DetailLine");
        }
        p.block("PageFooter");
        stock->CLOSE();
        product->CLOSE();
    };
}

// The second edition's fixture with the checks of the printed documents:
// no box shown, no runtime error, the principal given back.
class PrintedTradeFixture : public docprint_kit::QxDocPrintFixture {
protected:
    void TearDown() override {
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        QxDocPrintFixture::TearDown();
    }

    // A format of the type whose lines a layout method writes (one that the
    // format creation does not choose): the method sent on the new master
    // row with its argument, its array saved as the format's lines. Its
    // number.
    int32_t write_layout(const char* code, int stationery, const char* method, Value arg = Value()) {
        auto table = rt::ref_cast<FORMAT>(tablestest::make_server("FORMAT", Value(2)));
        const int32_t id =
            table->APPENDRECORD(Value(code), Value(std::string(code) + " LAYOUT"), Value(""), Value(stationery));
        table->COMMITANDUNLOCK();
        {
            rt::dyn::PrivateFrame frame;
            frame.declare("FMTARRAY"_sym, Value(rt::Array()));
            EXPECT_TRUE(rt::is_true(rt::send(*table, rt::Symbol(method), {arg}))) << method;
            EXPECT_TRUE(formats::UPDATEFORMAT(Value(code), Value(id), rt::dyn::get("FMTARRAY"_sym)));
        }
        table->CLOSE();
        return id;
    }

    // The document printed through the format to DOS text.
    Pages print_doc(int32_t id, const char* code, const TradeDoc& doc, int width, int length) {
        return print_qx_dos(id, code, {docprint_kit::QxInvoice{}}, width, length, trade_run(doc));
    }
    Pages print_doc_pdf(int32_t id, const char* code, const TradeDoc& doc, int width, int length) {
        return print_qx_pdf(id, code, {docprint_kit::QxInvoice{}}, width, length, trade_run(doc));
    }

    static void show(const Pages& pages) {
        for (const auto& p : pages) {
            for (const std::string& l : p) std::printf("[%s]\n", l.c_str());
            std::printf("----- end of page\n");
        }
    }
    static void expect_dos(const Pages& printed, const std::vector<std::vector<std::string>>& expected) {
        ASSERT_EQ(printed.size(), expected.size());
        for (size_t i = 0; i < printed.size(); ++i) {
            std::vector<std::string> text;
            for (const std::string& l : printed[i]) text.push_back(printeddocs_kit::without_codes(l));
            EXPECT_EQ(printeddocs_kit::trimmed(text), printeddocs_kit::trimmed(expected[i])) << "page " << i + 1;
        }
    }
};

}  // namespace printedtrade_kit
