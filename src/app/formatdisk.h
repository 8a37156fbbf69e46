// FORMATREMOVABLE, the "Format Disk" window of the main window's command
// FORMATDISK: the removable drive letters in a list, the first proposed, and
// on OK the drive checked for a disk (CHECK_DRIVE, with its retry prompt).
//
// A removable drive letter here is a folder of this computer (the drive
// settings map A: to a folder: a mounted floppy, a USB stick or any folder
// the user gave it). The program formats nothing: formatting a device is
// the system's own tool's work, done outside the program with the rights it
// needs. After the check the window closes and a notice names the folder
// that stands for the drive and tells the user so; nothing on the disk is
// touched and no success is reported.
#pragma once

#include <string>

#include "app/formatdisk.names.h"
#include "platform/runtime/object.h"

class FORMATREMOVABLE : public rt::Object {
    RT_CLASS(FORMATREMOVABLE)
    RT_IVAR(DRIVEL, OPARAMWIN, OOWNER)
    RT_METHOD(SHOW, POSTINIT, UPDATEPARAM, RUN)
public:
    std::string DRIVEL = "A";
    rt::Value OPARAMWIN;
    rt::Value OOWNER;

    // SHOW(owner): builds the parameter window and shows it; TRUE.
    rt::Value SHOW(rt::Args a);
    // Fills the drive list with the removable letters, the first chosen.
    rt::Value POSTINIT(rt::Args a);
    // OK: FALSE keeps the window open (no letter, or no disk in the drive).
    rt::Value UPDATEPARAM(rt::Args a);
    // Hides the window and gives the notice on the drive.
    rt::Value RUN(rt::Args a = {});
};

namespace app {

// The letters of the removable drives, A to Z.
std::string removable_drive_letters();
// The notice RUN gives for a drive letter.
std::string format_notice(char letter);
// The main window's FORMATDISK.
void register_format_disk();

}  // namespace app
