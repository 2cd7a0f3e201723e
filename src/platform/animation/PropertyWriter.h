#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflection.h"

namespace engine {

class Component;

// Writes an animated value into one authored field of a component, found by its name through the
// component's field list ("intensity", or "settings/intensity" for a field of a record). Numbers
// and vectors take `blended`; flags, integers and named values take `stepped`.
class PropertyWriter final : public FieldVisitor {
  public:
    enum class Outcome {
        Written,
        NoSuchField,
        NotAnimatable,  // a text, a path, a reference, a list or a rotation
        TooFewNumbers,  // the curve has fewer numbers than the field holds
    };

    PropertyWriter(std::string_view field, int width, const std::array<float, 4>& blended,
                   const std::array<float, 4>& stepped);

    Outcome Write(Component& component);

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, double& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vec2& value) override;
    void Visit(std::string_view name, Vec3& value) override;
    void Visit(std::string_view name, Vec4& value) override;
    void Visit(std::string_view name, Quat& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, Rect& value) override;
    void Visit(std::string_view name, AssetPath& value) override;
    void Visit(std::string_view name, TemplateRef& value) override;
    void Visit(std::string_view name, ObjectRef& value) override;
    void Visit(std::string_view name, AssetRefBase& value) override;
    void VisitEnum(std::string_view name, int& value, const std::string_view* names,
                   std::size_t count) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    bool BeginArray(std::string_view name, std::size_t& size) override;
    void BeginElement(std::size_t) override {}
    void EndElement() override {}
    void EndArray() override;

  private:
    // The field named now is the one wanted.
    bool Wanted(std::string_view name);
    void Refuse(std::string_view name);
    void Numbers(float* out, int count);

    std::vector<std::string> parts_;
    std::size_t depth_ = 0;  // records entered on the way to the field
    int width_;
    std::array<float, 4> blended_;
    std::array<float, 4> stepped_;
    Outcome outcome_ = Outcome::NoSuchField;
};

}  // namespace engine
