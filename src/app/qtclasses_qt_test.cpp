// The program's Qt window tests open their windows over the whole program,
// registered as the program's start registers it.
#include "app/start.h"
#include "ui/qtcompany_testkit.h"

void qtcompany::register_classes() { app::register_start(); }
