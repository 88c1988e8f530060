// Spreads the packer's work over the processor's cores.
#pragma once

#include <functional>
#include <vector>

namespace zambro::pack {

// Runs every job, then throws one error that lists all the failures in the jobs' order.
void RunInParallel(const std::vector<std::function<void()>>& jobs);

}  // namespace zambro::pack
