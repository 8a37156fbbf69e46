// The undo log of the post-dated cheques' operations is the core's
// (core/undolog.h), shared with every other tool that rewrites many rows.
#pragma once

#include "core/undolog.h"

namespace accounts::bank {

using core::UndoLog;

}  // namespace accounts::bank
