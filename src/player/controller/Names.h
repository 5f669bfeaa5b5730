/*
 * Holds the texts for inputs, layers and tags as compile-time constants, so that a misspelt
 * constant fails to compile. UInput hands the input names to the engine unchanged. The functions
 * list names of each group for callers that need to go through them.
 */
#pragma once

#include <string_view>
#include <vector>

// The names on which code and content must agree.
namespace Trivex {

/// The named axes and buttons.
struct INC {
    // Joystick feeds the axes with this text and the next, so a change to either must be made
    // there too.
    static constexpr std::string_view CHAR_VERTICAL = "Vertical";
    static constexpr std::string_view CHAR_HORIZONTAL = "Horizontal";
    // VERTICAL is here the axis that the view turns about, so sideways movement of the mouse
    // belongs to it.
    static constexpr std::string_view CAM_VERTICAL = "Mouse X";    ///< The turn about the vertical axis: yaw.
    static constexpr std::string_view CAM_HORIZONTAL = "Mouse Y";  ///< The turn about the horizontal axis: pitch.
    static constexpr std::string_view MOUSE_WHEEL = "Mouse ScrollWheel";

    static constexpr std::string_view CROUCH = "Crouch";
    static constexpr std::string_view SPRINT = "Sprint";
    // Input is looked up by the text and not by the constant's name: ATTACK reads "Fire", and WALK
    // below reads "Light Walk".
    static constexpr std::string_view ATTACK = "Fire";
    static constexpr std::string_view RELOAD = "Reload";
    static constexpr std::string_view SIGHT = "Sight";
    static constexpr std::string_view GRAB = "Grab";
    static constexpr std::string_view THROW = "Throw";
    static constexpr std::string_view MEDKIT = "Medkit";
    static constexpr std::string_view ACTION = "Action";
    static constexpr std::string_view WALK = "Light Walk";
    static constexpr std::string_view JUMP = "Jump";
    static constexpr std::string_view DROP = "Drop";
    static constexpr std::string_view LEFT_TILT = "Left Tilt";
    static constexpr std::string_view RIGHT_TILT = "Right Tilt";
    static constexpr std::string_view SWITCH_WEAPON = "Switch Weapon";
    static constexpr std::string_view PAUSE = "Pause";
    static constexpr std::string_view CANCELSIGHT = "Cancel Sight";

    // Builds a new vector at each call. Its views point to string literals, so copies of them stay
    // valid after the vector is gone.
    static std::vector<std::string_view> GetAxes() {
        return {CHAR_VERTICAL, CHAR_HORIZONTAL, CAM_VERTICAL, CAM_HORIZONTAL, MOUSE_WHEEL};
    }
    // Kept by hand: a constant added above does not appear here by itself.
    static std::vector<std::string_view> GetButtons() {
        return {CROUCH, SPRINT, ATTACK, RELOAD, SIGHT, GRAB, ACTION, WALK, JUMP, DROP, LEFT_TILT, RIGHT_TILT, PAUSE};
    }
};

/// Layers.
struct LNC {
    // Has the same text as TNC::PLAYER, but layers and tags are separate sets, so changing one
    // leaves the other as it is.
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view WEAPON = "Weapon";
    static constexpr std::string_view AI = "AI";
    static constexpr std::string_view AI_FRIENDLY = "AI Friendly";
    static constexpr std::string_view AI_ENEMY = "AI Enemy";
    static constexpr std::string_view REMOTE_BODY = "Remote Body";
    static constexpr std::string_view OBSTACLE = "Obstacle";

    static std::vector<std::string_view> GetLayers() {
        return {PLAYER, WEAPON, AI, AI_FRIENDLY, AI_ENEMY, REMOTE_BODY, OBSTACLE};
    }
};

/// Tags.
struct TNC {
    static constexpr std::string_view PLAYER = "Player";               ///< The player's root.
    static constexpr std::string_view WEAPON = "Weapon";               ///< A weapon model below the camera.
    static constexpr std::string_view CAMERA = "FPCamera";             ///< The first-person camera.
    static constexpr std::string_view CAMERA_LAYER = "FPWeaponLayer";  ///< The camera that draws the weapon.
    static constexpr std::string_view AI = "AI";
    static constexpr std::string_view CLIMB = "Climb";  ///< A ladder's trigger volume.

    static std::vector<std::string_view> GetTags() { return {PLAYER, WEAPON, CAMERA, CAMERA_LAYER, AI, CLIMB}; }
};

}  // namespace Trivex
