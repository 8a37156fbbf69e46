// The grid's peer scrolls through large servers without reading them:
// only the rows on screen are fetched, counted by a code-block column.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QTableView>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "platform/dbf/dbf.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/dialog.h"
#include "platform/gui/grid.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/gridwidget.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/functions.h"

using namespace gui;

namespace {

constexpr int kRows = 1000000;

std::string name_of(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "R%07d", n);
    return b;
}

// A dBase table of kRows records with one text field NAME (C 10), written
// directly: header, one field descriptor, the records, the end mark.
void write_table(const std::string& path) {
    std::string h(32, '\0');
    h[0] = 0x03;
    h[1] = 124;
    h[2] = 1;
    h[3] = 1;
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) h[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(4, kRows);
    uint16_t header = 32 + 32 + 1, reclen = 1 + 10;
    h[8] = static_cast<char>(header & 0xFF);
    h[9] = static_cast<char>(header >> 8);
    h[10] = static_cast<char>(reclen & 0xFF);
    h[11] = static_cast<char>(reclen >> 8);
    std::string field(32, '\0');
    field.replace(0, 4, "NAME");
    field[11] = 'C';
    field[16] = 10;
    std::ofstream out(path, std::ios::binary);
    out << h << field << '\r';
    std::string recs;
    recs.reserve(static_cast<size_t>(reclen) * 4096);
    for (int i = 1; i <= kRows; ++i) {
        recs += ' ';
        std::string n = name_of(i);
        n.resize(10, ' ');
        recs += n;
        if (recs.size() > static_cast<size_t>(reclen) * 4000) {
            out << recs;
            recs.clear();
        }
    }
    out << recs << '\x1a';
}

struct GridScroll : ::testing::Test {
    rt::Ref<DIALOGWINDOW> host;
    std::shared_ptr<int> fetched = std::make_shared<int>(0);

    void SetUp() override {
        rt::register_library();
        register_classes();
        dbf::register_library();
        Model::reset(qtgui::make_qt_backend());
        resources().add(DialogTemplate("QtGridHost", 0, 0, 300, 160).with_caption("Grid").custom(100, "BBROWSER", "", 5, 5, 290, 150));
    }
    void TearDown() override {
        if (host && host->alive()) rt::send(*host, "DESTROY"_sym);
        Model::reset(make_headless_backend());
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    qtgui::QtBackend& qt() { return static_cast<qtgui::QtBackend&>(model().backend()); }

    // A shown grid over the server with one column that counts its reads.
    BBROWSER& grid_over(const rt::Value& server) {
        host = rt::ref_cast<DIALOGWINDOW>(
            rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("QtGridHost"), rt::Value(false)}));
        rt::Ref<rt::Object> o = rt::create("BBROWSER"_sym, {rt::Value(host.get()), rt::Value(100)});
        BBROWSER& g = dynamic_cast<BBROWSER&>(*o);
        g.USE({server, rt::Value(rt::Array{})});
        auto count = fetched;
        rt::Value block = rt::Value(rt::make_block([count](rt::Args a) {
            ++*count;
            return rt::send(a[0], "FIELDGET"_sym, {rt::Value(1)});
        }));
        rt::Ref<rt::Object> col =
            rt::create("BDATACOLUMN"_sym, {rt::Value(&g), server, block, rt::Value("EXPRESSION"_sym)});
        g.ADDCOLUMN({rt::Value(col)});
        g.OPENCOLUMN({rt::Value(col)});
        g.REFRESH({});
        host->SHOW({rt::Value(static_cast<int>(kShowNormal))});
        settle();
        return g;
    }

    qtgui::GridWidget& peer(BBROWSER& g) { return *static_cast<qtgui::GridWidget*>(qt().widget(g)); }

    QString cell(BBROWSER& g, int row) {
        qtgui::GridAdapter* a = peer(g).adapter();
        return a->data(a->index(row, 0), Qt::DisplayRole).toString().trimmed();
    }

    // The scroll-bar travel of the test, the same for every server; each
    // step checks what the grid shows.
    void scroll_through(BBROWSER& g) {
        qtgui::GridWidget& w = peer(g);
        int vis = g.visible_rows();
        ASSERT_GT(vis, 3);
        ASSERT_EQ(w.adapter()->rowCount(), vis);  // only the rows on screen
        EXPECT_EQ(cell(g, 0), "R0000001");
        EXPECT_EQ(w.scroll_bar()->maximum(), kRows - vis);

        for (int i = 0; i < 3; ++i) w.scroll_action(QAbstractSlider::SliderPageStepAdd);
        settle();
        EXPECT_EQ(g.server()->recno(), 1 + 3 * vis);
        EXPECT_EQ(cell(g, vis - 1), QString::fromStdString(name_of(1 + 3 * vis)));
        EXPECT_EQ(w.scroll_bar()->value(), 3 * vis - vis + 1);

        w.scroll_action(QAbstractSlider::SliderToMaximum);
        settle();
        EXPECT_EQ(cell(g, vis - 1), "R1000000");
        EXPECT_EQ(w.scroll_bar()->value(), w.scroll_bar()->maximum());

        w.drag_to(kRows / 2);
        settle();
        EXPECT_EQ(w.scroll_bar()->value(), kRows / 2);
        EXPECT_EQ(cell(g, 0), QString::fromStdString(name_of(kRows / 2 + 1)));

        w.scroll_action(QAbstractSlider::SliderToMinimum);
        settle();
        EXPECT_EQ(cell(g, 0), "R0000001");

        // A click on the third row makes its record current (through the
        // model's mouse input).
        int y = g.caption_height + 2 * g.row_height() + g.row_height() / 2;
        QPointF at(20, y - g.caption_height);
        QWidget* vp = w.view()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
        qt().pump();
        settle();
        EXPECT_EQ(g.server()->recno(), 3);

        // A few screens' worth of reads for all of that, not the table.
        EXPECT_GE(*fetched, 6 * vis);  // each screen shown was read
        EXPECT_LT(*fetched, 40 * vis) << "rows fetched: " << *fetched;
    }
};

}  // namespace

TEST_F(GridScroll, ArrayServerOfAMillionRows) {
    rt::Array rows;
    for (int i = 1; i <= kRows; ++i) rows.add(rt::Value(rt::Array{rt::Value(name_of(i))}));
    rt::Value server(rt::create("BARRAYSERVER"_sym,
                                {rt::Value(rt::Array{rt::Value(rt::Array{"NAME", "C", 10, 0})}), rt::Value(rows)}));
    scroll_through(grid_over(server));
}

TEST_F(GridScroll, TableOfAMillionRecords) {
    std::string dir = (std::filesystem::temp_directory_path() / ("vrq-grid-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    std::string path = dir + "/BIG.DBF";
    write_table(path);
    {
        rt::Value server(rt::create("DBSERVER"_sym, {rt::Value(path)}));
        ASSERT_TRUE(rt::access(server, "USED"_sym).logical_value());
        scroll_through(grid_over(server));
        rt::send(*host, "DESTROY"_sym);
        rt::send(server, "CLOSE"_sym);
    }
    std::filesystem::remove_all(dir);
}

// A text padded with blanks past its column's width draws as the same
// text unpadded: only blanks lack room, nothing shows cut.
TEST_F(GridScroll, BlanksAfterATextDrawNothing) {
    const std::string name = "CORAL FOODS";
    // The first row is the current one (its own colours); the two below.
    rt::Array rows{rt::Value(rt::Array{rt::Value("X")}), rt::Value(rt::Array{rt::Value(name)}),
                   rt::Value(rt::Array{rt::Value(name + std::string(60, ' '))})};
    rt::Value server(rt::create("BARRAYSERVER"_sym,
                                {rt::Value(rt::Array{rt::Value(rt::Array{"NAME", "C", 71, 0})}), rt::Value(rows)}));
    host = rt::ref_cast<DIALOGWINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("QtGridHost"), rt::Value(false)}));
    rt::Ref<rt::Object> o = rt::create("BBROWSER"_sym, {rt::Value(host.get()), rt::Value(100)});
    BBROWSER& g = dynamic_cast<BBROWSER&>(*o);
    g.USE({server});
    ASSERT_EQ(g.open_columns().size(), 1u);
    g.open_columns()[0]->width = 150;
    g.REFRESH({});
    host->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    settle();
    QTableView* v = peer(g).view();
    ASSERT_GE(v->model()->rowCount(), 3);
    const QImage shot = v->viewport()->grab().toImage();
    const QRect a = v->visualRect(v->model()->index(1, 0)), b = v->visualRect(v->model()->index(2, 0));
    ASSERT_EQ(a.size(), b.size());
    const int ink = [&] {
        int n = 0;
        for (int x = b.left(); x <= b.right(); ++x)
            for (int y = b.top() + 1; y < b.bottom(); ++y)
                if (qGray(shot.pixel(x, y)) < 100) ++n;
        return n;
    }();
    EXPECT_GT(ink, 0) << "the padded text is not drawn";
    // Its ink where the plain text's ink is: no ellipsis at the end.
    int differ = 0;
    for (int x = 0; x < b.width(); ++x)
        for (int y = 1; y < b.height() - 1; ++y)
            differ += (qGray(shot.pixel(a.left() + x, a.top() + y)) < 100) !=
                      (qGray(shot.pixel(b.left() + x, b.top() + y)) < 100);
    EXPECT_EQ(differ, 0);
}

// The view scrolls sideways after the current column as the arrow keys
// move it, and its scroll bar's thumb with it; scrolled by the bar, the
// view stays where the user put it while the rows move.
TEST_F(GridScroll, TheColumnsScrollAfterTheCurrentOne) {
    rt::Array rows;
    rt::Array structure;
    for (int c = 1; c <= 8; ++c) structure.add(rt::Value(rt::Array{"F" + std::to_string(c), "C", 10, 0}));
    for (int i = 1; i <= 30; ++i) {
        rt::Array row;
        for (int c = 1; c <= 8; ++c) row.add(rt::Value("R" + std::to_string(i) + "C" + std::to_string(c)));
        rows.add(rt::Value(row));
    }
    rt::Value server(rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rows)}));
    host = rt::ref_cast<DIALOGWINDOW>(rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("QtGridHost"), rt::Value(false)}));
    rt::Ref<rt::Object> o = rt::create("BBROWSER"_sym, {rt::Value(host.get()), rt::Value(100)});
    BBROWSER& g = dynamic_cast<BBROWSER&>(*o);
    g.USE({server});
    for (BDATACOLUMN* c : g.open_columns()) c->width = 150;
    g.REFRESH({});
    host->SHOW({rt::Value(static_cast<int>(kShowNormal))});
    rt::send(g, "SETFOCUS"_sym);
    settle();
    qtgui::GridWidget& w = peer(g);
    QScrollBar* h = w.view()->horizontalScrollBar();
    ASSERT_GT(h->maximum(), 0) << "the columns fit: nothing to scroll";
    EXPECT_EQ(h->value(), 0);
    auto in_sight = [&](int col) {
        const int left = w.view()->horizontalHeader()->sectionPosition(col - 1) - h->value();
        return left >= 0 && left + w.view()->columnWidth(col - 1) <= w.view()->viewport()->width();
    };
    auto key = [&](int vk) {
        model().key_input(vk, true);
        model().key_input(vk, false);
        qt().pump();
        settle();
    };
    for (int i = 0; i < 7; ++i) key(VK_RIGHT);
    ASSERT_EQ(g.current_column(), 8);
    EXPECT_TRUE(in_sight(8));
    EXPECT_EQ(h->value(), h->maximum());
    for (int i = 0; i < 7; ++i) key(VK_LEFT);
    EXPECT_EQ(g.current_column(), 1);
    EXPECT_EQ(h->value(), 0);
    // The user drags the thumb to the right; the next row keeps the view.
    h->setValue(h->maximum() / 2);
    key(VK_DOWN);
    EXPECT_EQ(g.server()->recno(), 2);
    EXPECT_EQ(h->value(), h->maximum() / 2);
}
