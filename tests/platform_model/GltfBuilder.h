#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace model_test {

// Writes small glTF files for the tests: the document is edited directly, the binary data is
// appended through the Add* calls, which return the new accessor's index.
class GltfBuilder {
  public:
    GltfBuilder();

    nlohmann::json doc;

    int AddFloats(const std::vector<float>& values, const char* type);
    int AddIndices(const std::vector<std::uint16_t>& values);
    int AddJoints(const std::vector<std::uint8_t>& values);  // VEC4 of unsigned bytes
    // An image from bytes (a PNG) kept in a buffer view; returns the image index.
    int AddImage(const std::string& bytes, const char* mimeType);

    // Binary glTF: header, JSON chunk, binary chunk.
    std::string Glb() const;
    // glTF JSON with the binary data as a data address inside it.
    std::string GltfText() const;

  private:
    int AddView(const void* data, std::size_t bytes);
    int AddAccessor(int view, int componentType, std::size_t count, const char* type);

    std::string binary_;
};

// A GLB around `json` and `binary` with no checking (for damaged files).
std::string MakeGlb(const std::string& json, const std::string& binary);

}  // namespace model_test
