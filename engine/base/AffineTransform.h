/*
 * Maps points, vectors and rectangles through a 2D affine transform, and composes and inverts such
 * transforms. The default values form the identity, which is also what inverted returns when no
 * inverse exists.
 */
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, because an offset or direction does not depend on position.
    Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this ∘ other: applies `other` first, then this.
    AffineTransform operator*(const AffineTransform& o) const {
        // Order matters: translation(10, 0) times a scale by 2 takes x = 3 to 16, while the
        // reverse product takes it to 26.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    AffineTransform inverted() const {
        float det = a * d - b * c;
        if (det == 0) {
            return identity();
        }
        float inv = 1.0f / det;
        // The new translation undoes the old one in the inverted axes: scale 2 with tx = 10 gives
        // scale 0.5 with tx = -5, so 16 maps back to 3.
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    Rect applyToRect(const Rect& r) const {
        // Rotation or mirroring can make any corner the extreme one, so all four are mapped; the
        // result is their axis-aligned bounding box.
        Vec2 p0 = apply({r.minX(), r.minY()});
        Vec2 p1 = apply({r.maxX(), r.minY()});
        Vec2 p2 = apply({r.minX(), r.maxY()});
        Vec2 p3 = apply({r.maxX(), r.maxY()});
        float x0 = std::min({p0.x, p1.x, p2.x, p3.x});
        float x1 = std::max({p0.x, p1.x, p2.x, p3.x});
        float y0 = std::min({p0.y, p1.y, p2.y, p3.y});
        float y1 = std::max({p0.y, p1.y, p2.y, p3.y});
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace engine
