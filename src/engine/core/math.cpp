/*
 * Implements number, color, box and rotation helpers that give a defined result for awkward input:
 * conversions to integers saturate, and directions too short to normalize become zero vectors,
 * which the rotation functions test for. Angles are in degrees at the interface and in radians
 * inside. FromEuler and ToEuler must keep the same axis order, and the other rotation functions
 * build on Normalized, Angle and Slerp.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace paxhaven {
namespace {

constexpr float kShortestDirection = 1e-5F;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Casting NaN or an out-of-range double to an integer is undefined, so these cases are settled
    // first. The largest int64 rounds up to 2^63 as a double, which is why the upper test uses >=.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Rounding noise just below zero reads as 0, not as almost a full turn.
float ToPositiveDegrees(double radians) {
    double degrees = glm::degrees(radians);
    // -90 becomes 270, while -0.00001 becomes 0.
    if (degrees < -1e-4) degrees += 360;
    return static_cast<float>(std::max(degrees, 0.0));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;

    const auto channel = [bits](int shift, std::uint32_t mask) {
        // Dividing by the mask maps the highest digit to exactly 1, so "#F80" and "#FF8800" give
        // the same color: 8/15 equals 136/255.
        return static_cast<float>((bits >> shift) & mask) / static_cast<float>(mask);
    };
    switch (text.size()) {
        case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15), 1};
        case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255), 1};
        case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
        default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

bool Bounds::Contains(Vector3 point) const {
    // Borders count as inside.
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Absolute axes add up the farthest reach of any corner, so the result encloses the turned
    // box: extents of 1 turned by 45 degrees about y reach 1.41 along x and z.
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return {MultiplyPoint(matrix, center), reach * extents};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which must read as 0. A NaN, as from a
    // zero length, fails the comparison and gives 0 too.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number; the smallest normal float takes over near zero,
    // where a relative one would vanish and 0 would not equal 0.
    return std::abs(b - a) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(1.0F, target - current) * maxDelta;
}

float DeltaAngle(float from, float to) {
    // Takes the shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350
    // is 340 and so -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

double RoundHalfToEven(double value) {
    // Follows the floating-point rounding mode, which by default sends 2.5 to 2 and 3.5 to 4.
    return std::nearbyint(value);
}

double RoundHalfAway(double value) {
    return std::round(value);
}

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

int RoundToInt(double value) {
    return ToInt(RoundHalfToEven(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector3();
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // The test for zero prevents a division by zero when maxDistance is negative, which moves away
    // from the target.
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

float Angle(Vector3 from, Vector3 to) {
    // Both arguments scale with the vectors' lengths, so neither needs normalizing, and the result
    // stays precise near 0 and 180 degrees, where an arc cosine does not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion FromEuler(Vector3 degrees) {
    // Applied to a vector from right to left: first z, then x, then y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The matrix is indexed by column, then row. Rounding can push the sine just past 1, for which
    // asin would give NaN.
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    const float pitch = ToPositiveDegrees(std::asin(sinPitch));
    // Looking straight up or down, roll and yaw turn about the same axis: all of it is reported as yaw.
    if (std::abs(sinPitch) > 0.9999999) return {pitch, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    // The cosine of the pitch is a factor of both arguments in each atan2 and cancels out.
    return {pitch, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])), ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // Forward is parallel to up, or up is zero. Takes a fixed axis less its part along z, and the
    // other axis when z lies close to the x axis, where little would remain.
    if (x == Vector3()) x = Normalized(glm::cross(z, glm::cross(std::abs(z.x) < 0.9F ? kRight : kForward, z)));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The comparison also catches equal rotations before the division. For 90 degrees apart and a
    // limit of 30, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // The vector part and w are the sine and cosine of half the angle. A quaternion and its
    // negative are the same rotation, so the absolute value picks the turn of at most 180 degrees.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scaling the columns of the rotation makes scale act first, then rotation, then position.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
    // The 0 leaves out the translation, which the 1 in MultiplyPoint lets in.
    return matrix * Vector4(vector, 0);
}

}  // namespace paxhaven
