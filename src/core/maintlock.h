// The maintenance lock of a company folder: a tool that rewrites documents
// or balances over many rows (balance validation, reposting, bulk updates,
// master clean-ups) holds it for its whole run, and every window that enters
// or edits documents holds a document hold while it is open for entry.
//
// Both are byte-range locks of one file in the company folder
// ("MAINTAIN.LCK"), taken on their own open file description, so they are
// seen by every station that shares the folder and vanish with the process
// that held them (a station killed half-way leaves no lock behind):
//   - the maintenance byte is held alone by the running tool, so two tools
//     never run at once;
//   - the documents byte is shared by the document holds and held alone by
//     the running tool: a tool does not start while documents are open (on
//     another station or in another window of this one), and no document is
//     entered while a tool runs.
// The running tool writes its station and task into the file so that the
// refusals can name them.
#pragma once

#include <string>

namespace core {

class MaintenanceLock {
public:
    // Tries once, without waiting. `task` names the tool in the refusal the
    // document windows give while it runs. `folder` is the company folder
    // (the runtime's default folder when empty). A tool run by another tool
    // of the same process (a step of a validation) shares its lock.
    explicit MaintenanceLock(const std::string& task, const std::string& folder = {});
    ~MaintenanceLock();
    MaintenanceLock(const MaintenanceLock&) = delete;
    MaintenanceLock& operator=(const MaintenanceLock&) = delete;

    bool held() const { return fd_ >= 0 || nested_; }
    // Why the lock was refused, in the words the user is shown.
    const std::string& refusal() const { return refusal_; }
    // held(), else the refusal in a warning box over the main window.
    bool held_or_said() const;
    // Lets go before the end of the object's life.
    void release();

private:
    int fd_ = -1;
    bool nested_ = false;
    std::string refusal_;
};

class DocumentHold {
public:
    DocumentHold() = default;
    ~DocumentHold();
    DocumentHold(const DocumentHold&) = delete;
    DocumentHold& operator=(const DocumentHold&) = delete;

    // Takes the hold (once; TRUE when already held). FALSE while a
    // maintenance tool runs: refusal() then says which. A folder that takes
    // no lock file keeps no one out (TRUE, nothing held).
    bool take(const std::string& folder = {});
    bool held() const { return fd_ >= 0; }
    const std::string& refusal() const { return refusal_; }
    void release();

private:
    int fd_ = -1;
    std::string refusal_;
};

// The lock file of a company folder (the runtime's default folder when
// empty).
std::string maintenance_lock_file(const std::string& folder = {});

// Whether a maintenance tool holds the folder's lock now (at another
// station or in another process), with the station and task it wrote;
// nothing is taken.
bool maintenance_running(const std::string& folder, std::string* station, std::string* task);

}  // namespace core
