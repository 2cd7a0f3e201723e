/*
 * Run carries one play session from parsed options to an exit status. It first checks the trace
 * file, the script, the data folder and the save folder, then builds the video, input and device
 * backends and moves them into the engine. After that it sets up the services, loads the first
 * scene and steps frames until something asks for the end. Refusals on the way go through Fail,
 * which logs the reason and hands back the code to return. The order of the local objects matters,
 * since they are destroyed in reverse.
 */
#include "app/App.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>

#include "app/PrintableText.h"
#include "app/ScriptLimits.h"
#include "base/Calendar.h"
#include "core/SavegameService.h"
#include "framework/FrameworkComponents.h"
#include "platform/DataAssets.h"
#include "platform/DisplaySettings.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MergedInput.h"
#include "platform/PlayerFiles.h"
#include "platform/Script.h"
#include "platform/Strings.h"
#include "platform/Trace.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/gui/FontTextMeasurer.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/FontLibrary.h"
#include "platform/image/TextureCache.h"
#include "platform/render/RenderService.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/web/CannedWebTransport.h"
#include "platform/web/WebClient.h"
#ifdef PUP_HAVE_SDL
#include "platform/backends/sdl/OpenAlOutput.h"
#include "platform/backends/sdl/SdlDevice.h"
#include "platform/backends/sdl/SdlWindow.h"
#endif

#ifndef PUP_DEFAULT_DATA_DIR
// Relative, so it is looked up from the working directory; a build can define another folder
// beforehand.
#define PUP_DEFAULT_DATA_DIR "assets"
#endif

namespace app {

namespace {

// sig_atomic_t is the type a signal handler may safely write, and volatile makes the frame loop
// read it afresh. The handler does nothing but set it; Run looks at it between two frames.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

// Ctrl+C and SIGTERM end the frame loop (and so save the game) from the first moment of a run;
// the default actions come back when the run ends.
struct StopSignals {
    // The flag is cleared before the handlers go in. The other way round, a signal arriving
    // between the two steps would be lost.
    StopSignals() {
        g_stop = 0;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
    // A copy's destructor would bring back the default actions while the run is still going.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

// The device language the game believes in, and a log line saying where it came from.
engine::SystemLanguage LanguageFrom(const Options& o) {
    // A code that is not known is still returned as Unknown after the warning; it is not turned
    // into English here.
    auto chosen = [](std::string_view code, const std::string& source) {
        const engine::SystemLanguage language = engine::SystemLanguageFromCode(code);
        if (language == engine::SystemLanguage::Unknown) {
            engine::Log::Warning("Language: '" + std::string(code) + "' from " + source +
                                 " is not a language this game knows; the texts are in the "
                                 "game's default language");
        } else {
            engine::Log::Info("Language: " + std::string(engine::SystemLanguageName(language)) +
                              " (from " + source + ")");
        }
        return language;
    };
    // The option wins over the environment even when its code is unknown: there is no second try
    // with LANG.
    if (!o.language.empty())
        return chosen(o.language, "--language " + o.language);
    // The C and POSIX locales ("C", "C.UTF-8", "POSIX") name no language.
    const auto namesALanguage = [](std::string_view v) {
        // "C.UTF-8" is cut to "C" and refused, while "de_DE.UTF-8" is cut to "de_DE" and accepted.
        // Without a dot, find gives npos and the whole value is compared.
        const std::string_view name = v.substr(0, v.find('.'));
        return !name.empty() && name != "C" && name != "POSIX";
    };
    // The first variable that names a language decides. With LC_ALL=C and LANG=de_DE.UTF-8 the
    // loop passes over LC_ALL and takes LANG, handing on the full value with its suffix.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && namesALanguage(v))
            return chosen(v, std::string(var) + "=" + v);
    engine::Log::Info("Language: English (no language in the environment)");
    return engine::SystemLanguage::English;
}

// Messages can carry command line text and paths, so they are made printable before they reach the
// log. Returning the code lets callers log and leave in one statement.
int Fail(int code, const std::string& message) {
    engine::Log::Error(PrintableText(message));
    return code;
}

// After the final save: 0 when the player's progress and preferences are on disk.
int FinalSaveStatus(engine::Engine& eng) {
    std::string unsaved;
    // The service may be absent, for instance when nothing created it; the preferences alone then
    // decide. Their error is asked for only when the savegame reports none, so one reason is shown
    // at most.
    if (const auto* savegame = eng.FindService<game::SavegameService>())
        unsaved = savegame->unsavedReason();
    if (unsaved.empty())
        unsaved = eng.preferences().saveError();
    if (unsaved.empty())
        return kExitOk;
    return Fail(kExitNotSaved, "The game could not be saved at the end: " + unsaved +
                                   "; the file keeps what it held before");
}

std::string SceneNames(const engine::SceneManager& scenes) {
    std::string names;
    for (int i = 0; i < scenes.sceneCount(); ++i)
        names += (i ? ", " : "") + std::string(scenes.SceneName(i));
    return names;
}

}  // namespace

int Run(const Options& options) {
    // Declared first and so destroyed last: the handlers stay in place while the engine and
    // everything else below is taken down.
    const StopSignals stopSignals;
    // Registered ahead of the first check, so that the messages from Fail have a place to go.
    engine::StderrSink stderrSink(engine::LogLevel::Warning);
    engine::ScopedLogSink stderrRegistration(stderrSink);

    // The file is declared before its registration, so the registration is removed first and the
    // log is not left holding a destroyed sink.
    std::unique_ptr<engine::TraceFile> trace;
    std::unique_ptr<engine::ScopedLogSink> traceRegistration;
    if (!options.trace.empty()) {
        trace = std::make_unique<engine::TraceFile>(options.trace);
        if (!trace->ok())
            return Fail(kExitBadArguments,
                        "option --trace: cannot write '" + options.trace.string() + "'");
        traceRegistration = std::make_unique<engine::ScopedLogSink>(*trace);
        engine::Trace::SetSink(trace.get());
    }
    // Clears the trace sink on every return from here on. Being declared after the file, it runs
    // before the file is destroyed.
    struct TraceReset {
        ~TraceReset() { engine::Trace::SetSink(nullptr); }
    } traceReset;

    // The script is checked whole before anything runs.
    std::vector<engine::ScriptAction> actions;
    if (!options.script.empty()) {
        engine::ReadResult text = engine::files::ReadAll(options.script);
        if (!text)
            return Fail(kExitBadArguments, "option --script: " + text.error);
        engine::ScriptParseResult parsed = engine::ParseScript(text.data);
        // Limits are checked only for a script that parsed. Their message goes into the same error
        // field, so the test below handles both kinds of refusal.
        if (parsed.ok())
            parsed.error = CheckScriptLimits(parsed.actions);
        if (!parsed.ok())
            return Fail(kExitBadArguments,
                        "script " + options.script.string() + ": " + parsed.error);
        actions = std::move(parsed.actions);
    }
    // Worked out now because the actions are moved into the ScriptInput further down and cannot be
    // read here afterwards.
    const bool takesScreenshots =
        std::any_of(actions.begin(), actions.end(), [](const engine::ScriptAction& a) {
            return a.kind == engine::ScriptAction::Kind::Screenshot;
        });
    if (takesScreenshots && options.screenshotDir.empty())
        engine::Log::Warning("The script's screenshot lines write nothing: no --screenshot-dir");

    const std::filesystem::path dataDir =
        options.dataDir.empty() ? std::filesystem::path(PUP_DEFAULT_DATA_DIR) : options.dataDir;
    // This one file stands for the whole folder; whether its content is usable shows later, when
    // the scene list is loaded.
    if (!engine::files::Exists(dataDir / "scenes" / "build.json"))
        return Fail(kExitMissingData, "No game data in '" + dataDir.string() +
                                          "' (scenes/build.json is missing); use --data-dir");
    const std::filesystem::path saveDir =
        options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
    // Comes after the data check, so a run with a wrong data folder does not create a save folder.
    if (!engine::files::CreateFolders(saveDir))
        return Fail(kExitBadArguments,
                    "option --save-dir: cannot create '" + saveDir.string() + "'");
    // Done before the engine exists, so no save of this run can have a temporary file open yet.
    if (const int removed = engine::player_files::RemoveStaleTemporaries(saveDir); removed > 0)
        engine::Log::Info("Removed " + std::to_string(removed) +
                          " temporary files that an interrupted save left in '" + saveDir.string() +
                          "'");

    std::unique_ptr<engine::VideoBackend> video;
    engine::InputSource* windowInput = nullptr;
#ifdef PUP_HAVE_SDL
    // Does not own the window. Null means a headless run, and the window-only steps below test for
    // that.
    engine::SdlWindow* window = nullptr;
#endif
    if (options.headless) {
        video = std::make_unique<engine::HeadlessVideo>(options.width, options.height);
    } else {
#ifdef PUP_HAVE_SDL
        std::string error;
        // Without a display Open is not tried and error stays empty, so the message below leaves
        // out the part in brackets.
        auto opened =
            engine::DisplayAvailable()
                ? engine::SdlWindow::Open(
                      {options.width, options.height, "Pupteria", true, options.fps}, error)
                : nullptr;
        if (!opened)
            return Fail(kExitBadArguments,
                        "No display found" + (error.empty() ? std::string() : " (" + error + ")") +
                            "; run with --headless to play without a window");
        // One object serves as window, input source and video backend. The plain pointers are
        // taken before ownership moves to video.
        window = opened.get();
        windowInput = opened.get();
        video = std::move(opened);
#else
        return Fail(kExitBadArguments,
                    "No display found (this build has no window backend); run with --headless");
#endif
    }
    // Taken before video is moved into the backends; the screenshot handler needs it afterwards.
    engine::VideoBackend* videoPtr = video.get();

    auto input = std::make_unique<engine::MergedInput>();
    // Added by reference, because the video backend owns the window; the script input below is
    // handed over whole.
    if (windowInput)
        input->Add(*windowInput, false);
    engine::ScriptInput* script = nullptr;
    // Tests the option and not the actions, so a script without any actions still gets an input
    // whose end can stop the run.
    if (!options.script.empty()) {
        auto s = std::make_unique<engine::ScriptInput>(std::move(actions));
        script = s.get();
        input->Add(std::move(s), true);
    }

    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.saveDir = saveDir;
    config.width = options.width;
    config.height = options.height;
    config.date = options.date;
    config.seed = options.seed;
    config.language = LanguageFrom(options);
    engine::EngineBackends backends;
    backends.video = std::move(video);
    backends.input = std::move(input);
    if (options.headless) {
        backends.device = std::make_unique<engine::HeadlessDevice>();
    } else {
#ifdef PUP_HAVE_SDL
        backends.device = std::make_unique<engine::SdlDevice>();
#endif
    }
    // Built after the trace and the log sinks, so it is destroyed before them and they are still
    // there during its teardown.
    engine::Engine eng(config, std::move(backends));
    // Must happen before the first scene loads: Calendar::Configure looks at the overrides only at
    // the moment it is called.
    if (options.season || options.seasonYear)
        eng.Service<game::Calendar>().OverrideEdition(options.season, options.seasonYear);

    if (script && !options.screenshotDir.empty()) {
        engine::files::CreateFolders(options.screenshotDir);
        // The handler refers to locals of Run, so it must not be called after Run returns. A name
        // such as "menu" becomes menu.png in the screenshot folder.
        script->SetScreenshotHandler([&](const std::string& name) {
            videoPtr->SaveScreenshot(options.screenshotDir / (name + ".png"));
        });
    }

    // Headless runs (tests, CI, tours) never reach out to the network.
    if (options.headless) {
        eng.Service<engine::WebClient>().SetNetworkReachable(false);
        eng.Service<engine::WebClient>().SetTransport(
            std::make_unique<engine::CannedWebTransport>());
    }
    // Sound: through the sound card in a window; headless, the starts are recorded and traced.
    eng.Service<engine::AudioSystem>();
#ifdef PUP_HAVE_SDL
    if (window) {
        std::string soundError;
        // A missing sound output is no reason to stop: the game goes on after a warning.
        if (auto output = engine::OpenAlOutput::Open(soundError))
            eng.Service<engine::AudioSystem>().SetOutput(std::move(output));
        else
            engine::Log::Warning("No sound: " + soundError);
    }
#endif
    // Pictures named by the canvas UI come from the data folder.
    eng.Service<engine::CanvasSystem>().SetTextureLoader(
        [&eng](std::string_view path) { return eng.Service<engine::TextureCache>().Load(path); });
    // The GUI pass exists from the first frame so that presses in it are seen.
    eng.Service<engine::GuiSystem>();
#ifdef PUP_HAVE_SDL
    if (window) {
        eng.Service<engine::RenderService>().SetOffscreenRenderer(window->MakeOffscreenRenderer());
        eng.Service<engine::GuiSystem>().SetTextMeasurer(
            std::make_unique<engine::FontTextMeasurer>(eng.Service<engine::FontLibrary>()));
    }
#endif
    // Components and framework assets are registered before any scene is loaded, since scene data
    // may name them.
    RegisterComponents(eng.components());
    framework::RegisterFrameworkAssets(eng.Service<engine::DataAssets>());
    // An empty list is refused too, because index 0 below would then point at no scene.
    if (!eng.scenes().LoadBuildList() || eng.scenes().sceneCount() == 0)
        return Fail(kExitMissingData, "The scene list is missing or empty");
    int firstScene = 0;
    if (!options.scene.empty()) {
        firstScene = eng.scenes().IndexOf(options.scene);
        if (firstScene < 0)
            return Fail(kExitBadArguments,
                        "option --scene: no scene '" + options.scene +
                            "' in the scene list; the scenes are: " + SceneNames(eng.scenes()));
    }
    {
        // The first scene makes the game logic, its templates and catalogues: a fault in any of
        // them ends the run before the game reads or writes the player's files.
        engine::ScopedLogCapture loading;
        const bool loaded = eng.scenes().LoadSceneNow(firstScene);
        // A load that fails without logging an error still counts as one fault. A load that
        // succeeds but logs three errors gives max(0, 3) = 3, and that also ends the run.
        const std::size_t faults =
            std::max<std::size_t>(loaded ? 0 : 1, loading.Count(engine::LogLevel::Error));
        if (faults > 0)
            return Fail(kExitMissingData,
                        engine::Concat({"The game data has ", std::to_string(faults),
                                        " faults (the first is above); the game does not start, "
                                        "and the player's files stay as they are"}));
    }

    // ParseOptions keeps fps between 1 and 1000, so this cannot divide by zero; 60 gives a step of
    // about 0.0167 seconds.
    const float step = 1.0f / static_cast<float>(options.fps);
    // Headless without a frame count: a script runs to its end, otherwise ten seconds of play.
    // A window plays until it is closed (or the frame count or the script ends).
    long long limit = -1;
    // A negative limit means no limit. With --frames 0 the loop steps no frame at all, and a
    // headless run without a script at 60 fps gets 10 * 60 = 600 frames.
    if (options.frames)
        limit = *options.frames;
    else if (options.headless && !script)
        limit = 10LL * options.fps;
    bool wasPaused = false;
    for (long long frame = 0; limit < 0 || frame < limit; ++frame) {
        // Checked ahead of each step, so a stop asked for during a frame lets that frame finish.
        if (g_stop || eng.quitRequested())
            break;
        // The sound stops while the application is paused (minimised) and goes on after.
        if (eng.paused() != wasPaused) {
            // The audio system is told only when the state changes, not on each frame.
            wasPaused = eng.paused();
            eng.Service<engine::AudioSystem>().SetListenerPaused(wasPaused);
        }
        // With --frames given, the count decides and the end of the script does not stop the run.
        if (!options.frames && script && script->finished())
            break;
#ifdef PUP_HAVE_SDL
        if (window) {
            // Set again on each frame, so a change of the vertical sync setting during play takes
            // effect.
            window->SetPaced(eng.Service<engine::DisplaySettings>().vSyncCount > 0, options.fps);
            // A window steps by the time TakeFrameTime reports. The continue still counts the
            // frame, so the limit holds for windows as well.
            eng.Step(static_cast<float>(window->TakeFrameTime()));
            continue;
        }
#endif
        // Headless time moves by the fixed step, whatever the speed of the machine.
        eng.Step(step);
    }
    // Has to come before FinalSaveStatus, which reads how the last save went.
    eng.Quit();
    engine::Trace::Event("quit", {{"frames", static_cast<std::int64_t>(eng.frame())}});
    return FinalSaveStatus(eng);
}

}  // namespace app
