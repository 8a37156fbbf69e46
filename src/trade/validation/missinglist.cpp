/*
 * Collects text entries, sorts them without regard to ASCII case and writes them under a fixed
 * heading. add gathers entries in memory; at the run size, spill sorts them into a temporary file
 * and starts an empty run. write puts out the one run in memory, or merges the files through a
 * queue that holds the next entry of each. A failed spill or a cut-off entry sets failed_, which
 * add does not report and write turns into false.
 */
#include "trade/validation/missinglist.h"

#include <algorithm>
#include <cstdint>
#include <queue>

namespace trade {

// Only a to z are folded, and bytes compare as unsigned, so letters past ASCII follow all ASCII
// ones. "s-A1" and "S-A1" are equal here: neither comes before the other.
bool listed_before(const std::string& a, const std::string& b) {
    auto up = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return up(static_cast<unsigned char>(x)) < up(static_cast<unsigned char>(y));
    });
}

namespace {

unsigned char up(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

// Sorts the entries as listed_before orders them, equal ones in the order
// they came: by the first sixteen letters in capitals, packed in two
// numbers, and only where those are the same by the whole texts.
void sort_listed(std::vector<std::string>& entries) {
    struct Head {
        uint64_t a, b;
        uint32_t at;
    };
    std::vector<Head> heads(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& e = entries[i];
        uint64_t part[2] = {0, 0};
        // The first letter lands in the highest byte, so comparing the numbers compares the texts
        // from the left. Short texts are filled up with zeros, which puts "S" before "S-A1".
        for (size_t k = 0; k < 16; ++k)
            part[k / 8] = part[k / 8] << 8 | (k < e.size() ? up(static_cast<unsigned char>(e[k])) : 0);
        heads[i] = {part[0], part[1], static_cast<uint32_t>(i)};
    }
    // std::sort may reorder equal items, so the index `at` settles ties.
    std::sort(heads.begin(), heads.end(), [&](const Head& x, const Head& y) {
        if (x.a != y.a) return x.a < y.a;
        if (x.b != y.b) return x.b < y.b;
        if (entries[x.at] == entries[y.at]) return x.at < y.at;
        if (listed_before(entries[x.at], entries[y.at])) return true;
        if (listed_before(entries[y.at], entries[x.at])) return false;
        return x.at < y.at;
    });
    std::vector<std::string> sorted;
    sorted.reserve(entries.size());
    for (const Head& h : heads) sorted.push_back(std::move(entries[h.at]));
    entries.swap(sorted);
}

}  // namespace

MissingList::~MissingList() {
    for (FILE* f : runs_) std::fclose(f);
}

void MissingList::add(std::string entry) {
    ++count_;
    run_.push_back(std::move(entry));
    if (run_.size() >= run_size_) spill();
}

bool MissingList::write(const std::string& path) {
    // The remainder becomes the last run, so a higher run number still means entries found later.
    if (!runs_.empty() && !run_.empty()) spill();
    if (failed_) return false;
    sort_listed(run_);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fputs("Please Check Following Entries\r\n------------------------------\r\n", f) >= 0;
    auto put = [&](const std::string& e) {
        ok = ok && std::fwrite(e.data(), 1, e.size(), f) == e.size() && std::fwrite("\r\n", 1, 2, f) == 2;
    };
    if (runs_.empty()) {
        for (const std::string& e : run_) put(e);
    } else {
        // The next entry of each run; of equal entries the earlier run's
        // first, so that equal texts keep the order they were found in.
        std::vector<std::string> head(runs_.size());
        // The queue puts its greatest item on top, so this says which run comes later.
        auto later = [&](size_t a, size_t b) {
            if (listed_before(head[b], head[a])) return true;
            return !listed_before(head[a], head[b]) && a > b;
        };
        std::priority_queue<size_t, std::vector<size_t>, decltype(later)> next_run(later);
        for (size_t r = 0; r < runs_.size(); ++r) {
            std::rewind(runs_[r]);
            if (next(runs_[r], head[r])) next_run.push(r);
        }
        while (!next_run.empty()) {
            const size_t r = next_run.top();
            // The run leaves the queue before its head changes, because the queue compares through
            // `head`.
            next_run.pop();
            put(head[r]);
            if (next(runs_[r], head[r])) next_run.push(r);
        }
        ok = ok && !failed_;
    }
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

bool MissingList::spill() {
    sort_listed(run_);
    FILE* f = std::tmpfile();
    bool ok = f != nullptr;
    for (const std::string& e : run_) {
        // The length goes first, so an entry may hold any bytes.
        const uint32_t n = static_cast<uint32_t>(e.size());
        ok = ok && std::fwrite(&n, sizeof n, 1, f) == 1 && std::fwrite(e.data(), 1, n, f) == n;
    }
    ok = ok && std::fflush(f) == 0;
    // Kept even after a failed write, so that the destructor closes it.
    if (f) runs_.push_back(f);
    run_.clear();
    run_.shrink_to_fit();
    // The run has been emptied by now, so the flag is never reset and write refuses the list.
    if (!ok) failed_ = true;
    return ok;
}

bool MissingList::next(FILE* f, std::string& out) {
    uint32_t n = 0;
    if (std::fread(&n, sizeof n, 1, f) != 1) return false;
    out.resize(n);
    if (n && std::fread(out.data(), 1, n, f) != n) {
        failed_ = true;
        return false;
    }
    return true;
}

}  // namespace trade
