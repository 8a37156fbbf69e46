// The account addresses filled from the customer and supplier masters:
// filled rows kept unless overwritten, blank ones refilled, missing ones
// added; the supplier pass last; a run killed half-way undone; the window
// opened by its class name.
#include "accounts/masters/addressupdate.h"

#include "accounts/testkit.h"
#include "accounts/windows/masters/addressupdate.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/gui/messages.h"
#include "platform/os/paths.h"
#include "ui/windecl.h"

using namespace accountstest;

namespace {

// Builds small masters and an address table, and reads the result back from the file itself
// instead of through the table classes under test.
class AddressUpdate : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"CUSTOMER", "SUPPLIER"}) check(cls);
    }
    // One helper serves both masters because the field names are put together from the prefix:
    // "CU" and "RESPHONE" give CURESPHONE, "SU" gives SURESPHONE. Fields not listed here are not
    // set.
    void party(const char* cls, const char* prefix, const char* code, const char* name, const char* road,
               const char* person, const char* home_phone, const char* locality, const char* tin, Value tin_date) {
        auto t = open(cls);
        const std::string p = prefix;
        // The joined names are temporaries that live until the end of this whole call, so their
        // c_str pointers are good inside add but must not be kept after it.
        add(*t, {{(p + "CODE").c_str(), Value(code)},
                 {(p + "NAME").c_str(), Value(name)},
                 {(p + "ADDRESS1").c_str(), Value(road)},
                 {(p + "PERSON").c_str(), Value(person)},
                 {(p + "RESPHONE").c_str(), Value(home_phone)},
                 {(p + "LOCALITY").c_str(), Value(locality)},
                 {(p + "STNO").c_str(), Value(tin)},
                 {(p + "STDT").c_str(), tin_date}});
        t->CLOSE();
    }
    void address(const char* code, const char* road, const char* person) {
        auto t = open("ACADDRES");
        add(*t, {{"ACISNO", Value(code)}, {"ACADDRESS1", Value(road)}, {"ACPERSON", Value(person)}});
        t->CLOSE();
    }
    // One string per row in file order, the fields joined by "|"; an empty date reads as None.
    std::vector<std::string> addresses() {
        auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), "ACADDRES.DBF"),
                                             "ACISNO,ACADDRESS1,ACPERSON,ACPHONE2,ACLOCNAME,ACTIN,ACTINDT");
        if (!rows) {
            // Without the reader the test fails rather than passing unchecked, and the empty list
            // then also differs from the rows expected.
            ADD_FAILURE() << "dbfread is not installed";
            return {};
        }
        return *rows;
    }
    // A distributor's parties: short codes, one with an inner blank, a
    // customer and a supplier sharing a code, a supplier with empty fields.
    void parties() {
        party("CUSTOMER", "CU", "C1", "Anand Medicals", "Ring Road", "Anand", "2445", "Sadar", "TIN1",
              date(2020, 4, 1));
        party("CUSTOMER", "CU", "A B", "Apollo Drug", "Mall Road", "Mr. Bose", "", "Civil Lines", "",
              Value::empty_date());
        party("CUSTOMER", "CU", "K9", "Kapoor Stores", "Station Rd", "", "", "", "TIN9", Value::empty_date());
        party("SUPPLIER", "SU", "C1", "Cipla Agency", "Ind. Area", "Sharma", "9911", "Phase 2", "TS1",
              date(2021, 1, 5));
        party("SUPPLIER", "SU", "S 2", "", "", "", "", "", "", Value::empty_date());
        // These two rows come first in the file, so K9 and "S 2", which have none, are appended
        // behind them.
        address("C1", "Old Road", "Old man");
        // The blank road makes this row count as empty, so its person is replaced even without
        // overwrite.
        address("A B", " ", "Kept?");
    }
};

}  // namespace

TEST_F(AddressUpdate, FilledRowsStayUnlessOverwrittenAndMissingOnesAreAdded) {
    parties();
    std::string error;
    ASSERT_TRUE(accounts::update_account_addresses(false, &error)) << error;
    // C1 keeps its old row against both the customer and the supplier of that code. "A B" is
    // refilled, and "S 2" gets a row although its master has nothing but the code.
    EXPECT_EQ(addresses(), (std::vector<std::string>{
                               "C1|Old Road|Old man||||None",
                               "A B|Mall Road|Mr. Bose||Civil Lines||None",
                               "K9|Station Rd||||TIN9|None",
                               "S 2||||||None",
                           }));
    // Runs on the table the first run left, where each code now has its row, so there are still
    // four rows and only C1 changes.
    ASSERT_TRUE(accounts::update_account_addresses(true, &error)) << error;
    // Overwritten: the supplier of C1 has the last word.
    EXPECT_EQ(addresses(), (std::vector<std::string>{
                               "C1|Ind. Area|Sharma|9911|Phase 2|TS1|2021-01-05",
                               "A B|Mall Road|Mr. Bose||Civil Lines||None",
                               "K9|Station Rd||||TIN9|None",
                               "S 2||||||None",
                           }));
}

TEST_F(AddressUpdate, ARunKilledHalfWayIsUndoneAndDocumentsOpenElsewhereKeepItFromStarting) {
    parties();
    const auto before = addresses();
    // Two different kinds of write have to be undone: the first party, C1, overwrites a row that
    // was there, and the third, K9, has a row appended.
    for (const char* at : {"address update#1", "address update#3"}) {
        SCOPED_TRACE(at);
        // The null error also covers a caller that wants no message.
        testkit::StoppedWriter w(at, [] { return accounts::update_account_addresses(true, nullptr) ? 0 : 1; });
        ASSERT_TRUE(w.stopped());
        w.kill();
        // Shows that the stopped run had already changed the file; otherwise the comparison after
        // the recovery would prove nothing.
        EXPECT_NE(addresses(), before);
        // Exactly one cut-short run is found and undone, and the table must then match its first
        // state before the next round starts.
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(addresses(), before);
    }
    testkit::StationEnteringDocuments other;
    ASSERT_TRUE(other.took());
    std::string error;
    EXPECT_FALSE(accounts::update_account_addresses(true, &error));
    // A find from the end limited to position 0 tests that the message begins with this text; what
    // follows it is left open.
    EXPECT_EQ(error.rfind("Documents are open for entry on another station", 0), 0u) << error;
    EXPECT_EQ(addresses(), before);
}

TEST_F(AddressUpdate, TheWindowRunsWithItsCheckBoxAndSaysItIsDone) {
    parties();
    // Created by its class name alone, so the test also covers the window's registration.
    rt::Ref<rt::Object> w = rt::create("UPDATEACADDRESS"_sym, {Value()});
    ASSERT_TRUE(w);
    EXPECT_EQ(rt::string_or_empty(rt::access(*w, gui::msg::CAPTION())), "Update Account Address");
    const Value box = rt::access(*w, "ODCLOVERWRITE"_sym);
    ASSERT_TRUE(box.is_object());
    EXPECT_EQ(rt::string_or_empty(rt::access(box, gui::msg::CAPTION())), "OverWrite Existing Address");
    // Ticking the box is what makes the run overwrite. Unticked, C1 would still show "Old Road" in
    // the last check.
    rt::assign(box, gui::msg::VALUE(), Value(true));
    EXPECT_TRUE(rt::is_true(rt::send(*w, "PBOK"_sym)));
    // Stops the test here if there is no box or more than one, since the next line reads the
    // first.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption + "/" + ui.shown[0].text, "Information/Updation Completed");
    ui.shown.clear();
    // Row 0 is C1, where customer and supplier meet: the supplier's values show that both passes
    // ran, in that order.
    EXPECT_EQ(addresses()[0], "C1|Ind. Area|Sharma|9911|Phase 2|TS1|2021-01-05");
    rt::send(*w, "PBEXIT"_sym);
}
