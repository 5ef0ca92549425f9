// The coded values the game's flags and options hold, named once. They are
// stored and compared exactly as they have always been: a player's store
// keeps "-1" for sound on, and a renamed value must never change that.
#pragma once

#include <cstdint>

namespace tavvy {

// soundonoff
inline constexpr std::int16_t kSoundOn = -1;
inline constexpr std::int16_t kSoundOff = 0;

// winroll: the win counter counts a win up, or shows it at once.
inline constexpr std::int16_t kWinCounterOn = 1;
inline constexpr std::int16_t kWinCounterOff = 0;

// autostopseries: autoplay stops once free spins are won, or plays on.
inline constexpr std::int16_t kStopOnSeries = -1;
inline constexpr std::int16_t kPlayOnSeries = 0;

// freespinmode: a free-spin series in play (from its banner to its last
// spin), or none.
inline constexpr std::int16_t kSeriesInPlay = -1;
inline constexpr std::int16_t kNoSeries = 0;

// retriggerflag: the free spin being settled won more free spins.
inline constexpr std::int16_t kRetriggered = 1;
inline constexpr std::int16_t kNotRetriggered = 0;

// jackpotdraw, 1 to 300 at each spin: the one draw that starts the race.
inline constexpr std::int16_t kRaceDrawn = 1;
// payoutdraw, 1 to machinepay: the one draw that lets a big win stand.
inline constexpr std::int16_t kBigWinStands = 1;
// Either draw between its spins.
inline constexpr std::int16_t kNotDrawn = 0;

// autoplaying
inline constexpr std::int16_t kAutoplayOn = 10;
inline constexpr std::int16_t kAutoplayOff = 0;

// autoplaynotice, and the notice flag stored beside the players: the
// autoplay notice was dealt with, or is still to be shown.
inline constexpr std::int16_t kNoticeDealtWith = -1;
inline constexpr std::int16_t kNoticeDue = 0;

}  // namespace tavvy
