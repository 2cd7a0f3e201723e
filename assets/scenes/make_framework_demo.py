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

def placed(o, position, rotation=None, scale=None):
    o["transform"] = {"position": list(position)}
    if rotation:
        o["transform"]["rotation"] = list(rotation)
    if scale:
        o["transform"]["scale"] = list(scale)
    return o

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
    "game_title": ("Effects: a walker with footsteps, a humming box, shakes and sparkles", "Effekte: ein Läufer mit Schritten, eine summende Kiste, Wackeln und Funkeln"),
    "tip_play": ("Loads the demo scene through the loading screen", "Lädt die Demo-Szene über den Ladebildschirm"),
    "tip_options": ("Volumes and the language", "Lautstärken und Sprache"),
    "tip_back": ("Back to the menu", "Zurück zum Menü"),
    "tip_music": ("Left and right change the music volume", "Links und rechts ändern die Musiklautstärke"),
    "tip_sound": ("Left and right change the sound volume", "Links und rechts ändern die Geräuschlautstärke"),
    "tip_language": ("Left and right choose the language", "Links und rechts wählen die Sprache"),
    "key_move": ("Arrows: move", "Pfeile: bewegen"),
    "key_back": ("Esc: back", "Esc: zurück"),
    "key_ok": ("Return: OK", "Eingabe: OK"),
    "widgets": ("Buttons", "Knöpfe"),
    "tip_widgets": ("Buttons that colour, swap, bounce and call", "Knöpfe, die färben, tauschen, hüpfen und rufen"),
    "widgets_title": ("Buttons and reactions", "Knöpfe und Reaktionen"),
    "colour": ("Colour", "Farbe"),
    "tip_colour": ("Tints the picture", "Färbt das Bild"),
    "picture": ("Picture", "Bild"),
    "tip_picture": ("Swaps the picture", "Tauscht das Bild"),
    "locked": ("Locked", "Gesperrt"),
    "bounce": ("Bounce", "Hüpfen"),
    "tip_bounce": ("Lets the picture hop", "Lässt das Bild hüpfen"),
    "hide_tips": ("Hide tips", "Tipps aus"),
    "tip_hide_tips": ("Fades this bar out until the menu opens again", "Blendet diese Leiste aus, bis das Menü wieder kommt"),
    "list_hint": ("Wheel or arrows scroll", "Rad oder Pfeile rollen"),
    "tip_entry": ("An entry of the list", "Ein Eintrag der Liste"),
    "tip_chip": ("The row follows the focus sideways", "Die Reihe folgt dem Fokus zur Seite"),
    "back_key": ("Back (menu key)", "Zurück (Menütaste)"),
    "tip_back_key": ("The menu key presses this button", "Die Menütaste drückt diesen Knopf"),
    "shake": ("Shake and rumble", "Wackeln und Rütteln"),
    "tip_shake": ("Shakes the camera and rumbles the pad", "Wackelt mit der Kamera und rüttelt am Pad"),
    "sparkle": ("Sparkle", "Funkeln"),
    "tip_sparkle": ("Sparkles on the walker", "Funkeln auf dem Läufer"),
}
ENTRIES = [(f"entry{i}", (f"Entry {i + 1}", f"Eintrag {i + 1}")) for i in range(10)]
TEXTS.update(ENTRIES)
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
                  ("open", "audio/ui/whoosh.wav"), ("press", "audio/ui/pop.wav"),
                  ("sparkle", "audio/ui/sparkle.wav"), ("chime", "audio/ui/chime.wav")):
    json.dump({"type": "SoundConfig", "m_Output": "UI", "m_InClip": clip, "m_SpatialBlend": 0},
              open(f'{A}/data/sound/demo/{key}.json', 'w'), indent=2)
json.dump({"type": "SoundConfig", "m_Output": "Sound", "m_InClip": "audio/sfx/step_wood.wav",
           "m_SpatialBlend": 1, "m_MinDistance": 2, "m_MaxDistance": 20, "m_InVolume": 0.7},
          open(f'{A}/data/sound/demo/step.json', 'w'), indent=2)
json.dump({"type": "SoundConfig", "m_Output": "Sound", "m_LoopClip": "audio/sfx/garden_ambience.wav",
           "m_SpatialBlend": 1, "m_MinDistance": 2, "m_MaxDistance": 15, "m_LoopVolume": 0.5},
          open(f'{A}/data/sound/demo/hum.json', 'w'), indent=2)

# shakes, rumbles and the effect
os.makedirs(f'{A}/data/fx/demo', exist_ok=True)
CAMERA_LAYER = "data/fx/demo/camera_layer.json"
json.dump({"type": "CameraShakeLayerId"}, open(f'{A}/{CAMERA_LAYER}', 'w'), indent=2)
json.dump({"type": "CameraShakeConfig", "m_LayerId": CAMERA_LAYER, "m_FadeInDuration": 0.1,
           "m_PlayDuration": 0.6, "m_FadeOutDuration": 0.4,
           "m_PositionX": {"enabled": True, "amplitude": 0.12, "speed": 7, "mode": "Sin"},
           "m_PositionY": {"enabled": True, "amplitude": 0.08, "speed": 3, "mode": "Perlin", "randomPhase": True},
           "m_RotationZ": {"enabled": True, "amplitude": 2.5, "speed": 5, "mode": "Cos"}},
          open(f'{A}/data/fx/demo/shake.json', 'w'), indent=2)
json.dump({"type": "RumbleConfig", "m_Is3D": False,
           "m_CurveA": {"keys": [{"time": 0, "value": 0.9}, {"time": 0.5, "value": 0}]},
           "m_CurveBMode": "Enabled",
           "m_CurveB": {"keys": [{"time": 0, "value": 0.4}, {"time": 0.3, "value": 0.6}, {"time": 0.6, "value": 0}]}},
          open(f'{A}/data/fx/demo/rumble.json', 'w'), indent=2)
os.makedirs(f'{A}/templates/demo', exist_ok=True)
json.dump({"name": "sparkle", "components": [
    {"type": "EffectRoot", "m_Duration": 1.2, "m_StopDuration": 0.8},
    {"type": "EffectModuleSound", "m_SoundCue": "data/sound/demo/sparkle.json"},
    {"type": "EffectModuleParticle"}, {"type": "EffectModuleSpriteAlpha", "m_SpriteRenderer": "sparkle/glow",
                                        "m_FadeSpeed": {"min": 1.2, "max": 1.2}},
    {"type": "EffectModuleTrail"},
    {"type": "MaterialList", "materials": [{"name": "sparkle_spark", "color": [1.0, 0.9, 0.4, 1]},
                                           {"name": "sparkle_trail", "color": [0.6, 0.85, 1.0, 1]}]}],
    "children": [
        {"name": "sparks", "transform": {"position": [0, 0.6, 0], "rotation": [-90, 0, 0]},
         "components": [{"type": "ParticleSystem", "duration": 1.0, "looping": False, "playOnAwake": False,
                         "startLifetime": 1.0, "startSpeed": 1.6, "startSize": 0.09,
                         "startColor": [1.0, 0.9, 0.4, 1], "gravityModifier": 0.3, "maxParticles": 120,
                         "simulationSpace": "World", "rateOverTime": 60, "shapeAngle": 35,
                         "shapeRadius": 0.1, "material": "sparkle_spark"}]},
        {"name": "glow", "transform": {"position": [0, 1.3, 0], "scale": [1.2, 1.2, 1.2]},
         "components": [{"type": "SpriteRenderer", "sprite": "textures/effects/snow_flake.png",
                         "color": [1, 0.95, 0.6, 1], "sortingOrder": 5}]},
        {"name": "trail", "transform": {"position": [0, 0.4, 0]},
         "components": [{"type": "TrailRenderer", "time": 0.8, "startWidth": 0.25, "endWidth": 0.02,
                         "startColor": [0.6, 0.85, 1.0, 0.9], "endColor": [0.6, 0.85, 1.0, 0],
                         "material": "sparkle_trail"}]}]},
    open(f'{A}/templates/demo/sparkle.json', 'w'), indent=1)
json.dump({"name": "cover", "components": [
    {"type": "Canvas", "sortingOrder": 200, "referenceResolution": [1024, 768]}, full(),
    {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
    {"type": "Image", "color": [0.05, 0.06, 0.1, 1], "raycastTarget": False},
    {"type": "TransitionEffect"}]}, open(f'{A}/templates/demo/cover.json', 'w'), indent=1)
os.makedirs(f'{A}/data/ui/demo', exist_ok=True)
json.dump({"type": "UIButtonShortcutKey", "m_Key": "menu"},
          open(f'{A}/data/ui/demo/back_key.json', 'w'), indent=2)

# animations: the tooltip bar's fades, the picture's hop and the walker's stride
os.makedirs(f'{A}/animations/demo', exist_ok=True)
def clip(name, length, curves, wrap="Once"):
    json.dump({"name": name, "length": length, "wrapMode": wrap, "curves": curves},
              open(f'{A}/animations/demo/{name}.json', 'w'), indent=1)
alpha = lambda a, b: [{"path": "", "component": "CanvasGroup", "field": "alpha",
                       "keys": [{"time": 0, "value": [a]}, {"time": 0.35, "value": [b]}]}]
clip("tooltip_fade_in", 0.35, alpha(0, 1))
clip("tooltip_fade_out", 0.35, alpha(1, 0))
json.dump({"layers": [{"name": "Base Layer", "defaultState": "Shown",
                       "states": [{"name": "Shown", "length": 1, "loop": True},
                                  {"name": "FadeIn", "clip": "animations/demo/tooltip_fade_in.json"},
                                  {"name": "FadeOut", "clip": "animations/demo/tooltip_fade_out.json"}]}]},
          open(f'{A}/animations/demo/tooltip.controller.json', 'w'), indent=1)
clip("picture_hop", 0.6, [{"path": "", "component": "RectTransform", "field": "anchoredPosition",
                           "keys": [{"time": 0, "value": [60, 110]}, {"time": 0.15, "value": [60, 170]},
                                    {"time": 0.3, "value": [60, 110]}, {"time": 0.42, "value": [60, 135]},
                                    {"time": 0.6, "value": [60, 110]}]}])
json.dump({"layers": [{"name": "Base Layer", "defaultState": "Idle",
                       "states": [{"name": "Idle", "length": 1, "loop": True},
                                  {"name": "Bounce", "clip": "animations/demo/picture_hop.json"}],
                       "transitions": [{"from": "Bounce", "to": "Idle", "duration": 0, "exitTime": 1}]}]},
          open(f'{A}/animations/demo/picture.controller.json', 'w'), indent=1)
clip("walker_stride", 0.5, [{"path": "foot", "property": "position",
                             "keys": [{"time": 0, "value": [0, 0.3, 0.25]}, {"time": 0.25, "value": [0, 0, 0.25]},
                                      {"time": 0.5, "value": [0, 0.3, 0.25]}]}], wrap="Loop")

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

def flow_steps(flow):
    # one task, or (name, task) pairs run one after the other
    if isinstance(flow, dict):
        return [obj("step", [flow])]
    return [obj(name, [task]) for name, task in flow]

def button(screen_path, name, y, key, tip, flow, kind="Button", x=0, size=(420, 64), extra=(),
           navigation=None, sequencer=None):
    path = f"{screen_path}/{name}"
    selectable = {"type": kind}
    if navigation:
        selectable["navigation"] = navigation
    comps = [rect((x, y), size), {"type": "Image", "color": BUTTON}, selectable, {"type": "EventTrigger"},
             {"type": "UIEventSetTooltip", "m_Trigger": path, "m_Text": T(tip)}]
    children = [label_of(f"{path}/label", key, 30 if size[1] >= 64 else 24)]
    if sequencer is not None:
        # a flow that outlives the screen it starts from lies outside it
        comps.append({"type": "UIEventPlaySequence", "m_Trigger": path,
                      "m_Tasks": [{"type": 128, "sequencer": sequencer}]})
    elif flow is not None:
        comps.append({"type": "UIEventPlaySequence", "m_Trigger": path,
                      "m_Tasks": [{"type": 128, "sequencer": f"{path}/flow"}]})
        children.append(obj("flow", [{"type": "Sequencer", "m_AutoUpdate": True}], flow_steps(flow)))
    for c in extra:
        comps.append(dict(c, m_Trigger=path))
    return obj(name, comps, children)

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
                           {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                           {"type": "Animator", "controller": "animations/demo/tooltip.controller.json"},
                           {"type": "UITooltipBar", "m_Text": f"{path}/text", "m_Keyhelp": f"{path}/keys",
                            "m_MoveText": T("key_move"), "m_BackText": T("key_back"), "m_OkText": T("key_ok"),
                            "m_Animator": path}],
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
wid = f"{M}/widgets"
PRESS = {"type": "UIEventPlaySound", "m_Tasks": [{"type": 128, "soundCue": "data/sound/demo/press.json"}]}

def call(target, component, method, **argument):
    return dict({"target": target, "component": component, "method": method}, **argument)

def tooltip_shown(visible):
    # the bar fades in whenever the main screen has opened, and out on request
    return {"type": "UIEventCallMethod",
            "m_Tasks": [{"type": 4 if visible else 128,
                         "method": [call(f"{M}/tooltip", "UITooltipBar", "SetVisible", bool=visible)]}]}

COLUMN = ["colour", "picture", "locked", "bounce", "hide_tips"]

def column_navigation(name):
    i = COLUMN.index(name)
    nav = {"mode": "Explicit"}
    if i > 0:
        nav["selectOnUp"] = f"{wid}/{COLUMN[i - 1]}"
    nav["selectOnDown"] = f"{wid}/{COLUMN[i + 1]}" if i + 1 < len(COLUMN) else f"{wid}/strip/content/chip0"
    nav["selectOnRight"] = f"{wid}/list/content/entry0"
    return nav

def column_button(name, y, reaction, tip=None, interactable=True):
    b = button(wid, name, y, name, tip or f"tip_{name}", None, kind="UIButton", x=-330, size=(260, 56),
               extra=[PRESS] + ([reaction] if reaction else []), navigation=column_navigation(name))
    if not interactable:
        b["components"][2]["interactable"] = False
    return b

PICTURE = f"{wid}/toy"
ENTRY_H = 56
HINT_H = 44  # the hint covers the top of the list, above its first entry
list_entries = [
    obj(f"entry{i}", [rect((0, -HINT_H - ENTRY_H / 2 - i * ENTRY_H), (-16, ENTRY_H - 8), (0, 1), (1, 1)),
                      {"type": "Image", "color": BUTTON},
                      {"type": "UIButton", "navigation": {"mode": "Vertical"}}, {"type": "EventTrigger"},
                      {"type": "UIEventSetTooltip", "m_Trigger": f"{wid}/list/content/entry{i}", "m_Text": T("tip_entry")},
                      dict(PRESS, m_Trigger=f"{wid}/list/content/entry{i}")],
        [label_of(f"{wid}/list/content/entry{i}/label", f"entry{i}", 24)])
    for i in range(len(ENTRIES))]

CHIP_W = 150
CHIPS = 8
STRIP = f"{wid}/strip"

def chip_navigation(i):
    nav = {"mode": "Explicit", "selectOnUp": f"{wid}/hide_tips", "selectOnDown": f"{wid}/back"}
    if i > 0:
        nav["selectOnLeft"] = f"{STRIP}/content/chip{i - 1}"
    if i + 1 < CHIPS:
        nav["selectOnRight"] = f"{STRIP}/content/chip{i + 1}"
    return nav

strip_chips = [
    obj(f"chip{i}", [rect((CHIP_W / 2 + i * CHIP_W, 0), (CHIP_W - 10, -10), (0, 0), (0, 1)),
                     {"type": "Image", "color": BUTTON},
                     {"type": "UIButton", "navigation": chip_navigation(i)}, {"type": "EventTrigger"},
                     {"type": "UIEventSetTooltip", "m_Trigger": f"{STRIP}/content/chip{i}", "m_Text": T("tip_chip")},
                     dict(PRESS, m_Trigger=f"{STRIP}/content/chip{i}")],
        [label_of(f"{STRIP}/content/chip{i}/label", f"entry{i}", 22)])
    for i in range(CHIPS)]

widgets_screen = obj("widgets", [full(), {"type": "CanvasGroup"},
                                 {"type": "UIScreen", "m_FirstSelectedElement": f"{wid}/colour"}], [
    obj("title", [rect((0, 300), (900, 70)), text("", 44),
                  {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{wid}/title", "text": T("widgets_title")}]}]),
    column_button("colour", 200, {"type": "UIEventSetColor",
                                  "m_Tasks": [{"type": 128, "target": PICTURE, "color": [1, 0.55, 0.4, 1], "duration": 0.4}]}),
    column_button("picture", 130, {"type": "UIEventSetImage",
                                   "m_Tasks": [{"type": 128, "target": PICTURE, "sprite": "textures/items/toy_duck.png"}]}),
    column_button("locked", 60, None, tip="tip_entry", interactable=False),
    column_button("bounce", -10, {"type": "UIEventPlayAnimator",
                                  "m_Tasks": [{"type": 128, "animator": PICTURE, "stateName": "Bounce", "delay": 0}]}),
    column_button("hide_tips", -80, None),
    obj("toy", [rect((60, 110), (200, 200)), {"type": "Image", "sprite": "textures/items/toy_ball.png"},
                    {"type": "Animator", "controller": "animations/demo/picture.controller.json"}]),
    obj("spinner", [rect((60, -75), (90, 90)), {"type": "Image", "sprite": "textures/items/lamp_star.png",
                                                 "raycastTarget": False},
                    {"type": "UIRotate", "m_Speed": -120}]),
    obj("list", [rect((330, 0), (250, 420)), {"type": "Image", "color": PANEL}, {"type": "RectMask"},
                 {"type": "ScrollRect", "content": f"{wid}/list/content", "horizontal": False, "vertical": True,
                  "scrollSensitivity": 40},
                 {"type": "UIVerticalScrollRect"}],
        [obj("content", [rect((0, 0), (0, HINT_H + ENTRY_H * len(ENTRIES)), (0, 1), (1, 1), (0.5, 1))],
             list_entries)]),
    # a row that follows the focus sideways
    obj("strip", [rect((-150, -170), (620, 60)), {"type": "Image", "color": PANEL}, {"type": "RectMask"},
                  {"type": "ScrollRect", "content": f"{STRIP}/content", "horizontal": True, "vertical": False,
                   "scrollSensitivity": 40},
                  {"type": "UIHorizontalScrollRect"}],
        [obj("content", [rect((0, 0), (CHIP_W * CHIPS, 0), (0, 0), (0, 1), (0, 0.5))], strip_chips)]),
    # lies over the top of the list: the wheel over it still scrolls the list
    obj("list_hint", [rect((330, 210 - HINT_H / 2), (250, HINT_H)), {"type": "Image", "color": [0.2, 0.24, 0.38, 0.95]}],
        [obj("t", [full(), text("", 20),
                   {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{wid}/list_hint/t", "text": T("list_hint")}]}])]),
    button(wid, "back", -250, "back_key", "tip_back_key", {"type": "PopUIScreenTask", "m_Screen": wid},
           kind="UIButton", size=(360, 60),
           extra=[PRESS, {"type": "UIButtonShortcut", "m_Button": f"{wid}/back",
                          "m_ShortcutId": "data/ui/demo/back_key.json"}],
           navigation={"mode": "Explicit", "selectOnUp": f"{STRIP}/content/chip0"}),
])
# the hide button calls the bar (UIEventCallMethod)
for child in widgets_screen["children"]:
    if child["name"] == "hide_tips":
        child["components"].append(dict(tooltip_shown(False), m_Trigger=f"{wid}/hide_tips"))
# an extra component's m_Trigger was set by button(); the shortcut component takes none
for child in widgets_screen["children"]:
    for c in child["components"]:
        if c["type"] == "UIButtonShortcut":
            c.pop("m_Trigger", None)

# what the trace shows of the menu's pages
menu_watch = obj("watch", [{"type": "TraceWatch", "m_Watches": [
    {"name": "screen", "kind": "Screen", "target": M},
    {"name": "tooltip", "kind": "Alpha", "target": f"{M}/tooltip"},
    {"name": "cover", "kind": "Transition"},
    {"name": "picture_color", "kind": "Color", "target": PICTURE},
    {"name": "picture", "kind": "Sprite", "target": PICTURE},
    {"name": "picture_state", "kind": "AnimatorState", "target": PICTURE},
    {"name": "spinner", "kind": "Turn", "target": f"{wid}/spinner"},
    {"name": "list", "kind": "Scroll", "target": f"{wid}/list"},
    {"name": "strip", "kind": "Scroll", "target": STRIP},
    {"name": "selected", "kind": "Selected"}]}])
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
            {"type": "TransitionEffectManager", "m_Template": "templates/demo/cover.json"},
            {"type": "Sequencer", "m_AutoUpdate": True, "m_PlayOnStart": True}],
        [obj("open", [{"type": "ShowUIScreenTask", "m_Screen": main, "m_ShowType": "Show"}]),
         obj("main", [full(), {"type": "CanvasGroup"},
                      {"type": "UIScreen", "m_FirstSelectedElement": f"{main}/play"}, tooltip_shown(True)],
             [obj("title", [rect((0, 220), (900, 90)), text("", 54),
                            {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{main}/title", "text": T("title")}]}]),
              button(main, "play", 60, "play", "tip_play",
                     {"type": "LoadSceneTask", "m_Scene": {"m_SceneName": "demo_game"}}),
              button(main, "options", -30, "options", "tip_options",
                     {"type": "ShowUIScreenTask", "m_Screen": opts, "m_ShowType": "Push"}),
              button(main, "widgets", -120, "widgets", "tip_widgets", None, sequencer=f"{M}/flows/to_widgets")]),
         # not a task itself, so the menu's opening sequence leaves what it holds alone
         obj("flows", [], [
             # through a full-screen cover: it fades in, the page opens beneath it, it fades out
             obj("to_widgets", [{"type": "Sequencer", "m_AutoUpdate": True}], flow_steps(
                 [("cover", {"type": "PlayTransitionTask"}),
                  ("open", {"type": "ShowUIScreenTask", "m_Screen": wid, "m_ShowType": "Push"}),
                  ("uncover", {"type": "StopTransitionTask",
                               "m_PlayTransition": f"{M}/flows/to_widgets/cover"})]))]),
         widgets_screen,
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
    menu_watch,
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

# --- demo_game: the effects page ----------------------------------------------------------------
G = "game"
gscreen = f"{G}/hud"
WALKER = "stage/turntable/walker"
game_scene = {"name": "demo_game", "objects": [
    placed(obj("rig", [], [obj("shake", [{"type": "Camera", "clearColor": [0.25, 0.42, 0.3, 1], "fieldOfView": 55},
                                  {"type": "CameraShakeLayer", "m_LayerId": CAMERA_LAYER}])]), (0, 2.3, -4.6), (21, 0, 0)),
    obj("services", [{"type": "GamePad"}, {"type": "UIInputModuleSetup"},
                     {"type": "SoundMixerSetup", "m_Mixer": "data/sound/main.mixer.json"},
                     {"type": "AudioListener"}]),
    obj("materials", [{"type": "MaterialList", "materials": [
        {"name": "lawn", "color": [0.42, 0.66, 0.38, 1]}, {"name": "walker", "color": [0.95, 0.7, 0.3, 1]},
        {"name": "foot", "color": [0.45, 0.3, 0.2, 1]}, {"name": "box", "color": [0.5, 0.55, 0.85, 1]},
        {"name": "lamp", "color": [1.0, 0.92, 0.5, 1]}]}]),
    obj("stage", [], [
        placed(obj("lawn", [{"type": "MeshRenderer", "shape": "Plane", "material": "lawn"}]), (0, 0, 1), None, (3, 1, 3)),
        # turned on its side so that UIRotate's turn about z walks the walker round the lawn
        placed(obj("turntable", [{"type": "UIRotate", "m_Speed": 40}], [
            placed(obj("walker", [{"type": "Animation", "clip": "animations/demo/walker_stride.json"},
                                  {"type": "FootstepSound", "m_SoundCue": "data/sound/demo/step.json",
                                   "m_Bone": f"{WALKER}/foot", "m_TriggerPlane": 0.05}],
                       [placed(obj("body", [{"type": "MeshRenderer", "shape": "Cube", "material": "walker"}]),
                               (0, 0.6, 0), None, (0.6, 0.5, 0.9)),
                        placed(obj("foot", [{"type": "MeshRenderer", "shape": "Cube", "material": "foot"}]),
                               (0, 0.3, 0.25), None, (0.3, 0.15, 0.35))]), (1.5, 0, 0), (90, 0, 0))]), (0.4, 0, 0.8), (-90, 0, 0)),
        placed(obj("lamp", [{"type": "MeshRenderer", "shape": "Sphere", "material": "lamp"}]),
               (2.4, 0.35, 3.2), None, (0.5, 0.5, 0.5)),
        # a box that hums where it stands
        placed(obj("box", [{"type": "MeshRenderer", "shape": "Cube", "material": "box"},
                           {"type": "SoundEmitter", "m_Cue": "data/sound/demo/hum.json", "m_PlayOnCreate": True}]),
               (-2.0, 0.4, 1.6), (0, 30, 0), (0.8, 0.8, 0.8))]),
    # the show that runs by itself: a sparkle on the walker, then a shake with a rumble, again
    obj("show", [{"type": "Sequencer", "m_AutoUpdate": True, "m_PlayOnStart": True}], [
        obj("hello", [{"type": "PlaySoundTask", "m_Cue": "data/sound/demo/chime.json"}]),
        obj("wait", [{"type": "WaitForTimeTask", "m_Duration": {"min": 1.5, "max": 1.5}}]),
        obj("sparkle", [{"type": "PlayActorEffectTask", "m_Effect": "templates/demo/sparkle.json", "m_Bone": WALKER}]),
        obj("pause", [{"type": "WaitForTimeTask", "m_Duration": {"min": 1.5, "max": 1.5}}]),
        obj("both", [{"type": "ParallelTask"}], [
            obj("shake", [{"type": "PlayActorCameraShakeTask", "m_Shake": "data/fx/demo/shake.json"}]),
            obj("rumble", [{"type": "PlayActorRumbleTask", "m_Rumble": "data/fx/demo/rumble.json"}])]),
        # the shake knocks the lamp over
        obj("lamp", [{"type": "ToggleObjectTask", "m_ObjectList": [{"target": "stage/lamp", "option": "Toggle"}]}]),
        obj("rest", [{"type": "WaitForTimeTask", "m_Duration": {"min": 2, "max": 2}}]),
        obj("stop", [{"type": "StopEffectTask", "m_PlayEffectTask": "show/sparkle"}])]),
    obj(G, [{"type": "Canvas", "referenceResolution": [1024, 768]}, full(),
            dict({"type": "UIScreenManager", "m_DefaultScreen": gscreen}, **menu_cues()),
            {"type": "Sequencer", "m_AutoUpdate": True, "m_PlayOnStart": True}],
        [obj("open", [{"type": "ShowUIScreenTask", "m_Screen": gscreen, "m_ShowType": "Show"}]),
         obj("hud", [full(), {"type": "CanvasGroup"},
                     {"type": "UIScreen", "m_FirstSelectedElement": f"{gscreen}/back"}],
             [obj("title", [rect((0, 320), (980, 60)), text("", 30),
                            {"type": "UIEventSetText", "m_Tasks": [{"type": 2, "target": f"{gscreen}/title", "text": T("game_title")}]}]),
              button(gscreen, "shake", -210, "shake", "tip_shake",
                     {"type": "ParallelTask"}, x=-300, size=(280, 60), kind="UIButton"),
              button(gscreen, "sparkle", -210, "sparkle", "tip_sparkle",
                     {"type": "PlayActorEffectTask", "m_Effect": "templates/demo/sparkle.json", "m_Bone": WALKER},
                     x=0, size=(280, 60), kind="UIButton"),
              button(gscreen, "back", -210, "back", "tip_back",
                     {"type": "LoadSceneTask", "m_Scene": {"m_SceneName": "demo_menu"}},
                     x=300, size=(280, 60), kind="UIButton")])]),
    obj("watch", [{"type": "TraceWatch", "m_Watches": [
        {"name": "camera", "kind": "Moving", "target": "rig/shake"},
        {"name": "rumble", "kind": "Vibration"},
        {"name": "effects", "kind": "Effects"},
        {"name": "particles", "kind": "Particles"},
        {"name": "walker", "kind": "Turn", "target": "stage/turntable"},
        {"name": "lamp", "kind": "Active", "target": "stage/lamp"}]}]),
]}
# the shake button's parallel task holds the shake and the rumble
for b in game_scene["objects"][5]["children"][1]["children"]:
    if b["name"] == "shake":
        step = b["children"][1]["children"][0]
        step["children"] = [
            obj("shake", [{"type": "PlayActorCameraShakeTask", "m_Shake": "data/fx/demo/shake.json"}]),
            obj("rumble", [{"type": "PlayActorRumbleTask", "m_Rumble": "data/fx/demo/rumble.json"}])]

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
