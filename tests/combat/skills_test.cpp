// The skill table, the hot-key tables and the hot-key step.
#include "combat/skills.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frame/mode_flags.h"
#include "platform/key_codes.h"

namespace {

class HotKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PrevKeyState, 0, sizeof PrevKeyState);
        MenuOpen = EventRunning = PlayerCasting = 0;
        ClearHotKeys();
        for (int& request : CastRequest) request = 0;
    }
    void TearDown() override { SetUp(); }
};

TEST(SetUpSkillTest, PowerAndCostComeFromTheEffectKindsAndOnlyTwoSkillsAreKnownAtStart) {
    static EffectGroup effects;
    ResetEffectGroup(effects, EffectSide::kPlayer);
    Skill skills[kSkillCount] = {};
    skills[3].icon = 77;  // a loaded icon survives the set-up of a reset
    for (int id = 0; id < kSkillCount; ++id) SetUpSkill(skills, effects, id);
    const int power[] = {3, 10, 0, 8, 7};
    const int cost[] = {0, 8, 4, 10, 9};
    const int learned[] = {1, 1, 0, 0, 0};
    for (int id = 0; id < kSkillCount; ++id) {
        EXPECT_EQ(skills[id].id, id);
        EXPECT_EQ(skills[id].code, id + 1);
        EXPECT_EQ(skills[id].power, power[id]) << "skill " << id;
        EXPECT_EQ(skills[id].cost, cost[id]) << "skill " << id;
        EXPECT_EQ(skills[id].learned, learned[id]) << "skill " << id;
    }
    EXPECT_EQ(skills[3].icon, 77);
    EXPECT_STREQ(skills[0].name, "\x83\x74\x83\x40\x83\x43\x83\x41");
    EXPECT_EQ(std::strlen(skills[2].description), 60u);
}

TEST_F(HotKeyTest, BindingKeepsBothTablesConsistent) {
    ASSERT_TRUE(BindHotKey(1, kSkillFlame));
    ASSERT_TRUE(BindHotKey(2, kSkillFire));
    // Flame moves from A to D; A is left free.
    ASSERT_TRUE(BindHotKey(3, kSkillFlame));
    // Storm takes S from Fire, which is left without a key.
    ASSERT_TRUE(BindHotKey(2, kSkillStorm));
    EXPECT_EQ(HotKeySkill[1], 0);
    EXPECT_EQ(HotKeySkill[2], kSkillStorm);
    EXPECT_EQ(HotKeySkill[3], kSkillFlame);
    EXPECT_EQ(SkillHotKey[kSkillFlame], 3);
    EXPECT_EQ(SkillHotKey[kSkillStorm], 2);
    EXPECT_EQ(SkillHotKey[kSkillFire], 0);
    ASSERT_TRUE(BindHotKey(3, 0));
    EXPECT_EQ(HotKeySkill[3], 0);
    EXPECT_EQ(SkillHotKey[kSkillFlame], 0);
    EXPECT_FALSE(BindHotKey(0, kSkillFire));
    EXPECT_FALSE(BindHotKey(5, kSkillFire));
    EXPECT_FALSE(BindHotKey(1, 6));
    EXPECT_EQ(HotKeySkill[1], 0);
}

TEST_F(HotKeyTest, APressRequestsItsSkillForOneFrameOnly) {
    BindHotKey(1, kSkillFire);
    KeyState[kKeyA] = 1;
    ReadHotKeys();
    EXPECT_EQ(CastRequest[kSkillFire], 1);
    std::memcpy(PrevKeyState, KeyState, sizeof KeyState);
    ReadHotKeys();  // still held: no new press
    EXPECT_EQ(CastRequest[kSkillFire], 0);
}

TEST_F(HotKeyTest, NoRequestUnderAMenuAnEventOrACast) {
    BindHotKey(4, kSkillIceBlock);
    int* const flags[] = {&MenuOpen, &EventRunning, &PlayerCasting};
    for (int* flag : flags) {
        *flag = 1;
        KeyState[kKeyF] = 1;
        ReadHotKeys();
        EXPECT_EQ(CastRequest[kSkillIceBlock], 0);
        *flag = 0;
    }
}

TEST_F(HotKeyTest, OfTwoKeysOnOneSkillTheLaterKeyDecides) {
    // Two keys on one skill cannot come from BindHotKey; a save may hold them.
    HotKeySkill[1] = kSkillFire;
    HotKeySkill[3] = kSkillFire;
    KeyState[kKeyA] = 1;  // A pressed, D not: D's update clears the request
    ReadHotKeys();
    EXPECT_EQ(CastRequest[kSkillFire], 0);
    std::memset(KeyState, 0, sizeof KeyState);
    KeyState[kKeyD] = 1;
    ReadHotKeys();
    EXPECT_EQ(CastRequest[kSkillFire], 1);
}

TEST_F(HotKeyTest, AnUnboundOrDamagedKeyRequestsNothing) {
    HotKeySkill[2] = 99;
    KeyState[kKeyA] = KeyState[kKeyS] = 1;
    ReadHotKeys();
    for (int code = 1; code <= kSkillCount; ++code) EXPECT_EQ(CastRequest[code], 0);
}

}  // namespace
