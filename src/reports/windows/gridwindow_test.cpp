// The grid report window over a report's output rows: the marker column
// hidden, captions, text and line rows, colour conditions, the double click
// that reaches the report only on data rows, the buttons of a grid run and
// of an export run, and the exports to a workbook (read back by openpyxl)
// and to a DBF table (read back by our table engine and by dbfread),
// including an export that cannot be written.
#include "reports/windows/gridwindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/dbf/table.h"
#include "platform/gui/control.h"
#include "platform/gui/headless.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.h"
#include "reports/tbgraph.h"
#include "reports/windows/register.h"
#include "reports/windows/selectcolumn.h"
#include "settings/inifile.h"
#include "ui/windecl.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Match;
using rt::Value;

// A report of the program with its own double-click hook.
class GRIDFIXTUREREPORT : public TBWINREPORT {
    RT_CLASS(GRIDFIXTUREREPORT)
public:
    std::vector<std::string> double_clicked;
    rt::Value GRIDCELLDOUBLECLICK(const rt::Value& server) {
        double_clicked.push_back(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("PCODE"_sym)})));
        return Value();
    }
};

const rt::Class& GRIDFIXTUREREPORT::static_class() {
    using R = GRIDFIXTUREREPORT;
    static const rt::Class& c = rt::ClassDef<R>("GRIDFIXTUREREPORT", TBWINREPORT::static_class())
                                    .creatable()
                                    .method("GRIDCELLDOUBLECLICK", &R::GRIDCELLDOUBLECLICK)
                                    .build();
    return c;
}

namespace {

namespace fs = std::filesystem;

Value make_list(const rt::Array& a) {
    Value l(rt::create("TBARRAY"_sym));
    for (const Value& v : a) rt::send(l, "ADD"_sym, {v});
    return l;
}

Value spec(const char* type, int len, int dec) {
    return Value(rt::create("FIELDSPEC"_sym, {Value(), Value(type), Value(len), Value(dec)}));
}

Value piece(const char* text, int width, int align) {
    return Value(rt::Array{Value(text), Value(width), Value(align), Value("FONTNORMAL"_sym)});
}

std::string run(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

class GridWindowTest : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir dir;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    rt::Ref<GRIDFIXTUREREPORT> report;

    void SetUp() override {
        rt::register_library();
        reports_windows::register_classes();
        (void)GRIDFIXTUREREPORT::static_class();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = dir.win();
        report = rt::Ref<GRIDFIXTUREREPORT>(new GRIDFIXTUREREPORT);
        report->REPONAME = "Sales Register";
        report->PAGEWIDTH = 80;
        // The marker column, then a short code, a name, a quantity, an
        // amount with decimals and a date; the remark is not printable.
        report->COLUMNLIST = make_list({});
        report->GRIDDATALIST = make_list({});
        report->GRIDPROPERTYLIST = make_list({});
        rt::send(*report, "CLEARCOLUMNLIST"_sym);
        struct Col {
            const char* sym;
            const char* caption;
            Value spec;
            int align;
            bool printable;
            Value value_block = Value();
            Value graph_use = Value();
        };
        // The amount's chart value is its text without the commas; the
        // name is the report's chart caption.
        const Value amount(rt::make_block([](rt::Args b) {
            std::string t;
            for (char ch : rt::string_or_text(b[0]))
                if (ch != ',') t += ch;
            return Value(t);
        }));
        for (const Col& c : {Col{"PCODE", "Code", spec("C", 6, 0), 1, true},
                             Col{"PNAME", "Product Name", spec("C", 20, 0), 1, true, Value(), Value("CAP"_sym)},
                             Col{"QTY", "Qty", spec("N", 8, 0), 2, true},
                             Col{"AMOUNT", "Amount", spec("F", 10, 2), 2, true, amount},
                             Col{"BILLDATE", "Bill Date", spec("D", 8, 0), 1, true},
                             Col{"REMARK", "Remark", spec("C", 10, 0), 1, false}})
            rt::send(*report, "ADDCOLUMN"_sym,
                     {Value(rt::Symbol(c.sym)), Value(c.caption), c.spec, Value(), Value(c.align), Value("FONTNORMAL"_sym),
                      Value(), Value(c.printable), Value(false), c.value_block, c.graph_use});
        const Value d1 = Value::date(rt::ymd_to_day(2024, 3, 15));
        const Value d2 = Value::date(rt::ymd_to_day(2024, 4, 1));
        rt::Array data{
            Value(rt::Array{Value("RC"), Value(""), Value(""), Value(""), Value(""), Value(""), Value("")}),
            Value(rt::Array{Value("RLH"), Value("----"), Value("----"), Value("----"), Value("----"), Value("----"), Value("----")}),
            Value(rt::Array{Value("C"), Value("Code"), Value("Product Name"), Value("Qty"), Value("Amount"), Value("Bill Date"), Value("Remark")}),
            Value(rt::Array{Value("D"), Value("P01"), Value("PARACIP 500 TAB"), Value("      12"), Value("  1,250.50"), Value("15/03/2024"), Value("")}),
            Value(rt::Array{Value("D  P"), Value(""), Value("CROCIN SYP 60ML"), Value("       3"), Value("      0.00"), Value("01/04/2024"), Value("")}),
            Value(rt::Array{Value("F"), Value(""), Value("Total"), Value("      15"), Value("  1,250.50"), Value(""), Value("")}),
        };
        rt::Array props{
            Value(rt::Array{piece("SALES REGISTER", 40, 3), piece(" - KOLKATA", 20, 3)}),
            Value(rt::Array{Value(rt::Array{Value(4), Value(false), Value(1), Value(0)})}),
            data.get(3),
            Value(rt::Array{Value("D"), Value("P01"), Value("PARACIP 500 TAB"), Value(12), Value(1250.5), d1, Value()}),
            Value(rt::Array{Value("D  P"), Value(""), Value("CROCIN SYP 60ML"), Value(3), Value(0.0), d2, Value()}),
            data.get(6),
        };
        for (const Value& v : data) rt::send(report->GRIDDATALIST, "ADD"_sym, {v});
        for (const Value& v : props) rt::send(report->GRIDPROPERTYLIST, "ADD"_sym, {v});
    }
    void TearDown() override {
        boxes.reset();
        robot.reset();
    }

    rt::Ref<GRIDWINDOW> open_window() {
        rt::Ref<rt::Object> o = rt::create("GRIDWINDOW"_sym, {Value(), Value(), Value(), Value(report)});
        return rt::ref_cast<GRIDWINDOW>(o);
    }
    std::vector<std::string> shown_columns(GRIDWINDOW& w) {
        std::vector<std::string> names;
        for (gui::BDATACOLUMN* c : w.grid()->open_columns()) names.push_back(c->namesym.name());
        return names;
    }
};

TEST_F(GridWindowTest, ShowsTheReportRowsWithoutTheMarkerColumn) {
    auto w = open_window();
    EXPECT_EQ(rt::string_or_empty(rt::access(*w, gui::msg::CAPTION())), "Sales Register");
    EXPECT_EQ(shown_columns(*w), (std::vector<std::string>{"PCODE", "PNAME", "QTY", "AMOUNT", "BILLDATE"}));
    ASSERT_EQ(w->column_selection().size(), 6u);
    EXPECT_EQ(w->column_selection().get(1).array_value().get(1).symbol_value(), "PCODE"_sym);
    EXPECT_FALSE(rt::is_true(w->column_selection().get(6).array_value().get(2)));  // the remark
    // The grid works on the report's own rows.
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(w->grid()->server_object().object_value());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->last_rec(), 6);
    auto texts = w->grid()->shown_texts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(rt::rtrim(texts[2][0]), "Code");
    EXPECT_EQ(rt::rtrim(texts[3][1]), "PARACIP 500 TAB");
    // Text and line rows give their whole text; other rows none.
    const std::vector<std::string> want{"SALES REGISTER - KOLKATA", "------------", "", "", "", ""};
    for (int i = 1; i <= 6; ++i) {
        s->go_to(i);
        EXPECT_EQ(w->GETROWVALUE(), want[static_cast<size_t>(i - 1)]) << "row " << i;
    }
    // The grid paints the text row and the rule row as one band: the text
    // row with the window's text, the rule row with its own cell text.
    const std::vector<Value> bands{Value("SALES REGISTER - KOLKATA"), Value("----"), Value(), Value(), Value(), Value()};
    for (int i = 1; i <= 6; ++i) {
        s->go_to(i);
        EXPECT_TRUE(rt::exact_equal(w->grid()->ROWBANDTEXT(), bands[static_cast<size_t>(i - 1)])) << "row " << i;
    }
    w->DESTROY({});
}

TEST_F(GridWindowTest, DoubleClickReachesTheReportOnDataRowsOnly) {
    auto w = open_window();
    w->SHOW({});
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(w->grid()->server_object().object_value());
    for (int i = 1; i <= 6; ++i) {
        s->go_to(i);
        w->CELLDOUBLECLICK({});
    }
    // Row 4 is the only plain "D"; row 5 closes a page ("D  P").
    EXPECT_EQ(report->double_clicked, (std::vector<std::string>{"P01"}));
    s->go_to(4);
    robot->driver(*w).double_click("GRIDBROWSER");
    EXPECT_EQ(report->double_clicked.size(), 2u);
    w->DESTROY({});
}

TEST_F(GridWindowTest, ColourConditionsOfTheReportColourItsRows) {
    // Footer rows in green.
    rt::send(*report, "ADDCOLORCONDITION"_sym,
             {Value(rt::make_block([](rt::Args a) {
                  return Value(rt::string_or_empty(rt::send(a[0], "FIELDGET"_sym, {Value("SPECIALROW"_sym)})) == "F");
              })),
              gui::make_color(0xC0FFC0), gui::make_color(0x0000FF)});
    auto w = open_window();
    auto* g = w->grid();
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(g->server_object().object_value());
    gui::BDATACOLUMN* first = g->open_columns()[0];
    s->go_to(6);
    EXPECT_TRUE(g->cell_colors(*first).from_condition);
    s->go_to(4);
    EXPECT_FALSE(g->cell_colors(*first).from_condition);
    w->DESTROY({});
}

TEST_F(GridWindowTest, ExportRunEnablesExportsAndGridRunPrint) {
    for (bool export_run : {true, false}) {
        auto w = open_window();
        w->SHOW({Value(), Value(export_run)});
        auto d = robot->driver(*w);
        EXPECT_EQ(d.control("PBEXPORTTOEXCEL").enabled(), export_run);
        EXPECT_EQ(d.control("PBEXPORTTODBFFILE").enabled(), export_run);
        EXPECT_EQ(d.control("PRINTREPORT").enabled(), !export_run);
        EXPECT_TRUE(d.control("PBEXPORTTOTEXTFILE").enabled());
        EXPECT_TRUE(d.control("EMAILREP").enabled());
        w->DESTROY({});
    }
}

TEST_F(GridWindowTest, ReportWithoutRowsSaysSo) {
    rt::send(report->GRIDDATALIST, "CLEAR"_sym);
    robot->answer_box(Match::any().text("No data exist to browse."), Box::Ok);
    auto w = open_window();
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(w->column_selection().empty());
    w->DESTROY({});
}

TEST_F(GridWindowTest, WorkbookHoldsTextsNumbersAndDates) {
    auto w = open_window();
    // A name typed without an extension takes the workbook's.
    const std::string file = dir.file("sales.Xlsx");
    robot->answer_save_file(dir.win() + "sales");
    robot->answer_box(Match::any().caption("Export To Excel").text("Email " + dir.win() + "sales.Xlsx"), Box::No);
    EXPECT_TRUE(rt::is_true(w->PBEXPORTTOEXCEL({})));
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + ".part"));
    // The desktop opens it.
    auto& opened = robot->backend().opened_links;
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), file);
    const std::string out = run(
        "/usr/bin/python3 -c \"import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
        "for row in ws.iter_rows(min_row=1,max_row=ws.max_row):\n"
        "  print('|'.join('' if c.value is None else (c.value.strftime('%d/%m/%Y') if hasattr(c.value,'strftime') else str(c.value)) for c in row[:5]))\n"
        "print(ws['E4'].number_format, ws['D4'].number_format, ws['A4'].font.name)\n"
        "\" " + file);
    EXPECT_EQ(out,
              "SALES REGISTER - KOLKATA||||\n"
              "------------||||\n"
              "Code|Product Name|Qty|Amount|Bill Date\n"
              "P01|PARACIP 500 TAB|12|1250.5|15/03/2024\n"
              "|CROCIN SYP 60ML|3|0|01/04/2024\n"
              "|Total|15|1250.5|\n"
              "dd/mm/yyyy 0.00 Courier New\n");
    w->DESTROY({});
}

TEST_F(GridWindowTest, DbfExportHoldsDataAndFooterRows) {
    auto w = open_window();
    const std::string file = dir.file("SALES.DBF");
    robot->answer_save_file(dir.win() + "SALES.DBF");
    robot->answer_box(Match::any().text("Completed..."), Box::Ok);
    robot->answer_box(Match::any().text("Email "), Box::No);
    EXPECT_TRUE(rt::is_true(w->PBEXPORTTODBFFILE({})));
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + ".part"));
    auto t = dbf::Table::open(file, false, true);
    std::vector<std::string> names;
    for (const auto& f : t->fields()) names.push_back(f.name + ":" + f.type);
    EXPECT_EQ(names, (std::vector<std::string>{"PCODE:C", "PNAME:C", "QTY:N", "AMOUNT:F", "BILLDATE:D",
                                               "SPECIALROW:C", "ROWDATA:C"}));
    ASSERT_EQ(t->count(), 3u);  // two data rows and the footer
    std::vector<char> buf(t->record_length());
    t->read_record(1, buf.data());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get(buf.data(), 0))), "P01");
    EXPECT_EQ(t->get(buf.data(), 2).number_value(), 12);
    EXPECT_EQ(rt::day_to_ymd(t->get(buf.data(), 4).date_value()).day, 15);
    // The amount's spec reports "F" while its value is a number ("N"): it
    // goes to RowData at its place in the comma sequence.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get(buf.data(), 6))), ",,,1250.50,,");
    t->read_record(2, buf.data());
    EXPECT_EQ(rt::string_or_empty(t->get(buf.data(), 5)), "D  P      ");
    t->read_record(3, buf.data());
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get(buf.data(), 5))), "F");
    // The footer's texts do not fit the number, amount and date fields; the
    // comma of "1,250.50" is written as a blank, so the amount keeps its
    // place in the comma sequence.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get(buf.data(), 6))), ",,15,1 250.50,,");
    t->close();
    // A reader we did not write sees the same.
    const std::string out = run(
        "/usr/bin/python3 -c \"import dbfread,sys\n"
        "for r in dbfread.DBF(sys.argv[1]): print(r['PCODE'], r['QTY'], r['SPECIALROW'].strip(), r['BILLDATE'])\n"
        "\" " + file);
    EXPECT_EQ(out, "P01 12 D 2024-03-15\n 3 D  P 2024-04-01\n None F None\n");
    w->DESTROY({});
}

TEST_F(GridWindowTest, ExportThatCannotBeWrittenLeavesNoFile) {
    auto w = open_window();
    const std::string file = dir.file("missing/SALES.DBF");
    robot->answer_save_file(dir.win() + "missing\\SALES.DBF");
    robot->answer_box(Match::any().text("could not be written"), Box::Ok);
    EXPECT_FALSE(rt::is_true(w->PBEXPORTTODBFFILE({})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(fs::exists(file));
    const std::string book = dir.file("missing/sales.xlsx");
    robot->answer_save_file(dir.win() + "missing\\sales.xlsx");
    robot->answer_box(Match::any().text("could not be written"), Box::Ok);
    EXPECT_FALSE(rt::is_true(w->PBEXPORTTOEXCEL({})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_FALSE(fs::exists(book));
    w->DESTROY({});
}

TEST(ExcelColumn, LettersOfColumnNumbers) {
    const std::pair<int, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {30, "AD"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}};
    for (auto [n, s] : cases) EXPECT_EQ(reports::EXCELCOLUMN(n), s) << n;
}

}  // namespace

namespace {

TEST_F(GridWindowTest, TextFileHoldsTheShownColumnsInTheirOrder) {
    auto w = open_window();
    // The name column dragged in front of the code.
    w->grid()->user_move_column(2, 1);
    const std::string file = dir.file("SALES.TXT");
    robot->answer_save_file(dir.win() + "SALES.TXT");
    robot->answer_box(Match::any().text("Email "), Box::No);
    EXPECT_TRUE(rt::send(*w, "PBEXPORTTOTEXTFILE"_sym).is_object());
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_TRUE(fs::exists(file));
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("SALES REGISTER - KOLKATA"), std::string::npos) << text;
    const size_t name = text.find("PARACIP 500 TAB"), code = text.find("P01");
    ASSERT_NE(name, std::string::npos) << text;
    ASSERT_NE(code, std::string::npos) << text;
    EXPECT_LT(name, code) << text;
    // The column list is back in its natural order.
    std::vector<int32_t> order;
    for (int32_t i = 1; i <= 7; ++i) {
        Value c = rt::send(report->COLUMNLIST, "GET"_sym, {Value(i)});
        order.push_back(static_cast<int32_t>(rt::access(c, "PPRINTORDER"_sym).number_value()));
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    w->DESTROY({});
}

}  // namespace

namespace {

TEST_F(GridWindowTest, ChartColumnsFeedTheChartWithDataRowsOnly) {
    auto w = open_window();
    w->PBSHOWGRAPH({});
    auto* sel = dynamic_cast<SELECTCOLUMN*>(w->OSELCOLUMNWIN.object_value());
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(rt::string_or_empty(rt::access(*sel, gui::msg::CAPTION())), "Select Columns For Graph");
    // The marker column takes no part; the name is the report's caption.
    EXPECT_EQ(sel->flags(), (std::vector<std::string>{"NO", "COL", "CAP", "COL", "COL", "COL", "COL"}));
    auto server = [&](const char* grid) {
        Value g = ui::control(*sel, rt::Symbol(grid));
        return dynamic_cast<gui::BARRAYSERVER*>(dynamic_cast<gui::BBROWSER*>(g.object_value())->server_object().object_value());
    };
    // Nothing in the value list yet.
    robot->answer_box(Match::any().text("Select atleast one Caption and one Value to show graph."), Box::Ok);
    EXPECT_FALSE(rt::is_true(sel->PBOK({})));
    // "<" with an empty value list does nothing.
    sel->PBDESELECTVAL({});
    EXPECT_EQ(sel->flags()[4], "COL");
    // Quantity and amount to the value list: the moved row is current there.
    gui::BARRAYSERVER* cols = server("ODCCOLBROWSER");
    cols->go_to(4);
    sel->PBSELECTVAL({});
    EXPECT_EQ(server("ODCVALBROWSER")->recno(), 4);
    cols->go_to(5);
    sel->PBSELECTVAL({});
    // The code joins the caption list: two captions are accepted.
    cols->go_to(2);
    sel->PBDESELECTCOL({});
    EXPECT_EQ(sel->flags(), (std::vector<std::string>{"NO", "CAP", "CAP", "VAL", "VAL", "COL", "COL"}));
    // The chart's options come up; the rows are already in the chart.
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Graph Options"), [](gui::test::Dialog& d) { d.close(); });
    EXPECT_TRUE(rt::is_true(sel->PBOK({})));
    EXPECT_TRUE(robot->all_expectations_met());
    auto* graph = dynamic_cast<TBGRAPH*>(sel->graph().object_value());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->CGRAPHCAPTION, "Sales Register");
    // Only the plain data row reaches the chart (the other closes a page).
    ASSERT_EQ(graph->ADATAROWS.size(), 1u);
    const rt::Array row = graph->ADATAROWS.get(1).array_value();
    const rt::Array caps = row.get(1).array_value(), vals = row.get(2).array_value();
    EXPECT_EQ(rt::string_or_empty(caps.get(1)), "P01");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(caps.get(2))), "PARACIP 500 TAB");
    EXPECT_EQ(vals.get(1).number_value(), 12);
    EXPECT_EQ(vals.get(2).number_value(), 1250.5);
    // A third caption is refused and the lists stay as they were.
    cols->go_to(6);
    sel->PBDESELECTCOL({});
    robot->answer_box(Match::any().text("You can select only 2 Caption"), Box::Ok);
    EXPECT_FALSE(rt::is_true(sel->PBOK({})));
    EXPECT_TRUE(robot->all_expectations_met());
    // A drag from the value list dropped on the column list.
    auto* valgrid = dynamic_cast<gui::BBROWSER*>(ui::control(*sel, "ODCVALBROWSER"_sym).object_value());
    auto* colgrid = dynamic_cast<gui::Element*>(ui::control(*sel, "ODCCOLBROWSER"_sym).object_value());
    server("ODCVALBROWSER")->go_to(5);
    sel->CELLDRAGDROP({Value(1), Value(valgrid)});
    const gui::Rect r = colgrid->rect();
    sel->CELLDRAGDROP({Value(2), Value(valgrid), gui::make_point({r.x + r.width / 2, r.y + r.height / 2})});
    EXPECT_EQ(sel->flags()[4], "COL");
    // Dropped outside the lists (on the unit edit) nothing moves.
    server("ODCVALBROWSER")->go_to(4);
    sel->CELLDRAGDROP({Value(1), Value(valgrid)});
    auto* unit = dynamic_cast<gui::Element*>(ui::control(*sel, "ODCMUNIT"_sym).object_value());
    sel->CELLDRAGDROP({Value(2), Value(valgrid), gui::make_point({unit->rect().x + 2, unit->rect().y + 2})});
    EXPECT_EQ(sel->flags()[3], "VAL");
    w->DESTROY({});
}

}  // namespace

namespace {

TEST_F(GridWindowTest, RowsDraggedBetweenTheChartColumnListsMove) {
    auto w = open_window();
    w->PBSHOWGRAPH({});
    auto* sel = dynamic_cast<SELECTCOLUMN*>(w->OSELCOLUMNWIN.object_value());
    ASSERT_NE(sel, nullptr);
    ASSERT_EQ(sel->flags(), (std::vector<std::string>{"NO", "COL", "CAP", "COL", "COL", "COL", "COL"}));
    auto server = [&](const char* grid) {
        Value g = ui::control(*sel, rt::Symbol(grid));
        return dynamic_cast<gui::BARRAYSERVER*>(dynamic_cast<gui::BBROWSER*>(g.object_value())->server_object().object_value());
    };
    gui::test::Dialog d = robot->driver(*sel);
    // The quantity column dragged from the column list onto the caption
    // list, the amount onto the value list.
    server("ODCCOLBROWSER")->go_to(4);
    d.drag_row("COLBROWSER", "CAPBROWSER");
    EXPECT_EQ(sel->flags(), (std::vector<std::string>{"NO", "COL", "CAP", "CAP", "COL", "COL", "COL"}));
    server("ODCCOLBROWSER")->go_to(5);
    d.drag_row("COLBROWSER", "VALBROWSER");
    EXPECT_EQ(sel->flags(), (std::vector<std::string>{"NO", "COL", "CAP", "CAP", "VAL", "COL", "COL"}));
    // Back from the caption list to the column list; dropped on the unit
    // edit, outside the lists, nothing moves.
    server("ODCCAPBROWSER")->go_to(3);
    d.drag_row("CAPBROWSER", "COLBROWSER");
    EXPECT_EQ(sel->flags(), (std::vector<std::string>{"NO", "COL", "COL", "CAP", "VAL", "COL", "COL"}));
    server("ODCVALBROWSER")->go_to(5);
    d.drag_row("VALBROWSER", "MUNIT");
    EXPECT_EQ(sel->flags(), (std::vector<std::string>{"NO", "COL", "COL", "CAP", "VAL", "COL", "COL"}));
    w->DESTROY({});
}

TEST_F(GridWindowTest, LayoutSectionAndSoftSearchOfTheGrid) {
    auto w = open_window();
    TBGRIDBROWSER* g = w->grid();
    // The report's class and title come before the grid's own name.
    const std::string own = g->ui::TBBROWSER::INISECTIONNAME();
    EXPECT_EQ(g->INISECTIONNAME(), "GRIDFIXTUREREPORT_Sales Register" + own);
    EXPECT_EQ(own.find(' '), std::string::npos);
    // A soft search without case: a right-aligned cell matches after its
    // leading blanks; the same cell in a left-aligned column does not.
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(g->server_object().object_value());
    s->go_to(4);
    Value qty = g->GETCOLUMN({Value("QTY"_sym)});
    Value block = rt::send(*g, "SEEKCOLCOND"_sym, {Value(false), Value(false)});
    EXPECT_TRUE(rt::is_true(rt::eval(block, {Value("12"), qty})));
    dynamic_cast<gui::BDATACOLUMN*>(qty.object_value())->alignment = 1;
    EXPECT_FALSE(rt::is_true(rt::eval(block, {Value("12"), qty})));
    Value name = g->GETCOLUMN({Value("PNAME"_sym)});
    EXPECT_TRUE(rt::is_true(rt::eval(block, {Value("paracip 500 tab"), name})));
    Value exact = rt::send(*g, "SEEKCOLCOND"_sym, {Value(true), Value(true)});
    EXPECT_FALSE(rt::is_true(rt::eval(exact, {Value("paracip 500 tab"), name})));
    w->DESTROY({});
}

TEST_F(GridWindowTest, FrozenColumnsRefuseTheColumnChoiceUntilUnfrozen) {
    auto w = open_window();
    TBGRIDBROWSER* g = w->grid();
    auto answer_freeze = [&](const char* count, bool ok) {
        robot->on_modal(Match::cls("INPUTBOX"), [count, ok](gui::test::Dialog& d) {
            d.set("CONTROL", count);
            d.click(ok ? "PBOK" : "PBEXIT");
        });
        w->PBFREEZECOL({});
    };
    answer_freeze("2", true);
    EXPECT_EQ(g->NFCOLS, 2);
    EXPECT_EQ(g->frozen, 2);
    robot->answer_box(Match::any().text("Please Unfreeze All The Columns "), Box::Ok);
    EXPECT_FALSE(rt::is_true(w->PBCOLUMN({})));
    EXPECT_TRUE(robot->all_expectations_met());
    answer_freeze("0", true);
    EXPECT_EQ(g->NFCOLS, 0);
    // The user's own order goes back to the report's when the choice is
    // left with Exit.
    g->user_move_column(3, 1);
    EXPECT_EQ(shown_columns(*w).front(), "QTY");
    robot->on_modal(Match::cls("SELECTIONWITHSELECTEDWINDOW"), [](gui::test::Dialog& d) { d.click("PBEXIT"); });
    EXPECT_TRUE(rt::send(*w, "PBCOLUMN"_sym).is_object());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(shown_columns(*w), (std::vector<std::string>{"PCODE", "PNAME", "QTY", "AMOUNT", "BILLDATE"}));
    w->DESTROY({});
}

}  // namespace

namespace {

// The Text File export through the redirection report: text and line rows
// scaled from the grid report's width to the printout's, every line row of
// plain hyphens, a page break after a text row that asks for one but not
// after a data row, and the grid's server back on its row.
TEST_F(GridWindowTest, TextFileScalesTextAndLineRowsAndBreaksPagesAfterTextRows) {
    // The printout is 79 wide: half the grid report's 158.
    report->PAGEWIDTH = 158;
    rt::Array data = rt::send(report->GRIDDATALIST, "LIST"_sym).array_value();
    data.get(1).array_value().at(1) = Value("RC P");
    rt::Array props = rt::send(report->GRIDPROPERTYLIST, "LIST"_sym).array_value();
    props.get(2).array_value().get(1).array_value().at(1) = Value(80);
    auto w = open_window();
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(w->grid()->server_object().object_value());
    s->go_to(5);
    robot->answer_save_file(dir.win() + "SALES.TXT");
    robot->answer_box(Match::any().caption("Export To Text"), Box::No);
    EXPECT_TRUE(rt::send(*w, "PBEXPORTTOTEXTFILE"_sym).is_object());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(s->recno(), 5);
    std::ifstream in(dir.file("SALES.TXT"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (size_t at = 0, next; at < text.size(); at = next + 2) {
        next = text.find("\r\n", at);
        if (next == std::string::npos) next = text.size();
        lines.push_back(text.substr(at, next - at));
    }
    auto line_of = [&](const std::string& part) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    const int heading = line_of("SALES REGISTER"), rule = line_of("---"), crocin = line_of("CROCIN"), total = line_of("Total");
    ASSERT_GE(heading, 0) << text;
    ASSERT_GT(rule, heading) << text;
    // The line of 80 positions prints 40 long, in plain hyphens.
    EXPECT_EQ(lines[static_cast<size_t>(rule)], std::string(40, '-'));
    // The heading ends its page: the rest of the page is blank lines.
    EXPECT_GT(rule - heading, 20) << text;
    for (int i = heading + 1; i < rule; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], "") << i;
    // The data row marked for a page break runs straight on to the total.
    EXPECT_EQ(total, crocin + 1) << text;
    w->DESTROY({});
}

}  // namespace

namespace {

// Escape closes the grid window and hides the chart's column choice, but
// not with Shift, Ctrl or Alt held down.
TEST_F(GridWindowTest, EscapeAloneLeavesTheWindows) {
    auto w = open_window();
    w->SHOW({});
    w->PBSHOWGRAPH({});
    auto* sel = dynamic_cast<SELECTCOLUMN*>(w->OSELCOLUMNWIN.object_value());
    ASSERT_NE(sel, nullptr);
    gui::test::Dialog chart = robot->driver(*sel);
    for (unsigned mods : {gui::test::kShift, gui::test::kCtrl, gui::test::kAlt}) {
        chart.key(gui::VK_ESCAPE, mods);
        robot->run_until_idle();
        EXPECT_TRUE(sel->visible()) << mods;
    }
    chart.key(gui::VK_ESCAPE);
    robot->run_until_idle();
    EXPECT_FALSE(sel->visible());
    EXPECT_TRUE(sel->alive());  // hidden, kept for the next chart
    gui::test::Dialog grid = robot->driver(*w);
    grid.focus("GRIDBROWSER");
    grid.key(gui::VK_ESCAPE, gui::test::kCtrl);
    robot->run_until_idle();
    EXPECT_TRUE(grid.is_open());
    grid.key(gui::VK_ESCAPE);
    robot->run_until_idle();
    EXPECT_FALSE(grid.is_open());
    EXPECT_FALSE(sel->alive());  // closed with the grid window
}

// The cell rectangles: a text row's cell spans the data area whatever the
// column, a data row's is its column's; a column outside the shown ones
// answers false and leaves the rectangle alone.
TEST_F(GridWindowTest, CellRectanglesOfTextRowsSpanTheGrid) {
    // Enough data rows that the first rows scroll out of view.
    for (int i = 1; i <= 80; ++i)
        for (Value* list : {&report->GRIDDATALIST, &report->GRIDPROPERTYLIST})
            rt::send(*list, "ADD"_sym,
                     {Value(rt::Array{Value("D"), Value("P" + std::to_string(i)), Value("ITEM"), Value("       1"),
                                      Value("      1.00"), Value("01/04/2024"), Value("")})});
    auto w = open_window();
    w->SHOW({});
    TBGRIDBROWSER* g = w->grid();
    std::vector<gui::BDATACOLUMN*> cols = g->open_columns();
    ASSERT_EQ(cols.size(), 5u);
    const int width = g->client_size().width;
    auto rect = [&](int column, int row, int rec, bool answer = true) {
        rt::Array box{Value(7), Value(7), Value(7), Value(7)};
        EXPECT_EQ(g->GETCELLRECT({Value(column), Value(row), Value(rec), Value(box)}), answer);
        std::vector<int> out;
        for (const Value& v : box) out.push_back(static_cast<int>(v.number_value()));
        return out;
    };
    const int h = g->row_height(), top = g->caption_height;
    EXPECT_EQ(rect(5, 1, 1), (std::vector<int>{0, top, width, top + h}));  // "RC"
    EXPECT_EQ(rect(2, 2, 2), (std::vector<int>{0, top + h, width, top + 2 * h}));  // "RLH"
    const int left3 = cols[0]->width + cols[1]->width;
    EXPECT_EQ(rect(3, 4, 4), (std::vector<int>{left3, top + 3 * h, left3 + cols[2]->width, top + 4 * h}));
    EXPECT_EQ(rect(0, 1, 1, false), (std::vector<int>{7, 7, 7, 7}));
    EXPECT_EQ(rect(6, 1, 1, false), (std::vector<int>{7, 7, 7, 7}));
    // Scrolled to the end, the text row is placed above the shown rows as
    // an ordinary row, by its position.
    g->end();
    const int first = g->shown_records().front();
    ASSERT_GT(first, 1);
    const int left5 = left3 + cols[2]->width + cols[3]->width;
    EXPECT_EQ(rect(5, 1, 1),
              (std::vector<int>{left5, top + (1 - first) * h, left5 + cols[4]->width, top + (2 - first) * h}));
    // Without its position the row has no place.
    EXPECT_EQ(rect(5, 0, 1)[1], -1);
    w->DESTROY({});
}

}  // namespace

namespace {

// The grid's layout in the program's INI file: a resize saves it, closing
// saves it, and the next window over the same report shows the columns of
// the saved layout (a printable column the user hid stays unselected);
// the DBF export then has fields for the shown columns in their order.
TEST_F(GridWindowTest, TheSavedLayoutChoosesTheColumnsOfTheNextWindow) {
    INIFILESPEC::static_class();
    GOINIFILE = Value(rt::create("INIFILESPEC"_sym, {Value(dir.win() + "MRWLAPP.INI")}));
    auto w = open_window();
    w->SHOW({});
    TBGRIDBROWSER* g = w->grid();
    const std::string section = g->CSECTIONNAME();
    auto key = [&](const char* k) {
        return rt::rtrim(rt::string_or_empty(
            rt::send(GOINIFILE, "GETSTRING"_sym, {Value(section), Value(k), Value(std::string(31, ' '))})));
    };
    g->user_resize_column(1, 90);
    EXPECT_NE(key("COLS001").find("PCODE"), std::string::npos) << key("COLS001");
    const std::string resized = key("COLS001");
    g->CLOSECOLUMN({Value("QTY"_sym)});
    g->user_move_column(3, 1);  // the amount in front
    w->DESTROY({});
    EXPECT_NE(key("COLS001"), resized);  // closing saved the new order
    GOINIFILE = Value(rt::create("INIFILESPEC"_sym, {Value(dir.win() + "MRWLAPP.INI")}));

    auto again = open_window();
    EXPECT_EQ(shown_columns(*again), (std::vector<std::string>{"AMOUNT", "PCODE", "PNAME", "BILLDATE"}));
    std::vector<bool> selected;
    for (const Value& r : again->column_selection()) selected.push_back(rt::is_true(r.array_value().get(2)));
    EXPECT_EQ(selected, (std::vector<bool>{true, true, false, true, true, false}));
    robot->answer_save_file(dir.win() + "SALES.DBF");
    robot->answer_box(Match::any().text("Completed..."), Box::Ok);
    robot->answer_box(Match::any().text("Email "), Box::No);
    EXPECT_TRUE(rt::is_true(again->PBEXPORTTODBFFILE({})));
    auto t = dbf::Table::open(dir.file("SALES.DBF"), false, true);
    std::vector<std::string> names;
    for (const auto& f : t->fields()) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"AMOUNT", "PCODE", "PNAME", "BILLDATE", "SPECIALROW", "ROWDATA"}));
    t->close();
    again->DESTROY({});
    GOINIFILE = Value();
}

}  // namespace
