/*
 * Opens an SDL window with an OpenGL context, draws frames into it and turns SDL's events into the
 * engine's input events. Open sets up SDL, context, GL functions and renderer in that order,
 * because each step needs the one before. After that, Poll gathers input and keeps the drawable
 * size current, and RenderFrame draws at that size, writes queued screenshots, swaps and paces.
 * Poll also maintains the table of open gamepads, which Feedback uses for rumble. Teardown runs
 * the other way round, with the renderer released before the context.
 */
#include "platform/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/Log.h"
#include "platform/backends/sdl/GlFunctions.h"
#include "platform/backends/sdl/GlRenderer.h"
#include "platform/image/TextureIo.h"

namespace engine {

// Owns the SDL objects. It is created once video and events are initialised, and its destructor
// copes with a window, context or pads that were not opened.
struct SdlWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Performance counter value at the last TakeFrameTime call, or at the end of Open before the
    // first one.
    Uint64 lastCounter = 0;
    // Open game controllers by slot; the slot is the engine's pad index.
    SDL_GameController* pads[Input::kMaxGamepads] = {};
    // Instance ids as SDL's later pad events carry them. An entry means something only while the
    // same slot in `pads` is set; removal leaves the old id in place.
    SDL_JoystickID padIds[Input::kMaxGamepads] = {};
    ~Handles() {
        // Pads are closed before their subsystem shuts down, and the context goes before the
        // window it was created for. Video is released last because both depend on it.
        for (SDL_GameController* pad : pads)
            if (pad)
                SDL_GameControllerClose(pad);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

namespace {

// Maps by key symbol, so letters follow the user's keyboard layout and not the physical position.
// Keys without a counterpart give Key::None, which Poll drops.
Key KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Key::Menu;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_F11:
            return Key::F11;
        default:
            break;
    }
    // SDL's codes for digits are consecutive, and the engine's keys must be too: SDLK_3 becomes
    // Digit0 + 3.
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    // The same holds for A to Z. SDL names letter keys by their lower-case character, with or
    // without shift, so SDLK_c becomes A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    return Key::None;
}

// Gives the function loader a plain function pointer. A context must be current when it is called.
void* GetProc(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

}  // namespace

// An unset variable and an empty one count the same. With neither display named, the answer is
// false before SDL is touched.
bool DisplayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // SDL counts subsystem users, so this undoes just the initialisation above and leaves a video
    // subsystem already in use running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

namespace {

// Whether the current context draws on the processor (Mesa's llvmpipe, softpipe and the like).
bool SoftwareRasterizer() {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up directly, because Open first asks this before the GL function table is loaded.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER) : nullptr;
    // Without a name the renderer is taken for hardware, and Open goes on to try multisampling.
    if (!name)
        return false;
    const std::string renderer(reinterpret_cast<const char*>(name));
    // Part of the name is enough, since drivers add details: "llvmpipe (LLVM ...)" matches the
    // first entry.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(software) != std::string::npos)
            return true;
    return false;
}

}  // namespace

// Returns null with `error` set when a required step fails; the partly built window then cleans up
// what it holds. Missing gamepads or vertical sync do not stop it.
std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowConfig& config, std::string& error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display found (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Created only after SDL has started, because the destructor of Handles shuts those subsystems
    // down again.
    w->sdl_ = std::make_unique<Handles>();
    // 4x multisampling where the display has it; without it when it does not, and on a software
    // rasterizer, where four samples a pixel cost about twice the frame time and 45 MiB. The
    // window is first opened hidden without them to learn which renderer draws it: a
    // multisampled context on a software rasterizer would take memory (its share of the
    // renderer's code) that it keeps after it is gone.
    auto open = [&](int samples, Uint32 flags) {
        // SDL reads these attributes when it creates the window and the context, so they are set
        // again before each attempt.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        w->sdl_->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, config.width, config.height,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | flags);
        // SDL makes a newly created context current, which SoftwareRasterizer and the function
        // loader rely on.
        if (w->sdl_->window)
            w->sdl_->context = SDL_GL_CreateContext(w->sdl_->window);
        // Holds the count of the latest attempt, so after the loop below it matches the window
        // that was kept.
        w->multisamples_ = samples;
        return w->sdl_->context != nullptr;
    };
    auto discard = [&] {
        // The pointers are cleared after deletion, so that neither the next attempt nor the
        // destructor of Handles frees them twice.
        if (w->sdl_->context)
            SDL_GL_DeleteContext(w->sdl_->context);
        if (w->sdl_->window)
            SDL_DestroyWindow(w->sdl_->window);
        w->sdl_->context = nullptr;
        w->sdl_->window = nullptr;
    };
    // On a software rasterizer the hidden trial window becomes the real one. Otherwise it is
    // thrown away, even if it worked, because multisampling cannot be added to an existing window.
    if (open(0, SDL_WINDOW_HIDDEN) && SoftwareRasterizer()) {
        SDL_ShowWindow(w->sdl_->window);
    } else {
        discard();
        // A display that refuses 4 samples gets a second attempt with none. A failed attempt may
        // leave a window without a context, which has to go first.
        for (const int samples : {4, 0}) {
            if (open(samples, 0))
                break;
            discard();
        }
    }
    if (!w->sdl_->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!w->sdl_->context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    w->gl_ = std::make_unique<gl::Functions>();
    const char* missing = nullptr;
    // The addresses belong to the context that is current now, so loading waits until the final
    // window has been chosen.
    if (!w->gl_->Load(&GetProc, &missing)) {
        error = std::string("OpenGL function missing: ") + (missing ? missing : "?");
        return nullptr;
    }
    // SDL returns 0 when it accepts the swap interval. If the configuration turns sync off,
    // vsyncAvailable_ stays false too, and SetPaced later relies on the frame cap alone.
    w->vsync_ = config.vsync && SDL_GL_SetSwapInterval(1) == 0;
    w->vsyncAvailable_ = w->vsync_;
    // Set explicitly, since the driver's default interval may be 1.
    if (!config.vsync)
        SDL_GL_SetSwapInterval(0);
    w->framesPerSecond_ = config.framesPerSecond;
    if (w->multisamples_ > 0)
        w->gl_->Enable(GL_MULTISAMPLE);
    // The game can be played without gamepads, so a failure here is logged and the window still
    // opens.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Gamepads unavailable: ") + SDL_GetError());
    w->renderer_ = std::make_unique<GlRenderer>(*w->gl_);
    if (!w->renderer_->Init({w->multisamples_ > 0, SoftwareRasterizer()}, error))
        return nullptr;
    // The drawable can have more pixels than the window on a high-density display, so the
    // configured size is not used for drawing.
    SDL_GL_GetDrawableSize(w->sdl_->window, &w->width_, &w->height_);
    // Starts the clock here, so the first TakeFrameTime does not include the time spent opening
    // the window.
    w->sdl_->lastCounter = SDL_GetPerformanceCounter();
    Log::Info(std::string("Window open: ") + std::to_string(w->width_) + "x" +
              std::to_string(w->height_) + ", " +
              reinterpret_cast<const char*>(w->gl_->GetString(GL_RENDERER)) +
              (w->multisamples_ > 0 ? ", 4x multisampling" : ""));
    return w;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();  // GL objects go while the context still exists
    // The function table gl_ is still alive here, as members are destroyed after this body.
    sdl_.reset();
}

// Sleeps until the frame's due time and then moves that time one period on. RenderFrame calls it
// after the swap, so time spent waiting for sync counts towards the period.
void SdlWindow::PaceFrame() {
    if (framesPerSecond_ <= 0)
        return;
    // A display without a real vertical sync (a virtual one, say) returns from the swap at
    // once; the frame then waits out the rest of its share of a second. With a working sync
    // the swap has already waited and this does nothing.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // At 60 frames a second the period is about 16.7 ms.
    const double period = 1.0 / framesPerSecond_;
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    // Due at 10.000 s, a frame arriving at 10.030 is more than one period late, so the schedule
    // restarts and the next is due at about 10.047. A due time of 0 means no frame has been
    // scheduled yet.
    if (nextFrameDue_ == 0 || now > nextFrameDue_ + period) {
        nextFrameDue_ = now + period;  // first frame, or far behind: no burst to catch up
        return;
    }
    if (now < nextFrameDue_)
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameDue_ - now));
    // Counts from the due time and not from now, so small delays do not add up. A frame due at
    // 10.000 s that comes at 10.010 does not sleep, and the next is still due at about 10.017.
    nextFrameDue_ += period;
}

// Each call also starts the next interval, so a second caller would take time away from the frame
// loop.
double SdlWindow::TakeFrameTime() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - sdl_->lastCounter) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    sdl_->lastCounter = now;
    return seconds;
}

void SdlWindow::SetPaced(bool paced, int framesPerSecond) {
    // A cap of 0 makes PaceFrame return at once, so unpaced frames wait for neither the sleep nor
    // the sync.
    framesPerSecond_ = paced ? framesPerSecond : 0;
    const bool vsync = paced && vsyncAvailable_;
    // SDL is called only on a change, and vsync_ keeps its old value if the request is refused, so
    // vsyncActive reports the last accepted setting.
    if (vsync != vsync_ && SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0)
        vsync_ = vsync;
}

void SdlWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    // The desktop kind of fullscreen keeps the display's mode and resizes the window. The new size
    // reaches width_ and height_ through the size event in Poll.
    SDL_SetWindowFullscreen(sdl_->window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Empties SDL's queue and appends to `out` in the order of arrival, without clearing what is
// already there. The time and frame arguments are not used.
void SdlWindow::Poll(double, std::int64_t, std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back(AppEvent::Quit);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        out.push_back(AppEvent::FocusLost);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        out.push_back(AppEvent::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        out.push_back(AppEvent::Pause);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        out.push_back(AppEvent::Resume);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Asks for the drawable size because the event carries the window's size,
                        // which can differ on a high-density display. RenderFrame uses the stored
                        // values.
                        SDL_GL_GetDrawableSize(sdl_->window, &width_, &height_);
                        out.push_back(Resized{width_, height_});
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as a simulated mouse. Those are dropped here, as the
                // finger events below already deliver them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = true;
                out.push_back(PointerDown{
                    0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                // Sent whether or not the button is down, so the engine can follow a hovering
                // mouse.
                out.push_back(PointerMove{
                    0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not reported here is dropped, so finger 0 does not go
                // up without having gone down.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                    !mouseDown_)
                    break;
                mouseDown_ = false;
                out.push_back(
                    PointerUp{0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEWHEEL:
                out.push_back(
                    Scrolled{{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touch fingers come after the mouse's finger 0; positions are normalised.
                const int finger = 1 + static_cast<int>(e.tfinger.fingerId % 15);
                // SDL gives touch positions from 0 to 1. On a drawable 1280 wide, x = 0.25 becomes
                // 320.
                const Vec2 p{e.tfinger.x * static_cast<float>(width_),
                             e.tfinger.y * static_cast<float>(height_)};
                if (e.type == SDL_FINGERDOWN)
                    out.push_back(PointerDown{finger, p});
                else if (e.type == SDL_FINGERMOTION)
                    out.push_back(PointerMove{finger, p});
                else
                    out.push_back(PointerUp{finger, p});
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: {
                int slot = 0;
                // Takes the lowest free slot, so a pad plugged in after another was removed fills
                // the gap. With the table full, the new pad is ignored and not opened.
                while (slot < Input::kMaxGamepads && sdl_->pads[slot])
                    ++slot;
                if (slot == Input::kMaxGamepads)
                    break;
                // In this event `which` is a device index, good only for opening. The other pad
                // events carry the instance id, hence the lookup stored next.
                SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
                if (!pad)
                    break;
                sdl_->pads[slot] = pad;
                sdl_->padIds[slot] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                const char* name = SDL_GameControllerName(pad);
                out.push_back(GamepadConnected{slot, name ? name : "Gamepad"});
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED:
                // A pad that was not opened has no matching slot, so its removal produces no
                // event.
                for (int slot = 0; slot < Input::kMaxGamepads; ++slot)
                    if (sdl_->pads[slot] && sdl_->padIds[slot] == e.cdevice.which) {
                        SDL_GameControllerClose(sdl_->pads[slot]);
                        sdl_->pads[slot] = nullptr;
                        out.push_back(GamepadDisconnected{slot});
                    }
                break;
            case SDL_CONTROLLERAXISMOTION: {
                const int slot = PadSlot(e.caxis.which);
                // Sticks run from about -1 to 1 and triggers from 0 to 1. The lowest raw value,
                // -32768, comes out slightly below -1.
                const float v = static_cast<float>(e.caxis.value) / 32767.0f;
                int axis = -1;
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        axis = 0;
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        axis = 1;
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        axis = 3;
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        axis = 4;
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        axis = 8;
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        axis = 9;
                        break;
                    default:
                        break;
                }
                // Events from a pad without a slot, or from an axis not listed above, are dropped.
                if (slot >= 0 && axis >= 0)
                    out.push_back(GamepadAxis{slot, axis, v});
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                const int slot = PadSlot(e.cbutton.which);
                if (slot < 0)
                    break;
                const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
                // The d-pad is an axis pair in the pad layout.
                switch (e.cbutton.button) {
                    // Axis 5 is horizontal with right positive, and axis 6 is vertical with up
                    // positive. Releasing a direction sets its axis back to 0.
                    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                        out.push_back(GamepadAxis{slot, 5, down ? -1.0f : 0.0f});
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                        out.push_back(GamepadAxis{slot, 5, down ? 1.0f : 0.0f});
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_UP:
                        out.push_back(GamepadAxis{slot, 6, down ? 1.0f : 0.0f});
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                        out.push_back(GamepadAxis{slot, 6, down ? -1.0f : 0.0f});
                        break;
                    default: {
                        // Indexed by SDL's button number and holding the engine's: start is 6 in
                        // SDL and becomes 7, the left shoulder is 9 and becomes 4. The order must
                        // follow SDL's enumeration.
                        static constexpr int kButtons[] = {0 /*A*/,
                                                           1 /*B*/,
                                                           2 /*X*/,
                                                           3 /*Y*/,
                                                           6 /*back*/,
                                                           -1 /*guide*/,
                                                           7 /*start*/,
                                                           8 /*left stick*/,
                                                           9 /*right stick*/,
                                                           4 /*left shoulder*/,
                                                           5 /*right shoulder*/};
                        // SDL numbers further buttons beyond this table, such as paddles; the
                        // bounds check turns them into -1, which is ignored like the guide button.
                        const int b = e.cbutton.button < std::size(kButtons)
                                          ? kButtons[e.cbutton.button]
                                          : -1;
                        if (b >= 0)
                            out.push_back(GamepadButton{slot, b, down});
                    }
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key makes SDL repeat the press; the engine gets one KeyDown until the
                // release.
                if (e.key.repeat)
                    break;
                const Key k = KeyFor(e.key.keysym.sym);
                // Handled here and still passed on below, so the engine sees F11 as an ordinary
                // key as well.
                if (k == Key::F11 && e.type == SDL_KEYDOWN)
                    ToggleFullscreen();
                if (k == Key::None)
                    break;
                if (e.type == SDL_KEYDOWN)
                    out.push_back(KeyDown{k});
                else
                    out.push_back(KeyUp{k});
                break;
            }
            default:
                break;
        }
    }
}

namespace {
// Lets the engine render a camera into a texture through the window's own renderer, without a
// second context.
class GlOffscreen final : public OffscreenRenderer {
  public:
    explicit GlOffscreen(GlRenderer& renderer) : renderer_(renderer) {}
    void Render(const CameraView& view, Texture& target) override {
        renderer_.RenderToTexture(view, target);
    }

  private:
    // Not owned: this object must not be used after the window is gone.
    GlRenderer& renderer_;
};
}  // namespace

// Needs a window that Open has returned, since renderer_ is dereferenced here. Callers share that
// one renderer, whatever the number of adapters.
std::unique_ptr<OffscreenRenderer> SdlWindow::MakeOffscreenRenderer() {
    return std::make_unique<GlOffscreen>(*renderer_);
}

// Turns an instance id from an SDL event into the engine's pad index, or -1 if no open pad has it.
// The check of `pads` keeps the stale id of a removed pad from matching.
int SdlWindow::PadSlot(int instanceId) const {
    for (int slot = 0; slot < Input::kMaxGamepads; ++slot)
        if (sdl_->pads[slot] && sdl_->padIds[slot] == instanceId)
            return slot;
    return -1;
}

void SdlWindow::Feedback(const Input& input) {
    for (int slot = 0; slot < Input::kMaxGamepads; ++slot) {
        if (!sdl_->pads[slot])
            continue;
        // The two components drive the low and the high frequency motor, in that order, with 1 as
        // full strength: 0.5 becomes 32767. A zero vector stops a rumble still running.
        const Vec2 v = input.vibration(slot);
        // Short pulses, renewed every frame while the game asks for them.
        SDL_GameControllerRumble(sdl_->pads[slot], static_cast<Uint16>(v.x * 65535.0f),
                                 static_cast<Uint16>(v.y * 65535.0f), 100);
    }
}

void SdlWindow::RenderFrame(const FramePacket* frame) {
    // Stands in when there is no frame, so the renderer still runs at the window's size and the
    // swap and pacing below go on as usual.
    const FramePacket nothing{width_, height_, {}, nullptr, nullptr, nullptr};
    renderer_->Render(frame ? *frame : nothing, width_, height_);
    // Screenshots are read from the finished frame before it is shown.
    for (const auto& file : pendingShots_) {
        Texture shot("screenshot", 0, 0);
        // Reading has to come before the swap, after which the back buffer's content is undefined.
        // The pixels are read anew for each queued file.
        shot.Assign(width_, height_, renderer_->ReadPixels(width_, height_));
        if (WritePngFile(shot, file, PngChannels::Rgb))
            Log::Info("Screenshot written: " + file.string());
    }
    // Cleared whether or not the writes succeeded, so a failed screenshot is not tried again with
    // the next frame.
    pendingShots_.clear();
    SDL_GL_SwapWindow(sdl_->window);
    PaceFrame();
}

// Only queues the path; the file is written during the next RenderFrame. True therefore means
// accepted, not yet written.
bool SdlWindow::SaveScreenshot(const std::filesystem::path& file) {
    pendingShots_.push_back(file);
    return true;
}

}  // namespace engine
