// A text file that appears under its name only when it is complete. The
// text is written under a working name beside the final one ("~" in front)
// and renamed over the final name by finish(); a file that is dropped
// before that (a write that failed, a run that stopped) is removed, so the
// final name keeps what it held before and never holds half a file.
// Several files of one run take their names together (finish_together).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

class OutputClaim;

class TextOut {
public:
    // The file's full name (Windows or Linux form).
    explicit TextOut(std::string name);
    ~TextOut();
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    // Claims the file for this station until the object goes (OutputClaim:
    // another station's run writing it is waited for or refused), then
    // creates the working file; FALSE with error() "Can not Create " + name
    // (in the program's drive form) and, on a line of its own, why (a full
    // disk). A write, close or rename that fails keeps "Can not Write " (or
    // "Can not Create ") + name and why the same way.
    bool open();
    // Appends; the first failure is kept and later writes do nothing.
    void write(std::string_view text);
    // Closes the working file and renames it over the final name; FALSE
    // (the working file removed) when a write, the close or the rename failed.
    bool finish();
    // Writes out what is still held back and closes the working file, which
    // stays for finish_together (and goes with drop()); FALSE when a write
    // or the close failed.
    bool close();
    // Removes the working file.
    void drop();

    bool ok() const { return error_.empty(); }
    // The lines written (line ends appended).
    long lines() const { return lines_; }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }

private:
    friend bool finish_together(const std::vector<TextOut*>& files, std::string* error);
    void fail(const std::string& what);
    void refused(int errnum);  // a write the system refused

    std::string name_;
    std::string work_;  // Linux path of the working file
    std::string final_;
    static constexpr size_t kHeld = 64 * 1024;
    void write_out();  // what is held written to the file
    int fd_ = -1;
    std::string held_;  // written, not yet given to the file
    bool made_ = false;  // the working file is this object's, not yet in place
    std::string error_;
    long lines_ = 0;
    std::unique_ptr<OutputClaim> claim_;
};

// The files of one run given their names together: each written out and
// closed, and only when all are whole put in place at once
// (os::replace_files: a rename that fails midway gives the names already
// replaced their earlier files back). FALSE, every working file removed and
// the earlier files as they were, with `error` the first file's that failed
// ("Can not Write " + name and why, or "Can not Create " for one that could
// not take its name).
bool finish_together(const std::vector<TextOut*>& files, std::string* error = nullptr);

}  // namespace transfer
