// Written by cmake/declared_classes.py from src/shop/stock: its classes, their members,
// the fields of its table classes and the controls of its windows, as constants
// (each class's and each kind's in a header of its own, included here).
#pragma once

#include "platform/runtime/symbol.h"

#include "names/shop_stock/cls.h"
#include "names/shop_stock/LOT.h"
