// Drive letters: their kind and whether a disk is in them.
#pragma once

#include "platform/os/config.h"

namespace os {

// The kind of a drive letter: NoRoot when it is not mapped, else the kind
// the configuration gives (a removable drive stays Removable without a disk).
DriveType drive_type(char letter);
// A disk is in the drive: its mapped folder exists (for a fixed drive it is
// created on first use).
bool drive_ready(char letter);

}  // namespace os
