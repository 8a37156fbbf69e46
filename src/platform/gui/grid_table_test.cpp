// The grid over a table of the table engine (DBSERVER), read through the
// data-server protocol: rows, movement, an index order and a cell edit
// written to the file.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/dbf/cdx_test_reader.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/dialog.h"
#include "platform/gui/grid.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/os/paths.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

using namespace gui;
using gui::test::Dialog;
using gui::test::Robot;

namespace {

std::string products(const dbf::test::TempDir& dir) {
    std::string p = dir.file("PRODUCT.DBF");
    dbf::Table::create(p, {{"PCODE", 'C', 4, 0}, {"PNAME", 'C', 12, 0}, {"PRATE", 'N', 8, 2}});
    auto a = dbf::WorkArea::open(p, dbf::OpenOptions{false, false, true, "SETUP"});
    const char* names[] = {"Zinc", "Aspirin", "Dolo", "Benadryl", "Crocin"};
    for (int i = 0; i < 5; ++i) {
        a->append();
        a->put(1, rt::Value("P" + std::to_string(i + 1)));
        a->put(2, rt::Value(names[i]));
        a->put(3, rt::Value::number((i + 1) * 1.5, 2));
    }
    a->create_order("PNAME", "", "PNAME", rt::Value(), false);
    a->close();
    return p;
}

}  // namespace

TEST(GridOverTable, ShowsMovesOrdersAndWritesATable) {
    rt::SettingsScope keep;
    Robot r;
    register_classes();
    dbf::register_library();
    dbf::test::TempDir dir;
    std::string path = products(dir);
    rt::Value server(rt::create("DBSERVER"_sym, {rt::Value(path), rt::Value(false)}));
    ASSERT_TRUE(rt::access(server, "USED"_sym).logical_value());
    rt::send(server, "SETORDER"_sym, {rt::Value(0)});
    rt::send(server, "GOTOP"_sym);

    resources().add(DialogTemplate("TableGrid", 0, 0, 200, 100).custom(100, "BBROWSER", "", 5, 5, 190, 90));
    rt::Ref<rt::Object> w = rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("TableGrid"), rt::Value(false)});
    auto& win = dynamic_cast<WINDOW&>(*w);
    rt::Ref<BBROWSER> g = rt::ref_cast<BBROWSER>(rt::create("BBROWSER"_sym, {rt::Value(&win), rt::Value(100)}));
    g->set_name_symbol("GRID"_sym);
    rt::send(*g, "USE"_sym, {server});
    rt::send(win, "SHOW"_sym);

    ASSERT_EQ(g->open_columns().size(), 3u);
    auto names = [&] {
        std::string s;
        for (auto& row : g->shown_texts()) s += (s.empty() ? "" : ",") + std::string(rt::trim_view(row[1]));
        return s;
    };
    EXPECT_EQ(names(), "Zinc,Aspirin,Dolo,Benadryl,Crocin");
    EXPECT_EQ(g->shown_texts()[1][2], "3.00");

    Dialog d = r.driver(win);
    d.focus("GRID");
    d.key(VK_HOME);
    d.key(VK_DOWN);
    EXPECT_EQ(rt::access(server, "RECNO"_sym).long_value(), 2);
    d.key(VK_END);
    EXPECT_EQ(rt::access(server, "RECNO"_sym).long_value(), 5);

    // The index order of the table shows in the grid.
    rt::send(server, "SETORDER"_sym, {rt::Value("PNAME")});
    rt::send(server, "GOTOP"_sym);
    rt::send(*g, "REFRESH"_sym);
    EXPECT_EQ(names(), "Aspirin,Benadryl,Crocin,Dolo,Zinc");

    // An edited rate goes into the table.
    g->editable = true;
    d.key(VK_HOME);
    g->set_column(3);
    d.key(VK_F2);
    ASSERT_TRUE(g->editing());
    for (int i = 0; i < 8; ++i) d.key(VK_BACK);
    d.type("9.25\r");
    EXPECT_FALSE(g->editing());
    EXPECT_DOUBLE_EQ(rt::send(server, "FIELDGET"_sym, {rt::Value("PRATE")}).number_value(), 9.25);
    EXPECT_EQ(rt::send(server, "FIELDGET"_sym, {rt::Value("PNAME")}).to_text(), "Aspirin     ");

    // Rates as the field shows them, without the padding: signs, rounding
    // half away from zero and a value that fills the width; the column
    // with the field's spec and its picture as the type gives it.
    rt::Value rate_column(g->open_columns()[2]);
    rt::assign(rate_column, "FIELDSPEC"_sym,
               rt::Value(rt::create("FIELDSPEC"_sym, {make_hyperlabel("PRATE"_sym), rt::Value("N"), rt::Value(8),
                                                       rt::Value(2)})));
    rt::assign(rate_column, "PICTURE"_sym, rt::Value("#####.##"));
    const std::pair<int, double> rates[] = {{2, -2.5}, {4, 1.005}, {5, 0}, {3, 12345.678}, {1, -0.004}};
    for (const auto& [rec, rate] : rates) {
        rt::send(server, "GOTO"_sym, {rt::Value(rec)});
        rt::send(server, "FIELDPUT"_sym, {rt::Value("PRATE"), rt::Value::number(rate, 3)});
    }
    rt::send(server, "GOTOP"_sym);
    rt::send(*g, "REFRESH"_sym);
    std::vector<std::string> shown;
    for (auto& row : g->shown_texts()) shown.push_back(row[2]);
    EXPECT_EQ(shown, (std::vector<std::string>{"-2.50", "1.01", "0.00", "12345.68", "0.00"}));

    // Names cut or padded to the width of the column's spec.
    rt::Value name_column(g->open_columns()[1]);
    for (int width : {5, 14}) {
        rt::assign(name_column, "FIELDSPEC"_sym,
                   rt::Value(rt::create("FIELDSPEC"_sym, {make_hyperlabel("PNAME"_sym), rt::Value("C"),
                                                           rt::Value(width), rt::Value(0)})));
        rt::assign(name_column, "PICTURE"_sym, rt::Value(std::string(static_cast<size_t>(width), 'X')));
        rt::send(*g, "REFRESH"_sym);
        EXPECT_EQ(g->shown_texts()[0][1], width == 5 ? "Aspir" : "Aspirin       ");
    }
    rt::send(server, "CLOSE"_sym);
    rt::send(win, "DESTROY"_sym);
}

namespace {

// A server whose class reads its fields in its own way: the grid must ask
// it by name rather than read the table underneath.
class SHOUTINGSERVER : public DBSERVER {
    RT_CLASS(SHOUTINGSERVER)
};

const rt::Class& SHOUTINGSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<SHOUTINGSERVER>("SHOUTINGSERVER", DBSERVER::static_class())
            .creatable()
            .method("FIELDGET", std::function<rt::Value(SHOUTINGSERVER&, rt::Args)>([](SHOUTINGSERVER& s, rt::Args a) {
                        rt::Value v = s.field_get(a[0]);
                        return v.is_string() ? rt::Value(rt::upper_ascii(v.string_value())) : v;
                    }))
            .build();
    return c;
}

// Another client of the server (a form showing the current record): it
// counts the notices it gets.
class NOTICECOUNTER : public rt::Object {
    RT_CLASS(NOTICECOUNTER)
public:
    int moves = 0;
};

const rt::Class& NOTICECOUNTER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<NOTICECOUNTER>("NOTICECOUNTER")
            .creatable()
            .method("NOTIFY", std::function<rt::Value(NOTICECOUNTER&, rt::Args)>([](NOTICECOUNTER& n, rt::Args a) {
                        if (a[0].is_number() && a[0].long_value() == 5) ++n.moves;
                        return rt::Value();
                    }))
            .build();
    return c;
}

}  // namespace

TEST(GridOverTable, AServerClassOfItsOwnIsAskedAndOtherClientsHearTheGridsMoves) {
    rt::SettingsScope keep;
    Robot r;
    register_classes();
    dbf::register_library();
    SHOUTINGSERVER::static_class();
    NOTICECOUNTER::static_class();
    dbf::test::TempDir dir;
    std::string path = products(dir);
    resources().add(DialogTemplate("TableGrid2", 0, 0, 200, 100).custom(100, "BBROWSER", "", 5, 5, 190, 90));

    for (rt::Symbol cls : {"DBSERVER"_sym, "SHOUTINGSERVER"_sym}) {
        SCOPED_TRACE(cls.name());
        rt::Value server(rt::create(cls, {rt::Value(path), rt::Value(false)}));
        ASSERT_TRUE(rt::access(server, "USED"_sym).logical_value());
        rt::Ref<NOTICECOUNTER> other = rt::ref_cast<NOTICECOUNTER>(rt::create("NOTICECOUNTER"_sym));
        rt::send(server, "REGISTERCLIENT"_sym, {rt::Value(other)});
        rt::send(server, "SETORDER"_sym, {rt::Value(0)});
        rt::send(server, "GOTOP"_sym);

        rt::Ref<rt::Object> w =
            rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("TableGrid2"), rt::Value(false)});
        auto& win = dynamic_cast<WINDOW&>(*w);
        rt::Ref<BBROWSER> g = rt::ref_cast<BBROWSER>(rt::create("BBROWSER"_sym, {rt::Value(&win), rt::Value(100)}));
        g->set_name_symbol("GRID"_sym);
        rt::send(*g, "USE"_sym, {server});
        rt::send(win, "SHOW"_sym);

        std::string names;
        for (auto& row : g->shown_texts()) names += (names.empty() ? "" : ",") + std::string(rt::trim_view(row[1]));
        EXPECT_EQ(names,
                  cls == "DBSERVER"_sym ? "Zinc,Aspirin,Dolo,Benadryl,Crocin" : "ZINC,ASPIRIN,DOLO,BENADRYL,CROCIN");

        // The grid's walks over its rows reach the other client as moves,
        // and the grid itself still follows the server.
        int before = other->moves;
        Dialog d = r.driver(win);
        d.focus("GRID");
        d.key(VK_END);
        EXPECT_GT(other->moves, before);
        EXPECT_EQ(rt::access(server, "RECNO"_sym).long_value(), 5);
        rt::send(server, "GOTOP"_sym);
        EXPECT_EQ(g->current_row(), 1);
        rt::send(server, "GOTO"_sym, {rt::Value(3)});
        EXPECT_EQ(g->current_row(), 3);

        rt::send(server, "CLOSE"_sym);
        rt::send(win, "DESTROY"_sym);
    }
}

namespace {

// A table of items with its production index, and where the pages of the
// index lie. CDX layout used: 512-byte pages, pointers are offsets in the
// file; a tag header's root at byte 0; a node's key count at byte 2, its
// left and right siblings at bytes 4 and 8 (little-endian); interior
// entries from byte 12: key, record number and child offset (big-endian);
// a leaf's free bytes at byte 12, its entry size at byte 23, packed entries
// from byte 24 and the key bytes after the free space up to the page's end.
struct Items {
    static constexpr int kKeyLen = 20;
    std::string dbf, cdx, good;
    uint32_t root = 0, interior = 0;   // interior: the second page below the root
    uint32_t leaf = 0, next_leaf = 0;  // its first leaf and the one after that
    std::vector<dbf::cdxcheck::Entry> leaf_keys, next_keys;
    explicit Items(const dbf::test::TempDir& dir) : dbf(dir.file("ITEM.DBF")), cdx(dir.file("ITEM.CDX")) {
        dbf::Table::create(dbf, {{"CODE", 'C', kKeyLen, 0}, {"NAME", 'C', 24, 0}});
        auto a = dbf::WorkArea::open(dbf, dbf::OpenOptions{false, false, true, "SETUP"});
        for (uint32_t i = 1; i <= 4000; ++i) {
            const std::string n = std::to_string(i * 37 % 4000);
            a->append();
            a->put(1, rt::Value(i % 7 == 0 ? "TAB " + n : "P" + n));
            a->put(2, rt::Value("Item " + std::to_string(i)));
        }
        a->create_order("CODE", "", "CODE", rt::Value(), false);
        a->close();
        good = dbf::test::read_file(cdx);
        dbf::cdxcheck::Reader r(good);
        root = r.tags().at(0).root;
        interior = r.be32(root + 12 + (kKeyLen + 8) + kKeyLen + 4);
        leaf = r.be32(interior + 12 + kKeyLen + 4);
        next_leaf = r.le32(leaf + 8);
        EXPECT_TRUE(r.le16(next_leaf) & 2) << "the tree has three levels";
        leaf_keys = r.leaf_entries(leaf, kKeyLen, ' ');
        next_keys = r.leaf_entries(next_leaf, kKeyLen, ' ');
    }
};

void put32(std::string& b, uint32_t at, uint32_t v, bool big_endian) {
    for (int i = 0; i < 4; ++i) b[at + uint32_t(i)] = char(v >> (big_endian ? 24 - 8 * i : 8 * i));
}

}  // namespace

TEST(GridOverTable, ADamagedIndexEndsTheGridsWalkInTheCorruptionError) {
    rt::SettingsScope keep;
    Robot r;
    register_classes();
    dbf::register_library();
    SHOUTINGSERVER::static_class();
    dbf::test::TempDir dir;
    Items items(dir);
    ASSERT_GT(items.next_keys.size(), 3u);
    resources().add(DialogTemplate("TableGrid3", 0, 0, 300, 200).custom(100, "BBROWSER", "", 5, 5, 290, 190));

    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        uint32_t top;       // the record the grid shows on its top row
        size_t rows;        // the rows shown: up to the damage
        bool paging_meets;  // whether paging down from the top meets the damage
    };
    const uint32_t child0 = items.interior + 12 + Items::kKeyLen + 4;
    const auto& k = items.next_keys;
    const std::vector<Case> cases = {
        // The grid's first leaf of the second part and the one after it
        // point at each other both ways.
        {"leaves linked in a loop",
         [&](std::string& b) {
             put32(b, items.leaf + 4, items.next_leaf, false);
             put32(b, items.next_leaf + 8, items.leaf, false);
         },
         k[k.size() - 3].second, 3, true},
        // Going to a record seeks its place from the root, through that page.
        {"an interior page leading back to the root", [&](std::string& b) { put32(b, child0, items.root, true); },
         items.leaf_keys.back().second, 1, false},
        {"a child pointer past the end of the file",
         [&](std::string& b) { put32(b, child0, uint32_t(b.size()), true); }, items.leaf_keys.back().second, 1, false},
        // The first byte the leaf's last key keeps of its own made 0x01.
        {"keys out of order in a leaf",
         [&](std::string& b) {
             dbf::cdxcheck::Reader rd(b);
             const uint32_t l = items.leaf;
             b[l + 24 + rd.le16(l + 2) * rd.byte(l + 23) + rd.le16(l + 12)] = 0x01;
         },
         items.leaf_keys.back().second, 1, true},
    };

    std::vector<rt::Error> errors;
    rt::ErrorHandlerScope handler([&](rt::Error& e) {
        errors.push_back(e);
        return rt::Value(false);
    });
    auto expect_corruption = [&](size_t most) {
        ASSERT_FALSE(errors.empty()) << "the walk never met the damage";
        EXPECT_LE(errors.size(), most);
        EXPECT_EQ(errors.front().gencode, rt::EG_CORRUPTION);
        EXPECT_EQ(errors.front().filename, os::to_windows(items.cdx));
        EXPECT_NE(errors.front().description.find("Run Indexing"), std::string::npos) << errors.front().description;
    };
    for (const Case& c : cases) {
        std::string bytes = items.good;
        c.damage(bytes);
        dbf::test::write_file(items.cdx, bytes);
        // The grid over the table's own server (direct row calls) and over
        // a server class of its own (the row messages by name).
        for (rt::Symbol cls : {"DBSERVER"_sym, "SHOUTINGSERVER"_sym}) {
            SCOPED_TRACE(std::string(c.what) + ", " + cls.name());
            errors.clear();
            rt::Value server(rt::create(cls, {rt::Value(items.dbf), rt::Value(true)}));
            ASSERT_TRUE(rt::access(server, "USED"_sym).logical_value());
            rt::send(server, "SETORDER"_sym, {rt::Value("CODE")});
            rt::send(server, "GOTOP"_sym);
            rt::Ref<rt::Object> w =
                rt::create("DIALOGWINDOW"_sym, {rt::Value(), rt::Value("TableGrid3"), rt::Value(false)});
            auto& win = dynamic_cast<WINDOW&>(*w);
            rt::Ref<BBROWSER> g = rt::ref_cast<BBROWSER>(rt::create("BBROWSER"_sym, {rt::Value(&win), rt::Value(100)}));
            g->set_name_symbol("GRID"_sym);
            rt::send(*g, "USE"_sym, {server});
            rt::send(win, "SHOW"_sym);
            ASSERT_FALSE(g->shown_texts().empty());
            ASSERT_TRUE(errors.empty()) << errors.front().text();

            // Pages down from the top until the walk meets the damage: that
            // page down ends in the error and the grid stops walking there.
            Dialog d = r.driver(win);
            d.focus("GRID");
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 400 && errors.empty() && !rt::access(server, "EOF"_sym).logical_value(); ++i)
                d.key(VK_NEXT);
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
            if (c.paging_meets) expect_corruption(2);

            // The rows shown from a record a little before the damage, on
            // the top row, end where it is: the walk over them stops at the
            // move that failed rather than going on over the record it
            // stayed on.
            errors.clear();
            rt::send(*g, "SETCURRENTROW"_sym, {rt::Value(1), rt::Value(int(c.top))});
            const std::vector<int> rows = g->shown_records();
            expect_corruption(3);
            EXPECT_EQ(rows.size(), c.rows);

            rt::send(server, "CLOSE"_sym);
            rt::send(win, "DESTROY"_sym);
        }
    }
}
