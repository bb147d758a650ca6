/// PNG and JPEG, told apart by their first bytes. Damaged data gives nothing.
#pragma once

#include "stage/texture.h"

#include <optional>

namespace stage {

struct PictureSize {
    int width, height;

    bool operator==(const PictureSize&) const = default;
};

/// Needs only the head of the file. A picture too large for any screen's driver counts as damaged.
std::optional<PictureSize> pictureSize(std::string_view head);
std::optional<Bitmap> decodePicture(std::string_view bytes);
/// The picture `halved`. A PNG is shrunk as it is read, so a large one is never in memory whole.
std::optional<Bitmap> decodeHalved(std::string_view bytes);
/// The bytes are written as they are, so the bitmap should be opaque.
std::string encodePng(const Bitmap& bitmap);

} // namespace stage
