#pragma once
// CampaignRecord: watches a played campaign frame by frame from outside the game — the game state,
// the level counter, the money and pixel balances, the gates driven through — and keeps one entry
// per level attempt for the run summary.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/GameState.h"

class CampaignRecord {
public:
  struct Attempt {
    int level = 0;         // the level counter when the attempt began (0: the first level)
    std::string outcome;   // "won", "lost" or "unfinished"
    int frames = 0;        // from the first touch to the outcome
    int moneyEarned = 0;   // money gained from the start to the next level's start, reward included
    int pixelsEarned = 0;  // cubes landed in the box
    int pixelsPaved = 0;   // cubes paid into the car and gun at the upgrade stop
    int gatesTaken = 0;
  };

  // Reads the world after frame `frame` has run.
  void Observe(int frame);
  // Closes an attempt still open at the end of the run.
  void Finish(int frame);

  int Finished() const { return won_ + lost_; }
  // Attempts decided and closed: the reward paid and the next level (or the retry) placed.
  int Settled() const { return settled_; }
  int Won() const { return won_; }
  int Lost() const { return lost_; }
  int CurrentLevel() const;
  const std::vector<Attempt>& Attempts() const { return attempts_; }

  // Per-level entries and the final upgrade levels, money, pixels and counts.
  nlohmann::json Summary() const;

private:
  static int GatesTaken();
  void Close();

  GameState state_ = GameState::None;
  bool open_ = false;     // an attempt is being played
  bool decided_ = false;  // its outcome is known, the reward may still come
  int startMoney_ = 0;
  int startFrame_ = 0;
  int lastPixels_ = -1;
  int won_ = 0;
  int settled_ = 0;
  int lost_ = 0;
  std::vector<Attempt> attempts_;
};
