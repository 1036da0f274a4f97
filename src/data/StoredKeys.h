#pragma once

#include <array>
#include <string_view>

// The names under which the player data lives in the preference store. They
// are the stored data of every installation: never rename one, and never
// reuse one for something else. Code that only needs a key name includes this
// header rather than GameDataManager.h.
namespace StoredKeys {

inline constexpr std::string_view C_UNLOCKSKIN = "UNLOCKSKIN";
inline constexpr std::string_view C_USESKIN = "USESKIN";
inline constexpr std::string_view C_NEWGAMER = "NEWGAMER";
inline constexpr std::string_view C_GAMINGTIME = "GAMINGTIME";
inline constexpr std::string_view C_GAMEMODE = "GAMEMODE";
inline constexpr std::string_view C_GAMELEVEL = "GAMELEVEL";
inline constexpr std::string_view C_HARDUNLOCK = "C_HARDUNLOCK";
inline constexpr std::string_view C_ISOPENACHIEVE = "C_ISOPENACHIEVE";
inline constexpr std::string_view C_MAXSCORE = "MAXSCORE";
inline constexpr std::string_view C_MAXSCORE_LEGACY = "MaxScore";  // read only: older installations
inline constexpr std::string_view C_SCORE = "SCORE";
inline constexpr std::string_view C_COURSE = "COURSE";
inline constexpr std::string_view C_LEVELCOURSE = "LEVELCOURSE";
inline constexpr std::string_view C_WATCHADTIMES = "WatchAdTimes";
inline constexpr std::string_view C_LEVELCOURSESTEP = "LEVELCOURSESTEP";
inline constexpr std::string_view C_DAY = "DAY";
inline constexpr std::string_view C_NORMALMAXGAMETIMES = "NORMALMAXGAMETIMES";
inline constexpr std::string_view C_HARDMAXGAMETIMES = "HARDMAXGAMETIMES";
inline constexpr std::string_view C_HARDSTARTTIMES = "HARDSTARTTIMES";
inline constexpr std::string_view C_PROCESS_2048 = "C_PROCESS_2048";
inline constexpr std::string_view C_PROCESS_4096 = "C_PROCESS_4096";
inline constexpr std::string_view C_PROCESS_8192 = "C_PROCESS_8192";
inline constexpr std::string_view C_PROCESS_COVER = "PROCESS_COVER";
inline constexpr std::string_view C_DAYTWOSEND = "DAYTWOSEND";
inline constexpr std::string_view C_GALOGINSTATE = "GALOGINSTATE";
inline constexpr std::string_view C_GAMEDAY = "GAMEDAY";
inline constexpr std::string_view C_BOOLCONTINUEGAME = "BOOLCONTINUEGAME";
inline constexpr std::string_view C_ONTINUEVIDEO = "ONTINUEVIDEO";
inline constexpr std::string_view C_BIGENDVIDEO = "BIGENDVIDEO";
inline constexpr std::string_view C_RESUMEVIDEO = "RESUMEVIDEO";
inline constexpr std::string_view C_PAUSEVIDEO = "PAUSEVIDEO";
inline constexpr std::string_view C_OPENVIDEO = "OPENVIDEO";
inline constexpr std::string_view C_PROCESSOPEN = "PROCESSOPEN";
inline constexpr std::string_view C_PROCESSFIRSTSHOOT = "C_PROCESSFIRSTSHOOT";
inline constexpr std::string_view C_FIRSTTOUCH = "FIRSTTOUCH";
inline constexpr std::string_view C_MONEY = "MONEY";
inline constexpr std::string_view C_GETMONEY = "GETMONEY";
inline constexpr std::string_view C_AUDIO = "AUDIO";
inline constexpr std::string_view C_PHONESHAKE = "PHONESHAKE";
inline constexpr std::string_view C_REDUCEMOTION = "REDUCEMOTION";
inline constexpr std::string_view C_GRADE = "GRADE";
inline constexpr std::string_view C_GRADETIMERNEW = "GRADETIMERNEW";
inline constexpr std::string_view C_AD = "AD";
inline constexpr std::string_view C_DOWNSPEED = "DOWNSPEED";
inline constexpr std::string_view C_DOWNVALUE = "DOWNVALUE";
inline constexpr std::string_view C_BRICKCOUNT = "BRICKCOUNT";
// The column texts of the board snapshot, one key per column 0..4.
inline constexpr std::array<std::string_view, 5> C_BRICKCOLUMNS = {"0", "1", "2", "3", "4"};
inline constexpr std::string_view C_BRICKNUMDIC = "BRICKNUMDIC";
// Written by the age gate and the language choice, not by GameDataManager.
inline constexpr std::string_view C_USERID = "userID";
inline constexpr std::string_view C_USERAGE = "userage";
inline constexpr std::string_view C_LOCALIZATION_KEY = "Localization_Key";

}  // namespace StoredKeys
