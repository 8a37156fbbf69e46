#include <cstdio>

#include "platform/runtime/functions.h"

int main() {
    rt::register_library();
    std::puts("vrq: no window layer is built yet.");
    return 0;
}
