/*
 * Supplies the plain value types for points, sizes and rectangles, plus angle conversion. Rect
 * stores an origin and a size and derives its edges from them, and the tests and the union are
 * built on those edges. Sizes are not checked or normalised, so callers should keep width and
 * height non-negative for the minimum edges to lie below the maximum ones.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero if the result is to be finite.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares components exactly, without a tolerance, so values reached by different arithmetic
    // may differ in the last bits.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    Vec2 normalized() const {
        float l = length();
        // A zero vector has no direction and stays zero instead of dividing by zero; {3, 4} has
        // length 5 and becomes {0.6, 0.8}.
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr bool containsPoint(Vec2 p) const {
        // All four edges are inclusive, so a point on the border shared by two neighbouring
        // rectangles is inside both.
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& o) const {
        // Two rectangles miss each other only if one ends strictly before the other begins on some
        // axis. Touching edges count as an intersection: x ranges 0..10 and 10..20 meet at 10.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // An empty rectangle is not ignored: joining a default Rect with one at (10, 10) of size 5 by
    // 5 gives (0, 0) with size 15 by 15. Start from a real rectangle when gathering bounds.
    Rect unionWith(const Rect& o) const {
        float x0 = std::min(minX(), o.minX());
        float y0 = std::min(minY(), o.minY());
        float x1 = std::max(maxX(), o.maxX());
        float y1 = std::max(maxY(), o.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float degreesToRadians(float d) {
    return d * kPi / 180.0f;
}
inline constexpr float radiansToDegrees(float r) {
    return r * 180.0f / kPi;
}

} // namespace engine
