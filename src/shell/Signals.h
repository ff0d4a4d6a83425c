/*
 * Gives posters and observers one shared spelling of each notification name. A mistyped constant
 * fails to compile, whereas a mistyped string would simply be a different name.
 */
#pragma once

/// The notifications by which the shell's overlays talk to the game under them.
namespace pelmora::signals {

// ReadyLayer posts this from its constructor, when the first digits are already set up.
inline constexpr const char* kCountDown = "READY_LAYER_COUNT_DOWN_NOTIFICATION";
// ReadyLayer posts this once 0 has faded, just before it removes itself.
inline constexpr const char* kStartGame = "START_GAME_NOTIFICATION";
inline constexpr const char* kPause = "PAUSE_LAYER_PAUSE_NOTIFICATION";
inline constexpr const char* kResume = "PAUSE_LAYER_RESUME_NOTIFICATION";
inline constexpr const char* kPauseReturnMain = "PAUSE_LAYER_RETURN_MAIN_NOTIFICATION";
inline constexpr const char* kNextRound = "GAME_OVER_LAYER_NEXT_ROUND_NOTIFICATION";
inline constexpr const char* kNextRandomGame = "GAME_OVER_LAYER_NEXT_RANDOM_GAME_NOTIFICATION";
inline constexpr const char* kResultReturnMain = "GAME_OVER_LAYER_RETURN_MAIN_NOTIFICATION";
inline constexpr const char* kPlayAgain = "CORP_GAME_OVER_LAYER_RESUME_NOTIFICATION";
inline constexpr const char* kCorpReturnMain = "CORP_GAME_OVER_LAYER_RETURN_MAIN_NOTIFICATION";

}  // namespace pelmora::signals
