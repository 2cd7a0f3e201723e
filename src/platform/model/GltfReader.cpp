/*
 * Turns binary glTF or glTF JSON into the engine's Model. ReadGltf checks size, container and JSON
 * depth, then lets tinygltf parse, with outside files passing through FileGate and pictures
 * through DecodePicture. Converter then builds pictures, materials, meshes, nodes, hierarchy,
 * skins and clips in that order, because later steps check their indices against what earlier ones
 * made. Textures, materials, meshes, nodes and skins keep the positions they have in the file, so
 * its index numbers stay usable. The first failure ends the work with a reason; milder trouble is
 * logged as a warning.
 */
#include "platform/model/GltfReader.h"

#include <tiny_gltf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <span>

#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/DecodedImage.h"
#include "platform/image/PngCodec.h"
#include "platform/model/GlbContainer.h"
#include "platform/model/RightHanded.h"

namespace engine {

namespace {

// Deeper JSON than this is refused before parsing: the parser's value builder recurses.
constexpr int kMaxJsonDepth = 64;
// 4,194,304 vertices for one mesh part.
constexpr std::size_t kMaxVertices = 1u << 22;
// An accessor without a buffer view needs no bytes in the file, so without this cap (16,777,216) a
// tiny file could ask for any amount of memory. The overflow reasoning in View rests on it too.
constexpr std::size_t kMaxElements = 1u << 24;  // indices, keys, matrices
// A top node counts as 1, so 128 levels pass and a node on level 129 is refused.
constexpr std::size_t kMaxNodeDepth = 128;
// Cubic spline curves are turned into straight pieces this many per second.
constexpr float kSplineSamplesPerSecond = 30;
// How long before the next key a stepped value gives way.
constexpr float kStepHold = 1e-4f;

// Only counts brackets outside strings and leaves faulty JSON to the parser. It stops at the first
// bracket that opens level 65.
bool JsonTooDeep(std::string_view json) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // An escape hides the character after it, so \" does not end the string. Without this
            // the scan would take text for structure from there on.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// --- outside files ------------------------------------------------------------------------------

// Outside files come only from below the data folder (links followed); the parser hands over
// each address joined to the model's folder.
struct FileGate {
    std::filesystem::path dataFolder;  // empty when no outside file may be read
    std::filesystem::path modelFolder;
    std::string refused;  // the first address refused, as the model file wrote it

    // The parser also tries each address relative to the working folder; only the address below
    // the model's folder counts, so relative paths are refused without a note.
    bool Allows(const std::string& file) {
        const std::filesystem::path path(file);
        // ReadGltf makes both folders absolute, so the addresses that count arrive absolute as
        // well.
        if (!dataFolder.empty() && !path.is_absolute())
            return false;
        // Folding away "." and ".." first makes the comparison one of plain folder names:
        // /data/models/../tex/a.png below /data becomes tex/a.png. An address elsewhere comes out
        // empty or beginning with "..", and ResolveDataPath has the last word on what is not
        // empty.
        const std::filesystem::path inData =
            path.lexically_normal().lexically_relative(dataFolder.lexically_normal());
        const bool allowed = !dataFolder.empty() && !inData.empty() &&
                             ResolveDataPath(dataFolder, inData.generic_string()).ok();
        // Only the first refusal is kept, for the error messages of ReadGltf and TexturePicture.
        // Without a data folder there is no model folder to relate the address to either, so it is
        // noted as it came.
        if (!allowed && refused.empty())
            refused =
                dataFolder.empty()
                    ? file
                    : path.lexically_normal().lexically_relative(modelFolder).generic_string();
        return allowed;
    }
};

// The gate is asked before the disk, so a refused address is noted whether or not such a file
// exists, and to the parser it looks missing. The error code keeps a failing lookup from throwing;
// it then counts as no file.
bool GateFileExists(const std::string& file, void* user) {
    auto& gate = *static_cast<FileGate*>(user);
    std::error_code ec;
    return gate.Allows(file) && std::filesystem::is_regular_file(file, ec);
}

// Nothing is expanded, so the address the gate judges is the very one that is opened.
std::string GateExpandPath(const std::string& file, void*) {
    return file;
}

bool GateReadFile(std::vector<unsigned char>* out, std::string* err, const std::string& file,
                  void* user) {
    auto& gate = *static_cast<FileGate*>(user);
    // Asked again here, so reading does not depend on the parser having called GateFileExists
    // first.
    if (!gate.Allows(file)) {
        *err = "it lies outside the data folder";
        return false;
    }
    ReadResult read = files::ReadAll(file);
    if (!read) {
        *err = read.error;
        return false;
    }
    out->assign(read.data.begin(), read.data.end());
    return true;
}

// Fills the writer's place in the parser's callback table; it fails on each call.
bool GateWriteFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    *err = "models are never written";
    return false;
}

// --- pictures -----------------------------------------------------------------------------------

// The parser hands over each picture's bytes; for a picture inside a buffer it computes the
// start from the buffer view without checking it, so the range is checked here before any
// byte is read.
bool DecodePicture(tinygltf::Image* image, const int index, std::string* err, std::string*, int,
                   int, const unsigned char* bytes, int size, void* user) {
    // This is the model the parser is still filling, handed over by ReadGltf. The lookup below
    // needs its buffers and buffer views to be in place before its pictures.
    const auto& model = *static_cast<const tinygltf::Model*>(user);
    // A negative size counts as empty; cast directly it would become a huge length.
    std::size_t length = size > 0 ? static_cast<std::size_t>(size) : 0;
    if (image->bufferView >= 0) {
        const tinygltf::BufferView& view =
            model.bufferViews[static_cast<std::size_t>(image->bufferView)];
        const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
        // Written as a subtraction because offset plus length could overflow. The first test keeps
        // the subtraction from going below zero. With a buffer of 100 bytes and a view of 40,
        // offset 60 passes and 61 is refused.
        if (view.byteLength > buffer.data.size() ||
            view.byteOffset > buffer.data.size() - view.byteLength) {
            *err = "picture " + std::to_string(index) + " reaches past the end of its buffer";
            return false;
        }
        // For a picture inside a buffer the length just checked replaces the one passed in.
        length = view.byteLength;
    }
    const std::span data(bytes, length);
    // A PNG is kept as it is, checked, and decoded only when it is first drawn: a model's
    // pictures are its largest part, and some are replaced before they are ever shown.
    const bool png = SniffImageFormat(data) == ImageFormat::Png;
    // Both calls give the size, but CheckPng brings no pixels, which is why the bytes stored below
    // differ by case.
    DecodedImage decoded = png ? CheckPng(data) : DecodeImage(data);
    if (!decoded) {
        *err = "picture " + std::to_string(index) + " cannot be decoded: " + decoded.error;
        return false;
    }
    image->width = decoded.width;
    image->height = decoded.height;
    // Describes four channels of eight bits, the layout Texture works with. For a PNG kept as a
    // file this is what it will decode to, not what `image` holds now.
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    // Tells Converter::Pictures whether `image` holds a whole PNG file or raw pixels.
    image->as_is = png;
    image->image =
        png ? std::vector<unsigned char>(data.begin(), data.end()) : std::move(decoded.rgba);
    return true;
}

// --- accessors ----------------------------------------------------------------------------------

// An accessor checked against its buffer: element i starts at data + i * stride. Without a
// buffer view every value is zero.
struct AccessorView {
    // Points into a buffer of the parsed model, so a view must not outlive that model. Null means
    // that there is no buffer view.
    const unsigned char* data = nullptr;
    std::size_t count = 0;
    // Bytes from the start of one element to the start of the next; more than the element's own
    // size when attributes are interleaved.
    std::size_t stride = 0;
    int componentType = 0;
    int components = 0;
    bool normalized = false;

    // The caller keeps `element` below count and `component` below components; neither is checked
    // here. The result is a double because it holds each 32-bit index exactly, while a float loses
    // whole numbers above 16,777,216.
    double Value(std::size_t element, int component) const {
        if (!data)
            return 0;
        const unsigned char* at =
            data + element * stride +
            static_cast<std::size_t>(component) * ComponentBytes(componentType);
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return Read<float>(at, 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                // The divisor is the type's largest value: a byte of 51 reads as 51 / 255 = 0.2
                // when normalized and as 51 when not.
                return Read<std::uint8_t>(at, 255.0);
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                return std::max(-1.0, Read<std::int8_t>(at, 127.0));
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Read<std::uint16_t>(at, 65535.0);
            case TINYGLTF_COMPONENT_TYPE_SHORT:
                return std::max(-1.0, Read<std::int16_t>(at, 32767.0));
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                return Read<std::uint32_t>(at, 4294967295.0);
            default:
                return 0;
        }
    }
    float Float(std::size_t element, int component) const {
        return static_cast<float>(Value(element, component));
    }

    // View also sizes whole elements with this. The 0 for other types is not reached from there,
    // since the attribute kinds list only types named here.
    static std::size_t ComponentBytes(int type) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE:
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                return 1;
            case TINYGLTF_COMPONENT_TYPE_SHORT:
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return 2;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                return 4;
            default:
                return 0;
        }
    }

  private:
    template <class T>
    double Read(const unsigned char* at, double scale) const {
        T value;
        // Copied because the bytes may lie at an address not aligned for T, where reading through
        // a cast pointer would be undefined.
        std::memcpy(&value, at, sizeof value);
        const double raw = static_cast<double>(value);
        return normalized ? raw / scale : raw;
    }
};

// Covers the types named by the attribute kinds below; View refuses the rest before it asks for a
// count.
int TypeComponents(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        case TINYGLTF_TYPE_MAT4:
            return 16;
        default:
            return 0;
    }
}

// Used for error messages, so a type without a name here still shows its number.
std::string TypeName(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return "SCALAR";
        case TINYGLTF_TYPE_VEC2:
            return "VEC2";
        case TINYGLTF_TYPE_VEC3:
            return "VEC3";
        case TINYGLTF_TYPE_VEC4:
            return "VEC4";
        case TINYGLTF_TYPE_MAT4:
            return "MAT4";
        default:
            return "type " + std::to_string(type);
    }
}

// True for an empty list, so a property the file leaves out passes this check, and its length has
// to be tested separately.
bool Finite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// What each vertex attribute may be made of.
struct AttributeKind {
    // The two lists are checked independently, so each type listed may come with each component
    // type listed.
    std::vector<int> types;
    std::vector<int> componentTypes;
};

const AttributeKind kFloats3 = {{TINYGLTF_TYPE_VEC3}, {TINYGLTF_COMPONENT_TYPE_FLOAT}};
const AttributeKind kTexCoords = {
    {TINYGLTF_TYPE_VEC2},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT}};
// With three components the alpha is missing; Primitive fills in 1.
const AttributeKind kColors = {
    {TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT}};
const AttributeKind kJoints = {
    {TINYGLTF_TYPE_VEC4},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT}};
const AttributeKind kWeights = {
    {TINYGLTF_TYPE_VEC4},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT}};
const AttributeKind kIndices = {
    {TINYGLTF_TYPE_SCALAR},
    {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
     TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT}};
const AttributeKind kTimes = {{TINYGLTF_TYPE_SCALAR}, {TINYGLTF_COMPONENT_TYPE_FLOAT}};
const AttributeKind kKeyVectors = {{TINYGLTF_TYPE_VEC3}, {TINYGLTF_COMPONENT_TYPE_FLOAT}};
// Rotations may also come as small integers, which AccessorView scales back when the accessor is
// marked normalized.
const AttributeKind kKeyRotations = {
    {TINYGLTF_TYPE_VEC4},
    {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_BYTE,
     TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_SHORT,
     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT}};
const AttributeKind kMatrices = {{TINYGLTF_TYPE_MAT4}, {TINYGLTF_COMPONENT_TYPE_FLOAT}};

// Keys of one animated property before they become a clip's curve.
struct Keys {
    // Both lists have the same length, and values[k] belongs to times[k]. Sampler leaves at least
    // one key when it succeeds, and Clips relies on that.
    std::vector<float> times;
    std::vector<Vec4> values;  // xyz for vectors, xyzw for rotations
};

// Goes from `from` at s = 0 to `to` at s = 1. The tangents are changes per second, so they are
// multiplied by the span in seconds. At s = 0.5 each end value weighs 0.5 and the tangents weigh
// span / 8 and -span / 8.
Vec4 Hermite(Vec4 from, Vec4 outTangent, Vec4 to, Vec4 inTangent, float span, float s) {
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from + (s3 - 2 * s2 + s) * span * outTangent +
           (-2 * s3 + 3 * s2) * to + (s3 - s2) * span * inTangent;
}

// --- the conversion -----------------------------------------------------------------------------

class Converter {
  public:
    // Takes the decoded pictures out of `gltf` (it is not read for them again).
    Converter(tinygltf::Model& gltf, std::string_view label, const FileGate& gate)
        : gltf_(gltf), label_(label), gate_(gate) {}

    std::optional<Model> Convert() {
        Model model;
        model.source = std::string(label_);
        // The order matters: materials look up pictures, meshes look up materials, nodes look up
        // meshes, skins need nodes and meshes, and clips need the roots and paths of the finished
        // hierarchy. The first step that returns false ends the chain.
        if (!Pictures(model) || !Materials(model) || !Meshes(model) || !Nodes(model) ||
            !Hierarchy(model) || !Skins(model) || !Clips(model))
            return std::nullopt;
        return model;
    }

    // Meaningful once Convert has returned nothing.
    const std::string& error() const { return error_; }

  private:
    // Returns false so that a check can end with `return Fail(...)`. The first reason is kept,
    // because it is the one closest to the cause.
    bool Fail(std::string reason) {
        if (error_.empty())
            error_ = std::move(reason);
        return false;
    }
    void Warn(const std::string& text) { Log::Warning(std::string(label_) + ": " + text); }

    // Refuses negative numbers too, so where -1 means "none" the caller has to sort that out
    // first.
    template <class T>
    static bool InRange(int index, const std::vector<T>& list) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size();
    }

    // Checks accessor `index` for `what` and makes a view of it.
    bool View(int index, const std::string& what, const AttributeKind& kind, AccessorView& out) {
        if (!InRange(index, gltf_.accessors))
            return Fail(what + ": accessor " + std::to_string(index) + " does not exist");
        const tinygltf::Accessor& a = gltf_.accessors[static_cast<std::size_t>(index)];
        const std::string name = what + " (accessor " + std::to_string(index) + ")";
        if (a.sparse.isSparse)
            return Fail(name + ": sparse accessors are not supported");
        if (std::find(kind.types.begin(), kind.types.end(), a.type) == kind.types.end())
            return Fail(name + ": " + TypeName(a.type) + " values do not fit here");
        if (std::find(kind.componentTypes.begin(), kind.componentTypes.end(), a.componentType) ==
            kind.componentTypes.end())
            return Fail(name + ": component type " + std::to_string(a.componentType) +
                        " does not fit here");
        if (a.count > kMaxElements)
            return Fail(name + ": claims " + std::to_string(a.count) + " elements; at most " +
                        std::to_string(kMaxElements) + " are read");
        // Cleared so that nothing from an earlier use remains, above all `data`, which must stay
        // null when there is no buffer view.
        out = {};
        out.count = a.count;
        out.componentType = a.componentType;
        out.components = TypeComponents(a.type);
        out.normalized = a.normalized;
        const std::size_t elementBytes = AccessorView::ComponentBytes(a.componentType) *
                                         static_cast<std::size_t>(out.components);
        out.stride = elementBytes;
        if (a.bufferView < 0)
            return true;  // all zeros
        if (!InRange(a.bufferView, gltf_.bufferViews))
            return Fail(name + ": buffer view " + std::to_string(a.bufferView) + " does not exist");
        const tinygltf::BufferView& v = gltf_.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (!InRange(v.buffer, gltf_.buffers))
            return Fail(name + ": buffer " + std::to_string(v.buffer) + " does not exist");
        const std::vector<unsigned char>& data =
            gltf_.buffers[static_cast<std::size_t>(v.buffer)].data;
        // Subtracts for the same reason as in DecodePicture: the sum of offset and length could
        // wrap round.
        if (v.byteLength > data.size() || v.byteOffset > data.size() - v.byteLength)
            return Fail(name + ": buffer view " + std::to_string(a.bufferView) +
                        " reaches past the end of its buffer");
        // A stride of 0 means tightly packed, so the element size set above stays: 12 bytes for a
        // VEC3 of floats. A given stride may be longer but not shorter, or elements would overlap.
        if (v.byteStride != 0) {
            if (v.byteStride < elementBytes)
                return Fail(name + ": the stride is shorter than one element");
            out.stride = v.byteStride;
        }
        // All sizes are bounded above (count, stride <= 252, buffers), so this cannot overflow.
        const std::uint64_t needed = a.count == 0 ? 0
                                                  : std::uint64_t(a.byteOffset) +
                                                        std::uint64_t(out.stride) * (a.count - 1) +
                                                        elementBytes;
        // The last element needs only its own bytes, not a full stride: three VEC3 of floats with
        // stride 16 and offset 4 need 4 + 16 * 2 + 12 = 48 bytes. The offset is tested by itself
        // because an empty accessor needs 0 bytes wherever it starts.
        if (a.byteOffset > v.byteLength || needed > v.byteLength)
            return Fail(name + ": " + std::to_string(a.count) +
                        " elements reach past the end of buffer view " +
                        std::to_string(a.bufferView));
        out.data = data.data() + v.byteOffset + a.byteOffset;
        return true;
    }

    // Adds one entry for each picture of the file, null where it could not be read, so that
    // indices still match. A null entry is no failure yet; TexturePicture makes it one if a
    // material uses it.
    bool Pictures(Model& model) {
        for (std::size_t i = 0; i < gltf_.images.size(); ++i) {
            tinygltf::Image& image = gltf_.images[i];
            TexturePtr texture;
            // Raw pixels must fill the size exactly, 16 bytes for 2 x 2. A PNG kept as a file has
            // no such length to compare.
            const bool whole =
                image.as_is || image.image.size() == static_cast<std::size_t>(image.width) *
                                                         static_cast<std::size_t>(image.height) * 4;
            if (!image.image.empty() && image.width > 0 && image.height > 0 && whole) {
                // Falls back from the picture's own name to the stem of its file and then to the
                // model's: picture 2 of hero.glb becomes "hero_picture2".
                std::string name = image.name;
                if (name.empty() && !image.uri.empty())
                    name = std::filesystem::path(image.uri).stem().string();
                if (name.empty())
                    name = std::filesystem::path(std::string(label_)).stem().string() + "_picture" +
                           std::to_string(i);
                // Moved, not copied: a model's pictures are its largest part.
                texture = std::make_shared<Texture>(name, 0, 0);
                // The PNG goes on undecoded, with a text naming model and picture, because a
                // failure to decode shows up much later, when the model's label is no longer at
                // hand.
                if (image.as_is)
                    texture->AssignEncoded(image.width, image.height, std::move(image.image),
                                           std::string(label_) + " picture " + name);
                else
                    texture->Assign(image.width, image.height, std::move(image.image));
                texture->SetPixelsOnlyForUpload(true);
            }
            model.textures.push_back(std::move(texture));
        }
        return true;
    }

    // The picture of texture `index`, which `what` needs.
    bool TexturePicture(int index, const std::string& what, const Model& model, TexturePtr& out) {
        // A material without this picture is normal; `out` stays null.
        if (index < 0)
            return true;
        if (!InRange(index, gltf_.textures))
            return Fail(what + ": texture " + std::to_string(index) + " does not exist");
        const int source = gltf_.textures[static_cast<std::size_t>(index)].source;
        // Only a warning: the material is kept and drawn without this picture.
        if (source < 0) {
            Warn(what + ": texture " + std::to_string(index) + " has no picture in a known format");
            return true;
        }
        // model.textures has as many entries as gltf_.images, so this check also covers the lookup
        // of the uri below.
        if (!InRange(source, model.textures))
            return Fail(what + ": picture " + std::to_string(source) + " does not exist");
        out = model.textures[static_cast<std::size_t>(source)];
        if (out)
            return true;
        const std::string& uri = gltf_.images[static_cast<std::size_t>(source)].uri;
        // If the gate refused an address, that is given as the reason; otherwise the picture is
        // named by its uri or, lacking one, by its number.
        if (!gate_.refused.empty())
            return Fail(what + ": the picture '" + gate_.refused +
                        "' lies outside the data folder");
        return Fail(what + ": the picture '" + (uri.empty() ? std::to_string(source) : uri) +
                    "' cannot be read");
    }

    bool Materials(Model& model) {
        for (std::size_t i = 0; i < gltf_.materials.size(); ++i) {
            const tinygltf::Material& m = gltf_.materials[i];
            ModelMaterial out;
            out.name = m.name.empty() ? "material" + std::to_string(i) : m.name;
            const std::string what = "material '" + out.name + "'";
            const auto& factor = m.pbrMetallicRoughness.baseColorFactor;
            // A factor of the wrong length or with a number that is not finite is passed over, and
            // the default of ModelMaterial stays.
            if (factor.size() == 4 && Finite(factor))
                out.baseColor = {static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                 static_cast<float>(factor[2]), static_cast<float>(factor[3])};
            if (m.emissiveFactor.size() == 3 && Finite(m.emissiveFactor))
                out.emissive = Vec3(m.emissiveFactor[0], m.emissiveFactor[1], m.emissiveFactor[2]);
            // Primitive reads TEXCOORD_0 alone, so a picture meant for another set is still drawn,
            // but with the first one.
            if (m.pbrMetallicRoughness.baseColorTexture.texCoord != 0 ||
                m.emissiveTexture.texCoord != 0)
                Warn(what + ": only the first set of picture coordinates is used");
            if (!TexturePicture(m.pbrMetallicRoughness.baseColorTexture.index, what, model,
                                out.baseColorTexture) ||
                !TexturePicture(m.emissiveTexture.index, what, model, out.emissiveTexture))
                return false;
            // "OPAQUE" sets nothing and leaves the default in place. An unknown word fails instead
            // of being drawn in a way the file did not ask for.
            if (m.alphaMode == "MASK")
                out.alphaMode = SurfaceAlpha::Mask;
            else if (m.alphaMode == "BLEND")
                out.alphaMode = SurfaceAlpha::Blend;
            else if (m.alphaMode != "OPAQUE")
                return Fail(what + ": unknown alpha mode '" + m.alphaMode + "'");
            if (std::isfinite(m.alphaCutoff))
                out.alphaCutoff = static_cast<float>(m.alphaCutoff);
            out.doubleSided = m.doubleSided;
            model.materials.push_back(std::move(out));
        }
        return true;
    }

    // Strips and fans become separate triangles.
    static std::vector<std::uint32_t> Triangles(std::vector<std::uint32_t> indices, int mode) {
        // A plain list is returned unchanged, so its length may still be wrong; Primitive checks
        // that afterwards.
        if (mode == TINYGLTF_MODE_TRIANGLES)
            return indices;
        std::vector<std::uint32_t> out;
        // Each index from the third on closes one triangle, so fewer than three give none. Indices
        // 0 1 2 3 become (0 1 2) and (0 2 3) as a fan, and (0 1 2) and (2 1 3) as a strip. Odd
        // triangles of a strip swap their first two corners, or every second one would face the
        // other way.
        for (std::size_t i = 2; i < indices.size(); ++i) {
            if (mode == TINYGLTF_MODE_TRIANGLE_FAN)
                out.insert(out.end(), {indices[0], indices[i - 1], indices[i]});
            else if (i % 2 == 0)
                out.insert(out.end(), {indices[i - 2], indices[i - 1], indices[i]});
            else
                out.insert(out.end(), {indices[i - 1], indices[i - 2], indices[i]});
        }
        return out;
    }

    bool Primitive(const tinygltf::Primitive& p, const std::string& what, Mesh& out) {
        const auto attribute = [&](const char* name) {
            // -2 marks a missing attribute. An index of -1 written in the file is different: it
            // goes on to View and fails there.
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -2 : it->second;
        };
        const int position = attribute("POSITION");
        if (position == -2)
            return Fail(what + ": no vertex positions");
        AccessorView view;
        if (!View(position, what + " positions", kFloats3, view))
            return false;
        if (view.count > kMaxVertices)
            return Fail(what + ": " + std::to_string(view.count) + " vertices; at most " +
                        std::to_string(kMaxVertices) + " are read");
        // Sets the count that each other attribute must match and that indices must stay below.
        const std::size_t vertices = view.count;
        for (std::size_t v = 0; v < vertices; ++v)
            out.vertices.push_back(
                right_handed::ToEngine(Vec3(view.Float(v, 0), view.Float(v, 1), view.Float(v, 2))));

        // The other attributes: one value per vertex, or none.
        const auto optional = [&](const char* name, const AttributeKind& kind, auto&& store) {
            // A missing attribute succeeds and leaves its list in the mesh empty. One that is
            // present must give a value for each vertex, so a list is either empty or as long as
            // the vertices. `store` may return false to stop, after calling Fail.
            const int index = attribute(name);
            if (index == -2)
                return true;
            AccessorView a;
            if (!View(index, what + " " + name, kind, a))
                return false;
            if (a.count != vertices)
                return Fail(what + ": " + std::to_string(a.count) + " " + name + " values for " +
                            std::to_string(vertices) + " vertices");
            for (std::size_t v = 0; v < vertices; ++v)
                if (!store(a, v))
                    return false;
            return true;
        };
        const bool attributesRead =
            optional("NORMAL", kFloats3,
                     [&](const AccessorView& a, std::size_t v) {
                         // Normals take the same conversion as positions, so that the two still
                         // agree.
                         out.normals.push_back(right_handed::ToEngine(
                             Vec3(a.Float(v, 0), a.Float(v, 1), a.Float(v, 2))));
                         return true;
                     }) &&
            optional("TEXCOORD_0", kTexCoords,
                     [&](const AccessorView& a, std::size_t v) {
                         // glTF counts v from the top edge of the picture; turning it round makes
                         // 0.25 into 0.75.
                         out.uv.emplace_back(a.Float(v, 0), 1.0f - a.Float(v, 1));
                         return true;
                     }) &&
            optional("COLOR_0", kColors,
                     [&](const AccessorView& a, std::size_t v) {
                         out.colors.emplace_back(a.Float(v, 0), a.Float(v, 1), a.Float(v, 2),
                                                 a.components == 4 ? a.Float(v, 3) : 1.0f);
                         return true;
                     }) &&
            optional("JOINTS_0", kJoints,
                     [&](const AccessorView& a, std::size_t v) {
                         std::array<std::uint8_t, 4> joints{};
                         for (int i = 0; i < 4; ++i) {
                             // Tested before it is narrowed to eight bits, where 260 would quietly
                             // turn into joint 4.
                             const double j = a.Value(v, i);
                             if (j >= static_cast<double>(ModelSkin::kMaxJoints))
                                 return Fail(what + ": vertex " + std::to_string(v) +
                                             " names joint " + std::to_string(int(j)) +
                                             "; a skin has at most " +
                                             std::to_string(ModelSkin::kMaxJoints));
                             joints[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(j);
                         }
                         out.joints.push_back(joints);
                         return true;
                     }) &&
            optional("WEIGHTS_0", kWeights, [&](const AccessorView& a, std::size_t v) {
                // Negative weights and those that are not finite become 0, then the rest is scaled
                // to a sum of 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If nothing is left,
                // the vertex follows its first joint fully, which avoids dividing by zero.
                Vec4 w(0);
                for (int i = 0; i < 4; ++i)
                    w[i] = std::isfinite(a.Float(v, i)) ? std::max(0.0f, a.Float(v, i)) : 0.0f;
                const float sum = w.x + w.y + w.z + w.w;
                out.weights.push_back(sum > 0 ? w / sum : Vec4(1, 0, 0, 0));
                return true;
            });
        if (!attributesRead)
            return false;
        // Each list holds one entry per vertex or nothing, so one empty and one filled means that
        // the file left out an attribute.
        if (out.joints.empty() != out.weights.empty())
            return Fail(what + ": joints and weights must come together");
        if (p.attributes.count("JOINTS_1") || p.attributes.count("WEIGHTS_1"))
            Warn(what + ": only four joints a vertex are used");

        std::vector<std::uint32_t> indices;
        if (p.indices >= 0) {
            AccessorView a;
            if (!View(p.indices, what + " indices", kIndices, a))
                return false;
            indices.reserve(a.count);
            for (std::size_t i = 0; i < a.count; ++i) {
                const double index = a.Value(i, 0);
                // Keeps each index below the vertex count, so whoever draws the mesh can use the
                // indices to look up vertices.
                if (index >= static_cast<double>(vertices))
                    return Fail(what + ": index " + std::to_string(std::uint64_t(index)) +
                                " is out of range for " + std::to_string(vertices) + " vertices");
                indices.push_back(static_cast<std::uint32_t>(index));
            }
        } else {
            // Without an index list the vertices are used in the order they are stored.
            for (std::size_t v = 0; v < vertices; ++v)
                indices.push_back(static_cast<std::uint32_t>(v));
        }
        out.indices = Triangles(std::move(indices), p.mode);
        // Only a plain triangle list can fail here, for example with 7 indices; strips and fans
        // were built in threes.
        if (out.indices.size() % 3 != 0)
            return Fail(what + ": " + std::to_string(out.indices.size()) +
                        " indices do not make whole triangles");
        return true;
    }

    bool Meshes(Model& model) {
        bool warnedMorphs = false;
        for (std::size_t m = 0; m < gltf_.meshes.size(); ++m) {
            const tinygltf::Mesh& mesh = gltf_.meshes[m];
            ModelMesh out;
            out.name = mesh.name.empty() ? "mesh" + std::to_string(m) : mesh.name;
            for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
                const tinygltf::Primitive& primitive = mesh.primitives[p];
                const std::string what = "mesh '" + out.name + "' part " + std::to_string(p);
                if (primitive.mode != TINYGLTF_MODE_TRIANGLES &&
                    primitive.mode != TINYGLTF_MODE_TRIANGLE_STRIP &&
                    primitive.mode != TINYGLTF_MODE_TRIANGLE_FAN) {
                    // The part is left out but the mesh goes on, so a part's place in `primitives`
                    // can differ from its number in the file.
                    Warn(what + ": points and lines are not drawn");
                    continue;
                }
                if (!primitive.targets.empty() && !warnedMorphs) {
                    Warn("morph targets are ignored");
                    warnedMorphs = true;
                }
                Mesh triangles;
                // Parts of a split mesh are told apart by number: "body" with two parts gives
                // "body_0" and "body_1".
                triangles.name =
                    mesh.primitives.size() > 1 ? out.name + "_" + std::to_string(p) : out.name;
                if (!Primitive(primitive, what, triangles))
                    return false;
                // Must come after Primitive has filled the mesh and before it is moved into a
                // shared const one, which can no longer be changed.
                MarkClosedSurface(triangles);
                ModelPrimitive part;
                part.mesh = std::make_shared<const Mesh>(std::move(triangles));
                // A negative number means no material and is passed on as it is.
                if (primitive.material >= 0 && !InRange(primitive.material, model.materials))
                    return Fail(what + ": material " + std::to_string(primitive.material) +
                                " does not exist");
                part.material = primitive.material;
                out.primitives.push_back(std::move(part));
            }
            // Added even when all its parts were skipped, because nodes refer to meshes by their
            // position in the file.
            model.meshes.push_back(std::move(out));
        }
        return true;
    }

    // A node's matrix as position, rotation and scale (a shear cannot be kept).
    static void Decompose(const Mat4& m, ModelNode& node) {
        // The columns of the matrix are the three axes and then the position; the length of each
        // axis is its scale.
        node.position = Vec3(m[3]);
        Vec3 axes[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
        for (int i = 0; i < 3; ++i)
            node.scale[i] = glm::length(axes[i]);
        // A negative determinant means a mirrored matrix, which no rotation can express, so the
        // mirroring goes into the x scale. A mirror along z, diagonal (1, 1, -1), becomes scale
        // (-1, 1, 1) with a half turn about y.
        if (glm::determinant(glm::mat3(axes[0], axes[1], axes[2])) < 0)
            node.scale.x = -node.scale.x;
        // An axis of length 0 has no direction and cannot be divided out, so the rotation keeps
        // its default.
        if (node.scale.x == 0 || node.scale.y == 0 || node.scale.z == 0)
            return;
        node.rotation = glm::normalize(glm::quat_cast(
            glm::mat3(axes[0] / node.scale.x, axes[1] / node.scale.y, axes[2] / node.scale.z)));
    }

    bool Nodes(Model& model) {
        for (std::size_t n = 0; n < gltf_.nodes.size(); ++n) {
            const tinygltf::Node& node = gltf_.nodes[n];
            ModelNode out;
            out.name = node.name.empty() ? "node" + std::to_string(n) : node.name;
            if (out.name.find('/') != std::string::npos) {
                Warn("node '" + out.name + "': '/' separates names in paths and becomes '_'");
                std::replace(out.name.begin(), out.name.end(), '/', '_');
            }
            const std::string what = "node '" + out.name + "'";
            // Checked for both ways of placing a node, before anything is converted; lists the
            // file leaves out are empty and pass.
            if (!Finite(node.matrix) || !Finite(node.translation) || !Finite(node.rotation) ||
                !Finite(node.scale))
                return Fail(what + ": its placement holds a number that is not finite");
            // A matrix takes precedence, and position, rotation and scale are then not read. Its
            // numbers come column by column, as Mat4 stores them: number 13 goes to m[3][1], the y
            // of the position.
            if (node.matrix.size() == 16) {
                Mat4 m;
                for (int i = 0; i < 16; ++i)
                    m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
                Decompose(right_handed::ToEngine(m), out);
            } else {
                if (node.translation.size() == 3)
                    out.position = right_handed::ToEngine(
                        Vec3(node.translation[0], node.translation[1], node.translation[2]));
                if (node.rotation.size() == 4) {
                    // glTF stores x, y, z, w, while the constructor takes w first.
                    const Quat q(
                        static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                        static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
                    // A rotation of length 0 cannot be normalized, so the default stays.
                    if (glm::length(q) > 0)
                        out.rotation = right_handed::ToEngine(glm::normalize(q));
                }
                if (node.scale.size() == 3)
                    out.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
            }
            if (node.mesh >= 0 && !InRange(node.mesh, model.meshes))
                return Fail(what + ": mesh " + std::to_string(node.mesh) + " does not exist");
            // Checked against the file's list because the model's skins are not built until later;
            // Skins then makes one for each entry.
            if (node.skin >= 0 && !InRange(node.skin, gltf_.skins))
                return Fail(what + ": skin " + std::to_string(node.skin) + " does not exist");
            out.mesh = node.mesh;
            // A skin on a node without a mesh is dropped. Skins relies on this when it looks up
            // the mesh of each node that has a skin.
            out.skin = node.mesh >= 0 ? node.skin : -1;
            for (int child : node.children) {
                if (!InRange(child, gltf_.nodes))
                    return Fail(what + ": child node " + std::to_string(child) + " does not exist");
                out.children.push_back(child);
            }
            model.nodes.push_back(std::move(out));
        }
        return true;
    }

    bool Hierarchy(Model& model) {
        for (std::size_t n = 0; n < model.nodes.size(); ++n)
            for (int child : model.nodes[n].children) {
                ModelNode& c = model.nodes[static_cast<std::size_t>(child)];
                // A child listed twice under one node ends up here as well, as does a node that
                // lists itself.
                if (c.parent >= 0 || static_cast<std::size_t>(child) == n)
                    return Fail("node '" + c.name + "' has more than one parent");
                c.parent = static_cast<int>(n);
            }
        // Every node must hang below a node without a parent; what does not is in a cycle.
        std::vector<std::size_t> depth(model.nodes.size(), 0);
        // The nodes still to visit. Since each node has at most one parent by now, none is added
        // twice and the walk comes to an end.
        std::vector<int> pending;
        for (std::size_t n = 0; n < model.nodes.size(); ++n)
            if (model.nodes[n].parent < 0) {
                depth[n] = 1;
                pending.push_back(static_cast<int>(n));
            }
        std::size_t placed = 0;
        while (!pending.empty()) {
            const auto n = static_cast<std::size_t>(pending.back());
            pending.pop_back();
            ++placed;
            // Tested as a node is taken up, before its children are added, so nothing below the
            // limit's last level is followed.
            if (depth[n] > kMaxNodeDepth)
                return Fail("the node hierarchy is deeper than " + std::to_string(kMaxNodeDepth));
            for (int child : model.nodes[n].children) {
                depth[static_cast<std::size_t>(child)] = depth[n] + 1;
                pending.push_back(child);
            }
        }
        // If A is a top node while B and C are each other's child, only A is placed, 1 of 3.
        if (placed != model.nodes.size())
            return Fail("the node hierarchy has a cycle");

        // Takes the scene the file names, or else its first. A file without scenes shows each node
        // that has no parent.
        int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : (gltf_.scenes.empty() ? -1 : 0);
        if (scene >= 0) {
            if (!InRange(scene, gltf_.scenes))
                return Fail("scene " + std::to_string(scene) + " does not exist");
            std::set<int> seen;
            for (int root : gltf_.scenes[static_cast<std::size_t>(scene)].nodes) {
                if (!InRange(root, model.nodes))
                    return Fail("scene " + std::to_string(scene) + ": node " +
                                std::to_string(root) + " does not exist");
                // A root below another node, or one listed twice, would appear in the model more
                // than once.
                if (model.nodes[static_cast<std::size_t>(root)].parent >= 0 ||
                    !seen.insert(root).second)
                    return Fail("scene " + std::to_string(scene) + ": node '" +
                                model.nodes[static_cast<std::size_t>(root)].name +
                                "' is not a top node or is listed twice");
                model.roots.push_back(root);
            }
        } else {
            for (std::size_t n = 0; n < model.nodes.size(); ++n)
                if (model.nodes[n].parent < 0)
                    model.roots.push_back(static_cast<int>(n));
        }
        // Needs the roots, which are siblings of each other just as the children of one node are.
        WarnTwins(model);
        return true;
    }

    // Clips find their nodes by path; a sibling of the same name cannot be reached.
    void WarnTwins(const Model& model) {
        const auto check = [&](const std::vector<int>& siblings) {
            // Compares the names as Nodes left them, so "a/b" and "a_b" under one parent count as
            // twins.
            std::set<std::string_view> names;
            for (int s : siblings)
                if (!names.insert(model.nodes[static_cast<std::size_t>(s)].name).second)
                    Warn("two sibling nodes are named '" +
                         model.nodes[static_cast<std::size_t>(s)].name +
                         "'; clips move only the first");
        };
        check(model.roots);
        for (const ModelNode& node : model.nodes)
            check(node.children);
    }

    bool Skins(Model& model) {
        for (std::size_t s = 0; s < gltf_.skins.size(); ++s) {
            const tinygltf::Skin& skin = gltf_.skins[s];
            ModelSkin out;
            out.name = skin.name.empty() ? "skin" + std::to_string(s) : skin.name;
            const std::string what = "skin '" + out.name + "'";
            // The same limit that Primitive sets for the joint numbers of a vertex.
            if (skin.joints.size() > ModelSkin::kMaxJoints)
                return Fail(what + " has " + std::to_string(skin.joints.size()) +
                            " joints; at most " + std::to_string(ModelSkin::kMaxJoints) +
                            " are supported");
            for (int joint : skin.joints) {
                if (!InRange(joint, model.nodes))
                    return Fail(what + ": joint node " + std::to_string(joint) + " does not exist");
                out.joints.push_back(joint);
            }
            // Without matrices in the file each joint keeps the identity. Either way there is one
            // matrix per joint.
            out.inverseBindMatrices.assign(out.joints.size(), Mat4(1.0f));
            if (skin.inverseBindMatrices >= 0) {
                AccessorView a;
                if (!View(skin.inverseBindMatrices, what + " inverse bind matrices", kMatrices, a))
                    return false;
                // Surplus matrices are accepted and not read; too few would leave joints without
                // one.
                if (a.count < out.joints.size())
                    return Fail(what + ": " + std::to_string(a.count) +
                                " inverse bind matrices for " + std::to_string(out.joints.size()) +
                                " joints");
                for (std::size_t j = 0; j < out.joints.size(); ++j) {
                    Mat4 m;
                    for (int i = 0; i < 16; ++i)
                        m[i / 4][i % 4] = a.Float(j, i);
                    // Converted like the vertices and the nodes, since the three are used together
                    // to place a skinned vertex.
                    out.inverseBindMatrices[j] = right_handed::ToEngine(m);
                }
            }
            model.skins.push_back(std::move(out));
        }
        // Waits until all skins are built, because only a node says which mesh goes with which
        // skin. A mesh that names joint 5 needs a skin of at least six joints.
        for (const ModelNode& node : model.nodes) {
            if (node.skin < 0)
                continue;
            const ModelSkin& skin = model.skins[static_cast<std::size_t>(node.skin)];
            for (const ModelPrimitive& part :
                 model.meshes[static_cast<std::size_t>(node.mesh)].primitives)
                if (part.highestJoint() >= static_cast<int>(skin.joints.size()))
                    return Fail("mesh '" + model.meshes[static_cast<std::size_t>(node.mesh)].name +
                                "' names joint " + std::to_string(part.highestJoint()) + " but " +
                                "skin '" + skin.name + "' has " +
                                std::to_string(skin.joints.size()));
        }
        return true;
    }

    bool Sampler(const tinygltf::AnimationSampler& sampler, bool rotation, const std::string& what,
                 Keys& keys) {
        AccessorView times, values;
        if (!View(sampler.input, what + " key times", kTimes, times) ||
            !View(sampler.output, what + " key values", rotation ? kKeyRotations : kKeyVectors,
                  values))
            return false;
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        if (!cubic && sampler.interpolation != "LINEAR" && sampler.interpolation != "STEP")
            return Fail(what + ": unknown interpolation '" + sampler.interpolation + "'");
        // A cubic curve stores three values per key, so 4 keys need 12 values. Refusing an empty
        // list is what lets Clips take the last key time without asking.
        if (times.count == 0 || values.count != times.count * (cubic ? 3 : 1))
            return Fail(what + ": " + std::to_string(values.count) + " values for " +
                        std::to_string(times.count) + " key times");
        // For positions and scales w is set to 0, so the finite check below can treat both kinds
        // alike.
        const auto value = [&](std::size_t i) {
            Vec4 v(values.Float(i, 0), values.Float(i, 1), values.Float(i, 2),
                   rotation ? values.Float(i, 3) : 0.0f);
            return v;
        };
        std::vector<float> t(times.count);
        std::vector<Vec4> v(values.count);
        for (std::size_t i = 0; i < times.count; ++i) {
            t[i] = times.Float(i, 0);
            // Two keys at the same time are allowed; only a step backwards is refused.
            if (!std::isfinite(t[i]) || t[i] < 0 || (i > 0 && t[i] < t[i - 1]))
                return Fail(what + ": key times must be finite, not negative and in order");
        }
        for (std::size_t i = 0; i < values.count; ++i) {
            v[i] = value(i);
            if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y) || !std::isfinite(v[i].z) ||
                !std::isfinite(v[i].w))
                return Fail(what + ": key values must be finite numbers");
        }
        if (cubic) {
            // Each key holds in-tangent, value, out-tangent.
            for (std::size_t i = 0; i < times.count; ++i) {
                keys.times.push_back(t[i]);
                keys.values.push_back(v[3 * i + 1]);
                // The last key has no stretch after it, and the lookups below would run past the
                // end.
                if (i + 1 == times.count)
                    break;
                const float span = t[i + 1] - t[i];
                // A stretch of 0.25 s gives 7.5, rounded up to 8 pieces with 7 keys added between
                // its ends. At 64 pieces it stops, so stretches over about 2.1 s get coarser ones.
                // Two keys at the same time give one piece and nothing in between.
                const int pieces = static_cast<int>(
                    std::clamp(std::ceil(span * kSplineSamplesPerSecond), 1.0f, 64.0f));
                for (int s = 1; s < pieces; ++s) {
                    const float f = static_cast<float>(s) / static_cast<float>(pieces);
                    keys.times.push_back(t[i] + span * f);
                    // From key i come its value and out-tangent (3i + 1, 3i + 2), from the next
                    // key its value and in-tangent (3i + 4, 3i + 3). Rotations blended this way
                    // lose their unit length; Clips normalizes them.
                    keys.values.push_back(
                        Hermite(v[3 * i + 1], v[3 * i + 2], v[3 * i + 4], v[3 * i + 3], span, f));
                }
            }
        } else if (sampler.interpolation == "STEP") {
            // A key just before each one holds the value before it, so the clip's straight lines
            // keep each value until the next key's time, where the next value shows.
            for (std::size_t i = 0; i < times.count; ++i) {
                if (i > 0) {
                    // With keys at 0 and 1 s the added one lies at 0.9999 s. For keys closer than
                    // twice the hold, half the gap is used, so the added key never falls before
                    // the previous one.
                    keys.times.push_back(t[i] - std::min(kStepHold, (t[i] - t[i - 1]) / 2));
                    keys.values.push_back(v[i - 1]);
                }
                keys.times.push_back(t[i]);
                keys.values.push_back(v[i]);
            }
        } else {
            keys.times = std::move(t);
            keys.values = std::move(v);
        }
        return true;
    }

    bool Clips(Model& model) {
        // Marks the nodes reached from the roots. Nodes outside the chosen scene stay in the model
        // but get no curves. The walk ends because Hierarchy has ruled out cycles.
        std::vector<bool> shown(model.nodes.size(), false);
        std::vector<int> pending = model.roots;
        while (!pending.empty()) {
            const int n = pending.back();
            pending.pop_back();
            shown[static_cast<std::size_t>(n)] = true;
            const auto& children = model.nodes[static_cast<std::size_t>(n)].children;
            pending.insert(pending.end(), children.begin(), children.end());
        }
        std::set<std::string> names;
        for (std::size_t a = 0; a < gltf_.animations.size(); ++a) {
            const tinygltf::Animation& animation = gltf_.animations[a];
            const std::string name =
                animation.name.empty() ? "animation" + std::to_string(a) : animation.name;
            // Names made up for unnamed animations count too, so one really called "animation1"
            // can displace a later unnamed one.
            if (!names.insert(name).second) {
                Warn("a second animation named '" + name + "' is left out");
                continue;
            }
            // Collected first because the clip is created with its length, which is known only
            // after the last channel. The pointers lead into gltf_, whose animations do not change
            // meanwhile.
            std::vector<std::pair<const tinygltf::AnimationChannel*, Keys>> channels;
            float length = 0;
            for (std::size_t c = 0; c < animation.channels.size(); ++c) {
                const tinygltf::AnimationChannel& channel = animation.channels[c];
                const std::string what = "animation '" + name + "' channel " + std::to_string(c);
                if (channel.target_path == "weights")
                    continue;  // morph weights are not played
                if (channel.target_path != "translation" && channel.target_path != "rotation" &&
                    channel.target_path != "scale") {
                    Warn(what + ": the property '" + channel.target_path + "' is not played");
                    continue;
                }
                if (channel.target_node < 0)
                    continue;  // aimed at something an extension defines
                if (!InRange(channel.target_node, model.nodes))
                    return Fail(what + ": node " + std::to_string(channel.target_node) +
                                " does not exist");
                if (!InRange(channel.sampler, animation.samplers))
                    return Fail(what + ": sampler " + std::to_string(channel.sampler) +
                                " does not exist");
                Keys keys;
                if (!Sampler(animation.samplers[static_cast<std::size_t>(channel.sampler)],
                             channel.target_path == "rotation", what, keys))
                    return false;
                // Counts channels of nodes that are not shown as well, so leaving out their curves
                // does not shorten the clip.
                length = std::max(length, keys.times.back());
                if (shown[static_cast<std::size_t>(channel.target_node)])
                    channels.emplace_back(&channel, std::move(keys));
            }
            auto clip = std::make_shared<AnimationClip>(name, length, WrapMode::Once);
            for (const auto& [channel, keys] : channels) {
                const std::string path = model.NodePath(channel->target_node);
                for (std::size_t k = 0; k < keys.times.size(); ++k) {
                    const Vec4 v = keys.values[k];
                    if (channel->target_path == "translation") {
                        // Positions and rotations are converted exactly as in Nodes, and scales
                        // are taken as they are there too; a clip that differed would make the
                        // node jump when it starts.
                        clip->AddPositionKey(path, keys.times[k], right_handed::ToEngine(Vec3(v)));
                    } else if (channel->target_path == "scale") {
                        clip->AddScaleKey(path, keys.times[k], Vec3(v));
                    } else {
                        // The values are in x, y, z, w order, so w moves to the front. A rotation
                        // of length 0 becomes the identity, as it cannot be normalized.
                        const Quat q(v.w, v.x, v.y, v.z);
                        clip->AddRotationKey(path, keys.times[k],
                                             glm::length(q) > 0
                                                 ? right_handed::ToEngine(glm::normalize(q))
                                                 : Quat(1, 0, 0, 0));
                    }
                }
            }
            model.clips.push_back(std::move(clip));
        }
        return true;
    }

    // Borrowed like the label and the gate, so all three must outlive the converter. Pictures
    // moves the image bytes out, which is why a converter is good for one Convert.
    tinygltf::Model& gltf_;
    std::string_view label_;
    const FileGate& gate_;
    std::string error_;
};

// Makes one line of the parser's text: "a\nb\n" becomes "a;b".
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ';');
    return text;
}

Error Refuse(std::string_view label, const std::string& reason) {
    return Error{std::string(label) + ": " + reason};
}

}  // namespace

Result<Model> ReadGltf(std::string_view bytes, std::string_view label,
                       const ModelFileAccess& access) {
    // Comes first, so that data over the limit is not even scanned.
    if (bytes.size() > files::kReadLimit)
        return Refuse(label, "is larger than " + std::to_string(files::kReadLimit) + " bytes");
    const bool binary = HasGlbMagic(bytes);
    std::string_view json = bytes;
    // A file labelled .glb goes this way even without the magic, so the error says what is wrong
    // with its header instead of calling it bad JSON.
    if (binary || label.ends_with(".glb")) {
        GlbChunks chunks = SplitGlb(bytes);
        if (!chunks)
            return Refuse(label, chunks.error);
        // Still a view into `bytes`; for a binary file it serves only the depth check, as the
        // parser gets the whole file.
        json = chunks.json;
    } else if (json.find_first_not_of(" \t\r\n") == std::string_view::npos ||
               json[json.find_first_not_of(" \t\r\n")] != '{') {
        return Refuse(label, "is neither binary glTF nor glTF JSON");
    }
    // Has to run before the parser, whose recursion is what the limit guards.
    if (JsonTooDeep(json))
        return Refuse(label,
                      "nests its JSON deeper than " + std::to_string(kMaxJsonDepth) + " levels");

    // Left without a data folder, the gate refuses each outside file.
    FileGate gate;
    if (!access.dataFolder.empty()) {
        std::error_code ec;
        // Made absolute because Allows turns down relative addresses. Should that fail, the folder
        // comes back empty and the gate stays shut.
        gate.dataFolder = std::filesystem::absolute(access.dataFolder, ec);
        gate.modelFolder = std::filesystem::absolute(access.modelFolder, ec);
    }
    tinygltf::Model gltf;
    tinygltf::TinyGLTF parser;
    // The parser keeps plain pointers to the gate and, below, to the model, so both are declared
    // here and live through the parse.
    parser.SetFsCallbacks({&GateFileExists, &GateExpandPath, &GateReadFile, &GateWriteFile, &gate});
    parser.SetImageLoader(&DecodePicture, &gltf);
    std::string error, warning;
    const std::string baseDir = gate.modelFolder.string();
    const bool parsed =
        binary ? parser.LoadBinaryFromMemory(&gltf, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned int>(bytes.size()), baseDir)
               : parser.LoadASCIIFromString(&gltf, &error, &warning, json.data(),
                                            static_cast<unsigned int>(json.size()), baseDir);
    // A refused file is a clearer reason than the parser's own text, so it goes first, but only if
    // the parser failed or reported an error. Otherwise a refused picture matters only if a
    // material uses it, and TexturePicture reports that.
    if (!gate.refused.empty() && (!parsed || !error.empty()))
        return Refuse(label, "the file '" + gate.refused + "' lies outside the data folder");
    if (!parsed)
        return Refuse(label, Trimmed(error.empty() ? std::string("cannot be parsed") : error));
    if (!warning.empty())
        Log::Warning(std::string(label) + ": " + Trimmed(warning));

    // Works on the parsed model in place and takes its pictures, so `gltf` is of no further use
    // after Convert.
    Converter converter(gltf, label, gate);
    std::optional<Model> model = converter.Convert();
    if (!model)
        return Refuse(label, converter.error());
    // Moved out of the optional so that the meshes and other lists are not copied.
    return std::move(*model);
}

}  // namespace engine
