/*
 * Converts between Euler angles in degrees and quaternions, with both directions tied to the same
 * rotation order.
 */
#include "platform/Math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Quat QuatFromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 EulerFromQuat(Quat q) {
    // Inverse of QuatFromEuler's Y * X * Z order.
    q = glm::normalize(q);
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float x;
    float y;
    float z;
    // Near 90 degrees up or down, Y and Z turn about the same axis, so the whole turn goes to y
    // and z becomes 0.
    if (sinX >= 0.9999f || sinX <= -0.9999f) {
        x = glm::half_pi<float>() * (sinX > 0 ? 1.0f : -1.0f);
        y = 2.0f * std::atan2(q.y, q.w);
        z = 0.0f;
    } else {
        x = std::asin(sinX);
        y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    Vec3 d = glm::degrees(Vec3(x, y, z));
    // Brings results into 0 to 360: -90 becomes 270.
    for (int i = 0; i < 3; ++i)
        if (d[i] < 0)
            d[i] += 360.0f;
    return d;
}

}  // namespace engine
