/*
 * Finds records that repeat a code in the master tables of a data set folder, marks the repeats as
 * deleted and lists them in Duplicate.txt. A static list describes each table: its file, its code
 * column and the columns to print. CHECKDUPLICATEDATA walks that list and gathers one report text,
 * to which check adds a table's duplicates as it removes them. The report is written once, after
 * the last table. Problems go to the caller's StepOutcome and do not keep the later tables from
 * being checked.
 */
#include "exchange/retail/duplicates.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "exchange/retail/files.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/runtime/error.h"
#include "tables/kit/status.h"

using rt::Value;

namespace exchange_retail {

namespace {

// The width serves both the caption and the values, which keeps the heading in line with the
// records under it.
struct Shown {
    const char* field;
    const char* caption;
    size_t width;
};

// One master table: the first column shown is its code.
struct Master {
    const char* status;
    const char* section;
    const char* file;
    // A column the table lacks is printed as blanks, except the first: without its code field the
    // table is not checked.
    std::vector<Shown> columns;
};

const std::vector<Master>& masters() {
    static const std::vector<Master> list{
        {"Checking Duplicate Patients Please Wait......", "Patient", "C_PATMST.dbf",
         {{"PTCD", "Patient Code", 15}, {"PTNAME", "Patient Name", 40}, {"REGNO", "Reg.No", 20}, {"OPBAL", "OPBAL", 15}}},
        {"Checking Duplicate Doctor Please Wait......", "Doctor", "C_Doctor.dbf",
         {{"DTCD", "Doctor Code", 15}, {"DTNAME", "Doctor Name", 40}, {"REGNO", "Reg.No", 20}}},
        {"Checking Duplicate Sales Person Please Wait......", "SPMAS", "C_SPMAS.dbf",
         {{"SPCD", "Code", 15}, {"SPNAME", "Name", 40}}},
        {"Checking Duplicate Customer Please Wait......", "Customer", "Customer.dbf",
         {{"CUCODE", "Customer Code", 15}, {"CUNAME", "Customer Name", 40}, {"CUSTATION", "Station", 20}}},
        {"Checking Duplicate Supplier Please Wait......", "Supplier", "Supplier.dbf",
         {{"SUCODE", "Supplier Code", 15}, {"SUNAME", "Supplier Name", 40}, {"SUSTATION", "Station", 20}}},
        {"Checking Duplicate Products Please Wait......", "Product", "Product.dbf",
         {{"PDCODE", "Product Code", 15}, {"PDNAME", "Product Name", 40}, {"PDPACKING", "Packing", 20}}},
        {"Checking Duplicate Accounts Please Wait......", "Account", "Account.dbf",
         {{"ACISNO", "Account Code", 15},
          {"ACNAME", "Account Name", 40},
          {"ACSTATION", "Station", 20},
          {"ACOPBAL", "OPBAL", 15},
          {"ACCURBAL", "CURBAL", 15}}},
    };
    return list;
}

// Cuts as well as fills: a 25-character text in a column of 20 loses its last five characters.
std::string padded(std::string s, size_t width) {
    s.resize(width, ' ');
    return s;
}

// A field of a record as the report shows it: texts as stored, numbers
// right-aligned with two decimals.
std::string shown(const dbf::Table& t, const char* rec, size_t pos, size_t width) {
    // field_pos counts from 1 and gives 0 for a field the table does not have, while get and raw
    // count from 0; hence the -1 below.
    if (!pos) return std::string(width, ' ');
    const Value v = t.get(rec, pos - 1);
    if (v.is_number()) {
        char buf[64];
        // In a column of 15, 1234.5 prints as eight spaces and 1234.50. A number wider than its
        // column is cut on the right by padded.
        std::snprintf(buf, sizeof buf, "%*.2f", static_cast<int>(width), v.number_value());
        return padded(buf, width);
    }
    return padded(std::string(t.raw(rec, pos - 1)), width);
}

// The part of a line for a record: the code column only when `with_code`.
std::string part(const Master& m, const dbf::Table* t, const char* rec, const std::vector<size_t>& pos,
                 bool with_code) {
    // Without a table the captions are laid out instead of values, so one function makes both the
    // heading and the lines.
    std::string s;
    for (size_t i = with_code ? 0 : 1; i < m.columns.size(); ++i)
        s += t ? shown(*t, rec, pos[i], m.columns[i].width) : padded(m.columns[i].caption, m.columns[i].width);
    return s;
}

// Removes the repeated codes of one table, writing their lines; TRUE when
// one was removed.
bool check(const Master& m, const std::string& folder, std::string& report, StepOutcome& out) {
    const std::string path = dbf::resolve_path(file_in(folder, m.file));
    // A table that is not in the folder counts as having no duplicates and is not reported as a
    // problem.
    if (!os::is_file(path)) return false;
    bool removed = false;
    try {
        auto t = dbf::Table::open(path, false, false);
        std::vector<size_t> pos;
        for (const Shown& c : m.columns) pos.push_back(t->field_pos(c.field));
        if (!pos[0]) {
            out.fail(std::string(m.file) + " has no field " + m.columns[0].field + ": its codes were not checked");
            return false;
        }
        // The live records in code order, those of one code in record order.
        struct Entry {
            std::string code;
            uint32_t recno;
        };
        std::vector<Entry> order;
        std::string rec(t->record_length() + 1, ' ');
        for (uint32_t n = 1; n <= t->count(); ++n) {
            t->read_record(n, rec.data());
            // Records already marked deleted are left out, so they are neither reported nor kept
            // in place of a live one. Codes are compared as the stored bytes: letter case counts,
            // and two blank codes are duplicates of each other.
            if (rec[0] != dbf::Table::kDeleted) order.push_back({std::string(t->raw(rec.data(), pos[0] - 1)), n});
        }
        // The sort must be stable, because the first record of each code is the one kept. If
        // records 2, 5 and 9 share a code, 2 stays and 5 and 9 are deleted.
        std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.code < b.code; });
        const std::string heading = part(m, nullptr, nullptr, pos, true) + "|" + part(m, nullptr, nullptr, pos, false);
        // The kept record needs its own buffer, since rec is overwritten with each duplicate while
        // both are printed on one line.
        std::string kept(t->record_length() + 1, ' ');
        for (size_t i = 0; i < order.size();) {
            t->read_record(order[i].recno, kept.data());
            size_t j = i + 1;
            for (; j < order.size() && order[j].code == order[i].code; ++j) {
                t->read_record(order[j].recno, rec.data());
                // Each duplicate gets its own heading and line: the kept record with its code, a
                // bar, then the duplicate without it.
                report += "Duplicate Records Are\r\n" + heading + "\r\n" + part(m, t.get(), kept.data(), pos, true) + "|" +
                          part(m, t.get(), rec.data(), pos, false) + "\r\n";
                // The first byte of a record is its deletion mark; the rest is written back as
                // read, so the record keeps its number and data.
                rec[0] = dbf::Table::kDeleted;
                t->write_record(order[j].recno, rec.data());
                removed = true;
            }
            // Moves on to the first record of the next code, so a code without repeats costs one
            // step.
            i = j;
        }
        t->commit();
        t->close();
    } catch (const rt::Error& e) {
        out.fail(std::string("The codes of ") + m.file + " could not be checked: " + e.text());
    }
    // After an error this can still be TRUE, if a duplicate had been marked before it.
    return removed;
}

}  // namespace

bool CHECKDUPLICATEDATA(const std::string& folder, StepOutcome& out) {
    std::string report;
    bool removed = false;
    for (const Master& m : masters()) {
        tables::send_status(m.status, 4);
        // The opening and closing lines are written for each table, even one that is absent or
        // could not be checked.
        report += std::string("Checking ") + m.section + std::string(37, '*') + "\r\n";
        if (check(m, folder, report, out)) removed = true;
        report += std::string("Checking ") + m.section + " Complete" + std::string(28, '*') + "\r\n";
    }
    // Written even when nothing was removed. If writing fails, the answer stays the same, because
    // the tables have already been changed.
    const os::Status s = os::write_file(dbf::resolve_path(file_in(folder, "Duplicate.txt")), report);
    if (!s.ok()) out.fail("Duplicate.txt could not be written: " + os::error_text(s.code));
    return removed;
}

}  // namespace exchange_retail
