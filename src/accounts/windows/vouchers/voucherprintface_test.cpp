// The voucher print's parameter window on the robot: opened from a voucher
// it offers that number as the range, the account by its name's lookup and
// the reference column under the type's prompt; OK with the reference asked
// prints the voucher with it to a file.
#include "accounts/windows/vouchers/voucherprintface.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "accounts/testkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"

using namespace accountstest;
using gui::test::Dialog;

namespace {

// The program's main window as the per-user print settings reach it.
class VOUCHERPRINTMAIN : public rt::Object {
    RT_CLASS(VOUCHERPRINTMAIN)
public:
    // That this method exists is what counts for UPDATEPARAM_: it makes the print settings go to
    // SAVEPARAMSUSER and not to SAVEPARAMSREP.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

// Sets up one voucher type, two accounts and a single cash payment with its ledger lines, and
// keeps the robot and the print window for the test.
class VoucherPrintWindow : public PostingFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<VOUCHERPRINT> face;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"VHEADER", "VNTYPE", "URFILESERVER"}) check(t);
        // The call registers the class, so that the creation by name on the next line can find it.
        VOUCHERPRINTMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("VOUCHERPRINTMAIN"_sym));
        robot = std::make_unique<gui::test::Robot>();
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("CASH"_sym, Value(rt::padr("CASH", 7)));
        auto types = open("VNTYPE");
        // The prompt "Bill No" is what the test later looks for, both in the check box's caption
        // and in the printed column heading.
        add(*types, {{"VTSERIES", Value("PY ")},
                     {"VTNAME", Value("CASH PAYMENTS")},
                     {"VTACISNO", Value("CASH")},
                     {"VTRVPROMPT", Value("Bill No")}});
        types->CLOSE();
        for (const char* c : {"CASH", "E01"}) account(c);
        auto headers = open("VHEADER");
        add(*headers, {{"VHVTSERIES", Value("PY ")},
                       {"VHNO", Value("000005")},
                       {"VHDATE", date(2024, 5, 6)},
                       {"VHREFVNO", Value("B-77")},
                       {"VHAMOUNT", Value(300.0)},
                       {"VHACISNO", Value("CASH")}});
        headers->CLOSE();
        auto l = open("GRLEDGER");
        // Counts up so that the two lines get different serials within the voucher.
        int item = 129;
        // Debits are negative in the ledger: E01 is debited 300 and CASH credited 300, so the
        // voucher sums to zero.
        for (auto [code, amount] : {std::pair{"E01", -300.0}, std::pair{"CASH", 300.0}})
            add(*l, {{"GLVTSERIES", Value("PY ")},
                     {"GLVHNO", Value("000005")},
                     {"GLISNO", Value(serial(128, item++))},
                     {"GLACISNO", Value(code)},
                     {"GLAMOUNT", Value(amount)},
                     {"GLDATE", date(2024, 5, 6)}});
        l->CLOSE();
    }
    void TearDown() override {
        // The window is let go while the robot still exists, and both are gone before the base
        // fixture takes its own setup down.
        face = nullptr;
        robot.reset();
        PostingFixture::TearDown();
    }
    // Finds a control by its field name, the same symbol that request_rows gave the row.
    Value control(const char* field) { return rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))}); }
};

const rt::Class& VOUCHERPRINTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<VOUCHERPRINTMAIN>("VOUCHERPRINTMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &VOUCHERPRINTMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

}  // namespace

TEST_F(VoucherPrintWindow, OpenedFromAVoucherItPrintsThatVoucherWithTheReferenceAsked) {
    // The same arguments as the voucher list's Print passes, but without an owner.
    face = rt::ref_cast<VOUCHERPRINT>(rt::create("VOUCHERPRINT"_sym, {Value(), Value(false), Value(false)}));
    // Series and number come in short forms on purpose of the checks below: "PY" has to be padded
    // and the text "5" turned into a number.
    rt::send(*face, "EXPOSE"_sym, {Value("PY"), Value("5")});
    // The parameter window is asked for only after EXPOSE has opened it.
    Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(face->PARAMWINDOW().object_value()));
    EXPECT_EQ(rt::access(control("INO"), gui::msg::VALUE()).number_value(), 5);
    EXPECT_EQ(rt::access(control("LNO"), gui::msg::VALUE()).number_value(), 5);
    // The account's edit has to be the lookup class, since take_request gets the account code from
    // its RETURNVALUE.
    EXPECT_EQ(std::string(control("MACNAME").object_value()->rt_class().name().name()), "EACCOUNTNAMESLE");
    ASSERT_TRUE(d.has("Print Bill No"));  // the check box under the type's prompt
    d.click("PRINTRVNO");
    d.click("ZZONFILE");
    // The file name is given before OK is clicked, because the save dialog comes up while that
    // click is still being handled.
    robot->answer_save_file(dir.win() + "VOUCHER.TXT");
    d.click("PUSHREPOKBUTTON");
    expect_report_written(dir.win() + "VOUCHER.TXT");
    // The series as the report holds it, padded to the three places of the stored "PY ".
    EXPECT_EQ(face->MVSR, "PY ");
    EXPECT_EQ(face->from_number, 5);
    EXPECT_TRUE(face->PRINTRVNO);
    std::ostringstream s;
    // Read as binary, so the text is searched just as it was written, with no line ends converted.
    s << std::ifstream(dir.file("VOUCHER.TXT"), std::ios::binary).rdbuf();
    const std::string text = s.str();
    EXPECT_NE(text.find("CASH PAYMENTS"), std::string::npos) << text;
    EXPECT_NE(text.find("Credit : Account CASH"), std::string::npos) << text;
    // The reference column, captioned with the type's prompt.
    EXPECT_NE(text.find("Amount Bill No"), std::string::npos) << text;
    // The debit of E01, stored as -300.0, is printed without its sign and marked Dr.
    EXPECT_NE(text.find("300.00Dr"), std::string::npos) << text;
}
