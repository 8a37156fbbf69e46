// The VAT work file rebuilt through the report base class on a small
// second-edition company: from the defaults without a question (as the
// branch consolidation asks for it), from the series the user picks, with
// the building switched off, and refused (work file held by another
// station, a source table missing) without touching the earlier work file.
#include "reports/tbwinreport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "platform/dbf/table.h"
#include "reports/register.h"
#include "trade/vatwork_testkit.h"
#include "util/params.h"

using namespace vatworktest;

namespace {

class VatWorkData : public VatFixture {
protected:
    rt::Ref<TBWINREPORT> report;

    void SetUp() override {
        VatFixture::SetUp();
        reports::register_classes();
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        sale_documents();
        purchase_documents();
        earlier_record("rSA", "000009", date(2024, 4, 2));
        earlier_record("rSA", "000011", date(2024, 4, 10));
    }
    // TRNDATATOVATHDR for 1 to 4 April with the four questions, the
    // sales-return switch, default mode and the build switch.
    bool build(bool s, bool p, bool r, bool t, const Value& second, bool defaults, const Value& generate = Value()) {
        return report->TRNDATATOVATHDR({date(2024, 4, 1), date(2024, 4, 4), Value(s), Value(p), Value(r), Value(t),
                                        second, Value(defaults), generate});
    }
    // The records' "type series number", one a line.
    std::string records() {
        std::istringstream in(work_file());
        std::string line, out;
        while (std::getline(in, line))
            if (line.rfind("  ", 0) != 0) out += line.substr(0, 13) + "\n";
        return out;
    }
    std::vector<std::string> saved_choice() {
        Value v[5];
        RESTPARAMSREP(Value("VatFrmSR.REP"), {&v[0], &v[1], &v[2], &v[3], &v[4]});
        std::vector<std::string> out;
        for (const Value& x : v) out.push_back(rt::string_or_empty(x));
        return out;
    }
    void voucher_types() {
        auto vn = open("VNTYPE");
        for (const char* code : {"rSA", "rSB", "1CA", "rPA", "rRA", "rTA"})
            add(*vn, {{"VTSERIES", Value(code)}, {"VTNAME", Value(code)}, {"VTWBLOCK", Value("x")}});
        vn->CLOSE();
    }
};

const char* const kEveryKind =
    "SI rSA 000001\n"
    "PI rPA 000001\n"
    "SR rRA 000001\n"
    "SC rRA 000001\n"
    "SI rSA 000002\n"
    "PI rPA 000002\n"
    "SR rRA 000002\n"
    "SC rRA 000002\n"
    "SC rRA 000002\n"
    "PR rTA 000001\n"
    "PC rTA 000001\n"
    "SI rSA 000011\n";

}  // namespace

TEST_F(VatWorkData, TheDefaultsBuildEveryKindWithoutAQuestionAndASecondBuildGivesTheSameFile) {
    ASSERT_TRUE(build(true, true, true, true, Value(), true));
    EXPECT_TRUE(ui.shown.empty());
    // The period's earlier record is gone, the other date's kept; the two
    // sales-return defaults of one series letter build its returns once.
    EXPECT_EQ(records(), kEveryKind);
    EXPECT_EQ(report->TRNVATSERIES, "rSA/1CA/rPA/1oA/rRA/rTA/");
    EXPECT_EQ(saved_choice(),
              (std::vector<std::string>{"rSA/1CA/", "rPA/", "1oA/rRA/", "rTA/", "rSA/1CA/rPA/1oA/rRA/rTA/"}));
    const std::string once = work_file();
    ASSERT_TRUE(build(true, true, true, true, Value(), true));
    EXPECT_EQ(work_file(), once);
    EXPECT_EQ(report->TRNVATSERIES, "rSA/1CA/rPA/1oA/rRA/rTA/rSA/1CA/rPA/1oA/rRA/rTA/");
}

TEST_F(VatWorkData, TheChosenSeriesOfEachKindAreAskedTakenAndSaved) {
    voucher_types();
    std::vector<std::string> asked;
    ui.on_select = [&](const rt::Array& shown, const rt::Array& rows) {
        asked.push_back(std::to_string(shown.size()));
        for (const Value& r : rows) r.array_value().at(2) = Value(true);
        return true;
    };
    // Sales (rSA, rSB) and purchases asked; the sales-return question is
    // off by its second switch.
    ASSERT_TRUE(build(true, true, true, false, Value(false), false));
    EXPECT_EQ(ui.count("select"), 2u);
    EXPECT_EQ(ui.shown[0].caption, "Select Sales Series");
    EXPECT_EQ(ui.shown[1].caption, "Select Purchase Series");
    EXPECT_EQ(asked, (std::vector<std::string>{"2", "1"}));
    ui.shown.clear();
    EXPECT_EQ(report->TRNVATSERIES, "rSA/rSB/rPA/");
    EXPECT_EQ(records(), "SI rSA 000001\nPI rPA 000001\nSI rSA 000002\nPI rPA 000002\nSI rSA 000011\n");
    EXPECT_EQ(saved_choice(), (std::vector<std::string>{"rSA/rSB/", "rPA/", "", "", "rSA/rSB/rPA/"}));
}

TEST_F(VatWorkData, ACancelledPickerUsesTheSavedChoiceOfWholeCodesOfItsKind) {
    voucher_types();
    // A code of another kind and a last code without its "/" are left out.
    SAVEPARAMSREP(Value("VatFrmSR.REP"), {Value("rSA/1CA/rSB"), Value(""), Value(""), Value(""), Value("")});
    ASSERT_TRUE(build(true, false, false, false, Value(), false));
    EXPECT_EQ(ui.count("select"), 1u);
    ui.shown.clear();
    EXPECT_EQ(report->TRNVATSERIES, "rSA/");
    EXPECT_EQ(records(), "SI rSA 000001\nSI rSA 000002\nSI rSA 000011\n");
    EXPECT_EQ(saved_choice()[0], "rSA/1CA/rSB");
}

TEST_F(VatWorkData, WithTheBuildingOffOnlyTheChoiceIsSaved) {
    const std::string before = work_file();
    ASSERT_TRUE(build(true, true, true, true, Value(), true, Value(false)));
    EXPECT_EQ(work_file(), before);
    EXPECT_EQ(saved_choice()[3], "rTA/");
}

TEST_F(VatWorkData, AWorkFileHeldByAnotherStationIsRefusedAndNothingChanges) {
    const std::string before = work_file();
    // Another station holds the work file alone (as while it packs it).
    int hold[2], release[2];
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(release), 0);
    const std::string path = dir.file("VATHDR.DBF");
    const pid_t child = testkit::spawn([&] {
        auto t = dbf::Table::open(path, false, false);
        char c = 'h';
        if (::write(hold[1], &c, 1) != 1 || ::read(release[0], &c, 1) != 1) return 2;
        return 0;
    });
    char c;
    ASSERT_EQ(::read(hold[0], &c, 1), 1);
    EXPECT_FALSE(build(true, true, true, true, Value(), true));
    c = 'r';
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(child), 0);
    for (int fd : {hold[0], hold[1], release[0], release[1]}) ::close(fd);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Report file is being generated at other node, can't continue");
    ui.shown.clear();
    EXPECT_EQ(work_file(), before);
    EXPECT_FALSE(dir.exists("VatFrmSR.REP"));
}

TEST_F(VatWorkData, AMissingSourceTableIsToldBeforeTheEarlierWorkFileIsTouched) {
    const std::string before = work_file();
    ASSERT_EQ(std::remove(dir.file("C_CNDTL.DBF").c_str()), 0);
    EXPECT_FALSE(build(true, true, true, true, Value(), true));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Can't open C_CNDTL.DBF, VAT data not generated");
    ui.shown.clear();
    EXPECT_EQ(work_file(), before);
    EXPECT_FALSE(dir.exists("VatFrmSR.REP"));
}

TEST_F(VatWorkData, ACompanyWithoutAWorkFileGetsOne) {
    for (const char* f : {"VATHDR.DBF", "VATHDR.CDX", "VATDTL.DBF", "VATDTL.CDX"})
        ASSERT_EQ(std::remove(dir.file(f).c_str()), 0) << f;
    ASSERT_TRUE(build(true, true, true, true, Value(), true));
    EXPECT_EQ(records(), std::string(kEveryKind).substr(0, std::string(kEveryKind).rfind("SI rSA 000011")));
}

TEST_F(VatWorkData, AFirstEditionCompanyIsToldTheRebuildIsNotAvailableAndNothingChanges) {
    const std::string before = work_file();
    set_sys("PACKAGE"_sym, Value("KN"));
    ASSERT_FALSE(rt::is_method(*report, "KNTRNDATATOVATHDR"_sym));
    EXPECT_FALSE(build(true, true, true, true, Value(), true));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "The VAT data rebuild (KNTRNDATATOVATHDR) is not available in this version");
    ui.shown.clear();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(work_file(), before);
    EXPECT_FALSE(dir.exists("VatFrmSR.REP"));
}
