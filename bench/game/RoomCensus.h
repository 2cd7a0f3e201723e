#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace bench {

// What a room holds and what of it works every frame: the sizes another engine's scene needs to
// be a room of the same size.
struct RoomCensus {
    struct Skin {
        std::string object;
        int joints = 0;
    };
    struct PlayingClip {
        std::string object;
        std::string clip;
        float length = 0;  // seconds
        bool loop = false;
        int transformCurves = 0;
        int transformKeys = 0;
        int propertyCurves = 0;
        int animatedObjects = 0;  // distinct paths the transform curves drive
        // For each of those objects, its index among the skeleton's joints (-1: not a joint).
        std::vector<int> joints;
    };
    struct Particles {
        std::string object;
        bool playing = false;
        int alive = 0;  // particles at the moment of the census
        float rateOverTime = 0;
    };

    int activeObjects = 0;
    int inactiveObjects = 0;
    int jointObjects = 0;  // active objects that are joints of a skin
    // The skeleton, the joints of the skin with the most: for each joint the index of the
    // nearest joint above it (-1 for a root of the skeleton).
    std::vector<int> jointParents;
    // Enabled components on active objects, by type name.
    std::map<std::string, int> components;
    // Of those, the ones the frame calls (an update, late or fixed update or GUI hook of their
    // own, or a running routine), by type name.
    std::map<std::string, int> perFrame;
    std::vector<Skin> skins;
    std::vector<PlayingClip> clips;
    std::vector<Particles> particles;
    // What the immediate-mode GUI drew in the last frame.
    int guiPictures = 0;
    int guiTexts = 0;

    // Counts what the engine's world holds now; the frame hooks are known once every component
    // has run a frame (a hook a class does not override is dropped the first time it is called).
    static RoomCensus Of(engine::Engine& engine);

    void PrintJson(std::FILE* out) const;
};

}  // namespace bench
