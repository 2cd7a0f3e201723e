#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/EngineService.h"
#include "platform/Math.h"
#include "platform/PointerClaims.h"
#include "platform/gui/ButtonPressTracker.h"
#include "platform/gui/GuiDrawList.h"
#include "platform/gui/GuiStyle.h"
#include "platform/gui/TextMeasurer.h"
#include "platform/image/Texture.h"

namespace engine {

// The immediate-mode GUI of an engine: components call it from OnGui to draw pictures, labels,
// boxes and buttons into screen rectangles. It installs itself as the engine's GUI pass, records
// one draw list per pass and keeps the last finished one for the renderer and for tests.
//
// Rectangles are given in GUI units and go through `matrix()` (identity: real GUI pixels, origin
// top left, y down). The colour, depth and matrix are state that callers set and put back; each
// pass starts with white, depth 0 and the identity. Drawing outside the pass is ignored.
class GuiSystem final : public EngineService, public GuiPass, public PointerClaimant {
  public:
    static constexpr int kDefaultFontSize = 16;

    explicit GuiSystem(Engine& engine);
    ~GuiSystem() override;
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    // The GUI of the current engine.
    static GuiSystem& Current();

    // Tint of everything drawn next; alpha is the opacity.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Drawing depth of what is drawn next: lower depths are drawn in front of higher ones.
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // From GUI units to real GUI pixels (the game's scaled units use a uniform scale).
    const Mat4& matrix() const { return matrix_; }
    void SetMatrix(const Mat4& matrix) { matrix_ = matrix; }

    // A picture stretched into the rectangle; nothing for a missing picture.
    void DrawTexture(const Rect& rect, const TexturePtr& texture);
    // The style's background, then the text (or picture) inside the padding, placed by the
    // style's alignment. A picture keeps its own size, shrunk to fit and keeping its shape.
    void Label(const Rect& rect, std::string_view text);
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    void Label(const Rect& rect, const TexturePtr& image, const GuiStyle& style);
    void Box(const Rect& rect, std::string_view text);
    void Box(const Rect& rect, std::string_view text, const GuiStyle& style);
    void Box(const Rect& rect, const TexturePtr& image, const GuiStyle& style);
    // Drawn like a box; true in the frame a press of the pointer ends on it: the pointer went
    // down inside this rectangle (the frontmost button there) and came up inside it.
    bool Button(const Rect& rect, std::string_view text);
    bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
    bool Button(const Rect& rect, const TexturePtr& image, const GuiStyle& style);

    // The last finished pass, back to front.
    const GuiDrawList& drawList() const { return *finished_; }
    std::shared_ptr<const GuiDrawList> sharedDrawList() const { return finished_; }

    // The styles of the calls given none.
    GuiSkin& skin() { return skin_; }

    // Font metrics; null puts back the approximate default.
    void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer);
    const TextMeasurer& textMeasurer() const { return *measurer_; }

    // Turns a style's authored background (a path below the data folder) into a picture; by
    // default the engine's TextureCache, null puts that back. Results, failures included, are
    // kept per path until the source changes, so a bad picture is reported once.
    using TextureSource = std::function<TexturePtr(std::string_view path)>;
    void SetTextureSource(TextureSource source);
    // The picture a style state draws as its background (its run-time picture, else the
    // authored one); null when it has none.
    TexturePtr BackgroundPicture(const GuiStyleState& state);

    // GuiPass.
    void BeginPass() override;
    void EndPass() override;

    // The pointer (finger 0) is the GUI's when it goes down on a button of the last pass.
    bool ClaimsPointer(int finger, Vec2 touchPosition) const override;

  private:
    void DrawStyled(GuiWidget widget, const Rect& rect, std::string_view text,
                    const TexturePtr& image, const GuiStyle& style);
    void AddPicture(GuiWidget widget, const Rect& rect, const TexturePtr& texture);
    void AddText(GuiWidget widget, const Rect& area, std::string_view text, const GuiStyle& style);
    bool Drawing();
    void ResetState();

    Engine& engine_;
    Color color_ = Color::White();
    int depth_ = 0;
    Mat4 matrix_{1.0f};
    GuiSkin skin_;
    std::unique_ptr<TextMeasurer> measurer_;
    TextureSource textureSource_;
    std::unordered_map<std::string, TexturePtr> backgrounds_;
    // Made on first use, which may be inside a pass; afterwards only between BeginPass and
    // EndPass.
    bool inPass_ = true;
    bool warnedOutsidePass_ = false;
    ButtonPressTracker presses_;
    GuiDrawList recording_;
    // Not const, so that its storage can go to the next pass once nobody else holds it.
    std::shared_ptr<GuiDrawList> finished_ = std::make_shared<GuiDrawList>();
    std::vector<Rect> recordingButtons_;  // real GUI pixels
    std::vector<Rect> finishedButtons_;
};

// Sets the GUI colour and puts the previous one back when it goes.
class ScopedGuiColor {
  public:
    ScopedGuiColor(GuiSystem& gui, Color color) : gui_(gui), previous_(gui.color()) {
        gui.SetColor(color);
    }
    ~ScopedGuiColor() { gui_.SetColor(previous_); }
    ScopedGuiColor(const ScopedGuiColor&) = delete;
    ScopedGuiColor& operator=(const ScopedGuiColor&) = delete;

  private:
    GuiSystem& gui_;
    Color previous_;
};

}  // namespace engine
