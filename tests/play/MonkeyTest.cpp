// A short careless run through the whole game, from a new game and from a player with much to spend.
#include "monkey/Monkey.h"

#include <gtest/gtest.h>

namespace tc {

TEST(Monkey, ACarelessPlayerBreaksNothing) {
    for (const bool richSave : {false, true}) {
        const MonkeyReport report = runMonkey({.seed = 7, .actions = 200, .richSave = richSave});
        for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
        EXPECT_EQ(report.actions, 200) << "rich save " << richSave;
        EXPECT_GT(report.scenes.size(), 2U) << "rich save " << richSave;
    }
}

} // namespace tc
