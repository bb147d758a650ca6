/// A ring of particle emitters along a picture's outline, each stretched over its piece of the way.
#pragma once

#include "stage/stage.h"

namespace shell {

/// Centred on its parent's origin, like the picture. It lights up two seconds after it is made.
class Glow : public stage::Group {
public:
    /// Throws `FileError`.
    Glow(stage::Stage& stage, const stage::FilePath& picture);
};

} // namespace shell
