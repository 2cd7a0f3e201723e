"""Writes the framework demo: its scenes (frameworkdemo, demo_menu, loading, demo_game), the text
assets in English and German, the language configuration and the menu's sound configs.
Run from anywhere: /usr/bin/python3 assets/scenes/make_framework_demo.py"""
import json, os
A = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))

def rect(pos, size, amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}

def full():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))

def text(s, size=28, color=(0.97, 0.93, 0.82, 1), align="MiddleCenter"):
    return {"type": "Text", "text": s, "fontSize": size, "color": list(color), "alignment": align,
            "raycastTarget": False}

def obj(name, comps, children=None, active=True):
    o = {"name": name, "components": comps}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o

TEXTS = {
    "title": ("Framework demo", "Framework-Demo"),
    "play": ("Play", "Spielen"),
    "options": ("Options", "Optionen"),
    "back": ("Back", "Zurück"),
    "music": ("Music volume", "Musiklautstärke"),
    "sound": ("Sound volume", "Geräuschlautstärke"),
    "language": ("Language", "Sprache"),
    "loading": ("Loading ...", "Lädt ..."),
    "game_title": ("The demo scene: Back returns to the menu", "Die Demo-Szene: Zurück führt ins Menü"),
    "tip_play": ("Loads the demo scene through the loading screen", "Lädt die Demo-Szene über den Ladebildschirm"),
    "tip_options": ("Volumes and the language", "Lautstärken und Sprache"),
    "tip_back": ("Back to the menu", "Zurück zum Menü"),
    "tip_music": ("Left and right change the music volume", "Links und rechts ändern die Musiklautstärke"),
    "tip_sound": ("Left and right change the sound volume", "Links und rechts ändern die Geräuschlautstärke"),
    "tip_language": ("Left and right choose the language", "Links und rechts wählen die Sprache"),
    "key_move": ("Arrows: move", "Pfeile: bewegen"),
    "key_back": ("Esc: back", "Esc: zurück"),
    "key_ok": ("Return: OK", "Eingabe: OK"),
}
os.makedirs(f'{A}/data/text/demo', exist_ok=True)
for key, (en, de) in TEXTS.items():
    json.dump({"type": "LocaTextAsset", "m_ENUS": en, "m_DE": de},
              open(f'{A}/data/text/demo/{key}.json', 'w'), indent=2, ensure_ascii=False)
for key, name in (("lang_en", "English"), ("lang_de", "Deutsch")):
    json.dump({"type": "LocaTextAsset", "m_ENUS": name, "m_AllUseEnglish": True},
              open(f'{A}/data/text/demo/{key}.json', 'w'), indent=2, ensure_ascii=False)
json.dump({"type": "LanguageConfig", "m_Languages": [
    {"m_Comment": "English", "languageString": "data/text/demo/lang_en.json",
     "languages": ["ENUS", "None", "ENGB"]},
    {"m_Comment": "German", "languageString": "data/text/demo/lang_de.json", "languages": ["DE"]}]},
    open(f'{A}/data/text/demo/languages.json', 'w'), indent=2)

os.makedirs(f'{A}/data/sound/demo', exist_ok=True)
for key, clip in (("select", "audio/ui/tab.wav"), ("change", "audio/ui/toggle_on.wav"),
                  ("open", "audio/ui/whoosh.wav")):
    json.dump({"type": "SoundConfig", "m_Output": "UI", "m_InClip": clip, "m_SpatialBlend": 0},
              open(f'{A}/data/sound/demo/{key}.json', 'w'), indent=2)

T = lambda k: f"data/text/demo/{k}.json"
BG = [0.16, 0.2, 0.33, 1]
BUTTON = [0.43, 0.36, 0.62, 1]
PANEL = [0.1, 0.12, 0.2, 0.85]

def camera():
    return obj("Main Camera", [{"type": "Camera", "clearColor": BG}])

def label_of(path, key, size=30):
    # a label whose text is set from a text asset whenever its screen opens
    return obj("label", [full(), text("", size),
                         {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": path, "text": T(key)}]}])

def button(screen_path, name, y, key, tip, flow):
    path = f"{screen_path}/{name}"
    return obj(name, [rect((0, y), (420, 64)), {"type": "Image", "color": BUTTON},
                      {"type": "Button"}, {"type": "EventTrigger"},
                      {"type": "UIEventSetTooltip", "m_Trigger": path, "m_Text": T(tip)},
                      {"type": "UIEventPlaySequence", "m_Trigger": path,
                       "m_Tasks": [{"type": 128, "sequencer": f"{path}/flow"}]}],
               [label_of(f"{path}/label", key),
                obj("flow", [{"type": "Sequencer", "m_AutoUpdate": True}], [obj("step", [flow])])])

def option_row(screen_path, name, y, key, tip, binding, values):
    path = f"{screen_path}/{name}"
    return obj(name, [rect((0, y), (640, 64)), {"type": "Image", "color": PANEL},
                      {"type": "Button", "navigation": {"mode": "Vertical"}}, {"type": "EventTrigger"},
                      {"type": "UIEventSetTooltip", "m_Trigger": path, "m_Text": T(tip)},
                      {"type": "UIOptionControl", "m_Trigger": path, "m_ValueText": f"{path}/value",
                       "m_MinusButton": f"{path}/minus", "m_PlusButton": f"{path}/plus",
                       "stringValues": values}, binding],
               [obj("label", [rect((-170, 0), (280, 64)), text("", 26, align="MiddleLeft"),
                              {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{path}/label", "text": T(key)}]}]),
                obj("minus", [rect((60, 0), (52, 52)), {"type": "Image", "color": BUTTON},
                                {"type": "Button", "navigation": {"mode": "None"}}],
                    [obj("t", [full(), text("<", 30)])]),
                obj("value", [rect((170, 0), (150, 64)), text("", 28)]),
                obj("plus", [rect((280, 0), (52, 52)), {"type": "Image", "color": BUTTON},
                               {"type": "Button", "navigation": {"mode": "None"}}],
                    [obj("t", [full(), text(">", 30)])])])

VOLUMES = [f"{10 * i} %" for i in range(11)]

def tooltip_bar(menu):
    path = f"{menu}/tooltip"
    return obj("tooltip", [rect((0, 40), (0, 80), (0, 0), (1, 0), (0.5, 0.5)), {"type": "Image", "color": PANEL},
                           {"type": "UITooltipBar", "m_Text": f"{path}/text", "m_Keyhelp": f"{path}/keys",
                            "m_MoveText": T("key_move"), "m_BackText": T("key_back"), "m_OkText": T("key_ok")}],
               [obj("text", [rect((0, 14), (-40, 36), (0, 0.5), (1, 0.5)), text("", 24)]),
                obj("keys", [rect((0, -18), (-40, 30), (0, 0.5), (1, 0.5)), text("", 20, (0.75, 0.75, 0.85, 1))])])

def overlay(name, alpha_color=(0, 0, 0, 1)):
    return obj(name, [{"type": "Canvas", "sortingOrder": 100, "referenceResolution": [1024, 768]}, full(),
                      {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                      {"type": "Image", "color": list(alpha_color), "raycastTarget": False}])

def menu_cues():
    return {"m_SelectCue": "data/sound/demo/select.json", "m_ChangeCue": "data/sound/demo/change.json",
            "m_OpenScreenCue": "data/sound/demo/open.json"}

# --- demo_menu ---------------------------------------------------------------------------------
M = "menu"
main = f"{M}/main"
opts = f"{M}/options"
menu_scene = {"name": "demo_menu", "objects": [
    camera(),
    obj("services", [{"type": "GamePad"}, {"type": "UIInputModuleSetup"},
                     {"type": "SoundMixerSetup", "m_Mixer": "data/sound/main.mixer.json"},
                     {"type": "AudioListener"}]),
    obj("music", [{"type": "AudioSource", "outputAudioMixerGroup": "Music", "clip": "audio/music/title.ogg",
                   "loop": True, "playOnAwake": True, "volume": 0.6}]),
    obj("loader", [{"type": "Loading", "m_TransitionFromSplashscreen": "loader/splash", "m_Transition": "loader/fade"}],
        [overlay("splash"), overlay("fade")]),
    obj(M, [{"type": "Canvas", "referenceResolution": [1024, 768]}, full(),
            dict({"type": "UIScreenManager", "m_DefaultScreen": main, "m_Tooltip": f"{M}/tooltip"}, **menu_cues()),
            {"type": "Sequencer", "m_AutoUpdate": True, "m_PlayOnStart": True}],
        [obj("open", [{"type": "ShowUIScreenTask", "m_Screen": main, "m_ShowType": "Show"}]),
         obj("main", [full(), {"type": "CanvasGroup"},
                      {"type": "UIScreen", "m_FirstSelectedElement": f"{main}/play"}],
             [obj("title", [rect((0, 220), (900, 90)), text("", 54),
                            {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{main}/title", "text": T("title")}]}]),
              button(main, "play", 60, "play", "tip_play",
                     {"type": "LoadSceneTask", "m_Scene": {"m_SceneName": "demo_game"}}),
              button(main, "options", -30, "options", "tip_options",
                     {"type": "ShowUIScreenTask", "m_Screen": opts, "m_ShowType": "Push"})]),
         obj("options", [full(), {"type": "CanvasGroup"},
                         {"type": "UIScreen", "m_FirstSelectedElement": f"{opts}/music"}],
             [obj("title", [rect((0, 250), (900, 80)), text("", 46),
                            {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{opts}/title", "text": T("options")}]}]),
              option_row(opts, "music", 130, "music", "tip_music",
                         {"type": "SoundVolumeOption", "m_Parameter": "Music Volume"}, VOLUMES),
              option_row(opts, "sound", 50, "sound", "tip_sound",
                         {"type": "SoundVolumeOption", "m_Parameter": "Sound Volume"}, VOLUMES),
              option_row(opts, "language", -30, "language", "tip_language",
                         {"type": "GameLanguageOption", "m_Config": T("languages")}, []),
              button(opts, "back", -130, "back", "tip_back",
                     {"type": "PopUIScreenTask", "m_Screen": opts})]),
         tooltip_bar(M)]),
]}

# --- loading -----------------------------------------------------------------------------------
L = "loadingMenu"
wait = f"{L}/wait"
loading_scene = {"name": "loading", "objects": [
    camera(),
    obj(L, [{"type": "Canvas", "referenceResolution": [1024, 768], "sortingOrder": 50}, full(),
            {"type": "UIScreenManager", "m_DefaultScreen": wait}],
        [obj("wait", [full(), {"type": "CanvasGroup"}, {"type": "UIScreen", "m_KeyhelpMask": 0}],
             [obj("text", [rect((0, 60), (800, 80)), text("", 48),
                           {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{wait}/text", "text": T("loading")}]}]),
              obj("bar", [rect((0, -40), (620, 40)), {"type": "Image", "color": PANEL},
                          {"type": "LoadingProgressBar", "m_Fill": f"{wait}/bar/fill", "m_Width": 600}],
                  [obj("fill", [rect((10, 0), (0, 28), (0, 0.5), (0, 0.5), (0, 0.5)),
                                {"type": "Image", "color": [0.55, 0.82, 0.55, 1]}])])])]),
]}

# --- demo_game ---------------------------------------------------------------------------------
G = "game"
gscreen = f"{G}/hud"
game_scene = {"name": "demo_game", "objects": [
    obj("Main Camera", [{"type": "Camera", "clearColor": [0.25, 0.42, 0.3, 1]}]),
    obj("services", [{"type": "GamePad"}, {"type": "UIInputModuleSetup"}, {"type": "AudioListener"}]),
    obj(G, [{"type": "Canvas", "referenceResolution": [1024, 768]}, full(),
            dict({"type": "UIScreenManager", "m_DefaultScreen": gscreen}, **menu_cues()),
            {"type": "Sequencer", "m_AutoUpdate": True, "m_PlayOnStart": True}],
        [obj("open", [{"type": "ShowUIScreenTask", "m_Screen": gscreen, "m_ShowType": "Show"}]),
         obj("hud", [full(), {"type": "CanvasGroup"},
                     {"type": "UIScreen", "m_FirstSelectedElement": f"{gscreen}/back"}],
             [obj("title", [rect((0, 200), (900, 90)), text("", 40),
                            {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{gscreen}/title", "text": T("game_title")}]}]),
              button(gscreen, "back", -40, "back", "tip_back",
                     {"type": "LoadSceneTask", "m_Scene": {"m_SceneName": "demo_menu"}})])]),
]}

for name, scene in (("demo_menu", menu_scene), ("loading", loading_scene), ("demo_game", game_scene)):
    json.dump(scene, open(f'{A}/scenes/{name}.scene.json', 'w'), indent=1, ensure_ascii=False)

# --- frameworkdemo: the entry scene ------------------------------------------------------------
entry_scene = {"name": "frameworkdemo", "objects": [
    camera(),
    obj("services", [{"type": "AudioListener"}]),
    obj("loader", [{"type": "Loading", "m_TransitionFromSplashscreen": "loader/splash", "m_Transition": "loader/fade"}],
        [overlay("splash"), overlay("fade")]),
    obj("entry", [{"type": "ApplicationEntry", "m_Scene": {"m_SceneName": "demo_menu"}}]),
]}
json.dump(entry_scene, open(f'{A}/scenes/frameworkdemo.scene.json', 'w'), indent=1, ensure_ascii=False)
