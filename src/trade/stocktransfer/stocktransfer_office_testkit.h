// Tests only: stock transfers as an office makes them. A company whose
// products' batches lie at one to three of four locations; a station's
// transfer of two to five lines (batches, sources and a target drawn, a
// batch sometimes twice) and the line its log keeps of the answer ("S
// number|lines" saved, "R why" refused); and the judgement of the tables
// afterwards, read back by python3-dbfread and the indexes by the tests'
// own CDX reader: every transfer answered "saved" stands whole, no number
// is given twice, every stock row is its opening plus the lines moved into
// it less those moved out, every batch's total over the locations is its
// opening, no journal is left and every refusal says nothing was moved.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/testkit.h"
#include "platform/dbf/cdx_test_reader.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/functions.h"
#include "tables/kit/values.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/stocktransfer/stocktransfer_testkit.h"

namespace transferoffice {

using namespace stocktransfertest;
namespace st = trade::stocktransfer;
namespace fs = std::filesystem;

inline const char* const kLocations[] = {"01", "02", "03", "04"};
inline constexpr int kProducts = 6, kBatchesEach = 4;

inline std::string product_code(int p) { return "P" + std::to_string(p + 1); }
inline std::string batch_no(int p, int b) { return std::string(1, static_cast<char>('A' + b)) + std::to_string(p + 1); }

// The settings a station of this office works with.
inline void office_settings() {
    company_settings();
    rt::assign(GOSYSCONST, "AUTOBATCHSEL"_sym, Value(false));
}

// Locations, products and batches; each batch lies at one to three of the
// locations to begin with, so that transfers add rows at the others.
inline void office_company() {
    office_settings();
    StockTables made;
    auto& [locations, stkloc, products, batches] = made;
    for (const char* l : kLocations)
        add(*locations, {{"LOCCODE", Value(l)}, {"LOCNAME", Value(std::string("Godown ") + l)}});
    for (int p = 0; p < kProducts; ++p) {
        add(*products, {{"PDCODE", Value(product_code(p))},
                        {"PDNAME", Value("Product " + std::to_string(p))},
                        {"PDBOXSIZE", Value(1)},
                        {"PDLOWUNIT", Value(10)}});
        for (int b = 0; b < kBatchesEach; ++b) {
            const int i = p * kBatchesEach + b;
            add(*batches, {{"BHPDCODE", Value(product_code(p))},
                           {"BHNO", Value(batch_no(p, b))},
                           {"BHMRP", Value(10.0 + i)},
                           {"BHBOXSIZE", Value(1)}});
            for (int l = 0; l <= i % 3; ++l)
                stock_row(*stkloc, kLocations[(i + l) % 4], product_code(p).c_str(), batch_no(p, b).c_str(),
                          100 + 10 * l + i);
        }
    }
}

// A line as the station logs it and as the tables are read back:
// "from>to product batch quantity".
inline std::string line_text(const std::string& from, const std::string& to, const std::string& code,
                             const std::string& batch, double qty) {
    char q[32];
    std::snprintf(q, sizeof q, "%.3f", qty);
    return rt::alltrim(from) + ">" + rt::alltrim(to) + " " + rt::alltrim(code) + " " + rt::alltrim(batch) + " " + q;
}

// One transfer as a clerk makes it, drawn from `draws`: a target and two
// to five lines, each a row of the list of a batch's stock lying elsewhere
// (some batches drawn far more often than others, so that rows at new
// locations are still added late in the run), then saved. The line the log
// keeps of the answer: "S number|lines" when saved, "R why" when refused,
// "" when fewer than two lines could be drawn (nothing was asked).
inline std::string save_drawn_transfer(std::mt19937& draws) {
    auto draw = [&](int upto) { return std::uniform_int_distribution<int>(0, upto)(draws); };
    auto some_batch = [&] {
        const double u = std::uniform_real_distribution<double>(0, 1)(draws);
        const int i = std::min(kProducts * kBatchesEach - 1, static_cast<int>(u * u * kProducts * kBatchesEach));
        return std::pair<int, int>{i / kBatchesEach, i % kBatchesEach};
    };
    const std::string target = kLocations[draw(3)];
    const int count = 2 + draw(3);
    std::vector<st::TransferLine> lines;
    std::vector<std::pair<int, int>> chosen;
    for (int tries = 0; static_cast<int>(lines.size()) < count && tries < 50; ++tries) {
        const auto batch = !chosen.empty() && draw(3) == 0
                               ? chosen[static_cast<size_t>(draw(static_cast<int>(chosen.size()) - 1))]
                               : some_batch();
        const rt::Array rows =
            st::GETSTOCKARRAY(product_code(batch.first), Value(batch_no(batch.first, batch.second)), target);
        if (rows.size() == 0) continue;
        const rt::Array& row = rows.get(static_cast<size_t>(1 + draw(static_cast<int>(rows.size()) - 1))).array_value();
        lines.push_back({rt::string_or_empty(row.get(5)), true, rt::string_or_empty(row.get(7)), row.get(2),
                         tables::num(row.get(6)), tables::num(row.get(8)), static_cast<double>(1 + draw(8))});
        chosen.push_back(batch);
    }
    if (lines.size() < 2) return "";
    st::TransferResult r;
    try {
        r = st::write_transfer(target, lines, "office");
    } catch (const std::exception& e) {
        r.error = std::string("an error: ") + e.what();
    }
    if (!r.written) return "R " + r.error;
    std::string text = "S " + std::to_string(r.number);
    for (const st::TransferLine& l : lines)
        text += "|" + line_text(l.from, target, l.code, rt::string_or_empty(l.batch_no), l.qty);
    return text;
}

// Each tag of a production index against its table, the index read by the
// tests' own CDX reader: the tree's shape, and the entries (key and record)
// those the rows give, in key order, deleted rows included.
inline std::string index_faults(const std::string& table, const std::string& cdx) {
    std::string out;
    std::ifstream in(cdx, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    dbf::cdxcheck::Reader r(bytes.str());
    auto a = dbf::WorkArea::open(table, dbf::OpenOptions{true, true, true, "INDEXCHECK"});
    for (const dbf::cdxcheck::TagInfo& tag : r.tags()) {
        if (!tag.for_expr.empty()) {
            out +=
                fs::path(cdx).filename().string() + " tag " + tag.name + " has a condition the check does not read\n";
            continue;
        }
        if (!a->set_order(Value(tag.name))) {
            out += fs::path(cdx).filename().string() + " has no order " + tag.name + "\n";
            continue;
        }
        std::vector<dbf::cdxcheck::Entry> want;
        for (uint32_t rec = 1; rec <= a->lastrec(); ++rec) {
            a->go_to(rec);
            want.push_back({std::string(a->order_key_value().string_value()), rec});
        }
        std::stable_sort(want.begin(), want.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        r.check_tree(tag.root, tag.key_len, ' ');
        const auto got = r.walk(tag.root, tag.key_len, ' ');
        if (!dbf::cdxcheck::same_entries(got, want))
            out += fs::path(cdx).filename().string() + " tag " + tag.name + " holds " + std::to_string(got.size()) +
                   " entries that differ from the " + std::to_string(want.size()) + " the rows give\n";
    }
    a->close();
    return out;
}

// A number as dbfread prints it; 0 for an empty field ("None").
inline double number_of(const std::string& s) {
    try {
        return std::stod(s);
    } catch (const std::exception&) {
        return 0;
    }
}

// The fields of a line, empty ones too.
inline std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == by)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// What the trial found: a count of each kind, and the first few in full.
struct Faults {
    std::map<std::string, int> kinds;
    std::vector<std::string> first;
    int total = 0;
    void add(const std::string& kind, const std::string& text) {
        ++kinds[kind];
        ++total;
        if (first.size() < 20) first.push_back(text);
    }
    // Every fault, counted by kind and then the first few, one a line.
    std::string text() const {
        std::string out;
        for (const auto& [kind, count] : kinds) out += kind + ": " + std::to_string(count) + "\n";
        for (const std::string& f : first) out += "  " + f + "\n";
        if (total > static_cast<int>(first.size()))
            out += "  and " + std::to_string(total - static_cast<int>(first.size())) + " faults more\n";
        return out;
    }
};

// The transfers of an office's run: the stock before it, the answers its
// stations were given, and what the tables of `folder` hold afterwards.
struct TransferJudge {
    std::string folder;
    std::map<std::string, double> opening, opening_batches;  // "location product batch", "product batch"
    std::map<long, std::vector<std::string>> saved;          // number -> lines, as answered
    long answered = 0, refused = 0, line_rows = 0;
    std::map<std::string, int> refusals;

    std::string table_file(const std::string& name) const { return os::find_case_insensitive(folder, name); }

    // The stock now, as the opening: FALSE when dbfread could not read it.
    bool read_opening() {
        auto rows = testkit::rows_by_dbfread(table_file("STKLOC.DBF"), "LCLOCCODE,LCPDCODE,LCBHNO,CURQTY");
        if (!rows) return false;
        for (const std::string& r : *rows) {
            const auto f = split(r, '|');
            opening[f[0] + " " + f[1] + " " + rt::alltrim(f[2])] += number_of(f[3]);
            opening_batches[f[1] + " " + rt::alltrim(f[2])] += number_of(f[3]);
        }
        return true;
    }

    // One answer as the log keeps it (save_drawn_transfer).
    void answer(const std::string& l, Faults& faults) {
        if (l.rfind("S ", 0) == 0) {
            auto f = split(l.substr(2), '|');
            const long number = std::stol(f[0]);
            f.erase(f.begin());
            std::sort(f.begin(), f.end());
            if (saved.count(number))
                faults.add("numbers answered saved twice", "transfer " + std::to_string(number) + " answered saved twice");
            saved[number] = f;
            ++answered;
        } else if (l.rfind("R ", 0) == 0) {
            ++refused;
            ++refusals[l.substr(2)];
        }
    }

    // The tables against the answers. FALSE when dbfread could not read them.
    bool judge(Faults& faults) {
        // A refusal is honest when nothing was moved, which the stock shows
        // below; an error is not one the clerk should meet.
        for (const auto& [why, count] : refusals)
            if (why.find("Nothing was moved") == std::string::npos)
                faults.add("errors", std::to_string(count) + " transfers ended with \"" + why + "\"");
        // The tables as dbfread reads them (live rows).
        auto headers = testkit::rows_by_dbfread(table_file("STTFHDR.DBF"), "TOSERIES,TOSEQNO,TOLOCCODE");
        auto lines = testkit::rows_by_dbfread(table_file("STTFDTL.DBF"),
                                              "STKSERIES,STKSEQNO,STKFRLOCCD,STKLOCCODE,STKPDCODE,STKBHNO,STKTRNQTY");
        auto stock_rows = testkit::rows_by_dbfread(table_file("STKLOC.DBF"), "LCLOCCODE,LCPDCODE,LCBHNO,CURQTY");
        if (!headers || !lines || !stock_rows) return false;
        std::map<long, int> numbers;
        std::map<long, std::string> targets;
        for (const std::string& r : *headers) {
            const auto f = split(r, '|');
            const long number = static_cast<long>(number_of(f[1]));
            if (number == 0) {
                faults.add("blank headers", "a blank transfer header stands");
                continue;
            }
            if (++numbers[number] == 2)
                faults.add("numbers given to two documents", "transfer number " + f[1] + " given to two documents");
            targets[number] = f[2];
        }
        std::map<long, std::vector<std::string>> documents;
        std::map<std::string, double> moved;  // "location product batch" -> in less out
        for (const std::string& r : *lines) {
            const auto f = split(r, '|');
            const long number = static_cast<long>(number_of(f[1]));
            const double qty = number_of(f[6]);
            documents[number].push_back(line_text(f[2], f[3], f[4], f[5], qty));
            if (!numbers.count(number))
                faults.add("lines without a header", "a line of transfer " + f[1] + ", which has no header");
            else if (targets[number] != f[3])
                faults.add("lines to another location than their header's",
                           "a line of transfer " + f[1] + " to another location");
            moved[f[3] + " " + f[4] + " " + rt::alltrim(f[5])] += qty;
            moved[f[2] + " " + f[4] + " " + rt::alltrim(f[5])] -= qty;
            ++line_rows;
        }
        for (const auto& [number, count] : numbers)
            if (!documents.count(number))
                faults.add("headers without lines", "transfer " + std::to_string(number) + " has no lines");
        for (auto& [number, want] : saved) {
            auto it = documents.find(number);
            if (it == documents.end() || !numbers.count(number)) {
                faults.add("transfers answered saved and gone",
                           "transfer " + std::to_string(number) + ", answered saved, is gone");
                continue;
            }
            std::vector<std::string> got = it->second;
            std::sort(got.begin(), got.end());
            if (got != want && numbers[number] == 1)
                faults.add("transfers answered saved and changed",
                           "transfer " + std::to_string(number) + " holds other lines than it was saved with");
        }
        // Every stock row its opening plus what the lines moved; every batch
        // its opening over the locations.
        std::map<std::string, double> now, batches_now;
        for (const std::string& r : *stock_rows) {
            const auto f = split(r, '|');
            const std::string key = f[0] + " " + f[1] + " " + rt::alltrim(f[2]);
            if (now.count(key)) faults.add("stock rows twice", "two stock rows of " + key);
            now[key] += number_of(f[3]);
            batches_now[f[1] + " " + rt::alltrim(f[2])] += number_of(f[3]);
        }
        std::set<std::string> keys;
        for (const auto& m : {opening, moved, now})
            for (const auto& [k, v] : m) keys.insert(k);
        for (const std::string& k : keys) {
            const double want = opening[k] + moved[k];
            if (!now.count(k) && std::fabs(want) < 5e-4 && !opening.count(k)) continue;
            if (std::fabs(now[k] - want) > 5e-4) {
                char b[160];
                std::snprintf(b, sizeof b, "the stock of %s is %.3f, its opening and the lines give %.3f", k.c_str(),
                              now[k], want);
                faults.add("stock rows off", b);
            }
        }
        for (const auto& [batch, qty] : opening_batches)
            if (std::fabs(batches_now[batch] - qty) > 5e-4)
                faults.add("batch totals changed", "the total of batch " + batch + " changed");
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".tfr")
                faults.add("journals left", "a journal is left: " + e.path().filename().string());
        for (const char* t : {"STKLOC", "STTFHDR", "STTFDTL"}) {
            const std::string f =
                index_faults(table_file(std::string(t) + ".DBF"), table_file(std::string(t) + ".CDX"));
            if (!f.empty()) faults.add("indexes apart", f);
        }
        return true;
    }
};

}  // namespace transferoffice
