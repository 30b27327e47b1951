/*
 * Makes every call of TestAI2::GameUpdate() fail with a std::logic_error.
 */
#include "game/characters/TestAI2.h"

#include <stdexcept>

void TestAI2::GameUpdate() { throw std::logic_error("TestAI2.GameUpdate is not implemented"); }
