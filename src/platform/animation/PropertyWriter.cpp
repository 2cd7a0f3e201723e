/*
 * Writes an animated value into the one field that a slash-separated path names, while the
 * component lists its fields. Write starts the walk, VisitFields calls back into the Visit
 * overloads, and BeginRecord steps down the path. The outcome doubles as the search state: while
 * it is NoSuchField the search goes on, and the first match changes it, so later fields are passed
 * over. Kinds of field that cannot take numbers are matched too, to report NotAnimatable instead
 * of NoSuchField.
 */
#include "platform/animation/PropertyWriter.h"

#include <algorithm>
#include <cmath>

#include "platform/Component.h"

namespace engine {

PropertyWriter::PropertyWriter(std::string_view field, int width,
                               const std::array<float, 4>& blended,
                               const std::array<float, 4>& stepped)
    : width_(width), blended_(blended), stepped_(stepped) {
    std::size_t start = 0;
    // The `<=` lets a final empty part through, so parts_ has at least one entry even for an empty
    // path and Wanted can call back(). "settings/intensity" finds the slash at 8, then goes on
    // from 9.
    while (start <= field.size()) {
        const std::size_t slash = std::min(field.find('/', start), field.size());
        parts_.emplace_back(field.substr(start, slash - start));
        start = slash + 1;
    }
}

PropertyWriter::Outcome PropertyWriter::Write(Component& component) {
    depth_ = 0;
    outcome_ = Outcome::NoSuchField;
    component.VisitFields(*this);
    return outcome_;
}

bool PropertyWriter::Wanted(std::string_view name) {
    return outcome_ == Outcome::NoSuchField && depth_ + 1 == parts_.size() && name == parts_.back();
}

void PropertyWriter::Refuse(std::string_view name) {
    if (Wanted(name))
        outcome_ = Outcome::NotAnimatable;
}

void PropertyWriter::Numbers(float* out, int count) {
    // A curve with more numbers than the field needs is fine, the extra ones are ignored. With
    // fewer, the field keeps all its old numbers.
    if (width_ < count) {
        outcome_ = Outcome::TooFewNumbers;
        return;
    }
    for (int i = 0; i < count; ++i)
        out[i] = blended_[static_cast<std::size_t>(i)];
    outcome_ = Outcome::Written;
}

void PropertyWriter::Visit(std::string_view name, bool& value) {
    if (!Wanted(name))
        return;
    value = stepped_[0] >= 0.5f;
    outcome_ = Outcome::Written;
}

void PropertyWriter::Visit(std::string_view name, int& value) {
    if (!Wanted(name))
        return;
    // The limits lie inside the range of a 32-bit integer, so neither the rounding nor the cast
    // overflows. Halves round away from zero, 2.5 to 3.
    value = static_cast<int>(std::lround(std::clamp(stepped_[0], -2.1e9f, 2.1e9f)));
    outcome_ = Outcome::Written;
}

void PropertyWriter::Visit(std::string_view name, float& value) {
    if (Wanted(name))
        Numbers(&value, 1);
}

void PropertyWriter::Visit(std::string_view name, double& value) {
    float f = 0;
    if (!Wanted(name))
        return;
    Numbers(&f, 1);
    if (outcome_ == Outcome::Written)
        value = f;
}

void PropertyWriter::Visit(std::string_view name, Vec2& value) {
    if (Wanted(name))
        Numbers(&value.x, 2);
}

void PropertyWriter::Visit(std::string_view name, Vec3& value) {
    if (Wanted(name))
        Numbers(&value.x, 3);
}

void PropertyWriter::Visit(std::string_view name, Vec4& value) {
    if (Wanted(name))
        Numbers(&value.x, 4);
}

void PropertyWriter::Visit(std::string_view name, Color& value) {
    if (!Wanted(name))
        return;
    // A colour of three numbers keeps its alpha.
    float c[4] = {value.r, value.g, value.b, value.a};
    Numbers(c, width_ >= 4 ? 4 : 3);
    if (outcome_ == Outcome::Written)
        value = {c[0], c[1], c[2], c[3]};
}

void PropertyWriter::Visit(std::string_view name, Rect& value) {
    if (!Wanted(name))
        return;
    float r[4] = {};
    Numbers(r, 4);
    if (outcome_ == Outcome::Written)
        value = {r[0], r[1], r[2], r[3]};
}

void PropertyWriter::Visit(std::string_view name, std::string&) {
    Refuse(name);
}
void PropertyWriter::Visit(std::string_view name, Quat&) {
    Refuse(name);
}
void PropertyWriter::Visit(std::string_view name, AssetPath&) {
    Refuse(name);
}
void PropertyWriter::Visit(std::string_view name, TemplateRef&) {
    Refuse(name);
}
void PropertyWriter::Visit(std::string_view name, ObjectRef&) {
    Refuse(name);
}
void PropertyWriter::Visit(std::string_view name, AssetRefBase&) {
    Refuse(name);
}

void PropertyWriter::VisitEnum(std::string_view name, int& value, const std::string_view*,
                               std::size_t count) {
    if (!Wanted(name))
        return;
    // Negative values pick the first name. With three names, 7.2 rounds to 7 and is then cut to 2,
    // the last one.
    const long index = std::lround(std::clamp(stepped_[0], 0.0f, 1e6f));
    if (count > 0)
        value = static_cast<int>(std::min<long>(index, static_cast<long>(count) - 1));
    outcome_ = Outcome::Written;
}

bool PropertyWriter::BeginRecord(std::string_view name) {
    if (Wanted(name)) {
        outcome_ = Outcome::NotAnimatable;
        return false;
    }
    // Only the record that is the next part of the path is entered. For "settings/intensity",
    // "settings" raises depth_ to 1; then 1 + 1 equals the two parts, so "intensity" is wanted.
    if (outcome_ != Outcome::NoSuchField || depth_ + 1 >= parts_.size() || name != parts_[depth_])
        return false;
    ++depth_;
    return true;
}

void PropertyWriter::EndRecord() {
    --depth_;
}

bool PropertyWriter::BeginArray(std::string_view name, std::size_t&) {
    Refuse(name);
    return false;
}

void PropertyWriter::EndArray() {}

}  // namespace engine
