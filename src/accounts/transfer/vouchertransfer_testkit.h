// Tests only: the voucher transfer's company, with the accounts its
// vouchers use, a choice of series, dates and folder for the runs, and
// readings of the three transfer files; a journal series with headers whose
// vouchers the export takes or leaves.
#pragma once

#include <string>
#include <vector>

#include "accounts/codechange_testkit.h"
#include "accounts/transfer/vouchertransfer.h"
#include "platform/dbf/table.h"
#include "util/testkit.h"

namespace vouchertransfer_test {

using namespace accountstest;
using accounts::transfer::TransferChoice;

inline Value day(const char* yyyymmdd) { return Value::date(rt::stod(yyyymmdd)); }

// Every live row of a transfer file: the named fields joined by "|".
inline std::vector<std::string> rows_of(const std::string& path, std::vector<std::string> fields) {
    std::vector<std::string> out;
    auto t = dbf::Table::open(path, true, true);
    std::vector<char> buf(t->record_length());
    for (uint32_t r = 1; r <= t->refresh_count(); ++r) {
        if (t->deleted(r)) continue;
        t->read_record(r, buf.data());
        std::string line;
        for (const std::string& f : fields) {
            const size_t i = t->field_pos(f);
            line += (line.empty() ? "" : "|") + (i ? rt::rtrim(shown_as_stored(t->get(buf.data(), i - 1))) : "?");
        }
        out.push_back(line);
    }
    return out;
}

class VoucherTransfer : public CodeChangeFixture {
protected:
    testkit::TempDir out;
    std::vector<std::string> said;

    void SetUp() override {
        CodeChangeFixture::SetUp();
        for (const char* code : {"C1", "CASH", "SALES", "B 12"}) account(code);
    }

    TransferChoice choice(const char* series, const char* from, const char* to, bool include = false) {
        TransferChoice c;
        c.series = series;
        c.from = rt::stod(from);
        c.to = rt::stod(to);
        c.include = include;
        c.folder = out.win();
        c.status = [this](const std::string& t) { said.push_back(t); };
        return c;
    }
    std::string file(const char* name) { return out.file(name); }
    std::vector<std::string> ledger_rows() { return rows_of(file("GRLEDGER.Trn"), {"GLVHNO", "GLACISNO", "GLAMOUNT"}); }
    std::vector<std::string> header_rows() { return rows_of(file("VHEADER.Trn"), {"VHNO", "VHDATE"}); }
    std::vector<std::string> part_rows() { return rows_of(file("GLPART.Trn"), {"GPVHNO", "GPSEQNO", "GPPART"}); }

    void mark_exported(const std::string& series, const std::string& no) {
        auto g = open("GRLEDGER");
        g->lib_setorder(Value("GL_SR"));
        ASSERT_TRUE(g->seek(Value(series + no + item(1)), false));
        edit(*g, {{"GLEXPORTED", Value("Y")}});
        g->CLOSE();
    }
    void drop_header(const std::string& series, const std::string& no) {
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        ASSERT_TRUE(h->seek(Value(series + no), false));
        ASSERT_TRUE(h->RECLOCK(Value()));
        h->delete_record();
        h->COMMITANDUNLOCK();
        h->CLOSE();
    }
    // The account gone from the chart (its lines stay).
    void drop_account(const char* code) {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(a->seek(Value(rt::padr(code, 7)), false));
        ASSERT_TRUE(a->RECLOCK(Value()));
        a->delete_record();
        a->COMMITANDUNLOCK();
        a->CLOSE();
    }
    // The company without the series' vouchers: lines, narrations, headers.
    void forget(const std::string& series, std::initializer_list<const char*> numbers, bool headers = true) {
        for (const char* no : numbers) {
            ASSERT_TRUE(DELETEGLVOUCHER(Value(series), Value(no)));
            if (headers) drop_header(series, no);
        }
    }
};

inline const std::string kLong =
    "Being goods returned by Sharma Medical Stores, Karol Bagh against bill 1402 of the month";

// A journal series with headers: three vouchers, one of them already
// exported, one dated outside the range, and lines of a voucher that has
// no header.
class ByHeaders : public VoucherTransfer {
protected:
    void SetUp() override {
        VoucherTransfer::SetUp();
        voucher("JV ", "000011", day("20250405"), {{"C1", -1500, kLong.c_str()}, {"SALES", 1500, "Sales"}}, "April");
        voucher("JV ", "000012", day("20250410"), {{"B 12", -250.5}, {"CASH", 250.5}}, "Cash paid");
        voucher("JV ", "000013", day("20250520"), {{"C1", -99}, {"CASH", 99}});
        voucher("JV ", "000014", day("20250412"), {{"C1", -10}, {"CASH", 10}});
        drop_header("JV ", "000014");
        mark_exported("JV ", "000012");
    }
};

}  // namespace vouchertransfer_test
