// One export asked for from its window, for the window to tell a run that
// was refused (a box said why: a full disk, a table that cannot be read)
// from one the clerk stopped by answering No to its question (an empty
// period over files on disk that hold rows). A refused run keeps its window
// and the choices in it; the clerk's No ends the window as a done run does.
#pragma once

namespace transfer {

class ExportRun {
public:
    ExportRun();
    ~ExportRun();
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    // Whether the clerk answered No to a question of the run since it began.
    bool declined() const { return declined_; }
    // Said by a run where the clerk keeps the files on disk (the innermost
    // export under way takes it; none: nothing).
    static void note_declined();

private:
    ExportRun* outer_ = nullptr;
    bool declined_ = false;
};

}  // namespace transfer
