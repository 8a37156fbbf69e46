// The list of stock lines without their document that the dates step of
// the balance validation writes (ChKInv.PRN): sorted by the entries' texts
// in capitals, equal texts in the order they were found, with a bounded
// number of entries in memory however many lines a company has.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace trade {

// The entries in capitals (ASCII letters) come first.
bool listed_before(const std::string& a, const std::string& b);

// Each full run of entries is sorted and set aside in a temporary file;
// the runs are merged as the list is written.
class MissingList {
public:
    explicit MissingList(size_t run = 65536) : run_size_(run < 1 ? 1 : run) {}
    MissingList(const MissingList&) = delete;
    MissingList& operator=(const MissingList&) = delete;
    ~MissingList();

    void add(std::string entry);
    long count() const { return count_; }
    // The runs set aside so far.
    size_t runs() const { return runs_.size(); }

    // The list file: its heading, then the entries; FALSE when it (or a
    // run set aside) could not be written or read.
    bool write(const std::string& path);

private:
    bool spill();
    bool next(FILE* f, std::string& out);

    size_t run_size_;
    std::vector<std::string> run_;
    std::vector<FILE*> runs_;
    long count_ = 0;
    bool failed_ = false;
};

}  // namespace trade
