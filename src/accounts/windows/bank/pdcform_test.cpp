// The cheque entry form over the receipt list: a new receipt numbered after
// the last of its side, its bills picked in the bill-detail form from the
// party's pending bills with the amount proposed, the cheque saved whole
// with its lines and links; the record checks; a saved cheque shown with
// its bills, and removed through the form.
#include "accounts/windows/bank/pdcform.h"

#include <unistd.h>

#include <functional>
#include <memory>

#include "accounts/bank/bankkit.h"
#include "accounts/bank/pdcconvert.h"
#include "accounts/office_testkit.h"
#include "accounts/vouchers/entry.h"
#include "accounts/windows/bank/pdclists.h"
#include "core/globaltable.h"
#include "core/undolog.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/os/writefault/writefault.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"

using namespace banktest;

namespace {

class ChequeEntry : public ChequeFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<ui::TBTABLE> list;

    void SetUp() override {
        ChequeFixture::SetUp();
        robot = std::make_unique<gui::test::Robot>();
        set_global("LSETRESOLUTION"_sym, Value(false));
        set_global("CURRENTDATE"_sym, date(2024, 5, 10));
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        sale_bill(1, 3200, "INV/23/451");
        sale_bill(2, 4000);
        // Receipt 12 exists; issues run higher.
        std::string error;
        ASSERT_TRUE(accounts::bank::save_new_cheque(receipt(12, 100), {}, &error)) << error;
        ASSERT_TRUE(accounts::bank::save_new_cheque(issue(40, 100), {}, &error)) << error;
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = ui::as<PDCHDRWINDOW>(list->TBWINDOW)) {
                if (auto* d = ui::as<gui::Element>(f->TBDETAILWINDOW)) rt::send(Value(d), "HIDE"_sym);
                rt::send(Value(f), "HIDE"_sym);
            }
            list->TBEXIT({});
        }
        list = {};
        robot.reset();
        ChequeFixture::TearDown();
    }
    PDCHDRWINDOW& open_form(const char* command, const char* list_class = "PDCRECEIPTBROWSER") {
        list = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(list_class), {Value(), Value(), Value(), Value()}));
        rt::send(*list, "SHOW"_sym);
        rt::send(*list, rt::Symbol(command));
        auto* f = ui::as<PDCHDRWINDOW>(list->TBWINDOW);
        if (!f) {
            for (const auto& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
            for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        }
        EXPECT_NE(f, nullptr);
        return *f;
    }
    static Value get(rt::Object& w, const char* m) { return rt::access(ui::control(w, rt::Symbol(m)), "VALUE"_sym); }
    static void set(rt::Object& w, const char* m, const Value& v) {
        rt::assign(ui::control(w, rt::Symbol(m)), "VALUE"_sym, v);
    }
    // Picks the bill of that number in the detail form's pick list.
    static void pick(PDCDTLWINDOW& d, int bill) {
        Value edit = ui::control(d, "ODCPD2BILLNO"_sym);
        auto* lookup = ui::as<BILLNOARRAYSLE>(edit);
        ASSERT_TRUE(lookup && lookup->OSERVER.is_object());
        ASSERT_TRUE(rt::is_true(rt::send(edit, "SERVERSEEK"_sym, {Value(six(bill))})));
        rt::assign(edit, "VALUE"_sym, Value(six(bill)));
        rt::send(d, "TbSLEValid_PD2BILLNO"_sym, {Value(six(bill))});
    }
    // The cheque row as another station would find it: party, cheque
    // number, presented, the voucher it names.
    std::string cheque_row(int n) {
        auto h = open("PDCHDR");
        h->lib_setorder(Value("PDC_NO"));
        std::string out = "missing";
        if (h->seek(Value("Rp " + six(n)), false))
            out = rt::rtrim(text(*h, "PDCACISNO")) + "|" + rt::rtrim(text(*h, "PDCCHQNO")) + "|" +
                  (rt::is_true(h->get("PDCPRESENT"_sym)) ? "T" : "F") + "|" +
                  rt::rtrim(text(*h, "PDCGLVTSR") + text(*h, "PDCGLVHNO"));
        h->CLOSE();
        return out;
    }
};

}  // namespace

TEST_F(ChequeEntry, AReceiptIsEnteredWithItsBillsAndSavedWhole) {
    PDCHDRWINDOW& f = open_form("TBADD");
    EXPECT_EQ(f.caption(), "Post Dated Cheque Receipt");
    EXPECT_EQ(get(f, "ODCPDCSEQNO").number_value(), 13) << "the next receipt after 12, whatever the issues";
    EXPECT_EQ(get(f, "ODCPDCDATE").date_value(), date(2024, 5, 10).date_value());
    set(f, "ODCPDCACISNO", Value("C1     "));
    EXPECT_TRUE(rt::is_true(rt::send(f, "TbSLEValid_PDCACISNO"_sym, {Value("C1     ")})));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(get(f, "ODCPDCACNAME"))), "Account C1");
    // An empty amount of a receipt is refused on leaving the field.
    EXPECT_FALSE(rt::is_true(rt::send(f, "TBValid_PDCAMTRECD"_sym, {Value(0.0)})));
    ASSERT_EQ(ui.count("info"), 1);
    EXPECT_EQ(ui.shown[0].caption + "/" + ui.shown[0].text, "PDC Entry/Empty Amount Received Not Allowed");
    ui.shown.clear();
    set(f, "ODCPDCAMTRECD", Value(5000.0));
    EXPECT_TRUE(rt::is_true(rt::send(f, "TBValid_PDCAMTRECD"_sym, {Value(5000.0)})));
    set(f, "ODCPDCCHQNO", Value("004512"));
    set(f, "ODCPDCCHQDT", date(2024, 6, 30));
    set(f, "ODCPDCBANK", Value("State Bank, Ring Road"));

    // First bill: the whole due of 3,200.00 proposed from 5,000.00 left.
    rt::send(f, "TBADD"_sym);
    auto* d = ui::as<PDCDTLWINDOW>(f.TBDETAILWINDOW);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption(), "Bill Detail");
    EXPECT_DOUBLE_EQ(get(*d, "ODCPD2AMTRECDLEFT").number_value(), 5000);
    pick(*d, 451);  // bill 1 goes by the number of its reference
    EXPECT_DOUBLE_EQ(get(*d, "ODCPD2AMTRECDDISP").number_value(), 3200);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(get(*d, "ODCPD2DUEAMTDISP"))), "3200.00 Dr");
    rt::send(*d, "TBOK"_sym);
    EXPECT_DOUBLE_EQ(f.TOTRECDAMT, 3200);
    // Second bill: only the 1,800.00 left of its 4,000.00; the cheque is used up.
    if (!d->visible()) rt::send(f, "TBADD"_sym);
    EXPECT_DOUBLE_EQ(get(*d, "ODCPD2AMTRECDLEFT").number_value(), 1800);
    pick(*d, 2);
    EXPECT_DOUBLE_EQ(get(*d, "ODCPD2AMTRECDDISP").number_value(), 1800);
    rt::send(*d, "TBOK"_sym);
    EXPECT_FALSE(d->CONTINUE);
    EXPECT_DOUBLE_EQ(f.TOTRECDAMT, 5000);
    if (d->visible()) rt::send(*d, "TBCANCEL"_sym);
    rt::send(f, "TBOK"_sym);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
    ui.shown.clear();

    auto lines = open("PDCDTL");
    EXPECT_EQ(column(*lines, "PD2SEQNO") + "/" + column(*lines, "PD2AMTRECD"), "13|13/3200.00|1800.00");
    lines->CLOSE();
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 3200);
    EXPECT_DOUBLE_EQ(linked("SI ", 2), 1800);
    EXPECT_EQ(link_faults(), "");
    auto h = open("PDCHDR");
    h->lib_setorder(Value("PDC_NO"));
    ASSERT_TRUE(h->seek(Value("Rp 000013"), false));
    EXPECT_EQ(text(*h, "PDCACISNO") + "/" + text(*h, "PDCCHQNO"), "C1     /004512    ");
    h->CLOSE();
}

TEST_F(ChequeEntry, TheRecordChecksNameTheFirstFieldMissing) {
    PDCHDRWINDOW& f = open_form("TBADD");
    struct Step {
        const char* member;
        Value value;
        const char* refused_with;
    } steps[] = {
        {"ODCPDCACISNO", Value("C1     "), "Empty Account"},
        {"ODCPDCAMTRECD", Value(500.0), "Empty Amount Received"},
        {"ODCPDCCHQNO", Value("004512"), "Empty Cheque No."},
        {"ODCPDCCHQDT", date(2024, 6, 30), "Empty Cheque Date"},
        {"ODCPDCBANK", Value("State Bank"), "Empty Bank Name"},
    };
    set(f, "ODCPDCACISNO", Value("       "));
    set(f, "ODCPDCAMTRECD", Value(0.0));
    set(f, "ODCPDCCHQNO", Value(""));
    set(f, "ODCPDCCHQDT", Value::empty_date());
    set(f, "ODCPDCBANK", Value(""));
    for (const Step& s : steps) {
        EXPECT_EQ(rt::string_or_empty(f.TBVALIDATERECORD({})), s.refused_with);
        set(f, s.member, s.value);
    }
    set(f, "ODCPDCAMTCR", Value(-1.0));
    EXPECT_EQ(rt::string_or_empty(f.TBVALIDATERECORD({})), "Amount Credited can't be negative");
    set(f, "ODCPDCAMTCR", Value(500.0));
    EXPECT_EQ(rt::string_or_empty(f.TBVALIDATERECORD({})), "");
    set(f, "ODCPDCDATE", Value::empty_date());
    EXPECT_EQ(rt::string_or_empty(f.TBVALIDATERECORD({})), "Empty Date");
    rt::send(f, "TBCANCEL"_sym);
    ui.shown.clear();
}

TEST_F(ChequeEntry, ASavedReceiptShowsItsBillsAndIsRemovedThroughTheForm) {
    std::string error;
    ASSERT_TRUE(
        accounts::bank::save_new_cheque(receipt(14, 4000), {bill("SI ", 1, 3000), bill("SI ", 2, 1000)}, &error))
        << error;
    PDCHDRWINDOW& f = open_form("TBMODIFY");
    EXPECT_EQ(get(f, "ODCPDCSEQNO").number_value(), 14);
    EXPECT_EQ(f.NDETAILCOUNT, 2);
    EXPECT_DOUBLE_EQ(f.TOTRECDAMT, 4000);
    EXPECT_FALSE(rt::is_true(f.TBADD({})));
    EXPECT_FALSE(rt::is_true(f.TBREMOVE({})));
    rt::send(f, "TBCANCEL"_sym);
    ui.shown.clear();
    // Removed from the list: lines, links and the cheque go together.
    rt::send(*list, "TBREMOVE"_sym);
    ASSERT_TRUE(f.LDELETEMODE);
    ui.yes_no_answers.push_back(true);
    rt::send(f, "TBDEL"_sym);
    ui.shown.clear();
    EXPECT_EQ(rows("PDCDTL"), 0u);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 0);
    EXPECT_EQ(rows("PDCHDR"), 2u);
    EXPECT_EQ(link_faults(), "");
}

// A removal through the form on a full disk: the one word that nothing
// was changed, the form and the list still there, the cheque whole; with
// room again the removal goes through.
TEST_F(ChequeEntry, ARemovalThroughTheFormOnAFullDiskIsRefusedInOneBox) {
    std::string error;
    ASSERT_TRUE(
        accounts::bank::save_new_cheque(receipt(14, 4000), {bill("SI ", 1, 3000), bill("SI ", 2, 1000)}, &error))
        << error;
    PDCHDRWINDOW& f = open_form("TBMODIFY");
    rt::send(f, "TBCANCEL"_sym);
    ui.shown.clear();
    rt::send(*list, "TBREMOVE"_sym);
    ASSERT_TRUE(f.LDELETEMODE);
    ui.yes_no_answers.push_back(true);
    writefault::arm(dir.str(), 1, writefault::Mode::Full);
    rt::send(f, "TBDEL"_sym);
    writefault::disarm();
    EXPECT_TRUE(ui.showed("error",
                          "A write failed (the disk may be full): the cheque was not deleted. Nothing was "
                          "changed."));
    EXPECT_EQ(ui.count("error"), 1u);
    ui.shown.clear();
    EXPECT_TRUE(errors.empty()) << errors[0].text();
    EXPECT_TRUE(f.alive());
    EXPECT_TRUE(list->alive());
    EXPECT_EQ(rows("PDCDTL"), 2u);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
    EXPECT_EQ(rows("PDCHDR"), 3u);
    EXPECT_EQ(link_faults(), "");
    // The form is still on the cheque: the removal again, with room.
    if (!f.LDELETEMODE) rt::send(*list, "TBREMOVE"_sym);
    ui.yes_no_answers.push_back(true);
    rt::send(f, "TBDEL"_sym);
    ui.shown.clear();
    EXPECT_EQ(rows("PDCDTL"), 0u);
    EXPECT_EQ(rows("PDCHDR"), 2u);
    EXPECT_EQ(link_faults(), "");
}

// A removal through the form on a disk full from each of its writes on:
// one box in the clerk's words, nothing of the engine's in it or at the
// error handler, the cheque whole; what a failed rollback kept given back
// once there is room.
TEST_F(ChequeEntry, ARemovalThroughTheFormOnADiskFullFromEachWriteIsOneBoxInTheClerksWords) {
    std::string error;
    ASSERT_TRUE(
        accounts::bank::save_new_cheque(receipt(14, 4000), {bill("SI ", 1, 3000), bill("SI ", 2, 1000)}, &error))
        << error;
    int refused = 0;
    for (long n = 1; n <= 80; ++n) {
        SCOPED_TRACE("the disk full from write " + std::to_string(n));
        PDCHDRWINDOW& f = open_form("TBMODIFY");
        rt::send(f, "TBCANCEL"_sym);
        ui.shown.clear();
        errors.clear();
        rt::send(*list, "TBREMOVE"_sym);
        ASSERT_TRUE(f.LDELETEMODE);
        ui.yes_no_answers.push_back(true);
        writefault::arm(dir.str(), n, writefault::Mode::Full);
        rt::send(f, "TBDEL"_sym);
        const bool filled = writefault::refused();
        writefault::disarm();
        if (!filled) {
            for (const auto& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
            EXPECT_EQ(rows("PDCHDR"), 2u);
            break;
        }
        ++refused;
        // Refused: the removal answered done writes nothing afterwards.
        EXPECT_TRUE(f.alive() && f.LDELETEMODE) << "rows " << rows("PDCHDR") << "/" << rows("PDCDTL");
        std::vector<testkit::Shown> boxes;
        for (const auto& b : ui.shown)
            if (b.kind != "yesno") boxes.push_back(b);
        ASSERT_EQ(boxes.size(), 1u) << "rows " << rows("PDCHDR") << "/" << rows("PDCDTL");
        EXPECT_EQ(boxes[0].kind, "error");
        EXPECT_NE(boxes[0].text.find("the cheque was not deleted"), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find("the disk may be full"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(office::engine_words(boxes[0].text), "") << boxes[0].text;
        for (const rt::Error& e : errors) ADD_FAILURE() << "told the handler: " << e.text();
        ui.shown.clear();
        errors.clear();
        if (core::UndoLog::kept_here() > 0) {
            EXPECT_TRUE(core::UndoLog::give_back_kept());
        }
        EXPECT_EQ(rows("PDCDTL"), 2u);
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
        EXPECT_EQ(link_faults(), "");
        if (f.alive()) rt::send(f, "TBCANCEL"_sym);
        ui.shown.clear();
        list->TBEXIT({});
    }
    EXPECT_GE(refused, 2);
}

// A change of this station left half given back on a full disk (its
// change log kept, with the cheque's row it changed held): the cheque's
// form, which locks that row itself to save, tries the give-back first,
// and waits on nothing, asks nothing and writes nothing on the half change.
// While the give-back fails (the disk still full) the form refuses in the
// kept log's words; when it goes through, the save is refused on the full
// disk as any; once the disk has room the save is made. At each write of
// the cancellation's from which its own rollback fails too.
TEST_F(ChequeEntry, AFormOnTheRowOfItsStationsKeptChangeTriesTheGiveBackFirst) {
    std::string error;
    ASSERT_TRUE(
        accounts::bank::save_new_cheque(receipt(14, 4000), {bill("SI ", 1, 3000), bill("SI ", 2, 1000)}, &error))
        << error;
    const std::string kept_words =
        "A change this station could not finish is not given back yet (the disk may be full): the cheque was not "
        "saved. Nothing was changed.";
    int kept = 0, held_back = 0;
    for (long n = 1; n <= 80; ++n) {
        SCOPED_TRACE("the disk full from write " + std::to_string(n));
        PDCHDRWINDOW& f = open_form("TBMODIFY");
        ASSERT_EQ(get(f, "ODCPDCSEQNO").number_value(), 14);
        // The cheque cancelled at this station (from its list).
        writefault::arm(dir.str(), n, writefault::Mode::Full);
        const bool done = accounts::bank::cancel_cheque("Rp ", 14, nullptr);
        if (!writefault::refused()) {
            writefault::disarm();
            ASSERT_TRUE(done);
            rt::send(f, "TBCANCEL"_sym);
            break;
        }
        ASSERT_FALSE(done);
        if (core::UndoLog::kept_here() == 0) {
            writefault::disarm();
            rt::send(f, "TBCANCEL"_sym);
            list->TBEXIT({});
            continue;
        }
        ++kept;
        ui.shown.clear();
        errors.clear();
        const std::string half = cheque_row(14);
        const double half_linked = linked("SI ", 1);
        set(f, "ODCPDCBANK", Value("Canara Bank"));
        rt::assign(Value(&f), "LASTCONTROLOK"_sym, Value(true));
        rt::send(f, "TBOK"_sym);
        std::string boxes;
        for (const auto& b : ui.shown) boxes += "\n" + b.kind + ": " + b.text;
        const bool still_kept = core::UndoLog::kept_here() > 0;
        held_back += still_kept ? 1 : 0;
        EXPECT_TRUE(ui.showed_only("error", still_kept ? kept_words : core::refusal_text("the cheque was not saved")))
            << boxes;
        // Nothing of the engine's reaches the handler either way: the
        // give-back's and the save's failed writes are the one box's.
        for (const rt::Error& e : errors) ADD_FAILURE() << "told the handler: " << e.text();
        if (still_kept) {
            EXPECT_EQ(cheque_row(14), half);
            EXPECT_DOUBLE_EQ(linked("SI ", 1), half_linked);
        } else {
            EXPECT_EQ(cheque_row(14), "C1|004512|F|");
            EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
        }
        writefault::disarm();
        ui.shown.clear();
        errors.clear();
        // With room again: what is kept given back, then the save.
        if (f.alive()) rt::send(f, "TBOK"_sym);
        boxes.clear();
        for (const auto& b : ui.shown) boxes += "\n" + b.kind + ": " + b.text;
        EXPECT_EQ(core::UndoLog::kept_here(), 0u);
        EXPECT_TRUE(ui.shown.empty()) << boxes;
        EXPECT_TRUE(errors.empty()) << errors[0].text();
        ui.shown.clear();
        errors.clear();
        {
            auto h = open("PDCHDR");
            h->lib_setorder(Value("PDC_NO"));
            ASSERT_TRUE(h->seek(Value("Rp " + six(14)), false));
            EXPECT_EQ(rt::rtrim(text(*h, "PDCBANK")), "Canara Bank");
            EXPECT_EQ(rt::rtrim(text(*h, "PDCACISNO")), "C1");
            h->CLOSE();
        }
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
        EXPECT_EQ(link_faults(), "");
        if (f.alive()) rt::send(f, "TBCANCEL"_sym);
        ui.shown.clear();
        list->TBEXIT({});
    }
    EXPECT_GE(kept, 1);
    EXPECT_GE(held_back, 1);
}

// A change of a saved cheque through the form on a disk full from each
// write of its save on: one box in the clerk's words (what was not saved,
// that the disk may be full), nothing of the engine's in it or at the
// error handler, and the cheque as it was; with room again the save is
// made, what a failed rollback kept given back first.
TEST_F(ChequeEntry, AFormsSaveOnAFullDiskIsOneBoxInTheClerksWordsAtEachWrite) {
    std::string error;
    ASSERT_TRUE(
        accounts::bank::save_new_cheque(receipt(14, 4000), {bill("SI ", 1, 3000), bill("SI ", 2, 1000)}, &error))
        << error;
    std::string bank = "State Bank";
    int refused = 0;
    for (long n = 1; n <= 80; ++n) {
        SCOPED_TRACE("the disk full from write " + std::to_string(n));
        PDCHDRWINDOW& f = open_form("TBMODIFY");
        ui.shown.clear();
        errors.clear();
        const std::string next = "Bank " + std::to_string(n);
        set(f, "ODCPDCBANK", Value(next));
        rt::assign(Value(&f), "LASTCONTROLOK"_sym, Value(true));
        writefault::arm(dir.str(), n, writefault::Mode::Full);
        rt::send(f, "TBOK"_sym);
        const bool filled = writefault::refused();
        writefault::disarm();
        if (!filled) {
            EXPECT_TRUE(ui.shown.empty());
            EXPECT_TRUE(errors.empty()) << errors[0].text();
            if (f.alive()) rt::send(f, "TBCANCEL"_sym);
            list->TBEXIT({});
            break;
        }
        ++refused;
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "error");
        EXPECT_NE(ui.shown[0].text.find("the cheque was not saved"), std::string::npos) << ui.shown[0].text;
        EXPECT_NE(ui.shown[0].text.find("the disk may be full"), std::string::npos) << ui.shown[0].text;
        EXPECT_EQ(office::engine_words(ui.shown[0].text), "") << ui.shown[0].text;
        for (const rt::Error& e : errors) ADD_FAILURE() << "told the handler: " << e.text();
        if (core::UndoLog::kept_here() == 0) {
            EXPECT_EQ(cheque_row(14), "C1|004512|F|");
            EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
        }
        // With room again the save is made.
        ui.shown.clear();
        errors.clear();
        ASSERT_TRUE(f.alive());
        rt::send(f, "TBOK"_sym);
        for (const auto& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << "told the handler: " << e.text();
        ui.shown.clear();
        errors.clear();
        EXPECT_EQ(core::UndoLog::kept_here(), 0u);
        {
            auto h = open("PDCHDR");
            h->lib_setorder(Value("PDC_NO"));
            ASSERT_TRUE(h->seek(Value("Rp " + six(14)), false));
            EXPECT_EQ(rt::rtrim(text(*h, "PDCBANK")), next);
            h->CLOSE();
        }
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
        EXPECT_EQ(link_faults(), "");
        if (f.alive()) rt::send(f, "TBCANCEL"_sym);
        list->TBEXIT({});
    }
    EXPECT_GE(refused, 2);
}

TEST_F(ChequeEntry, TwoStationsEnteringReceiptsAtOnceGetNumbersOfTheirOwn) {
    set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
    ASSERT_TRUE(GLOBALOPEN());
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    // The other station opens a new receipt first and keeps it open.
    const pid_t other = testkit::spawn([&] {
        GLOBALCLOSE();
        set_global("MACHINEID"_sym, Value(rt::padr("PC2", 15)));
        if (!GLOBALOPEN()) return 1;
        PDCHDRWINDOW& f = open_form("TBADD");
        const char n = static_cast<char>(get(f, "ODCPDCSEQNO").number_value());
        if (::write(done[1], &n, 1) != 1) return 2;
        char c;
        if (::read(go[0], &c, 1) != 1) return 3;
        rt::send(f, "TBCANCEL"_sym);
        GLOBALCLOSE();
        return 0;
    });
    char theirs = 0;
    ASSERT_EQ(::read(done[0], &theirs, 1), 1);
    EXPECT_EQ(theirs, 13);
    PDCHDRWINDOW& f = open_form("TBADD");
    EXPECT_EQ(get(f, "ODCPDCSEQNO").number_value(), 14);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    rt::send(f, "TBCANCEL"_sym);
    ui.shown.clear();
    GLOBALCLOSE();
}

TEST_F(ChequeEntry, OthersTakesNoBillsAndAFullyAllocatedChequeTakesNoMore) {
    PDCHDRWINDOW& f = open_form("TBADD");
    set(f, "ODCPDCACISNO", Value("C1     "));
    rt::send(f, "TbSLEValid_PDCACISNO"_sym, {Value("C1     ")});
    set(f, "ODCPDCAMTRECD", Value(3200.0));
    set(f, "ODCPDCCHQNO", Value("004512"));
    set(f, "ODCPDCCHQDT", date(2024, 6, 30));
    set(f, "ODCPDCBANK", Value("State Bank"));
    set(f, "ODCPDCTYPE", Value("O"));
    f.HIDESHOW();
    EXPECT_TRUE(f.LISDETAILOPTIONAL);
    EXPECT_FALSE(rt::is_true(f.TBTOOLBARISACTIVE({Value("TBADD"_sym)})));
    set(f, "ODCPDCTYPE", Value("B"));
    f.HIDESHOW();
    EXPECT_FALSE(f.LISDETAILOPTIONAL);
    EXPECT_TRUE(rt::is_true(f.TBTOOLBARISACTIVE({Value("TBADD"_sym)})));
    // The whole cheque on bill 451: Add offers no further row.
    rt::send(f, "TBADD"_sym);
    auto* d = ui::as<PDCDTLWINDOW>(f.TBDETAILWINDOW);
    ASSERT_NE(d, nullptr);
    pick(*d, 451);
    rt::send(*d, "TBOK"_sym);
    if (d->visible()) rt::send(*d, "TBCANCEL"_sym);
    EXPECT_DOUBLE_EQ(f.TOTRECDAMT, 3200);
    EXPECT_FALSE(rt::is_true(f.TBADD({})));
    rt::send(f, "TBOK"_sym);
    ui.shown.clear();
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 3200);
}

TEST_F(ChequeEntry, AnIssueMarksTheChequeLeafItWasWrittenOn) {
    purchase_bill(3, 2500);
    auto leaves = open("CHQISSUE");
    add(*leaves, {{"CHQNO", Value("100201")}, {"CHQBACISNO", Value("BANK")}, {"CHQDATE", date(2024, 7, 1)}});
    leaves->CLOSE();
    PDCHDRWINDOW& f = open_form("TBADD", "PDCISSUEBROWSER");
    EXPECT_EQ(f.caption(), "Post Dated Cheque Issue");
    EXPECT_EQ(get(f, "ODCPDCSEQNO").number_value(), 41);
    set(f, "ODCPDCACISNO", Value("P 7    "));
    rt::send(f, "TbSLEValid_PDCACISNO"_sym, {Value("P 7    ")});
    // An issue may leave the amount empty on leaving the field.
    EXPECT_TRUE(rt::is_true(rt::send(f, "TBValid_PDCAMTRECD"_sym, {Value(0.0)})));
    set(f, "ODCPDCAMTRECD", Value(2000.0));
    set(f, "ODCPDCCHQNO", Value("100201"));
    set(f, "ODCPDCCHQDT", date(2024, 7, 1));
    set(f, "ODCPDCBANK", Value("Account BANK"));
    rt::send(f, "TBADD"_sym);
    auto* d = ui::as<PDCDTLWINDOW>(f.TBDETAILWINDOW);
    ASSERT_NE(d, nullptr);
    pick(*d, 3);
    // 2,000.00 of the 2,500.00 due: a rebate beyond the rest is refused.
    EXPECT_DOUBLE_EQ(get(*d, "ODCPD2AMTRECDDISP").number_value(), 2000);
    EXPECT_FALSE(rt::is_true(rt::send(*d, "TBValid_PD2REBATE"_sym, {Value(600.0)})));
    EXPECT_TRUE(rt::is_true(rt::send(*d, "TBValid_PD2REBATE"_sym, {Value(500.0)})));
    rt::send(*d, "TBOK"_sym);
    if (d->visible()) rt::send(*d, "TBCANCEL"_sym);
    rt::send(f, "TBOK"_sym);
    ui.shown.clear();
    EXPECT_DOUBLE_EQ(linked("PI ", 3), -2000);
    leaves = open("CHQISSUE");
    EXPECT_EQ(column(*leaves, "CHQFORPDC") + "/" + column(*leaves, "CHQVHSR") + column(*leaves, "CHQVHNO"),
              "T/Ip 000041");
    leaves->CLOSE();
    EXPECT_EQ(link_faults(), "");
}

// The form opened on a saved cheque; another station then cancels it from
// its list, or deposits it: OK writes nothing over what the other station
// did, and says so; the cheque stays cancelled (its bill free) or
// deposited (its bill the voucher's), also when the form adds a bill.
TEST_F(ChequeEntry, AStaleFormWritesNothingOverAChequeCancelledOrDepositedElsewhere) {
    struct Case {
        const char* what;
        std::function<bool()> elsewhere;
        const char* stands;  // party|cheque no|presented|voucher
    } cases[] = {
        {"cancelled", [] { return accounts::bank::cancel_cheque("Rp ", 14, nullptr); }, "CANCL||F|"},
        {"deposited",
         [] {
             accounts::pdc::Selection row;
             row.account = "C1";
             row.entry = 14;
             row.amount = 3000;
             row.bank = "BANK";
             const auto out = accounts::pdc::convert({"Rp ", "BR ", date(2024, 6, 15), "", ""}, {row},
                                                     [] { return 31L; }, [](long, bool) {});
             return out.numbers.size() == 1 && out.problems.empty();
         },
         "C1|004512|T|BR 000031"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        ASSERT_TRUE(accounts::bank::save_new_cheque(receipt(14, 3000), {bill("SI ", 1, 3000)}, &error)) << error;
        PDCHDRWINDOW& f = open_form("TBMODIFY");
        ASSERT_EQ(get(f, "ODCPDCSEQNO").number_value(), 14);
        EXPECT_EQ(testkit::wait_for(testkit::spawn([&] { return c.elsewhere() ? 0 : 1; })), 0);
        const std::string before = cheque_row(14);
        EXPECT_EQ(before, c.stands);
        const double bill_linked = linked("SI ", 1);
        set(f, "ODCPDCBANK", Value("Canara Bank"));
        rt::assign(Value(&f), "LASTCONTROLOK"_sym, Value(true));
        rt::send(f, "TBOK"_sym);
        EXPECT_TRUE(ui.showed("error", "The cheque was changed or removed at another station: it was not saved."))
            << (ui.shown.empty() ? "" : ui.shown[0].text);
        ui.shown.clear();
        errors.clear();
        EXPECT_EQ(cheque_row(14), before);
        EXPECT_DOUBLE_EQ(linked("SI ", 1), bill_linked);
        EXPECT_EQ(link_faults(), "");
        if (f.alive()) rt::send(f, "TBCANCEL"_sym);
        ui.shown.clear();
        list->TBEXIT({});
        // The next case on a cheque of its own number again.
        ASSERT_TRUE(accounts::vouchers::remove_voucher("BR ", "000031", true, &error) || std::string(c.what) != "deposited")
            << error;
        ASSERT_TRUE(accounts::bank::delete_cheque("Rp ", 14, &error)) << error;
    }
}
