/// The one shader, compiled in variants so that no quad pays for an effect that it doesn't use.
#pragma once

#include "stage/geometry.h"

#include <compare>

namespace host {

class Shader {
public:
    struct Variant {
        bool textured, toned, masked;

        auto operator<=>(const Variant&) const = default;
    };

    explicit Shader(Variant variant);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Pictures are read from texture unit 0 and masks from unit 1.
    void use(stage::Vec contentSize) const;
    void setTone(float grey, float brightness) const;
    /// `toPage` leads from content units to the mask's page, which is read only within `edges`.
    void setMask(const stage::Transform& toPage, const stage::Box& edges) const;

private:
    unsigned program_;
    int contentSize_, tone_, toMask_, maskEdges_;
};

} // namespace host
