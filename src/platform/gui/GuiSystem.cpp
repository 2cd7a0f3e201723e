/*
 * Turns immediate-mode calls into a sorted list of drawing commands and tells buttons when they
 * were pressed. Between BeginPass and EndPass, each call passes through the current colour, depth
 * and matrix into `recording_`, while button rectangles go to the press tracker and to
 * `recordingButtons_`. EndPass sorts the recording and publishes both as the finished state, which
 * drawList and ClaimsPointer read until the next pass ends. Styled calls share DrawStyled, which
 * splits a widget into a background picture and its content.
 */
#include "platform/gui/GuiSystem.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/gui/GuiTransform.h"
#include "platform/gui/TextLayout.h"
#include "platform/image/TextureCache.h"

namespace engine {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A picture at its own size, shrunk (keeping its shape) to fit the area, placed by the anchor.
Rect FitPicture(const Texture& picture, const Rect& area, TextAnchor anchor) {
    float w = static_cast<float>(picture.width());
    float h = static_cast<float>(picture.height());
    // Guards the divisions below; a picture without size gets an empty rectangle at the area's
    // corner.
    if (w <= 0 || h <= 0)
        return {area.x, area.y, 0, 0};
    // The 1.0 keeps small pictures from growing. A 200x100 picture in a 100x100 area gets 0.5 and
    // becomes 100x50.
    const float shrink = std::min({1.0f, area.width / w, area.height / h});
    if (shrink < 1.0f) {
        // Padding larger than the rectangle makes the area negative; the clamp then gives size
        // zero instead of a mirrored picture.
        w *= std::max(shrink, 0.0f);
        h *= std::max(shrink, 0.0f);
    }
    // Relies on the anchors being numbered row by row, three to a row. Value 4 gives column 1 and
    // row 1, so half of the spare space goes before the picture on both axes.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {area.x + (area.width - w) * 0.5f * static_cast<float>(column),
            area.y + (area.height - h) * 0.5f * static_cast<float>(row), w, h};
}

}  // namespace

GuiSystem::GuiSystem(Engine& engine)
    : engine_(engine), measurer_(std::make_unique<ApproximateTextMeasurer>()) {
    engine_.SetGuiPass(this);
    engine_.pointerClaims().AddClaimant(*this);
}

// The engine refers to this object by address from both registrations, so both are undone before
// it goes.
GuiSystem::~GuiSystem() {
    engine_.pointerClaims().RemoveClaimant(*this);
    engine_.SetGuiPass(nullptr);
}

bool GuiSystem::ClaimsPointer(int finger, Vec2 touchPosition) const {
    if (finger != 0)
        return false;
    const Vec2 window = engine_.input().TouchToWindow(touchPosition);
    // Uses the finished pass because the current list is still incomplete while a pass is being
    // drawn.
    return std::any_of(finishedButtons_.begin(), finishedButtons_.end(),
                       [&](const Rect& r) { return r.Contains(window); });
}

GuiSystem& GuiSystem::Current() {
    return Engine::Current().Service<GuiSystem>();
}

void GuiSystem::SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    // Keeps `measurer_` non-null, as AddText and textMeasurer dereference it unchecked.
    measurer_ = measurer ? std::move(measurer) : std::make_unique<ApproximateTextMeasurer>();
}

void GuiSystem::SetTextureSource(TextureSource source) {
    textureSource_ = std::move(source);
    // Stored pictures came from the previous source, so they must be looked up again.
    backgrounds_.clear();
}

void GuiSystem::ResetState() {
    color_ = Color::White();
    depth_ = 0;
    matrix_ = Mat4{1.0f};
}

void GuiSystem::BeginPass() {
    inPass_ = true;
    ResetState();
    recording_.Clear();
    recordingButtons_.clear();
    // The tracker needs this frame's pointer before the first Button call asks it about a press.
    presses_.BeginFrame(GuiPointer::FromInput(engine_.input()));
}

void GuiSystem::EndPass() {
    presses_.EndFrame();
    recording_.SortBackToFront();
    // Held locally so that the old list survives the assignment below and its storage can be
    // reused.
    std::shared_ptr<GuiDrawList> previous = std::move(finished_);
    finished_ = std::make_shared<GuiDrawList>(std::move(recording_));
    recording_ = GuiDrawList();
    // The pass before lends its list's storage to the next one, emptied at once: its commands
    // hold pictures that a removed element must not keep alive.
    if (previous && previous.use_count() == 1) {
        // A count of one means only this local holds the list; if someone kept a sharedDrawList,
        // theirs stays untouched and the recording starts with fresh storage.
        recording_ = std::move(*previous);
        recording_.Clear();
    }
    // Swapping keeps both vectors' storage; the older rectangles now in `recordingButtons_` are
    // cleared by the next BeginPass.
    std::swap(finishedButtons_, recordingButtons_);
    ResetState();
    inPass_ = false;
}

// Warns once in the lifetime of this object, not once per pass, so that a misplaced call cannot
// flood the log.
bool GuiSystem::Drawing() {
    if (!inPass_ && !warnedOutsidePass_) {
        warnedOutsidePass_ = true;
        Log::Warning("GUI drawing outside the GUI pass is ignored (draw from OnGui)");
    }
    return inPass_;
}

void GuiSystem::DrawTexture(const Rect& rect, const TexturePtr& texture) {
    if (!Drawing())
        return;
    AddPicture(GuiWidget::Texture, rect, texture);
}

void GuiSystem::Label(const Rect& rect, std::string_view text) {
    Label(rect, text, skin_.label);
}
void GuiSystem::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    DrawStyled(GuiWidget::Label, rect, text, nullptr, style);
}
void GuiSystem::Label(const Rect& rect, const TexturePtr& image, const GuiStyle& style) {
    DrawStyled(GuiWidget::Label, rect, {}, image, style);
}

void GuiSystem::Box(const Rect& rect, std::string_view text) {
    Box(rect, text, skin_.box);
}
void GuiSystem::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    DrawStyled(GuiWidget::Box, rect, text, nullptr, style);
}
void GuiSystem::Box(const Rect& rect, const TexturePtr& image, const GuiStyle& style) {
    DrawStyled(GuiWidget::Box, rect, {}, image, style);
}

bool GuiSystem::Button(const Rect& rect, std::string_view text) {
    return Button(rect, text, skin_.button);
}
bool GuiSystem::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    // DrawStyled checks this as well, but without the check here a call outside the pass would
    // still record its rectangle and reach the tracker.
    if (!Drawing())
        return false;
    DrawStyled(GuiWidget::Button, rect, text, nullptr, style);
    // Stored after the matrix, since the pointer is in real GUI pixels too.
    recordingButtons_.push_back(TransformRect(matrix_, rect));
    return presses_.Track(recordingButtons_.back(), depth_);
}
bool GuiSystem::Button(const Rect& rect, const TexturePtr& image, const GuiStyle& style) {
    if (!Drawing())
        return false;
    DrawStyled(GuiWidget::Button, rect, {}, image, style);
    recordingButtons_.push_back(TransformRect(matrix_, rect));
    return presses_.Track(recordingButtons_.back(), depth_);
}

void GuiSystem::DrawStyled(GuiWidget widget, const Rect& rect, std::string_view text,
                           const TexturePtr& image, const GuiStyle& style) {
    if (!Drawing())
        return;
    // The background goes first: both commands have the same depth, so call order alone puts the
    // content on top of it.
    AddPicture(widget, rect, BackgroundPicture(style.normal));
    const Rect content = style.padding.Inset(rect);
    // An image takes precedence over text; with neither, only the background is drawn.
    if (image)
        AddPicture(widget, FitPicture(*image, content, style.alignment), image);
    else if (!text.empty())
        AddText(widget, content, text, style);
}

void GuiSystem::AddPicture(GuiWidget widget, const Rect& rect, const TexturePtr& texture) {
    // This is the normal path for a style without a background, not an error.
    if (!texture)
        return;
    GuiDrawCommand c;
    c.kind = GuiCommandKind::Picture;
    c.widget = widget;
    c.rect = TransformRect(matrix_, rect);
    c.color = color_;
    c.depth = depth_;
    c.texture = texture;
    recording_.Add(std::move(c));
}

void GuiSystem::AddText(GuiWidget widget, const Rect& area, std::string_view text,
                        const GuiStyle& style) {
    GuiDrawCommand c;
    c.kind = GuiCommandKind::Text;
    c.widget = widget;
    c.rect = TransformRect(matrix_, area);
    // Channels multiply, so a GUI alpha of 0.5 on a text alpha of 0.5 draws at 0.25.
    c.color = Multiply(color_, style.normal.textColor);
    c.depth = depth_;
    c.text = text;
    c.font = style.font;
    c.fontSize = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    // A style size of 0 becomes 16 above; a matrix that doubles heights then gives 32 here, while
    // the layout below still uses 16.
    c.pixelSize = static_cast<float>(c.fontSize) * VerticalScale(matrix_);
    c.alignment = style.alignment;
    c.wordWrap = style.wordWrap;
    // Laid out in GUI units, so that wrapping and alignment do not depend on the matrix.
    c.lines = LayoutText({text, area, style.alignment, style.wordWrap, style.font, c.fontSize},
                         *measurer_);
    // The lines come back in GUI units and must go through the same matrix as the command's own
    // rectangle.
    for (GuiTextLine& line : c.lines)
        line.rect = TransformRect(matrix_, line.rect);
    recording_.Add(std::move(c));
}

TexturePtr GuiSystem::BackgroundPicture(const GuiStyleState& state) {
    // Run-time pictures bypass the cache, so they may change from call to call.
    if (state.backgroundTexture)
        return state.backgroundTexture;
    if (state.background.empty())
        return nullptr;
    auto it = backgrounds_.find(state.background.path);
    // A hit can hold null from an earlier failure, which returns without another load or warning.
    if (it != backgrounds_.end())
        return it->second;
    TexturePtr picture = textureSource_
                             ? textureSource_(state.background.path)
                             : engine_.Service<TextureCache>().Load(state.background.path);
    if (!picture)
        Log::Warning("GUI style picture '" + state.background.path +
                     "' could not be loaded; drawn without it");
    backgrounds_.emplace(state.background.path, picture);
    return picture;
}

}  // namespace engine
