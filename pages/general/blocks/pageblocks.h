#pragma once

#include "block.h"

#include <functional>

// How a shared group of several blocks reaches its page: the page hands in
// its addBlock (with the column it chose), the group adds what it needs and
// keeps the blocks it got back.
using AddBlock = std::function<Block &(Block &&declared)>;
