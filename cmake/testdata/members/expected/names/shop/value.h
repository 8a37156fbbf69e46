// Written by cmake/declared_classes.py: the names are in src/shop/names.value.h.
#pragma once

#include "shop/names.value.h"
