// Settings of the operating-system layer: which Linux folder stands for each
// drive letter, what kind of drive it is, and where the Windows folder, the
// program folder, the per-user configuration and the run-time lock files are.
//
// Defaults (for a user whose home is ~):
//   C:  ~/.vrq/drives/c            fixed; created on first use
//   A:  ~/.vrq/drives/a            removable; "ready" only while it exists
//   Z:  /                          fixed; gives every Linux path a
//                                  Windows-style name (Z:\home\...)
//   Windows folder   C:\Windows
//   program folder   the current folder when the process started
//   config folder    $XDG_CONFIG_HOME/vrq (~/.config/vrq)
//   runtime folder   $XDG_RUNTIME_DIR/vrq, else /tmp/vrq-<uid>
// The base ~/.vrq may be moved with the environment variable VRQ_HOME.
// load_config() reads overrides from <config folder>/platform.ini:
//   [Drives]      C=/srv/data     A=/media/usb     (an empty value unmaps)
//   [DriveTypes]  A=removable     (removable, fixed, remote, cdrom, ramdisk)
//   [Folders]     Windows=C:\Windows   Program=C:\KN
//                 (and the folders of outside programs by name: Maker=D:\MRWL)
//   [Programs]    the file names of outside programs by name: MisViewer=mis.sh
// All functions are safe to call from several threads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/status.h"

namespace os {

// Drive kinds, numbered as the Windows drive-type query numbers them.
enum class DriveType : int {
    Unknown = 0,
    NoRoot = 1,  // the letter is not mapped
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

struct Drive {
    char letter = 0;       // upper case
    std::string root;      // Linux folder, no trailing slash ("/" for the file-system root)
    std::string real_root; // root with symbolic links resolved (root itself while it does not exist)
    DriveType type = DriveType::Fixed;
};

// The drive mapped to a letter (either case), or nothing.
std::optional<Drive> drive(char letter);
// Every mapped drive, by letter.
std::vector<Drive> drives();
// Maps a letter to a Linux folder; an empty root removes the mapping.
void set_drive(char letter, const std::string& linux_root, DriveType type = DriveType::Fixed);

// The Windows folder in Windows form ("C:\Windows"), and its Linux path.
std::string windows_dir();
void set_windows_dir(const std::string& windows_or_linux_name);

// The program folder in Windows form, without a trailing backslash.
std::string program_dir();
void set_program_dir(const std::string& windows_or_linux_name);

// Per-user configuration folder (Linux path; created when missing).
std::string config_dir();
void set_config_dir(const std::string& linux_path);

// Folder of run-time lock files (Linux path; created when missing, mode 0700).
std::string runtime_dir();
void set_runtime_dir(const std::string& linux_path);

// The folders and file names of the outside programs, by name ("Maker",
// "MisViewer" ...): the [Folders] or [Programs] entry of that name in
// platform.ini, else the fallback given.
std::string configured_folder(const std::string& name, const std::string& fallback);
std::string configured_program(const std::string& name, const std::string& fallback);
void set_configured_folder(const std::string& name, const std::string& value);
void set_configured_program(const std::string& name, const std::string& value);

// Reads overrides from a platform.ini (default: <config folder>/platform.ini).
// A missing file is not an error.
Status load_config(const std::string& linux_path = {});

// "removable", "fixed", ... and back (Unknown for an unknown word).
const char* drive_type_name(DriveType t);
DriveType drive_type_from_name(const std::string& word);

}  // namespace os
