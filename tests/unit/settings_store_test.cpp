// The one store of the unit's settings: what the pilot asks for waits,
// unsent then sent, until a report that answers the latest frame confirms
// or refuses it; other reports settle nothing.
#include "link/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace velm {
namespace {

using Cause = SettingsChange::Cause;

// The unit's report: the factory settings, condition 1.
SettingsImage Factory() {
  SettingsImage image = FactoryImage(SettingsImage{});
  image[Condition] = 1;
  return image;
}

std::vector<std::size_t> ChangedBytes(const SettingsChange& change) {
  std::vector<std::size_t> bytes;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (change.bytes.test(i)) bytes.push_back(i);
  }
  return bytes;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.SetListener([this](const SettingsChange& c) { told.push_back(c); });
    store.Report(Factory(), false);
    told.clear();
  }
  // What was told since the last look, and forgets it.
  std::vector<SettingsChange> Told() { return std::exchange(told, {}); }

  SettingsStore store;
  std::vector<SettingsChange> told;
};

TEST(SettingsStore, BeforeAnyReportItShowsTheStartValues) {
  SettingsStore store;
  EXPECT_FALSE(store.HasReport());
  EXPECT_EQ(store.Reported(), StartImage());
  EXPECT_EQ(store.Values(), StartImage());
  // The first report tells every byte, also those equal to the start values.
  std::vector<SettingsChange> told;
  store.SetListener([&](const SettingsChange& c) { told.push_back(c); });
  store.Report(StartImage(), false);
  EXPECT_TRUE(store.HasReport());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].cause, Cause::kReported);
  EXPECT_TRUE(told[0].bytes.all());
}

TEST_F(SettingsStoreTest, AnAskIsUnsentThenSentUntilTheAnswerToTheLatestFrameConfirmsIt) {
  const std::int8_t was = Factory()[RollGainP];
  store.Ask(RollGainP, 70);
  EXPECT_EQ(store.State(RollGainP), AskState::kUnsent);
  EXPECT_EQ(store.Value(RollGainP), 70);
  EXPECT_EQ(store.ReportedValue(RollGainP), was);
  EXPECT_EQ(store.Values()[RollGainP], 70);
  EXPECT_TRUE(store.AnyUnsent());
  EXPECT_FALSE(store.AnySent());
  std::vector<SettingsChange> t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].cause, Cause::kAsked);
  EXPECT_EQ(ChangedBytes(t[0]), std::vector<std::size_t>{RollGainP});

  store.MarkSent(false);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  EXPECT_FALSE(store.AnyUnsent());
  EXPECT_TRUE(store.AnySent());
  t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].cause, Cause::kSent);

  // The unit already holds it, but the report answers an earlier frame:
  // nothing is settled yet.
  SettingsImage holds = Factory();
  holds[RollGainP] = 70;
  store.Report(holds, false);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_FALSE(t[0].settled);
  EXPECT_TRUE(t[0].refused.empty());

  store.Report(holds, true);
  EXPECT_EQ(store.State(RollGainP), AskState::kNone);
  EXPECT_EQ(store.Value(RollGainP), 70);
  EXPECT_FALSE(store.AnySent());
  t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].cause, Cause::kReported);
  EXPECT_TRUE(t[0].settled);
  EXPECT_TRUE(t[0].refused.empty());
  EXPECT_EQ(ChangedBytes(t[0]), std::vector<std::size_t>{RollGainP});  // its state changed
}

TEST_F(SettingsStoreTest, TheAnswerToTheLatestFrameListsWhatTheUnitDidNotTake) {
  struct Case {
    ImageByte byte;
    std::int8_t asked;
    std::int8_t reported;  // what the unit holds after the frame
    bool refused;
  };
  const SettingsImage before = Factory();
  const Case cases[] = {
      {TailLimitA, 30, 30, false},           // taken
      {YawGain, 50, before[YawGain], true},  // kept its own
      {RollGainP, 70, 71, true},             // holds yet another
      {ServoDirCH4, 1, 1, false},            // taken
      {RPMTotalGain, 0, before[RPMTotalGain], true},
  };
  SettingsImage holds = before;
  for (const Case& c : cases) {
    store.Ask(c.byte, c.asked);
    holds[c.byte] = c.reported;
  }
  store.MarkSent(false);
  Told();
  store.Report(holds, true);
  const std::vector<SettingsChange> t = Told();
  ASSERT_EQ(t.size(), 1u);
  ASSERT_TRUE(t[0].settled);
  std::vector<Refusal> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(ByteSpec(c.byte).name);
    EXPECT_EQ(store.State(c.byte), AskState::kNone);
    // The store now shows what the unit holds, taken or not.
    EXPECT_EQ(store.Value(c.byte), c.reported);
    EXPECT_TRUE(t[0].bytes.test(c.byte));
    if (c.refused) expected.push_back({c.byte, c.asked, c.reported});
  }
  // In the image's order.
  std::sort(expected.begin(), expected.end(),
            [](const Refusal& a, const Refusal& b) { return a.byte < b.byte; });
  ASSERT_EQ(t[0].refused.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(t[0].refused[i].byte, expected[i].byte);
    EXPECT_EQ(t[0].refused[i].asked, expected[i].asked);
    EXPECT_EQ(t[0].refused[i].kept, expected[i].kept);
  }
}

TEST_F(SettingsStoreTest, AReportThatAnswersAnEarlierFrameSettlesNothing) {
  store.Ask(RollGainP, 70);
  store.MarkSent(false);
  store.Ask(YawGain, 50);  // asked after the frame went: unsent
  Told();
  SettingsImage other = Factory();
  other[RollGainP] = 12;
  other[PitchGain] = 33;
  store.Report(other, false);
  // The unit's values are taken, but the pilot's stand in front of them.
  EXPECT_EQ(store.ReportedValue(RollGainP), 12);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  EXPECT_EQ(store.Value(RollGainP), 70);
  EXPECT_EQ(store.State(YawGain), AskState::kUnsent);
  EXPECT_EQ(store.Value(PitchGain), 33);
  const std::vector<SettingsChange> t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_FALSE(t[0].settled);
  EXPECT_TRUE(t[0].refused.empty());
  // Only what is shown anew: the byte nobody asked for.
  EXPECT_EQ(ChangedBytes(t[0]), std::vector<std::size_t>{PitchGain});

  // Nor does a status frame's condition settle a settings byte.
  store.ReportCondition(1, true);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  // An unsent ask is not settled even by the answer to the latest frame.
  store.Report(other, true);
  EXPECT_EQ(store.State(YawGain), AskState::kUnsent);
  EXPECT_EQ(store.State(RollGainP), AskState::kNone);
}

TEST_F(SettingsStoreTest, AskingForTheReportedValueClearsAnUnsentAskButNotASentOne) {
  const std::int8_t reported = Factory()[RollGainP];
  struct Case {
    const char* what;
    bool sentFirst;
    AskState after;
  };
  const Case cases[] = {
      // Nothing needs to go out: the unit holds it.
      {"unsent", false, AskState::kNone},
      // The frame with 70 may reach the unit: the value back has to be sent
      // too, and the answer to it settles the byte.
      {"sent", true, AskState::kUnsent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.Ask(RollGainP, 70);
    if (c.sentFirst) store.MarkSent(false);
    Told();
    store.Ask(RollGainP, reported);
    EXPECT_EQ(store.State(RollGainP), c.after);
    EXPECT_EQ(store.Value(RollGainP), reported);
    const std::vector<SettingsChange> t = Told();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].cause, Cause::kAsked);
    EXPECT_TRUE(t[0].bytes.test(RollGainP));
    store.DropAsked();
    Told();
  }
  // What the unit holds, asked with nothing on its way, or the same unsent
  // value again, changes nothing and tells nothing.
  store.Ask(RollGainP, reported);
  EXPECT_EQ(store.State(RollGainP), AskState::kNone);
  store.Ask(YawGain, 50);
  Told();
  store.Ask(YawGain, 50);
  EXPECT_TRUE(Told().empty());
}

TEST_F(SettingsStoreTest, TheConditionGoesOnlyWithFramesThatCarryIt) {
  SettingsImage target = Factory();
  target[Condition] = 2;
  target[RollGainP] = 70;
  store.AskAll(target);
  EXPECT_EQ(store.State(Condition), AskState::kNone);
  EXPECT_EQ(store.State(RollGainP), AskState::kUnsent);
  store.AskAll(target, /*withCondition=*/true);
  EXPECT_EQ(store.State(Condition), AskState::kUnsent);

  // A settings frame leaves it unsent; a control frame sends it.
  store.MarkSent(false);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  EXPECT_EQ(store.State(Condition), AskState::kUnsent);
  store.MarkSent(true);
  EXPECT_EQ(store.State(Condition), AskState::kSent);

  // A status frame's condition settles it, and only it, when it answers
  // the latest frame.
  store.ReportCondition(2, false);
  EXPECT_EQ(store.State(Condition), AskState::kSent);
  store.ReportCondition(1, true);
  EXPECT_EQ(store.State(Condition), AskState::kNone);
  EXPECT_EQ(store.Value(Condition), 1);
  ASSERT_FALSE(told.empty());
  ASSERT_EQ(told.back().refused.size(), 1u);
  EXPECT_EQ(told.back().refused[0].byte, Condition);
  EXPECT_EQ(told.back().refused[0].asked, 2);
  EXPECT_EQ(told.back().refused[0].kept, 1);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
}

TEST_F(SettingsStoreTest, AskAllAsksOnlyWhatDiffersFromWhatIsShown) {
  store.Ask(YawGain, 50);
  store.MarkSent(false);
  store.Ask(PitchGain, 44);
  Told();
  SettingsImage target = Factory();
  target[RollGainP] = 70;
  target[PitchGain] = 44;  // asked already, unsent
  target[YawGain] = 50;    // sent already: asked again, the frame must carry it
  store.AskAll(target);
  const std::vector<SettingsChange> t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(ChangedBytes(t[0]), (std::vector<std::size_t>{YawGain, RollGainP}));
  EXPECT_EQ(store.Values(), target);
  for (ImageByte b : {YawGain, RollGainP, PitchGain}) {
    EXPECT_EQ(store.State(b), AskState::kUnsent) << ByteSpec(b).name;
  }
  EXPECT_EQ(store.State(TailGainP), AskState::kNone);
}

TEST_F(SettingsStoreTest, DroppingMarkingUnsentAndResetting) {
  const SettingsImage reported = Factory();
  auto ask = [&] {
    store.Ask(RollGainP, 70);
    store.MarkSent(false);
    store.Ask(YawGain, 50);
    Told();
  };

  // Given up: the unit's values are shown again.
  ask();
  EXPECT_TRUE(store.DropAsked());
  EXPECT_EQ(store.Values(), reported);
  EXPECT_FALSE(store.AnySent() || store.AnyUnsent());
  std::vector<SettingsChange> t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].cause, Cause::kDropped);
  EXPECT_EQ(ChangedBytes(t[0]), (std::vector<std::size_t>{YawGain, RollGainP}));
  EXPECT_FALSE(store.DropAsked());
  EXPECT_TRUE(Told().empty());

  // The link went away: what was sent may never have arrived.
  ask();
  store.MarkUnsent();
  EXPECT_EQ(store.State(RollGainP), AskState::kUnsent);
  EXPECT_EQ(store.State(YawGain), AskState::kUnsent);
  EXPECT_EQ(store.Value(RollGainP), 70);
  t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].cause, Cause::kDropped);
  EXPECT_EQ(ChangedBytes(t[0]), std::vector<std::size_t>{RollGainP});

  // Forgotten altogether: the start values, no report.
  store.Reset();
  EXPECT_FALSE(store.HasReport());
  EXPECT_EQ(store.Values(), StartImage());
  EXPECT_EQ(store.Reported(), StartImage());
  EXPECT_FALSE(store.AnySent() || store.AnyUnsent());
  t = Told();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].cause, Cause::kDropped);
  EXPECT_TRUE(t[0].bytes.test(RollGainP));
  EXPECT_TRUE(t[0].bytes.test(YawGain));
}

}  // namespace
}  // namespace velm
