/// The picture files of the game, by path.
#pragma once

#include "stage/platform.h"
#include "stage/texture.h"

#include <unordered_map>

namespace stage {

class Pictures {
public:
    explicit Pictures(const Files& files) : files_(files) {}

    /// Reads only the head of the PNG or JPEG. Throws `FileError`.
    std::shared_ptr<const Texture> get(const FilePath& file);
    /// Whether `get` would succeed.
    bool available(const FilePath& file);
    Vec sizeOf(const FilePath& file);

    /// Says that a picture may be drawn at any moment, for as long as the caller's pointer or a copy of it lives. A
    /// renderer then loads it ahead, so that play does not stall on it.
    void keepReady(const std::shared_ptr<const Texture>& picture);
    /// The same for a file, while the result lives. Empty for one that is not `available`.
    std::shared_ptr<const Texture> readied(const FilePath& file);
    /// The same for a picture that is already known.
    std::shared_ptr<const Texture> readied(std::shared_ptr<const Texture> picture);
    std::vector<const Texture*> keptReady() const;

    /// The way around the picture's largest opaque region, in its pixels, clockwise, ending where it began. It strays
    /// from the true edge by at most `coarseness`.
    std::vector<Vec> outline(const FilePath& file, double coarseness);

    /// A white disc with a soft edge, from which round shapes are drawn.
    const Texture& disc();

    /// The size that the game makes a picture of the documents folder in, by its name; nothing for one of unknown
    /// size. One more than twice as wide or high is damaged, so that no pack can fill the memory with its pictures.
    using BakedSize = std::function<std::optional<Vec>(const std::string& name)>;
    void limitFetched(BakedSize baked) { baked_ = std::move(baked); }

private:
    std::shared_ptr<const Texture> open(const FilePath& file) const;

    const Files& files_;
    BakedSize baked_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> resources_;
    /// A pack can replace these files, so they are remembered only while in use.
    std::unordered_map<std::string, std::weak_ptr<const Texture>> documents_;
    std::vector<std::weak_ptr<const Texture>> keptReady_;
    std::shared_ptr<const Texture> disc_;
};

} // namespace stage
