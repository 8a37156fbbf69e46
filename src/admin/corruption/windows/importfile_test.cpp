// One file copied into a folder: the file name after the source's last
// separator, the folder typed with or without its trailing backslash; "File
// Copied" only when the copy is there, the window closed in every case; a
// name that is no file name, a missing source or folder and a file onto
// itself copy nothing; a company table is not replaced while another
// station has documents open; a copy killed half-way leaves the old table.
// Tables read back by dbfread.
#include "admin/corruption/windows/importfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "admin/corruption/testkit.h"
#include "admin/corruption/windows/register.h"
#include "core/testkit.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using corruption_windows::IMPORTFILEWIN;

class ImportFile : public TablesFixture {
protected:
    testkit::TempDir incoming, out;
    void SetUp() override {
        TablesFixture::SetUp();
        corruption_windows::register_classes();
        // The company's localities, and a sender's list of them to bring in.
        auto l = open("LOCALITY", Value(2));
        for (const char* n : {"Nagar", "Peth"}) add(*l, {{"LOCNAME", Value(n)}});
        l->CLOSE();
        std::filesystem::copy_file(dir.file("LOCALITY.DBF"), incoming.file("LOCALITY.DBF"));
        l = open("LOCALITY", Value(2));
        add(*l, {{"LOCNAME", Value("Camp")}});
        l->CLOSE();
    }
    static std::vector<std::string> names(const std::string& path) { return repairtest::read(path, "LOCNAME"); }
    rt::Ref<IMPORTFILEWIN> window() {
        auto w = rt::ref_cast<IMPORTFILEWIN>(rt::create("IMPORTFILEWIN"_sym, {GOMAINWINDOW}));
        EXPECT_TRUE(w);
        return w;
    }
    // The window shown, both paths typed, "C&OPY" pressed: whether it closed.
    bool copy(const std::string& source, const std::string& folder) {
        auto w = window();
        rt::send(*w, "SHOW"_sym);
        rt::assign(ui::control(*w, "ODCSPATH"_sym), gui::msg::TEXTVALUE(), Value(source));
        rt::assign(ui::control(*w, "ODCDPATH"_sym), gui::msg::TEXTVALUE(), Value(folder));
        rt::send(*w, "PBCOPY"_sym);
        return !w->alive();
    }
    bool copied_said() {
        const bool said = ui.shown.size() == 1 && ui.shown[0].caption == "Information" && ui.shown[0].text == "File Copied";
        ui.shown.clear();
        return said;
    }
};

}  // namespace

TEST_F(ImportFile, TheFolderPreloadedIsTheCompanyFolderWithoutItsBackslash) {
    auto w = window();
    rt::send(*w, "SHOW"_sym);
    std::string company = dir.win();
    company.pop_back();
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*w, "ODCDPATH"_sym), gui::msg::TEXTVALUE())), company);
    EXPECT_EQ(rt::string_or_empty(rt::access(*w, gui::msg::CAPTION())), "Import File");
    rt::send(*w, "PBEXIT"_sym);
    EXPECT_FALSE(w->alive());
}

TEST_F(ImportFile, AFolderWithOrWithoutItsBackslashGetsTheSameFile) {
    std::string folder = out.win();
    for (const std::string& typed : {folder, folder.substr(0, folder.size() - 1)}) {
        SCOPED_TRACE(typed);
        std::filesystem::remove(out.file("LOCALITY.DBF"));
        EXPECT_TRUE(copy(incoming.win() + "LOCALITY.DBF", typed));
        EXPECT_TRUE(copied_said());
        EXPECT_EQ(names(out.file("LOCALITY.DBF")), (std::vector<std::string>{"Nagar", "Peth"}));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.str()), {}), 1) << "nothing left beside it";
    }
    // A Linux name serves as well.
    std::filesystem::remove(out.file("LOCALITY.DBF"));
    EXPECT_TRUE(copy(incoming.file("LOCALITY.DBF"), out.str()));
    EXPECT_TRUE(copied_said());
    EXPECT_EQ(names(out.file("LOCALITY.DBF")), (std::vector<std::string>{"Nagar", "Peth"}));
}

TEST_F(ImportFile, WhatCannotBeCopiedCopiesNothingAndClosesWithoutAWord) {
    const std::string folder = out.win();
    struct Case {
        const char* why;
        std::string source, folder;
    } cases[] = {
        {"no folder in the source", "LOCALITY.DBF", folder},
        {"the source ends in a separator", incoming.win(), folder},
        {"the source is a folder", incoming.win() + "..", folder},
        {"no such source", incoming.win() + "PRODUCT.DBF", folder},
        {"no such folder", incoming.win() + "LOCALITY.DBF", folder + "MISSING"},
        {"no folder typed", incoming.win() + "LOCALITY.DBF", "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(copy(c.source, c.folder));
        EXPECT_TRUE(ui.shown.empty());
        ui.shown.clear();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.str()), {}), 0);
    }
    // The company's table onto itself stays whole.
    EXPECT_TRUE(copy(dir.win() + "LOCALITY.DBF", dir.win()));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(names(dir.file("LOCALITY.DBF")), (std::vector<std::string>{"Nagar", "Peth", "Camp"}));
}

TEST_F(ImportFile, ACompanyTableIsNotReplacedWhileAnotherStationHasDocumentsOpen) {
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_TRUE(copy(incoming.win() + "LOCALITY.DBF", dir.win()));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "warning");
        ui.shown.clear();
        EXPECT_EQ(names(dir.file("LOCALITY.DBF")), (std::vector<std::string>{"Nagar", "Peth", "Camp"}));
        // A new file of the company folder replaces nothing and goes in.
        std::filesystem::copy_file(incoming.file("LOCALITY.DBF"), incoming.file("AREAS.DBF"));
        EXPECT_TRUE(copy(incoming.win() + "AREAS.DBF", dir.win()));
        EXPECT_TRUE(copied_said());
        EXPECT_EQ(names(dir.file("AREAS.DBF")), (std::vector<std::string>{"Nagar", "Peth"}));
    }
    EXPECT_TRUE(copy(incoming.win() + "LOCALITY.DBF", dir.win()));
    EXPECT_TRUE(copied_said());
    EXPECT_EQ(names(dir.file("LOCALITY.DBF")), (std::vector<std::string>{"Nagar", "Peth"}));
}

TEST_F(ImportFile, ACopyKilledHalfWayLeavesTheOldTable) {
    const std::string source = incoming.win() + "LOCALITY.DBF", folder = dir.win();
    {
        testkit::StoppedWriter w("import file#1",
                                 [&] { return corruption_windows::import_file(source, folder) ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    EXPECT_EQ(names(dir.file("LOCALITY.DBF")), (std::vector<std::string>{"Nagar", "Peth", "Camp"}));
    // The next copy goes in whole.
    EXPECT_TRUE(corruption_windows::import_file(source, folder));
    EXPECT_EQ(names(dir.file("LOCALITY.DBF")), (std::vector<std::string>{"Nagar", "Peth"}));
}
