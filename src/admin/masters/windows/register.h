// The master maintenance windows' registration: the window framework, then
// the deletion windows of both editions.
#pragma once

namespace masters_windows {

void register_classes();

}  // namespace masters_windows
