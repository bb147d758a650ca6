/// Runs jobs on all cores and lays their results out in the build folder.
///
/// Each job's files are kept in a cache folder named after a digest of its inputs, and the build folder holds links to
/// them. So an interrupted bake leaves nothing half made, and a file whose source is gone goes too.
#pragma once

#include "bake/core/job.h"

namespace bake {

struct OvenSettings {
    Sources sources;
    Path out;
    Path cache;
    /// When not empty, only the jobs whose names contain it are baked, and the packs are left as they are.
    std::string only;
};

void bakeAll(Jobs jobs, const OvenSettings& settings);

} // namespace bake
