#pragma once

// The fakes live in fakes/fakes.h, shared with the tools; the tests may include them
// by this name too.
#include "fakes/fakes.h"
