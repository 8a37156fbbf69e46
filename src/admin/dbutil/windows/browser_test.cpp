// The utility's browser on the headless window model: its columns in table
// and view mode, deleted records shown while it is open and toggled by
// Delete, the deleted-records setting given back when it closes, and the
// table left open.
#include <gtest/gtest.h>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/windows/browser.h"
#include "admin/dbutil/windows/register.h"
#include "platform/dbf/table.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"
#include "ui/testkit.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// Each test gets its own temporary directory and writes its tables there as finished files, which
// the utility then opens by path as it would any other table.
class DbuBrowser : public uitest::UiFixture {
protected:
    testkit::TempDir dir;
    void SetUp() override { dbutil_windows::register_classes(); }
    // `deleted` is the 1-based number of the row to mark, and 0 marks none, because n is raised
    // before it is compared. With three rows and deleted = 2, the second record alone gets the
    // mark in byte 0.
    std::string table(const std::string& name, const std::vector<dbf::FieldDef>& fields,
                      const std::vector<std::vector<std::string>>& rows, int deleted = 0) {
        const std::string path = dir.file(name + ".DBF");
        dbf::Table::create(path, fields);
        auto t = dbf::Table::open(path, false, false);
        std::string buf(t->record_length(), ' ');
        int n = 0;
        for (const auto& row : rows) {
            // The buffer is reused for each row, so it is blanked first; otherwise a field that a
            // short row leaves out would keep the previous row's text. The mark has to be set
            // after this.
            t->blank_record(buf.data());
            if (++n == deleted) buf[0] = dbf::Table::kDeleted;
            for (size_t i = 0; i < row.size(); ++i) t->put(buf.data(), i, Value(row[i]));
            t->append_record(buf.data());
        }
        t->commit();
        t->close();
        return dir.win() + name + ".DBF";
    }
    rt::Ref<DBUBROWSER> open(const rt::Array& entry, bool view, const rt::Array& others = {}) {
        rt::Ref<DBUBROWSER> b = make<DBUBROWSER>("DBUBROWSER", {Value(), Value(), Value(), Value()});
        // The other tables are handed over before SHOW, so that they are in place when the view's
        // columns are laid out.
        b->AOTHERS = Value(others);
        rt::send(*b, "SHOW"_sym, {Value(), Value(entry), Value(view)});
        return b;
    }
};

TEST_F(DbuBrowser, ShowsDeletedRecordsTogglesTheMarkAndGivesTheSettingBack) {
    // Starting from true makes both changes visible: to false while the browser is open, and back
    // to true after DESTROY.
    rt::settings().deleted_hidden = true;
    rt::Array e = dbutil::open_entry(table("PARTY", {{"CODE", 'C', 4, 0}, {"NAME", 'C', 12, 0}},
                                           {{"P1", "Shah"}, {"P2", "Mehta"}, {"P3", "Iyer"}}, 2));
    ASSERT_FALSE(e.empty());
    auto b = open(e, false);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(b), "CAPTION"_sym)), dbutil::entry_file(e));
    EXPECT_FALSE(rt::settings().deleted_hidden);
    auto rows = b->grid()->shown_texts();
    ASSERT_GE(rows.size(), 3u);
    // P2 is the marked record. Were deleted records still hidden, P3 would stand in this row.
    EXPECT_EQ(rt::alltrim(rows[1][0]), "P2");
    const Value t = dbutil::entry_table(e);
    rt::send(t, "GOTO"_sym, {Value(int64_t{2})});
    auto d = drive(*b);
    rt::send(*b->grid(), "SETFOCUS"_sym);
    d.key(gui::VK_DELETE);
    // The record starts out deleted, so the first Delete takes the mark off and the second puts it
    // back.
    EXPECT_FALSE(rt::is_true(rt::send(t, "DELETED"_sym)));
    d.key(gui::VK_DELETE);
    EXPECT_TRUE(rt::is_true(rt::send(t, "DELETED"_sym)));
    rt::send(*b, "DESTROY"_sym);
    EXPECT_TRUE(rt::settings().deleted_hidden);
    // The table belongs to the entry, not to the browser, so it has to be still in use here and is
    // closed by close_entry.
    EXPECT_TRUE(rt::is_true(rt::send(t, "USED"_sym)));
    dbutil::close_entry(e);
}

TEST_F(DbuBrowser, AViewShowsTheOtherTablesFieldsAfterItsOwnAndATableModeOnlyItsOwn) {
    rt::Array party = dbutil::open_entry(table("PARTY", {{"CODE", 'C', 4, 0}, {"TOWN", 'C', 4, 0}}, {{"P1", "T1"}}));
    rt::Array town = dbutil::open_entry(table("TOWN", {{"TOWN", 'C', 4, 0}, {"TNAME", 'C', 10, 0}}, {{"T1", "Pune"}}));
    // No relation is set in this test, so TOWN is put on its one record by hand for the view to
    // show.
    rt::send(dbutil::entry_table(town), "GOTOP"_sym);
    auto view = open(party, true, {Value(town)});
    auto rows = view->grid()->shown_texts();
    ASSERT_FALSE(rows.empty());
    // Two fields of PARTY followed by two of TOWN make four columns, and index 3 is TNAME.
    ASSERT_EQ(rows[0].size(), 4u);
    EXPECT_EQ(rt::alltrim(rows[0][3]), "Pune");
    rt::send(*view, "DESTROY"_sym);
    // The same other table is passed with view = false, which shows that the mode, not AOTHERS,
    // decides the columns.
    auto plain = open(party, false, {Value(town)});
    EXPECT_EQ(plain->grid()->shown_texts()[0].size(), 2u);
    rt::send(*plain, "DESTROY"_sym);
    dbutil::close_entry(party);
    dbutil::close_entry(town);
}

}  // namespace
