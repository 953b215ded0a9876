#pragma once

// The window's and the tool's tests make their files unwritable as the core's do, naming them as
// QString.
#include "core/Unwritable.h"
