#include "trade/validation/missinglist.h"

#include <algorithm>
#include <cstdint>
#include <queue>

namespace trade {

bool listed_before(const std::string& a, const std::string& b) {
    auto up = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return up(static_cast<unsigned char>(x)) < up(static_cast<unsigned char>(y));
    });
}

MissingList::~MissingList() {
    for (FILE* f : runs_) std::fclose(f);
}

void MissingList::add(std::string entry) {
    ++count_;
    run_.push_back(std::move(entry));
    if (run_.size() >= run_size_) spill();
}

bool MissingList::write(const std::string& path) {
    if (!runs_.empty() && !run_.empty()) spill();
    if (failed_) return false;
    std::stable_sort(run_.begin(), run_.end(), listed_before);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fputs("Please Check Following Entries\r\n------------------------------\r\n", f) >= 0;
    auto put = [&](const std::string& e) { ok = ok && std::fputs((e + "\r\n").c_str(), f) >= 0; };
    if (runs_.empty()) {
        for (const std::string& e : run_) put(e);
    } else {
        // The next entry of each run; of equal entries the earlier run's
        // first, so that equal texts keep the order they were found in.
        std::vector<std::string> head(runs_.size());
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
    std::stable_sort(run_.begin(), run_.end(), listed_before);
    FILE* f = std::tmpfile();
    bool ok = f != nullptr;
    for (const std::string& e : run_) {
        const uint32_t n = static_cast<uint32_t>(e.size());
        ok = ok && std::fwrite(&n, sizeof n, 1, f) == 1 && std::fwrite(e.data(), 1, n, f) == n;
    }
    ok = ok && std::fflush(f) == 0;
    if (f) runs_.push_back(f);
    run_.clear();
    run_.shrink_to_fit();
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
