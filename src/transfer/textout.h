// A text file that appears under its name only when it is complete. The
// text is written under a working name beside the final one ("~" in front)
// and renamed over the final name by finish(); a file that is dropped
// before that (a write that failed, a run that stopped) is removed, so the
// final name keeps what it held before and never holds half a file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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
    // Removes the working file.
    void drop();

    bool ok() const { return error_.empty(); }
    // The lines written (line ends appended).
    long lines() const { return lines_; }
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }

private:
    void fail(const std::string& what);
    void refused(int errnum);  // a write the system refused

    std::string name_;
    std::string work_;  // Linux path of the working file
    std::string final_;
    std::FILE* f_ = nullptr;
    std::string error_;
    long lines_ = 0;
    std::unique_ptr<OutputClaim> claim_;
};

}  // namespace transfer
