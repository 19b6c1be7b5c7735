#pragma once
// Runs the game with no window: input comes from a script or nobody, nothing is drawn,
// and frames are stepped as fast as the machine allows. The run ends with one JSON line
// of results on standard output.
#include <iosfwd>

#include "app/Options.h"

namespace app {

int RunHeadless(const Options& options, std::ostream& out);

}  // namespace app
