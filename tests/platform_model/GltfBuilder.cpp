/*
 * Assembles small glTF 2.0 files in memory. The Add methods append bytes to one shared string,
 * describe them in doc as buffer views and accessors, and return an index for the caller to place
 * in the rest of the document. Glb and GltfText work on copies and write the "buffers" entry last,
 * when the byte count is known, so more data can be added after either call.
 */
#include "GltfBuilder.h"

#include <cstring>

namespace model_test {

namespace {

// Fills up to the next multiple of four: 6 bytes become 8, while 0 or 8 stay as they are.
void Pad(std::string& s, char with) {
    while (s.size() % 4 != 0)
        s.push_back(with);
}

// Lowest byte first, whatever the host's byte order: 0x4E4F534A goes out as 4A 53 4F 4E, which
// reads "JSON".
void PutWord(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

std::string Base64(const std::string& in) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as a sum because in.size() - 2 would wrap around for an empty string.
    for (; i + 2 < in.size(); i += 3) {
        const auto a = static_cast<unsigned char>(in[i]), b = static_cast<unsigned char>(in[i + 1]),
                   c = static_cast<unsigned char>(in[i + 2]);
        out += {digits[a >> 2], digits[((a & 3) << 4) | (b >> 4)],
                digits[((b & 15) << 2) | (c >> 6)], digits[c & 63]};
    }
    // One byte left over gives two digits and "==": 'M' is 77, so 77 >> 2 = 19 gives 'T' and (77 &
    // 3) << 4 = 16 gives 'Q'.
    if (i + 1 == in.size()) {
        const auto a = static_cast<unsigned char>(in[i]);
        out += {digits[a >> 2], digits[(a & 3) << 4], '=', '='};
    } else if (i + 2 == in.size()) {
        const auto a = static_cast<unsigned char>(in[i]), b = static_cast<unsigned char>(in[i + 1]);
        out += {digits[a >> 2], digits[((a & 3) << 4) | (b >> 4)], digits[(b & 15) << 2], '='};
    }
    return out;
}

}  // namespace

GltfBuilder::GltfBuilder() {
    doc = {{"asset", {{"version", "2.0"}}}};
}

int GltfBuilder::AddView(const void* data, std::size_t bytes) {
    // Padding comes before the offset is taken, so the view starts on a four-byte boundary. After
    // three 16-bit indices (6 bytes) the next view starts at 8; byteLength leaves the padding out.
    Pad(binary_, '\0');
    const std::size_t offset = binary_.size();
    binary_.append(static_cast<const char*>(data), bytes);
    doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
    return static_cast<int>(doc["bufferViews"].size()) - 1;
}

int GltfBuilder::AddAccessor(int view, int componentType, std::size_t count, const char* type) {
    doc["accessors"].push_back(
        {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}});
    return static_cast<int>(doc["accessors"].size()) - 1;
}

// The accessor counts elements, not floats: nine values as "VEC3" make 3. A type not listed here
// counts as 16 wide, the size of a MAT4.
int GltfBuilder::AddFloats(const std::vector<float>& values, const char* type) {
    const std::string t = type;
    const std::size_t width = t == "SCALAR" ? 1
                              : t == "VEC2" ? 2
                              : t == "VEC3" ? 3
                              : t == "VEC4" ? 4
                                            : 16;
    const int view = AddView(values.data(), values.size() * sizeof(float));
    return AddAccessor(view, 5126, values.size() / width, type);
}

int GltfBuilder::AddIndices(const std::vector<std::uint16_t>& values) {
    const int view = AddView(values.data(), values.size() * sizeof(std::uint16_t));
    return AddAccessor(view, 5123, values.size(), "SCALAR");
}

int GltfBuilder::AddJoints(const std::vector<std::uint8_t>& values) {
    const int view = AddView(values.data(), values.size());
    return AddAccessor(view, 5121, values.size() / 4, "VEC4");
}

int GltfBuilder::AddImage(const std::string& bytes, const char* mimeType) {
    const int view = AddView(bytes.data(), bytes.size());
    doc["images"].push_back({{"bufferView", view}, {"mimeType", mimeType}});
    return static_cast<int>(doc["images"].size()) - 1;
}

std::string MakeGlb(const std::string& json, const std::string& binary) {
    std::string j = json, b = binary;
    Pad(j, ' ');
    Pad(b, '\0');
    std::string out = "glTF";
    PutWord(out, 2);
    // The total covers the 12-byte header and an 8-byte header per chunk. JSON of 5 bytes and
    // binary of 6 both pad to 8, giving 12 + 8 + 8 + 8 + 8 = 44.
    PutWord(out, static_cast<std::uint32_t>(12 + 8 + j.size() + (b.empty() ? 0 : 8 + b.size())));
    PutWord(out, static_cast<std::uint32_t>(j.size()));
    PutWord(out, 0x4E4F534A);
    out += j;
    if (!b.empty()) {
        PutWord(out, static_cast<std::uint32_t>(b.size()));
        PutWord(out, 0x004E4942);
        out += b;
    }
    return out;
}

std::string GltfBuilder::Glb() const {
    nlohmann::json d = doc;
    std::string b = binary_;
    // Padded before byteLength is written, so the buffer's length equals that of the binary chunk.
    Pad(b, '\0');
    if (!b.empty())
        d["buffers"] = {{{"byteLength", b.size()}}};
    return MakeGlb(d.dump(), b);
}

std::string GltfBuilder::GltfText() const {
    nlohmann::json d = doc;
    if (!binary_.empty())
        d["buffers"] = {{{"byteLength", binary_.size()},
                         {"uri", "data:application/octet-stream;base64," + Base64(binary_)}}};
    return d.dump(1);
}

}  // namespace model_test
